#include "win/SingleInstance.h"
#include "win/FileLock.h"
#include "win/RuntimeFolder.h"

#include "support/EntradasAjenas.h"
#include "support/Guardias.h"
#include "support/OtroProceso.h"
#include "support/VariableDeEntorno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace win;

namespace
{

QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(bytes);
}

const QByteArray kMiPid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';

} // namespace

// Every program's lock, in each state its path can be found in, with two copies of the program
// started over it at the same moment: a running copy keeps both out, even once its file has a
// second name, and otherwise exactly one of them runs. The states are what a program killed at
// any moment leaves (an empty file: killed between making the file and writing it), files no
// copy holds, which are taken over, and whatever else an accident or another tool may leave at
// the path, which is put aside whole and unfollowed. Once the copy that runs is gone (killed),
// the next takes the lock and runs alone; a file's other name is left whole throughout.
TEST(SingleInstance, OfTwoCopiesStartedTogetherOnlyOneRunsWhateverIsAtThePath)
{
    struct Estado {
        const char* nombre;
        std::function<bool(const QString& ruta)> dejar;
        bool vivo = false; // a running copy holds the lock
        bool ajeno = false; // no lock file: put aside
    };
    std::unique_ptr<support::OtroProceso> otro;
    const QString* programaActual = nullptr;
    std::vector<Estado> estados = {
        { "empty", [](const QString& r) { return escribir(r, {}), true; } },
        { "garbage", [](const QString& r) { return escribir(r, QByteArray("\xff\xfe\0zz\n", 6)), true; } },
        { "left by a copy that was killed",
            [&](const QString& r) {
                support::OtroProceso muerto(
                    support::OtroProceso::Retiene::Bloqueo, QFileInfo(r).path(), *programaActual);
                EXPECT_EQ(contenido(r), QByteArray::number(muerto.pid()) + '\n');
                muerto.matar();
                return muerto.listo() && QFile::exists(r);
            } },
        { "held by a running copy",
            [&](const QString& r) {
                otro = std::make_unique<support::OtroProceso>(
                    support::OtroProceso::Retiene::Bloqueo, QFileInfo(r).path(), *programaActual);
                return otro->listo();
            },
            true },
        // As a backup that links files leaves it: the file is still held, and its lock counts.
        { "held by a running copy, its file given a second name",
            [&](const QString& r) {
                otro = std::make_unique<support::OtroProceso>(
                    support::OtroProceso::Retiene::Bloqueo, QFileInfo(r).path(), *programaActual);
                return otro->listo() && support::DarOtroNombre(r);
            },
            true },
    };
    for (const support::EntradaAjena& a : support::EntradasAjenas())
        estados.push_back({ a.nombre, a.dejar, false, true });

    for (const QString programa :
        { QStringLiteral("decform"), QStringLiteral("decsummary"), QStringLiteral("deccheck") }) {
        programaActual = &programa;
        for (const Estado& e : estados) {
            SCOPED_TRACE(programa.toStdString() + ", lock path holding " + e.nombre);
            QTemporaryDir carpeta;
            const QString ruta = carpeta.filePath(programa + ".lock");
            if (!e.dejar(ruta)) {
                EXPECT_TRUE(e.ajeno) << "could not make it";
                std::cout << "[ SKIPPED  ] " << programa.toStdString() << ", " << e.nombre
                          << ": needs root\n";
                continue;
            }
            // Not read when it is a pipe: opening one waits for a writer.
            const QString antes = e.ajeno ? support::Describir(ruta) : QString::fromLatin1(contenido(ruta));
            const QString otroNombre = support::Describir(support::OtroNombre(ruta));

            std::unique_ptr<support::OtroProceso> copias[2];
            for (auto& c : copias)
                c = support::OtroProceso::enEspera(
                    support::OtroProceso::Retiene::Bloqueo, carpeta.path(), programa);
            for (auto& c : copias)
                c->soltar();
            QByteArrayList respuestas;
            support::OtroProceso* corre = nullptr;
            for (auto& c : copias) {
                respuestas << c->respuesta();
                if (c->listo())
                    corre = c.get();
            }
            std::sort(respuestas.begin(), respuestas.end());
            EXPECT_EQ(respuestas.join(" / ").toStdString(), e.vivo ? "ocupado / ocupado" : "listo / ocupado");
            if (e.vivo) {
                EXPECT_EQ(QString::fromLatin1(contenido(ruta)).toStdString(), antes.toStdString())
                    << "a running copy's file is left alone";
                corre = otro.get();
            } else if (corre) {
                // The holder's process id, for people who look.
                EXPECT_EQ(contenido(ruta), QByteArray::number(corre->pid()) + '\n');
            }
            if (e.ajeno)
                EXPECT_EQ(support::Describir(support::Apartado(ruta)).toStdString(), antes.toStdString())
                    << "put aside whole";
            else
                EXPECT_EQ(support::Apartado(ruta).toStdString(), "") << "a lock file is not put aside";
            EXPECT_TRUE(SingleInstance(programa, carpeta.path()).PrevInstance());
            // Another program's lock is another lock.
            EXPECT_TRUE(SingleInstance(QStringLiteral("otro"), carpeta.path()).holdsLock());

            ASSERT_NE(corre, nullptr);
            corre->matar();
            {
                const SingleInstance siguiente(programa, carpeta.path());
                EXPECT_TRUE(siguiente.holdsLock()) << siguiente.errorString().toStdString();
                EXPECT_EQ(contenido(ruta), kMiPid);
                EXPECT_TRUE(SingleInstance(programa, carpeta.path()).PrevInstance()) << "it runs alone";
            }
            EXPECT_FALSE(QFile::exists(ruta)) << "the lock file of a copy that ended stays";
            EXPECT_EQ(support::Describir(support::OtroNombre(ruta)).toStdString(), otroNombre.toStdString())
                << "a file's other name is left whole";
            otro.reset();
        }
    }
}

// A copy whose lock file was moved from the path or replaced there while it ran removes, when it
// ends, only its own file: what the path names then (a later copy's lock file, another file)
// stays, and a third copy does not run beside the second.
TEST(SingleInstance, ACopyThatEndsRemovesOnlyItsOwnFile)
{
    for (const bool reemplazado : { false, true }) {
        SCOPED_TRACE(
            reemplazado ? "replaced by another file" : "moved away, a later copy's file in its place");
        QTemporaryDir tmp;
        const QString ruta = tmp.filePath("decform.lock");
        auto primera = std::make_unique<SingleInstance>(QStringLiteral("decform"), tmp.path());
        ASSERT_TRUE(primera->holdsLock());
        std::unique_ptr<SingleInstance> segunda;
        if (reemplazado) {
            escribir(tmp.filePath("otro"), "de otro programa\n");
            ASSERT_EQ(::rename(QFile::encodeName(tmp.filePath("otro")).constData(),
                          QFile::encodeName(ruta).constData()),
                0);
        } else {
            ASSERT_TRUE(QFile::rename(ruta, ruta + ".movido"));
            segunda = std::make_unique<SingleInstance>(QStringLiteral("decform"), tmp.path());
            ASSERT_TRUE(segunda->holdsLock());
        }
        const QString antes = support::Describir(ruta);
        primera.reset();
        EXPECT_EQ(support::Describir(ruta).toStdString(), antes.toStdString());
        if (segunda)
            EXPECT_TRUE(SingleInstance(QStringLiteral("decform"), tmp.path()).PrevInstance());
    }
}

TEST(SingleInstance, TwoHoldersInOneProcessAreTwoCopies)
{
    QTemporaryDir tmp;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("decform"), tmp.path());
    EXPECT_TRUE(first->holdsLock());
    EXPECT_TRUE(SingleInstance(QStringLiteral("decform"), tmp.path()).PrevInstance());
    first.reset();
    EXPECT_TRUE(SingleInstance(QStringLiteral("decform"), tmp.path()).holdsLock());
}

// As a user other than root: a copy holds the lock in the folder the variable names, then its
// file is made unreadable (mode 000), as a user's chmod may leave it. A second copy cannot open
// the file to try its lock and must still find it held. Exits 0 when it does and the file stays
// at the path.
constexpr const char* kVariableSinPermiso = "DEC_PRUEBA_BLOQUEO_SIN_PERMISO";

int CopiaConArchivoIlegible()
{
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
        return 2;
    const QString ruta = qEnvironmentVariable(kVariableSinPermiso) + QStringLiteral("/decform.lock");
    const FileLock primera(ruta);
    if (primera.state() != FileLock::State::Held || ::chmod(QFile::encodeName(ruta).constData(), 0) != 0)
        return 3;
    const FileLock segunda(ruta);
    if (segunda.state() != FileLock::State::HeldElsewhere)
        return 4;
    return support::Apartado(ruta).isEmpty() ? 0 : 5;
}

const bool registrado = [] {
    support::RegistrarHijo(kVariableSinPermiso, CopiaConArchivoIlegible);
    return true;
}();

TEST(SingleInstance, ALockFileItsUserMayNotOpenStillKeepsASecondCopyOut)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to run the copies as another user";
    QTemporaryDir tmp;
    const QString carpeta = tmp.filePath("privada");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    ASSERT_EQ(::chown(QFile::encodeName(carpeta).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0711), 0);
    QProcess copia;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(kVariableSinPermiso, carpeta);
    copia.setProcessEnvironment(entorno);
    copia.setProcessChannelMode(QProcess::ForwardedChannels);
    copia.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(copia.waitForFinished(30000));
    EXPECT_EQ(copia.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copia.exitCode(), 0) << "2: no other user; 3: no first lock; 4: the second copy got by; "
                                      "5: the held file was put aside";
}

// A lock that cannot be had says why in the user's words, the system's reason included.
TEST(SingleInstance, ALockThatCannotBeHadSaysWhyInSpanish)
{
    QTemporaryDir tmp;
    escribir(tmp.filePath("archivo"), "x");
    const struct {
        QString ruta;
        const char* porque;
    } casos[] = {
        { tmp.filePath("falta/decform.lock"), "no se pudo abrir su carpeta (no existe el archivo o la carpeta)" },
        { tmp.filePath("archivo/decform.lock"),
            "no se pudo abrir su carpeta (una parte de la ruta no es una carpeta)" },
    };
    for (const auto& c : casos) {
        const FileLock lock(c.ruta);
        EXPECT_EQ(lock.state(), FileLock::State::Unavailable) << c.ruta.toStdString();
        EXPECT_EQ(lock.errorString().toStdString(), c.porque);
    }
}

// A folder another user could write to, enter or swap would let them make the lock file first
// and keep the program out: the lock is only taken in a folder of the user's own. A program
// that cannot have one does not run unknowingly beside another: the message it shows names the
// lock file it could not take.
TEST(SingleInstance, OnlyAPrivateFolderOfTheUsersOwnIsUsed)
{
    QTemporaryDir tmp;
    const QString privada = tmp.filePath("privada");
    ASSERT_TRUE(MakePrivateFolder(privada)) << "a missing folder is made private";
    EXPECT_EQ(QFileInfo(privada).permissions() & 0x0077, 0);
    EXPECT_TRUE(MakePrivateFolder(privada)) << "and accepted again";

    const struct {
        const char* nombre;
        std::function<QString()> hacer;
    } ajenas[] = {
        { "world-writable",
            [&] {
                QDir().mkpath(tmp.filePath("abierta"));
                ::chmod(QFile::encodeName(tmp.filePath("abierta")), 01777);
                return tmp.filePath("abierta");
            } },
        { "others may enter",
            [&] {
                QDir().mkpath(tmp.filePath("legible"));
                ::chmod(QFile::encodeName(tmp.filePath("legible")), 0755);
                return tmp.filePath("legible");
            } },
        { "a link to a private folder",
            [&] {
                QFile::link(privada, tmp.filePath("enlace"));
                return tmp.filePath("enlace");
            } },
        { "a file",
            [&] {
                escribir(tmp.filePath("archivo"), "x");
                return tmp.filePath("archivo");
            } },
    };
    for (const auto& a : ajenas) {
        SCOPED_TRACE(a.nombre);
        const QString carpeta = a.hacer();
        EXPECT_FALSE(MakePrivateFolder(carpeta));
        const SingleInstance instancia(QStringLiteral("decform"), carpeta);
        EXPECT_FALSE(instancia.holdsLock());
        EXPECT_FALSE(instancia.PrevInstance());
        EXPECT_EQ(instancia.errorString(),
            "No se pudo tomar el archivo de bloqueo " + carpeta
                + "/decform.lock, que evita que se ejecuten dos copias del programa a la vez: su carpeta no "
                  "es privada del usuario (suya y sin acceso para otros usuarios) ni se pudo crear así.");
        EXPECT_FALSE(QFile::exists(carpeta + "/decform.lock"));
    }
}

// The runtime folder named by the environment is used only when private; otherwise the
// per-user folder Qt takes in the temporary folder, and when another user made that one first,
// one under the user's cache folder.
TEST(SingleInstance, TheRuntimeFolderFallsBackToFoldersOfTheUsersOwn)
{
    QTemporaryDir tmp;
    for (const char* c : { "runtime", "temporal", "cache" })
        QDir(tmp.path()).mkdir(QString::fromLatin1(c));
    ::chmod(QFile::encodeName(tmp.filePath("runtime")), 0700);
    const support::VariableDeEntorno runtime("XDG_RUNTIME_DIR", QFile::encodeName(tmp.filePath("runtime")));
    const support::VariableDeEntorno temporal("TMPDIR", QFile::encodeName(tmp.filePath("temporal")));
    const support::VariableDeEntorno cache("XDG_CACHE_HOME", QFile::encodeName(tmp.filePath("cache")));
    EXPECT_EQ(PrivateRuntimeFolder(), tmp.filePath("runtime"));

    ::chmod(QFile::encodeName(tmp.filePath("runtime")), 01777);
    const QString enTemporal = PrivateRuntimeFolder();
    EXPECT_TRUE(enTemporal.startsWith(tmp.filePath("temporal/"))) << enTemporal.toStdString();
    EXPECT_TRUE(MakePrivateFolder(enTemporal));

    ::chmod(QFile::encodeName(enTemporal), 01777); // as if another user had made it
    const QString propia = PrivateRuntimeFolder();
    EXPECT_TRUE(propia.startsWith(tmp.filePath("cache/"))) << propia.toStdString();
    EXPECT_TRUE(MakePrivateFolder(propia));
    EXPECT_TRUE(QFileInfo(SingleInstance(QStringLiteral("decform")).lockFilePath()).path() == propia);

    // None of them private: the message names the lock file in each, the one in the folder the
    // environment names first.
    ::chmod(QFile::encodeName(propia), 01777);
    EXPECT_EQ(PrivateRuntimeFolder(), QString());
    const QString nombrada = tmp.filePath("runtime");
    const SingleInstance sinCarpeta(QStringLiteral("decform"));
    EXPECT_FALSE(sinCarpeta.holdsLock() || sinCarpeta.PrevInstance());
    EXPECT_TRUE(sinCarpeta.errorString().startsWith(
        "No se pudo tomar el archivo de bloqueo " + nombrada + "/decform.lock ni " + propia + "/decform.lock, "))
        << sinCarpeta.errorString().toStdString();
}
