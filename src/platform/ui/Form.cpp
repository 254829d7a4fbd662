#include "platform/ui/Form.h"

#include "platform/ui/ColocacionDeCajas.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TextWidth.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>

namespace ui
{

Form::Form(QWidget* parent)
    : QDialog(parent)
{
    setMouseTracking(true);
    setSizeGripEnabled(false);
}

void Form::Load()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    m_unloadedWhileLoading = false;
    m_loaded = true;
    Form_Load();
    m_loading = false;
    if (m_unloadedWhileLoading)
        m_loaded = false;
}

bool Form::Unload()
{
    return tryUnload(vbFormCode);
}

bool Form::tryUnload(int mode)
{
    if (!m_loaded)
        return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel)
        return false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    if (m_loading) {
        m_unloadedWhileLoading = true;
        return true;
    }
    m_loaded = false;
    m_activatedSinceShow = false;
    m_closing = true;
    QDialog::done(QDialog::Accepted);
    m_closing = false;
    return true;
}

bool Form::ControlBox() const
{
    return windowFlags() & Qt::WindowCloseButtonHint;
}

void Form::setControlBox(bool on)
{
    constexpr Qt::WindowFlags kBotones = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint;
    Qt::WindowFlags f = windowFlags() & ~kBotones;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (on)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(f);
}

void Form::Show()
{
    Load();
    if (m_loaded)
        show();
}

void Form::Move(int left, int top, int width, int height)
{
    move(px(left), px(top));
    if (width >= 0 || height >= 0)
        resize(width >= 0 ? px(width) : this->width(), height >= 0 ? px(height) : this->height());
}

void Form::AjustarAlContenido()
{
    // Children just shown or hidden have posted their layouts' requests: run them first, so that
    // the size asked for is that of what the window shows now, not what it showed before. A
    // nested frame's layout posts its own request to its parent as it runs, and that request waits
    // for the next round: a round for each level of frames the program's windows nest.
    for (int nivel = 0; nivel < 4; ++nivel) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (layout())
            layout()->activate();
    }
    resize(sizeHint().expandedTo(MinimoDelContenido()));
    if (windowModality() != Qt::NonModal)
        AnchoParaTitulo();
    MantenerEnPantalla();
}

void Form::CambiarPartes(std::initializer_list<std::pair<QWidget*, bool>> partes)
{
    for (const auto& [parte, visible] : partes)
        if (!visible)
            parte->hide();
    for (const auto& [parte, visible] : partes)
        if (visible)
            parte->show();
    AjustarAlContenido();
}

QSize Form::MinimoDelContenido() const
{
    // An explicit minimum size stops the layout from holding the window to its own minimum.
    return layout() ? minimumSize().expandedTo(layout()->totalMinimumSize()) : minimumSize();
}

void Form::TamanoInicial()
{
    // Qt opens a window that no code has sized at its contents' size but at most two thirds of
    // the screen, which cuts a long option's caption; the screen itself is the limit here.
    QSize tamano = testAttribute(Qt::WA_Resized) || !layout() ? size() : sizeHint();
    resize(tamano.expandedTo(MinimoDelContenido()).boundedTo(maximumSize()));
}

void Form::MantenerEnPantalla()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s || !isVisible() || !isWindow() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect area = s->availableGeometry();
    m_marco = MargenesDelMarco(*this);
    // While the window manager frames a window just shown, the frame Qt reports may not hold
    // the window yet: the place is judged once it does (the frame's change comes as a move).
    if (!frameGeometry().contains(geometry()))
        return;
    QRect marco = frameGeometry();
    if (marco.width() > area.width() || marco.height() > area.height()) {
        resize(std::min(width(), area.width() - (marco.width() - width())),
            std::min(height(), area.height() - (marco.height() - height())));
        marco = frameGeometry();
    }
    const QPoint dentro(
        std::clamp(marco.x(), area.left(), std::max(area.left(), area.right() + 1 - marco.width())),
        std::clamp(marco.y(), area.top(), std::max(area.top(), area.bottom() + 1 - marco.height())));
    if (dentro != marco.topLeft())
        move(dentro);
}

void Form::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    if (pointer == 11)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Form::raiseActivate()
{
    ++m_activations;
    Form_Activate();
}

void Form::AnchoParaTitulo()
{
    // The window manager draws the caption beside the icon and the title-bar buttons and cuts
    // what does not fit: a narrow dialog widens to show its whole caption, within the screen.
    const int ancho = AnchoDeTitulo(*this);
    // A column of parts whose layout fixes the window's size (it follows the parts a choice
    // shows) keeps that width as its least, whatever it shows later.
    if (auto* columna = qobject_cast<QBoxLayout*>(layout()); columna
        && columna->sizeConstraint() == QLayout::SetFixedSize
        && (columna->direction() == QBoxLayout::TopToBottom
            || columna->direction() == QBoxLayout::BottomToTop)) {
        if (!m_anchoDeTitulo) {
            const QMargins m = columna->contentsMargins();
            columna->addStrut(ancho - m.left() - m.right());
            columna->activate();
            m_anchoDeTitulo = true;
        }
        return;
    }
    if (width() < ancho && maximumWidth() >= ancho)
        resize(ancho, height());
}

void Form::showEvent(QShowEvent* e)
{
    // Dialogs only: the main window keeps the size it is given (it is maximised on a desktop).
    if (!e->spontaneous() && isWindow() && windowModality() != Qt::NonModal) {
        TamanoInicial();
        AnchoParaTitulo();
    }
    // The focused control shows its mark (a button's or an option's focus frame) however the
    // focus came, as desktop dialogs show it: not only after the user has pressed Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(e);
    if (!e->spontaneous())
        MantenerEnPantalla();
    if (!m_activatedSinceShow && !e->spontaneous()) {
        m_activatedSinceShow = true;
        raiseActivate();
    }
}

void Form::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    MantenerEnPantallaLuego();
}

void Form::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    // The window manager has framed the window (or changed its frame): the frame may now reach
    // past an edge. A window the user moves keeps the place given to it.
    if (isVisible() && MargenesDelMarco(*this) != m_marco)
        MantenerEnPantallaLuego();
}

void Form::MantenerEnPantallaLuego()
{
    // Once the current events have run: the sizes a window passes through while its layouts
    // settle are no place to move it to.
    if (m_enPantallaPendiente || !isVisible())
        return;
    m_enPantallaPendiente = true;
    QTimer::singleShot(0, this, [this] {
        m_enPantallaPendiente = false;
        MantenerEnPantalla();
    });
}

void Form::closeEvent(QCloseEvent* e)
{
    if (m_closing || !m_loaded) {
        e->accept();
        QDialog::closeEvent(e);
        return;
    }
    if (tryUnload(vbFormControlMenu))
        e->accept();
    else
        e->ignore();
}

void Form::reject()
{
    // QDialog rejects on Escape and on close; the form's own rules decide instead.
}

void Form::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (CommandButton* cancel = FindCancelButton(this))
            cancel->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton)
        buttons |= vbLeftButton;
    if (e->buttons() & Qt::RightButton)
        buttons |= vbRightButton;
    Form_MouseMove(
        buttons, ShiftState(e->modifiers()), qRound(p.x() * TwipsPerPixel), qRound(p.y() * TwipsPerPixel));
    QDialog::mouseMoveEvent(e);
}

} // namespace ui
