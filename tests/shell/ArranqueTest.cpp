#include "shell/Arranque.h"
#include "platform/win/HostWindow.h"
#include "platform/win/MsgBox.h"
#include "platform/win/SingleInstance.h"
#include "support/EntradasAjenas.h"
#include "support/ScriptedMessages.h"
#include "support/VariableDeEntorno.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

class ArranqueTest : public ::testing::Test
{
protected:
    // Names and folders of this test's own: announced windows and the lock never meet another
    // program's.
    QString prefijo = QStringLiteral("dectest-") + QUuid::createUuid().toString(QUuid::Id128).left(12) + u'-';
    QTemporaryDir carpeta;
    const support::VariableDeEntorno runtime { "XDG_RUNTIME_DIR", QFile::encodeName(carpeta.path()) };
    shell::OpcionesArranque opciones { prefijo, carpeta.path() };
    support::ScriptedMessages cajas;
};

TEST_F(ArranqueTest, SinIntegradorSeNiegaAntesDeTomarLaInstancia)
{
    std::unique_ptr<win::SingleInstance> instancia;
    EXPECT_FALSE(shell::Arranque(instancia, opciones));
    EXPECT_EQ(instancia, nullptr);
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_EQ(cajas.last().text, QStringLiteral("Debe ejecutar este módulo desde el Integrador del QAF"));
    EXPECT_EQ(cajas.last().title, QStringLiteral("Error al ejecutar el módulo"));
    EXPECT_EQ(cajas.last().icon, win::vbCritical);
    // No lock was taken: a later start beside the host is not refused as a second instance.
    win::HostWindowAnnouncer integrador(shell::kTituloIntegrador, prefijo);
    EXPECT_TRUE(shell::Arranque(instancia, opciones));
}

TEST_F(ArranqueTest, ConIntegradorArrancaUnaSolaVez)
{
    win::HostWindowAnnouncer integrador(shell::kTituloIntegrador, prefijo);
    ASSERT_TRUE(integrador.isAnnouncing()) << integrador.errorString().toStdString();

    std::unique_ptr<win::SingleInstance> primera;
    ASSERT_TRUE(shell::Arranque(primera, opciones));
    EXPECT_EQ(cajas.count(), 0u);

    std::unique_ptr<win::SingleInstance> segunda;
    EXPECT_FALSE(shell::Arranque(segunda, opciones));
    EXPECT_EQ(segunda, nullptr);
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_EQ(cajas.last().text, QStringLiteral("La Aplicación ya se encuentra en ejecución"));
    EXPECT_EQ(cajas.last().title, QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    EXPECT_EQ(cajas.last().icon, win::vbInformation);

    // The first instance keeps its lock; once it ends, a new start is allowed.
    primera.reset();
    EXPECT_TRUE(shell::Arranque(segunda, opciones));
}

TEST_F(ArranqueTest, SegundaInstanciaSinIntegradorRecibeElAvisoDelIntegrador)
{
    std::unique_ptr<win::SingleInstance> primera;
    {
        win::HostWindowAnnouncer integrador(shell::kTituloIntegrador, prefijo);
        ASSERT_TRUE(shell::Arranque(primera, opciones));
    }
    std::unique_ptr<win::SingleInstance> segunda;
    EXPECT_FALSE(shell::Arranque(segunda, opciones));
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_EQ(cajas.last().title, QStringLiteral("Error al ejecutar el módulo"));
}

TEST_F(ArranqueTest, OtraVentanaNoCuentaComoIntegrador)
{
    win::HostWindowAnnouncer otra(QStringLiteral("Zelmora Reportes"), prefijo);
    std::unique_ptr<win::SingleInstance> instancia;
    EXPECT_FALSE(shell::Arranque(instancia, opciones));
}

// Whatever is left at the lock's path, of two starts only the first runs: what a decform killed
// between making its lock file and writing it leaves, what is no lock file at all (put aside
// whole), or a running decform's lock file that gains a second name meanwhile (as a backup that
// links files leaves it), which still keeps the second out. Once the first ends, one starts
// again, alone, and a file's other name is left whole.
TEST_F(ArranqueTest, LoQueHayEnLaRutaDelBloqueoNoImpideArrancarUnaVez)
{
    struct Caso {
        std::string nombre;
        std::function<bool(const QString& ruta)> dejar; // before the first start
        std::function<bool(const QString& ruta)> mientrasCorre = {}; // once the first runs
        bool ajeno = false; // no lock file: put aside
    };
    std::vector<Caso> casos = {
        { "an empty lock file", [](const QString& r) { return QFile(r).open(QIODevice::WriteOnly); } },
        { "the lock file of a running decform, given a second name", [](const QString&) { return true; },
            support::DarOtroNombre },
    };
    for (const support::EntradaAjena& a : support::EntradasAjenas())
        casos.push_back({ a.nombre, a.dejar, {}, true });
    win::HostWindowAnnouncer integrador(shell::kTituloIntegrador, prefijo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir bloqueos;
        const shell::OpcionesArranque aqui { prefijo, bloqueos.path() };
        const QString ruta = bloqueos.filePath(QStringLiteral("decform.lock"));
        if (!c.dejar(ruta))
            continue; // the other user's file, not root
        const QString antes = support::Describir(ruta);
        std::unique_ptr<win::SingleInstance> primera;
        std::unique_ptr<win::SingleInstance> segunda;
        EXPECT_TRUE(shell::Arranque(primera, aqui));
        if (c.mientrasCorre)
            ASSERT_TRUE(c.mientrasCorre(ruta));
        const QString otroNombre = support::Describir(support::OtroNombre(ruta));
        EXPECT_FALSE(shell::Arranque(segunda, aqui));
        EXPECT_EQ(cajas.count(), 1u);
        if (cajas.count() > 0)
            EXPECT_EQ(cajas.last().text, QStringLiteral("La Aplicación ya se encuentra en ejecución"));
        if (c.ajeno)
            EXPECT_EQ(support::Describir(support::Apartado(ruta)).toStdString(), antes.toStdString())
                << "put aside whole";

        primera.reset();
        segunda.reset();
        cajas.clear();
        EXPECT_TRUE(shell::Arranque(primera, aqui));
        EXPECT_FALSE(shell::Arranque(segunda, aqui));
        EXPECT_EQ(cajas.count(), 1u);
        EXPECT_EQ(support::Describir(support::OtroNombre(ruta)).toStdString(), otroNombre.toStdString())
            << "a file's other name is left whole";
        cajas.clear();
    }
}

// A lock that cannot be had at all (here, in a folder others may enter): decform does not start,
// and says which lock file it could not take.
TEST_F(ArranqueTest, SinBloqueoNoArrancaYNombraElArchivo)
{
    win::HostWindowAnnouncer integrador(shell::kTituloIntegrador, prefijo);
    QTemporaryDir abierta;
    ::chmod(QFile::encodeName(abierta.path()).constData(), 0755);
    std::unique_ptr<win::SingleInstance> instancia;
    EXPECT_FALSE(shell::Arranque(instancia, { prefijo, abierta.path() }));
    EXPECT_EQ(instancia, nullptr);
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_EQ(cajas.last().text,
        QStringLiteral(
            "No se pudo tomar el archivo de bloqueo %1/decform.lock, que evita que se ejecuten dos "
            "copias del programa a la vez: su carpeta no es privada del usuario (suya y sin acceso para "
            "otros usuarios) ni se pudo crear así.")
            .arg(abierta.path()));
    EXPECT_EQ(cajas.last().title, QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    EXPECT_EQ(cajas.last().icon, win::vbCritical);
}

} // namespace
