#include "support/TempFolderTest.h"
#include "support/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

class PlantillasWorkspaceTest : public TempFolderTest
{
protected:
    void plantilla(const QString& nombre)
    {
        ASSERT_TRUE(QDir().mkpath(path(nombre + QStringLiteral("/sys"))));
        writeFile(nombre + QStringLiteral("/READY"), {});
    }
    bool existe(const QString& nombre) const { return QFileInfo::exists(path(nombre)); }
};

// Another build of the same program (a copied build folder beside its original, a relinked
// program) may still be copying its template: only templates no process holds are removed.
TEST_F(PlantillasWorkspaceTest, OnlyTemplatesNoProcessUsesAreRemoved)
{
    for (const char* n : { "test_x-propia", "test_x-en_uso", "test_x-sin_uso", "test_xy-otro_programa" })
        plantilla(QString::fromLatin1(n));
    plantilla(QStringLiteral("test_x-a_medias.build"));
    const int enUso = test::AbrirUsoPlantilla(path(QStringLiteral("test_x-en_uso.uso")), LOCK_SH);
    ASSERT_GE(enUso, 0);

    test::QuitarPlantillasSinUso(m_dir.path(), QStringLiteral("test_x-"), QStringLiteral("test_x-propia"));
    EXPECT_TRUE(existe(QStringLiteral("test_x-propia/READY")));
    EXPECT_TRUE(existe(QStringLiteral("test_x-en_uso/READY")));
    EXPECT_TRUE(existe(QStringLiteral("test_xy-otro_programa/READY")));
    EXPECT_FALSE(existe(QStringLiteral("test_x-sin_uso")));
    EXPECT_FALSE(existe(QStringLiteral("test_x-sin_uso.uso")));
    EXPECT_FALSE(existe(QStringLiteral("test_x-a_medias.build")));

    // Once its user has ended, the template goes too.
    ::close(enUso);
    test::QuitarPlantillasSinUso(m_dir.path(), QStringLiteral("test_x-"), QStringLiteral("test_x-propia"));
    EXPECT_FALSE(existe(QStringLiteral("test_x-en_uso")));
    EXPECT_TRUE(existe(QStringLiteral("test_x-propia/READY")));
}

// Whether some process waits for a lock on the file of inode `inodo` (a "->" line of /proc/locks).
bool alguienEspera(ino_t inodo)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fin = ':' + QByteArray::number(qulonglong(inodo)) + ' ';
    for (const QByteArray& linea : locks.readAll().split('\n'))
        if (linea.contains("->") && linea.contains(fin))
            return true;
    return false;
}

// A user that opened the use file just as a cleaner removed it locks the file that stands,
// never the removed one, so the next cleaner sees it.
TEST_F(PlantillasWorkspaceTest, AUserLocksTheUseFileThatStands)
{
    const QString uso = path(QStringLiteral("test_x-a.uso"));
    const int limpiador = test::AbrirUsoPlantilla(uso, LOCK_EX);
    ASSERT_GE(limpiador, 0);
    struct stat viejo = {};
    ASSERT_EQ(::fstat(limpiador, &viejo), 0);
    int usuario = -1;
    std::thread espera([&] { usuario = test::AbrirUsoPlantilla(uso, LOCK_SH); });
    const bool esperando = QTest::qWaitFor([&] { return alguienEspera(viejo.st_ino); }, 10000);
    ASSERT_TRUE(QFile::remove(uso));
    ::close(limpiador);
    espera.join();
    ASSERT_TRUE(esperando) << "the user never waited on the cleaner's file";
    ASSERT_GE(usuario, 0);
    struct stat bloqueado = {};
    struct stat enLaRuta = {};
    ASSERT_EQ(::fstat(usuario, &bloqueado), 0);
    ASSERT_EQ(::stat(QFile::encodeName(uso).constData(), &enLaRuta), 0);
    EXPECT_EQ(bloqueado.st_ino, enLaRuta.st_ino);
    EXPECT_LT(test::AbrirUsoPlantilla(uso, LOCK_EX | LOCK_NB), 0);
    ::close(usuario);
}

} // namespace
