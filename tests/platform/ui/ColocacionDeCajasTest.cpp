// Where a message box or an input box opens: over the window it belongs to, whether or not the
// window system has activated that window yet (on X activation comes late, and a box shown just
// after another box or a dialog closed finds no active window), and wholly on the screen.
#include "support/Guardias.h"
#include "support/Usuario.h"

#include "platform/ui/Form.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/Screen.h"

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

// Opens the box as the program does and, once it shows, notes its frame and closes it with its
// "Aceptar" button.
std::optional<QRect> MarcoDeLaCaja(const Caso& c)
{
    std::optional<QRect> marco;
    QTimer::singleShot(0, [&] {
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
            return;
        }
        ui::DoEvents();
        marco = caja->frameGeometry();
        test::Usuario u;
        u.boton(caja, QStringLiteral("Aceptar"));
    });
    if (c.entrada)
        win::InputBox(c.texto, c.titulo);
    else
        win::MsgBox(c.texto, win::vbInformation, c.titulo);
    return marco;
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

        const std::optional<QRect> marco = MarcoDeLaCaja(c);
        ASSERT_TRUE(marco) << "no box opened";
        const std::string donde = "the box at " + Texto(*marco);
        const QRect visible = marco->intersected(area);
        // On the screen: its title bar always, the whole box when the screen can hold it.
        EXPECT_TRUE(visible.top() == marco->top() && visible.left() == marco->left()
            && visible.right() == marco->right())
            << donde << ": its title bar is off the screen";
        if (marco->height() <= area.height())
            EXPECT_TRUE(area.contains(*marco)) << donde << " reaches off the screen";
        // Over its window: centred on it where the screen lets it be, over its middle anyway.
        const QRect sobre = ventana.isEmpty() ? area : ventana;
        if (c.centrada)
            EXPECT_LE((marco->center() - sobre.center()).manhattanLength(), 2)
                << donde << " is not centred over " << Texto(sobre);
        EXPECT_TRUE(marco->contains(sobre.center()))
            << donde << " is not over the middle of " << Texto(sobre);
    }
}

} // namespace
