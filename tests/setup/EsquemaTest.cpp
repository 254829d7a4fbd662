// The tables decsetup makes: every column in order with its type and size, every key,
// and the layout facts where a twin differs from its stored table.
#include "BaseSetup.h"

#include "setup/CrearTablas.h"
#include "setup/FamiliasAnexos.h"
#include "support/Workspace.h"

#include "jet/JetError.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace setuptest;

namespace
{

// Maps a layout type word to the Jet field type the created column should carry. Any word not
// matched, "text" included, falls through to dbText, so an unknown word is expected as a text
// column.
int TipoJet(const QString& palabra)
{
    if (palabra == QLatin1String("byte"))
        return jet::dbByte;
    if (palabra == QLatin1String("integer") || palabra == QLatin1String("long"))
        return jet::dbLong; // Jet DDL's INTEGER is the 32-bit long
    if (palabra == QLatin1String("double"))
        return jet::dbDouble;
    if (palabra == QLatin1String("date"))
        return jet::dbDate;
    return jet::dbText;
}

// Takes the list by value, upper-cases each entry and returns the copy, so key comparisons ignore
// case differences between the stored key and the layout.
QStringList Mayusculas(QStringList l)
{
    for (QString& s : l)
        s = s.toUpper();
    return l;
}

} // namespace

TEST(Esquema, EveryTableIsMadeAsDefined)
{
    BaseSetup b;
    // Both creation steps run before any check, so every listed table can be looked for whichever
    // step made it.
    setup::CrearTablasFormulario(b.s());
    setup::CrearTablasAnexos(b.s());
    // The run must leave b.cajas() empty.
    EXPECT_TRUE(b.cajas().isEmpty());
    // The count pins the definition list, so a table added to or dropped from it fails here before
    // the per-table loop.
    EXPECT_EQ(setup::FamiliasAnexos::tablas().size(), 103);

    for (const setup::TablaDef& esperada : setup::FamiliasAnexos::tablas()) {
        SCOPED_TRACE(esperada.nombre.toStdString());
        ASSERT_TRUE(b.db().TableExists(esperada.nombre));
        const jet::TableDef t = b.db().GetTableDef(esperada.nombre);
        // This is an ASSERT rather than an EXPECT because the loop below indexes esperada.columnas
        // by the table's field position, which would run past the end if the counts differed.
        ASSERT_EQ(t.FieldCount(), esperada.columnas.size());
        for (int i = 0; i < t.FieldCount(); ++i) {
            const setup::ColumnaDef& c = esperada.columnas[i];
            EXPECT_EQ(t.fields[i].name, c.nombre) << "column " << i;
            // The type is compared for every column, but size only for text columns; other columns
            // are checked by type alone.
            EXPECT_EQ(t.fields[i].type, TipoJet(c.tipo)) << c.nombre.toStdString();
            if (c.tipo == QLatin1String("text"))
                EXPECT_EQ(t.fields[i].size, c.tamano) << c.nombre.toStdString();
        }
        // An empty key in the definition demands no primary key at all. Otherwise both the key's
        // name, from nombreClave(), and its column list, compared case-folded, must match.
        if (esperada.clave.isEmpty()) {
            EXPECT_FALSE(t.hasPrimaryKey());
        } else {
            EXPECT_EQ(t.primaryKeyName, esperada.nombreClave());
            EXPECT_EQ(Mayusculas(t.primaryKey), Mayusculas(esperada.clave));
        }
    }
}

// Facts stated for the twins, transcribed apart from the layout data: column count, the
// 1-based position of correl (0: none) and the key's columns after the return key.
TEST(Esquema, TwinsDifferFromTheirStoredTableAsStated)
{
    // correl holds a 1-based position with 0 for none, so it can be compared against indexOf()+1.
    // indexOf gives -1 for a missing column, as the F915CASEF check below relies on.
    struct Caso {
        const char* tabla;
        int columnas;
        int correl;
        const char* clave; // full key, blank-separated
    };
    const Caso casos[] = {
        { "TMPF947BALANCE", 20, 0, "" },
        { "HF947BALANCE", 24, 5, "tip_doc_d doc_id_d periodo formulario correl codigo" },
        { "HF947EXPORTA", 11, 5, "tip_doc_d doc_id_d periodo formulario num_dam num_factura" },
        { "HF947ALQUILER", 26, 6, "tip_doc_d doc_id_d periodo formulario correl correl_pred" },
        { "HF947VEHIC", 19, 6, "tip_doc_d doc_id_d periodo formulario semana correl cod_categ des_placa" },
        { "TMPF947OTRGAS", 10, 0, "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote" },
        { "HF947OTRGAS", 12, 5, "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote correl" },
        { "HF947COLDET", 13, 6,
            "tip_doc_d doc_id_d periodo formulario correl semana cod_contrato tipo_doc nro_doc tipo" },
        { "HF947COLCAB", 9, 6, "tip_doc_d doc_id_d periodo formulario semana cod_contrato correl" },
        { "F915MOV_IME", 18, 0, "tip_doc_d doc_id_d periodo formulario semana casilla claseact" },
        { "HF915MOVDA_IME", 20, 6, "tip_doc_d doc_id_d periodo formulario semana correl casilla claseact" },
        { "TMPF915CASEF", 16, 0, "tip_doc_d doc_id_d periodo formulario semana casilla tipo_doc nro_doc" },
        { "HF925ADICDEDUC", 12, 5, "tip_doc_d doc_id_d periodo formulario correl anexo casilla" },
        { "HF923DESUSO", 15, 5,
            "tip_doc_d doc_id_d correl periodo formulario cod_activo num_inf_tecnico tip_documento "
            "num_documento" },
        { "HF941MINERIA", 36, 5, "tip_doc_d doc_id_d periodo formulario correl nro_anexo nro_concesion" },
        { "HF941ADMINH", 53, 5, "tip_doc_d doc_id_d periodo formulario correl nro_anexo num_conc_lote" },
        { "HF941DEMINH", 19, 5, "tip_doc_d doc_id_d periodo formulario correl nro_anexo num_conc_lote" },
        { "TMPF921DISLEG", 12, 0, "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote" },
        { "TMPF923OTRAS", 10, 0,
            "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote tip_adi_ded tip_norma num_norma" },
        { "TMPACTA", 9, 0, "per_pag tipo_asist" },
        { "F925BALCUEN", 5, 0, "formulario plan codigo" },
        { "EFCONTROLNS", 14, 0, "tip_doc_d doc_id_d periodo formulario semana nomarc" },
    };
    BaseSetup b;
    setup::CrearTablasFormulario(b.s());
    setup::CrearTablasAnexos(b.s());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        const jet::TableDef t = b.db().GetTableDef(QString::fromLatin1(c.tabla));
        EXPECT_EQ(t.FieldCount(), c.columnas);
        // Example: correl at index 4 of HF947BALANCE gives 5. In TMPF947BALANCE it is absent, so
        // -1 + 1 gives 0.
        EXPECT_EQ(t.indexOf(QStringLiteral("correl")) + 1, c.correl);
        // The key text is split with SkipEmptyParts, so the empty string for TMPF947BALANCE
        // becomes an empty list and matches a table with no key columns.
        EXPECT_EQ(Mayusculas(t.primaryKey),
            Mayusculas(QString::fromLatin1(c.clave).split(QLatin1Char(' '), Qt::SkipEmptyParts)));
    }

    // Single columns that break a family's pattern.
    EXPECT_EQ(
        b.db().GetTableDef(QStringLiteral("HF941DEMINH")).Fields(QStringLiteral("mto_deduc_9")).size, 9);
    // The same column is size 9 in HF941DEMINH but 15 in F941DEMINH.
    EXPECT_EQ(
        b.db().GetTableDef(QStringLiteral("F941DEMINH")).Fields(QStringLiteral("mto_deduc_9")).size, 15);
    // des_nom_razon is the tenth column (index 9) of TMPF915CASEF and is missing from F915CASEF
    // altogether.
    EXPECT_EQ(b.db().GetTableDef(QStringLiteral("TMPF915CASEF")).indexOf(QStringLiteral("des_nom_razon")), 9);
    EXPECT_EQ(b.db().GetTableDef(QStringLiteral("F915CASEF")).indexOf(QStringLiteral("des_nom_razon")), -1);
    EXPECT_EQ(
        b.db().GetTableDef(QStringLiteral("HF915GNDOMRRTA")).Fields(QStringLiteral("tipo_doc")).size, 15);
    EXPECT_EQ(
        b.db().GetTableDef(QStringLiteral("EFCONTROLNS")).Fields(QStringLiteral("semana")).type, jet::dbLong);
    EXPECT_EQ(
        b.db().GetTableDef(QStringLiteral("TMPACTA")).Fields(QStringLiteral("factor")).type, jet::dbDouble);
    // F941MINERIA and F921HIDROCAR are compared position by position over F941MINERIA's field
    // count. Types must agree everywhere, and each name difference is recorded as "1-based
    // position:mineria name/hidrocar name".
    const jet::TableDef mineria = b.db().GetTableDef(QStringLiteral("F941MINERIA"));
    const jet::TableDef hidrocar = b.db().GetTableDef(QStringLiteral("F921HIDROCAR"));
    QStringList distintas;
    for (int i = 0; i < mineria.FieldCount(); ++i) {
        EXPECT_EQ(mineria.fields[i].type, hidrocar.fields[i].type);
        if (mineria.fields[i].name != hidrocar.fields[i].name)
            distintas
                << QStringLiteral("%1:%2/%3").arg(i + 1).arg(mineria.fields[i].name, hidrocar.fields[i].name);
    }
    // Exactly two positions may differ by name, e.g. position 6 is nro_concesion in one table and
    // nro_lote in the other.
    EXPECT_EQ(distintas, QStringList({ "6:nro_concesion/nro_lote", "23:mto_perdid_con/mto_per_ot_cnt" }));
}

TEST(Esquema, KeysTakeTheRowsTheyShould)
{
    // Only the form tables are created here, which is enough for the three tables inserted into.
    BaseSetup b;
    setup::CrearTablasFormulario(b.s());
    auto& db = b.db();

    // The working trial balance has no key: one account may come twice.
    db.Execute(QStringLiteral("INSERT INTO TMPF947BALANCE (codigo) VALUES ('101')"));
    // A second identical row must be accepted because the table has no key.
    EXPECT_NO_THROW(db.Execute(QStringLiteral("INSERT INTO TMPF947BALANCE (codigo) VALUES ('101')")));

    // Two sendings of one export row: HF947EXPORTA's key lacks correl, HF947VEHIC's has it.
    const QString exporta
        = QStringLiteral("INSERT INTO HF947EXPORTA (tip_doc_d, doc_id_d, periodo, formulario, "
                         "correl, num_dam, num_factura) VALUES (6, '20100000001', '2015', '0947', ?, "
                         "'D1', 'F1')");
    // The second sending differs only in correl. HF947EXPORTA's key omits correl, so it must fail
    // with errDuplicateKey, and reaching the next line means the duplicate was stored.
    db.Execute(exporta, { QStringLiteral("001") });
    try {
        db.Execute(exporta, { QStringLiteral("002") });
        ADD_FAILURE() << "HF947EXPORTA took a second sending of the same row";
    } catch (const jet::JetError& e) {
        EXPECT_EQ(e.number(), jet::errDuplicateKey);
    }
    const QString vehic
        = QStringLiteral("INSERT INTO HF947VEHIC (tip_doc_d, doc_id_d, periodo, formulario, semana, "
                         "correl, cod_categ, des_placa) VALUES (6, '20100000001', '2015', '0947', 0, ?, "
                         "'M1', 'ABC-123')");
    db.Execute(vehic, { QStringLiteral("001") });
    // Here correl is part of HF947VEHIC's key, so the same two sendings are distinct rows and the
    // second insert must succeed.
    EXPECT_NO_THROW(db.Execute(vehic, { QStringLiteral("002") }));
}

// The whole schema after `hostsim init` (host tables, then a full decsetup run), rules of
// the relaxed columns included. Checked by hand against the layouts; update it only with
// DEC_UPDATE_GOLDEN=1.
TEST(Esquema, FullRunMatchesGolden)
{
    test::Workspace ws;
    auto db = ws.openDb();
    // The golden text covers the setup's tables plus ACTA and HACTA, as read from the workspace
    // database.
    const QString actual = Esquema(*db, TablasDelSetup() + QStringList { "ACTA", "HACTA" });
    const QString ruta = QStringLiteral(DEC_SOURCE_DIR "/tests/golden/setup/esquema.txt");
    QFile f(ruta);
    // When DEC_UPDATE_GOLDEN is 1, the file is rewritten from the current schema and the test
    // returns without comparing, so it passes whatever the schema is.
    if (qEnvironmentVariableIntValue("DEC_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(actual.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden file " << ruta.toStdString();
    // Both sides are turned into std::string so a mismatch is printed as readable text.
    EXPECT_EQ(actual.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}
