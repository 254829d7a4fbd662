#pragma once

// The user driver: works windows only as a user can, with real key and mouse events.
//
// Every action first checks its target as a user would meet it: visible on a shown window
// (every ancestor visible), enabled, of non-zero size, inside the visible part of every
// container (scroll areas included), not covered by another widget at the point clicked, and
// not under another modal window. A target that fails any of these fails the test at once
// (ADD_FAILURE, naming the widget's objectName) and the action does nothing.
//
// Keys go where a desktop sends them: to the focused widget of the active window (or the
// open popup). They carry the text an X11 key event carries: Enter "\r", Escape "\x1b",
// Backspace "\b", Delete "\x7f", Tab "\t"; arrows, Home, End and F-keys carry none.
//
// Reading values is free: tests read controls directly. Inside a modal dialog run by
// support::ScriptedModal, the script works the dialog with a Usuario as well:
//
//   support::ScriptedModal modales;
//   test::Usuario u;
//   modales.expectWindow<shell::Dialog_Inicial>([&](auto& d) { u.clic(d.OKButton); });
//   u.menu(*principal, "mnuNueva");
#include <QPoint>
#include <QString>
#include <Qt>

#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QWidget;

namespace ui
{
class TabStrip;
}

namespace test
{

class Usuario
{
public:
    // Why `w` cannot be reached by a user at `punto` (its own coordinates; the centre when
    // omitted), or an empty text when it can.
    static QString inalcanzable(const QWidget* w, QPoint punto = QPoint(-1, -1));

    // Left click on a widget: a command button, a box, a tab header. Option buttons and
    // check boxes are clicked on their indicator. The window is activated, as by a click.
    bool clic(QWidget* w, Qt::KeyboardModifiers mods = {});
    bool clicDerecho(QWidget* w);
    bool dobleClic(QWidget* w);
    // A click at `punto` of `w` (pixels inside it), e.g. on a cell of a grid's viewport.
    bool clicEn(QWidget* w, QPoint punto, Qt::MouseButton boton = Qt::LeftButton);
    bool dobleClicEn(QWidget* w, QPoint punto);

    // Clicks into a box and types the text at the caret the click left.
    bool escribir(QWidget* caja, const QString& texto);
    // Clicks into a box, selects its whole text (Home, Shift+End) and types over it; an
    // empty text deletes the selection with Delete.
    bool reemplazar(QWidget* caja, const QString& texto);
    // Types into whatever has the focus now.
    bool teclear(const QString& texto);

    // One key, pressed and released, to the focused widget.
    bool tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = {});

    // Opens the combo's list with a click and picks the item whose text is `texto` (or, with
    // `alInicio`, the first item that begins with it) with the arrow keys and Enter.
    bool elegir(QComboBox* combo, const QString& texto, bool alInicio = false);

    // Clicks the header of the tab whose caption is `caption` (the "&" of an access key
    // ignored).
    bool pestana(ui::TabStrip& tabs, const QString& caption);
    // Brings `w` into sight: a click on the header of each tab that holds it, outermost first
    // (a tab already in front is not clicked).
    bool mostrar(const QWidget* w);
    // The tabs that hold `w` on their pages, outermost first: each strip with its page's index.
    static std::vector<std::pair<ui::TabStrip*, int>> pestanasDe(const QWidget* w);

    // Clicks the button captioned `caption` ("&" ignored) inside `ventana`: a modal dialog's
    // answer, a command of a window.
    bool boton(QWidget* ventana, const QString& caption);

    // Runs a menu command of `ventana`'s menu bar, named by its QAction's objectName: a click
    // on the menu's title opens it, the arrow keys reach the item and Enter takes it (an item
    // of the bar itself is just clicked). A disabled or hidden item fails the test.
    bool menu(QWidget* ventana, const QString& item);

    // Closes `ventana` by its title bar's close button (the window decides whether it goes).
    bool cerrar(QWidget* ventana);

    // The text an X11 key event carries for `tecla`.
    static QString textoDeTecla(Qt::Key tecla, Qt::KeyboardModifiers mods = {});

private:
    bool alcanzar(const QWidget* w, QPoint punto);
    bool raton(QWidget* w, QPoint punto, Qt::MouseButton boton, bool doble, Qt::KeyboardModifiers mods);
    bool caracter(QChar c);
};

} // namespace test
