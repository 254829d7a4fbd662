// The previous-instance check of decsummary and deccheck, started as processes: a lock file
// left by a copy that ended never keeps the next run out; a running copy does.
#include "AyudaProgramas.h"

#include "support/OtroProceso.h"
#include "support/Workspace.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

using namespace hostprogtest;

namespace
{

const QString kRechazo = QStringLiteral("La aplicación ya se encuentra en Ejecución");

TEST(InstanciaUnica, SoloUnaCopiaEnEjecucionRechazaLaCorrida)
{
    enum class Deja { Vacio, CopiaMatada, CopiaViva };
    const struct {
        const char* nombre;
        Deja deja;
    } casos[] = {
        { "an empty lock file", Deja::Vacio },
        { "the lock file of a copy that was killed", Deja::CopiaMatada },
        { "a running copy", Deja::CopiaViva },
    };
    for (const char* programa : { "decsummary", "deccheck" }) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(programa) + " after " + c.nombre);
            const test::Workspace ws;
            const QString carpeta = carpetaRuntime(ws);
            std::unique_ptr<support::OtroProceso> otro;
            if (c.deja == Deja::Vacio) {
                QFile f(carpeta + u'/' + QString::fromLatin1(programa) + QStringLiteral(".lock"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            } else {
                otro = std::make_unique<support::OtroProceso>(
                    support::OtroProceso::Retiene::Bloqueo, carpeta, QString::fromLatin1(programa));
                ASSERT_TRUE(otro->listo());
                if (c.deja == Deja::CopiaMatada)
                    otro->matar();
            }
            const Corrida r = ejecutar(ws, QString::fromLatin1(programa), { lineaComando() });
            EXPECT_EQ(r.error.contains(kRechazo), c.deja == Deja::CopiaViva) << r.error.toStdString();
            if (c.deja == Deja::CopiaViva)
                EXPECT_EQ(r.estado, 1);
        }
    }
}

} // namespace
