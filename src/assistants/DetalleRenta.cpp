#include "assistants/DetalleRenta.h"

#include "assistants/CajaMonto.h"
#include "assistants/ControlesAsistente.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <cmath>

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

QString DetalleRenta::Normalizado(const QString& inicial)
{
    if (basic::Trim(inicial).isEmpty())
        return QString();
    const double v = basic::Val(basic::Format(inicial, QStringLiteral("###############0")));
    return basic::Format(basic::Variant(std::fabs(v)), QStringLiteral("0"));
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
    t->Change = [this] { Totales(); };
    txtmonto.add(i, t);
    return t;
}

void DetalleRenta::SoloLectura()
{
    CmdGrabar->hide();
    for (auto& [i, t] : txtmonto) {
        t->setLocked(true);
        PintarBoton(*t);
    }
}

} // namespace assistants
