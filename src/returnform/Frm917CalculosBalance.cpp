// Balance-sheet totals of both charts of accounts: total net assets, liabilities, equity and
// liabilities plus equity. Each total is rewritten from its input boxes on every call.
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include <initializer_list>

namespace returnform
{

using namespace calculos;

namespace
{

// One input of a total: a box added with its sign, or a contra account subtracted without it.
struct Termino {
    int16_t casilla;
    bool resta;
};

constexpr Termino S(int16_t n)
{
    return { n, false };
}
constexpr Termino R(int16_t n)
{
    return { n, true };
}

// Chart of accounts 1 ("Plan Contable General Revisado ..."): boxes 300 to 358.
constexpr Termino kActivo1[] = { S(300), S(301), S(302), R(303), S(304), S(305), S(306), S(307), S(308),
    S(310), S(311), S(313), S(314), S(315), S(316), S(317), S(325), R(326), S(327), R(328), S(329) };
constexpr Termino kPasivo1[]
    = { S(331), S(332), S(333), S(335), S(336), S(337), S(338), S(339), S(340), S(341) };
constexpr Termino kPatrimonio1[]
    = { S(344), S(345), S(346), S(347), S(348), S(349), S(350), S(352), R(353), S(354), R(355) };

// Chart of accounts 2 (PCGE): boxes 359 to 426.
constexpr Termino kActivo2[] = { S(359), S(360), S(361), S(362), S(363), S(364), S(365), S(366), R(367),
    S(368), S(369), S(370), S(371), S(372), S(373), S(374), S(375), R(376), S(377), S(378), S(379), S(380),
    S(381), S(382), R(383), S(384), S(385), R(386), R(387), S(388), S(389) };
constexpr Termino kPasivo2[]
    = { S(401), S(402), S(403), S(404), S(405), S(406), S(407), S(408), S(409), S(410), S(411) };
constexpr Termino kPatrimonio2[]
    = { S(414), S(415), S(416), R(417), S(418), S(419), S(420), S(421), R(422), S(423), R(424) };

} // namespace

// Writes the sum of `terminos` into box `total` with `patron`. With `vaciaSiTodas`, a total whose
// inputs all hold the empty text is emptied instead (a blank or a zero is a value).
template <size_t N>
static void Totalizar(
    Frm917& f, int16_t total, const Termino (&terminos)[N], const QString& patron, bool vaciaSiTodas)
{
    if (vaciaSiTodas) {
        bool vacias = true;
        for (const Termino& t : terminos)
            vacias = vacias && f.txtValor(t.casilla).Text().isEmpty();
        if (vacias) {
            f.txtValor(total).setText(QString());
            return;
        }
    }
    double suma = 0;
    for (const Termino& t : terminos) {
        const double v = f.MontoCasilla(t.casilla);
        suma += t.resta ? -Abs(v) : v;
    }
    f.txtValor(total).setText(Fmt(suma, patron));
}

void Frm917::Calcular330()
{
    Totalizar(*this, 330, kActivo1, kConSigno, true);
}
void Frm917::Calcular342()
{
    Totalizar(*this, 342, kPasivo1, kConMenos, true);
}
void Frm917::Calcular356()
{
    Totalizar(*this, 356, kPatrimonio1, kConSigno, false);
}
void Frm917::Calcular390()
{
    Totalizar(*this, 390, kActivo2, kConSigno, true);
}
void Frm917::Calcular412()
{
    Totalizar(*this, 412, kPasivo2, kConMenos, true);
}
void Frm917::Calcular425()
{
    Totalizar(*this, 425, kPatrimonio2, kConSigno, false);
}

// Liabilities plus equity: both totals read as shown, a negative one counting negative.
void Frm917::Calcular358()
{
    txtValor(358).setText(Fmt(MontoCasilla(342) + MontoCasilla(356), kConSigno));
}

void Frm917::Calcular426()
{
    txtValor(426).setText(Fmt(MontoCasilla(412) + MontoCasilla(425), kConSigno));
}

} // namespace returnform
