/*
 * Locates, reads and compares golden files for import tests, all under the source tree's
 * tests/golden/imports folder with one subfolder per case.
 */
#pragma once

#include "platform/basic/Strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

inline QString RutaGolden(const QString& caso, const QString& nombre)
{
    return QStringLiteral(DEC_SOURCE_DIR "/tests/golden/imports/") + caso + u'/' + nombre;
}

inline QByteArray LeerGolden(const QString& caso, const QString& nombre)
{
    QFile f(RutaGolden(caso, nombre));
    // A missing file records a failure and returns empty bytes, so the comparison fails too.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "golden file missing: " << f.fileName().toStdString();
    return f.readAll();
}

// Compares bytes with tests/golden/imports/<caso>/<nombre>. A missing golden file fails;
// DEC_UPDATE_GOLDEN=1 writes it on purpose (review the diff before committing).
inline void CompararGolden(const QString& caso, const QString& nombre, const QByteArray& real)
{
    const QString ruta = RutaGolden(caso, nombre);
    if (qEnvironmentVariable("DEC_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(real);
        return;
    }
    // On a mismatch the actual bytes are printed decoded as Windows-1252 text.
    EXPECT_EQ(LeerGolden(caso, nombre), real) << "differs from " << ruta.toStdString() << "\n--- actual ---\n"
                                              << basic::FromWindows1252(real).toStdString();
}
