#include "BaseDePrueba.h"

#include "basic/DateTime.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"
#include "shared/core/Spool.h"

#include <QSet>
#include <thread>

using namespace shared;

namespace {

class SpoolTest : public BaseDePrueba {
protected:
    void TearDown() override
    {
        basic::Clock::reset();
        BaseDePrueba::TearDown();
    }
};

TEST_F(SpoolTest, FirstRegistrationOfAnEmptyRegister)
{
    basic::Clock::setFixed(QDateTime(QDate(2016, 3, 15), QTime(9, 45)));
    EXPECT_EQ(RegistrarSpool("VQN069", 6, "20100066603"), "00000001.PRN");
    auto rs = db().OpenRecordset("SELECT * FROM SPOOL", jet::dbOpenSnapshot);
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->Fields("CodRep").Value().text(), "VQN069");
    EXPECT_EQ(rs->Fields("Secuencia").Value().text(), "000001");
    EXPECT_EQ(rs->Fields("Archivo").Value().text(), "00000001.PRN");
    EXPECT_EQ(rs->Fields("Fecha").Value().rawDate(), QDateTime(QDate(2016, 3, 15), QTime(0, 0)));
    EXPECT_EQ(rs->Fields("Usuario").Value().text(), "USR1");
    EXPECT_EQ(rs->Fields("TIP_DOC_D").Value().text(), "6");
    EXPECT_EQ(rs->Fields("Doc_id_d").Value().text(), "20100066603");
}

TEST_F(SpoolTest, FileNumbersRunOverEveryCodeAndSequencesPerCode)
{
    for (int i = 1; i <= 12; ++i)
        insertar("SPOOL", {i % 2 ? "VQN071" : "VQN073", QString("%1").arg(i, 6, 10, QChar('0')),
                           QString("%1.PRN").arg(i, 8, 10, QChar('0')), basic::Variant::null(), "", "6", "1"});
    EXPECT_EQ(RegistrarSpool("VQN069", 6, "20100066603"), "00000013.PRN");
    EXPECT_EQ(db().Lookup("SELECT Secuencia FROM SPOOL WHERE Archivo='00000013.PRN'").text(), "000001");
    EXPECT_EQ(RegistrarSpool("VQN071", 6, "20100066603"), "00000014.PRN");
    EXPECT_EQ(db().Lookup("SELECT Secuencia FROM SPOOL WHERE Archivo='00000014.PRN'").text(), "000012");
}

TEST_F(SpoolTest, SummaryRowsShareTheNumberingAndStrayNamesAreSkipped)
{
    insertar("SPOOL", {"VQN070", "000001", "00000020.PRN", basic::Variant::null(), "", "06", "20100066603    "});
    insertar("SPOOL", {"VQN069", "000001", "ZZZZZZZZ.PRN", basic::Variant::null(), "", "6", "1"});
    EXPECT_EQ(RegistrarSpool("VQN069", 6, "20100066603"), "00000021.PRN");
    EXPECT_EQ(db().Lookup("SELECT Secuencia FROM SPOOL WHERE Archivo='00000021.PRN'").text(), "000002");
}

TEST_F(SpoolTest, AFailedRegistrationAddsNothing)
{
    db().Execute("DROP TABLE SPOOL");
    EXPECT_ANY_THROW(RegistrarSpool("VQN069", 6, "20100066603"));
}

TEST_F(SpoolTest, TwoProgramsRegisteringAtOnceNeverShareAFile)
{
    // Two connections, as decform and decsummary hold, each registering in its own thread.
    constexpr int kPorPrograma = 25;
    QStringList nombres[2];
    std::string errores[2];
    auto programa = [&](int i, const QString& codigo) {
        try {
            auto base = jet::Database::open(rutaBase());
            for (int k = 0; k < kPorPrograma; ++k)
                nombres[i] << RegistrarSpoolEn(*base, codigo, "06", "20100066603", "USR1", QDateTime::currentDateTime());
        } catch (const std::exception& e) {
            errores[i] = e.what();
        }
    };
    std::thread a(programa, 0, QStringLiteral("VQN069"));
    std::thread b(programa, 1, QStringLiteral("VQN070"));
    a.join();
    b.join();
    ASSERT_EQ(errores[0], "");
    ASSERT_EQ(errores[1], "");
    QSet<QString> todos;
    for (const auto& lista : nombres)
        for (const auto& n : lista)
            todos.insert(n);
    EXPECT_EQ(todos.size(), 2 * kPorPrograma);
    EXPECT_EQ(db().Lookup("SELECT count(*) FROM SPOOL").toLong(), 2 * kPorPrograma);
    EXPECT_EQ(db().Lookup("SELECT max(Secuencia) FROM SPOOL WHERE CodRep='VQN070'").text(), "000025");
}

} // namespace
