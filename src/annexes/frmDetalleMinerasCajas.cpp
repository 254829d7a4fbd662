// Box entry of the mining annex window: the edit form while a box has the focus and the
// display form after it, the key filters, Enter, the detail dialogs behind boxes 13, 14, 17
// and 18, and the two date boxes.
#include "annexes/MinasCajas.h"
#include "annexes/frmDetalleMineras.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/EnviarTab.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QApplication>
#include <cmath>

namespace annexes
{

using basic::Variant;
using namespace minas;

namespace
{

// Turns a literal written in UTF-8 into a QString.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Edit and display forms of the amount boxes.
enum class Forma { Texto, ConSigno, Positiva, Parentesis, Tasa };

// Boxes 0, 1 and 4 are text, and boxes 5 and 7 may be negative. Boxes 6, 8, 10, 11, 17 and 25 are
// plain positives, box 24 is a rate, and every other box is shown in parentheses.
Forma FormaDe(int caja)
{
    switch (caja) {
    case 0:
    case 1:
    case 4:
        return Forma::Texto;
    case 5:
    case 7:
        return Forma::ConSigno;
    case 6:
    case 8:
    case 10:
    case 11:
    case 17:
    case 25:
        return Forma::Positiva;
    case 24:
        return Forma::Tasa;
    default:
        return Forma::Parentesis;
    }
}

// The dialog behind a detail box, and the message when box 0 is still empty.
struct Detalle {
    int caja;
    const char* nombre;
    const char* sinNumero;
    bool conTotal; // the box's text goes first in the extras
};

// Entries are looked up by box number through DetalleDe. Only those for boxes 14 and 13 send the
// box's current text first.
const Detalle kDetalles[] = {
    { 17, "DetAdicionesMH", "Para ingresar a registrar las Adiciones debe primero ingresar el Número de Concesión ",
        false },
    { 18, "DetDeduccionesMH",
        "Para ingresar a registrar las Deducciones debe primero ingresar el Número de Concesión ", false },
    { 14, "frmpergan",
        "Para ingresar a registrar la Distribución Legal de la Renta debe primero ingresar el Número de Concesión ",
        true },
    { 13, "frmMinOtros", "Para ingresar a registrar otros gastos debe primero ingresar el Número de Concesión ",
        true },
};

const Detalle* DetalleDe(int caja)
{
    for (const Detalle& d : kDetalles)
        if (d.caja == caja)
            return &d;
    return nullptr;
}

} // namespace

void frmDetalleMineras::ConectarCajas()
{
    // Each handler captures its own box index. Only boxes with a kDetalles entry get a double
    // click that opens their dialog.
    for (const auto& [i, t] : txtvalor) {
        const int caja = i;
        t->Change = [this, caja] { CambioCaja(caja); };
        t->KeyPress = [this, caja](int& k) { KeyPressCaja(caja, k); };
        t->GotFocus = [this, caja] { EntrarCaja(caja); };
        t->LostFocus = [this, caja] { SalirCaja(caja); };
        if (DetalleDe(caja))
            t->DblClick = [this, caja] { AbrirDetalleCaja(caja, true); };
    }
}

// On focus an amount box shows plain digits for editing. A Parentesis box showing "(1,234)"
// becomes "1234", while a ConSigno box worth -1234 shows "-1234". Box 13 allows 19 characters and
// the others 12; a rate box shows two decimals and allows 6.
void frmDetalleMineras::EntrarCaja(int caja)
{
    ui::TextBox& t = txtvalor(caja);
    const QString texto = t.Text();
    const Forma f = FormaDe(caja);
    if (f == Forma::Texto)
        return;
    if (f == Forma::Tasa) {
        if (!texto.isEmpty())
            t.setText(basic::Format(Variant(texto), QStringLiteral("##0.00")));
        t.setMaxLength(6);
        return;
    }
    t.setMaxLength(caja == 13 ? 19 : 12);
    if (texto.isEmpty())
        return;
    const double v = Valor(caja);
    t.setText(basic::Format(Variant(f == Forma::ConSigno ? v : std::fabs(v)), QStringLiteral("###########0")));
}

// On leaving, the value is formatted back. Parentesis boxes, and ConSigno boxes below zero, show
// "(1,234)" from the absolute value; the rest show "1,234". The limit is 20 for box 13, 17 for
// bracketed or signed boxes and 15 otherwise.
void frmDetalleMineras::SalirCaja(int caja)
{
    ui::TextBox& t = txtvalor(caja);
    const QString texto = t.Text();
    const Forma f = FormaDe(caja);
    if (f == Forma::Texto || texto.isEmpty())
        return;
    if (f == Forma::Tasa) {
        t.setMaxLength(6);
        t.setText(basic::Format(Variant(texto), QStringLiteral("###0.00")));
        return;
    }
    const double v = Valor(caja);
    const bool parentesis = f == Forma::Parentesis || (f == Forma::ConSigno && v < 0);
    t.setMaxLength(caja == 13 ? 20 : (parentesis || f == Forma::ConSigno ? 17 : 15));
    t.setText(parentesis ? basic::Format(Variant(std::fabs(v)), QStringLiteral("(###,###,###,##0)"))
                         : basic::Format(Variant(v), QStringLiteral("###,###,###,##0")));
}

// Enter (13) opens the box's dialog or sends a Tab, and is swallowed. Boxes 0 and 1 take capitals,
// digits and backspace, and box 1 also takes space. A key set to 0 is discarded.
void frmDetalleMineras::KeyPressCaja(int caja, int& k)
{
    ui::TextBox& t = txtvalor(caja);
    if (k == 13) {
        if (DetalleDe(caja))
            AbrirDetalleCaja(caja, true);
        else
            shared::EnviarTab(QStringLiteral("TAB"), &t);
        k = 0;
        return;
    }
    const shared::cUtilitario& util = shared::goUtil;
    const auto mayuscula = [](int key) { return key < 256 ? basic::Asc(basic::UCase(QString(basic::Chr(key)))) : key; };
    const auto letraODigito = [](int key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); };
    switch (caja) {
    case 0:
        k = mayuscula(k);
        if (!(k == 8 || letraODigito(k)))
            k = 0;
        break;
    case 1:
        k = mayuscula(k);
        if (!(k == 8 || k == 32 || letraODigito(k)))
            k = 0;
        break;
    case 5:
    case 7:
        // A minus is accepted only once: it is placed at the front of text already typed, and an
        // empty box takes it as typed.
        if (k == '-') {
            if (t.Text().contains(QLatin1Char('-'))) {
                k = 0;
                return; // a refused second minus changes nothing
            }
            if (!basic::Trim(t.Text()).isEmpty()) {
                k = 0;
                t.setText(QStringLiteral("-") + t.Text());
            }
        } else {
            k = util.FiltraNumero(k, false);
        }
        break;
    // The rate box takes a single point. Its limit is 3 characters until a point is typed and 6
    // after, so "29" can become "29.50".
    case 24:
        if (k == '.' && t.Text().contains(QLatin1Char('.'))) {
            k = 0;
            return;
        }
        k = util.FiltraNumero(k, true);
        t.setMaxLength(k == '.' || t.Text().contains(QLatin1Char('.')) ? 6 : 3);
        break;
    // Boxes 17 and 18 are filled only by their dialogs: a digit opens the dialog, and no key
    // reaches the box.
    case 17:
    case 18:
        if (k >= '0' && k <= '9')
            AbrirDetalleCaja(caja, false);
        k = 0;
        break;
    default:
        if (!((k >= '0' && k <= '9') || k == 8))
            k = 0;
        break;
    }
    m_cambio = true;
}

// Opens the detail dialog of a box. A number that another concession or a block of the return
// holds is refused on every way in (Enter, double click and a digit), so one concession's
// detail rows never get written under another's number.
void frmDetalleMineras::AbrirDetalleCaja(int caja, bool porEnter)
{
    (void)porEnter;
    const Detalle* d = DetalleDe(caja);
    ui::TextBox& t = txtvalor(caja);
    const QString numero = txtvalor(0).Text();
    if (basic::Trim(numero).isEmpty()) {
        win::MsgBox(u(d->sinNumero), win::vbCritical, Caption());
        return;
    }
    // Only a new concession whose box 0 is still enabled is checked; once the box is disabled
    // below, the number is fixed.
    if (iAccion == 1 && txtvalor(0).Enabled() && ExisteConcesion()) {
        win::MsgBox(u("Ya se registró este Número de Concesión "), win::vbCritical, Caption());
        return;
    }
    // Box 0 is locked before the dialog opens, so the detail rows it writes stay under this
    // number.
    txtvalor(0).setEnabled(false);
    PintarFondo(txtvalor(0), ColorBoton());
    const QString nombre = QString::fromLatin1(d->nombre);
    if (!shared::DetalleRegistrado(nombre)) {
        shared::AvisoNoDisponible(Caption());
        return;
    }
    QList<Variant> extras;
    if (d->conTotal)
        extras << t.Text();
    // The extras go in this order: the box's text (for 14 and 13 only), then the annex number, the
    // concession number and "M".
    extras << sNumAnexo << numero << QStringLiteral("M");
    const Variant total
        = shared::AbrirDetalle(sRuc, iAccion, nombre, QString(), QString(), bHistorico, sCorrel, extras);
    // The dialog's returned total replaces the box's text; a Null or empty total leaves the box
    // empty.
    t.setText(total.isNull() || total.isEmpty() ? QString() : basic::CStr(total));
    // The focus leaves the box below: it shows its display form at once, also when the window
    // gets its focus back only after the dialog has gone.
    SalirCaja(caja);
    QApplication::processEvents();
    QWidget* foco = &t;
    // After box 14 the focus moves to box 19 when that box is enabled, and after box 13 to box 14.
    // The Tab then moves on from there, or from whatever widget holds the focus.
    if (caja == 14)
        foco = txtvalor(19).Enabled() ? &txtvalor(19) : nullptr;
    else if (caja == 13)
        foco = &txtvalor(14);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    shared::EnviarTab(QStringLiteral("TAB"), foco ? foco : QApplication::focusWidget());
}

void frmDetalleMineras::ConectarFechas()
{
    for (ui::MaskedEdit* m : { mkeFecFirma, mkeFecVigencia }) {
        m->Change = [this, m] { CambioFecha(m); };
        m->KeyPress = [m](int& k) {
            if (k == 13)
                shared::EnviarTab(QStringLiteral("TAB"), m);
        };
    }
}

// Returns while any mask underscore is unfilled. A complete but invalid date is reported and keeps
// the focus, and a valid date in the term box reruns SistemaPerdida.
void frmDetalleMineras::CambioFecha(ui::MaskedEdit* fecha)
{
    const QString t = fecha->Text();
    if (t.contains(QLatin1Char('_')))
        return;
    if (!basic::IsDate(Variant(t))) {
        win::MsgBox(u("La Fecha no es Válida."), win::vbCritical, Caption());
        fecha->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (fecha == mkeFecVigencia)
        SistemaPerdida();
}

} // namespace annexes
