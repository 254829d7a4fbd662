// The run over databases in other states: a second run, missing twins, TMPACTA with rows,
// ACTA and HACTA keys, and a unit that fails half way.
#include "BaseSetup.h"

#include "setup/CrearTablas.h"
#include "setup/FamiliasAnexos.h"
#include "setup/PasoSetup.h"
#include "support/EsquemaAnterior.h"
#include "support/Workspace.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace setuptest;

namespace
{

const QStringList kClaveActa { "tip_doc_d", "doc_id_d", "periodo", "formulario", "per_pag", "tipo_asist" };

QStringList Mayusculas(QStringList l)
{
    for (QString& s : l)
        s = s.toUpper();
    return l;
}

void InsertarActa(jet::Database& db, const QString& saluti)
{
    db.Execute(QStringLiteral(
                   "INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, saluti, tipo_asist) "
                   "VALUES (6, '20100000001', '2015', '0947', '201501', ?, '4')"),
        { saluti });
}

} // namespace

TEST(ActualizarBaseDatos, SecondRunLeavesTheSameDatabaseAndSaysNothing)
{
    test::Workspace ws;
    const QString antes = Volcado(*ws.openDb());
    CajasGrabadas cajas;
    EXPECT_EQ(setup::RunSetup(), 0);
    EXPECT_TRUE(cajas.cajas().isEmpty());
    EXPECT_EQ(Volcado(*ws.openDb()).toStdString(), antes.toStdString());
}

// The indexes that number the reports of SPOOL: made by the run, made again when one is
// missing, one of each after further runs; a database without SPOOL runs without them.
TEST(ActualizarBaseDatos, TheReportRegisterHasItsNumberingIndexesOnce)
{
    test::Workspace ws;
    const auto indices = [&] {
        QStringList nombres;
        for (const auto& fila : ws.openDb()->QueryRaw(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'SPOOL' ORDER BY name")))
            nombres << fila.value(0).text();
        return nombres;
    };
    const QStringList esperados { "IX_SPOOL_Archivo", "IX_SPOOL_Secuencia" };
    EXPECT_EQ(indices(), esperados);
    ws.openDb()->ExecuteRaw(QStringLiteral("DROP INDEX IX_SPOOL_Archivo"));
    CajasGrabadas cajas;
    EXPECT_EQ(setup::RunSetup(), 0);
    EXPECT_EQ(setup::RunSetup(), 0);
    EXPECT_EQ(indices(), esperados);

    ws.openDb()->Execute(QStringLiteral("DROP TABLE SPOOL"));
    EXPECT_EQ(setup::RunSetup(), 0);
    for (const auto& c : cajas.cajas())
        ADD_FAILURE() << c.prompt.toStdString();
}

TEST(ActualizarBaseDatos, MissingWorkingAndSentTwinsAreMade)
{
    test::Workspace ws;
    const QStringList faltan { "TMPF947GASINV", "HF947GASINV", "HF915CASEF", "TMPF941MINERIA",
        "TMPF947OTRGAS", "HF921DISLEG", "TMPF947BALANCE" };
    {
        auto db = ws.openDb();
        db->Execute(QStringLiteral(
            "INSERT INTO F947GASINV (tip_doc_d, doc_id_d, periodo, formulario, correl_proyecto, "
            "tip_proyecto) VALUES (6, '20100000001', '2015', '0947', 1, 1)"));
        for (const QString& t : faltan)
            db->DropTable(t);
    }
    CajasGrabadas cajas;
    EXPECT_EQ(setup::RunSetup(), 0);
    EXPECT_TRUE(cajas.cajas().isEmpty());

    auto db = ws.openDb();
    for (const QString& t : faltan) {
        SCOPED_TRACE(t.toStdString());
        ASSERT_TRUE(db->TableExists(t));
        EXPECT_EQ(db->GetTableDef(t).FieldCount(), setup::FamiliasAnexos::tabla(t)->columnas.size());
    }
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM F947GASINV")).toLong(), 1);
    // Made with the rules the relaxing step gives: the same as on a fresh database.
    test::Workspace fresca;
    EXPECT_EQ(Esquema(*db, faltan).toStdString(), Esquema(*fresca.openDb(), faltan).toStdString());
}

TEST(ActualizarBaseDatos, TmpActaComesBackEmptyWithItsLayout)
{
    BaseSetup b;
    setup::CrearTablasAnexos(b.s());
    b.db().Execute(
        QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, factor) VALUES ('201501', '4', 1.5)"));
    setup::CrearTablasAnexos(b.s());

    EXPECT_TRUE(b.cajas().isEmpty());
    EXPECT_EQ(b.db().Lookup(QStringLiteral("SELECT count(*) FROM TMPACTA")).toLong(), 0);
    const jet::TableDef t = b.db().GetTableDef(QStringLiteral("TMPACTA"));
    EXPECT_EQ(t.FieldCount(), 9);
    EXPECT_EQ(t.primaryKeyName, QStringLiteral("PK_TMPACTA"));
}

TEST(ActualizarBaseDatos, ActaAndHActaEndWithTheirNamedKeys)
{
    BaseSetup b; // the host made both with a key named PrimaryKey
    InsertarActa(b.db(), QStringLiteral("10"));
    for (int vez = 0; vez < 2; ++vez) {
        setup::CrearTablasAnexos(b.s());
        const jet::TableDef acta = b.db().GetTableDef(QStringLiteral("ACTA"));
        EXPECT_EQ(acta.primaryKeyName, QStringLiteral("PK_ACTA"));
        EXPECT_EQ(Mayusculas(acta.primaryKey), Mayusculas(kClaveActa));
        const jet::TableDef hacta = b.db().GetTableDef(QStringLiteral("HACTA"));
        EXPECT_EQ(hacta.primaryKeyName, QStringLiteral("PK_HACTA"));
        EXPECT_EQ(Mayusculas(hacta.primaryKey),
            Mayusculas(QStringList {
                "tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist" }));
    }
    EXPECT_TRUE(b.cajas().isEmpty());
    EXPECT_EQ(b.db().Lookup(QStringLiteral("SELECT count(*) FROM ACTA")).toLong(), 1);
}

TEST(ActualizarBaseDatos, ActaWhoseRowsBreakTheKeyKeepsRowsAndOldKeyAndSaysSo)
{
    BaseSetup b;
    // A wider key lets two rows share the six columns of PK_ACTA.
    b.db().DropConstraint(QStringLiteral("ACTA"), QStringLiteral("PrimaryKey"));
    b.db().AddPrimaryKey(
        QStringLiteral("ACTA"), QStringLiteral("PrimaryKey"), kClaveActa + QStringList { "saluti" });
    InsertarActa(b.db(), QStringLiteral("10"));
    InsertarActa(b.db(), QStringLiteral("20"));

    setup::CrearTablasAnexos(b.s());

    EXPECT_EQ(b.db().Lookup(QStringLiteral("SELECT count(*) FROM ACTA")).toLong(), 2);
    const jet::TableDef acta = b.db().GetTableDef(QStringLiteral("ACTA"));
    EXPECT_EQ(acta.primaryKeyName, QStringLiteral("PrimaryKey"));
    EXPECT_EQ(acta.primaryKey.size(), 7);
    EXPECT_GT(b.s().fallosMostrados(), 0);
    ASSERT_FALSE(b.cajas().isEmpty());
    EXPECT_TRUE(
        b.cajas().last().prompt.contains(QStringLiteral("ACTA conserva sus filas y su clave anterior")))
        << b.cajas().last().prompt.toStdString();
    // HACTA had nothing against its key and got it.
    EXPECT_EQ(b.db().GetTableDef(QStringLiteral("HACTA")).primaryKeyName, QStringLiteral("PK_HACTA"));
}

TEST(ActualizarBaseDatos, AUnitThatFailsHalfWayIsRolledBack)
{
    BaseSetup b;
    const bool hecho = setup::EnTransaccion(b.s(), [&] {
        b.s().EjecutarDDL(QStringLiteral("CREATE TABLE MEDIA (a text(5))"));
        b.s().EjecutarDDL(QStringLiteral("ALTER TABLE NOEXISTE DROP Constraint PK_NOEXISTE"));
    });
    EXPECT_FALSE(hecho);
    EXPECT_FALSE(b.db().TableExists(QStringLiteral("MEDIA")));
    EXPECT_EQ(b.s().fallosMostrados(), 1);

    // A unit with only passed-over failures commits.
    EXPECT_TRUE(setup::EnTransaccion(b.s(), [&] {
        b.s().EjecutarDDL(QStringLiteral("CREATE TABLE MEDIA (a text(5))"));
        b.s().EjecutarDDL(QStringLiteral("CREATE TABLE MEDIA (a text(5))")); // 3010
    }));
    EXPECT_TRUE(b.db().TableExists(QStringLiteral("MEDIA")));
}

namespace
{

void RegistrarReporte(jet::Database& db, const basic::Variant& fecha)
{
    db.Execute(
        QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, Doc_id_d) "
                       "VALUES ('VQN070', '000001', '00000001.PRN', ?, 'CONTADOR', '06', '20100000001')"),
        { fecha });
}

} // namespace

// A fresh workspace passes any SQLite tool's check; one whose rules are those of earlier
// versions (calling the program's own functions) is rebuilt by the run with its rows, and then
// passes it too.
TEST(ActualizarBaseDatos, EveryWorkspaceEndsCheckableByAnySqliteTool)
{
    test::Workspace ws;
    EXPECT_EQ(test::IntegridadSinFunciones(ws.dbPath()), QStringLiteral("ok"));
    RegistrarReporte(*ws.openDb(), basic::Variant(QStringLiteral("31/12/2015 10:20:30")));
    const QString antes = Volcado(*ws.openDb());

    test::DarEsquemaAnterior(ws.dbPath());
    EXPECT_NE(test::IntegridadSinFunciones(ws.dbPath()), QStringLiteral("ok"));
    EXPECT_EQ(ws.openDb()->TablesOfEarlierRules().size(), 41);
    CajasGrabadas cajas;
    EXPECT_EQ(setup::RunSetup(), 0);
    EXPECT_TRUE(cajas.cajas().isEmpty());
    EXPECT_EQ(test::IntegridadSinFunciones(ws.dbPath()), QStringLiteral("ok"));
    auto db = ws.openDb();
    EXPECT_TRUE(db->TablesOfEarlierRules().isEmpty());
    EXPECT_EQ(Volcado(*db).toStdString(), antes.toStdString());
    EXPECT_EQ(db->QueryRaw(QStringLiteral("SELECT Fecha FROM SPOOL")).value(0).value(0).toString(),
        QStringLiteral("2015-12-31 10:20:30"));
}

// A row that no date rule takes stops the rebuilding: the run says so, and every table keeps
// the rules it had.
TEST(ActualizarBaseDatos, RebuildingTheEarlierRulesIsAllOrNothing)
{
    test::Workspace ws;
    RegistrarReporte(*ws.openDb(), basic::Variant::null());
    test::DarEsquemaAnterior(ws.dbPath());
    test::EjecutarSinReglas(ws.dbPath(), QStringLiteral("UPDATE SPOOL SET Fecha = 'ayer'"));

    CajasGrabadas cajas;
    EXPECT_NE(setup::RunSetup(), 0);
    ASSERT_EQ(cajas.cajas().size(), 1);
    EXPECT_TRUE(cajas.cajas()[0].prompt.startsWith(QStringLiteral("Error Número : 3464")))
        << cajas.cajas()[0].prompt.toStdString();
    EXPECT_EQ(ws.openDb()->TablesOfEarlierRules().size(), 41);
}

namespace
{

// A statement run by another SQLite tool (no function of the program): "" or its error.
QString OtraHerramienta(const QString& ruta, const QString& sql)
{
    sqlite3* h = nullptr;
    sqlite3_open(ruta.toUtf8().constData(), &h);
    char* error = nullptr;
    const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString texto = rc == SQLITE_OK ? QString() : QString::fromUtf8(error ? error : "?");
    sqlite3_free(error);
    sqlite3_close(h);
    return texto;
}

} // namespace

// A database of the version before, whose date rules refused a day written with a midnight
// time: the run rebuilds its tables, and another tool's "YYYY-MM-DD 00:00:00" is then stored
// and read back as that day.
TEST(ActualizarBaseDatos, DatesAtMidnightWrittenByAnotherToolAreTakenAfterTheRun)
{
    test::Workspace ws;
    const QString antes = Volcado(*ws.openDb());
    const QString alta = QStringLiteral(
        "INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, Doc_id_d) VALUES "
        "('VQN070', '000009', '00000009.PRN', '2015-12-31 00:00:00', 'CONTADOR', '06', '20100000001')");
    ASSERT_EQ(
        OtraHerramienta(ws.dbPath(),
            QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                           "replace(sql, ' ELSE 0 END)', ' AND substr(\"Fecha\", 12) <> ''00:00:00'' ELSE 0 "
                           "END)') WHERE type = 'table' AND name = 'SPOOL'; PRAGMA writable_schema = OFF")),
        QString());
    EXPECT_TRUE(OtraHerramienta(ws.dbPath(), alta).contains(QStringLiteral("jet:3464:Fecha")));
    EXPECT_EQ(ws.openDb()->TablesOfEarlierRules(), QStringList { QStringLiteral("SPOOL") });

    CajasGrabadas cajas;
    EXPECT_EQ(setup::RunSetup(), 0);
    EXPECT_TRUE(cajas.cajas().isEmpty());
    EXPECT_TRUE(ws.openDb()->TablesOfEarlierRules().isEmpty());
    EXPECT_EQ(Volcado(*ws.openDb()).toStdString(), antes.toStdString());
    EXPECT_EQ(OtraHerramienta(ws.dbPath(), alta), QString());
    auto db = ws.openDb();
    const auto fecha = db->QueryRaw(QStringLiteral("SELECT Fecha FROM SPOOL WHERE Secuencia = '000009'"));
    EXPECT_EQ(fecha.value(0).value(0).toString(), QStringLiteral("2015-12-31"));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Fecha FROM SPOOL WHERE Secuencia = '000009'"));
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->Fields(0).Value().rawDate(), QDateTime(QDate(2015, 12, 31), QTime(0, 0)));
}
