// Fixed-asset boxes of the balance sheet rebuilt from the movement rows that the fixed-asset
// assistants keep per asset class: cost (317, 380, 381, 382) and accumulated depreciation
// (328, 383).
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Variant.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/Globals.h"

#include <array>

namespace returnform
{

using namespace calculos;

namespace
{

QString Texto(const basic::Variant& v)
{
    return v.isNull() ? QString() : basic::CStr(v);
}

} // namespace

// A row sets the closing balance of its class (one row per class and box by the table's key).
// A class outside 1 to 9 is no asset class of the assistants: its row is left out, so it
// neither adds to the box nor makes an otherwise empty box show a total.
QString Frm917::TotalActivos(const QString& tabla, const QString& casilla, const QString& patron) const
{
    QString sql = QStringLiteral("SELECT * FROM ") + (bHistorico ? QStringLiteral("H") : QString()) + tabla
        + QStringLiteral(" WHERE TIP_DOC_D=6  AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
    QList<basic::Variant> parametros { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario };
    if (bHistorico) {
        sql += QStringLiteral(" AND CORREL=?");
        parametros.append(sCorrel);
    }
    sql += QStringLiteral(" AND CASILLA=?");
    parametros.append(casilla);

    std::array<double, 9> clases {};
    bool hallado = false;
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, parametros);
    while (!rs->IsEOF()) {
        const int clase = int(Monto(Texto(rs->Fields(QStringLiteral("claseact")).Value())));
        if (clase >= 1 && clase <= 9) {
            clases[size_t(clase - 1)] = Monto(Texto(rs->Fields(QStringLiteral("SaldoFin")).Value()));
            hallado = true;
        }
        rs->MoveNext();
    }
    rs->Close();
    if (!hallado)
        return QString();
    double total = 0;
    for (double v : clases)
        total += v;
    return Fmt(total, patron);
}

void Frm917::Calcular317417(const QString& casilla)
{
    txtValor(int16_t(basic::Val(casilla)))
        .setText(TotalActivos(QStringLiteral("F915MOV_IME"), casilla, QStringLiteral("######,###,###,##0")));
}

void Frm917::Calcular328428(const QString& casilla)
{
    txtValor(int16_t(basic::Val(casilla)))
        .setText(TotalActivos(QStringLiteral("F915MOVDA_IME"), casilla, kParentesis));
}

} // namespace returnform
