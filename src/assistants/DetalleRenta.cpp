/*
 * Holds what the income-detail dialogs share. The constructor makes the frame that hosts the
 * amount boxes, a blank lblBienes and the two lblTip headings. NuevoMonto adds each box to that
 * frame and ties its Change event to the subclass's Totales. Cancelar and the close box put the
 * opener's starting text back into sTotal. SoloLectura locks the boxes for history mode.
 */
#include "assistants/DetalleRenta.h"

#include "assistants/CajaMonto.h"
#include "assistants/ControlesAsistente.h"
#include "basic/Strings.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace assistants
{

DetalleRenta::DetalleRenta(QWidget* parent)
    : ui::Form(parent)
    , txtmonto(QStringLiteral("txtmonto"))
    , lblCas(QStringLiteral("lblCas"))
    , lblTip(QStringLiteral("lblTip"))
    , Label1(QStringLiteral("Label1"))
{
    fraDeduccion = new ui::Frame(this);
    lblBienes = Etiqueta(this, QString());
    lblTip.add(0, Etiqueta(this, QStringLiteral("Tipo de Distribución de la Renta")));
    lblTip.add(1, Etiqueta(this, QStringLiteral("Monto")));
}

void DetalleRenta::Cancelar()
{
    // Trim is used only for the blank test, so a non-blank TotIni comes back untrimmed: " 1,200"
    // stays " 1,200", while "   " becomes "".
    sTotal = basic::Trim(TotIni).isEmpty() ? QString() : TotIni;
    Unload();
}

void DetalleRenta::Form_QueryUnload(int& /*cancel*/, int unloadMode)
{
    // Only a close from the control menu restores sTotal; an Unload called from code keeps
    // whatever the subclass put there.
    if (unloadMode == ui::vbFormControlMenu)
        sTotal = basic::Trim(TotIni).isEmpty() ? QString() : TotIni;
}

double DetalleRenta::Monto(const QString& texto)
{
    return ValorMonto(texto, QStringLiteral("#########0"));
}

ui::TextBox* DetalleRenta::NuevoMonto(int i, const FormatoMonto& formato)
{
    auto* t = new ui::TextBox(fraDeduccion);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PrepararCajaMonto(*t, formato);
    // Every keystroke or programmatic setText in any box runs the subclass's Totales again.
    t->Change = [this] { Totales(); };
    txtmonto.add(i, t);
    return t;
}

void DetalleRenta::SoloLectura()
{
    // CmdGrabar starts as nullptr and this constructor never sets it, so the subclass must create
    // it before calling this.
    CmdGrabar->hide();
    for (auto& [i, t] : txtmonto) {
        t->setLocked(true);
        PintarBoton(*t);
    }
}

} // namespace assistants
