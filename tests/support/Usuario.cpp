/*
 * Drives widgets as a user would. Each action first asks inalcanzable whether its target can be
 * reached at the chosen point. If not, it fails the test through ADD_FAILURE with a readable
 * widget name and returns false; otherwise it activates the window and sends real QTest mouse or
 * key events to the deepest widget under the pointer or to the keyboard focus. Larger actions are
 * built from smaller ones: escribir clicks and then types character by character, elegir and menu
 * open a list with a click and step through it with arrow keys and Enter. A key is pressed on the
 * current focus target and released on whatever holds the focus after the press.
 */
#include "support/Usuario.h"

#include "platform/ui/TabStrip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace test
{

namespace
{

// Means "the centre of the widget", the same default the header gives inalcanzable; a real (-1,
// -1) could never be a valid point, since no rect() contains it.
const QPoint kCentro(-1, -1);

// "txtValor(113) (ui::TextBox) in Frm917": the name a failure gives a widget.
QString nombre(const QWidget* w)
{
    // A null widget still gets a name, so a message such as escribir's "the focus is on %2" stays
    // readable when nothing has the focus.
    if (!w)
        return QStringLiteral("(no widget)");
    QString n = w->objectName();
    if (n.isEmpty()) {
        // An unnamed button shows its caption, e.g. an unnamed QPushButton "OK" gives `unnamed
        // "OK" (QPushButton)`.
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            n = QStringLiteral("unnamed \"%1\"").arg(b->text());
        else
            n = QStringLiteral("unnamed");
    }
    n += QStringLiteral(" (%1)").arg(QString::fromLatin1(w->metaObject()->className()));
    // A child is placed by its window's title, or by the window's objectName when the title is
    // empty.
    if (!w->isWindow()) {
        const QWidget* v = w->window();
        n += QStringLiteral(" in \"%1\"")
                 .arg(v->windowTitle().isEmpty() ? v->objectName() : v->windowTitle());
    }
    return n;
}

void fallar(const QString& texto)
{
    ADD_FAILURE() << "user driver: " << texto.toStdString();
}

// Drops access-key ampersands but keeps a doubled one as a literal: "&Save && Close" has "&&"
// parked as \x01, loses its single "&" and comes back as "Save & Close".
QString sinAcceso(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

// Where a user clicks a widget: option buttons and check boxes on their indicator, anything
// else in its centre.
QPoint puntoDeClic(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    // SE_CustomBase marks "no indicator". Only radio buttons and check boxes get a style-computed
    // indicator rect; if the style returns an invalid rect, the centre is used.
    QStyle::SubElement indicador = QStyle::SE_CustomBase;
    if (qobject_cast<const QRadioButton*>(w))
        indicador = QStyle::SE_RadioButtonIndicator;
    else if (qobject_cast<const QCheckBox*>(w))
        indicador = QStyle::SE_CheckBoxIndicator;
    if (b && indicador != QStyle::SE_CustomBase) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        const QRect r = w->style()->subElementRect(indicador, &opt, w);
        if (r.isValid())
            return r.center();
    }
    return w->rect().center();
}

// The widget the desktop hands keys to now: the open popup's focus, else the focused widget
// of the active window.
QWidget* destinoDeTeclas()
{
    // An open popup owns the keyboard, so it comes first (itself when nothing inside it has
    // focus). The result can be null when no window is active, and callers fail on that.
    if (QWidget* p = QApplication::activePopupWidget())
        return p->focusWidget() ? p->focusWidget() : p;
    if (QWidget* f = QApplication::focusWidget())
        return f;
    return QApplication::activeWindow();
}

void activar(QWidget* ventana)
{
    // Popups are left as they are. Any other window is activated both through the window system
    // and on Qt's side at once, so focus-dependent code sees it active before the next event.
    if (ventana->windowType() == Qt::Popup)
        return;
    if (QApplication::activeWindow() != ventana) {
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana);
    }
}

// Maps a typed character to its key code, OR-ing Shift into mods for upper case: 'q' gives Key_Q
// with no modifier, 'Q' gives Key_Q with Shift. Characters such as '!' or '5' get their own code
// and no Shift.
Qt::Key teclaDeCaracter(QChar c, Qt::KeyboardModifiers& mods)
{
    const char16_t u = c.unicode();
    if (c.isUpper())
        mods |= Qt::ShiftModifier;
    if (u >= 'a' && u <= 'z')
        return Qt::Key(Qt::Key_A + (u - 'a'));
    if (u >= 'A' && u <= 'Z')
        return Qt::Key(Qt::Key_A + (u - 'A'));
    // Qt's codes of the other Latin-1 keys are their upper-case characters.
    return Qt::Key(c.toUpper().unicode());
}

} // namespace

// The checks run in order and the first that fails is the reason, so a hidden widget on a hidden
// window is reported as "not shown".
QString Usuario::inalcanzable(const QWidget* w, QPoint punto)
{
    if (!w)
        return QStringLiteral("there is no widget");
    if (punto == kCentro)
        punto = w->rect().center();
    const QWidget* ventana = w->window();
    if (!ventana->isVisible())
        return QStringLiteral("%1 is on a window that is not shown").arg(nombre(w));
    if (ventana->isMinimized())
        return QStringLiteral("%1 is on a minimized window").arg(nombre(w));
    // Walks from w up to, but not including, the window, so the innermost explicitly hidden widget
    // is the one named.
    for (const QWidget* a = w; a && a != ventana; a = a->parentWidget())
        if (a->isHidden())
            return a == w ? QStringLiteral("%1 is hidden").arg(nombre(w))
                          : QStringLiteral("%1 is inside the hidden %2").arg(nombre(w), nombre(a));
    if (w->width() <= 0 || w->height() <= 0)
        return QStringLiteral("%1 has no size (%2 x %3)").arg(nombre(w)).arg(w->width()).arg(w->height());
    if (!w->isEnabled()) {
        // Names the root of the disabled subtree: a disabled ancestor whose own parent is enabled,
        // and relative to which w itself is enabled. If there is none, w is disabled on its own.
        for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget())
            if (!a->isEnabled() && (!a->parentWidget() || a->parentWidget()->isEnabled())
                && w->isEnabledTo(a))
                return QStringLiteral("%1 is inside the disabled %2").arg(nombre(w), nombre(a));
        return QStringLiteral("%1 is disabled").arg(nombre(w));
    }
    if (!w->rect().contains(punto))
        return QStringLiteral("the point (%1, %2) is outside %3")
            .arg(punto.x())
            .arg(punto.y())
            .arg(nombre(w));
    // Clipped by a container (a scroll area's viewport, a frame too small for it).
    for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
        // The point is mapped into each ancestor in turn, so a widget scrolled out of a scroll
        // area's viewport fails here even though its own rect contains the point.
        if (!a->rect().contains(w->mapTo(a, punto)))
            return QStringLiteral("%1 lies outside the visible part of %2").arg(nombre(w), nombre(a));
        // Stops at the window, so a dialog's parent window never clips it.
        if (a == ventana)
            break;
    }
    if (w != ventana) {
        // childAt gives the topmost child at the point. Anything other than w or one of its
        // descendants covers it; a null result means no child takes the mouse there, e.g. when w
        // is transparent for mouse events.
        const QWidget* arriba = ventana->childAt(w->mapTo(ventana, punto));
        if (arriba != w && !w->isAncestorOf(arriba))
            return arriba ? QStringLiteral("%1 is covered by %2").arg(nombre(w), nombre(arriba))
                          : QStringLiteral("%1 does not take the mouse there").arg(nombre(w));
    }
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != ventana)
        return QStringLiteral("%1 is behind the open popup %2").arg(nombre(w), nombre(popup));
    // A popup is exempt, so a combo's list opened from inside a modal dialog still counts as
    // reachable.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != ventana && ventana->windowType() != Qt::Popup)
        return QStringLiteral("%1 is under the modal window \"%2\"").arg(nombre(w), modal->windowTitle());
    return {};
}

bool Usuario::alcanzar(const QWidget* w, QPoint punto)
{
    const QString porque = inalcanzable(w, punto);
    if (porque.isEmpty())
        return true;
    fallar(porque);
    return false;
}

// Returns false only when the target is unreachable; delivering the events themselves reports
// nothing.
bool Usuario::raton(QWidget* w, QPoint punto, Qt::MouseButton boton, bool doble, Qt::KeyboardModifiers mods)
{
    if (!alcanzar(w, punto))
        return false;
    activar(w->window());
    // The event goes to the deepest widget under the pointer, as the window system sends it
    // (the line edit of an editable combo, the viewport of a grid).
    QWidget* ventana = w->window();
    // When w is the window itself there is nothing to look under, and the event goes straight to
    // it.
    QWidget* debajo = w == ventana ? nullptr : ventana->childAt(w->mapTo(ventana, punto));
    QWidget* destino = debajo ? debajo : w;
    const QPoint p = destino == w ? punto : destino->mapFrom(w, punto);
    // The press can destroy the target (an OK button that deletes its dialog), so each later event
    // is sent only while the target still exists.
    QPointer<QWidget> vivo(destino);
    QTest::mousePress(destino, boton, mods, p);
    if (vivo)
        QTest::mouseRelease(destino, boton, mods, p);
    if (doble && vivo) {
        // The sequence press, release, double click, release follows the order of events a real
        // double click produces.
        QTest::mouseDClick(destino, boton, mods, p);
        if (vivo)
            QTest::mouseRelease(destino, boton, mods, p);
    }
    return true;
}

bool Usuario::clic(QWidget* w, Qt::KeyboardModifiers mods)
{
    // A null widget goes to alcanzar, which fails with "there is no widget" and returns false; the
    // other click methods below do the same.
    return w ? raton(w, puntoDeClic(w), Qt::LeftButton, false, mods) : alcanzar(w, kCentro);
}

bool Usuario::clicDerecho(QWidget* w)
{
    // A right click always lands in the centre, even on a check box.
    return w ? raton(w, w->rect().center(), Qt::RightButton, false, {}) : alcanzar(w, kCentro);
}

bool Usuario::dobleClic(QWidget* w)
{
    return w ? raton(w, puntoDeClic(w), Qt::LeftButton, true, {}) : alcanzar(w, kCentro);
}

bool Usuario::clicEn(QWidget* w, QPoint punto, Qt::MouseButton boton)
{
    return w ? raton(w, punto, boton, false, {}) : alcanzar(w, kCentro);
}

bool Usuario::dobleClicEn(QWidget* w, QPoint punto)
{
    return w ? raton(w, punto, Qt::LeftButton, true, {}) : alcanzar(w, kCentro);
}

QString Usuario::textoDeTecla(Qt::Key tecla, Qt::KeyboardModifiers mods)
{
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        break;
    }
    // Ctrl+letter gives its control character: Ctrl+C is Key_C - Key_A = 2, plus 1, so \x03.
    // Without Ctrl the letter is lower case unless Shift is held.
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
        if (mods & Qt::ControlModifier)
            return QString(QChar(1 + (tecla - Qt::Key_A)));
        const QChar c(u'a' + (tecla - Qt::Key_A));
        return QString(mods & Qt::ShiftModifier ? c.toUpper() : c);
    }
    // Shift+digit still yields the digit. Keys not handled here (arrows, Home, F-keys) carry an
    // empty text.
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9 && !(mods & Qt::ControlModifier))
        return QString(QChar(u'0' + (tecla - Qt::Key_0)));
    return {};
}

bool Usuario::tecla(Qt::Key tecla, Qt::KeyboardModifiers mods)
{
    const QString texto = textoDeTecla(tecla, mods);
    QWidget* destino = destinoDeTeclas();
    if (!destino) {
        // The key is shown as a hex code in the failure message.
        fallar(QStringLiteral("no window has the keyboard focus for key %1").arg(int(tecla), 0, 16));
        return false;
    }
    QTest::sendKeyEvent(QTest::Press, destino, tecla, texto, mods);
    // The release goes wherever the focus is after the press (Enter may have moved it).
    if (QWidget* ahora = destinoDeTeclas())
        QTest::sendKeyEvent(QTest::Release, ahora, tecla, texto, mods);
    return true;
}

bool Usuario::caracter(QChar c)
{
    Qt::KeyboardModifiers mods;
    const Qt::Key k = teclaDeCaracter(c, mods);
    QWidget* destino = destinoDeTeclas();
    if (!destino) {
        fallar(QStringLiteral("no window has the keyboard focus to type \"%1\"").arg(c));
        return false;
    }
    // The character itself is sent as the text, so a character that maps to no exact key still
    // types as itself.
    QTest::sendKeyEvent(QTest::Press, destino, k, QString(c), mods);
    if (QWidget* ahora = destinoDeTeclas())
        QTest::sendKeyEvent(QTest::Release, ahora, k, QString(c), mods);
    return true;
}

bool Usuario::teclear(const QString& texto)
{
    // Stops at the first character with no focus target; the characters before it have already
    // been typed.
    for (QChar c : texto)
        if (!caracter(c))
            return false;
    return true;
}

bool Usuario::escribir(QWidget* caja, const QString& texto)
{
    if (!clic(caja))
        return false;
    QWidget* foco = QApplication::focusWidget();
    // A focus on a descendant also counts, e.g. the line edit inside an editable combo.
    if (foco != caja && !(foco && caja->isAncestorOf(foco))) {
        fallar(QStringLiteral("clicked %1 but the focus is on %2").arg(nombre(caja), nombre(foco)));
        return false;
    }
    return teclear(texto);
}

bool Usuario::reemplazar(QWidget* caja, const QString& texto)
{
    // With an empty text this only clicks and checks the focus. The results of Home and Shift+End
    // are not checked.
    if (!escribir(caja, QString()))
        return false;
    tecla(Qt::Key_Home);
    tecla(Qt::Key_End, Qt::ShiftModifier);
    return texto.isEmpty() ? tecla(Qt::Key_Delete) : teclear(texto);
}

bool Usuario::elegir(QComboBox* combo, const QString& texto, bool alInicio)
{
    if (!alcanzar(combo, kCentro))
        return false;
    // Takes the first match. With alInicio an empty text matches the first item, since every
    // string starts with "".
    int fila = -1;
    for (int i = 0; i < combo->count() && fila < 0; ++i)
        if (alInicio ? combo->itemText(i).startsWith(texto) : combo->itemText(i) == texto)
            fila = i;
    if (fila < 0) {
        fallar(QStringLiteral("%1 has no item \"%2\"").arg(nombre(combo), texto));
        return false;
    }
    // An editable combo opens on its arrow; a list opens anywhere.
    QPoint punto = combo->rect().center();
    // Clicking the editable field would only place the caret, so the click goes to the style's
    // arrow subcontrol.
    if (combo->isEditable()) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = true;
        punto = combo->style()
                    ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo)
                    .center();
    }
    if (!raton(combo, punto, Qt::LeftButton, false, {}))
        return false;
    // A user looks at the open list before choosing: its window's pending activation arrives
    // now, while it is shown, and not later on top of the window the list returned to.
    QApplication::processEvents();
    QAbstractItemView* lista = combo->view();
    if (!lista->isVisible()) {
        fallar(QStringLiteral("%1 did not open its list").arg(nombre(combo)));
        return false;
    }
    // Steps Down while the current row is before the target (including row -1, no current row) and
    // Up while it is after. The cap of count + 2 steps ends the loop when some row can never be
    // reached.
    for (int pasos = 0; pasos <= combo->count() + 1 && lista->currentIndex().row() != fila; ++pasos)
        tecla(lista->currentIndex().row() < fila ? Qt::Key_Down : Qt::Key_Up);
    if (lista->currentIndex().row() != fila) {
        fallar(QStringLiteral("could not move to \"%1\" in the list of %2").arg(texto, nombre(combo)));
        return false;
    }
    tecla(Qt::Key_Return);
    QApplication::processEvents();
    // Enter may reach the list without the combo taking the row, so the combo's own index is
    // checked after events are processed.
    if (combo->currentIndex() != fila) {
        fallar(QStringLiteral("%1 did not take \"%2\"").arg(nombre(combo), texto));
        return false;
    }
    return true;
}

bool Usuario::pestana(ui::TabStrip& tabs, const QString& caption)
{
    // Access keys are stripped on both sides; with duplicate captions the first tab wins. The tab
    // header still has to pass the reachability checks.
    for (int i = 0; i < tabs.Tabs(); ++i)
        if (sinAcceso(tabs.TabCaption(i)) == sinAcceso(caption))
            return clic(tabs.tabButton(i));
    fallar(QStringLiteral("%1 has no tab \"%2\"").arg(nombre(&tabs), caption));
    return false;
}

std::vector<std::pair<ui::TabStrip*, int>> Usuario::pestanasDe(const QWidget* w)
{
    std::vector<std::pair<ui::TabStrip*, int>> camino;
    // Walks up from w and inserts each strip at the front, so the outermost strip comes first. w
    // must not be null.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = dynamic_cast<ui::TabStrip*>(p))
            for (int i = 0; i < tabs->Tabs(); ++i)
                if (tabs->page(i)->isAncestorOf(w))
                    camino.insert(camino.begin(), { tabs, i });
    return camino;
}

bool Usuario::mostrar(const QWidget* w)
{
    // Tabs already in front are skipped. Each other tab is reached through pestana by its caption,
    // so a duplicate caption may click an earlier tab.
    for (auto [tabs, i] : pestanasDe(w))
        if (tabs->Tab() != i && !pestana(*tabs, tabs->TabCaption(i)))
            return false;
    return true;
}

bool Usuario::boton(QWidget* ventana, const QString& caption)
{
    QAbstractButton* oculto = nullptr;
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
        // Buttons in another window (a dialog parented to ventana) are ignored. A visible match is
        // clicked at once.
        if (b->window() != ventana->window() || sinAcceso(b->text()) != sinAcceso(caption))
            continue;
        if (b->isVisible())
            return clic(b);
        oculto = b;
    }
    // If only hidden matches exist, the last one found is passed to clic so inalcanzable reports
    // why it cannot be reached.
    if (oculto)
        return clic(oculto); // fails, saying why
    fallar(QStringLiteral("no button \"%1\" in %2").arg(caption, nombre(ventana)));
    return false;
}

bool Usuario::cerrar(QWidget* ventana)
{
    if (!alcanzar(ventana, kCentro))
        return false;
    activar(ventana);
    // close() sends a close event the window may refuse; true is returned either way.
    ventana->close();
    return true;
}

bool Usuario::menu(QWidget* ventana, const QString& item)
{
    // The action is looked up by objectName among all of ventana's descendants, and the first menu
    // bar found is used.
    QAction* accion = ventana->findChild<QAction*>(item);
    QMenuBar* barra = ventana->findChild<QMenuBar*>();
    if (!accion || !barra) {
        fallar(QStringLiteral("%1 has no menu item %2").arg(nombre(ventana), item));
        return false;
    }
    QMenu* submenu = nullptr;
    // A submenu associated with the action means the item sits inside a menu; with none, the
    // action is treated as an item of the bar itself.
    for (QObject* o : accion->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o))
            submenu = m;
    QAction* enBarra = submenu ? submenu->menuAction() : accion;
    const QRect r = barra->actionGeometry(enBarra);
    // An invalid geometry means the item's menu is not directly on the bar, e.g. it is nested one
    // level deeper.
    if (!r.isValid()) {
        fallar(QStringLiteral("%1 is not on the menu bar").arg(enBarra->objectName()));
        return false;
    }
    if (!submenu) {
        if (!accion->isEnabled()) {
            fallar(QStringLiteral("menu item %1 is disabled").arg(item));
            return false;
        }
        return clicEn(barra, r.center());
    }
    if (!clicEn(barra, r.center()))
        return false;
    if (!submenu->isVisible()) {
        fallar(QStringLiteral("menu %1 did not open").arg(submenu->objectName()));
        return false;
    }
    if (!accion->isEnabled() || !accion->isVisible()) {
        fallar(QStringLiteral("menu item %1 is %2").arg(item, accion->isVisible() ? "disabled" : "hidden"));
        // The menu opened by the click is hidden again so it does not stay open after the failure.
        submenu->hide();
        return false;
    }
    // The item is reached with the arrow keys and taken with Enter, as in a combo's list.
    const int limite = int(submenu->actions().size()) + 1;
    // Down is pressed at most actions + 2 times; separators and disabled items are skipped by the
    // menu itself.
    for (int pasos = 0; pasos <= limite && submenu->activeAction() != accion; ++pasos)
        tecla(Qt::Key_Down);
    if (submenu->activeAction() != accion) {
        fallar(QStringLiteral("could not reach menu item %1").arg(item));
        submenu->hide();
        return false;
    }
    return tecla(Qt::Key_Return);
}

} // namespace test
