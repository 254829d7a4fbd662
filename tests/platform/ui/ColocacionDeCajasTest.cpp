// Where a message box or an input box opens: over the window it belongs to, whether or not the
// window system has activated that window yet (on X activation comes late, and a box shown just
// after another box or a dialog closed finds no active window), and wholly on the screen.
#include "support/Guardias.h"
#include "support/Usuario.h"

#include "platform/ui/Form.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace
{

struct Caso {
    const char* que;
    QRect principal; // the main window's frame (empty: the program shows no window)
    QRect dialogo; // a modal dialog's frame over it (empty: none)
    bool activa; // the window system has activated the last window shown
    bool entrada; // an InputBox, not a MsgBox
    bool centrada; // the window lies far enough from the screen's edges for the box to be centred
    QString titulo;
    QString texto;
};

std::string Texto(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A window placed by its frame, shown, and active once the window system has said so.
void Mostrar(QWidget& ventana, QRect marco)
{
    ventana.resize(marco.size() - QSize(4, 4)); // the offscreen frame: 2 pixels each side
    ventana.move(marco.topLeft());
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    ASSERT_EQ(ventana.frameGeometry(), marco);
}

struct Vista {
    QRect marco; // the box's frame
    QRect aceptar; // its "Aceptar" button, on the screen
};

// The box shown now (a message box or an input box), once it shows; none after 5 s.
QDialog* CajaAbierta()
{
    QDialog* caja = nullptr;
    const bool abierta = QTest::qWaitFor(
        [&] {
            caja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return caja && caja->isVisible()
                && (qobject_cast<QMessageBox*>(caja) || qobject_cast<QInputDialog*>(caja));
        },
        5000);
    if (!abierta) {
        if (QWidget* otra = QApplication::activeModalWidget())
            otra->close(); // nothing waits for a user
        return nullptr;
    }
    return caja;
}

QAbstractButton* Aceptar(QDialog& caja)
{
    for (auto* b : caja.findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Aceptar"))
            return b;
    return nullptr;
}

// Opens the box as the program does and, once it shows, notes its frame and its button and
// closes it with its "Aceptar" button.
std::optional<Vista> MarcoDeLaCaja(const Caso& c)
{
    std::optional<Vista> vista;
    QTimer::singleShot(0, [&] {
        QDialog* caja = CajaAbierta();
        if (!caja)
            return;
        ui::DoEvents();
        const QAbstractButton* aceptar = Aceptar(*caja);
        vista = Vista { caja->frameGeometry(),
            aceptar ? QRect(aceptar->mapToGlobal(QPoint(0, 0)), aceptar->size()) : QRect() };
        test::Usuario u;
        u.boton(caja, QStringLiteral("Aceptar"));
    });
    if (c.entrada)
        win::InputBox(c.texto, c.titulo);
    else
        win::MsgBox(c.texto, win::vbInformation, c.titulo);
    return vista;
}

TEST(ColocacionDeCajas, ABoxOpensOverItsWindowAndWhollyOnTheScreen)
{
    QString larga;
    for (int i = 1; i <= 60; ++i)
        larga += QStringLiteral("Casilla %1 : el importe no coincide con el anexo.\n").arg(i);
    const Caso casos[] = {
        { "no window active yet: the main window", QRect(80, 100, 500, 320), {}, false, false, true,
            QStringLiteral("Declaración"),
            QStringLiteral("Toda la información de la declaración fue grabada satisfactoriamente.") },
        { "no window active yet: the modal dialog over the main window", QRect(0, 0, 1366, 768),
            QRect(760, 90, 520, 360), false, true, true, QStringLiteral("Correlativo"),
            QStringLiteral("Número") },
        { "the active window in the bottom right corner, a long title", QRect(1022, 584, 344, 184), {}, true,
            false, false, QStringLiteral("Importar detalle de gastos con sujetos no domiciliados"),
            QStringLiteral("Ingrese el monto") },
        { "the active window in the top left corner, a box taller than the screen", QRect(0, 0, 360, 220), {},
            true, false, false, QStringLiteral("Inconsistencias"), larga },
        { "no window at all: the screen", {}, {}, false, false, true, QStringLiteral("Declaración"),
            QStringLiteral("No se encontró el archivo de ayuda.") },
    };
    win::ScopedMessagePresenter presentador(std::make_shared<ui::MessageBoxPresenter>());
    const support::DialogosQtEsperados dialogos; // opened, looked at and closed below
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        QWidget principal;
        ui::Form dialogo;
        dialogo.setWindowModality(Qt::ApplicationModal);
        if (!c.principal.isEmpty())
            Mostrar(principal, c.principal);
        if (!c.dialogo.isEmpty())
            Mostrar(dialogo, c.dialogo);
        if (!c.activa) {
            // The window system has not activated the window yet (or has moved on from it).
            QApplication::setActiveWindow(nullptr);
            ASSERT_EQ(QApplication::activeWindow(), nullptr);
        }
        const QRect ventana = !c.dialogo.isEmpty() ? c.dialogo : c.principal;

        const std::optional<Vista> vista = MarcoDeLaCaja(c);
        ASSERT_TRUE(vista) << "no box opened";
        const QRect marco = vista->marco;
        const std::string donde = "the box at " + Texto(marco);
        // Whole on the screen, its button too: a text taller than the screen scrolls.
        EXPECT_TRUE(area.contains(marco)) << donde << " reaches off the screen";
        EXPECT_TRUE(area.contains(vista->aceptar))
            << donde << ": its button at " << Texto(vista->aceptar) << " is off the screen";
        // Over its window: centred on it where the screen lets it be, over its middle anyway.
        const QRect sobre = ventana.isEmpty() ? area : ventana;
        if (c.centrada)
            EXPECT_LE((marco.center() - sobre.center()).manhattanLength(), 2)
                << donde << " is not centred over " << Texto(sobre);
        EXPECT_TRUE(marco.contains(sobre.center())) << donde << " is not over the middle of " << Texto(sobre);
    }
}

// A box the user has moved stays where it was put, whatever becomes of its size.
TEST(ColocacionDeCajas, ABoxTheUserMovedStaysPutWhenItsSizeChanges)
{
    win::ScopedMessagePresenter presentador(std::make_shared<ui::MessageBoxPresenter>());
    const support::DialogosQtEsperados dialogos; // opened, moved and closed below
    QWidget principal;
    Mostrar(principal, QRect(300, 200, 600, 400));
    const QPoint puesta(20, 30);
    std::optional<QRect> marco;
    QTimer::singleShot(0, [&] {
        QDialog* caja = CajaAbierta();
        if (!caja)
            return;
        ui::DoEvents();
        caja->move(puesta); // dragged by its title bar: the window manager moves it
        ui::DoEvents();
        caja->setFixedSize(caja->size() + QSize(80, 40));
        QTest::qWait(100); // whatever the box does on its own once it has changed
        marco = caja->frameGeometry();
        test::Usuario u;
        u.boton(caja, QStringLiteral("Aceptar"));
    });
    win::MsgBox(QStringLiteral("No se encontró el archivo de ayuda."), win::vbInformation,
        QStringLiteral("Declaración"));
    ASSERT_TRUE(marco) << "no box opened";
    EXPECT_EQ(marco->topLeft(), puesta) << "the box went back to " << Texto(*marco);
}

} // namespace
