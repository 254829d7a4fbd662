#pragma once

#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"

#include <QDialog>
#include <QMargins>
#include <initializer_list>
#include <utility>

namespace ui
{

enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

// A window of the system: the base of every form and dialog.
// Life cycle:
// - Load(): runs Form_Load once (ShowModal/Show call it); a Form_Load that unloads the form
//   leaves it unshown.
// - Form_Activate runs when the form is first shown and again when a modal window opened from
//   it closes (before ShowModal returns).
// - Unload() by code, or closing by the title bar, runs Form_QueryUnload(cancel, mode) and
//   Form_Unload(cancel); either may cancel. An unloaded form is hidden, not destroyed: the
//   caller reads its members afterwards.
// - Escape clicks the Cancel button and Enter the Default button (see CommandButton);
//   Escape without a Cancel button does nothing.
// Placement and size are in twips (15 twips a pixel); Width/Height are the client area's.
// A shown window stays on the screen, frame included: one that opens or grows past an edge
// moves back inside (up, when it grows past the bottom), and one larger than the screen
// shrinks to it.
// Subclasses override the Form_ handlers. Modal windows open only through ui::ShowModal.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    void Load();
    bool Loaded() const { return m_loaded; }
    // Unloads by code (mode vbFormCode); false when a handler cancelled.
    bool Unload();
    // Shows the form without waiting (the main frame, or a modeless window).
    void Show();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // ControlBox = False: a title bar without system menu, close, minimize or maximize
    // button (the window managers that honour Motif hints then offer no close either).
    // Closing by the window manager still runs Form_QueryUnload with vbFormControlMenu.
    bool ControlBox() const;
    void setControlBox(bool on);

    int Left() const { return twips(x()); }
    int Top() const { return twips(y()); }
    int Width() const { return twips(width()); }
    int Height() const { return twips(height()); }
    void Move(int left, int top, int width = -1, int height = -1);
    void setWidth(int tw) { resize(px(tw), height()); }
    void setHeight(int tw) { resize(width(), px(tw)); }
    // After a choice that shows or hides part of a laid-out window: the window takes the size
    // its contents ask for now, taller or shorter than before, no narrower than its caption.
    void AjustarAlContenido();
    // A choice's change of the parts a laid-out window shows (each part with whether it shows),
    // then AjustarAlContenido. The parts to hide go first, so that the window never passes
    // through a size that holds both the old parts and the new (a window manager may move a
    // window that grows past the screen's edge even for a moment).
    void CambiarPartes(std::initializer_list<std::pair<QWidget*, bool>> partes);

    int HelpContextID = 0;
    // The pointer over this window only (vbHourglass 11, vbDefault 0).
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);

    // How many times Form_Activate ran (for tests and for forms that act on the first one).
    int activations() const { return m_activations; }

    // Runs Form_Activate (the modal runner calls it on the owner when a dialog closes).
    void raiseActivate();

protected:
    virtual void Form_Load() { }
    virtual void Form_Activate() { }
    virtual void Form_QueryUnload(int& cancel, int unloadMode)
    {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_MouseMove(int button, int shift, int x, int y)
    {
        (void)button;
        (void)shift;
        (void)x;
        (void)y;
    }

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void reject() override;

private:
    bool tryUnload(int mode);
    void TamanoInicial();
    QSize MinimoDelContenido() const;
    void AnchoParaTitulo();
    void MantenerEnPantalla();
    void MantenerEnPantallaLuego();

    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloadedWhileLoading = false;
    bool m_closing = false;
    bool m_activatedSinceShow = false;
    int m_activations = 0;
    int m_mousePointer = 0;
    QMargins m_marco; // the window manager's frame around the client area, as last seen
    bool m_anchoDeTitulo = false; // the fixed layout holds the caption's width
    bool m_enPantallaPendiente = false;
};

} // namespace ui
