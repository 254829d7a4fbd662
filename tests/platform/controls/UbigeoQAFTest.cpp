/*
 * Tests the location picker, which takes a catalogue of departments, provinces and districts. It
 * offers a department only while one of its districts passes the Amazon and frontier filters. It
 * builds its code and its hyphen-joined description from the three combos. A written code selects
 * only while the filters still offer it. Narrowing a filter or picking another department clears
 * whatever no longer fits.
 */
#include "platform/controls/UbigeoQAF.h"
#include "platform/ui/ComboBox.h"

#include <gtest/gtest.h>

namespace
{

// Each district code begins with its province code, and each province code with its department
// code, e.g. 160114 under 1601 under 16; only the districts carry the two ten-character filter
// strings.
controls::CatalogoUbigeo catalogo()
{
    controls::CatalogoUbigeo c;
    c.departamentos = { { "15", "LIMA", "LIMA", "", "" }, { "16", "LORETO", "LORETO", "", "" },
        { "24", "TUMBES", "TUMBES", "", "" } };
    c.provincias = { { "1501", "LIMA", "LIMA", "", "" }, { "1601", "MAYNAS", "MAYNAS", "", "" },
        { "2402", "CONTRALMIRANTE VILLAR", "CONTRALMIRANTE VILLAR", "", "" } };
    c.distritos = { { "150122", "MIRAFLORES", "MIRAFLORES", "0000000000", "0000000000" },
        { "160114", "TENIENTE MANUEL CLAVERO", "TENIENTE MANUEL CLAVERO", "0100000000", "0000000000" },
        { "240203", "CANOAS DE PUNTA SAL", "CANOAS DE PUNTA SAL", "0000000000", "1000000000" } };
    return c;
}

TEST(UbigeoQAFTest, FiltersCombineAndAChoiceSurvivesWritesThatStillOfferIt)
{
    controls::UbigeoQAF u;
    u.setCatalogo(catalogo());
    EXPECT_EQ(u.codigosDepartamento(), QStringList({ "15", "16", "24" })) << "design values offer everything";

    u.setCodigoubigeo("160114");
    EXPECT_EQ(u.codigoubigeo(), "160114");
    // The description joins the department, province and district names with hyphens.
    EXPECT_EQ(u.descripcionubigeo(), "LORETO-MAYNAS-TENIENTE MANUEL CLAVERO");

    // Amazon region 2 or frontier zone 1: a district of either is offered.
    u.setRegionamazonia("0100000000");
    u.setZonafrontera("1000000000");
    u.setSelamazonia("A");
    u.setSelfrontera("A");
    // Lima's district matches neither string, so department 15 leaves the offer.
    EXPECT_EQ(u.codigosDepartamento(), QStringList({ "16", "24" }));
    EXPECT_EQ(u.codigoubigeo(), "160114") << "still offered, still chosen";

    // Frontier only: the Amazon district drops out and with it the choice.
    u.setSelamazonia("T");
    // With the Amazon selector set to "T", only department 24 is left, and the chosen 160114, no
    // longer offered, is cleared.
    EXPECT_EQ(u.codigosDepartamento(), QStringList({ "24" }));
    EXPECT_EQ(u.codigoubigeo(), "");
    EXPECT_EQ(u.descripcionubigeo(), "");

    // A code outside the offer selects nothing; an empty one clears.
    u.setCodigoubigeo("150122");
    EXPECT_EQ(u.codigoubigeo(), "");
    u.setCodigoubigeo("240203");
    EXPECT_EQ(u.codigoubigeo(), "240203");
    u.setCodigoubigeo("");
    // An empty code clears the department and also empties the district list, not only the
    // selection.
    EXPECT_EQ(u.cboDepartamento().ListIndex(), -1);
    EXPECT_EQ(u.cboDistrito().ListCount(), 0);
}

TEST(UbigeoQAFTest, PickingADepartmentListsItsProvincesAndThenItsDistricts)
{
    controls::UbigeoQAF u;
    u.setCatalogo(catalogo());
    // The department is picked through the combo as a user would; the index comes from the offer
    // list, so the test does not rely on combo order.
    u.cboDepartamento().setListIndex(int(u.codigosDepartamento().indexOf("15")));
    EXPECT_EQ(u.codigosProvincia(), QStringList({ "1501" }));
    // Districts stay empty until a province is picked.
    EXPECT_EQ(u.cboDistrito().ListCount(), 0);
    u.cboProvincia().setListIndex(0);
    EXPECT_EQ(u.codigosDistrito(), QStringList({ "150122" }));
    EXPECT_EQ(u.codigoubigeo(), "") << "no district chosen yet";
    // Only a district pick gives a code; a department and a province alone leave it empty.
    u.cboDistrito().setListIndex(0);
    EXPECT_EQ(u.codigoubigeo(), "150122");
    // Another department empties the lists below it.
    u.cboDepartamento().setListIndex(int(u.codigosDepartamento().indexOf("24")));
    EXPECT_EQ(u.codigoubigeo(), "");
    EXPECT_EQ(u.codigosProvincia(), QStringList({ "2402" }));
}

} // namespace
