/*
 * Tests GenerarDeclaracion, which copies one taxpayer's stored return from CAB, DET, ACTA and
 * F947EXPORTA into the twin tables whose names start with H, under the next three-digit
 * correlative and a ten-character control, and returns the rows copied and any warnings. SetUp
 * fills a workspace database through insertar, which supplies key columns left out of a row. The
 * tests check the copied values, the numbering of a second run, warnings for a row a twin refuses
 * and for estado 9, and that a wrong envio_t list or a missing return makes the call throw with
 * nothing copied.
 */
#include "Generar.h"
#include "jet/Database.h"
#include "support/Workspace.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace hostsim;

namespace {

const QString kRuc = QStringLiteral("20100047218");
const QDateTime kAhora(QDate(2016, 3, 20), QTime(10, 30, 0));

// Inserts a row giving the named columns; key columns left out get a value of their type.
void insertar(jet::Database& db, const QString& tabla, QMap<QString, basic::Variant> valores)
{
    // The table definition gives the primary key, so each key column not named can be filled;
    // names are matched ignoring case because rows name columns in mixed case.
    const jet::TableDef def = db.GetTableDef(tabla);
    for (const QString& k : def.primaryKey) {
        bool dado = false;
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            dado |= it.key().compare(k, Qt::CaseInsensitive) == 0;
        if (!dado) {
            const int tipo = def.Fields(k).type;
            // A text key gets "1", a date key a fixed date and any other type 1, so the insert
            // never lacks a key.
            valores[k] = tipo == jet::dbText ? basic::Variant(QStringLiteral("1"))
                       : tipo == jet::dbDate ? basic::Variant::fromDate(QDate(2015, 1, 1))
                                             : basic::Variant(1);
        }
    }
    QStringList cols, marcas;
    QList<basic::Variant> vals;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        cols << it.key();
        marcas << "?";
        vals << it.value();
    }
    // Columns and ? markers come from one pass over the map, so they line up with vals in the
    // map's key order; dbFailOnError asks the insert to fail on error.
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, cols.join(", "), marcas.join(", ")), vals,
               jet::dbFailOnError);
}

// The four columns that identify a return; passing another ruc gives another taxpayer's key.
QMap<QString, basic::Variant> clave(const QString& ruc = kRuc)
{
    return {{"TIP_DOC_D", 6}, {"DOC_ID_D", ruc}, {"PERIODO", "2015"}, {"FORMULARIO", "0947"}};
}

// Returns a copy of m with each pair added or overwritten.
QMap<QString, basic::Variant> con(QMap<QString, basic::Variant> m, std::initializer_list<std::pair<QString, basic::Variant>> mas)
{
    for (const auto& [k, v] : mas)
        m[k] = v;
    return m;
}

// A stored return: header, two boxes, a monthly row and one export annex row; plus
// another taxpayer's header that must not travel with it.
void grabarDeclaracion(jet::Database& db)
{
    // Five rows belong to kRuc (one header, two boxes, one monthly row, one export row); the last
    // header belongs to another taxpayer.
    insertar(db, "CAB", con(clave(), {{"estado", 0}, {"CONTROL", "X"}, {"bcolibrad", "09"}, {"cNumero", "123456"}}));
    insertar(db, "DET", con(clave(), {{"CASILLA", "015"}, {"I_VALOR", "1500"}, {"idcasilla", "01"}, {"cNumero", "111111"}}));
    insertar(db, "DET", con(clave(), {{"CASILLA", "180"}, {"I_VALOR", "20"}, {"idcasilla", "05"}, {"cNumero", "222222"}}));
    insertar(db, "ACTA", con(clave(), {{"per_pag", "201501"}, {"tipo_asist", "4"}, {"saluti", "10"}, {"factor", 1.0},
                                       {"cNumero", "333333"}}));
    insertar(db, "F947EXPORTA", clave());
    insertar(db, "CAB", con(clave("20500123452"), {{"estado", 0}, {"cNumero", "654321"}}));
}

} // namespace

class Generar : public test::WorkspaceTest {
protected:
    // Opened when the fixture is built, before SetUp writes the return into it.
    std::unique_ptr<jet::Database> db = ws.openDb();
    void SetUp() override { grabarDeclaracion(*db); }
    long contar(const QString& sql, const QList<basic::Variant>& p = {}) { return db->Lookup(sql, p).toLong(); }
};

TEST_F(Generar, CopiesTheListedTablesUnderTheNextCorrelative)
{
    const auto r = GenerarDeclaracion(*db, {kRuc}, kAhora);
    EXPECT_EQ(r.correl, "001");
    EXPECT_EQ(r.control.size(), 10);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join('\n').toStdString();
    // 5 counts the header, the two boxes, the monthly row and the export row of kRuc only.
    EXPECT_EQ(r.filasCopiadas, 5);

    auto h = db->OpenRecordset("SELECT * FROM HCAB WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {kRuc});
    ASSERT_FALSE(h->IsEOF());
    EXPECT_EQ(h->Fields("CORREL").Value().text(), "001");
    EXPECT_EQ(h->Fields("CONTROL").Value().text(), r.control);
    // NORDEN stays null, and FEC_ENV takes the moment passed in.
    EXPECT_TRUE(h->Fields("NORDEN").Value().isNull());
    EXPECT_EQ(h->Fields("FEC_ENV").Value().toDate(), kAhora);
    EXPECT_EQ(h->Fields("bcolibrad").Value().text(), "09");
    EXPECT_EQ(h->Fields("cNumero").Value().text(), "123456");
    EXPECT_EQ(h->Fields("estado").Value().toLong(), 0);

    // Boxes keep their numbers and values; HDET.estado is 0.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM HDET WHERE CORREL='001' AND estado=0 AND DOC_ID_D=?", {kRuc}), 2);
    EXPECT_EQ(db->Lookup("SELECT I_VALOR FROM HDET WHERE CASILLA='180'").text(), "20");
    EXPECT_EQ(db->Lookup("SELECT idcasilla FROM HDET WHERE CASILLA='180'").text(), "05");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM HACTA WHERE CORREL='001' AND per_pag='201501' AND saluti='10'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM HF947EXPORTA"), 1);
    // The other taxpayer's return stays stored only; stored rows are untouched.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM HCAB WHERE DOC_ID_D='20500123452'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DET"), 2);
}

TEST_F(Generar, SecondGenerationTakesTheNextCorrelativeAndReportsRowsATwinRefuses)
{
    const auto a = GenerarDeclaracion(*db, {kRuc}, kAhora);
    const auto b = GenerarDeclaracion(*db, {kRuc}, kAhora.addDays(1));
    EXPECT_EQ(b.correl, "002");
    // Each run gets its own control; SiguienteCorrel then proposes "003", one past the highest
    // stored.
    EXPECT_NE(a.control, b.control);
    EXPECT_EQ(SiguienteCorrel(*db, {kRuc}), "003");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM HDET WHERE CORREL='002'"), 2);
    // HF947EXPORTA's key has no correlative: the same export row cannot be sent twice.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM HF947EXPORTA"), 1);
    // The export row refused by HF947EXPORTA is the one warning, starting with the table's name.
    ASSERT_EQ(b.avisos.size(), 1);
    EXPECT_TRUE(b.avisos[0].startsWith("HF947EXPORTA")) << b.avisos[0].toStdString();
}

TEST_F(Generar, ReportsAReturnSavedWithInconsistencies)
{
    // Setting estado 9 does not stop the copy; it adds one warning naming the estado.
    db->Execute("UPDATE CAB SET estado=9 WHERE DOC_ID_D=?", {kRuc});
    const auto r = GenerarDeclaracion(*db, {kRuc}, kAhora);
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].contains("estado 9"));
}

TEST_F(Generar, RefusesAndCopiesNothingWhenTheReturnOrTheTableListIsWrong)
{
    // A ruc with no stored header throws runtime_error.
    EXPECT_THROW(GenerarDeclaracion(*db, {"20601778891"}, kAhora), std::runtime_error); // nothing stored

    struct Caso {
        const char* tabla;
    } casos[] = {
        {"NOEXISTE"},             // not a table
        {"CONT"},                 // a table without a sent twin
        {"DET; DROP TABLE CAB"},  // not a name at all
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        // Each bad entry is added for form 0947 and must make the call throw before any HCAB or
        // HDET row is written and leave CAB in place; it is deleted again before the next case.
        db->Execute("INSERT INTO envio_t (formulario, tabla_o, tabla_d, tabla_ext) VALUES ('0947', ?, ' ', '')",
                    {c.tabla}, jet::dbFailOnError);
        EXPECT_THROW(GenerarDeclaracion(*db, {kRuc}, kAhora), std::runtime_error);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM HCAB"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM HDET"), 0);
        EXPECT_TRUE(db->TableExists("CAB"));
        db->Execute("DELETE FROM envio_t WHERE tabla_o=?", {c.tabla});
    }

    // With envio_t empty the call throws as well.
    db->Execute("DELETE FROM envio_t");
    EXPECT_THROW(GenerarDeclaracion(*db, {kRuc}, kAhora), std::runtime_error);
}

TEST_F(Generar, SkipsTheControlEntryOfTheTableList)
{
    // An entry named "control" is skipped rather than refused, so generation goes on and takes
    // correlative "001".
    db->Execute("INSERT INTO envio_t (formulario, tabla_o, tabla_d, tabla_ext) VALUES ('0947', 'control', ' ', '')",
                jet::dbFailOnError);
    EXPECT_EQ(GenerarDeclaracion(*db, {kRuc}, kAhora).correl, "001");
}
