#include "BaseDePrueba.h"

#include "basic/DateTime.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"
#include "shared/core/Spool.h"
#include "support/Workspace.h"

#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>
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

// Stray values, codes in another case and numbers of different widths, numbered alike with the
// indexes and without them.
class SpoolNumeracionTest : public SpoolTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpoolNumeracionTest, NumbersAreNumericMaximaOfTheWellFormedValues)
{
    const struct {
        const char* codRep;
        const char* secuencia;
        const char* archivo;
    } filas[] = {
        {"VQN069", "99", "00000007.PRN"},
        {"VQN069", "000100", "00000003.PRN"}, // numerically above "99", though not as text
        {"vqn069", "000120", "00000005"},     // the code in another case is the same code
        {"VQN069", "12A", "ABC.PRN"},         // counted by neither number
        {"VQN069", " 00500", "0000099.PRN"},  // a blank and seven digits: not counted
        {"VQN069", "", "0000004X.PRN"},
        {"VQN071", "000900", "00000042.PRN"},
        {"VQN072", "ABC", "9999999A.PRN"},
    };
    for (const auto& f : filas)
        insertar("SPOOL", {f.codRep, f.secuencia, f.archivo, basic::Variant::null(), "", "6", "1"});
    if (GetParam())
        CrearIndicesSpool(db());

    const struct {
        const char* codRep;
        const char* archivo;
        const char* secuencia;
    } registros[] = {
        {"VQN069", "00000043.PRN", "000121"},
        {"Vqn071", "00000044.PRN", "000901"},
        {"VQN072", "00000045.PRN", "000001"},
        {"VQN073", "00000046.PRN", "000001"},
        {"VQN069", "00000047.PRN", "000122"},
    };
    for (const auto& r : registros) {
        SCOPED_TRACE(r.archivo);
        EXPECT_EQ(RegistrarSpool(r.codRep, 6, "20100066603"), r.archivo);
        EXPECT_EQ(db().Lookup("SELECT Secuencia FROM SPOOL WHERE Archivo=?", {QString::fromLatin1(r.archivo)}).text(),
                  r.secuencia);
    }
}

INSTANTIATE_TEST_SUITE_P(ConYSinIndices, SpoolNumeracionTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "ConIndices" : "SinIndices"; });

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

// Collects, while it lives, the maxima a connection reads and the engine steps each took.
class MaximosLeidos {
public:
    explicit MaximosLeidos(jet::Database& base) : m_base(base)
    {
        sqlite3_trace_v2(m_base.handle(), SQLITE_TRACE_PROFILE, &MaximosLeidos::anotar, this);
    }
    ~MaximosLeidos() { sqlite3_trace_v2(m_base.handle(), 0, nullptr, nullptr); }
    MaximosLeidos(const MaximosLeidos&) = delete;
    MaximosLeidos& operator=(const MaximosLeidos&) = delete;

    QList<std::pair<QString, int>> consultas; // each statement's text and its steps

private:
    static int anotar(unsigned, void* yo, void* stmt, void*)
    {
        auto* st = static_cast<sqlite3_stmt*>(stmt);
        const int pasos = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
        const QString sql = QString::fromUtf8(sqlite3_sql(st));
        if (sql.startsWith(QLatin1String("SELECT max(")))
            static_cast<MaximosLeidos*>(yo)->consultas.append({sql, pasos});
        return 0;
    }
    jet::Database& m_base;
};

// In a workspace made by decsetup, a registration over a long register reads each number from
// its index, in a few steps, as SQLite plans it on the programs' own connection.
TEST(SpoolIndices, ARegistrationReadsItsNumbersFromTheIndexes)
{
    test::Workspace ws;
    auto base = ws.openDb();
    base->ExecuteRaw(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO SPOOL (CodRep, Secuencia, Archivo) "
        "SELECT 'VQN070', printf('%06d', i), printf('%08d.PRN', i) FROM n"));
    MaximosLeidos leidos(*base);
    EXPECT_EQ(RegistrarSpoolEn(*base, "VQN070", "06", "20100066603", "CONTADOR", QDateTime::currentDateTime()),
              "00020001.PRN");
    EXPECT_EQ(base->Lookup("SELECT Secuencia FROM SPOOL WHERE Archivo='00020001.PRN'").text(), "020001");

    QStringList indices;
    ASSERT_EQ(leidos.consultas.size(), 2);
    for (const auto& [sql, pasos] : leidos.consultas) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_LT(pasos, 100); // reading the register takes over 100,000
        QString plan;
        const QList<basic::Variant> parametros(sql.count(u'?'), basic::Variant::null());
        for (const auto& fila : base->QueryRaw(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, parametros))
            plan += fila.value(3).text() + u'\n';
        static const QRegularExpression usa(QStringLiteral("^SEARCH SPOOL USING INDEX (IX_SPOOL_\\w+)"));
        const auto m = usa.match(plan);
        EXPECT_TRUE(m.hasMatch()) << plan.toStdString();
        indices << m.captured(1);
    }
    indices.sort();
    EXPECT_EQ(indices, QStringList({"IX_SPOOL_Archivo", "IX_SPOOL_Secuencia"}));
}

} // namespace
