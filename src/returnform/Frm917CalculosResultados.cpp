// The income-statement chain: net sales, then each result as a profit/loss pair of boxes, down
// to the result of the year. The result before income tax is copied into boxes 100 and 101,
// where the tax base begins. Every input counts without its sign; the formula gives the sign.
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include <initializer_list>

namespace returnform
{

using namespace calculos;

namespace
{

// An input of a result: added or subtracted, always without its own sign.
struct Termino {
    int16_t casilla;
    int signo;
};

double Valor(const Frm917& f, std::initializer_list<Termino> terminos)
{
    double v = 0;
    for (const Termino& t : terminos)
        v += t.signo * Abs(f.MontoCasilla(t.casilla));
    return v;
}

// Writes a result pair, the profit box first: a profit into the profit box with (0) beside it,
// otherwise "0" and the loss in parentheses. Each write that changes a text runs the next link
// of the chain at once, so the order matters for the intermediate runs, not for the end texts.
void EscribirPar(Frm917& f, int16_t utilidad, int16_t perdida, double v, bool esUtilidad)
{
    if (esUtilidad) {
        f.txtValor(utilidad).setText(Fmt(v, kConMenos));
        f.txtValor(perdida).setText(Fmt(0, QStringLiteral("(#########0)")));
    } else {
        f.txtValor(utilidad).setText(QStringLiteral("0"));
        f.txtValor(perdida).setText(Fmt(Abs(v), kParentesis));
    }
}

} // namespace

void Frm917::Calcular463()
{
    const double v = Valor(*this, { { 461, 1 }, { 462, -1 } });
    txtValor(463).setText(v >= 0 ? Fmt(v, kConMenos) : QStringLiteral("0"));
}

void Frm917::Calcular466y467()
{
    const double v = Valor(*this, { { 463, 1 }, { 464, -1 } });
    EscribirPar(*this, 466, 467, v, v >= 0);
}

void Frm917::Calcular470y471()
{
    const double v = Valor(*this, { { 466, 1 }, { 467, -1 }, { 468, -1 }, { 469, -1 } });
    EscribirPar(*this, 470, 471, v, v >= 0);
}

void Frm917::Calcular484y485()
{
    const double v = Valor(*this,
        { { 470, 1 }, { 471, -1 }, { 472, -1 }, { 473, 1 }, { 475, 1 }, { 476, 1 }, { 477, 1 }, { 478, -1 },
            { 480, -1 }, { 481, 1 }, { 483, -1 } });
    EscribirPar(*this, 484, 485, v, v > 0);
}

void Frm917::Calcular487y489()
{
    const double v = Valor(*this, { { 484, 1 }, { 485, -1 }, { 486, -1 } });
    EscribirPar(*this, 487, 489, v, v > 0);
    txtValor(100).setText(txtValor(487).Text());
    txtValor(101).setText(txtValor(489).Text());
}

void Frm917::Calcular492y493()
{
    const double v = Valor(*this, { { 487, 1 }, { 489, -1 }, { 490, -1 } });
    EscribirPar(*this, 492, 493, v, v > 0);
}

} // namespace returnform
