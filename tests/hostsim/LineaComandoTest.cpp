/*
 * Checks the fixed-width command line built by ArmarLineaComando, the period helper PeriodoLinea
 * and the check-digit test RucValido. The record is 36 characters: a two-character type, a
 * 15-character space-padded number, a four-character form, a six-character period, one indicator
 * character and an eight-character code. Short fields are padded and too-long ones throw
 * invalid_argument. The last test runs RucValido over the seeded taxpayers so that seed data and
 * check agree.
 */
#include "DatosIniciales.h"
#include "LineaComando.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace hostsim;

TEST(LineaComando, CompleteRecordIs36CharactersWithFieldsAtTheirPositions)
{
    const QString linea = ArmarLineaComando(
        {.numeroDoc = "20100047218", .periodo = PeriodoLinea("2015"), .indicador = "1", .codigo = "00000001"});
    EXPECT_EQ(linea.size(), kLargoLineaComando);
    EXPECT_EQ(linea, QStringLiteral("0620100047218    0947201500100000001"));
    EXPECT_EQ(linea.mid(0, 2), "06");
    EXPECT_EQ(linea.mid(2, 15), "20100047218    ");
    EXPECT_EQ(linea.mid(17, 4), "0947");
    // PeriodoLinea("2015") widens the year to 201500.
    EXPECT_EQ(linea.mid(21, 6), "201500");
    EXPECT_EQ(linea.mid(27, 1), "1");
    EXPECT_EQ(linea.mid(28, 8), "00000001");
}

TEST(LineaComando, ShortFieldsArePaddedAndLongOnesRefused)
{
    // A number with spaces around it and a two-character code still give 36 characters.
    EXPECT_EQ(ArmarLineaComando({.numeroDoc = " 2010 ", .periodo = "2015", .codigo = "AB"}).size(), 36);
    // Sixteen characters overflow the 15-character number field.
    EXPECT_THROW(ArmarLineaComando({.numeroDoc = "2010004721812345", .periodo = "201500"}), std::invalid_argument);
    // Seven characters overflow the six-character period.
    EXPECT_THROW(ArmarLineaComando({.numeroDoc = "20100047218", .periodo = "2015001"}), std::invalid_argument);
    EXPECT_THROW(ArmarLineaComando({.numeroDoc = "20100047218", .periodo = "201500", .codigo = "123456789"}),
                 std::invalid_argument);
    // A full six-character period passes through unchanged.
    EXPECT_EQ(PeriodoLinea("201512"), "201512");
}

TEST(RucValido, CheckDigitRules)
{
    struct Caso {
        const char* ruc;
        bool valido;
    } casos[] = {
        {"20100047218", true},  {"20100047217", false}, // wrong check digit
        {"20100000050", true},                          // 11 - r = 10 gives 0
        {"20100000131", true},                          // 11 - r = 11 gives 1
        {"2010004721", false},  {"201000472181", false}, {"2010004721A", false}, {"", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RucValido(c.ruc), c.valido) << c.ruc;
}

TEST(RucValido, SeedTaxpayersOfType6With11CharactersAreValid)
{
    int vistos = 0;
    for (const Contribuyente& c : ContribuyentesIniciales())
        if (c.tipDoc == 6 && c.ruc.size() == 11) {
            EXPECT_TRUE(RucValido(c.ruc)) << c.ruc.toStdString();
            ++vistos;
        }
    // At least three seeded taxpayers must be checked, so the loop cannot pass without looking at
    // any.
    EXPECT_GE(vistos, 3);
}
