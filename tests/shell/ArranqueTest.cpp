#include "shell/Arranque.h"
#include "platform/win/HostWindow.h"
#include "platform/win/MsgBox.h"
#include "platform/win/SingleInstance.h"
#include "support/ScriptedMessages.h"
#include "support/VariableDeEntorno.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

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

// What a decform killed between making its lock file and writing it leaves: it starts anyway.
TEST_F(ArranqueTest, UnArchivoDeBloqueoVacioNoImpideArrancar)
{
    QFile dejado(carpeta.filePath(QStringLiteral("decform.lock")));
    ASSERT_TRUE(dejado.open(QIODevice::WriteOnly));
    dejado.close();
    win::HostWindowAnnouncer integrador(shell::kTituloIntegrador, prefijo);
    std::unique_ptr<win::SingleInstance> instancia;
    EXPECT_TRUE(shell::Arranque(instancia, opciones));
    EXPECT_EQ(cajas.count(), 0u);
}

} // namespace
