#include "platform/ui/ColocacionDeCajas.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace ui
{

namespace
{

// The frame the window manager gave the last box it framed.
QMargins& MarcoDeLaUltimaCaja()
{
    static QMargins marco;
    return marco;
}

QWidget* Visible(QWidget* ventana)
{
    return ventana && ventana->isVisible() ? ventana : nullptr;
}

// The window `caja` was made over, while it shows.
const QWidget* VentanaDe(const QWidget& caja)
{
    return caja.parentWidget() ? Visible(caja.parentWidget()->window()) : nullptr;
}

// Where a frame of this size goes: centred over the box's window (over the screen without
// one), within the screen's available area.
QPoint EsquinaSobreSuVentana(const QWidget& caja, QSize marco)
{
    const QRect area = AreaDeLaCaja(caja);
    const QWidget* ventana = VentanaDe(caja);
    return EsquinaCentrada(marco, ventana ? ventana->frameGeometry().center() : area.center(), area);
}

// Watches a placed box until the window manager has framed it: a frame that puts its title bar
// off the screen (a frame other than the one the box was placed with) brings the box back on
// it. Nothing else moves the box.
class VigiaDelMarco : public QObject
{
public:
    explicit VigiaDelMarco(QWidget& caja)
        : QObject(&caja)
        , m_caja(caja)
    {
        // Qt learns of the frame without an event that the box sees; a busy machine's window
        // manager may take seconds to frame it.
        m_espera.setInterval(20);
        connect(&m_espera, &QTimer::timeout, this, &VigiaDelMarco::Mirar);
        m_espera.start();
    }

private:
    void Mirar()
    {
        if (!m_caja.isVisible() || ++m_vueltas > 500) {
            deleteLater();
            return;
        }
        const QMargins marco = MargenesDelMarco(m_caja);
        if (marco.isNull())
            return;
        MarcoDeLaUltimaCaja() = marco;
        const QRect area = AreaDeLaCaja(m_caja);
        const QRect ventana = m_caja.frameGeometry();
        const QRect titulo(ventana.left(), ventana.top(), ventana.width(), std::max(marco.top(), 1));
        if (!area.contains(titulo))
            m_caja.move(EsquinaCentrada(ventana.size(), ventana.center(), area));
        deleteLater();
    }

    QWidget& m_caja;
    QTimer m_espera;
    int m_vueltas = 0;
};

} // namespace

QWidget* VentanaDeLaCaja()
{
    if (QWidget* modal = Visible(QApplication::activeModalWidget()))
        return modal;
    if (QWidget* activa = Visible(QApplication::activeWindow()))
        return activa;
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    const auto principal = std::find_if(ventanas.begin(), ventanas.end(),
        [](const QWidget* w) { return w->isVisible() && w->windowType() == Qt::Window; });
    return principal != ventanas.end() ? *principal : nullptr;
}

void ColocarSobreSuVentana(QWidget& caja)
{
    // Placed by its client area: before the first map Qt does not know the frame, and move()
    // would place the client area where the frame is meant to go.
    const QMargins marco = MarcoPrevisto(caja);
    const QPoint esquina = EsquinaSobreSuVentana(caja, caja.size().grownBy(marco));
    caja.setGeometry(QRect(esquina + QPoint(marco.left(), marco.top()), caja.size()));
    if (const QMargins propio = MargenesDelMarco(caja); !propio.isNull())
        MarcoDeLaUltimaCaja() = propio;
    else
        new VigiaDelMarco(caja);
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

QMargins MarcoPrevisto(const QWidget& caja)
{
    if (const QMargins propio = MargenesDelMarco(caja); !propio.isNull())
        return propio;
    if (!MarcoDeLaUltimaCaja().isNull())
        return MarcoDeLaUltimaCaja();
    const QWidget* ventana = VentanaDe(caja);
    return ventana ? MargenesDelMarco(*ventana) : QMargins();
}

QRect AreaDeLaCaja(const QWidget& caja)
{
    const QWidget* ventana = VentanaDe(caja);
    const QScreen* pantalla = ventana ? ventana->screen() : QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect();
}

} // namespace ui
