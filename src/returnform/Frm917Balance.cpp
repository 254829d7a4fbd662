// The trial-balance working table at opening: one row per account of the chosen chart, the
// return's stored (or sent) amounts laid over the matching accounts, the column sums in the
// grid's footers and the result boxes 240 to 243 derived from them.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "shared/Llenadores.h"
#include "shared/core/Globals.h"

#include <cmath>

namespace returnform
{

using basic::Variant;

namespace
{

// The sixteen amount columns, S1 to S16 in this order.
const char* const kImportes[] = { "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d",
    "suma_mayor_h", "saldo_deudor", "saldo_acreed", "tran_cance_d", "tran_cance_h", "cuenta_bal_a",
    "cuenta_bal_p", "result_nat_p", "result_nat_g", "impli_niif_d", "impli_niif_h" };

QString numero(double v)
{
    return basic::CStr(Variant(v));
}

} // namespace

void Frm917::BalanceApertura()
{
    ReconstruirBalance(RucClave());
}

void Frm917::ReconstruirBalance(const QString& ruc)
{
    jet::Database& db = shared::db();
    const bool plan1 = OptPlan(1).Value();
    // The plan's result row is written by saving from boxes 240 to 243: it never comes back.
    const QString resultado = plan1 ? QStringLiteral("891") : QStringLiteral("89");
    const QString plan = plan1 ? QStringLiteral("1") : QStringLiteral("2");

    // The table is rebuilt in one transaction: some 1,300 accounts in one commit.
    jet::Transaction transaccion(db);
    db.Execute(QStringLiteral("DELETE * FROM TMPF947BALANCE"), jet::dbInconsistent);
    db.Execute(QStringLiteral("INSERT INTO TMPF947BALANCE (Codigo, Descrip) SELECT Codigo, Left(Trim(Descrip), 80) "
                              "FROM F925BALCUEN where codigo<>? and plan=? and formulario=? order by codigo"),
        { resultado, plan, shared::gsFormulario });

    QString sql;
    QList<Variant> parametros { ruc, shared::gsPeriodo, shared::gsFormulario };
    if (bHistorico) {
        sql = QStringLiteral("SELECT * FROM HF947BALANCE WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND "
                             "FORMULARIO = ? AND CORREL = ?");
        parametros << sCorrel;
    } else {
        sql = QStringLiteral("SELECT * FROM F947BALANCE WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND "
                             "FORMULARIO = ?");
    }
    sql += QStringLiteral(" and Codigo<>?");
    parametros << resultado;
    auto guardadas = db.OpenRecordset(sql, jet::dbOpenSnapshot, parametros);
    for (; !guardadas->IsEOF(); guardadas->MoveNext()) {
        const Variant codigo = guardadas->Fields(QStringLiteral("Codigo")).Value();
        auto fila = db.OpenRecordset(
            QStringLiteral("SELECT * FROM TMPF947BALANCE WHERE CODIGO = ?"), jet::dbOpenDynaset, { codigo });
        // A stored account missing from the chosen chart changes nothing.
        if (!fila->IsEOF()
            && basic::CStr(fila->Fields(QStringLiteral("Codigo")).Value()) == basic::CStr(codigo)) {
            fila->Edit();
            for (const char* c : kImportes) {
                const QString n = QString::fromLatin1(c);
                fila->Fields(n) = guardadas->Fields(n).Value();
            }
            fila->Update();
        }
        fila->Close();
    }
    guardadas->Close();
    transaccion.commit();

    const ListaAnexo& l = lista(QStringLiteral("grdBalanceAPP"));
    shared::RefrescarGrid(*l.dta, QStringLiteral("SELECT * FROM TMPF947BALANCE"), *l.grd);

    QStringList sumas;
    for (const char* c : kImportes)
        sumas << QStringLiteral("sum(val(%1 & '')) as S").arg(QLatin1String(c)) + QString::number(sumas.size() + 1);
    auto rs = db.OpenRecordset(
        QStringLiteral("Select ") + sumas.join(QStringLiteral(", ")) + QStringLiteral(" From TMPF947BALANCE"),
        jet::dbOpenSnapshot);
    // An empty chart leaves every sum Null: the footers and boxes then show 0.
    double s[16] = {};
    for (int i = 0; i < 16; ++i) {
        const Variant v = rs->Fields(i).Value();
        s[i] = v.isNull() ? 0 : basic::CDbl(v);
        l.grd->Columns(QString::fromLatin1(kImportes[i])).setFooterText(numero(s[i]));
    }
    rs->Close();

    auto par = [this](int menor, int mayor, double a, double b) {
        const QString dif = numero(std::fabs(a - b));
        txtValor(menor).setText(a > b ? QStringLiteral("0") : dif);
        txtValor(mayor).setText(a > b ? dif : QStringLiteral("0"));
    };
    par(240, 241, s[10], s[11]);
    par(242, 243, s[12], s[13]);
}

// The plan choice of a new return: locks the plan and rebuilds the trial balance over it.
// A stored or sent return keeps the plan it was saved with.
void Frm917::OptPlan_Click(int index)
{
    if (iAccion != 0)
        return;
    frame(QStringLiteral("FraPlan")).setEnabled(false);
    OptPlan(1).setEnabled(false);
    OptPlan(2).setEnabled(false);
    estado::gsPlan = index == 1 ? QStringLiteral("1") : QStringLiteral("2");
    ReconstruirBalance(basic::Trim(basic::Left(CmbRuc->Text(), 11)));
}

} // namespace returnform
