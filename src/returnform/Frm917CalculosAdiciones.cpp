// Boxes 103 (additions), 105 (deductions) and 108 (losses of earlier years compensated)
// rebuilt from the detail boxes that their assistants store as box rows of the return, and
// the balances of earlier losses that the taxable-income step reads.
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Variant.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/Globals.h"

namespace returnform
{

using namespace calculos;

namespace
{

const QString kCondicion103
    = QStringLiteral(" AND ((VAL(CASILLA) >= 520 AND VAL(CASILLA) <= 546) or VAL(CASILLA)= 590"
                     " OR (VAL(CASILLA) >= 727 AND VAL(CASILLA) <= 742)"
                     " OR (VAL(CASILLA) >= 744 AND VAL(CASILLA) <= 746))");
const QString kCondicion105 = QStringLiteral(
    " AND ((VAL(CASILLA) >= 547 AND VAL(CASILLA) <= 554) OR VAL(CASILLA)=600 OR VAL(CASILLA)=743 )");
const QString kCondicion108 = QStringLiteral(" AND ( ( VAL(CASILLA) >= 881 AND VAL(CASILLA) <= 894 )"
                                             " OR  ( VAL(CASILLA) >= 896 AND VAL(CASILLA) <= 897 ) "
                                             " OR  ( VAL(CASILLA) >= 898 AND VAL(CASILLA) <= 899 ) "
                                             " OR  ( VAL(CASILLA) >= 861 AND VAL(CASILLA) <= 862 ) "
                                             " OR  ( VAL(CASILLA) >= 863 AND VAL(CASILLA) <= 864 ) "
                                             " OR  ( VAL(CASILLA) >= 865 AND VAL(CASILLA) <= 866 ) "
                                             " OR  ( VAL(CASILLA) >= 867 AND VAL(CASILLA) <= 868 ) )");

// Loss years 2002 to 2014: the box of the balance still to compensate and the box of the
// part compensated in this return.
struct AnioPerdida {
    int16_t saldo;
    int16_t compensacion;
};
const AnioPerdida kPerdidas[] = {
    { 881, 885 },
    { 882, 886 },
    { 883, 887 },
    { 884, 888 },
    { 889, 890 },
    { 891, 892 },
    { 893, 894 },
    { 896, 897 },
    { 898, 899 },
    { 861, 862 },
    { 863, 864 },
    { 865, 866 },
    { 867, 868 },
};

// A detail value: the stored text as a whole number, an empty result counting 0.
double ValorDetalle(const QString& texto)
{
    return Monto(texto);
}

} // namespace

QHash<int, QString> Frm917::CasillasGuardadas(const QString& condicion) const
{
    QString sql = QStringLiteral(" WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");
    QList<basic::Variant> parametros { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario };
    if (bHistorico) {
        sql = QStringLiteral("SELECT * FROM HDET") + sql + QStringLiteral(" AND Correl=?");
        parametros.append(sCorrel);
    } else {
        sql = QStringLiteral("SELECT * FROM DET") + sql;
    }
    auto rs = shared::db().OpenRecordset(sql + condicion, jet::dbOpenSnapshot, parametros);
    QHash<int, QString> filas;
    while (!rs->IsEOF()) {
        const basic::Variant casilla = rs->Fields(QStringLiteral("CASILLA")).Value();
        const basic::Variant valor = rs->Fields(QStringLiteral("I_VALOR")).Value();
        filas.insert(int(basic::Val(basic::CStr(casilla))), valor.isNull() ? QString() : basic::CStr(valor));
        rs->MoveNext();
    }
    rs->Close();
    return filas;
}

// A detail row holding 0 still counts as present: the box then shows 0, not empty.
void Frm917::Calcular103105(const QString& casilla)
{
    const bool adiciones = casilla == QLatin1String("103");
    const QHash<int, QString> filas = CasillasGuardadas(adiciones ? kCondicion103 : kCondicion105);
    double total = 0;
    for (auto it = filas.cbegin(); it != filas.cend(); ++it)
        total += ValorDetalle(it.value());
    txtValor(adiciones ? 103 : 105).setText(filas.isEmpty() ? QString() : Fmt(total, kConMenos));
}

void Frm917::Calcular108(const QString&)
{
    const QHash<int, QString> filas = CasillasGuardadas(kCondicion108);
    double compensado = 0;
    double saldos = 0;
    aPerdidaAnterior.clear();
    for (const AnioPerdida& anio : kPerdidas) {
        const double saldo = ValorDetalle(filas.value(anio.saldo));
        aPerdidaAnterior.insert(anio.saldo, saldo != 0);
        saldos += saldo;
        compensado += ValorDetalle(filas.value(anio.compensacion));
    }
    txtValor(108).setText(Fmt(compensado, kParentesis));
    TxtTotalSaldo->setText(Fmt(saldos, QStringLiteral("###########0")));
}

} // namespace returnform
