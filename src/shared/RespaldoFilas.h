#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace shared
{

// A copy of the rows of one table that match a condition, taken now and put back later
// exactly as they were (every column, in the table's order).
class CopiaFilas
{
public:
    CopiaFilas() = default;
    // Reads the rows of `tabla` that match `condicion` (Jet SQL after WHERE, values bound
    // to its "?" from `parametros`) on shared::db(). Failures reach the caller.
    static CopiaFilas Tomar(
        const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros);
    // Deletes the rows that match the condition now and inserts the copies again. Runs in
    // the caller's transaction; failures reach the caller.
    void Reponer() const;
    int Filas() const { return int(m_filas.size()); }

private:
    QString m_tabla;
    QString m_condicion;
    QList<basic::Variant> m_parametros;
    QStringList m_columnas;
    QList<QList<basic::Variant>> m_filas;
};

// What the box assistants change in the stored tables of the open return (box rows of DET,
// the class rows of the fixed-asset tables) belongs to the return only once the return is
// saved. Before an assistant rewrites such rows it keeps them as they stand with
// RespaldarFilas; the return window's exit without saving puts every kept set back
// (DeshacerRespaldos), and its save, once committed, forgets them (OlvidarRespaldos).

// Keeps the rows of `tabla` that `condicion` (Jet SQL after WHERE, "?" markers bound to
// `parametros`) selects, unless the same table and condition with the same values are
// already kept since the return was opened or last saved: the first picture is the one the
// stored return had. A failing read reaches the caller.
void RespaldarFilas(const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros);
// Puts every kept set back, the latest first (so overlapping sets end as the earliest
// picture had them), in one transaction, and forgets them. Failures reach the caller
// (nothing is put back then, and the sets are kept).
void DeshacerRespaldos();
// Forgets every kept set: what the assistants wrote is now part of the saved return.
void OlvidarRespaldos();
bool HayRespaldos();

} // namespace shared
