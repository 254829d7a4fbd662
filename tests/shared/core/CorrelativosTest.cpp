#include "BaseDePrueba.h"

#include "basic/RuntimeError.h"
#include "shared/core/Correlativos.h"

using namespace shared;

namespace {

class CorrelativosTest : public BaseDePrueba {};

TEST_F(CorrelativosTest, NextNumberOfEachWorkingTable)
{
    EXPECT_EQ(SiguienteCorrel("2"), 1);
    for (int n : {1, 2, 5})
        insertar("TMPF947GASINV", {n});
    EXPECT_EQ(SiguienteCorrel("2"), 6);

    EXPECT_EQ(SiguienteCorrel("3"), 1);
    insertar("TMPF947ALQUILER", {4, "150122"});
    EXPECT_EQ(SiguienteCorrel("3"), 5);

    // Contract codes are text; "10" is larger than "9".
    for (int n = 1; n <= 10; ++n)
        insertar("TMPF947COLCAB", {QString::number(n), "CONTRATO"});
    EXPECT_EQ(SiguienteCorrel("1"), 11);

    EXPECT_THROW(SiguienteCorrel("4"), basic::RuntimeError);
}

TEST_F(CorrelativosTest, CreditArticlesCountWithinTheirBoxAsNumbers)
{
    EXPECT_EQ(SiguienteCorrelCreditos("136"), 1);
    insertar("TMPF929CREDITOS", {"136", "9"});
    insertar("TMPF929CREDITOS", {"136", "10"});
    insertar("TMPF929CREDITOS", {"125", "40"});
    EXPECT_EQ(SiguienteCorrelCreditos("136"), 11);
    EXPECT_EQ(SiguienteCorrelCreditos("125"), 41);
}

TEST_F(CorrelativosTest, StoredBoxValues)
{
    insertar("DET", {6, "20100066603", "2015", "0947", "100", "250000", "01", "000000"});
    insertar("DET", {6, "20100066603", "2015", "0947", "101", "", "01", "000000"});
    insertar("DET", {6, "20100066603", "2015", "0947", "102", basic::Variant::null(), "01", "000000"});
    insertar("HDET", {6, "20100066603", "2015", "0947", "001", "100", "111", "01", 0, "000000"});
    insertar("HDET", {6, "20100066603", "2015", "0947", "002", "100", "222", "01", 0, "000000"});

    EXPECT_EQ(ValorCasillaDET("100", "20100066603", "2015", "0947", false, ""), "250000");
    EXPECT_EQ(ValorCasillaDET("101", "20100066603", "2015", "0947", false, ""), "");
    EXPECT_EQ(ValorCasillaDET("102", "20100066603", "2015", "0947", false, ""), "");
    EXPECT_EQ(ValorCasillaDET("103", "20100066603", "2015", "0947", false, ""), "0");
    EXPECT_EQ(ValorCasillaDET("100", "20001000030", "2015", "0947", false, ""), "0");
    EXPECT_EQ(ValorCasillaDET("100", "20100066603", "2015", "0947", true, "002"), "222");
    EXPECT_EQ(ValorCasillaDET("100", "20100066603", "2015", "0947", true, ""), "0");
    // A quote in a value is matched as plain text.
    EXPECT_EQ(ValorCasillaDET("100' OR '1'='1", "20100066603", "2015", "0947", false, ""), "0");
}

} // namespace
