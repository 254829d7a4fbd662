// Box conventions, the net result of the year, the taxable income, the rate and tax of box
// 113, and the advance-payment coefficient (boxes 686 and 610).
#include "returnform/Frm917Calculos.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Strings.h"

#include <algorithm>
#include <initializer_list>

namespace returnform
{

using namespace calculos;

// Reads a box through the Monto rule, so callers always get the whole number that rule yields from
// the shown text, never the raw text.
double Frm917::MontoCasilla(int16_t n) const
{
    return Monto(txtValor(n).Text());
}

bool Frm917::OpcionMarcada(const char* arreglo, int indice) const
{
    // find returns null when the option array has no button at that index; that case counts as not
    // marked rather than failing.
    const ui::OptionButton* o = opcion(QString::fromLatin1(arreglo)).find(indice);
    return o && o->Value();
}

// The benefit code is the last ten characters of the combo's text, trimmed.
QString Frm917::CodigoBeneficio() const
{
    return basic::Trim(basic::Right(cboBeneficiosTrib->Text(), 10));
}

void Frm917::Habcasilla(int16_t n)
{
    ui::TextBox& c = txtValor(n);
    c.setEnabled(true);
    PintarFondo(c, Qt::white);
    c.setLocked(false);
}

// The text is emptied before the box is locked, so a closed box never keeps an old amount that
// later sums would read.
void Frm917::Descasilla(int16_t n)
{
    ui::TextBox& c = txtValor(n);
    c.setText(QString());
    c.setEnabled(false);
    PintarFondo(c, ColorBoton());
    c.setLocked(true);
}

void Frm917::Calcular106y107()
{
    const bool vacias = txtValor(100).Text().isEmpty() && txtValor(103).Text().isEmpty()
        && txtValor(101).Text().isEmpty() && txtValor(105).Text().isEmpty();
    if (vacias) {
        txtValor(106).setText(QString());
        txtValor(107).setText(QString());
        return;
    }
    // For example, 100=5,000, 103=200, 101=3,000 and 105=400 give v=1,800 for box 106 and close
    // box 120. A v of −500 puts 0 in 106 and 500 in parentheses in 107, and opens box 120.
    const double v = MontoCasilla(100) + MontoCasilla(103) - Abs(MontoCasilla(101)) - Abs(MontoCasilla(105));
    if (v >= 0) {
        txtValor(106).setText(Fmt(v, kConSigno));
        txtValor(107).setText(Fmt(0, kParentesis));
        Descasilla(120);
    } else {
        txtValor(106).setText(QStringLiteral("0"));
        txtValor(107).setText(Fmt(Abs(v), kParentesis));
        Habcasilla(120);
    }
}

// Applies the same sign test as Calcular106y107 without writing 106 or 107. With all four inputs
// empty, box 120 keeps whatever state it had.
void Frm917::Activar120()
{
    const bool vacias = txtValor(100).Text().isEmpty() && txtValor(103).Text().isEmpty()
        && txtValor(101).Text().isEmpty() && txtValor(105).Text().isEmpty();
    if (vacias)
        return;
    const double v = MontoCasilla(100) + MontoCasilla(103) - Abs(MontoCasilla(101)) - Abs(MontoCasilla(105));
    if (v < 0)
        Habcasilla(120);
    else
        Descasilla(120);
}

void Frm917::RefrescarPor()
{
    // Only clears; when any input holds text, boxes 106 and 107 keep what the last calculation
    // wrote.
    if (txtValor(100).Text().isEmpty() && txtValor(101).Text().isEmpty() && txtValor(103).Text().isEmpty()
        && txtValor(105).Text().isEmpty()) {
        txtValor(106).setText(QString());
        txtValor(107).setText(QString());
    }
}

void Frm917::Calcular110y111()
{
    const auto vacia = [this](int n) { return txtValor(n).Text().isEmpty(); };
    const auto vc = [this](int n) { return ValorCasilla(int16_t(n)); };

    if (!vacia(108) || !vacia(106)) {
        // The result is floored at 0. For example, 106=1,000 and 108=300 give 700.
        const double renta = MontoCasilla(106) - Abs(MontoCasilla(108));
        txtValor(110).setText(renta < 0 ? QStringLiteral("0") : Fmt(renta, kConMenos));
    } else {
        txtValor(110).setText(QString());
    }

    if (vacia(108) && vacia(107) && vacia(106)) {
        txtValor(111).setText(QString());
    } else {
        // Box 111 is cleared first, so it stays empty when no branch below writes it (both 106 and
        // 107 zero with g not negative).
        txtValor(111).setText(QString());
        const double saldo = Monto(TxtTotalSaldo->Text());
        // g is only taken when both 108 and 106 hold text. For example, 108=300 and 106=1,000 give
        // g=−700, so box 111 becomes |saldo − 300|, where saldo is the total that Calcular108
        // wrote into TxtTotalSaldo.
        const double g = (!vacia(108) && !vacia(106)) ? Abs(vc(108)) - Abs(vc(106)) : 0;
        if (g < 0) {
            txtValor(111).setText(Fmt(Abs(saldo - Abs(vc(108))), kParentesis));
        } else {
            const double m = std::min(Abs(vc(107)), Abs(vc(120)));
            if (!vacia(106) && Abs(vc(106)) > 0)
                txtValor(111).setText(Fmt(Abs(m + vc(106) - Abs(saldo)), kParentesis));
            // When both 106 and 107 are non-zero, this write replaces the one from box 106.
            if (!vacia(107) && Abs(vc(107)) != 0)
                txtValor(111).setText(Fmt(Abs(m + vc(107) - Abs(saldo)), kParentesis));
        }
    }
    // Box 110 is the base of the tax, so box 113 is recomputed after every change here.
    Calcular113();
}

// Income tax of box 113 and the rate in gsTasaRenta. The first test that holds decides; the
// answer members are the stored answers by their answer box (803 exonerated, 217 unaffected,
// 804 agreement, 807 domicile, 809/810 Amazon, 860 fiscal domicile).
void Frm917::Calcular113()
{
    // Calculada makes box 113 an enabled but locked computed box; Igual leaves its state as the
    // last call left it.
    enum class Caja { Calculada, Tecleada, Igual };
    const auto respuesta = [this](int caja) { return sRespuesta.value(caja); };
    const auto abrirTecleo = [this] {
        ui::TextBox& c = txtValor(113);
        c.setEnabled(true);
        c.setLocked(false);
        PintarFondo(c, Qt::white);
    };

    // The rate is reset before the tests. The branches that return early (agreement, open
    // free-text benefit, non-domiciled) leave "28" in gsTasaRenta and do not write box 113, which
    // stays open for typing.
    estado::gsTasaRenta = QStringLiteral("28");
    const double base = MontoCasilla(110);
    double impuesto = base * 0.28;
    Caja caja = Caja::Igual;
    const QString codigo = CodigoBeneficio();
    const bool beneficio = OpcionMarcada("OptBeneficiosTrib", 1);

    const auto tasa = [&](const char* texto, double t, Caja k) {
        estado::gsTasaRenta = QString::fromLatin1(texto);
        impuesto = base * t;
        caja = k;
    };

    // Order matters: the exonerated test comes before every benefit test, so an exonerated return
    // gets rate 0 and tax 0 whatever benefit is chosen.
    if (respuesta(803) == QLatin1String("1") || OpcionMarcada("OptTipoCont", 1)) {
        estado::gsTasaRenta = QStringLiteral("0");
        impuesto = 0;
        caja = Caja::Calculada;
    } else if (respuesta(217) == QLatin1String("1") || OpcionMarcada("OptInafectacion", 1)) {
        impuesto = 0;
        caja = Caja::Calculada;
    } else if (respuesta(804) == QLatin1String("1") || OpcionMarcada("OptConvEstab", 1)) {
        if (!bHistorico)
            abrirTecleo();
        return;
    } else if (beneficio && txtValor(201).Enabled()) {
        if (!bHistorico)
            abrirTecleo();
        PasoCoeficiente113();
        return;
    } else if (OpcionMarcada("OptDomiciliado", 0) || respuesta(807) == QLatin1String("0")) {
        abrirTecleo();
        return;
    } else if (beneficio && (codigo == QLatin1String("1") || codigo == QLatin1String("2"))) {
        tasa("15", 0.15, Caja::Calculada);
    } else if (beneficio && codigo == QLatin1String("3")) {
        tasa("10", 0.1, Caja::Calculada);
    } else if (!SSTab2->TabVisible(4)) {
        tasa("28", 0.28, Caja::Igual);
    } else if (OpcionMarcada("OptUbicAmazonia", 0) && OpcionMarcada("OptLeyAmazonia", 0)) {
        tasa("28", 0.28, Caja::Calculada);
    } else if (OpcionMarcada("OptUbicAmazonia", 1) || OpcionMarcada("OptLeyAmazonia", 1)) {
        if (OpcionMarcada("OptDomFiscal", 1)) {
            if (OpcionMarcada("OptZona", 0))
                tasa("10", 0.1, Caja::Calculada);
            else if (OpcionMarcada("OptZona", 1))
                tasa("5", 0.05, Caja::Calculada);
            else
                tasa("28", 0.28, Caja::Igual);
        } else if (OpcionMarcada("OptDomFiscal", 0)) {
            tasa("28", 0.28, Caja::Calculada);
        } else {
            tasa("28", 0.28, Caja::Igual);
        }
    }

    if (caja == Caja::Calculada) {
        ui::TextBox& c = txtValor(113);
        c.setEnabled(true);
        c.setLocked(true);
        PintarFondo(c, ColorBoton());
    }

    // Tail: the tax (its write runs the debt chain), the coefficient, the loss-year percentage.
    txtValor(113).setText(Fmt(impuesto, kConMenos));
    if (!(impuesto > 0))
        txtValor(686).setText(QStringLiteral("0"));
    CalcularCoef686();
    CalcularCoef();
    // After CalcularCoef has written box 610, a negative box 107 replaces it: 0.0 when an Amazon
    // answer (809 or 810) goes with fiscal domicile 860, otherwise 1.5.
    if (ValorCasilla(107) < 0) {
        const bool amazonia = (respuesta(810) == QLatin1String("1") || respuesta(809) == QLatin1String("1"))
            && respuesta(860) == QLatin1String("1");
        txtValor(610).setText(amazonia ? QStringLiteral("0.0") : QStringLiteral("1.5"));
    }
}

// Same coefficient tail as Calcular113, but taken from the amount already in box 113. It skips the
// loss-year override of box 610.
void Frm917::PasoCoeficiente113()
{
    if (!(ValorCasilla(113) > 0))
        txtValor(686).setText(QStringLiteral("0"));
    CalcularCoef686();
    CalcularCoef();
}

// OptTipoCont 1 is the case that Calcular113 treats as tax 0 at rate 0, so the coefficient is
// fixed at 0.
void Frm917::CalcularCoef686()
{
    if (OpcionMarcada("OptTipoCont", 1)) {
        txtValor(686).setText(QStringLiteral("0"));
        return;
    }
    bool vacias = true;
    // Box 477's own text decides emptiness, while its detail 432 is what enters the sum.
    for (int n : { 113, 463, 473, 475, 477, 481 })
        vacias = vacias && txtValor(n).Text().isEmpty();
    if (vacias) {
        txtValor(686).setText(QString());
        return;
    }
    // Box 477 adds only its taxable part, kept by its assistant as detail 432.
    const double divisor = Abs(MontoCasilla(463)) + Abs(MontoCasilla(473)) + Abs(MontoCasilla(475))
        + Abs(Monto(gaDetalle1(477, 432))) + Abs(MontoCasilla(481));
    // A zero divisor yields "0" instead of dividing. For example, 113=30,000 over a divisor of
    // 1,000,000 gives 0.03.
    if (divisor > 0)
        txtValor(686).setText(Fmt(Abs(MontoCasilla(113)) / divisor, kCoeficiente));
    else
        txtValor(686).setText(QStringLiteral("0"));
}

// Box 610 from the coefficient shown in box 686, raised to the minimum of the first row that
// applies. An empty coefficient (every input empty, box 113 open) leaves box 610 empty too.
void Frm917::CalcularCoef()
{
    const QString texto686 = txtValor(686).Text();
    if (basic::Trim(texto686).isEmpty()) {
        txtValor(610).setText(QString());
        return;
    }
    double c = 0;
    // A coefficient that the locale parser rejects falls back to reading its leading characters.
    if (!basic::ParseLocaleNumber(texto686, c))
        c = basic::Val(texto686);

    struct Minimo {
        double coeficiente;
        const char* texto;
    };
    const QString codigo = CodigoBeneficio();
    Minimo m { 0.015, "1.5" };
    bool ultima = false;
    // The benefit code is tested without checking OptBeneficiosTrib, unlike Calcular113. So code 1
    // gives a 0.8 % minimum and code 3 a 0.5 % minimum, whichever option is marked.
    if (codigo == QLatin1String("1"))
        m = { 0.008, "0.8" };
    else if (codigo == QLatin1String("3"))
        m = { 0.005, "0.5" };
    else if (OpcionMarcada("OptZona", 0))
        m = { 0.005, "0.5" };
    else if (OpcionMarcada("OptZona", 1))
        m = { 0.003, "0.3" };
    else
        ultima = true;

    // The test is on the fraction, but the shown value is a percentage. For example, c=0.03
    // against a minimum of 0.015 writes 3 formatted with kPorcentaje, while c=0.01 writes the
    // minimum's text "1.5".
    if (c > m.coeficiente)
        txtValor(610).setText(Fmt(c * 100, kPorcentaje));
    else
        txtValor(610).setText(QString::fromLatin1(m.texto));
    // Only the last row, with no benefit code and no zone, is zeroed for OptTipoCont 1.
    if (ultima && OpcionMarcada("OptTipoCont", 1))
        txtValor(610).setText(QStringLiteral("0"));
}

} // namespace returnform
