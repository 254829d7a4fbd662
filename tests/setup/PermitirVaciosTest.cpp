// The relaxing of field rules: which columns come to accept "" or Null, on tables made by
// this run and on tables the database already held.
#include "BaseSetup.h"

#include "setup/CrearTablas.h"
#include "setup/PermitirVacios.h"
#include "support/Workspace.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

using namespace setuptest;

TEST(PermitirVacios, ChosenColumnsAcceptEmptyTextAfterARun)
{
    test::Workspace ws;
    auto db = ws.openDb();
    const struct {
        const char* tabla;
        const char* columna;
        bool aceptaVacio;
    } casos[] = {
        { "TMPF947BALANCE", "descrip", true },
        { "F947BALANCE", "indica", true },
        { "F947BALANCE", "saldos_ini_d", false },
        { "F947VEHIC", "mto_adq", true },
        { "F947VEHIC", "mto_gasto", true },
        { "F947VEHIC", "cnumero", false },
        { "TMPF915CASEF", "des_nom_razon", true },
        { "F915CASEF", "saldo", false },
        { "F915DESMEDROS", "id_juzg_paz", false },
        { "TMPF915DESMEDROS", "id_juzg_paz", true },
        { "TMPF941ADMINH", "cnumero", true },
        { "F941ADMINH", "cnumero", false },
        { "HF941ADMINH", "mto_adicion_tot", true },
        { "TMPF923DESUSO", "mto_bien", true },
        { "F923DESUSO", "mto_bien", false },
        { "HF947ALQUILER", "correl", true },
        { "TMPF947OTRGAS", "mto_tot", false },
        { "F947OTRGAS", "mto_tot", true },
        { "F941MINERIA", "mto_perdid_con", false },
        { "F941MINERIA", "ind_sistema", true },
        { "F945GASREP", "des_razon", false },
        { "F915SOCIOS", "nro_doc_socio", true },
    };
    for (const auto& c : casos) {
        // The definition is kept: the field is a reference into it.
        const jet::TableDef def = db->GetTableDef(QString::fromLatin1(c.tabla));
        const jet::FieldDef& f = def.Fields(QString::fromLatin1(c.columna));
        EXPECT_EQ(f.allowZeroLength, c.aceptaVacio) << c.tabla << "." << c.columna;
    }

    // The rule holds on the table itself.
    const QString fila
        = QStringLiteral("INSERT INTO F947OTRGAS (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, "
                         "num_conc_lote, %1) VALUES (6, '20100000001', '2015', '0947', 1, ?, '')");
    EXPECT_NO_THROW(db->Execute(fila.arg(QStringLiteral("mto_tot")), { QStringLiteral("L1") }));
    try {
        db->Execute(fila.arg(QStringLiteral("cnumero")), { QStringLiteral("L2") });
        ADD_FAILURE() << "cnumero took empty text";
    } catch (const jet::JetError& e) {
        EXPECT_EQ(e.number(), jet::errZeroLength);
    }
}

// Tables that existed before the run, with stricter rules and rows in them.
TEST(PermitirVacios, RelaxesTablesTheDatabaseAlreadyHeldKeepingTheirRows)
{
    BaseSetup b;
    setup::CrearTablasFormulario(b.s());
    setup::CrearTablasAnexos(b.s());
    auto& db = b.db();
    const QString operfin = QStringLiteral("F923OPERFIN");
    db.SetFieldRules(operfin,
        { { QStringLiteral("tip_documento"), true, std::nullopt },
            { QStringLiteral("fec_ini_contrato"), true, std::nullopt },
            { QStringLiteral("num_documento"), std::nullopt, false },
            { QStringLiteral("cnumero"), true, std::nullopt } });
    db.Execute(QStringLiteral(
        "INSERT INTO F923OPERFIN (tip_doc_d, doc_id_d, periodo, formulario, ind_tipo_oper, "
        "correl_cont, tip_documento, num_documento, fec_ini_contrato, cnumero) "
        "VALUES (6, '20100000001', '2015', '0947', 1, 1, 6, '20100000002', #1/2/2015#, '123456')"));

    setup::PermitirVaciosRango(b.s(), QStringLiteral("f923operfin"), 7, 2);

    const jet::TableDef t = db.GetTableDef(operfin);
    EXPECT_FALSE(t.Fields(QStringLiteral("tip_documento")).required);
    EXPECT_FALSE(t.Fields(QStringLiteral("fec_ini_contrato")).required);
    EXPECT_TRUE(t.Fields(QStringLiteral("num_documento")).allowZeroLength);
    EXPECT_TRUE(t.Fields(QStringLiteral("cnumero")).required); // past the range
    EXPECT_EQ(db.Lookup(QStringLiteral("SELECT num_documento FROM F923OPERFIN")).toString(),
        QStringLiteral("20100000002"));

    // A group found by a lower-case name, on a table that had refused "" in descrip.
    db.SetFieldRules(
        QStringLiteral("TMPF947BALANCE"), { { QStringLiteral("descrip"), std::nullopt, false } });
    setup::PermitirVaciosCampos(b.s(), QStringLiteral("tmpf947balance"));
    EXPECT_TRUE(
        db.GetTableDef(QStringLiteral("TMPF947BALANCE")).Fields(QStringLiteral("descrip")).allowZeroLength);
    EXPECT_TRUE(b.cajas().isEmpty());
}

TEST(PermitirVacios, CallsThatSelectNothingChangeNothing)
{
    BaseSetup b;
    setup::CrearTablasFormulario(b.s());
    setup::CrearTablasAnexos(b.s());
    auto& db = b.db();
    // Undo what creation gave, so that any relaxing would show.
    db.SetFieldRules(QStringLiteral("F947GASINV"), { { QStringLiteral("num_ruc"), std::nullopt, false } });
    const QString antes = Volcado(db);

    setup::PermitirVaciosCampos(b.s(), QStringLiteral("F945GASREP")); // in no group
    setup::PermitirVaciosCampos(b.s(), QStringLiteral("TMPACTA"));
    setup::PermitirVaciosCampos(b.s(), QStringLiteral("F917REDUIT")); // a group, but no such table
    setup::PermitirVaciosRango(b.s(), QStringLiteral("NOEXISTE"), 1, 1);
    setup::PermitirVaciosRango(b.s(), QStringLiteral("F947GASINV"), 12, 10); // first past last

    EXPECT_EQ(Volcado(db).toStdString(), antes.toStdString());
    EXPECT_TRUE(b.cajas().isEmpty());
}
