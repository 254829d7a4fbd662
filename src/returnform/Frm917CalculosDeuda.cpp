// Credits and tax debt: boxes 504, 506, 138, 139, 505 and 146, the boxes of the debt tab that
// open and close with them, and the amount paid (boxes 180 + 181).
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include "platform/ui/CheckBox.h"

#include <initializer_list>

namespace returnform
{

using namespace calculos;

namespace
{

// Reading pattern for boxes 131 and 506 in the refund steps: a whole number of up to thirteen
// digits with no grouping.
const QString kA13 = QStringLiteral("#############");

} // namespace

// Unlike Habcasilla, this neither unlocks the box nor touches its text.
void Frm917::AbrirCaja(int16_t n)
{
    ui::TextBox& c = txtValor(n);
    c.setEnabled(true);
    PintarFondo(c, Qt::white);
}

// Empties the text so that later sums read no stale amount from a closed box.
void Frm917::CerrarCaja(int16_t n)
{
    ui::TextBox& c = txtValor(n);
    c.setEnabled(false);
    c.setText(QString());
    PintarFondo(c, ColorBoton());
}

void Frm917::Calcular504()
{
    const auto vacias = [this](std::initializer_list<int> cajas) {
        for (int n : cajas)
            if (!txtValor(n).Text().isEmpty())
                return false;
        return true;
    };
    // Credits enter by absolute value. For example, a tax of 150,000 against credits of 40,000
    // gives 110,000 in box 504; credits above the tax floor it at 0.
    const double creditos = Abs(MontoCasilla(123)) + Abs(MontoCasilla(125)) + Abs(MontoCasilla(136))
        + Abs(MontoCasilla(134)) + Abs(MontoCasilla(126));
    const auto escribir = [this, creditos](double impuesto) {
        const double v = Abs(impuesto) - creditos;
        txtValor(504).setText(v >= 0 ? Fmt(v, kConMenos) : QStringLiteral("0"));
    };

    const bool hidro = OpcionMarcada("OptHidrocarburos", 1);
    const bool mineria = OpcionMarcada("OptMineria", 1);
    if (hidro || mineria) {
        if (hidro) {
            // Hydrocarbons empty box 504 only when the total and every credit box are empty.
            if (txtTotalHidrocar->Text().isEmpty() && vacias({ 123, 125, 136, 134, 126 }))
                txtValor(504).setText(QString());
            else
                escribir(Monto(txtTotalHidrocar->Text()));
        }
        // With both options the mining figure is the one that stays.
        if (mineria) {
            // Mining tests only its own total, not the credits.
            if (txtTotalImpuestoRenta->Text().isEmpty())
                txtValor(504).setText(QString());
            else
                escribir(Monto(txtTotalImpuestoRenta->Text()));
        }
        // Returns so the general path, which is based on box 113, never overwrites the sector
        // result.
        return;
    }
    if (vacias({ 113, 123, 125, 136, 134, 126 }))
        txtValor(504).setText(QString());
    else
        escribir(MontoCasilla(113));
}

void Frm917::Calcular506()
{
    // Box 506 has no empty case and may go negative, shown in parentheses through kConSigno.
    const double v = MontoCasilla(504) - Abs(MontoCasilla(127)) - Abs(MontoCasilla(128))
        - Abs(MontoCasilla(129)) - Abs(MontoCasilla(130)) - Abs(MontoCasilla(124));
    txtValor(506).setText(Fmt(v, kConSigno));
}

void Frm917::Calcular505_138y139()
{
    // Skipped while loading, so stored values of 138, 139 and 505 are not rewritten.
    if (bCargando)
        return;
    const bool condicionRenta = OpcionMarcada("OptRectifica", 0) || ChkRenta->Value() == ui::vbChecked;
    const auto sinCero = [](QString t) { return t == QLatin1String("(0)") ? QStringLiteral("0") : t; };
    QString pagar;

    if (sRespuesta.value(217) == QLatin1String("1") || OpcionMarcada("OptInafectacion", 1)) {
        txtValor(138).setText(QString());
        txtValor(139).setText(QString());
        for (int16_t n : { 141, 144, 145 })
            CerrarCaja(n);
    } else {
        if (ChkRenta->Value() == ui::vbChecked || !OpcionMarcada("OptRectifica", 1))
            AbrirCaja(144);
        const bool mineria = OpcionMarcada("OptMineria", 1) || OpcionMarcada("OptHidrocarburos", 1);
        const bool convenio
            = !mineria && (sRespuesta.value(804) == QLatin1String("1") || OpcionMarcada("OptConvEstab", 1));
        // The sector taxes come from their totals, so 504 and 506 are rebuilt before the balance
        // is read.
        if (mineria) {
            Calcular504();
            Calcular506();
        }
        // For example, 506=−20,000 with 131=5,000 gives e=−15,000, so box 138 shows 15,000 in
        // parentheses and box 139 shows 0.
        const double e = MontoCasilla(506) + MontoCasilla(131);
        if (e > 0) {
            txtValor(138).setText(QStringLiteral("0"));
            pagar = Fmt(e, kConMenos);
            txtValor(139).setText(pagar);
            if (condicionRenta) {
                AbrirCaja(141);
                AbrirCaja(145);
            }
        } else {
            QString favor = Fmt(Abs(e), kParentesis);
            if (convenio) {
                const QString eleccion = txtValor(137).Text();
                // Under an agreement, choice 1 adds both amounts; in the example above that gives
                // 25,000.
                if (eleccion == QLatin1String("1"))
                    favor
                        = Fmt(Abs(Monto(txtValor(131).Text(), kA13)) + Abs(Monto(txtValor(506).Text(), kA13)),
                            kParentesis138);
                else if (eleccion == QLatin1String("2"))
                    favor = txtValor(506).Text();
            }
            // sinCero turns "(0)" into "0". With e=0, boxes 138 and 139 both read "0", which
            // PasoReintegro then treats as having no balance.
            txtValor(138).setText(sinCero(favor));
            txtValor(139).setText(QStringLiteral("0"));
            pagar = QStringLiteral("0");
            CerrarCaja(145);
            if (mineria)
                AbrirCaja(141);
            else
                CerrarCaja(141);
        }
        // For an agreement, the refund choice has already been applied in the step above.
        if (!convenio)
            PasoReintegro();
    }
    // pagar stays empty for unaffected income, so box 505 then rests on box 142 alone.
    txtValor(505).setText(Fmt(Monto(pagar) + MontoCasilla(142), kConSigno));
}

// The refund choice of box 137 for a balance in the taxpayer's favour; with a refund box 138
// includes the ITAN payments of box 131.
void Frm917::PasoReintegro()
{
    const QString t138 = txtValor(138).Text();
    const QString t139 = txtValor(139).Text();
    // Box 137 closes when there is an amount payable or when both boxes hold exactly "0".
    if (basic::Val(t139) > 0 || (t138 == QLatin1String("0") && t139 == QLatin1String("0"))) {
        CerrarCaja(137);
        return;
    }
    // The choice is applied even when box 137 is not reopened here.
    if (OpcionMarcada("OptRectifica", 0) || ChkRenta->Value() == ui::vbChecked)
        AbrirCaja(137);
    const QString eleccion = txtValor(137).Text();
    const double a506 = Monto(txtValor(506).Text(), kA13);
    const double a131 = Abs(Monto(txtValor(131).Text(), kA13));
    // For example, 131=5,000 with 506=−20,000 gives 25,000. A non-negative 506 is subtracted from
    // box 131 instead. Any choice other than 1 or 2 leaves box 138 as the debt chain set it.
    if (eleccion == QLatin1String("1"))
        txtValor(138).setText(Fmt(a506 < 0 ? a131 + Abs(a506) : a131 - Abs(a506), kParentesis138));
    else if (eleccion == QLatin1String("2"))
        txtValor(138).setText(a506 < 0 ? txtValor(506).Text() : QStringLiteral("(0)"));
}

void Frm917::Calcular146()
{
    if (bCargando)
        return;
    bool vacias = true;
    for (int n : { 505, 141, 144, 145 })
        vacias = vacias && txtValor(n).Text().isEmpty();
    if (vacias) {
        txtValor(146).setText(QString());
        return;
    }
    // The result is floored at 0. Box 145 adds to the debt, while 141 and 144 reduce it.
    const double v
        = MontoCasilla(505) - Abs(MontoCasilla(141)) - Abs(MontoCasilla(144)) + Abs(MontoCasilla(145));
    txtValor(146).setText(v < 0 ? QStringLiteral("0") : Fmt(v, kConSigno));
}

QString Frm917::SaldoDeudaTrib()
{
    // Empty only when both payment boxes are empty; a single filled box gives a total.
    if (txtValor(180).Text().isEmpty() && txtValor(181).Text().isEmpty())
        return QString();
    return Fmt(MontoCasilla(180) + MontoCasilla(181), kConMenos);
}

} // namespace returnform
