#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Compares bytes with tests/golden/trialbalance/<caso>/<nombre> (files for the user: UTF-8). A
// missing golden file fails;
// DEC_UPDATE_GOLDEN=1 writes it on purpose (review the diff before committing).
inline void CompararGolden(const QString& caso, const QString& nombre, const QByteArray& real)
{
    const QString ruta = QStringLiteral(DEC_SOURCE_DIR "/tests/golden/trialbalance/") + caso + u'/' + nombre;
    if (qEnvironmentVariable("DEC_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(real);
        return;
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "golden file missing: " << ruta.toStdString()
                                             << " (create it on purpose with DEC_UPDATE_GOLDEN=1)";
    EXPECT_EQ(f.readAll(), real) << "differs from " << ruta.toStdString() << "\n--- actual ---\n"
                                 << real.toStdString();
}

inline QByteArray LeerBytes(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}
