// The financial-transactions tax boxes (155 to 161, 565 and 165) and the switching of the
// payment boxes of the income tax and the ITF.
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include <initializer_list>

namespace returnform
{

using namespace calculos;

bool Frm917::CajasVacias(std::initializer_list<int16_t> cajas) const
{
    for (int16_t n : cajas)
        if (!txtValor(n).Text().isEmpty())
            return false;
    return true;
}

void Frm917::Calcular157()
{
    if (CajasVacias({ 155, 156 })) {
        txtValor(157).setText(QString());
        return;
    }
    const double v = MontoCasilla(155) - MontoCasilla(156);
    txtValor(157).setText(v >= 0 ? Fmt(v, kConMenos) : QStringLiteral("0"));
}

void Frm917::Calcular158()
{
    if (txtValor(155).Text().isEmpty()) {
        txtValor(158).setText(QString());
        return;
    }
    txtValor(158).setText(Fmt(MontoCasilla(155) * 0.15, kConMenos));
}

// The excess is taken from the rounded figures that boxes 157 and 158 show.
void Frm917::Calcular159()
{
    if (CajasVacias({ 157, 158 })) {
        txtValor(159).setText(QString());
        return;
    }
    const double v = MontoCasilla(157) - MontoCasilla(158);
    txtValor(159).setText(
        v >= 0 ? Fmt(Monto(Fmt(v, QStringLiteral("###########0"))), kConMenos) : QStringLiteral("0"));
}

// 0.005 % of the base, doubled, in the order the rate is stated.
void Frm917::Calcular160()
{
    if (txtValor(159).Text().isEmpty() || MontoCasilla(159) < 0) {
        txtValor(160).setText(QString());
        return;
    }
    const double t = ((MontoCasilla(159) * 0.005) / 100.0) * 2;
    txtValor(160).setText(Fmt(t, kConMenos));
}

// Box 565, the total ITF debt, is always the copy of box 161: when the tax is gone (box 160
// emptied) the debt goes with it instead of keeping an amount that no base supports.
void Frm917::Calcular161()
{
    if (txtValor(160).Text().isEmpty()) {
        txtValor(161).setText(QString());
    } else {
        const double v = MontoCasilla(160);
        txtValor(161).setText(v >= 0 ? Fmt(v, kConMenos) : QString());
    }
    txtValor(565).setText(txtValor(161).Text());
}

void Frm917::Calcular165()
{
    if (CajasVacias({ 143, 163, 164, 565 })) {
        txtValor(165).setText(QString());
        return;
    }
    double v = MontoCasilla(565) - Abs(MontoCasilla(143)) - Abs(MontoCasilla(163)) + Abs(MontoCasilla(164));
    if (v < 0)
        v = 0;
    txtValor(165).setText(Fmt(v, kConSigno));
}

void Frm917::PintarCajas(std::initializer_list<int16_t> cajas, bool abiertas)
{
    for (int16_t n : cajas)
        PintarFondo(txtValor(n), abiertas ? QColor(Qt::white) : ColorBoton());
    for (int16_t n : cajas)
        txtValor(n).setEnabled(abiertas);
}

// Disabling leaves the texts of the greyed boxes in place; enabling does not reopen boxes
// 137 to 139, which the debt chain opens as the balance requires.
void Frm917::HabilitaPagoRenta(int16_t bandera)
{
    if (bandera == 0) {
        for (int16_t n : { 137, 138, 139 }) {
            txtValor(n).setEnabled(false);
            PintarFondo(txtValor(n), ColorBoton());
        }
        txtValor(505).setText(QString());
        txtValor(180).setText(QStringLiteral("0"));
    }
    PintarCajas({ 144, 180, 141, 145 }, bandera != 0);
}

void Frm917::HabilitaPagoITF(int16_t bandera)
{
    if (bandera == 0) {
        txtValor(161).setEnabled(false);
        PintarFondo(txtValor(161), ColorBoton());
        txtValor(565).setText(QString());
        txtValor(181).setText(QStringLiteral("0"));
    }
    PintarCajas({ 163, 181, 143, 164 }, bandera != 0);
}

} // namespace returnform
