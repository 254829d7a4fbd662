// A command line whose fields would name files outside the result folders, or that
// arrives split into several arguments, is refused before anything is touched.
#include "AyudaProgramas.h"

#include "support/Workspace.h"

#include "jet/Database.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

using namespace hostprogtest;

namespace
{

// Lists every file, hidden ones included, under raiz and its subfolders, sorted so that two
// listings of an unchanged tree compare equal whatever order the iterator walks in.
QStringList archivosDe(const QString& raiz)
{
    QStringList archivos;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!f.contains(QLatin1String("/run/"))) // the runtime folder's lock comes and goes
            archivos << f;
    }
    archivos.sort();
    return archivos;
}

TEST(LineaComandoInvalida, IsRefusedWithAMessageAndNoFileTouched)
{
    struct Caso {
        const char* programa;
        QStringList argumentos;
        const char* campo; // the field the message names; empty: the argument count
    };
    const QString ruc = QString::fromLatin1(kRuc);
    // The two cases that pass "06" and the RUC as separate arguments stand for a command line
    // split apart, so they name no field.
    const QList<Caso> casos {
        { "decsummary",
            { lineaComando(QStringLiteral("201500"), ruc, QStringLiteral("1"), QStringLiteral("../../x")) },
            "código" },
        { "decsummary", { lineaComando(QStringLiteral("2015*0")) }, "periodo" },
        { "decsummary", { QStringLiteral("06"), ruc }, "" },
        { "deccheck", { lineaComando(QStringLiteral("201500"), QStringLiteral("2010/../../x")) },
            "número de documento" },
        { "deccheck", { lineaComando(QStringLiteral("201500"), ruc, QStringLiteral("\\")) }, "indicador" },
        { "deccheck", { QStringLiteral("06"), ruc }, "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + " " + c.argumentos.join(u'|').toStdString());
        // Each case gets a fresh workspace, so files and spool rows left by one case cannot hide
        // another.
        test::Workspace ws;
        {
            // The inner block ends this db handle's life before the program runs; a second handle
            // is opened afterwards to inspect the result.
            auto db = ws.openDb();
            grabarDeclaracion(*db, {}, { { QStringLiteral("877"), QStringLiteral("1") } });
        }
        // Snapshots of the file list and the ini bytes, compared after the run to prove nothing
        // was written.
        const QStringList antes = archivosDe(ws.root());
        const QByteArray ini = leerArchivo(ws.iniPath());
        const Corrida r = ejecutar(ws, QLatin1String(c.programa), c.argumentos);
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(r.error.contains(QStringLiteral("La línea de comando no es válida")))
            << r.error.toStdString();
        // An empty campo makes this false, so only the generic message is checked.
        if (*c.campo)
            EXPECT_TRUE(r.error.contains(QStringLiteral("el campo %1").arg(QString::fromUtf8(c.campo))))
                << r.error.toStdString();
        EXPECT_EQ(archivosDe(ws.root()), antes);
        EXPECT_EQ(leerArchivo(ws.iniPath()), ini);
        auto db = ws.openDb();
        // Zero SPOOL rows means the refused run queued nothing.
        EXPECT_EQ(db->Lookup(QStringLiteral("SELECT Count(*) FROM SPOOL")).toLong(), 0);
    }
}

} // namespace
