// The last eleven annex families of a save: each working table stored row for row with a fresh
// control code and found again by a reopened window; the destruction rule; the excess-expense
// bases of the return's key only; a working column of another type than its stored column's
// stored in its stored form; a failure at the last family leaving the database as it was.
#include "GrabarFixture.h"

#include "shared/core/CNumero.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

// One annex family: its stored table, the columns after the key, and one working row's values,
// paired with the columns by position.
struct Familia {
    const char* tabla;
    const char* columnas; // after the return key
    // A nullptr value is bound as Null, while an empty string stays empty text, so the two cases
    // are kept apart.
    std::initializer_list<const char*> valores;
};

// One working row of each family, dates and Nulls included.
const Familia kFamilias[] = {
    { "F923DESUSO", "cod_activo, num_inf_tecnico, fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, "
                    "num_colegiatura, fec_desuso, mto_bien",
        { "01", "IT-7", "2015-03-04", "6", "20601778891", "PERITO SAC", "C123", "2015-06-30", "1500" } },
    { "F923REOEMP", "casilla, nro_ruc, des_razon, des_ape_pat, des_ape_mat, des_nombres, mto_total",
        { "277", "20130371281", "ABSORBIDA SA", "", "", "", "900" } },
    { "F929CREDITOS", "casilla, tip_norma, num_norma, anho_norma, art_norma, tipo, mto_base_cont, mto_base_trib, "
                      "mto_credito",
        { "136", "1", "27037", "1998", "12", "1", "100", "100", "30" } },
    { "F915SOCIOS", "tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, porcentaje, "
                    "fec_cosnt_socio",
        { "02", "1", "12345678", "PEREZ JUAN", "1970-01-31", "9589", "40.5", nullptr } },
    { "F915MERMAS", "ind_inf_tecnico, num_inf_tecnico, fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, "
                    "num_colegiatura, mto_merma",
        { "1", "M-1", "2015-08-01", "1", "87654321", "INGENIERO", "CIP9", "250" } },
    { "F915DESMEDROS", "num_corr_desm, ind_destruccion, tip_documento, num_documento, des_ape_nom, id_juzg_paz, "
                       "fec_com_zuvan, fec_destruccion, mto_desmedro",
        { "1", "2", "1", "11223344", "JUEZ", "JP-LIMA", "2015-02-01", "2015-02-10", "75" } },
    { "F915REGALIAS", "tip_documento, num_documento, des_ape_nom, fec_contrato, mto_regalia",
        { "6", "20601778891", "AUTOR SAC", "2014-12-01", "640" } },
    { "F915PEREXTRA", "num_corr_perd, fec_perd_extra, ind_perd_cub, ind_hech_delic, fec_res_judic, ind_ident_juz, "
                      "ind_hech_inut, mto_caso_fort, mto_del_comet",
        { "1", "2015-04-04", "0", "1", nullptr, "2", "0", "300", "0" } },
    { "F923OPERFIN", "ind_tipo_oper, correl_cont, ind_plazo, tip_documento, num_documento, des_nom_razon, "
                     "fec_ini_contrato, fec_fin_contrato",
        { "2", "1", "1", "6", "20130371281", "BANCO SA", "2015-01-01", nullptr } },
    { "F945GASREP", "semana, tipo_doc, nro_doc, des_razon, mto_anual", { "0", "6", "20601778891", "ACME", "7" } },
    { "F945DETBAS", "semana, cas_adi, cas_det, tipo, mes_base, mto_base_mes", { "0", "112", "113", "1", "3", "880" } },
};

class GrabarAnexos : public GrabarTest
{
protected:
    // Writes one row to `tabla` under `ruc`, with the key fixed to type 6, period 2015, form 0947
    // and the control code '000000'. Any other code found after a save was therefore computed by
    // the save. Three values, for example, give marcas ", ?, ?, ?" and four parameters.
    static void insertar(const QString& tabla, const Familia& fam, const QString& ruc)
    {
        // The key goes first, since it fills the only "?" placed before the value markers in
        // VALUES.
        QList<basic::Variant> p { ruc };
        QString marcas;
        for (const char* v : fam.valores) {
            p << (v ? basic::Variant(QString::fromLatin1(v)) : basic::Variant::null());
            marcas += QStringLiteral(", ?");
        }
        db().ExecuteRaw(QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2, cnumero) "
                                       "VALUES (6, ?, '2015', '0947'%3, '000000')")
                            .arg(tabla, QString::fromLatin1(fam.columnas), marcas),
            p);
    }
    // The family's columns of the return's rows in `tabla`, as text.
    static QStringList filas(const QString& tabla, const Familia& fam)
    {
        // Only kRuc's rows are read, in the order the query returns them. Each row joins its
        // columns with '|' and shows Null as "<null>", so a Null and an empty text compare as
        // different.
        QStringList out;
        for (const auto& r : db().QueryRaw(QStringLiteral("SELECT %1 FROM %2 WHERE DOC_ID_D = ?")
                                               .arg(QString::fromLatin1(fam.columnas), tabla),
                 { kRuc })) {
            QStringList c;
            for (const auto& v : r)
                c << (v.isNull() ? QStringLiteral("<null>") : texto(v));
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    // `tabla` must be the table of one of kFamilias.
    static const Familia& familia(const QString& tabla)
    {
        return *std::find_if(std::begin(kFamilias), std::end(kFamilias),
            [&](const Familia& fam) { return tabla == QString::fromLatin1(fam.tabla); });
    }
    // Makes `tabla` anew, empty, with `columna` of the Jet type `tipo`.
    static void cambiarTipo(const QString& tabla, const QString& columna, int tipo)
    {
        // Returns early when the column already has the type, leaving the table and its rows
        // untouched. Otherwise the table is dropped and created again, so it must run before any
        // row is inserted.
        jet::TableDef def = db().GetTableDef(tabla);
        jet::FieldDef& campo = def.fields[def.indexOf(columna)];
        if (campo.type == tipo)
            return;
        campo.type = tipo;
        // Text columns get a width of 30; every other type gets size 0.
        campo.size = tipo == jet::dbText ? 30 : 0;
        db().DropTable(tabla);
        db().CreateTable(def);
    }
    static QString tabla(const Familia& fam) { return QString::fromLatin1(fam.tabla); }
    // The working table of a family is its stored table with "TMP" in front, for example
    // TMPF915SOCIOS.
    static QString trabajo(const Familia& fam) { return QStringLiteral("TMP") + tabla(fam); }
    // The control codes of kRuc's stored rows in the family's table.
    static QStringList cnumeros(const Familia& fam)
    {
        QStringList out;
        for (const auto& r :
            db().QueryRaw(QStringLiteral("SELECT cnumero FROM %1 WHERE DOC_ID_D = ?").arg(tabla(fam)), { kRuc }))
            out << texto(r[0]);
        return out;
    }
    // Each table's name comes before its dump, so a row that moves from one table to another shows
    // up as a difference.
    static QStringList fotoFamilias()
    {
        QStringList out;
        for (const Familia& fam : kFamilias)
            out << tabla(fam) << volcar(tabla(fam));
        for (const char* t : { "CAB", "DET" })
            out << QString::fromLatin1(t) << volcar(QString::fromLatin1(t));
        return out;
    }
};

TEST_F(GrabarAnexos, EachFamilyIsStoredRowForRowAndFoundAgainWhenReopened)
{
    preparar();
    // Cleared so that the only working row of this family is the one inserted below.
    db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF915SOCIOS"));
    for (const Familia& fam : kFamilias) {
        insertar(trabajo(fam), fam, kRuc);
        insertar(tabla(fam), fam, QStringLiteral("20500123452")); // another return's stored row stays
    }
    // Taken from the working tables before the save: the stored rows must equal these afterwards.
    QMap<QString, QStringList> antes;
    for (const Familia& fam : kFamilias)
        antes[tabla(fam)] = filas(trabajo(fam), fam);
    ASSERT_TRUE(f->Grabar());

    for (const Familia& fam : kFamilias) {
        EXPECT_EQ(filas(tabla(fam), fam), antes[tabla(fam)]) << fam.tabla;
        const QStringList codigos = cnumeros(fam);
        // One working row per family gives exactly one stored row for kRuc.
        ASSERT_EQ(codigos.size(), 1) << fam.tabla;
        EXPECT_NE(codigos[0], QStringLiteral("000000")) << fam.tabla << ": a code computed for the stored row";
        // Two rows: kRuc's row and the other return's row, which the save left in place.
        EXPECT_EQ(volcar(tabla(fam)).size(), 2) << fam.tabla;
    }

    // Reopened: the working tables hold the same rows again.
    f.reset();
    // Emptied, so whatever the working tables hold after Load can only have been read back from
    // the stored tables.
    for (const Familia& fam : kFamilias)
        db().ExecuteRaw(QStringLiteral("DELETE FROM ") + trabajo(fam));
    f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->sRazon = QStringLiteral("x");
    f->Load();
    for (const Familia& fam : kFamilias)
        EXPECT_EQ(filas(trabajo(fam), fam), antes[tabla(fam)]) << fam.tabla;
}

// A working column whose type is not its stored column's (a date kept as text, a Yes/No value as
// a text or a number) is stored in the form the database layer stores that type in, and the
// control code is the one of the row as stored.
TEST_F(GrabarAnexos, AWorkingColumnOfAnotherTypeIsStoredInItsStoredForm)
{
    struct Caso {
        const char* tabla;
        const char* columna;
        int tipoTrabajo;
        int tipoGuardado;
        const char* valor; // written as it is to the working column
        const char* guardado; // the stored value as SQLite quotes it
    };
    // Each case converts a value: a text date with a time keeps only the date, a day-first
    // "15/01/2010" is turned into year-first, and a "1" in a Yes/No column is stored as -1.
    const Caso casos[] = {
        { "F915SOCIOS", "fec_nac_socio", jet::dbText, jet::dbDate, "1970-01-31 00:00:00", "'1970-01-31'" },
        { "F915SOCIOS", "fec_cosnt_socio", jet::dbText, jet::dbDate, "15/01/2010", "'2010-01-15'" },
        { "F915PEREXTRA", "ind_perd_cub", jet::dbText, jet::dbBoolean, "1", "-1" },
        { "F915PEREXTRA", "ind_hech_delic", jet::dbInteger, jet::dbBoolean, "1", "-1" },
    };
    // Runs before cambiarTipo, because recreating a table empties it; the rows are inserted
    // afterwards.
    preparar();
    for (const Caso& c : casos) {
        cambiarTipo(QStringLiteral("TMP") + QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna),
            c.tipoTrabajo);
        cambiarTipo(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna), c.tipoGuardado);
    }
    // The number paired with each table is handed to shared::CalcularCNumero together with that
    // table's stored row.
    const std::pair<QString, int16_t> tablas[]
        = { { QStringLiteral("F915SOCIOS"), 7 }, { QStringLiteral("F915PEREXTRA"), 5 } };
    for (const auto& [t, n] : tablas)
        insertar(QStringLiteral("TMP") + t, familia(t), kRuc);
    // The UPDATE has no WHERE, so it changes every row, and here each working table holds only
    // kRuc's row.
    for (const Caso& c : casos)
        db().ExecuteRaw(QStringLiteral("UPDATE TMP%1 SET %2 = ?")
                            .arg(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna)),
            { QString::fromLatin1(c.valor) });
    ASSERT_TRUE(f->Grabar());

    for (const Caso& c : casos) {
        // quote() returns the SQL literal, so text comes back in quotes and numbers come back
        // bare, for example '1970-01-31' against -1.
        const auto filas
            = db().QueryRaw(QStringLiteral("SELECT quote(%2) FROM %1 WHERE DOC_ID_D = ?")
                                .arg(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna)),
                { kRuc });
        ASSERT_EQ(filas.size(), 1) << c.tabla;
        EXPECT_EQ(texto(filas[0][0]).toStdString(), c.guardado) << c.tabla << "." << c.columna;
    }
    for (const auto& [t, n] : tablas) {
        // The code is recomputed from the row as it is stored. If it matches, the save worked out
        // the code after converting the columns, not from the working values.
        auto fila
            = db().OpenRecordset(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE DOC_ID_D = ?"),
                jet::dbOpenSnapshot, { kRuc });
        // With a single stored row the join is just its code; any extra row would make the two
        // sides differ.
        EXPECT_EQ(
            cnumeros(familia(t)).join(u',').toStdString(), shared::CalcularCNumero(*fila, n).toStdString())
            << t.toStdString();
    }
}

TEST_F(GrabarAnexos, DestructionCourtOnlyForAJusticeOfThePeaceAndBasesOnlyOfTheReturn)
{
    preparar();
    // A second destruction row with ind_destruccion "1" and an empty id_juzg_paz, sorting after
    // kFamilias[5]'s row, whose num_corr_desm is "1".
    const Familia notario { "F915DESMEDROS", "num_corr_desm, ind_destruccion, tip_documento, num_documento, "
                                             "id_juzg_paz, mto_desmedro",
        { "2", "1", "1", "55667788", "", "10" } };
    insertar(QStringLiteral("TMPF915DESMEDROS"), notario, kRuc);
    // kFamilias[5] is the F915DESMEDROS row whose ind_destruccion is "2" and whose court is
    // JP-LIMA, which the save keeps.
    insertar(QStringLiteral("TMPF915DESMEDROS"), kFamilias[5], kRuc);
    // kFamilias[10] is the F945DETBAS family. Its row is written once under kRuc and once under
    // another key.
    const Familia& bases = kFamilias[10];
    insertar(QStringLiteral("TMPF945DETBAS"), bases, kRuc);
    insertar(QStringLiteral("TMPF945DETBAS"), bases, QStringLiteral("20500123452"));
    ASSERT_TRUE(f->Grabar());

    const auto juez = db().QueryRaw(
        QStringLiteral("SELECT ind_destruccion, id_juzg_paz FROM F915DESMEDROS ORDER BY num_corr_desm"));
    ASSERT_EQ(juez.size(), 2);
    EXPECT_EQ(texto(juez[0][1]), QStringLiteral("JP-LIMA"));
    EXPECT_EQ(texto(juez[1][1]), QStringLiteral("1")) << "a notary's destruction is stored with 1";
    // Only kRuc's base is stored; the working row of the other key is left out.
    EXPECT_EQ(volcar(QStringLiteral("F945DETBAS")).size(), 1) << "another key's working base is not stored";
}

TEST_F(GrabarAnexos, ARectificationWithoutTheIncomeTaxStoresNone)
{
    preparar();
    // Both working and stored rows exist for kRuc, so an empty result shows that the stored rows
    // were removed and the working ones were not copied.
    for (const Familia& fam : kFamilias) {
        insertar(trabajo(fam), fam, kRuc);
        insertar(tabla(fam), fam, kRuc);
    }
    marcar("OptRectifica", 1);
    // A rectification that checks only the ITF scope, as in the test's name.
    f->ChkITF->setValue(ui::vbChecked);
    ASSERT_TRUE(f->Grabar());
    for (const Familia& fam : kFamilias)
        EXPECT_TRUE(filas(tabla(fam), fam).isEmpty()) << fam.tabla;
}

// A failure at the last family undoes the whole save: the earlier families, the header and the
// box rows are as they were.
TEST_F(GrabarAnexos, AFailureAtTheLastFamilyLeavesTheDatabaseAsItWas)
{
    preparar();
    // The first save gives the stored tables a state that the failed save must leave untouched.
    ASSERT_TRUE(f->Grabar());
    for (const Familia& fam : kFamilias)
        insertar(trabajo(fam), fam, kRuc);
    // A typed change, so the window holds something new for the header and box rows.
    teclear(359, QStringLiteral("5,000"));
    const QStringList antes = fotoFamilias();
    // F945DETBAS is the last entry of kFamilias, so this trigger aborts the save after every
    // earlier family has been written.
    db().ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON F945DETBAS BEGIN "
                                   "SELECT RAISE(ABORT, 'disco lleno'); END"));
    // Cleared so that the single message counted below belongs to this save.
    mensajes.clear();
    EXPECT_FALSE(f->Grabar());
    EXPECT_EQ(fotoFamilias(), antes);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);
}

} // namespace
