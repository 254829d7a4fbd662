// The trial-balance tab: one working row per account of the chosen chart, the return's stored
// (or sent) amounts laid over the matching accounts at opening, the column sums in the grid's
// footers and the result boxes 240 to 243 derived from them, and the tab's commands.
#include "returnform/ColumnasBalance.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/CambioLista.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/Llenadores.h"
#include "shared/core/Globals.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace returnform
{

using basic::Variant;

namespace
{

const auto& kImportes = kColumnasBalance;

const QString kGrilla = QStringLiteral("grdBalanceAPP");
const QString kFuente = QStringLiteral("SELECT * FROM TMPF947BALANCE ");

QString numero(double v)
{
    return basic::CStr(Variant(v));
}

QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// The sums of the amount columns, in their order.
using Sumas = std::array<double, 16>;

// The sums in the grid's footers and the results they give in boxes 240 to 243.
void MostrarSumas(Frm917& f, const Sumas& s)
{
    ui::DataGrid& g = f.grid(kGrilla);
    for (size_t i = 0; i < s.size(); ++i)
        g.Columns(QString::fromLatin1(kImportes[i])).setFooterText(numero(s[i]));
    auto par = [&f](int menor, int mayor, double a, double b) {
        const QString dif = numero(std::fabs(a - b));
        f.txtValor(menor).setText(a > b ? QStringLiteral("0") : dif);
        f.txtValor(mayor).setText(a > b ? dif : QStringLiteral("0"));
    };
    par(240, 241, s[10], s[11]);
    par(242, 243, s[12], s[13]);
}

} // namespace

void Frm917::ConectarBalance()
{
    cmdDetalleBalance->Click = [this] { cmdDetalleBalance_Click(); };
    CmdImportar->Click = [this] { cmdImportar_Click(); };
    CmdEliminar->Click = [this] { CmdEliminar_Click(); };
    cmdArchivo->Click = [this] { cmdArchivo_Click(); };
    grid(kGrilla).DblClick = [this] { grdBalanceAPP_DblClick(); };
}

void Frm917::BalanceApertura()
{
    ReconstruirBalance(RucClave());
}

void Frm917::CargaBalancePlan()
{
    jet::Database& db = shared::db();
    const bool plan1 = OptPlan(1).Value();
    // The plan's result row is written by saving from boxes 240 to 243: it never comes back.
    const QString resultado = plan1 ? QStringLiteral("891") : QStringLiteral("89");
    const QString plan = plan1 ? QStringLiteral("1") : QStringLiteral("2");
    db.Execute(QStringLiteral("DELETE * FROM TMPF947BALANCE"), jet::dbInconsistent);
    db.Execute(
        QStringLiteral("INSERT INTO TMPF947BALANCE (Codigo, Descrip) SELECT Codigo, Left(Trim(Descrip), 80) "
                       "FROM F925BALCUEN where codigo<>? and plan=? and formulario=? order by codigo"),
        { resultado, plan, shared::gsFormulario });
}

void Frm917::ReconstruirBalance(const QString& ruc)
{
    jet::Database& db = shared::db();
    const QString resultado = OptPlan(1).Value() ? QStringLiteral("891") : QStringLiteral("89");

    // The table is rebuilt in one transaction: some 1,300 accounts in one commit.
    jet::Transaction transaccion(db);
    CargaBalancePlan();

    QString sql;
    QList<Variant> parametros { ruc, shared::gsPeriodo, shared::gsFormulario };
    if (bHistorico) {
        sql = QStringLiteral(
            "SELECT * FROM HF947BALANCE WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND "
            "FORMULARIO = ? AND CORREL = ?");
        parametros << sCorrel;
    } else {
        sql = QStringLiteral(
            "SELECT * FROM F947BALANCE WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND "
            "FORMULARIO = ?");
    }
    sql += QStringLiteral(" and Codigo<>?");
    parametros << resultado;
    auto guardadas = db.OpenRecordset(sql, jet::dbOpenSnapshot, parametros);
    int aplicadas = 0;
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
            ++aplicadas;
        }
        fila->Close();
    }
    guardadas->Close();
    transaccion.commit();

    const ListaAnexo& l = lista(kGrilla);
    shared::RefrescarGrid(*l.dta, kFuente, *l.grd);
    // A chart that took no stored amount sums to nothing: its footers and boxes show 0 without
    // reading it again.
    if (aplicadas == 0)
        MostrarSumas(*this, {});
    else
        TotalizaBalance();
}

void Frm917::TotalizaBalance()
{
    QStringList sumas;
    for (const char* c : kImportes)
        // Val of a Null cell is Null and adds nothing, as Val of its empty text adds 0.
        sumas << QStringLiteral("sum(val(%1)) as S").arg(QLatin1String(c))
                + QString::number(sumas.size() + 1);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("Select ") + sumas.join(QStringLiteral(", ")) + QStringLiteral(" From TMPF947BALANCE"),
        jet::dbOpenSnapshot);
    // An empty chart leaves every sum Null: the footers and boxes then show 0.
    Sumas s {};
    for (int i = 0; i < 16; ++i) {
        const Variant v = rs->Fields(i).Value();
        s[size_t(i)] = v.isNull() ? 0 : basic::CDbl(v);
    }
    rs->Close();
    MostrarSumas(*this, s);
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

// Opens a trial-balance dialog by name; false, after saying so, when none is registered.
bool Frm917::DialogoBalance(const QString& nombre)
{
    if (!shared::DetalleRegistrado(nombre)) {
        AvisoNoDisponible();
        return false;
    }
    return true;
}

void Frm917::cmdDetalleBalance_Click()
{
    const CambioLista cambio(AlgunCambio);
    const ListaAnexo& l = lista(kGrilla);
    const int fila = l.grd->Row();
    const QString codigo
        = fila < 0 ? QString() : basic::Trim(l.grd->Columns(QStringLiteral("codigo")).Text());
    if (codigo.isEmpty()) {
        shared::goUtil.MensajeError(
            u("Tiene que seleccionar el registro a modificar."), QStringLiteral("Error"));
        return;
    }
    if (!DialogoBalance(QStringLiteral("frmDetalleBalance")))
        return;
    shared::AbrirDetalle(
        sRuc, iAccion, QStringLiteral("frmDetalleBalance"), codigo, QString(), bHistorico, sCorrel);
    TotalizaBalance();
    ui::setMousePointer(ui::vbDefault);
    l.dta->Refresh();
    if (l.grd->RowCount() > 0)
        l.grd->setRow(std::min(fila, l.grd->RowCount() - 1));
}

// In a sent return the grid does not open the account dialog.
void Frm917::grdBalanceAPP_DblClick()
{
    if (!bHistorico)
        cmdDetalleBalance_Click();
}

void Frm917::cmdImportar_Click()
{
    const CambioLista cambio(AlgunCambio);
    if (ExisteBalance())
        bHayBalance = true;
    if (bHayBalance
        && win::MsgBox(
               u("La información del balance de comprobación se modificará. ¿Desea procesar el archivo?"),
               win::vbYesNo | win::vbQuestion | win::vbDefaultButton2, QStringLiteral("Confirmar"))
            != win::vbYes)
        return;
    if (!DialogoBalance(QStringLiteral("frmTransferencia")))
        return;
    // The file is the open return's: its RUC and taxpayer, whatever the status bar shows.
    shared::AbrirDetalle(RucClave(), iAccion, QStringLiteral("frmTransferencia"),
        basic::Trim(TxtRazon->Text()), QString(), bHistorico, sCorrel);
    ui::setMousePointer(ui::vbDefault);
    const ListaAnexo& l = lista(kGrilla);
    shared::RefrescarGrid(*l.dta, kFuente, *l.grd);
    bHayBalance = true;
    TotalizaBalance();
}

void Frm917::CmdEliminar_Click()
{
    const CambioLista cambio(AlgunCambio);
    jet::Database& db = shared::db();
    auto filas = db.OpenRecordset(QStringLiteral("SELECT count(*) FROM TMPF947BALANCE"), jet::dbOpenSnapshot);
    const bool vacia = basic::CDbl(filas->Fields(0).Value()) == 0;
    filas->Close();
    if (vacia) {
        ui::setMousePointer(ui::vbDefault);
        return;
    }
    if (win::MsgBox(u("¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n"),
            win::vbYesNo | win::vbQuestion | win::vbDefaultButton2, Caption())
        != win::vbYes) {
        ui::setMousePointer(ui::vbDefault);
        return;
    }
    {
        jet::Transaction transaccion(db);
        CargaBalancePlan();
        transaccion.commit();
    }
    ui::DataGrid& g = grid(kGrilla);
    for (const char* c : kImportes)
        g.Columns(QString::fromLatin1(c)).setFooterText(QStringLiteral("0"));
    for (int n = 240; n <= 243; ++n)
        txtValor(n).setText(QStringLiteral("0"));
    lista(kGrilla).dta->Refresh();
    bHayBalance = false;
}

} // namespace returnform
