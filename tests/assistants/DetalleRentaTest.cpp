// The income details: by source (461, 473, 475, 476) and the five-line detail (477, 486 and a
// concession's or block's legal distribution).
#include "AsistenteFixture.h"

#include "assistants/frmPerGan.h"
#include "assistants/frmPerGan2015.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/DetalleAsistentes.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::frmPerGan;
using assistants::frmPerGan2015;

// Fixture for the income-detail windows: porFuente opens the by-source window for a box, detalle
// opens the five-line window, and each returns the text handed back to the opener.
class DetalleRentaTest : public AsistenteTest
{
protected:
    void SetUp() override
    {
        AsistenteTest::SetUp();
        // Detail cells are cleared before and after each test, so values written by one test are
        // never read by the next.
        shared::BorrarDetalles();
    }
    void TearDown() override
    {
        shared::BorrarDetalles();
        AsistenteTest::TearDown();
    }
    QString porFuente(int casilla, const QString& inicial, std::function<void(frmPerGan2015&)> script)
    {
        // The box number is passed as both texts; the first extra is the opener's current text and
        // the other three are empty.
        const QString n = QString::number(casilla);
        return basic::CStr(abrir<frmPerGan2015>("frmpergan2015", std::move(script), 1, n, n,
            { basic::Variant(inicial), basic::Variant(QString()), basic::Variant(QString()),
                basic::Variant(QString()) }));
    }
    QString detalle(
        const QString& texto1, const QList<basic::Variant>& extras, std::function<void(frmPerGan&)> script)
    {
        return basic::CStr(abrir<frmPerGan>("frmpergan", std::move(script), 1, texto1, texto1, extras));
    }
    static QList<basic::Variant> extras(
        const QString& inicial, const QString& anexo = {}, const QString& lote = {}, const QString& tipo = {})
    {
        // Order: opener's text, annex, lot or block, kind.
        return { basic::Variant(inicial), basic::Variant(anexo), basic::Variant(lote), basic::Variant(tipo) };
    }
};

TEST_F(DetalleRentaTest, Box473SplitsBySourceAndKind)
{
    const QString r = porFuente(473, "", [](frmPerGan2015& f) {
        EXPECT_EQ(f.Caption(), "Detalle de la casilla 473");
        EXPECT_EQ(f.TxtTotal(4).Text(), "") << "nothing typed yet";
        f.txtmonto(0).setText("1000"); // 652: domestic financial income
        f.txtmonto(3).setText("500"); // 655: foreign exchange gain
        // Totals 0 and 2 follow the first amount, 1 and 3 the fourth, and total 4 is 1000 + 500 =
        // 1500.
        EXPECT_EQ(f.TxtTotal(0).Text(), "1,000");
        EXPECT_EQ(f.TxtTotal(2).Text(), "1,000");
        EXPECT_EQ(f.TxtTotal(1).Text(), "500");
        EXPECT_EQ(f.TxtTotal(3).Text(), "500");
        EXPECT_EQ(f.TxtTotal(4).Text(), "1,500");
        f.CmdGrabar->click();
    });
    // The opener gets the grand total formatted.
    EXPECT_EQ(r, "1,500");
    // Typed amounts are stored as typed (652 "1000"), totals formatted (657 "1,000"); untouched
    // lines stay empty.
    const std::pair<int, const char*> celdas[] = { { 650, "1,000" }, { 651, "500" }, { 652, "1000" },
        { 653, "" }, { 654, "" }, { 655, "500" }, { 656, "" }, { 657, "1,000" }, { 658, "500" } };
    for (auto [c, v] : celdas)
        EXPECT_EQ(shared::gaDetalle2(473, c), v) << c;

    // Reopened: the column totals show their stored texts until an amount changes.
    shared::gaDetalle2(473, 657) = "1000";
    // Cell 657 now holds "1000"; reopened with "1,500", the first total shows that stored text
    // unformatted.
    porFuente(473, "1,500", [](frmPerGan2015& f) {
        EXPECT_EQ(f.TxtTotal(0).Text(), "1000");
        EXPECT_EQ(f.TxtTotal(4).Text(), "1,500");
        f.CmdCancelar->click();
    });
}

TEST_F(DetalleRentaTest, TwoRowBoxesTotalTheirTwoSources)
{
    // Cell 670 is preloaded as the first source.
    shared::gaDetalle2(461, 670) = "700";
    EXPECT_EQ(porFuente(461, "700",
                  [](frmPerGan2015& f) {
                      EXPECT_EQ(f.lblBienes->Caption(), "Ventas Netas o Ingresos Por Servicios.");
                      EXPECT_EQ(f.lblCas(0).Caption(), "670");
                      EXPECT_EQ(f.TxtTotal(0).Text(), "700");
                      // 700 + 300 = 1000; the second amount lands in cell 671.
                      f.txtmonto(1).setText("300");
                      f.CmdGrabar->click();
                  }),
        "1,000");
    EXPECT_EQ(shared::gaDetalle2(461, 671), "300");
    // Saving box 476 with nothing typed returns "0".
    EXPECT_EQ(porFuente(476, "", [](frmPerGan2015& f) { f.CmdGrabar->click(); }), "0") << "empty is 0";
}

// Cancelar and the close box both hand the opener back its text exactly as it was, whatever was
// typed, and leave the cells (the close box used to empty the box, losing an accepted amount).
TEST_F(DetalleRentaTest, CancelAndTheCloseBoxLeaveTheBoxAsItWas)
{
    // Types "9" into the first amount, then leaves by closing the form or clicking Cancelar.
    const auto salir = [](ui::Form& f, ui::CommandButton* cancelar, ui::TextBox& caja, bool cerrar) {
        caja.setText("9");
        if (cerrar)
            f.close();
        else
            cancelar->click();
    };
    // Every initial text, parenthesised or empty included, must come back unchanged for three
    // by-source boxes and both five-line boxes.
    for (bool cerrar : { false, true })
        for (const char* inicial : { "1,500", "(1,234)", "", "0" }) {
            SCOPED_TRACE(std::string(cerrar ? "close box, " : "Cancelar, ") + inicial);
            for (int casilla : { 461, 473, 475 })
                EXPECT_EQ(porFuente(casilla, inicial,
                              [&](frmPerGan2015& f) { salir(f, f.CmdCancelar, f.txtmonto(0), cerrar); }),
                    inicial)
                    << casilla;
            for (const char* casilla : { "477", "486" })
                EXPECT_EQ(detalle(casilla, extras(inicial),
                              [&](frmPerGan& f) { salir(f, f.CmdCancelar, f.txtmonto(0), cerrar); }),
                    inicial)
                    << casilla;
        }
    // Nothing typed before leaving reached a cell.
    EXPECT_EQ(shared::gaDetalle2(475, 672), "");
    EXPECT_EQ(shared::gaDetalle1(486, 434), "");
}

TEST_F(DetalleRentaTest, SaleOfSecuritiesAndLegalDistributionUseTheirCells)
{
    EXPECT_EQ(detalle("477", extras(""),
                  [](frmPerGan& f) {
                      EXPECT_EQ(f.Caption(), "Enajenación de Valores y Bienes Muebles");
                      // Box 477 hides its third amount; saving with nothing typed returns "0".
                      EXPECT_FALSE(f.txtmonto(2).isVisible());
                      f.CmdGrabar->click();
                  }),
        "0");
    EXPECT_EQ(detalle("486", extras(""),
                  [](frmPerGan& f) {
                      EXPECT_EQ(f.lblCas(9).Caption(), "Distribución Legal de la Renta Neta, ACM ");
                      // 1000 + 250 = 1250; the first and fourth lines land in cells 434 and 437,
                      // while the untouched second stays empty.
                      f.txtmonto(0).setText("1000");
                      f.txtmonto(3).setText("250");
                      f.CmdGrabar->click();
                  }),
        "1,250");
    EXPECT_EQ(shared::gaDetalle1(486, 434), "1000");
    EXPECT_EQ(shared::gaDetalle1(486, 437), "250");
    EXPECT_EQ(shared::gaDetalle1(486, 435), "");
}

TEST_F(DetalleRentaTest, AConcessionKeepsItsDistributionInTheWorkingTable)
{
    // Reads the concession's row from the working table as text.
    const auto fila = [] {
        return filas(
            QStringLiteral("SELECT nro_anexo, num_conc_lote, mto_tra, mto_com, mto_tot FROM TMPF921DISLEG"));
    };
    // Annex " 2" is stored as "2"; with only the first line typed, mto_com stays empty and mto_tot
    // is 1000.
    EXPECT_EQ(detalle("", extras("", " 2", "C-17", "M"),
                  [](frmPerGan& f) {
                      EXPECT_EQ(f.lblCas(0).Caption(), "");
                      f.txtmonto(0).setText("1000");
                      f.CmdGrabar->click();
                  }),
        "1,000");
    EXPECT_EQ(fila(), Filas({ { "2", "C-17", "1000", "", "1000" } }));
    // A negative stored amount is planted to see how it is shown.
    shared::db().ExecuteRaw(QStringLiteral("UPDATE TMPF921DISLEG SET mto_com='-40'"));
    EXPECT_EQ(detalle("", extras("1,000", "2", "C-17", "M"),
                  [](frmPerGan& f) {
                      EXPECT_EQ(f.txtmonto(0).Text(), "1,000");
                      EXPECT_EQ(f.txtmonto(1).Text(), "40") << "shown without its sign";
                      // The total is the stored 1000, not recomputed from the lines.
                      EXPECT_EQ(f.TxtTotal->Text(), "1,000") << "the stored total";
                      // Emptying all five lines returns an empty text and deletes the row.
                      for (int i = 0; i < 5; ++i)
                          f.txtmonto(i).setText("");
                      f.CmdGrabar->click();
                  }),
        "");
    EXPECT_TRUE(fila().isEmpty()) << "all lines empty deletes the row";
}

} // namespace
