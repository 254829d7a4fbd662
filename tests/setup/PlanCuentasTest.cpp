/*
 * Tests how the account chart reaches F925BALCUEN: one test checks the static kPlanCuentas list
 * itself, and the others run CargarPlanCuentas and CargarPlanCuentas2 against a fresh database
 * holding only that table. The fixture builds the table in a temporary directory with the key
 * formulario, plan, codigo and wraps a SetupDb around it. Cargar runs the halves inside one
 * transaction, and the helpers read rows back by code, by count or as a whole-table map. Loaded
 * rows are looked for under formulario '0947', plan '2'.
 */
#include "jet/Database.h"
#include "jet/Transaction.h"
#include "setup/CargarPlanCuentas.h"
#include "setup/PlanCuentasData.h"
#include "setup/SetupDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

using basic::Variant;

// Declaring PrintTo in Qt's namespace lets gtest find it by argument-dependent lookup and print
// QString values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A database with the chart table alone, as the table step leaves it.
class PlanCuentasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The database file lives in the temporary directory, which must be valid first.
        db = jet::Database::open(dir.filePath("dec.db"), {.create = true});
        jet::TableDef t;
        t.name = "F925BALCUEN";
        // All five columns are text with the listed sizes; descrip's 100 is the limit the
        // description tests check against.
        for (auto [name, size] : {std::pair{"formulario", 4}, {"plan", 1}, {"codigo", 6}, {"descrip", 100},
                                  {"indica", 1}})
            t.fields << jet::FieldDef{name, jet::dbText, size, false, false};
        t.primaryKeyName = "PK_F925BALCUEN";
        t.primaryKey = QStringList{"formulario", "plan", "codigo"};
        db->CreateTable(t);
        // SetupDb receives the open database and the directory path with a trailing slash.
        setup = std::make_unique<setup::SetupDb>(*db, dir.path() + "/");
    }

    // As a run does it: both halves in one transaction.
    void Cargar(bool segunda = true)
    {
        // The first half alone can be run with segunda false, so a test can check it before the
        // second half is added.
        jet::Transaction t(*db);
        setup::CargarPlanCuentas(*setup);
        if (segunda)
            setup::CargarPlanCuentas2(*setup);
        t.commit();
    }

    void Insertar(const QString& form, const QString& plan, const QString& codigo, const QString& descrip)
    {
        // Every inserted row gets indica '1', whatever the code.
        db->Execute("insert into F925BALCUEN values (?,?,?,?,'1')", {form, plan, codigo, descrip});
    }

    // formulario|plan|codigo -> descrip|indica, for whole-table comparisons.
    std::map<QString, QString> Filas()
    {
        std::map<QString, QString> m;
        // The key parts and value parts are joined with '|'. std::map orders the entries, so two
        // snapshots compare equal regardless of the order the query returns rows in.
        for (const auto& r : db->QueryRaw("select formulario, plan, codigo, descrip, indica from F925BALCUEN"))
            m[r[0].text() + "|" + r[1].text() + "|" + r[2].text()] = r[3].text() + "|" + r[4].text();
        return m;
    }

    QString Descrip(const QString& codigo)
    {
        return db->Lookup("select descrip from F925BALCUEN where formulario='0947' and plan='2' and codigo=?",
                          {codigo})
            .text();
    }

    int Contar(const QString& where)
    {
        // The condition is spliced into the SQL text as given.
        return db->Lookup("select count(*) from F925BALCUEN where " + where).toLong();
    }

    QTemporaryDir dir;
    std::unique_ptr<jet::Database> db;
    std::unique_ptr<setup::SetupDb> setup;
};

} // namespace

TEST(PlanCuentasData, CodesAreOrderedDistinctAndOneLevelPerBranch)
{
    std::map<QChar, int> porDigito;
    std::map<int, int> porLargo;
    QString anterior;
    for (const auto& c : setup::kPlanCuentas) {
        const QString codigo = QString::fromUtf8(c.codigo);
        // Codes must rise strictly as text, so a duplicate code fails here.
        EXPECT_LT(anterior, codigo) << qPrintable(codigo);
        // Sorted as text, a code that begins another stands right before some code it begins.
        EXPECT_FALSE(!anterior.isEmpty() && codigo.startsWith(anterior)) << qPrintable(anterior) << " begins " << qPrintable(codigo);
        ++porDigito[codigo.at(0)];
        ++porLargo[codigo.size()];
        anterior = codigo;
        const QString indica = QString::fromUtf8(c.indica);
        // indica is '9' only for "89", '1' for codes whose first digit is 0 to 5, and '2'
        // otherwise. For example, "101" gives '1' and "6598" gives '2'.
        const QString esperado = codigo == "89" ? "9" : (codigo.at(0) <= QChar('5') ? "1" : "2");
        EXPECT_EQ(indica, esperado) << codigo.toStdString();
        const QString descrip = QString::fromUtf8(c.descrip);
        // A description must be non-blank and fit the 100-character descrip column.
        EXPECT_GT(descrip.trimmed().size(), 0) << codigo.toStdString();
        EXPECT_LE(descrip.size(), 100) << codigo.toStdString();
    }
    // These counts add to 1285. Digits 0–5 give 849 and 6–8 give 436, of which "89" takes indica
    // '9'. That leaves 435, which matches the indica counts the load test expects.
    const std::map<QChar, int> digitos{{'0', 44}, {'1', 176}, {'2', 173}, {'3', 218}, {'4', 206},
                                       {'5', 32}, {'6', 291}, {'7', 140}, {'8', 5}};
    EXPECT_EQ(porDigito, digitos);
    // The lengths also add to 1285 codes, from 3 two-digit codes up to 4 six-digit ones.
    const std::map<int, int> largos{{2, 3}, {3, 121}, {4, 500}, {5, 657}, {6, 4}};
    EXPECT_EQ(porLargo, largos);
    // kFilasPlanCuentas1 splits the list: the first half ends at "65929" and the second starts at
    // "6598".
    EXPECT_STREQ(setup::kPlanCuentas[setup::kFilasPlanCuentas1 - 1].codigo, "65929");
    EXPECT_STREQ(setup::kPlanCuentas[setup::kFilasPlanCuentas1].codigo, "6598");
}

TEST_F(PlanCuentasTest, LoadsTheWholeChartAndLeavesOtherFormsAlone)
{
    // The pre-existing rows cover another plan, a code not in the list, a listed code with another
    // description, and another form.
    Insertar("0947", "1", "101", "plan uno");
    Insertar("0947", "2", "999999", "fuera de la lista");
    Insertar("0947", "2", "101", "otra descripción");
    Insertar("0915", "2", "101", "otro formulario");

    Cargar(false);
    // After the first half alone, form '0947' holds 992 rows, and the first half's last code is
    // already there.
    EXPECT_EQ(Contar("formulario='0947'"), 992);
    EXPECT_EQ(Descrip("65929"), "Otros gastos de gestión - Sanciones administrativas");
    Cargar();

    // After both halves, plan '2' holds one row per listed code. Rows of other plans and the
    // unlisted code are gone for '0947', and code 101 has the listed description.
    EXPECT_EQ(Contar("formulario='0947' and plan='2'"), 1285);
    EXPECT_EQ(Contar("formulario='0947' and plan<>'2'"), 0);
    EXPECT_EQ(Contar("formulario='0947' and codigo='999999'"), 0);
    EXPECT_EQ(Descrip("101"), "Caja");
    EXPECT_EQ(Contar("indica='9'"), 1);
    EXPECT_EQ(Contar("formulario='0947' and indica='1'"), 849);
    EXPECT_EQ(Contar("formulario='0947' and indica='2'"), 435);
    // The row of form '0915' is kept untouched.
    EXPECT_EQ(db->Lookup("select descrip from F925BALCUEN where formulario='0915'").text(), "otro formulario");

    const auto primera = Filas();
    // A repeated load leaves the whole table unchanged and shows no failures.
    Cargar();
    EXPECT_EQ(Filas(), primera);
    EXPECT_EQ(setup->fallosMostrados(), 0);
}

TEST_F(PlanCuentasTest, DescriptionsGivenVerbatimAreStoredWhole)
{
    // Descriptions are stored exactly as listed, including the leading blank of "6598" and "89"
    // and the en dashes.
    Cargar();
    const std::pair<const char*, const char*> dadas[] = {
        {"0111", "Bienes en préstamo, custodia y no capitalizables - Bienes en préstamo"},
        {"013", "Activos realizables entregados en consignación"},
        {"04", "Deudoras por el contrario"},
        {"09", "Acreedoras por contra"},
        {"13111", "Facturas, boletas y otros comprobantes por cobrar - No emitidas - Matriz"},
        {"1911", "Cuentas por cobrar comerciales – Terceros - Facturas, boletas y otros comprobantes por cobrar"},
        {"6598", " Rei Negativo"},
        {"673121", "Intereses por préstamos y otras obligaciones - Otras Entid - Empresas vinculadas"},
        {"673122", "Intereses por préstamos y Otras oblig - Otras Entidades - Accionistas (o socios)"},
        {"673123", "Intereses por préstamos y otras obligaciones-otras entidades-gerentes"},
        {"673129", "Intereses por préstamos y otras obligaciones-otras entidades-otros"},
        {"871", "Participación de los trabajadores – Corriente"},
        {"89", " Determinación del resultado del ejercicio"},
    };
    for (auto [codigo, descrip] : dadas)
        EXPECT_EQ(Descrip(codigo), QString::fromUtf8(descrip)) << codigo;
}

TEST_F(PlanCuentasTest, ComposedDescriptionsNameTheBranchBroaderFirst)
{
    Cargar();
    const std::pair<const char*, const char*> compuestas[] = {
        // three-digit level down, joined by " - "
        {"1041", "Cuentas corrientes en instituciones financieras - Cuentas corrientes operativas"},
        {"13215", "Anticipos recibidos - Anticipos recibidos - Otros"},
        // levels without an official name are left out
        {"0112", "Bienes en préstamo, custodia y no capitalizables"},
        {"65922", "Otros gastos de gestión - Sanciones administrativas"},
        // no named level from three digits down: the account's own name
        {"0211", "Derechos sobre instrumentos financieros"},
    };
    // A composed description joins the named levels from three digits down, broadest first, with "
    // - ".
    for (auto [codigo, descrip] : compuestas)
        EXPECT_EQ(Descrip(codigo), QString::fromUtf8(descrip)) << codigo;

    // Fitted to 100 characters without losing the deepest level, which tells rows apart.
    for (auto [codigo, fin] : {std::pair{"65512", "Activos adquiridos en arrendamiento financiero"},
                               {"68622", "Actualización financiera"},
                               {"5642", "Pérdida"}}) {
        // Long compositions are cut to at most 100 characters yet still end with the deepest
        // level's name.
        const QString d = Descrip(codigo);
        EXPECT_LE(d.size(), 100) << codigo;
        EXPECT_TRUE(d.endsWith(QString::fromUtf8(fin))) << codigo << ": " << d.toStdString();
    }
    // Sibling codes 5641 and 5642 must still get different descriptions after fitting.
    EXPECT_NE(Descrip("5641"), Descrip("5642"));
}

TEST_F(PlanCuentasTest, AnExistingKeyTakesTheListedDescriptionAndKind)
{
    // The path a row takes when the delete before the load could not remove it.
    Insertar("0947", "2", "101", "vieja");
    // Writing to an existing key replaces its description and indica; writing a new key inserts
    // it. Both rows land under form '0947'.
    setup::GrabarCuenta(*setup, "2", "101", "Caja", "1");
    setup::GrabarCuenta(*setup, "2", "6598", " Rei Negativo", "2");
    EXPECT_EQ(Filas(), (std::map<QString, QString>{{"0947|2|101", "Caja|1"}, {"0947|2|6598", " Rei Negativo|2"}}));
    // ExisteCuenta looks up by plan and code, so the same code under plan '1' is not found.
    EXPECT_TRUE(setup::ExisteCuenta(*setup, "2", "6598"));
    EXPECT_FALSE(setup::ExisteCuenta(*setup, "1", "6598"));
}
