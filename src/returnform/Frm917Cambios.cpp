// The change chains of the box array: for each changed box, the recomputations that depend on
// it and the controls kept in step with it. Every write of a changed text re-enters here for
// the written box before the writer goes on; the kit raises no Change for an unchanged text,
// which is what ends every chain.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include "platform/basic/Strings.h"
#include "platform/win/MsgBox.h"
#include "shared/core/Globals.h"


namespace returnform
{

using namespace calculos;

namespace
{

// Both ends count, so a row covering a single box uses the same number twice. Entre(107, 106, 108)
// and Entre(106, 106, 106) are both true.
bool Entre(int n, int desde, int hasta)
{
    return n >= desde && n <= hasta;
}

// The plain number of the box-279 steps: no separators, a minus sign when negative.
QString NumeroPlano(double v)
{
    // The text comes from the Variant string conversion and no format pattern is applied, unlike
    // the grouped or parenthesised boxes elsewhere.
    return basic::CStr(basic::Variant(v));
}

} // namespace

// Rows of the table are tried in array order. The first row whose range holds n runs its steps and
// the method returns, so a box listed in a row never reaches the balance-sheet branches below. A
// box found neither in the table nor in those branches changes nothing.
void Frm917::CambiosCasilla(int n)
{
    using Pasos = void (*)(Frm917&, int);
    // A table row holds an inclusive range of boxes and the steps run for any box in it. The steps
    // receive the changed box number, so a lambda shared by several rows can branch on it.
    struct Fila {
        int16_t desde;
        int16_t hasta;
        Pasos pasos;
    };
    // Lambdas written here share the member function's access to the window.
    static const Pasos base = [](Frm917& f, int) {
        // These steps are shared by the rows for 100, 101, 103 and 105. Box 108 is recomputed
        // before 110/111.
        f.Calcular103105(QStringLiteral("103"));
        f.Calcular103105(QStringLiteral("105"));
        f.Calcular106y107();
        f.Calcular108(QStringLiteral("108"));
        f.Calcular110y111();
    };
    static const Pasos perdida = [](Frm917& f, int) {
        // This runs for boxes 106 to 108. Box 108 is computed both before and after 110/111. The
        // carry-forward frame is then refreshed, and it reads box 107.
        f.Calcular108(QStringLiteral("108"));
        f.Calcular110y111();
        f.Calcular108(QStringLiteral("108"));
        f.MarcoArrastre();
    };
    static const Pasos impuesto = [](Frm917& f, int) {
        // While a stored return is loading, a change of 113 recomputes nothing, so the tax and
        // payment boxes keep the values the rows give them.
        if (f.bCargando)
            return;
        f.Calcular504();
        f.Calcular506();
        f.Calcular505_138y139();
        f.Calcular146();
    };
    static const Pasos creditosSin = [](Frm917& f, int c) {
        // Box 126 is rebuilt from its monthly assistant rows only when 126 itself changed. Every
        // box of this group then recomputes 504 and 506, and it does so during loading as well.
        if (c == 126)
            f.Calcular126(126);
        f.Calcular504();
        f.Calcular506();
    };
    static const Pasos creditosCon = [](Frm917& f, int c) {
        // Boxes 128 and 130 are rebuilt from their assistants only when they themselves changed.
        // Box 506 follows in every case, but 505/138/139 and 146 follow only outside loading.
        if (c == 128)
            f.Calcular128(128);
        if (c == 130)
            f.Calcular130(130);
        f.Calcular506();
        if (!f.bCargando) {
            f.Calcular505_138y139();
            f.Calcular146();
        }
    };
    static const Pasos pagos = [](Frm917& f, int c) {
        // Box 506 is recomputed before CasillasPago, which reads it to decide whether 141 and 145
        // close.
        if (c == 504)
            f.Calcular506();
        // For 131, box 279 is refreshed first, then the payment boxes are set. The box-137 row is
        // run directly, as if 137 had changed.
        if (c == 131) {
            f.SaldoItan(131);
            f.CasillasPago();
            f.CambiosCasilla(137);
        } else {
            f.CasillasPago();
        }
        if (!f.bCargando) {
            f.Calcular505_138y139();
            f.Calcular146();
        }
    };
    // A box that appears in no row of this table falls through to the chart-of-accounts branches
    // after the loop.
    static const Fila tabla[] = {
        { 100, 101, base },
        { 103, 103, base },
        { 105, 105, base },
        { 106, 108, perdida },
        { 110, 110, [](Frm917& f, int) { f.Calcular113(); } },
        { 113, 113, impuesto },
        { 120, 120, [](Frm917& f, int) { f.Calcular110y111(); } },
        { 123, 123, creditosSin },
        { 125, 126, creditosSin },
        { 134, 134, creditosSin },
        { 136, 136, creditosSin },
        { 124, 124, creditosCon },
        { 127, 130, creditosCon },
        { 131, 131, pagos },
        { 137, 137, [](Frm917& f, int) { f.ElegirDevolucion(); } },
        { 138, 139, [](Frm917& f, int) { f.Calcular146(); } },
        { 505, 505, [](Frm917& f, int) { f.Calcular146(); } },
        { 140, 142, pagos },
        { 144, 145, pagos },
        { 504, 504, pagos },
        { 506, 506,
            [](Frm917& f, int) {
                // Outside loading, 506 refreshes box 279 by the non-131 path of SaldoItan.
                if (!f.bCargando)
                    f.SaldoItan(506);
            } },
        { 143, 143, [](Frm917& f, int) { f.Calcular165(); } },
        { 161, 161, [](Frm917& f, int) { f.Calcular165(); } },
        { 163, 164, [](Frm917& f, int) { f.Calcular165(); } },
        { 565, 565, [](Frm917& f, int) { f.Calcular165(); } },
        { 155, 155,
            [](Frm917& f, int) {
                // Box 155 feeds both 157 and 158. Each change then continues through its own row:
                // 157/158 lead to 159, 159 to 160, 160 to 161 and 161 to 165, but only while the
                // written texts actually change.
                f.Calcular157();
                f.Calcular158();
            } },
        { 156, 156, [](Frm917& f, int) { f.Calcular157(); } },
        { 157, 158, [](Frm917& f, int) { f.Calcular159(); } },
        { 159, 159, [](Frm917& f, int) { f.Calcular160(); } },
        { 160, 160, [](Frm917& f, int) { f.Calcular161(); } },
        { 180, 181, [](Frm917& f, int) { f.ControlPago(); } },
        { 208, 208, [](Frm917& f, int c) { f.ValidarRucCasilla(int16_t(c)); } },
        { 226, 226, [](Frm917& f, int c) { f.ValidarRucCasilla(int16_t(c)); } },
        { 461, 462, [](Frm917& f, int) { f.Calcular463(); } },
        { 463, 464,
            [](Frm917& f, int) {
                // The balance tab's visibility is refreshed together with the 466/467 result pair.
                f.Calcular466y467();
                f.PestanaBalance();
            } },
        { 466, 469, [](Frm917& f, int) { f.Calcular470y471(); } },
        { 470, 472, [](Frm917& f, int) { f.Calcular484y485(); } },
        { 476, 478, [](Frm917& f, int) { f.Calcular484y485(); } },
        { 480, 480, [](Frm917& f, int) { f.Calcular484y485(); } },
        { 473, 473,
            [](Frm917& f, int) {
                f.Calcular484y485();
                f.PestanaBalance();
            } },
        { 475, 475,
            [](Frm917& f, int) {
                f.Calcular484y485();
                f.PestanaBalance();
            } },
        { 481, 481,
            [](Frm917& f, int) {
                // The exclusive-pair prompt runs before the total, so 484/485 is computed from the
                // box the user kept. Example: if both boxes hold amounts and the user answers Yes,
                // 483 is emptied and its row runs first. Its own prompt returns because 483 is now
                // 0, and then this row goes on.
                f.pTemCasillas(481, 483);
                f.Calcular484y485();
                f.Casilla142();
            } },
        { 483, 483,
            [](Frm917& f, int) {
                f.pTemCasillas(483, 481);
                f.Calcular484y485();
                f.Casilla142();
            } },
        { 484, 486, [](Frm917& f, int) { f.Calcular487y489(); } },
        { 487, 487, [](Frm917& f, int) { f.Calcular492y493(); } },
        { 489, 490, [](Frm917& f, int) { f.Calcular492y493(); } },
    };

    // The balance-sheet branches below are reached only if no row matches.
    for (const Fila& fila : tabla) {
        if (Entre(n, fila.desde, fila.hasta)) {
            fila.pasos(*this, n);
            return;
        }
    }

    // The balance-sheet rows run only under the chart of accounts they belong to.
    const bool plan1 = OpcionMarcada("OptPlan", 1);
    const bool plan2 = OpcionMarcada("OptPlan", 2);
    // Plan-1 asset boxes are 300 to 308, 310, 311, 313 to 317 and 325 to 329.
    const bool activo1
        = Entre(n, 300, 308) || n == 310 || n == 311 || Entre(n, 313, 317) || Entre(n, 325, 329);
    if (activo1 && plan1) {
        Calcular330();
        Calcular317417(QStringLiteral("317"));
        Calcular328428(QStringLiteral("328"));
        // Box 303 is rewritten in parentheses only after the asset totals have run.
        if (n == 303)
            CasillaEntreParentesis(303);
    } else if ((Entre(n, 331, 333) || Entre(n, 335, 341)) && plan1) {
        Calcular342();
        Calcular356();
        Calcular358();
    } else if (Entre(n, 344, 350) && plan1) {
        Calcular356();
        Calcular358();
    } else if (Entre(n, 352, 355) && plan1) {
        // In 352 to 355 an even box pairs with the next box and an odd box with the previous one.
        // For example, 352 pairs with 353 and 355 with 354.
        pTemCasillas(int16_t(n), int16_t(n % 2 == 0 ? n + 1 : n - 1));
        Calcular356();
        Calcular358();
    } else if (Entre(n, 359, 389) && plan2) {
        Calcular390();
        Calcular317417(QStringLiteral("380"));
        Calcular317417(QStringLiteral("381"));
        Calcular317417(QStringLiteral("382"));
        Calcular328428(QStringLiteral("383"));
        if (n == 367)
            CasillaEntreParentesis(367);
    } else if (Entre(n, 401, 411) && plan2) {
        Calcular412();
        Calcular425();
        Calcular426();
    } else if ((Entre(n, 414, 415) || Entre(n, 418, 420)) && plan2) {
        Calcular425();
        Calcular426();
    } else if ((Entre(n, 416, 417) || Entre(n, 421, 424)) && plan2) {
        // The plan-2 exclusive pairs are listed here. A change of either box of a pair prompts
        // against the other, and any other box in these ranges only recomputes 425 and 426.
        static const std::pair<int16_t, int16_t> parejas[] = { { 416, 417 }, { 421, 422 }, { 423, 424 } };
        for (auto [a, b] : parejas)
            if (n == a || n == b)
                pTemCasillas(int16_t(n), n == a ? b : a);
        Calcular425();
        Calcular426();
    }
}

// The loss carry-forward frame: shown for a loss year of a taxpayer who is not exonerated,
// hidden again when a stored loss row of an earlier system exists.
void Frm917::MarcoArrastre()
{
    // A window without this frame skips the whole step.
    if (!existeFrame(QStringLiteral("FrameArrastre2005")))
        return;
    ui::Frame& marco = frame(QStringLiteral("FrameArrastre2005"));
    // Shown or hidden at once; the window paints it once the chain is over.
    if (OpcionMarcada("OptTipoCont", 1) || txtValor(107).Text().isEmpty() || MontoCasilla(107) == 0) {
        // The frame is hidden when option 1 of OptTipoCont is marked, or when box 107 is empty or
        // zero.
        marco.hide();
        return;
    }
    marco.show();
    // If neither option is selected, the first one is selected, so a shown frame does not start
    // without a choice.
    if (!OpcionMarcada("OptArrastre2005", 0) && !OpcionMarcada("OptArrastre2005", 1))
        opcion(QStringLiteral("OptArrastre2005"))(0).setValue(true);
    for (int caja : { 882, 883, 884, 889, 891, 893, 896, 898 }) {
        // A stored loss in any of these boxes hides the frame again, even though it was just shown
        // and its option set.
        if (aPerdidaAnterior.value(caja)) {
            marco.hide();
            return;
        }
    }
}

// Box 137 switched on when the return covers the income tax; otherwise left as it is.
static void PuedeElegir(Frm917& f, bool condicion)
{
    // This only enables the box. A false condition leaves 137 in whatever state earlier steps gave
    // it.
    if (!condicion)
        return;
    ui::TextBox& c = f.txtValor(137);
    c.setEnabled(true);
    Frm917::PintarFondo(c, Qt::white);
}

void Frm917::ElegirDevolucion()
{
    // The condition holds for OptRectifica option 0, which CargaCasilla selects when box 871 is
    // stored as "0", or when the income-tax check is ticked.
    const bool condicion = OpcionMarcada("OptRectifica", 0) || ChkRenta->Value() == ui::vbChecked;
    const QString eleccion = txtValor(137).Text();
    if (OpcionMarcada("OptMineria", 1)) {
        if (MontoCasilla(138) == 0) {
            CerrarCaja(137);
        } else {
            PuedeElegir(*this, condicion);
            // Positive amounts are written without grouping, and negative amounts are grouped
            // inside parentheses.
            const QString patron = QStringLiteral("#############;(####,###,###,##0)");
            if (eleccion == QLatin1String("1"))
                txtValor(138).setText(basic::Format(basic::Variant(txtSaldoFavorContrib->Text()), patron));
            else if (eleccion == QLatin1String("2"))
                txtValor(138).setText(
                    Fmt(Monto(txtSaldoFavorContrib->Text()) + Monto(txtTotalSaldoItanNoAplicado->Text()),
                        patron));
        }
        // Under mining, box 145 is disabled and greyed, and it is emptied only outside loading.
        // Box 141 is opened whatever 138 held.
        ui::TextBox& c145 = txtValor(145);
        c145.setEnabled(false);
        if (!bCargando)
            c145.setText(QString());
        PintarFondo(c145, ColorBoton());
        AbrirCaja(141);
        return;
    }
    // A positive 139, or both 138 and 139 reading exactly "0", leaves nothing to choose, so 137 is
    // closed.
    if (MontoCasilla(139) > 0
        || (txtValor(138).Text() == QLatin1String("0") && txtValor(139).Text() == QLatin1String("0"))) {
        CerrarCaja(137);
        return;
    }
    PuedeElegir(*this, condicion);
    const double v506 = MontoCasilla(506);
    const double a131 = Abs(MontoCasilla(131));
    // Choice "1" with 506 = 500 and 131 = 800 gives 800 − 500 = 300. With 506 = −500 it gives 500
    // + 800 = 1300. Choice "2" writes "(0)" when 506 ≥ 0 and copies 506's text otherwise.
    if (eleccion == QLatin1String("1"))
        txtValor(138).setText(Fmt(v506 >= 0 ? a131 - Abs(v506) : Abs(v506) + a131, kParentesis138));
    else if (eleccion == QLatin1String("2"))
        txtValor(138).setText(v506 >= 0 ? QStringLiteral("(0)") : txtValor(506).Text());
}

void Frm917::CasillasPago()
{
    const bool condicion = OpcionMarcada("OptRectifica", 0) || ChkRenta->Value() == ui::vbChecked;
    // The box is always disabled and greyed, but it is emptied only outside loading, so stored
    // values survive the opening.
    const auto cerrarSiNoCarga = [this](int16_t n) {
        ui::TextBox& c = txtValor(n);
        c.setEnabled(false);
        if (!bCargando)
            c.setText(QString());
        PintarFondo(c, ColorBoton());
    };
    if (OpcionMarcada("OptMineria", 1)) {
        if (MontoCasilla(138) == 0)
            CerrarCaja(137);
        else
            PuedeElegir(*this, condicion);
        cerrarSiNoCarga(145);
        AbrirCaja(141);
        return;
    }
    // When 139 is positive, 137 is closed, and 141 and 145 open only under the same condition
    // ElegirDevolucion uses.
    if (MontoCasilla(139) > 0) {
        CerrarCaja(137);
        if (condicion) {
            AbrirCaja(141);
            AbrirCaja(145);
        }
        return;
    }
    if (txtValor(138).Text() == QLatin1String("0") && txtValor(139).Text() == QLatin1String("0"))
        CerrarCaja(137);
    else
        PuedeElegir(*this, condicion);
    // Signed sum example: 131 = 300 and 506 = −800 give −500. In that case 145 closes, and 141
    // opens only for hydrocarbons. A sum of zero or more leaves both boxes as they are.
    if (MontoCasilla(131) + MontoCasilla(506) < 0) {
        cerrarSiNoCarga(145);
        if (OpcionMarcada("OptHidrocarburos", 1))
            AbrirCaja(141);
        else
            cerrarSiNoCarga(141);
    }
}

// Box 279, the ITAN balance not applied as a credit.
void Frm917::SaldoItan(int16_t desde)
{
    if (bCargando)
        return;
    // From 131, box 131 is first rebuilt from its monthly rows. Box 279 is written only when |131|
    // exceeds |506|. It receives 131's own text when 506 is zero, and otherwise the plain
    // difference: |131| = 1000 and |506| = 400 give "600".
    if (desde == 131) {
        Calcular131(131);
        const double a506 = Abs(MontoCasilla(506));
        const double a131 = Abs(MontoCasilla(131));
        if (a506 < a131)
            txtValor(279).setText(a506 == 0 ? txtValor(131).Text() : NumeroPlano(a131 - a506));
        return;
    }
    // A positive 506 smaller than |131| writes Abs(506) − |131|. Any other positive 506 writes
    // "0", and a zero or negative 506 copies 131's text.
    const double v506 = MontoCasilla(506);
    const double a131 = Abs(MontoCasilla(131));
    if (v506 > 0 && a131 > Abs(v506))
        txtValor(279).setText(NumeroPlano(Abs(v506) - a131));
    else if (v506 > 0)
        txtValor(279).setText(QStringLiteral("0"));
    else
        txtValor(279).setText(txtValor(131).Text());
}

void Frm917::ControlPago()
{
    const QString pagado = SaldoDeudaTrib();
    // A debt text that is present but amounts to zero sets the payment form to "E". The amount is
    // passed on in every case, even when it is empty.
    if (!pagado.isEmpty() && Monto(pagado) == 0)
        FormaDePagoQAF1->setFormapago(QStringLiteral("E"));
    FormaDePagoQAF1->setImporte(pagado);
}

void Frm917::ValidarRucCasilla(int16_t n)
{
    if (bCargando)
        return;
    // Box 226 is checked only while the representative's document type begins with "06".
    if (n == 226 && basic::Left(cboTipDocRepLegal->Text(), 2) != QLatin1String("06"))
        return;
    const QString texto = txtValor(n).Text();
    // Only an untrimmed text of exactly 11 characters is checked. Any other length, like a valid
    // RUC, passes without a message.
    if (texto.size() != 11 || shared::goUtil.ValidaRuc(basic::Trim(texto)))
        return;
    const QString mensaje
        = n == 208 ? QString::fromUtf8("El RUC no es Válido.") : QString::fromUtf8("El RUC no es válido.");
    win::MsgBox(mensaje, win::vbCritical | win::vbOKOnly, Caption());
    // Tab 5 is brought forward, plus sub-tab 0 for 226, so the focused box is visible.
    SSTab1->setTab(5);
    if (n == 226)
        SSTab4->setTab(0);
    txtValor(n).SetFocus();
}

// An allowance box shows its amount in parentheses; the rewrite re-enters once and stops.
void Frm917::CasillaEntreParentesis(int16_t n)
{
    // An empty format result counts as "0", so an empty or zero box is not rewritten.
    QString t = basic::Format(basic::Variant(txtValor(n).Text()), kConMenos);
    if (t.isEmpty())
        t = QStringLiteral("0");
    if (t != QLatin1String("0"))
        txtValor(n).setText(Fmt(Abs(Monto(txtValor(n).Text())), kParentesis));
}

void Frm917::PestanaBalance()
{
    // Tab 3 is visible only while OptActEco option 1 is selected.
    SSTab3->setTabVisible(3, OpcionMarcada("OptActEco", 1));
}

void Frm917::Casilla142()
{
    // Mining and hydrocarbon returns leave 142 as it is. Otherwise an amount in 481 or 483 opens
    // the box. With neither, it is emptied and locked unless gbReinversion is set.
    if (!OpcionMarcada("OptMineria", 1) && !OpcionMarcada("OptHidrocarburos", 1)) {
        ui::TextBox& c = txtValor(142);
        if (MontoCasilla(481) > 0 || Abs(MontoCasilla(483)) > 0) {
            c.setLocked(false);
            c.setEnabled(true);
            PintarFondo(c, Qt::white);
        } else if (!estado::gbReinversion) {
            c.setText(QString());
            c.setLocked(true);
            c.setEnabled(false);
            PintarFondo(c, ColorBoton());
        }
    }
    // Boxes 128 and 126 are rebuilt from their assistants in every case, after the 142 step.
    Calcular128(128);
    Calcular126(126);
}

} // namespace returnform
