// The opening of a stored or sent return with annex rows: the working tables of every family
// hold exactly the return's rows (with the copy's own values), the grids show them through
// their value lists, the mining and hydrocarbon totals and box 142 follow the rows, and a
// sent return copies one correlative only and locks its annex commands.
#include "AbrirDeclaracionPrueba.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using basic::Variant;
using returnform::Frm917;

namespace
{

// The taxpayer whose return each test opens; fila stamps it on every row unless another RUC is
// passed.
const QString kRuc = QStringLiteral("20100047218");
// A second taxpayer whose rows must never reach the working tables when kRuc's return is opened.
const QString kOtroRuc = QStringLiteral("20500123452");

using Valores = std::initializer_list<std::pair<const char*, Variant>>;

// Each test seeds the shared database through fila and det, opens kRuc's return with abrir, and
// then checks the working tables with filas and valor and the window through its controls.
class AperturaAnexos : public ConBaseCompartida
{
protected:
    // Every helper goes through shared::db(), so the rows seeded here and the tables checked
    // afterwards live in the same database.
    static jet::Database& db() { return shared::db(); }

    // One row of a stored table (or, with a correlative, of its sent twin) for `ruc`.
    static void fila(const char* tabla, Valores valores, const QString& correl = {}, const QString& ruc = kRuc)
    {
        // The four key columns come first and are fixed at document type 6, period 2015 and form
        // 0947, so only the RUC and, for sent rows, CORREL tell one return from another.
        QStringList columnas { "TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO" };
        QList<Variant> datos { 6, ruc, QStringLiteral("2015"), QStringLiteral("0947") };
        // A correlative marks a sent return: the row gains a CORREL column and goes to the
        // H-prefixed twin of the table.
        if (!correl.isEmpty()) {
            columnas << QStringLiteral("CORREL");
            datos << correl;
        }
        // Caller columns are appended after the keys in the same order as their values, so
        // columnas and datos stay paired by index.
        for (const auto& [c, v] : valores) {
            columnas << QString::fromLatin1(c);
            datos << v;
        }
        // There is one placeholder per column; for example, four keys plus three caller values
        // give seven "?" marks.
        QStringList marcas;
        for (int i = 0; i < columnas.size(); ++i)
            marcas << QStringLiteral("?");
        // The table is "H" plus tabla only when a correlative is given, so fila("F915MERMAS", ...,
        // "002") writes to HF915MERMAS. The values are bound positionally.
        db().Execute(QStringLiteral("INSERT INTO %1%2 (%3) VALUES (%4)")
                         .arg(correl.isEmpty() ? QString() : QStringLiteral("H"), QString::fromLatin1(tabla),
                             columnas.join(','), marcas.join(',')),
            datos);
    }
    // det stores one box of the return as a DET row whose CASILLA is the box number and whose
    // I_VALOR is its text.
    static void det(const char* casilla, const QString& valor)
    {
        fila("DET", { { "CASILLA", QString::fromLatin1(casilla) }, { "I_VALOR", valor } });
    }
    // The argument is the text after FROM, so it may carry a WHERE clause, such as "TMPF915CASEF
    // WHERE cnumero <> '000000'".
    static int filas(const QString& sql)
    {
        return basic::CStr(db().Lookup(QStringLiteral("SELECT COUNT(*) FROM ") + sql)).toInt();
    }
    // A null comes back as "<null>", so an expected empty string never matches a missing value by
    // accident.
    static QString valor(const QString& sql)
    {
        const Variant v = db().Lookup(sql);
        return v.isNull() ? QStringLiteral("<null>") : basic::CStr(v);
    }

    // Opens kRuc's stored return (accion 1); historico with a correlative opens that sent copy
    // instead.
    std::unique_ptr<Frm917> abrir(bool historico = false, const QString& correl = {})
    {
        return AbrirDeclaracionPrueba(1, kRuc, historico, correl);
    }

    // gbRecuperar is process-wide and one test sets it, so it is cleared here before the base
    // teardown to keep it out of the next test.
    void TearDown() override
    {
        returnform::estado::gbRecuperar = false;
        ConBaseCompartida::TearDown();
    }

    // Records the messages the window shows; the failing-family test reads their count and the
    // last one.
    support::ScriptedMessages mensajes;
};

// Many annex families are seeded at once, together with rows that must be left out, so that one
// opening shows each family copied only from kRuc's stored return.
TEST_F(AperturaAnexos, GuardadaConFilasDeVariasFamilias)
{
    // Rows a previous return left in working tables, and rows of another taxpayer.
    db().Execute(QStringLiteral("INSERT INTO TMPF915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, tipo_socio, "
                                "tipo_doc_socio, nro_doc_socio) VALUES (6, '20999999999', '2015', '0947', '01', 1, "
                                "'1')"));
    // The working-table row of 20999999999 above and this stored row of kOtroRuc must both be
    // absent; the socios count of 1 below proves it.
    fila("F915SOCIOS", { { "tipo_socio", "01" }, { "tipo_doc_socio", 1 }, { "nro_doc_socio", "777" } }, {}, kOtroRuc);

    // Two rows in box 301: a company (tipo_des 0) that carries its name whole, and a person
    // (tipo_des 1) whose name is built from three parts.
    fila("F915CASEF", { { "semana", 1 }, { "Casilla", "301" }, { "tipo_doc", 6 }, { "nro_doc", "20111111111" },
                          { "tipo_des", "0" }, { "des_razon", "Comercial Andina S.A." }, { "saldo", "1500" },
                          { "cnumero", "123456" } });
    // With 20-character surnames the built name would pass 60 characters, so the expected text is
    // 20 + 1 + 20 + 2 + 17 = 60 characters, and the given names end at Q.
    fila("F915CASEF", { { "semana", 1 }, { "Casilla", "301" }, { "tipo_doc", 1 }, { "nro_doc", "40711234" },
                          { "tipo_des", "1" }, { "des_apellido_p", QString(20, 'P') },
                          { "des_apellido_m", QString(20, 'M') }, { "des_nombres", QStringLiteral("ABCDEFGHIJKLMNOPQRST") } });
    // This row has no name parts at all, so the built name is only the separators " , ".
    fila("F915CASEF", { { "semana", 1 }, { "Casilla", "303" }, { "tipo_doc", 1 }, { "nro_doc", "1" } });
    fila("F915SOCIOS", { { "tipo_socio", "01" }, { "tipo_doc_socio", 1 }, { "nro_doc_socio", "40711234" },
                           { "des_nom_razon", "Ana Rojas" }, { "cnumero", "000042" } });
    // With destruction indicator 1 the copy leaves id_juzg_paz empty even though "Notaria" is
    // stored; the indicator 2 row keeps its text.
    fila("F915DESMEDROS", { { "num_corr_desm", 1 }, { "ind_destruccion", 1 }, { "tip_documento", 1 },
                              { "num_documento", "1" }, { "id_juzg_paz", "Notaria" } });
    fila("F915DESMEDROS", { { "num_corr_desm", 2 }, { "ind_destruccion", 2 }, { "tip_documento", 1 },
                              { "num_documento", "2" }, { "id_juzg_paz", "Juzgado 3" } });
    fila("F923OTRAS", { { "nro_anexo", 1 }, { "num_conc_lote", "L1" }, { "tip_adi_ded", 1 }, { "tip_norma", 1 },
                          { "num_norma", "N" }, { "cnumero", "000009" } });
    // The mining rows total 900 + 334 = 1,234; the third row has no tax amount and adds nothing.
    fila("F941MINERIA", { { "nro_anexo", 1 }, { "nro_concesion", "C1" }, { "mto_imp_renta", "900" } });
    fila("F941MINERIA", { { "nro_anexo", 1 }, { "nro_concesion", "C2" }, { "mto_imp_renta", "334" } });
    fila("F941MINERIA", { { "nro_anexo", 1 }, { "nro_concesion", "C3" } });
    // A reinvestment of "0" still counts as an answer: it sets gbReinversion and keeps box 142
    // open, unlike the empty value in the next test.
    fila("F921HIDROCAR", { { "nro_anexo", 1 }, { "nro_lote", "Z-2" }, { "mto_rei_positi", "0" } });
    fila("F941ADMINH", { { "nro_anexo", 1 }, { "num_conc_lote", "C1" }, { "mto_adicion_1", "11" },
                           { "mto_adicion_44", "44" }, { "cnumero", "000003" } });
    // Three operation rows with different ind_tipo_oper; the two administered-operation grids
    // below each show exactly one.
    fila("F923OPERFIN", { { "ind_tipo_oper", 1 }, { "correl_cont", 1 }, { "tip_documento", 6 } });
    fila("F923OPERFIN", { { "ind_tipo_oper", 2 }, { "correl_cont", 2 } });
    fila("F923OPERFIN", { { "ind_tipo_oper", 3 }, { "correl_cont", 3 } });
    fila("F947GASINV", { { "correl_proyecto", 1 }, { "tip_proyecto", 1 } });
    fila("F947GASINV", { { "correl_proyecto", 2 }, { "tip_proyecto", 2 } });
    fila("F947VEHIC", { { "semana", 1 }, { "cod_categ", "A2" }, { "des_placa", "ABC-123" }, { "cod_condicion", "1" } });
    // A cnumero is stored here, yet the copy holds "000000", unlike socios and ADMINH, which keep
    // theirs.
    fila("F915GNDOMRRTA", { { "semana", 1 }, { "tipo_doc", "1" }, { "nro_doc", "9" }, { "cod_denom", "01" },
                              { "cnumero", "555555" } });
    det("142", QStringLiteral("700"));

    auto f = abrir();

    // Each working table holds the return's rows and nothing else.
    EXPECT_EQ(filas(QStringLiteral("TMPF915SOCIOS")), 1);
    // The socios copy keeps the stored cnumero 000042.
    EXPECT_EQ(valor(QStringLiteral("SELECT cnumero FROM TMPF915SOCIOS")), QStringLiteral("000042"));
    EXPECT_EQ(filas(QStringLiteral("TMPF915CASEF")), 3);
    // Every CASEF copy has cnumero '000000', including the first row, which was stored with
    // 123456.
    EXPECT_EQ(filas(QStringLiteral("TMPF915CASEF WHERE cnumero <> '000000'")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT des_nom_razon FROM TMPF915CASEF WHERE nro_doc = '20111111111'")),
        QStringLiteral("Comercial Andina S.A."));
    EXPECT_EQ(valor(QStringLiteral("SELECT saldo FROM TMPF915CASEF WHERE nro_doc = '20111111111'")),
        QStringLiteral("1500"));
    // Three full name parts: "surname surname, names" cut at 60 characters.
    EXPECT_EQ(valor(QStringLiteral("SELECT des_nom_razon FROM TMPF915CASEF WHERE nro_doc = '40711234'")),
        QString(20, 'P') + ' ' + QString(20, 'M') + QStringLiteral(", ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(valor(QStringLiteral("SELECT des_nom_razon FROM TMPF915CASEF WHERE nro_doc = '1'")), QStringLiteral(" , "));
    EXPECT_EQ(valor(QStringLiteral("SELECT id_juzg_paz FROM TMPF915DESMEDROS WHERE num_corr_desm = 1")), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT id_juzg_paz FROM TMPF915DESMEDROS WHERE num_corr_desm = 2")),
        QStringLiteral("Juzgado 3"));
    EXPECT_EQ(filas(QStringLiteral("TMPF923OTRAS")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT mto_adicion_44 & '/' & cnumero FROM TMPF941ADMINH")),
        QStringLiteral("44/000003"));
    // As with CASEF, the stored cnumero 555555 is replaced by zeros in the copy.
    EXPECT_EQ(valor(QStringLiteral("SELECT cnumero FROM TMPF915GNDOMRRTA")), QStringLiteral("000000"));
    // A family with no stored rows leaves its working table empty.
    EXPECT_EQ(filas(QStringLiteral("TMPF929DONAC")), 0);

    // The grids show the rows, with the catalogue texts of their coded columns.
    ui::DataGrid& socios = f->grid(QStringLiteral("grdPricipalesSocios"));
    // The row count is asserted first, so the cell reads below never index past the grid.
    ASSERT_EQ(socios.RowCount(), 1);
    EXPECT_EQ(socios.Columns(QStringLiteral("nro_doc_socio")).CellText(0), QStringLiteral("40711234"));
    // The coded column shows the catalogue text for document type 1, not the code.
    EXPECT_EQ(socios.Columns(QStringLiteral("tipo_doc_socio")).CellText(0).trimmed(), QStringLiteral("DNI"));
    EXPECT_EQ(f->grid(QStringLiteral("grdDesmedros")).RowCount(), 2);
    EXPECT_EQ(f->grid(QStringLiteral("grdDesmedros")).Columns(QStringLiteral("ind_destruccion")).CellText(1).trimmed(),
        QStringLiteral("Juez de Paz"));
    EXPECT_EQ(f->grid(QStringLiteral("grdMineria")).RowCount(), 3);
    EXPECT_EQ(f->grid(QStringLiteral("grdHidrocarburos")).RowCount(), 1);
    EXPECT_EQ(f->grid(QStringLiteral("grdOperAdministradas")).RowCount(), 1);
    EXPECT_EQ(f->grid(QStringLiteral("grdAdmistOperaciones")).RowCount(), 1);
    EXPECT_EQ(f->grid(QStringLiteral("grdDirecto")).RowCount(), 1);
    EXPECT_EQ(f->grid(QStringLiteral("grdIndirecto")).RowCount(), 1);
    ui::DataGrid& vehiculos = f->grid(QStringLiteral("grdVehiculos"));
    ASSERT_EQ(vehiculos.RowCount(), 1);
    EXPECT_EQ(vehiculos.Columns(QStringLiteral("des_placa")).CellText(0), QStringLiteral("ABC-123"));
    // The plate column is shown in the first visual position whatever its logical index.
    EXPECT_EQ(vehiculos.horizontalHeader()->visualIndex(vehiculos.Columns(QStringLiteral("des_placa")).ColIndex()), 0);
    EXPECT_EQ(f->grid(QStringLiteral("grdColabEmpresarial")).RowCount(), 0);
    EXPECT_FALSE(f->grid(QStringLiteral("grdMineria")).Columns(32).Visible()); // columns 26 to 34 hidden

    // Totals and the reinvestment amount ("0" counts): box 142 keeps its stored value, open.
    EXPECT_EQ(f->txtTotalImpuestoRenta->Text(), QStringLiteral("1,234"));
    EXPECT_EQ(f->txtTotalHidrocar->Text(), QStringLiteral("0"));
    EXPECT_TRUE(returnform::estado::gbReinversion);
    EXPECT_TRUE(f->txtValor(142).Enabled());
    EXPECT_EQ(Frm917::ColorFondo(f->txtValor(142)), QColor(Qt::white));
    EXPECT_FALSE(f->txtValor(142).Text().isEmpty());
    // Loading alone does not count as a user change.
    EXPECT_FALSE(f->AlgunCambio);
}

TEST_F(AperturaAnexos, SinReinversionLaCasilla142SeVaciaYCierra)
{
    // An empty reinvestment value, unlike "0", clears gbReinversion, so the stored 700 in box 142
    // is emptied and the box closed.
    fila("F921HIDROCAR", { { "nro_anexo", 1 }, { "nro_lote", "Z-2" }, { "mto_rei_positi", "" } });
    det("142", QStringLiteral("700"));
    auto f = abrir();
    EXPECT_FALSE(returnform::estado::gbReinversion);
    EXPECT_EQ(f->txtValor(142).Text(), QString());
    EXPECT_FALSE(f->txtValor(142).Enabled());
    // With no mining rows stored, the total reads 0.
    EXPECT_EQ(f->txtTotalImpuestoRenta->Text(), QStringLiteral("0"));
}

TEST_F(AperturaAnexos, EnviadaCopiaUnCorrelativoYBloqueaLasListas)
{
    // Two sent copies of the same return exist in HCAB, so the opening must take correlative 002
    // and ignore 001.
    for (const char* c : { "001", "002" })
        db().Execute(QStringLiteral("INSERT INTO HCAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL) VALUES (6, ?, "
                                    "'2015', '0947', ?)"),
            { kRuc, QString::fromLatin1(c) });
    fila("DET", { { "CASILLA", "100" }, { "I_VALOR", "5" } }, QStringLiteral("002"));
    // An unsent stored row and a row of correlative 001: neither may reach the working table when
    // 002 is opened.
    fila("F915MERMAS", { { "ind_inf_tecnico", 1 }, { "num_inf_tecnico", "guardada" }, { "tip_documento", 1 },
                           { "num_documento", "1" } });
    fila("F915MERMAS", { { "ind_inf_tecnico", 1 }, { "num_inf_tecnico", "uno" }, { "tip_documento", 1 },
                           { "num_documento", "1" } }, QStringLiteral("001"));
    fila("F915MERMAS", { { "ind_inf_tecnico", 2 }, { "num_inf_tecnico", "dos" }, { "tip_documento", 1 },
                           { "num_documento", "1" }, { "cnumero", "000777" } }, QStringLiteral("002"));
    // The sent row carries mto_adicion_tot, which must arrive with its value 99 next to
    // mto_adicion_1.
    fila("F941ADMINH", { { "nro_anexo", 1 }, { "num_conc_lote", "C1" }, { "mto_adicion_1", "11" },
                           { "mto_adicion_tot", "99" } }, QStringLiteral("002"));
    fila("F947ALQUILER", { { "correl_pred", 1 }, { "tipo_doc", 6 }, { "nro_doc", "20111111111" },
                             { "tip_bien", 1 }, { "des_bien", "01" } }, QStringLiteral("002"));
    // Marks the opening as a recovery; TearDown clears it afterwards.
    returnform::estado::gbRecuperar = true;

    auto f = abrir(true, QStringLiteral("002"));
    EXPECT_EQ(valor(QStringLiteral("SELECT num_inf_tecnico & '/' & cnumero FROM TMPF915MERMAS")),
        QStringLiteral("dos/000777"));
    // Exactly one mermas row arrives, the one of correlative 002 with its own cnumero.
    EXPECT_EQ(filas(QStringLiteral("TMPF915MERMAS")), 1);
    // Past CORREL every column lands on its stored twin's place.
    EXPECT_EQ(valor(QStringLiteral("SELECT mto_adicion_1 & '/' & mto_adicion_tot FROM TMPF941ADMINH")),
        QStringLiteral("11/99"));
    ui::DataGrid& alq = f->grid(QStringLiteral("grdAlquileres"));
    ASSERT_EQ(alq.RowCount(), 1);
    // The grid's computed sTip cell for this rent row is expected to read 101.
    EXPECT_EQ(alq.Columns(QStringLiteral("sTip")).CellText(0), QStringLiteral("101"));
    // The document-type column is moved to the first visual position of the rent grid.
    EXPECT_EQ(alq.horizontalHeader()->visualIndex(alq.Columns(QStringLiteral("tipo_doc")).ColIndex()), 0);

    // Annex commands and answers locked; during a recovery also validate, save and order number.
    EXPECT_FALSE(f->opcion(QStringLiteral("OptMermas"))(1).Enabled());
    EXPECT_FALSE(f->comandos(QStringLiteral("grdMermas"))(0).Enabled());
    EXPECT_FALSE(f->comandos(QStringLiteral("grdPricipalesSocios"))(3).Enabled());
    EXPECT_FALSE(f->txtValor(113).Enabled());
    EXPECT_FALSE(f->txtmail->Enabled());
    EXPECT_FALSE(f->CmdGrabar->Enabled());
    EXPECT_FALSE(f->TxtNumOrdenE(1).Enabled());
    EXPECT_FALSE(f->frame(QStringLiteral("fraNOrden")).Enabled());
}

} // namespace

// A family whose rows break a rule of its working table stops the opening, which says so under
// the window's caption and leaves the window unloaded: that working table keeps what it held,
// the families copied before it stay copied, the later ones are not touched, and no
// transaction is left open.
TEST_F(AperturaAnexos, UnaFamiliaQueFallaSoloDeshaceSuPropiaCopia)
{
    const Valores merma { { "ind_inf_tecnico", 1 }, { "num_inf_tecnico", "1" }, { "tip_documento", 6 },
        { "num_documento", "1" } };
    const Valores mina { { "nro_anexo", 1 }, { "nro_concesion", "C1" } };
    fila("F915SOCIOS", { { "tipo_socio", "01" }, { "tipo_doc_socio", 1 }, { "nro_doc_socio", "40711234" },
                           { "cnumero", "000042" } });
    fila("F915MERMAS", merma);
    fila("F941MINERIA", mina);
    // What the working tables held before: a row of another company in each.
    fila("TMPF915MERMAS",
        { { "ind_inf_tecnico", 1 }, { "num_inf_tecnico", "1" }, { "tip_documento", 6 }, { "num_documento", "1" },
            { "mto_merma", "5" } },
        {}, kOtroRuc);
    fila("TMPF941MINERIA", mina, {}, kOtroRuc);
    // The stored merma row carries no mto_merma, so under this rule its copy is refused and the
    // opening stops at the mermas family.
    db().SetFieldRules(QStringLiteral("TMPF915MERMAS"), { { QStringLiteral("mto_merma"), true, std::nullopt } });

    // The opening fails, so the window reports it is not loaded.
    EXPECT_FALSE(abrir()->Loaded());
    ASSERT_EQ(mensajes.count(), 1u);
    // Exactly one message is shown, and it carries the database error number.
    EXPECT_TRUE(mensajes.last().text.contains(QStringLiteral("Error Número : 3314"))) << mensajes.last();
    EXPECT_EQ(mensajes.last().title.toStdString(),
        " 947 Declaración Pago Anual Impuesto a la Renta 2015 3ra. Categoría e ITF - v 1.0");

    // No transaction may stay open after the failed family is undone.
    EXPECT_EQ(db().TransactionDepth(), 0);
    // Socios was copied before mermas, so its copy survives the failure.
    EXPECT_EQ(valor(QStringLiteral("SELECT cnumero FROM TMPF915SOCIOS")), QStringLiteral("000042"));
    // The mermas working table still holds only kOtroRuc's row: the failed copy was undone whole.
    EXPECT_EQ(valor(QStringLiteral("SELECT DOC_ID_D FROM TMPF915MERMAS")), kOtroRuc);
    EXPECT_EQ(filas(QStringLiteral("TMPF915MERMAS")), 1);
    // Mining comes after mermas, so its working table is untouched and keeps kOtroRuc's row.
    EXPECT_EQ(valor(QStringLiteral("SELECT DOC_ID_D FROM TMPF941MINERIA")), kOtroRuc);
    EXPECT_EQ(filas(QStringLiteral("TMPF941MINERIA")), 1);
}
