// The two check boxes of a rectification ("Renta 3ra. categoría" and "ITF"): each opens the
// tabs, payment boxes and questions of its concept when ticked and closes them when unticked.
// They act only while the return is a rectification (OptRectifica "Si").
#include "returnform/Frm917.h"

namespace returnform {

void Frm917::ConectarRectificacion()
{
    ChkRenta->Click = [this] { ChkRenta_Click(); };
    ChkITF->Click = [this] { ChkITF_Click(); };
}

// Runs the ITF-regularisation answer again so that its tab and boxes follow the new scope.
void Frm917::RepiteRespuestaITF()
{
    if (OptITF(1).Value())
        OptITF_Click(1);
    if (OptITF(0).Value())
        OptITF_Click(0);
}

void Frm917::HabilitaPreguntaITF(bool activa)
{
    frame(QStringLiteral("Frame27")).setEnabled(activa);
    if (ui::Label* l = Label1.find(27))
        l->setEnabled(activa);
    OptITF(0).setEnabled(activa);
    OptITF(1).setEnabled(activa);
}

void Frm917::HabilitaPreguntaBalance(bool activa)
{
    OptActEco(0).setEnabled(activa);
    OptActEco(1).setEnabled(activa);
    if (ui::Label* l = Label1.find(25))
        l->setEnabled(activa);
    frame(QStringLiteral("Frame4")).setEnabled(activa);
}

void Frm917::HabilitaPestanasRenta(bool activa)
{
    for (int i : { 1, 2, 3, 5 })
        SSTab1->setTabEnabled(i, activa);
    for (int i : { 2, 3, 4, 5 })
        SSTab2->setTabEnabled(i, activa);
}

void Frm917::ChkITF_Click()
{
    if (!OptRectifica(1).Value())
        return;
    const int itf = ChkITF->Value();
    if (itf == ui::vbChecked) {
        RepiteRespuestaITF();
        HabilitaPreguntaITF(true);
        if (OptITF(1).Value())
            HabilitaPagoITF(1);
    } else if (itf == ui::vbUnchecked) {
        // The answer stays selected, greyed, so that ticking again restores it.
        HabilitaPreguntaITF(false);
        HabilitaPagoITF(0);
        RepiteRespuestaITF();
        SSTab1->setTabEnabled(6, false);
    } else {
        return;
    }
    // The income-tax part follows ChkRenta as it stands now.
    const int renta = ChkRenta->Value();
    if (renta != ui::vbChecked && renta != ui::vbUnchecked)
        return;
    const bool activa = renta == ui::vbChecked;
    HabilitaPestanasRenta(activa);
    HabilitaPagoRenta(activa ? 1 : 0);
    HabilitaPreguntaBalance(activa);
}

void Frm917::ChkRenta_Click()
{
    if (!OptRectifica(1).Value())
        return;
    const int renta = ChkRenta->Value();
    if (renta == ui::vbUnchecked) {
        HabilitaPestanasRenta(false);
        HabilitaPagoRenta(0);
        RepiteRespuestaITF();
        if (OpcionMarcada("OptInafectacion", 1))
            OptInafectacion_Click(1);
        HabilitaPreguntaBalance(false);
        // Each emptied box runs its own change handling.
        for (int16_t n : { 137, 138, 139, 142, 505, 146, 141, 144, 145, 180 })
            txtValor(n).setText(QString());
    } else if (renta == ui::vbChecked) {
        const bool mineria = OpcionMarcada("OptMineria", 1);
        const bool hidrocarburos = OpcionMarcada("OptHidrocarburos", 1);
        SSTab1->setTabEnabled(1, true);
        SSTab1->setTabEnabled(2, !(mineria || hidrocarburos));
        SSTab1->setTabEnabled(3, !mineria);
        SSTab1->setTabEnabled(6, true);
        for (int i : { 2, 3, 4, 5 })
            SSTab2->setTabEnabled(i, true);
        HabilitaPagoRenta(1);
        RepiteRespuestaITF();
        if (ChkITF->Value() == ui::vbUnchecked)
            SSTab1->setTabEnabled(6, false);
        // An unaffected taxpayer keeps the tax, credit and debt tabs closed.
        if (OpcionMarcada("OptInafectacion", 1))
            OptInafectacion_Click(1);
        HabilitaPreguntaBalance(true);
        SSTab1->setTabEnabled(5, true);
    }
}

} // namespace returnform
