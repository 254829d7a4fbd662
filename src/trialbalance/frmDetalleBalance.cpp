/*
 * Builds and drives the account dialog of the trial balance. Form_Load fills the sorted combo from
 * TMPF947BALANCE with one fixed-width item per account and selects the account named in
 * gsCuentaBalance. Choosing an item copies its sixteen amount slots into the fields, then enables,
 * disables or clears each pair by the kind held in the item's last ten characters. Typing in an
 * entered pair recomputes the derived pairs through ReglaSumas and ReglaSaldo. Aceptar rebuilds
 * the item from the fields, writes its amounts to the table row with the same code, and moves the
 * selection to the next account.
 */
#include "trialbalance/frmDetalleBalance.h"

#include "trialbalance/Balance.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/EnviarTab.h"
#include "shared/core/Globals.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace trialbalance
{

namespace
{

// The eight amount pairs in column order: the array, its caption, the captions of its two
// fields and the length a user may type.
struct Grupo {
    // A pointer to member, so one table can reach the matching array of any dialog object; Campo
    // and construir apply it with this->*.
    ui::ControlArray<ui::TextBox> frmDetalleBalance::*arreglo;
    const char* titulo;
    const char* izquierda;
    const char* derecha;
    // The four pairs the user types take 13 characters; the four computed pairs take 15, leaving
    // room for sums larger than their parts.
    int largo;
};
// The index here is the group number g, and the order must follow kColumnas pair by pair: slot n
// of an item, field Campo(n) and column kColumnas[n] are all matched by position. The caption of
// group 3 is replaced in Form_Load.
const Grupo kGrupos[] = {
    { &frmDetalleBalance::txtSaldoIni, "Saldos Iniciales", "Debe", "Haber", 13 },
    { &frmDetalleBalance::txtMovEjer, "Movimiento del Ejercicio", "Debe", "Haber", 13 },
    { &frmDetalleBalance::txtSumaMayor, "Sumas del Mayor", "Debe", "Haber", 15 },
    { &frmDetalleBalance::txtSaldo, "Saldos al 31/12/2010", "Deudor", "Acreedor", 15 },
    { &frmDetalleBalance::txtTransferCancela, "Transferencias y Cancelaciones", "Debe", "Haber", 13 },
    { &frmDetalleBalance::txtCuentasBalance, "Cuentas de Balance / Orden", "Activo", "Pasivo", 15 },
    { &frmDetalleBalance::txtResultados, "Resultados por Naturaleza", "Pérdidas", "Ganancias", 15 },
    { &frmDetalleBalance::txtniif, "Ajuste por adecuación o Implicancia NIIF", "Debe", "Haber", 13 },
};
// The groups as they stand on screen, two a row; the tab order follows it.
const int kOrdenPantalla[] = { 0, 1, 2, 3, 4, 7, 5, 6 };

constexpr int kAnchoItem = 20; // each amount slot of a list item
constexpr int kInicioMontos = 89; // first character of the first slot

// Sets the Base colour for both the normal and the Disabled state, so the background follows the
// flag rather than the widget's enabled state: white when active, button colour otherwise.
void Fondo(QWidget& w, bool activo)
{
    QPalette p = w.palette();
    const QColor c = activo ? QColor(Qt::white) : p.color(QPalette::Button);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Disabled, QPalette::Base, c);
    w.setPalette(p);
}

// A button that never takes Enter from the fields (Enter there moves to the next field).
ui::CommandButton* boton(QWidget* parent, const QString& texto)
{
    auto* b = new ui::CommandButton(parent);
    b->setCaption(texto);
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmDetalleBalance::frmDetalleBalance(QWidget* parent)
    : ui::Form(parent)
    , txtSaldoIni(QStringLiteral("txtSaldoIni"))
    , txtMovEjer(QStringLiteral("txtMovEjer"))
    , txtSumaMayor(QStringLiteral("txtSumaMayor"))
    , txtSaldo(QStringLiteral("txtSaldo"))
    , txtTransferCancela(QStringLiteral("txtTransferCancela"))
    , txtCuentasBalance(QStringLiteral("txtCuentasBalance"))
    , txtResultados(QStringLiteral("txtResultados"))
    , txtniif(QStringLiteral("txtniif"))
    , Label1(QStringLiteral("Label1"))
{
    construir();
}

void frmDetalleBalance::construir()
{
    setCaption(QString::fromUtf8("Registro Datos Balance de Comprobación"));
    setControlBox(false);

    auto* marcoCuenta = new ui::Frame(this);
    marcoCuenta->setCaption(QStringLiteral("Cuenta"));
    // A drop-down list accepts no typed text, so the chosen item is always one read from the
    // table.
    cboCuentas = new ui::ComboBox(marcoCuenta, ui::vbComboDropdownList);
    cboCuentas->setObjectName(QStringLiteral("cboCuentas"));
    // Items are sorted by their text, which begins with the code, so CmdGrabar_Click can remove
    // and re-add an item and expect it back at the same position.
    cboCuentas->setSorted(true);
    // A fixed-pitch font keeps the padded columns of each item aligned.
    QFont fijo(QStringLiteral("Courier New"), 9);
    fijo.setStyleHint(QFont::TypeWriter);
    cboCuentas->setFont(fijo);
    // Closed and open, an account shows its code and description; the amounts and the kind
    // after them are the dialog's own.
    cboCuentas->setShownLength(kInicioMontos - 1);
    // 88 is the code and description part of an item (7 + 81); the closed combo is at least half
    // that width.
    cboCuentas->setMinimumWidth(QFontMetrics(fijo).horizontalAdvance(QString(88, u'X')) / 2);
    (new QVBoxLayout(marcoCuenta))->addWidget(cboCuentas);

    auto* marcoBalance = new ui::Frame(this);
    marcoBalance->setCaption(QString::fromUtf8("Balance de Comprobación"));
    auto* grid = new QGridLayout(marcoBalance);
    grid->setHorizontalSpacing(8);
    // Wide enough for 15 digits, the largest length any field allows, plus 12 pixels of margin.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("999999999999999")) + 12;
    for (int pos = 0; pos < 8; ++pos) {
        const int g = kOrdenPantalla[pos];
        const Grupo& d = kGrupos[g];
        // Each screen row takes three grid rows (caption, side captions, fields). For example, pos
        // 5 shows group 7 at fila 6 and col 2.
        const int fila = (pos / 2) * 3;
        const int col = (pos % 2) * 2;
        auto* titulo = new ui::Label(marcoBalance);
        titulo->setCaption(QString::fromUtf8(d.titulo));
        titulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        Label1.add(g, titulo);
        grid->addWidget(titulo, fila, col, 1, 2);
        for (int i = 0; i < 2; ++i) {
            auto* sub = new ui::Label(marcoBalance);
            sub->setCaption(QString::fromUtf8(i == 0 ? d.izquierda : d.derecha));
            sub->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            // Side captions follow the eight group captions: group g side i is 8 + 2g + i, so the
            // Acreedor caption of group 3 is 15.
            Label1.add(8 + 2 * g + i, sub);
            grid->addWidget(sub, fila + 1, col + i);
            auto* t = new ui::TextBox(marcoBalance);
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setFixedWidth(ancho);
            t->setMaxLength(d.largo);
            Fondo(*t, true);
            GuardiaClave(*t);
            (this->*d.arreglo).add(i, t);
            grid->addWidget(t, fila + 2, col + i);
        }
    }

    CmdGrabar = boton(this, QStringLiteral("&Aceptar"));
    cmdCerrar = boton(this, QStringLiteral("&Salir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CmdGrabar);
    botones->addWidget(cmdCerrar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(marcoCuenta);
    l->addWidget(marcoBalance);
    l->addLayout(botones);
    l->setSizeConstraint(QLayout::SetFixedSize);

    cboCuentas->Click = [this] { cboCuentas_Click(); };
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCerrar->Click = [this] {
        setMousePointer(11);
        Unload();
        setMousePointer(0);
    };
    // txtSumaMayor also triggers ReglaSaldo even though it is disabled for kinds 1 and 2:
    // ReglaSumas writes to it, and ReglaSaldo reads it.
    for (auto* a : { &txtSaldoIni, &txtMovEjer })
        a->on(&ui::TextBox::Change, [this](int) { ReglaSumas(); });
    for (auto* a : { &txtSumaMayor, &txtTransferCancela, &txtniif })
        a->on(&ui::TextBox::Change, [this](int) { ReglaSaldo(); });
}

// Enter moves on; only digits and Backspace are typed; no paste reaches the field (the
// user's clipboard is left as it is).
void frmDetalleBalance::GuardiaClave(ui::TextBox& t)
{
    t.setPasteGuard(true);
    // Enter first moves focus with a TAB, then the key code is replaced by whatever FiltraNumero
    // returns.
    t.KeyPress = [this, &t](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), &t);
        k = shared::goUtil.FiltraNumero(k, false);
    };
}

ui::TextBox& frmDetalleBalance::Campo(int n) const
{
    // n / 2 picks the group and n % 2 the side; for example n = 7 is the right field of txtSaldo.
    return (this->*kGrupos[n / 2].arreglo)(n % 2);
}

void frmDetalleBalance::Form_Load()
{
    // Reset before the refill, because CmdGrabar_Click uses this count to stop at the last item.
    m_numCuentas = 0;
    LlenarComboCuentas();
    Label1(3).setCaption(QStringLiteral("Saldos al 31/12/") + shared::gsPeriodo);
    if (!gsCuentaBalance.isEmpty())
        for (int i = 0; i < cboCuentas->ListCount(); ++i)
            if (basic::Trim(basic::Left(cboCuentas->List(i), 6)) == gsCuentaBalance) {
                cboCuentas->setListIndex(i);
                break;
            }
    HelpContextID = 1055;
}

void frmDetalleBalance::LlenarComboCuentas()
{
    const shared::cUtilitario& u = shared::goUtil;
    // A NULL column becomes empty text, so padding still gives its slot the full width.
    const auto texto = [](const basic::Variant& v) { return v.isNull() ? QString() : basic::CStr(v); };
    cboCuentas->Clear();
    auto rs = shared::db().OpenRecordset(QStringLiteral("Select * From TMPF947BALANCE"), jet::dbOpenSnapshot);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString codigo = texto(rs->Fields(QStringLiteral("codigo")).Value());
        // With the code padded to 7 and the description to 81, the first amount slot starts at
        // character 89, which matches kInicioMontos.
        QString item = u.CompletarDerecha(codigo, 7)
            + u.CompletarDerecha(texto(rs->Fields(QStringLiteral("descrip")).Value()), 81);
        for (const char* c : kColumnas)
            item += u.CompletarIzquierda(texto(rs->Fields(QString::fromLatin1(c)).Value()), kAnchoItem);
        // The kind takes the last ten characters, right-aligned; Kind() and CmdGrabar_Click read
        // it back with Right(item, 10).
        item += u.CompletarIzquierda(IndicaCuenta(codigo), 10);
        cboCuentas->AddItem(item);
        ++m_numCuentas;
    }
    rs->Close();
    // As wide as 88 average characters of the list's font.
    const QFontMetrics fm(cboCuentas->font());
    cboCuentas->setDropDownWidth(fm.averageCharWidth() * 88);
}

QString frmDetalleBalance::Kind() const
{
    const int i = cboCuentas->ListIndex();
    // With nothing chosen the kind is empty, which every rule treats as the "other" case.
    return i < 0 ? QString() : basic::Trim(basic::Right(cboCuentas->List(i), 10));
}

void frmDetalleBalance::cboCuentas_Click()
{
    const int i = cboCuentas->ListIndex();
    if (i < 0)
        return;
    const QString item = cboCuentas->List(i);
    for (int n = 0; n < 16; ++n)
        Campo(n).setText(basic::Trim(basic::Mid(item, kInicioMontos + kAnchoItem * n, kAnchoItem)));
    const QString k = Kind();
    // Kind 1 accepts initial balances, movements and transfers and shows the computed sums,
    // balance and Cuentas de Balance as disabled fields. ReglaSaldo writes to Cuentas de Balance,
    // so the results pair is cleared.
    if (k == QLatin1String("1")) {
        for (auto* a : { &txtSaldoIni, &txtMovEjer, &txtTransferCancela })
            Habilitar(*a, true);
        for (auto* a : { &txtSumaMayor, &txtSaldo, &txtCuentasBalance })
            Habilitar(*a, false);
        Habilitar(txtResultados, false, true);
    } else if (k == QLatin1String("2")) {
        // Kind 2 has no initial balance; ReglaSaldo writes to Resultados, so Cuentas de Balance is
        // cleared.
        Habilitar(txtSaldoIni, false, true);
        for (auto* a : { &txtMovEjer, &txtTransferCancela })
            Habilitar(*a, true);
        for (auto* a : { &txtSumaMayor, &txtSaldo, &txtResultados })
            Habilitar(*a, false);
        Habilitar(txtCuentasBalance, false, true);
    } else {
        // txtniif appears in no branch, so it stays enabled for every kind, as construir left it.
        for (auto* a : { &txtSaldoIni, &txtMovEjer, &txtSumaMayor, &txtSaldo, &txtTransferCancela,
                 &txtCuentasBalance, &txtResultados })
            Habilitar(*a, false, true);
    }
}

void frmDetalleBalance::Habilitar(ui::ControlArray<ui::TextBox>& a, bool activo, bool vaciar)
{
    for (int i = 0; i < 2; ++i) {
        // Clearing happens before disabling, so a cleared field never keeps an old amount on
        // screen.
        if (vaciar)
            a(i).setText(QString());
        a(i).setEnabled(activo);
        Fondo(a(i), activo);
    }
}

int64_t frmDetalleBalance::Valor(const ui::ControlArray<ui::TextBox>& a, int i) const
{
    return Monto(a(i).Text());
}

void frmDetalleBalance::Escribir(ui::ControlArray<ui::TextBox>& a, int i, int64_t v)
{
    a(i).setText(TextoMonto(v));
}

// Kind 1 adds the initial balances and the movements side by side; kind 2 uses only the movements;
// any other kind writes zero to both sides. For example, SaldoIni 100/0 and MovEjer 50/30 give
// Sumas 150/30.
void frmDetalleBalance::ReglaSumas()
{
    const QString k = Kind();
    int64_t d = 0;
    int64_t h = 0;
    if (k == QLatin1String("1")) {
        d = Valor(txtSaldoIni, 0) + Valor(txtMovEjer, 0);
        h = Valor(txtSaldoIni, 1) + Valor(txtMovEjer, 1);
    } else if (k == QLatin1String("2")) {
        d = Valor(txtMovEjer, 0);
        h = Valor(txtMovEjer, 1);
    }
    Escribir(txtSumaMayor, 0, d);
    Escribir(txtSumaMayor, 1, h);
}

void frmDetalleBalance::ReglaSaldo()
{
    const QString k = Kind();
    // Any other kind leaves the balance and final pairs untouched.
    if (k != QLatin1String("1") && k != QLatin1String("2"))
        return;
    const int64_t sd = Valor(txtSumaMayor, 0);
    const int64_t sh = Valor(txtSumaMayor, 1);
    // Only the larger side keeps the difference; equal sums give 0/0. For example, Sumas 150/30
    // give Deudor 120 and Acreedor 0.
    const int64_t d = sh >= sd ? 0 : sd - sh;
    const int64_t h = sh >= sd ? sh - sd : 0;
    Escribir(txtSaldo, 0, d);
    Escribir(txtSaldo, 1, h);
    // Net position after transfers and the IFRS adjustment. With Saldo 120/0, transfers 0/20 and
    // IFRS 0/0, x is 100.
    const int64_t x = d - h + Valor(txtTransferCancela, 0) - Valor(txtTransferCancela, 1) + Valor(txtniif, 0)
        - Valor(txtniif, 1);
    // A positive x goes to the left field (Activo or Pérdidas) and the size of a negative x to the
    // right field.
    ui::ControlArray<ui::TextBox>& par = k == QLatin1String("1") ? txtCuentasBalance : txtResultados;
    Escribir(par, 0, x < 0 ? 0 : x);
    Escribir(par, 1, x < 0 ? -x : 0);
}

void frmDetalleBalance::CmdGrabar_Click()
{
    const int c = cboCuentas->ListIndex();
    // The tab opens the dialog on one of its rows; with no account chosen there is nothing to keep.
    if (c < 0)
        return;
    const QString item = cboCuentas->List(c);
    // Keeps the code and description (88 characters) and the kind, and rebuilds the sixteen slots
    // from the fields in the same widths that LlenarComboCuentas used.
    QString nuevo = basic::Left(item, 88);
    for (int n = 0; n < 16; ++n)
        nuevo += shared::goUtil.CompletarIzquierda(basic::Trim(Campo(n).Text()), kAnchoItem);
    nuevo += basic::Right(item, 10);
    // Because the list is sorted, the rebuilt item is placed by its unchanged code.
    cboCuentas->RemoveItem(c);
    cboCuentas->AddItem(nuevo);

    setMousePointer(11);
    // The row is found by the same six-character trimmed code that Form_Load matches on; if no row
    // exists, only the list item changes.
    auto rs = shared::db().OpenRecordset(QStringLiteral("Select * From TMPF947BALANCE where codigo = ?"),
        jet::dbOpenDynaset, { basic::Trim(basic::Left(nuevo, 6)) });
    if (!rs->IsEOF()) {
        rs->Edit();
        for (int n = 0; n < 16; ++n)
            rs->Fields(QString::fromLatin1(kColumnas[size_t(n)]))
                = ValorColumna(basic::Trim(basic::Mid(nuevo, kInicioMontos + kAnchoItem * n, kAnchoItem)));
        rs->Update();
    }
    rs->Close();

    // Moves to the next account unless c is the last item, in which case the selection stays on
    // it.
    cboCuentas->setListIndex(c + 1 < m_numCuentas ? c + 1 : c);
    setMousePointer(0);

    // The kind of the saved item decides which field gets focus; Enabled() is checked because the
    // fields may now reflect the newly selected account.
    const QString guardada = basic::Trim(basic::Right(nuevo, 10));
    if (guardada == QLatin1String("1") && txtSaldoIni(0).Enabled())
        txtSaldoIni(0).SetFocus();
    else if (guardada == QLatin1String("2") && txtMovEjer(0).Enabled())
        txtMovEjer(0).SetFocus();
}

} // namespace trialbalance
