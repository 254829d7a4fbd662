// What a killed decsummary or deccheck left beside its result files, and who removes it.
#include "AyudaProgramas.h"

#include "support/ImpresionQt.h"
#include "support/Workspace.h"

#include "hostprograms/ArchivosNuevos.h"
#include "jet/Database.h"
#include "win/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hostprogtest;

namespace
{

// No process ever has this number (it is above the largest the kernel gives).
constexpr auto kProcesoMuerto = "999999999";

class ArchivosDejadosTest : public test::WorkspaceTest
{
};

// The hidden files of runs that were killed before putting them in place. Each program's next
// run deletes its own dead runs' files from the folders it writes to, and only once it holds
// its single-instance lock; the files of the other program, of a run whose process still runs
// (another user's copy), of an unnamed program, and a user's own file stay.
TEST_F(ArchivosDejadosTest, TheNextRunOfAProgramRemovesWhatItsKilledRunsLeft)
{
    grabarDeclaracion(*ws.openDb(), { { QStringLiteral("Efectivo"), QStringLiteral("10") } }, {});
    const QString vivo = QString::number(QCoreApplication::applicationPid());
    const struct {
        const char* programa;
        const char* otro;
        QStringList carpetas; // where it writes its results
    } casos[] = {
        { "decsummary", "deccheck", { ws.rptDir(), ws.tmpDir() } },
        { "deccheck", "decsummary", { ws.tmpDir() } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        const QString programa = QString::fromLatin1(c.programa);
        const QString otro = QString::fromLatin1(c.otro);
        const QString muerto = QString::fromLatin1(kProcesoMuerto);
        QStringList propios, ajenos;
        for (const QString& carpeta : c.carpetas) {
            propios << carpeta + QStringLiteral(".00000007.PRN.nuevo-%1-%2-1").arg(programa, muerto)
                    << carpeta + QStringLiteral(".0947-20150.TXT.nuevo-%1-%2-12").arg(programa, muerto);
            ajenos << carpeta + QStringLiteral(".A.TXT.nuevo-%1-%2-1").arg(otro, muerto)
                   << carpeta + QStringLiteral(".A.TXT.nuevo-%1-%2-2").arg(programa, vivo)
                   << carpeta + QStringLiteral(".A.TXT.nuevo-%1-3").arg(muerto)
                   << carpeta + QStringLiteral(".notas.nuevo-%1").arg(programa);
        }
        for (const QString& ruta : propios + ajenos) {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
            f.write("a medias");
        }
        const auto existen = [](const QStringList& rutas) {
            QStringList hay;
            for (const QString& r : rutas)
                if (QFile::exists(r))
                    hay << r;
            return hay;
        };

        {
            // A live run holds the lock: its files may be any of these, so none goes.
            const win::SingleInstance enCurso(programa, carpetaRuntime(ws));
            ASSERT_FALSE(enCurso.PrevInstance());
            EXPECT_EQ(ejecutar(ws, programa, { lineaComando() }).estado, 1);
            EXPECT_EQ(existen(propios), propios);
        }
        const Corrida r = ejecutar(ws, programa, { lineaComando() });
        EXPECT_EQ(r.estado, 0) << r.error.toStdString();
        EXPECT_EQ(existen(propios), QStringList());
        EXPECT_EQ(existen(ajenos), ajenos);
        for (const QString& ruta : ajenos)
            QFile::remove(ruta);
    }
}

// The folder as the command names it may differ in case from the one on disk, where the files
// were written; and a killed run's process number may come back to the run that cleans: its
// files go all the same.
TEST(ArchivosDejados, InTheFolderOnDiskAndUnderThisRunsOwnNumber)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkdir(QStringLiteral("rpt")));
    const QString carpeta = raiz.path() + QStringLiteral("/rpt/");
    const QStringList dejados { carpeta + QStringLiteral(".A.PRN.nuevo-decsummary-%1-1").arg(kProcesoMuerto),
        carpeta + QStringLiteral(".B.PRN.nuevo-decsummary-%1-2").arg(QCoreApplication::applicationPid()) };
    for (const QString& ruta : dejados) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    }
    hostprograms::QuitarArchivosDejados(QStringLiteral("decsummary"), { raiz.path() + QStringLiteral("/RPT/") });
    for (const QString& ruta : dejados)
        EXPECT_FALSE(QFile::exists(ruta)) << ruta.toStdString();
}

} // namespace
