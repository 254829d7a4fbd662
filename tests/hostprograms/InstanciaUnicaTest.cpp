// The previous-instance check of decsummary and deccheck, started as processes: whatever is left
// at the lock's path (the file of a copy that ended, or something that is no lock file at all),
// of two copies exactly one runs, and a running copy keeps the next out even once its lock file
// has a second name; a run that cannot have the lock does not run, and says why.
#include "AyudaProgramas.h"

#include "support/EntradasAjenas.h"
#include "support/OtroProceso.h"
#include "support/VariableDeEntorno.h"
#include "support/Workspace.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace hostprogtest;

namespace
{

const QString kRechazo = QStringLiteral("La aplicación ya se encuentra en Ejecución");

TEST(InstanciaUnica, DeDosCopiasSoloUnaCorreHayaLoQueHayaEnLaRutaDelBloqueo)
{
    struct Caso {
        std::string nombre;
        std::function<bool(const QString& ruta, const QString& programa)> dejar;
        bool ajeno = false; // no lock file: put aside
        // Done once the other copy holds the lock; such a case is tried only with one.
        std::function<bool(const QString& ruta)> mientrasCorre = {};
    };
    std::vector<Caso> casos = {
        { "nothing", [](const QString&, const QString&) { return true; } },
        { "an empty lock file",
            [](const QString& r, const QString&) { return QFile(r).open(QIODevice::WriteOnly); } },
        { "the lock file of a copy that was killed",
            [](const QString& r, const QString& programa) {
                support::OtroProceso muerto(
                    support::OtroProceso::Retiene::Bloqueo, QFileInfo(r).path(), programa);
                muerto.matar();
                return muerto.listo() && QFile::exists(r);
            } },
        // As a backup that links files leaves it: the running copy still holds it.
        { "the lock file of a running copy, given a second name",
            [](const QString&, const QString&) { return true; }, false, support::DarOtroNombre },
    };
    for (const support::EntradaAjena& a : support::EntradasAjenas())
        casos.push_back({ a.nombre, [&a](const QString& r, const QString&) { return a.dejar(r); }, true });

    for (const QString programa : { QStringLiteral("decsummary"), QStringLiteral("deccheck") }) {
        const test::Workspace ws;
        int n = 0;
        for (const Caso& c : casos) {
            for (const bool otraCopia : { false, true }) {
                if (c.mientrasCorre && !otraCopia)
                    continue;
                SCOPED_TRACE(programa.toStdString() + " over " + c.nombre
                    + (otraCopia ? ", another copy running" : ""));
                // A runtime folder of each case's own.
                const QString carpeta = carpetaRuntime(ws, QStringLiteral("run-%1").arg(++n));
                const QString ruta = carpeta + u'/' + programa + QStringLiteral(".lock");
                if (!c.dejar(ruta, programa)) {
                    EXPECT_TRUE(c.ajeno) << "could not make it";
                    continue; // the other user's file, not root
                }
                const QString antes = support::Describir(ruta);
                // The other copy starts first, over what was left, and holds the lock.
                std::unique_ptr<support::OtroProceso> otra;
                if (otraCopia)
                    otra = std::make_unique<support::OtroProceso>(
                        support::OtroProceso::Retiene::Bloqueo, carpeta, programa);
                if (c.mientrasCorre)
                    ASSERT_TRUE(c.mientrasCorre(ruta));
                const QString otroNombre = support::Describir(support::OtroNombre(ruta));
                const auto correr = [&] {
                    return ejecutar(ws, programa, { lineaComando() }, QStringLiteral("run-%1").arg(n));
                };
                const Corrida r = correr();
                EXPECT_EQ(r.error.contains(kRechazo), otraCopia) << r.error.toStdString();
                EXPECT_FALSE(r.error.contains(QStringLiteral("archivo de bloqueo"))) << r.error.toStdString();
                if (otraCopia) {
                    EXPECT_EQ(r.estado, 1);
                    // Once the other copy is gone (killed), a run goes ahead.
                    otra->matar();
                    const Corrida despues = correr();
                    EXPECT_FALSE(despues.error.contains(kRechazo)) << despues.error.toStdString();
                    EXPECT_FALSE(despues.error.contains(QStringLiteral("archivo de bloqueo")))
                        << despues.error.toStdString();
                }
                EXPECT_FALSE(QFile::exists(ruta)) << "the lock file of a run that ended stays";
                if (c.ajeno)
                    EXPECT_EQ(support::Describir(support::Apartado(ruta)).toStdString(), antes.toStdString())
                        << "put aside whole";
                EXPECT_EQ(
                    support::Describir(support::OtroNombre(ruta)).toStdString(), otroNombre.toStdString())
                    << "a file's other name is left whole";
            }
        }
    }
}

// No folder of the user's own where the lock could be: the program does not run, and its message
// names the lock file in each folder it looked at.
TEST(InstanciaUnica, SinCarpetaPrivadaParaElBloqueoNoCorreYLoDice)
{
    const test::Workspace ws;
    const QString archivo = ws.root() + QStringLiteral("/no-es-carpeta");
    ASSERT_TRUE(QFile(archivo).open(QIODevice::WriteOnly));
    // The runtime folder, the one Qt would take instead under the temporary folder, the one under
    // the cache folder: none can be made.
    const support::VariableDeEntorno temporal("TMPDIR", QFile::encodeName(archivo));
    const support::VariableDeEntorno cache("XDG_CACHE_HOME", QFile::encodeName(archivo));
    for (const QString programa : { QStringLiteral("decsummary"), QStringLiteral("deccheck") }) {
        SCOPED_TRACE(programa.toStdString());
        const Corrida r = ejecutar(ws, programa, { lineaComando() }, QStringLiteral("no-es-carpeta"));
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(r.error.contains(QStringLiteral(
            "Presentación Varquela: No se pudo tomar el archivo de bloqueo %1/%2.lock ni "
            "%1/decform-runtime-%3/%2.lock, que evita que se ejecuten dos copias del programa a la vez")
                                         .arg(archivo, programa)
                                         .arg(::geteuid())))
            << r.error.toStdString();
    }
}

} // namespace
