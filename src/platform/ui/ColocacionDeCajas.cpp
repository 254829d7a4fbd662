#include "platform/ui/ColocacionDeCajas.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace ui
{

namespace
{

// Watches a box and places it (see ColocarSobreSuVentana). It sees the box's events before the
// box does: placed as it shows, the box is not placed again by the dialog's own showing.
class Colocador : public QObject
{
public:
    explicit Colocador(QWidget& caja)
        : QObject(&caja)
        , m_caja(caja)
    {
        caja.installEventFilter(this);
        // A window manager frames a box a moment after it shows, and Qt learns of the frame
        // without an event that the box sees.
        m_espera.setInterval(20);
        connect(&m_espera, &QTimer::timeout, this, &Colocador::Enmarcada);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto == &m_caja && (e->type() == QEvent::Show || e->type() == QEvent::Resize)) {
            Colocar();
            if (e->type() == QEvent::Show) {
                m_esperas = 0;
                m_espera.start();
            }
        }
        return false;
    }

private:
    void Colocar()
    {
        // While the window manager frames the box, the frame Qt reports may not hold it yet.
        if (!m_caja.isVisible() || !m_caja.frameGeometry().contains(m_caja.geometry()))
            return;
        m_marco = MargenesDelMarco(m_caja);
        const QWidget* ventana = m_caja.parentWidget() ? m_caja.parentWidget()->window() : nullptr;
        const QScreen* pantalla = ventana ? ventana->screen() : QGuiApplication::primaryScreen();
        if (!pantalla)
            return;
        // Until it is framed, the box is taken to get the frame its window has.
        const QMargins marco = m_marco.isNull() && ventana ? MargenesDelMarco(*ventana) : m_marco;
        const QRect area = pantalla->availableGeometry();
        const QSize total = m_caja.size().grownBy(marco);
        const QPoint esquina
            = EsquinaCentrada(total, ventana ? ventana->frameGeometry().center() : area.center(), area);
        // Qt moves a window that the window manager has not framed yet by its client area.
        const QPoint desplazamiento
            = esquina + QPoint(marco.left(), marco.top()) - m_caja.geometry().topLeft();
        if (!desplazamiento.isNull())
            m_caja.move(m_caja.pos() + desplazamiento);
    }

    // Places the box again once it is framed, if the frame is not the one it was placed with.
    void Enmarcada()
    {
        const QMargins marco = MargenesDelMarco(m_caja);
        if (!m_caja.isVisible() || !marco.isNull() || ++m_esperas > 50)
            m_espera.stop();
        if (m_caja.isVisible() && !marco.isNull() && marco != m_marco)
            Colocar();
    }

    QWidget& m_caja;
    QMargins m_marco; // the frame the box had when it was last placed
    QTimer m_espera;
    int m_esperas = 0;
};

} // namespace

QWidget* VentanaDeLaCaja()
{
    if (QWidget* activa = QApplication::activeWindow())
        return activa;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    const auto principal = std::find_if(ventanas.begin(), ventanas.end(),
        [](const QWidget* w) { return w->isVisible() && w->windowType() == Qt::Window; });
    return principal != ventanas.end() ? *principal : nullptr;
}

void ColocarSobreSuVentana(QWidget& caja)
{
    new Colocador(caja);
}

QPoint EsquinaCentrada(QSize marco, QPoint centro, const QRect& area)
{
    QPoint esquina = centro - QPoint((marco.width() - 1) / 2, (marco.height() - 1) / 2);
    // The top left last: a frame larger than the area keeps its title bar in it.
    esquina.setX(std::clamp(esquina.x(), area.left(), std::max(area.left(), area.right() + 1 - marco.width())));
    esquina.setY(std::clamp(esquina.y(), area.top(), std::max(area.top(), area.bottom() + 1 - marco.height())));
    return esquina;
}

QMargins MargenesDelMarco(const QWidget& ventana)
{
    const QRect marco = ventana.frameGeometry();
    const QRect cliente = ventana.geometry();
    return QMargins(cliente.left() - marco.left(), cliente.top() - marco.top(),
        marco.right() - cliente.right(), marco.bottom() - cliente.bottom());
}

} // namespace ui
