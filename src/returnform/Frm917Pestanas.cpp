// The tabs of the return window: the help topic of the tab shown, the chart lock once the user
// moves on, the identification check on leaving the identification tab, the recomputation of
// the payment and debt boxes, the statement frames of the chart, the focus on the first box of
// the tab and the reload of the lists shown on a tab.
#include "returnform/Frm917.h"

#include "platform/basic/Strings.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/Llenadores.h"

#include <QAbstractButton>
#include <QApplication>
#include <array>

namespace returnform
{

namespace
{

// Zero stands for "no help topic". AyudaDe returns it for a tab outside its table, and
// SSTab4_GotFocus then leaves HelpContextID as it was.
constexpr int kSinAyuda = 0;

// Help topics by tab, for the tab sets whose topic depends on the tab alone.
constexpr std::array<int, 7> kAyudaClic1 { 1065, 1054, 1069, 1051, 1053, 1071, 1070 };
// Indexed by SSTab2's tab, the same way kAyudaClic1 is indexed by SSTab1's tab.
constexpr std::array<int, 7> kAyudaClic2 { 1065, 3002, 1066, 1067, 1064, 1068, 1071 };
// Fifteen entries, one per SSTab4 tab; the last one is kSinAyuda, so showing tab 14 keeps whatever
// topic was already set.
constexpr std::array<int, 15> kAyuda4 { 1073, 1052, 1076, 1060, 1062, 1072, 1050, 1074, 1075, 1077, 3000, 3001,
    3004, 3003, kSinAyuda };

// Guards the index on both sides: with kAyudaClic1, tab -1 or tab 7 gives kSinAyuda instead of
// reading past the array.
template <size_t N> int AyudaDe(const std::array<int, N>& tabla, int tab)
{
    return tab >= 0 && tab < int(N) ? tabla[size_t(tab)] : kSinAyuda;
}

} // namespace

// The Click handlers receive the previous tab but ignore it and read Tab() themselves; SSTab6 and
// SSTab7 get no GotFocus handler.
void Frm917::ConectarPestanas()
{
    SSTab1->Click = [this](int anterior) { SSTab1_Click(anterior); };
    SSTab1->GotFocus = [this] { SSTab1_GotFocus(); };
    SSTab2->Click = [this](int anterior) { SSTab2_Click(anterior); };
    SSTab2->GotFocus = [this] { SSTab2_GotFocus(); };
    SSTab3->Click = [this](int anterior) { SSTab3_Click(anterior); };
    SSTab3->GotFocus = [this] { SSTab3_GotFocus(); };
    SSTab4->Click = [this](int anterior) { SSTab4_Click(anterior); };
    SSTab4->GotFocus = [this] { SSTab4_GotFocus(); };
    SSTab6->Click = [this](int anterior) { SSTab6_Click(anterior); };
    SSTab7->Click = [this](int anterior) { SSTab7_Click(anterior); };
}

// Drives which chart frames are shown and which first box gets the focus (300 for this plan, 359
// for the other).
bool Frm917::PlanUno() const
{
    return OptPlan(1).Value();
}

// True for a rectification that leaves income tax unchecked; DeterminacionDeuda then keeps box 137
// closed and empties the debt boxes.
bool Frm917::RectificaSinRenta() const
{
    return OptRectifica(1).Value() && ChkRenta->Value() == ui::vbUnchecked;
}

// Only a new return (iAccion 0) with a plan already chosen is locked; with neither option set the
// user can still pick one.
void Frm917::BloqueoPlan()
{
    if (iAccion != 0 || (!OptPlan(1).Value() && !OptPlan(2).Value()))
        return;
    frame(QStringLiteral("FraPlan")).setEnabled(false);
    OptPlan(1).setEnabled(false);
    OptPlan(2).setEnabled(false);
}

// The statement frames of the chart in use: assets (and, with conPasivo, liabilities and the
// income statement).
void Frm917::MostrarEstadosFinancieros(bool conPasivo)
{
    // Each pair of frames is shown one at a time by the plan: 1 or 9 for assets, 6 or 5 for
    // liabilities; frame 7 is always shown with the liabilities.
    const bool uno = PlanUno();
    frame1(1).setVisible(uno);
    frame1(9).setVisible(!uno);
    if (!conPasivo)
        return;
    frame1(6).setVisible(uno);
    frame1(5).setVisible(!uno);
    frame1(7).show();
}

// Moving to any tab but 0 locks the plan and reruns the identification check, whose result is
// ignored here; tab 1 repeats its warning on every click.
void Frm917::SSTab1_Click(int)
{
    const int tab = SSTab1->Tab();
    HelpContextID = AyudaDe(kAyudaClic1, tab);
    if (tab == 1)
        win::MsgBox(QString::fromUtf8("La información de los EEFF deben ser formulados de acuerdo a las Normas y "
                                      "Principios contables los ajustes para determinar la base tributaria deben "
                                      "ser consignados en las Casilla de Adiciones y Deducciones"),
            win::vbExclamation | win::vbOKOnly, Caption());
    if (tab == 0)
        return;
    BloqueoPlan();
    ValidaContForm1();
}

// The Nuevo button of the expenses list stops being the default, so Enter on these tabs does not
// trigger it.
void Frm917::SSTab1_GotFocus()
{
    ui::setMousePointer(ui::vbHourglass);
    comandos(QStringLiteral("grdGastos"))(0).setDefault(false);
    // The first focus skips the recomputation and clears the flag, so every later focus recomputes
    // boxes 126, 505, 138 and 139.
    if (!bPrimerFoco) {
        Calcular126(126);
        Calcular505_138y139();
    }
    bPrimerFoco = false;

    const int tab = SSTab1->Tab();
    // The identification tab needs no check; it resets the pointer and returns by itself.
    if (tab == 0) {
        MostrarEstadosFinancieros(false);
        frame1(2).show();
        frame1(4).show();
        HelpContextID = 1063;
        ui::setMousePointer(ui::vbDefault);
        return;
    }

    BloqueoPlan();
    // The check runs only when the return carries income tax: an original, or a rectification with
    // ChkRenta checked.
    const bool renta = OptRectifica(0).Value() || (OptRectifica(1).Value() && ChkRenta->Value() == ui::vbChecked);
    // A failed check has brought the identification tab back and reset the pointer.
    if (renta && !ValidaContForm1())
        return;
    switch (tab) {
    case 1:
        MostrarEstadosFinancieros(true);
        txtValor(PlanUno() ? 300 : 359).SetFocus();
        HelpContextID = 1052;
        SSTab3->SetFocus();
        RecargarBalance();
        break;
    case 2:
        frame1(2).show();
        txtValor(103).SetFocus();
        HelpContextID = 1069;
        break;
    case 3:
        // Box 123 is focused only while its frame is visible and the box is enabled.
        if (frame1(3).Visible() && txtValor(123).Enabled())
            txtValor(123).SetFocus();
        HelpContextID = 1051;
        break;
    case 4:
        DeterminacionDeuda();
        break;
    case 5:
        HelpContextID = 1071;
        SSTab4->SetFocus();
        if (TxtNombreA->Enabled())
            TxtNombreA->SetFocus();
        break;
    default:
        break;
    }
    // Every path that does not return early ends with the normal pointer.
    ui::setMousePointer(ui::vbDefault);
}

// The trial balance is bound again to its working table each time the statements are shown.
void Frm917::RecargarBalance()
{
    // Rebinds the list's data control to the whole working table on each call, so rows changed
    // elsewhere show up.
    const ListaAnexo& l = lista(QStringLiteral("grdBalanceAPP"));
    shared::RefrescarGrid(*l.dta, QStringLiteral("SELECT * FROM TMPF947BALANCE "), *l.grd);
}

// Debt determination: which of the balance boxes (137 choice of a credit balance, 141 exporter's
// balance, 145 late interest) the case leaves open, then the focus on the first open one.
void Frm917::DeterminacionDeuda()
{
    // An open box is painted white and enabled; a closed one gets the button colour and is
    // disabled.
    const auto abrir = [this](int16_t n, bool abierta) {
        ui::TextBox& c = txtValor(n);
        PintarFondo(c, abierta ? QColor(Qt::white) : ColorBoton());
        c.setEnabled(abierta);
    };
    const auto vaciar = [this](int16_t n) { txtValor(n).setText(QString()); };
    const auto vaciarYCerrar = [&](int16_t n) {
        vaciar(n);
        abrir(n, false);
    };
    // Closed; emptied too unless the load is replaying the stored return.
    const auto cerrar = [&](int16_t n) {
        if (!bCargando)
            vaciar(n);
        abrir(n, false);
    };
    const bool sinRenta = RectificaSinRenta();

    // Recomputed first so that the branches below read current values in 138 and 139.
    Calcular505_138y139();
    // With the mining annex answered "Si", box 137 opens only while 138 is non-zero and income tax
    // applies; 145 closes and 141 opens.
    if (opcion(QStringLiteral("OptMineria"))(1).Value()) {
        if (MontoCasilla(138) != 0) {
            if (!sinRenta)
                abrir(137, true);
        } else {
            vaciarYCerrar(137);
        }
        cerrar(145);
        abrir(141, true);
    } else if (MontoCasilla(139) > 0) {
        vaciarYCerrar(137);
        if (OptRectifica(0).Value() || ChkRenta->Value() == ui::vbChecked) {
            abrir(141, true);
            abrir(145, true);
        }
    } else {
        // This compares the exact text: an empty 138 is not "0", so 137 opens unless sinRenta is
        // true.
        if (txtValor(138).Text() == QLatin1String("0") && txtValor(139).Text() == QLatin1String("0"))
            vaciarYCerrar(137);
        else if (!sinRenta)
            abrir(137, true);
        if (opcion(QStringLiteral("OptHidrocarburos"))(1).Value()) {
            cerrar(145);
            abrir(141, true);
        } else {
            cerrar(141);
            cerrar(145);
        }
    }

    // Box 144 is never opened or closed here, so whether it gets the focus depends on its state
    // from elsewhere.
    for (int16_t n : { 137, 141, 144, 145 })
        if (txtValor(n).Enabled()) {
            txtValor(n).SetFocus();
            break;
        }
    HelpContextID = 1053;
    // Runs after the focus step and also during a load, unlike cerrar.
    if (sinRenta)
        for (int16_t n : { 137, 138, 139, 142, 505, 146, 141, 144, 145, 180 })
            vaciar(n);
}

// On a new return, any tab other than 0 needs a taxpayer id in the first 11 characters of CmbRuc;
// if that is blank, both tab sets go back to tab 0 and the click ends there.
void Frm917::SSTab2_Click(int)
{
    const int tab = SSTab2->Tab();
    if (tab != 0 && iAccion == 0 && basic::Trim(basic::Left(CmbRuc->Text(), 11)).isEmpty()) {
        SSTab1->setTab(0);
        SSTab2->setTab(0);
        win::MsgBox(QStringLiteral("Debe seleccionar un Contribuyente."), win::vbCritical, Caption());
        if (CmbRuc->Enabled())
            CmbRuc->SetFocus();
        ui::setMousePointer(ui::vbDefault);
        return;
    }
    if (tab != 0 && iAccion == 0)
        BloqueoPlan();
    // The topic is set only after the check has passed.
    HelpContextID = AyudaDe(kAyudaClic2, tab);
}

// The first assignment is always overwritten by the switch below, whose default is the same topic.
void Frm917::SSTab2_GotFocus()
{
    HelpContextID = 1065;
    if (SSTab2->Tab() != 0 && iAccion == 0)
        BloqueoPlan();
    // The topic follows the outer tab set's tab.
    switch (SSTab1->Tab()) {
    case 2:
        HelpContextID = 1067;
        break;
    case 3:
        HelpContextID = 1064;
        break;
    case 4:
        HelpContextID = 1068;
        break;
    default:
        HelpContextID = 1065;
        break;
    }
}

// A tab above 5 leaves the current topic unchanged.
void Frm917::SSTab3_Click(int)
{
    const bool uno = PlanUno();
    switch (SSTab3->Tab()) {
    case 0:
        HelpContextID = uno ? 1035 : 1001;
        break;
    case 1:
        HelpContextID = uno ? 1040 : 1047;
        break;
    case 2:
        HelpContextID = 1056;
        break;
    case 3:
        HelpContextID = 1055;
        break;
    case 4:
        HelpContextID = 1039;
        break;
    case 5:
        HelpContextID = 1067;
        break;
    default:
        break;
    }
}

// Frames 5 and 6 are shown one at a time by MostrarEstadosFinancieros; if both were visible, box
// 401 and its topic would win.
void Frm917::SSTab3_GotFocus()
{
    const bool uno = PlanUno();
    const auto enfocar = [this](int16_t n) {
        if (txtValor(n).Enabled())
            txtValor(n).SetFocus();
    };
    switch (SSTab3->Tab()) {
    case 0:
        if (frame1(1).Visible())
            enfocar(300);
        if (frame1(9).Visible())
            enfocar(359);
        HelpContextID = uno ? 1035 : 1001;
        break;
    case 1:
        if (frame1(6).Visible()) {
            txtValor(331).SetFocus();
            HelpContextID = uno ? 1040 : 1056;
        }
        if (frame1(5).Visible()) {
            txtValor(401).SetFocus();
            HelpContextID = uno ? 1040 : 1047;
        }
        break;
    case 2:
        txtValor(461).SetFocus();
        HelpContextID = 1056;
        break;
    case 3:
        HelpContextID = 1055;
        break;
    case 4:
    case 5:
        HelpContextID = 1039;
        break;
    default:
        break;
    }
    // The warning is shown on every focus of this tab set while the return is not historical, the
    // stability agreement is "Si" and the first foreign-currency option is chosen.
    if (!bHistorico && opcion(QStringLiteral("OptConvEstab"))(1).Value()
        && opcion(QStringLiteral("OptContMonExt"))(0).Value())
        win::MsgBox(QString::fromUtf8("Debe ingresar la información ajustada por inflación"), win::vbExclamation,
            Caption());
}

// A click reuses the focus logic; a historical return also reloads the non-domiciled list.
void Frm917::SSTab4_Click(int)
{
    SSTab4_GotFocus();
    if (bHistorico)
        pCargaNoDomiciliados();
}

void Frm917::SSTab4_GotFocus()
{
    // The button is cleared first and made the default only on tab 3, so Enter triggers Nuevo
    // there alone.
    ui::CommandButton& nuevo = comandos(QStringLiteral("grdGastos"))(0);
    nuevo.setDefault(false);
    const int tab = SSTab4->Tab();
    if (tab == 0 && TxtNombreA->Enabled())
        TxtNombreA->SetFocus();
    if (tab == 3)
        nuevo.setDefault(true);
    // For a tab without a topic (tab 14, or one beyond the table), the current topic is kept.
    if (const int ayuda = AyudaDe(kAyuda4, tab); ayuda != kSinAyuda)
        HelpContextID = ayuda;
}

// Every tab of SSTab6 uses this one topic.
void Frm917::SSTab6_Click(int)
{
    HelpContextID = 1074;
}

// Every tab of SSTab7 uses this one topic.
void Frm917::SSTab7_Click(int)
{
    HelpContextID = 1075;
}

} // namespace returnform
