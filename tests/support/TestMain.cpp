// Every test program runs inside a QApplication on the offscreen platform, so
// widgets, clipboard and event loop behave as in the real program. Its screen is the users'
// 1366x768 desktop (pantalla.json): Qt bounds a window's size by the screen it opens on, so a
// window too large for the desktop shows as such in the tests too.
//
// No test waits for a user: a window that would (a modal window no script expects, a message
// box, one of Qt's own dialogs) fails the test at once and is closed. Around every test the
// guards (Guardias.h) check that it left the process as it found it.
#include "support/Guardias.h"

#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace support
{

namespace
{

std::vector<Guardia>& guardias()
{
    static std::vector<Guardia> g;
    return g;
}

std::vector<std::function<void()>>& arranques()
{
    static std::vector<std::function<void()>> a;
    return a;
}

std::vector<std::pair<const char*, std::function<int()>>>& hijos()
{
    static std::vector<std::pair<const char*, std::function<int()>>> h;
    return h;
}

FabricaAplicacion& fabrica()
{
    static FabricaAplicacion f
        = [](int& argc, char** argv) { return std::make_unique<QApplication>(argc, argv); };
    return f;
}

int& esperados()
{
    static int n = 0;
    return n;
}

// Runs the guards around every test. Its OnTestEnd comes before the result is printed
// (gtest calls the listeners' end events in reverse order), so what it finds shows in it.
class GuardiasDePrueba : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_comprobaciones.clear();
        for (const Guardia& g : guardias())
            m_comprobaciones.push_back(g());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const Comprobacion& c : m_comprobaciones)
            if (const std::string dejado = c(); !dejado.empty())
                ADD_FAILURE() << "the test left behind " << dejado;
        m_comprobaciones.clear();
    }

private:
    std::vector<Comprobacion> m_comprobaciones;
};

// Qt's own modal dialogs: one that opens while no test expects it fails the test and is
// rejected as soon as its modal loop runs. The program's windows (ui::Form) open through
// ui::ShowModal, whose runner the layer's doubles (capas/) guard.
class VigiaDialogos : public QObject
{
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* d = qobject_cast<QDialog*>(o);
        if (!d || !d->isWindow() || d->windowModality() == Qt::NonModal || d->inherits("ui::Form")
            || DialogosQtEsperados::activos())
            return false;
        FallarPrueba("unexpected modal dialog " + std::string(d->metaObject()->className()) + " \""
            + d->windowTitle().toStdString() + "\": no test script expects it");
        QTimer::singleShot(0, d, [d] { d->done(QDialog::Rejected); });
        return false;
    }
};

// The current folder.
Comprobacion GuardarCarpeta()
{
    const QString antes = QDir::currentPath();
    return [antes]() -> std::string {
        const QString ahora = QDir::currentPath();
        if (ahora == antes)
            return {};
        QDir::setCurrent(antes);
        return "the current folder changed to " + ahora.toStdString();
    };
}

std::map<std::string, std::string> Entorno()
{
    std::map<std::string, std::string> e;
    for (char** v = environ; v && *v; ++v) {
        const std::string s(*v);
        const size_t igual = s.find('=');
        if (igual != std::string::npos)
            e[s.substr(0, igual)] = s.substr(igual + 1);
    }
    return e;
}

// The environment variables.
Comprobacion GuardarEntorno()
{
    auto antes = std::make_shared<std::map<std::string, std::string>>(Entorno());
    return [antes]() -> std::string {
        const auto ahora = Entorno();
        std::string cambiadas;
        for (const auto& [nombre, valor] : ahora) {
            const auto a = antes->find(nombre);
            if (a == antes->end() || a->second != valor) {
                cambiadas += (cambiadas.empty() ? "" : ", ") + nombre;
                if (a == antes->end())
                    unsetenv(nombre.c_str());
                else
                    setenv(nombre.c_str(), a->second.c_str(), 1);
            }
        }
        for (const auto& [nombre, valor] : *antes)
            if (!ahora.count(nombre)) {
                cambiadas += (cambiadas.empty() ? "" : ", ") + nombre;
                setenv(nombre.c_str(), valor.c_str(), 1);
            }
        return cambiadas.empty() ? std::string() : "the environment variables " + cambiadas + " changed";
    };
}

// The windows on screen: a window still shown when its test has ended is hidden.
Comprobacion GuardarVentanas()
{
    auto antes = std::make_shared<QWidgetList>();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes->append(w);
    return [antes]() -> std::string {
        std::string abiertas;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || antes->contains(w) || w->windowType() == Qt::ToolTip)
                continue;
            abiertas += (abiertas.empty() ? "" : ", ") + std::string(w->metaObject()->className()) + " \""
                + w->windowTitle().toStdString() + "\"";
            w->hide();
        }
        return abiertas.empty() ? std::string() : "the windows " + abiertas + " open";
    };
}

// The mouse buttons QTest's events hold down: a double click or a press left without its
// release makes every later QTest mouse event carry the button, a drag instead of a move.
Comprobacion GuardarBotonesRaton()
{
    const Qt::MouseButtons antes = QTestPrivate::qtestMouseButtons;
    return [antes]() -> std::string {
        if (QTestPrivate::qtestMouseButtons == antes)
            return {};
        QTestPrivate::qtestMouseButtons = antes;
        return "a mouse button held down (a press or double click without its release)";
    };
}

} // namespace

void RegistrarGuardia(Guardia guardia)
{
    guardias().push_back(std::move(guardia));
}

void RegistrarArranque(std::function<void()> arranque)
{
    arranques().push_back(std::move(arranque));
}

void RegistrarHijo(const char* variable, std::function<int()> hijo)
{
    hijos().emplace_back(variable, std::move(hijo));
}

void RegistrarAplicacion(FabricaAplicacion f)
{
    fabrica() = std::move(f);
}

DialogosQtEsperados::DialogosQtEsperados()
{
    ++esperados();
}

DialogosQtEsperados::~DialogosQtEsperados()
{
    --esperados();
}

bool DialogosQtEsperados::activos()
{
    return esperados() > 0;
}

void FallarPrueba(const std::string& texto)
{
    ADD_FAILURE() << texto;
}

} // namespace support

int main(int argc, char** argv)
{
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DEC_SOURCE_DIR "/tests/support/pantalla.json");
    // A lock held by another connection is given up on soon: the tests that meet one wait for
    // nothing else. The programs the tests start inherit it.
    if (!qEnvironmentVariableIsSet("DEC_LOCK_WAIT_MS"))
        qputenv("DEC_LOCK_WAIT_MS", "500");
    const std::unique_ptr<QApplication> app = support::fabrica()(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    support::VigiaDialogos vigia;
    app->installEventFilter(&vigia);
    for (const auto& arranque : support::arranques())
        arranque();
    for (const auto& [variable, hijo] : support::hijos())
        if (!qEnvironmentVariableIsEmpty(variable))
            return hijo();
    support::RegistrarGuardia(support::GuardarCarpeta);
    support::RegistrarGuardia(support::GuardarEntorno);
    support::RegistrarGuardia(support::GuardarVentanas);
    support::RegistrarGuardia(support::GuardarBotonesRaton);
    ::testing::UnitTest::GetInstance()->listeners().Append(new support::GuardiasDePrueba);
    return RUN_ALL_TESTS();
}
