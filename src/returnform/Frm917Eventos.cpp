// The handlers that the opening fires and the wiring of every handler of the window.
#include "returnform/Frm917.h"
#include "returnform/EstadoDeclaracion.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/win/MsgBox.h"
#include "shared/SharedState.h"

namespace returnform {

void Frm917::ConectarEventos()
{
    txtValor.on(&ui::TextBox::Change, [this](int n) { TxtValor_Change(n); });
    TxtRazon->Change = [this] { TxtRazon_Change(); };
    TxtUbigeo->Change = [this] { TxtUbigeo_Change(); };
    OptRectifica.on(&ui::OptionButton::Click, [this](int i) { OptRectifica_Click(i); });
    // The payment method is part of the return: a change by the user asks to be saved.
    FormaDePagoQAF1->Change = [this] {
        if (!bCargando)
            AlgunCambio = true;
    };
    ConectarEntrada();
    ConectarFoco();
    ConectarListasAnexos();
    ConectarApertura();
    ConectarGrabar();
    ConectarCampos();
    ConectarPestanas();
    ConectarRectificacion();
    ConectarExoneracion();
    ConectarRespuestas();
    ConectarRegimen();
    ConectarBalance();
}

// The change chains of the box (Frm917Cambios.cpp), then the unsaved-changes mark, which the
// load does not set.
void Frm917::TxtValor_Change(int n)
{
    CambiosCasilla(n);
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::TxtRazon_Change()
{
    if (CargaDeclaracion())
        return;
    for (int16_t n : ListaCasillas())
        if (n < 359 || n > 390)
            txtValor(n).setText(QString());
}

void Frm917::TxtUbigeo_Change()
{
    shared::gsCodUbigeo = basic::Trim(TxtUbigeo->Text());
}

// The rectification answer: "Si" opens the concept check boxes and locks the ITF and
// trial-balance questions; "No" reopens everything a rectification scope may have closed.
void Frm917::OptRectifica_Click(int index)
{
    sRespuesta[805] = index == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (index == 1) {
        if (!bCargando)
            win::MsgBox(QString::fromUtf8("Recuerde que debe consignar información en todas las casillas, inclusive "
                                          "aquellas que no está rectificando.\nEn caso se determine un mayor "
                                          "porcentaje o coeficiente para los pagos a cuenta mensuales, de ser el "
                                          "caso deberá regularizar el pago."),
                win::vbExclamation, Caption());
        ChkRenta->setEnabled(true);
        ChkITF->setEnabled(true);
        HabilitaPreguntaITF(false);
        AlgunCambio = true;
        SSTab1->setTabEnabled(6, false);
        HabilitaPreguntaBalance(false);
        return;
    }
    ChkRenta->setEnabled(false);
    ChkITF->setEnabled(false);
    ChkRenta->setValue(ui::vbUnchecked);
    ChkITF->setValue(ui::vbUnchecked);
    HabilitaPreguntaITF(true);
    const bool mineria = opcion(QStringLiteral("OptMineria"))(1).Value();
    const bool hidrocarburos = opcion(QStringLiteral("OptHidrocarburos"))(1).Value();
    SSTab1->setTabEnabled(1, true);
    SSTab1->setTabEnabled(2, !mineria && !hidrocarburos);
    SSTab1->setTabEnabled(3, !mineria);
    SSTab1->setTabEnabled(5, true);
    for (int t : { 2, 4, 5 })
        SSTab2->setTabEnabled(t, true);
    HabilitaPagoRenta(1);
    if (OptITF(1).Value()) {
        HabilitaPagoITF(1);
        if (OptRectifica(0).Value() || (OptRectifica(1).Value() && ChkITF->Value() == ui::vbChecked))
            SSTab1->setTabEnabled(6, true);
    }
    AlgunCambio = true;
    HabilitaPreguntaBalance(true);
}

} // namespace returnform
