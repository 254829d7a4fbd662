/*
 * Tests the combo and grid fillers from shared/Llenadores against the database that
 * ConBaseCompartida provides. The fixture's combo belongs to a form and, on each Click, records
 * the first two characters of the selected item, so tests can count which items a selector passes
 * through. Fillers are checked for the items they add, for the text shown versus the fixed-width
 * fields kept in each item, and for whether they replace or append. Selectors are checked from the
 * left and from the right, and grid loaders for the value items they attach to columns.
 */
#include "support/ConBaseCompartida.h"

#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "shared/Llenadores.h"

#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

using namespace shared;

namespace
{

class LlenadoresTest : public ConBaseCompartida
{
protected:
    ui::Form form;
    // Parented to form, which deletes it with itself.
    ui::ComboBox* combo = new ui::ComboBox(&form);
    QStringList clics;

    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Runs on each Click and keeps the selected item's first two characters, such as "06".
        combo->Click = [this] { clics << combo->List(combo->ListIndex()).left(2); };
    }

    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < combo->ListCount(); ++i)
            out << combo->List(i);
        return out;
    }
};

TEST_F(LlenadoresTest, DocumentTypeComboReplacesItsItemsAndTheSelectorClicksEveryItemPassed)
{
    combo->AddItem("old");
    LlenarComboTipoDoc(*combo, 89, true);
    const QStringList lista = items();
    ASSERT_GE(lista.size(), 3);
    // The first item is 75 blanks, a blank choice; the others are 73 characters with hidden fields
    // at the fixed 0-based offsets 67, 70 and 72.
    EXPECT_EQ(lista.first(), QString(75, ' '));
    EXPECT_FALSE(lista.contains("old"));
    // Found by its leading code, as the selector matches the first two characters.
    const int ruc = int(lista.indexOf(QRegularExpression("06.*")));
    ASSERT_GT(ruc, 0);
    EXPECT_EQ(lista[ruc].size(), 73);
    EXPECT_EQ(lista[ruc].mid(67, 2), "11");
    EXPECT_EQ(lista[ruc].mid(70, 1), "5");
    EXPECT_EQ(lista[ruc].mid(72, 1), "1");
    EXPECT_EQ(combo->ListIndex(), -1) << "filling selects nothing";

    // Each item up to the match raises Click, as the record dialogs rely on.
    SeleccionarCombo(*combo, "06", 2);
    EXPECT_EQ(combo->ListIndex(), ruc);
    // One click per item from index 0 through the match, so ruc + 1 clicks.
    EXPECT_EQ(clics.size(), ruc + 1);
    EXPECT_EQ(clics.last(), "06");

    // No match leaves the last item selected.
    SeleccionarCombo(*combo, "XX", 2);
    EXPECT_EQ(combo->ListIndex(), combo->ListCount() - 1);
}

// The user sees a document type's code and name, and a code-last item's description: the
// length, flags and code after them stay in the item, out of sight closed and open, and do not
// widen the combo.
TEST_F(LlenadoresTest, CatalogueItemsShowWhatTheUserChoosesAndKeepTheirHiddenFields)
{
    struct Caso {
        std::function<void()> llenar;
        const char* inicio; // the item whose text begins with this
        const char* visto; // what it shows
        const char* oculto; // the end of its text, not shown
    };
    const Caso casos[] = {
        { [&] { LlenarComboTipoDoc(*combo, 89, false); }, "06", "06  -  REG. UNICO DE CONTRIBUYENTES",
            "11 5 1" },
        { [&] { LlenarComboTipoDocAbrev(*combo, 82, true); }, "06", "06  -  RUC", "11 5 1" },
        { [&] { LlenarComboParam(*combo, "860", {}, 50, 1, true, false, 1); }, "En Efectivo", "En Efectivo",
            "1" },
    };
    for (const Caso& c : casos) {
        c.llenar();
        // The item is found by its full text; escape keeps the beginning literal.
        const int i = int(items().indexOf(QRegularExpression(QRegularExpression::escape(c.inicio) + ".*")));
        ASSERT_GE(i, 0) << c.inicio;
        EXPECT_EQ(combo->ShownText(i), QString::fromUtf8(c.visto));
        EXPECT_TRUE(combo->List(i).endsWith(QString::fromUtf8(c.oculto))) << combo->List(i).toStdString();
        const QModelIndex m = combo->model()->index(i, 0);
        auto* lista = static_cast<QStyledItemDelegate*>(combo->itemDelegate());
        // The open list's delegate must show the same text as the closed combo.
        EXPECT_EQ(lista->displayText(m.data(), QLocale()), combo->ShownText(i)) << "the open list";
        int ancho = 0;
        for (int k = 0; k < combo->ListCount(); ++k)
            ancho = qMax(ancho, combo->widthToShow(combo->ShownText(k)));
        // The size hint follows the widest shown text, so hidden fields add no width; the + 1
        // allows for rounding.
        EXPECT_LE(combo->sizeHint().width(), ancho + 1) << c.inicio;
        // When the found item is not the first, the first item's shown text must carry no trailing
        // blanks.
        if (i > 0)
            EXPECT_EQ(combo->ShownText(0).trimmed(), combo->ShownText(0)) << "no trailing blanks shown";
    }
}

TEST_F(LlenadoresTest, SelectorsOnAnEmptyListSelectNothing)
{
    SeleccionarCombo(*combo, "06", 2);
    SeleccionarComboDerecha(*combo, "5", 1);
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_TRUE(clics.isEmpty());
}

TEST_F(LlenadoresTest, CodeLastItemsAreFoundFromTheRight)
{
    LlenarComboParam(*combo, "059", { "02" }, 30, 1, true, true, 1);
    EXPECT_EQ(items().size(), 3); // blank, 01, 12
    // Matches the code against the item's last two characters; right(10) confirms the code sits at
    // the end.
    SeleccionarComboDerecha(*combo, "12", 2);
    EXPECT_EQ(combo->List(combo->ListIndex()).right(10).trimmed(), "12");
}

TEST_F(LlenadoresTest, FuncionFillerAppendsAndWritesTheOrderColumnBack)
{
    int orden = 0;
    // orden is written back by the filler, here as 2.
    LlenarComboFuncion(*combo, "058", "*", 1, 30, 0, 0, orden);
    EXPECT_EQ(orden, 2);
    const int primera = combo->ListCount();
    ASSERT_GT(primera, 1);
    EXPECT_EQ(combo->List(0), "");
    // A second call appends a full copy, its own blank first item included, so the count doubles.
    LlenarComboFuncion(*combo, "058", "*", 1, 30, 0, 0, orden);
    EXPECT_EQ(combo->ListCount(), 2 * primera);
    EXPECT_EQ(combo->List(primera), "");

    LlenarComboParamOrden(*combo, "976", 45, 1);
    EXPECT_TRUE(combo->List(combo->ListCount() - 1).startsWith("9589 PERU"));
}

TEST_F(LlenadoresTest, DropDownWidthIsAverageCharacterWidthTimesLongestLessTwo)
{
    combo->AddItem(QString(40, 'x'));
    combo->AddItem("short");
    const int ancho = AnchoCaracter(&form);
    ASSERT_GT(ancho, 0);
    AjustarAnchoCombo(&form, *combo);
    // The longest item has 40 characters, so the width is the average character width times 40 − 2
    // = 38.
    EXPECT_EQ(combo->DropDownWidth(), ancho * 38);
    AnchoComboFijo(&form, *combo, 2);
    // The fixed variant with 2 leaves DropDownWidth at 0.
    EXPECT_EQ(combo->DropDownWidth(), 0);
}

TEST_F(LlenadoresTest, GridValueListsAppendTheCatalogueTexts)
{
    db().Execute(
        "INSERT INTO TMPF947ALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, cod_ubigeo) "
        "VALUES (6, '20100047218', '2015', '0947', 1, '150122')",
        jet::dbFailOnError);
    // No cod_ubigeo here: this row gives the Null code.
    db().Execute("INSERT INTO TMPF947ALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred) "
                 "VALUES (6, '20100047218', '2015', '0947', 2)",
        jet::dbFailOnError);
    ui::DataControl data(&form);
    ui::DataGrid grid(&form);
    RefrescarGrid(data, "SELECT * FROM TMPF947ALQUILER", grid);
    EXPECT_EQ(grid.RowCount(), 2);
    // RefrescarGrid points the data control at the workspace database file.
    EXPECT_EQ(data.DatabaseName, ws.dbPath());

    CargarUbigeoGrid(grid, "cod_ubigeo", "TMPF947ALQUILER");
    EXPECT_EQ(grid.Columns("cod_ubigeo").valueItemCount(), 2) << "the Null code gets an item too";
    // Row 0's code is shown as its catalogue text rather than as the code.
    EXPECT_EQ(grid.Columns("cod_ubigeo").CellText(0), "LIMA-LIMA-MIRAFLORES");
    // Loaded again after a change of the list: only a code new to it is added.
    for (const auto& [correl, codigo] : { std::pair { 3, "150122" }, std::pair { 4, "150101" } })
        db().Execute("INSERT INTO TMPF947ALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, "
                     "cod_ubigeo) VALUES (6, '20100047218', '2015', '0947', ?, ?)",
            { correl, codigo }, jet::dbFailOnError);
    // 150122 is already listed and 150101 is new, so one item is added, at the end.
    CargarUbigeoGrid(grid, "cod_ubigeo", "TMPF947ALQUILER");
    EXPECT_EQ(grid.Columns("cod_ubigeo").valueItemCount(), 3);
    EXPECT_EQ(grid.Columns("cod_ubigeo").valueItems().back().first, basic::Variant("150101"));

    CargarParamGrid(grid, "tip_via", "058", 1, 19, true);
    CargarParamGrid(grid, "tip_via", "058", 1, 19, true);
    // Each load of catalogue 058 adds its 5 items again, with no check for those already there.
    EXPECT_EQ(grid.Columns("tip_via").valueItemCount(), 2 * 5) << "a second call appends again";
    // An unknown column name throws.
    EXPECT_THROW(CargarTipoDocGrid(grid, "no_such_column"), std::exception);
}

} // namespace
