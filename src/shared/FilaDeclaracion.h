#pragma once

#include "platform/basic/Variant.h"
#include "platform/jet/JetTypes.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace jet
{
class Recordset;
}

namespace shared
{

// A row of a working table of the open return: the return key (TIP_DOC_D 6, the RUC, gsPeriodo,
// gsFormulario) and the row's own key columns. Values are bound parameters; the table and the
// column names are the caller's constants, never data.

using ClaveFila = QList<std::pair<QString, basic::Variant>>;

// " WHERE …" of the return's rows with the given key columns; the values are appended to
// `params` in the order of the placeholders.
QString DondeFila(const QString& ruc, const ClaveFila& clave, QList<basic::Variant>& params);

// The row(s) of `tabla` with the key (a snapshot unless `tipo` says otherwise); the caller
// closes it.
std::unique_ptr<jet::Recordset> LeerFila(
    const QString& tabla, const QString& ruc, const ClaveFila& clave, int tipo = jet::dbOpenSnapshot);

// A column's value as text; Null (or Empty) as "".
QString Texto(const basic::Variant& v);

// A row of `tabla` with the key exists.
bool ExisteFila(const QString& tabla, const QString& ruc, const ClaveFila& clave);

// The row being changed is no longer stored (another way deleted it). Each family of dialogs
// says so in its own words, at its own moment.
enum class FilaAusente {
    AlGrabar, // the annex dialogs that check at save: nothing is written
    AlCargar, // the annex dialogs that check on opening: they are left with nothing to edit
    Seleccionada, // the asset and loss dialogs on opening: they stay open
    AlGrabarDetalle, // the box-detail registers at save: nothing is written
};
QString MensajeFilaAusente(FilaAusente cuando);

} // namespace shared
