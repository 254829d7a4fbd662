// The payments to non-domiciled persons: new, modify and delete through the record dialog
// "frmNoDomic" (the row to change travels in the gsNoDom* variables), the total not subject to
// withholding recomputed when the current row changes, and the sent rows of a sent return.
#include "returnform/CambioLista.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

const QString kGrilla = QStringLiteral("grdGastos");

QString Texto(const basic::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

} // namespace

void Frm917::ConectarNoDomiciliados()
{
    ui::ControlArray<ui::CommandButton>& c = comandos(kGrilla);
    for (int i = 0; i <= 2; ++i)
        c(i).Click = [this, i] { cmdNoDomic_Click(i); };
    ui::DataGrid& g = grid(kGrilla);
    g.DblClick = [this] {
        if (!bHistorico)
            cmdNoDomic_Click(1);
    };
    g.RowColChange = [this](int, int) { grdGastos_RowColChange(); };
}

// The RUC of the return as the taxpayer fields show it.
QString Frm917::RucNoDomiciliados() const
{
    return iAccion == 0 ? basic::Trim(basic::Left(CmbRuc->Text(), 11)) : TxtNumRuc->Text();
}

void Frm917::cmdNoDomic_Click(int index)
{
    const CambioLista cambio(AlgunCambio);
    const ListaAnexo& l = lista(kGrilla);
    const auto abrir = [this, &l](int16_t accion) {
        shared::AbrirDetalle(shared::gsNoDomRuc, accion, QStringLiteral("frmNoDomic"), QString(), QString(),
            bHistorico, sCorrel, { QString(), QString() });
        RefrescarLista(kGrilla);
        // A changed amount on the same current row moves no row: the total is read again.
        grdGastos_RowColChange();
    };
    if (index == 0) {
        shared::gsNoDomRuc = RucNoDomiciliados();
        abrir(0);
        return;
    }
    if (l.grd->Row() < 0 || FilasLista(kGrilla) == 0) {
        setMousePointer(0);
        return;
    }
    shared::gsNoDomRuc = RucNoDomiciliados();
    const auto columna = [this](const char* c) { return Texto(ValorFila(kGrilla, QString::fromLatin1(c))); };
    if (index == 1) {
        shared::gsNoDomTipoDoc = columna("tipo_doc");
        shared::gsNoDomNroDoc = columna("nro_doc");
        shared::gsNoDomPais = columna("cod_pais");
        shared::gsNoDomTipRenta = columna("tip_renta");
        abrir(1);
        return;
    }
    if (win::MsgBox(QString::fromUtf8("Si Elimina los datos de No domiciliados eliminará también el detalle de "
                                      "Gastos. ¿Confirma que va a eliminar?"),
            win::vbYesNo | win::vbQuestion | win::vbDefaultButton2, Caption())
        != win::vbYes) {
        setMousePointer(0);
        return;
    }
    (void)shared::EjecutarSQL(QStringLiteral("DELETE FROM TMPF947NODOMIC WHERE DOC_ID_D = ? AND TIP_DOC_D=6 AND "
                                             "PERIODO = ? AND FORMULARIO = ? AND SEMANA=0 AND TIPO_DOC = ? AND "
                                             "NRO_DOC = ? AND tip_renta = ?"),
        { shared::gsNoDomRuc, shared::gsPeriodo, shared::gsFormulario, columna("tipo_doc"), columna("nro_doc"),
            columna("tip_renta") });
    RefrescarLista(kGrilla);
    grdGastos_RowColChange();
}

// The total not subject to withholding of the working rows ("" when there are none); every
// change of the current row counts as a change of the return.
void Frm917::grdGastos_RowColChange()
{
    const bool hecho = shared::IntentarSQL([this] {
        const basic::Variant suma = shared::db().Lookup(
            QStringLiteral("SELECT sum(val(mto_no_retencion) * 1) as NoRetencion FROM TMPF947NODOMIC WHERE "
                           "TIP_DOC_D=6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND SEMANA=0"),
            { basic::Trim(RucNoDomiciliados()), shared::gsPeriodo, shared::gsFormulario });
        txtTotalNoSujeto->setText(suma.isNull() || suma.isEmpty()
                ? QString()
                : basic::Format(suma, QStringLiteral("###,###,###,##0")));
    });
    if (!hecho)
        txtTotalNoSujeto->setText(QString());
    if (!bCargando)
        AlgunCambio = true;
}

// A sent return: the sent rows of its correlative, with the country's name, on the list's tab.
void Frm917::pCargaNoDomiciliados()
{
    const QString ruc = basic::Trim(RucNoDomiciliados());
    if (SSTab4->Tab() == 0) {
        if (TxtNombreA->Enabled())
            TxtNombreA->SetFocus();
        HelpContextID = 1038;
    }
    if (SSTab4->Tab() != 3)
        return;
    const ListaAnexo& l = lista(kGrilla);
    l.dta->RecordSource = QStringLiteral(
        "SELECT A.*, MID(B.FUNCION,1,30) AS PAIS FROM HF947NODOMIC AS A, PARAM AS B WHERE A.DOC_ID_D = ? AND "
        "A.TIP_DOC_D=6 AND A.PERIODO = ? AND A.FORMULARIO = ? AND A.SEMANA=0 AND A.CORREL = ? AND "
        "B.NUMERO='976' AND B.ARGUMENTO = A.cod_pais");
    l.dta->Parameters = { ruc, shared::gsPeriodo, shared::gsFormulario, sCorrel };
    (void)shared::IntentarSQL([&l] { l.dta->Refresh(); });
    comandos(kGrilla)(0).setDefault(true);
    HelpContextID = 1055;
}

} // namespace returnform
