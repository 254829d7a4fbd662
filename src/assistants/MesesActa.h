#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace assistants
{

// The monthly assistants (boxes 126, 128, 130 and 131) keep one row a payment month in the
// working table TMPACTA, under their kind (tipo_asist "7", "4", "8", "9"). The months run
// from January of gsPeriodo (row 1) to April of the next year (row 16).

constexpr int kMeses = 16;
// The month of row r (1-16): "yyyymm" key and "mm - yyyy" label.
QString PerPag(int r);
QString EtiquetaMes(int r);

// The month's row of kind `tipo`: the columns asked for, as texts (Null gives ""); nothing
// when the month has no row of that kind.
std::optional<QHash<QString, QString>> LeerMesActa(const QString& tipo, int r, const QStringList& campos);

// A month to write: its row and its columns with their values (columns not named are not set).
struct MesActa {
    int fila;
    QList<std::pair<QString, QString>> valores;
};

// The Accept of a monthly assistant, all in one transaction: for a new return (`cabecera`)
// the bare header when the return has none; every row of kind `tipo` deleted; one row for
// each month given, with its per_pag, its values, the kind and factor 1. A failure rolls
// everything back and reaches the caller.
void GrabarMesesActa(const QString& tipo, bool cabecera, const QString& sRuc, const QList<MesActa>& meses);

} // namespace assistants
