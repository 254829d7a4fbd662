// The run over databases in other states: a second run, missing twins, TMPACTA with rows,
// ACTA and HACTA keys, and a unit that fails half way.
#include "BaseSetup.h"

#include "setup/CrearTablas.h"
#include "setup/FamiliasAnexos.h"
#include "setup/PasoSetup.h"
#include "support/Workspace.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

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
