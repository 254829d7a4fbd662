/*
 * Checks the catalogue-loading step against a small database holding the host's PARAM, Reportes
 * and envio_t tables. Each test writes the table list env947.txt into sys/tmp when needed, runs
 * CargarCatalogos inside one transaction through Cargar, and then reads the tables back. It checks
 * the exact fixed-width Funcion texts of PARAM, the rows of Reportes and envio_t, and that a
 * second load changes nothing. The failures the step counts must match the boxes that
 * ScriptedMessages received, which TearDown checks after every test.
 */
#include "jet/Database.h"
#include "jet/Transaction.h"
#include "setup/CargarCatalogos.h"
#include "setup/SetupDb.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

using basic::Variant;

// Placed in Qt's namespace so googletest finds it by argument-dependent lookup and prints QStrings
// as quoted text in failure messages instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// U+00A0, the non-breaking space, which must appear in Funcion texts only where catalogue 604
// expects it.
const QChar kNbsp(0xA0);

// Text column helper: the last flag is set only for columns outside the key, and the fourth flag
// is always false.
jet::FieldDef Texto(const char* name, int size, bool clave = false)
{
    return jet::FieldDef{name, jet::dbText, size, false, !clave};
}

jet::FieldDef Numero(const char* name, int type)
{
    return jet::FieldDef{name, type, 0, false, false};
}

// A database with the host's PARAM, Reportes and envio_t, and a system folder with tmp/.
class CatalogTest : public ::testing::Test {
protected:
    // sys/tmp has to exist because EscribirLista writes the table list there. The SetupDb gets the
    // sys folder with a trailing slash as its system path.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("sys/tmp"));
        db = jet::Database::open(dir.filePath("dec.db"), {.create = true});
        db->CreateTable({"PARAM",
                         {Texto("Numero", 3, true), Texto("Argumento", 20, true), Texto("Funcion", 255),
                          Texto("Correl_param", 3)},
                         "PrimaryKey",
                         {"Numero", "Argumento"}});
        db->CreateTable({"Reportes",
                         {Texto("CodRep", 6, true), Texto("DescRep", 100), Numero("Activo", jet::dbLong)},
                         "PrimaryKey",
                         {"CodRep"}});
        // Three byte columns and then six double columns follow the four text columns, 13 in all.
        // The inserts and expected rows in the tests below depend on that order.
        jet::TableDef envio{"envio_t",
                            {Texto("formulario", 4, true), Texto("tabla_o", 30, true), Texto("tabla_d", 30),
                             Texto("tabla_ext", 30)},
                            "PrimaryKey",
                            {"formulario", "tabla_o"}};
        for (const char* n : {"indice", "obliga", "c_tip_doc_d"})
            envio.fields << Numero(n, jet::dbByte);
        for (const char* n : {"c_doc_id_d", "c_Formulario", "c_periodo", "c_estado", "c_envio", "c_semana"})
            envio.fields << Numero(n, jet::dbDouble);
        db->CreateTable(envio);
        setup = std::make_unique<setup::SetupDb>(*db, dir.path() + "/sys/");
    }
    // Each failure the step counts is shown in a box of its own.
    void TearDown() override { EXPECT_EQ(int(mensajes.count()), setup->fallosMostrados()); }

    // As a run does it: the whole step in one transaction.
    void Cargar()
    {
        // The commit is reached only if the step returns normally.
        jet::Transaction t(*db);
        setup::CargarCatalogos(*setup);
        t.commit();
    }

    void EscribirLista(const QByteArray& contenido)
    {
        // WriteOnly truncates, so each call replaces the whole list. The file is closed when f
        // goes out of scope, before Cargar reads it.
        QFile f(dir.path() + "/sys/tmp/env947.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }

    QString Funcion(const QString& numero, const QString& argumento)
    {
        return db->Lookup("select Funcion from PARAM where Numero=? and Argumento=?", {numero, argumento}).text();
    }

    int Contar(const QString& sql, const QList<Variant>& params = {})
    {
        return db->Lookup(sql, params).toLong();
    }

    // Every row of a table as text, for before/after comparisons.
    QStringList Volcado(const QString& tabla)
    {
        QStringList filas;
        // Ordering by the first two columns, which are the key columns of PARAM and envio_t, makes
        // the lists independent of storage order.
        for (const auto& r : db->QueryRaw("select * from " + tabla + " order by 1, 2")) {
            QStringList campos;
            for (const Variant& v : r)
                campos << (v.isNull() ? "<null>" : v.text());
            filas << campos.join('|');
        }
        return filas;
    }

    // Members are destroyed in reverse order: the SetupDb goes before the database it refers to,
    // and the database closes before the temporary folder is removed.
    support::ScriptedMessages mensajes;
    QTemporaryDir dir;
    std::unique_ptr<jet::Database> db;
    std::unique_ptr<setup::SetupDb> setup;
};

// Two CRLF-terminated lines of pipe-separated fields. The leading field is not stored, and the
// rest fill tabla_o, tabla_d, tabla_ext and the nine numeric columns of envio_t.
const QByteArray kListaSimple = "1|CAB|HCAB|CAB|1|1|0|0|0|0|0|0|0|\r\n2|DET|HDET|DET|2|1|0|0|0|0|0|0|0|\r\n";

} // namespace

TEST_F(CatalogTest, ParamRowsHaveTheirFixedPositionLayouts)
{
    // A list is written even though only PARAM is checked, so the step does not count a
    // missing-list failure.
    EscribirLista(kListaSimple);
    Cargar();

    struct Caso {
        const char* numero;
        const char* argumento;
        QString funcion;
        const char* correl;
    };
    // Expected texts are exact, including trailing spaces; runs of padding are built with
    // QString(n, ' '), so a row such as 001/170204 is "HUEPETUHE", 50 spaces, then the
    // 21-character tail.
    const Caso casos[] = {
        {"996", "370", "F915CASEF      R 1000   6", ""},
        {"996", "537", "HF923OTRAS     R 1000  10", ""},
        {"845", "0947 146 CO", "0- +505-141-144+145", ""},
        {"880", "0947", "1 20070601 20991231 20070301", "000"},
        {"001", "080910", "PICHARI                        0103 03 03 05 ...... 0101   1000000000 0000000000", "000"},
        {"001", "211210", "SAN PEDRO DE PUTINA PUNCO      0213 03 03 05 ...... 021101 1000000000 0000000000", "000"},
        {"001", "170204", "HUEPETUHE" + QString(50, ' ') + "0100000000 0000000000", ""},
        {"031", "1607", QString::fromUtf8("DATEM DEL MARAÑON         0100000000 0000000000"), "000"},
        {"004", "09", "SCOTIABANK PERU" + QString(22, ' ') + "SCOTIABANK  15 1 2 3 110", ""},
        {"404", "20040101", "00003200.00", "011"},
        {"404", "20150101", "00003850.00", "000"},
        {"842", "16", "INTERESES CREDITOS EXTERNOS" + QString(43, ' ') + "100.00 004.99", ""},
        {"842", "99", "OTROS" + QString(78, ' '), ""},
        {"918", "02", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES" + QString(54, ' ') + "1", ""},
        {"926", "04", "HIPOTECAS" + QString(60, ' ') + "11", ""},
        {"927", "01", "EMPRESA EMISORA O SOCIEDAD TITULIZADORA  ", ""},
        {"833", "2", "Decreto Ley ", ""},
        {"044", "1",
         "DOC. NACIONAL DE IDENTIDAD     DNI         2 08 111110 03 "
         "111111111111111111111111110111110111111111011                      1 5 1",
         "002"},
        {"044", "10",
         "AUTOGENERADO                   AUTOGENERADO1 15 001001 09 "
         "010000011001000000100000000000000000000000000                      1 0 1",
         "003"},
        {"044", "-",
         "SIN DOCUMENTO                                15 000000 00 "
         "000000000000100000000000000000000000000000000                      0 0 1",
         "001"},
        {"856", "0947", "1.0 31/03/2016     790", ""},
        {"601", "1", QString::fromUtf8("Dirección"), "000"},
        {"604", "44", QString::fromUtf8("Rentas No Sujetas a Retención"), "000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + "/" + c.argumento);
        auto rs = db->OpenRecordset("select Funcion, Correl_param from PARAM where Numero=? and Argumento=?",
                                    jet::dbOpenSnapshot, {c.numero, c.argumento});
        ASSERT_FALSE(rs->IsEOF());
        EXPECT_EQ(rs->Fields(0).Value().text(), c.funcion);
        EXPECT_EQ(rs->Fields(1).Value().text(), c.correl);
    }
    // Only the lengths of these rows are checked: 140 characters for 832/2, and a trailing space
    // after "e)" for 604/28.
    EXPECT_EQ(Funcion("832", "2").size(), 140);
    EXPECT_TRUE(Funcion("604", "28").endsWith(QString::fromUtf8("Art. 10° e) ")));
}

TEST_F(CatalogTest, DocumentTypeFlagsStandWhereTheCallersReadThem)
{
    // Arguments with the single flags at positions 82, 88, 89 and 97.
    const std::pair<const char*, const char*> flags[] = {
        {"-", "0000"}, {"0", "0111"}, {"1", "1111"},  {"10", "0000"}, {"11", "0000"}, {"12", "0000"},
        {"13", "0000"}, {"14", "0000"}, {"15", "0000"}, {"2", "1111"}, {"3", "1111"}, {"4", "1111"},
        {"5", "0000"}, {"6", "1111"}, {"7", "1111"},  {"8", "0000"},  {"80", "0000"}, {"99", "0101"},
    };
    EscribirLista(kListaSimple);
    Cargar();
    for (auto [argumento, esperado] : flags) {
        const QString f = Funcion("044", argumento);
        ASSERT_EQ(f.size(), 130) << argumento;
        // The flag positions are 1-based, so characters 81, 87, 88 and 96 are read; for argument
        // "99", "0101" means only positions 88 and 97 hold '1'.
        EXPECT_EQ(QString(f.at(81)) + f.at(87) + f.at(88) + f.at(96), esperado) << argumento;
    }
}

TEST_F(CatalogTest, NoBreakSpacesOnlyWhereCatalogue604HasThem)
{
    EscribirLista(kListaSimple);
    Cargar();
    const std::map<QString, QList<int>> posiciones{{"06", {11}},  {"12", {45}},     {"13", {13, 16, 77, 103}},
                                                   {"14", {102}}, {"15", {101}},    {"17", {25, 34}},
                                                   {"30", {59}},  {"42", {111}}};
    for (const auto& r : db->QueryRaw("select Numero, Argumento, Funcion from PARAM")) {
        const QString numero = r[0].text();
        const QString argumento = r[1].text();
        const QString f = r[2].text();
        QList<int> encontradas;
        for (int i = 0; i < f.size(); ++i)
            if (f.at(i) == kNbsp)
                encontradas << i + 1;
        const auto it = posiciones.find(argumento);
        // The argument alone keys the map, so the numero test keeps rows of other catalogues with
        // the same argument, such as "06", expecting none. For example, 604/13 must have them
        // exactly at 13, 16, 77 and 103.
        const QList<int> esperadas = numero == "604" && it != posiciones.end() ? it->second : QList<int>{};
        EXPECT_EQ(encontradas, esperadas) << numero.toStdString() << "/" << argumento.toStdString();
    }
}

TEST_F(CatalogTest, RowsAreUpsertedDeletedOrOnlyUpdatedAndASecondRunChangesNothing)
{
    // These rows exist before the load, so the test can tell rewriting, update-only, deletion and
    // untouched rows apart.
    const QList<QList<Variant>> previas = {
        {"996", "370", "vieja", "XYZ"},      // rewritten, Correl_param emptied
        {"044", "97", "vieja", "999"},       // update only: present, so rewritten
        {"001", "160203", "borrada", "000"}, // one of the six deleted districts
        {"001", "160111", "borrada", ""},
        {"001", "150101", "LIMA", "000"},    // not named: stays
    };
    for (const auto& p : previas)
        db->Execute("insert into PARAM values (?,?,?,?)", p);
    db->Execute("insert into Reportes values ('VQN069','titulo viejo',5)");
    EscribirLista(kListaSimple);

    Cargar();

    EXPECT_EQ(Funcion("996", "370"), "F915CASEF      R 1000   6");
    EXPECT_EQ(Contar("select count(*) from PARAM where Numero='996' and Correl_param<>''"), 0);
    EXPECT_TRUE(Funcion("044", "97").startsWith("TRABAJADOR ESPECIAL ONP S.VAL. TRAB. ONP(S)2 08"));
    // 044/98 was absent before, and an update-only row is not inserted.
    EXPECT_EQ(Contar("select count(*) from PARAM where Numero='044' and Argumento='98'"), 0);
    EXPECT_EQ(Contar("select count(*) from PARAM where Numero='001' and Argumento in ('160203','160111')"), 0);
    EXPECT_EQ(Funcion("001", "150101"), "LIMA");
    EXPECT_EQ(db->Lookup("select DescRep from Reportes where CodRep='VQN069'").text(),
              QString::fromUtf8("Renta Persona Jurídica 2015 - Declaración"));
    // The description of an existing report is replaced while its Activo value of 5 is kept; a
    // newly added report such as VQN077 gets 1.
    EXPECT_EQ(Contar("select Activo from Reportes where CodRep='VQN069'"), 5);
    EXPECT_EQ(Contar("select Activo from Reportes where CodRep='VQN077'"), 1);
    EXPECT_EQ(Contar("select count(*) from Reportes"), 9);

    const std::map<QString, int> porCatalogo{
        {"996", 80}, {"992", 1},  {"845", 2}, {"880", 1}, {"001", 16}, {"031", 1}, {"004", 4},
        {"404", 12}, {"842", 24}, {"918", 8}, {"919", 8}, {"926", 7},  {"927", 2}, {"861", 5},
        {"832", 6},  {"833", 6},  {"835", 5}, {"836", 4}, {"838", 2},  {"839", 2}, {"841", 5},
        {"849", 2},  {"860", 5},  {"044", 19}, {"847", 7}, {"848", 6}, {"856", 1}, {"600", 3},
        {"601", 3},  {"602", 4},  {"603", 2}, {"604", 45}, {"605", 5}};
    std::map<QString, int> contados;
    for (const auto& r : db->QueryRaw("select Numero, count(*) from PARAM group by Numero"))
        contados[r[0].text()] = r[1].toLong();
    EXPECT_EQ(contados, porCatalogo);
    EXPECT_EQ(setup->fallosMostrados(), 0);

    // Snapshots of all three tables taken after the first load; the second Cargar must reproduce
    // them exactly.
    const QStringList param = Volcado("PARAM");
    const QStringList reportes = Volcado("Reportes");
    const QStringList envio = Volcado("envio_t");
    Cargar();
    EXPECT_EQ(Volcado("PARAM"), param);
    EXPECT_EQ(Volcado("Reportes"), reportes);
    EXPECT_EQ(Volcado("envio_t"), envio);
}

TEST_F(CatalogTest, TableListFieldsAreStoredAsPlainValues)
{
    db->Execute("insert into envio_t values ('0915','CAB','x','y',1,1,0,0,0,0,0,0,0)");
    db->Execute("insert into envio_t values ('0947','VIEJA','x','y',1,1,0,0,0,0,0,0,0)");
    EscribirLista("1|CAB|HCAB|CAB|1|1|0|0|0|0|0|0|0|\r\n"
                  "2|  O'Brien  ||  x' OR '1'='1  |2.5|3.5|255|1.5|947|2015|0|0|-1|lo que sigue|\r\n"
                  "3|DET|   |DET|3|1|0|0|0|0|0|0|0|\r\n"
                  "4|CAB|HCAB2|CAB|9|1|0|0|0|0|0|0|0|\r\n"
                  "5|CORTA|x|\r\n"
                  "6|MALA|x|y|256|1|0|0|0|0|0|0|0|\r\n"
                  "7|TABLA\xD1|x|y|1|1|0|0|0|0|0|0|0|\r\n"
                  "   \r\n"
                  "8|DESPUES|x|y|1|1|0|0|0|0|0|0|0|\r\n");

    Cargar();

    EXPECT_EQ(Volcado("envio_t"),
              QStringList({"0915|CAB|x|y|1|1|0|0|0|0|0|0|0",
                           "0947|CAB|HCAB2|CAB|9|1|0|0|0|0|0|0|0",
                           "0947|DET|   |DET|3|1|0|0|0|0|0|0|0",
                           "0947|O'Brien| |x' OR '1'='1|2|4|255|1.5|947|2015|0|0|-1",
                           QString::fromUtf8("0947|TABLAÑ|x|y|1|1|0|0|0|0|0|0|0"),
                           "0947|VIEJA|x|y|1|1|0|0|0|0|0|0|0"}));
    // The short line and the out-of-range byte were shown and counted; the rest loaded.
    EXPECT_EQ(setup->fallosMostrados(), 2);
}

TEST_F(CatalogTest, MissingTableListKeepsTheCatalogues)
{
    // No list file is written, so the load reports one failure; the catalogues are still loaded
    // and envio_t stays empty.
    Cargar();
    EXPECT_EQ(setup->fallosMostrados(), 1);
    EXPECT_EQ(Contar("select count(*) from PARAM"), 301); // all but 044 "97" and "98"
    EXPECT_EQ(Contar("select count(*) from envio_t"), 0);
}

// An empty list (a run killed before writing it) loads nothing and the run is not a success.
TEST_F(CatalogTest, EmptyTableListWritesNothingAndIsAFailure)
{
    // The second input has a valid line, but it follows a blank first line, so it counts as empty.
    // The count is read before each load because failures add up over both iterations.
    for (const QByteArray& vacia : {QByteArray(), QByteArray("  \r\n1|CAB|HCAB|CAB|1|1|0|0|0|0|0|0|0|\r\n")}) {
        EscribirLista(vacia);
        const int antes = setup->fallosMostrados();
        Cargar();
        EXPECT_EQ(setup->fallosMostrados(), antes + 1);
        EXPECT_EQ(Contar("select count(*) from envio_t"), 0);
    }
}
