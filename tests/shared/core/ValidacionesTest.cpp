#include "BaseDePrueba.h"

#include "basic/DateTime.h"
#include "shared/core/Validaciones.h"

using namespace shared;

namespace {

class FechaNoFuturaTest : public ::testing::Test {
protected:
    void SetUp() override { basic::Clock::setFixed(QDateTime(QDate(2016, 3, 15), QTime(10, 30))); }
    void TearDown() override { basic::Clock::reset(); }
};

TEST_F(FechaNoFuturaTest, ComparesWithToday)
{
    EXPECT_TRUE(FechaNoFutura("15/03/2016"));  // today is not in the future
    EXPECT_FALSE(FechaNoFutura("16/03/2016")); // tomorrow
    EXPECT_TRUE(FechaNoFutura("31/12/2015"));  // last year
    EXPECT_FALSE(FechaNoFutura("01/04/2016")); // next month
    EXPECT_TRUE(FechaNoFutura("28/02/2016"));
    EXPECT_FALSE(FechaNoFutura("01/01/2017"));
}

TEST(ValidarDireccionTest, FirstFailingRuleWins)
{
    const QString regla1 = QString::fromUtf8(
        "Si tiene información en Número, no deberá tener información en Km, Manzana/Lote  o viceversa");
    const QString regla2 = QString::fromUtf8("Si tiene Kilómetro no podrá tener información en Número");
    const QString regla34 = "Debe ingresar la manzana y el lote";
    const QString regla5 = QString::fromUtf8("Ingrese el Número o  la manzana y el lote ");
    const QString regla6 = QString::fromUtf8("La referencia es obligatoria si es que indicó SN en el número");
    struct Caso {
        QString numero, km, mza, interior, dpto, lote, ref, esperado;
    };
    const Caso casos[] = {
        {"12", "5", "A", "", "", "", "", regla1}, // number and block, kilometre too
        {"12", "", "", "", "", "7", "", regla1},
        {"12", "5", "", "", "", "", "", regla2},
        {"", "", "A", "", "", "", "", regla34},
        {"", "", "  ", "", "", "7", "", regla34},   // a blank block counts as empty
        {"", "", "", "", "301", "", "", regla5},    // only the flat
        {"", "", "A", "", "301", "7", "", ""},      // with block and plot
        {"", "3", "", "2", "", "", "", ""},         // kilometre serves instead of a number
        {"SN", "", "", "", "", "", "", regla6},
        {"sn", "", "", "", "", "", "", ""},         // only capitals mean "no number"
        {" SN ", "", "", "", "", "", "FRENTE AL PARQUE", ""},
        {"", "", "", "", "", "", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidarDireccion(c.numero, c.km, c.mza, c.interior, c.dpto, c.lote, c.ref), c.esperado)
            << c.numero.toStdString() << "|" << c.km.toStdString() << "|" << c.mza.toStdString();
}

TEST(ValidarEmailTest, AcceptsAndRefuses)
{
    struct Caso {
        const char* direccion;
        bool aceptada;
    };
    const Caso casos[] = {
        {"juan.perez@empresa.com", true},
        {"Juan.Perez@Empresa.COM", true}, // capitals read as small letters
        {"ana_1-b@mi-dominio.pe", true},
        {"  ana@dominio.pe  ", true},
        {"ana@dominio.p", false},          // last label of 1
        {"ana@dominio.info", false},       // last label of 4
        {"ana@dominio2.com", false},       // digit after the at sign
        {"ana@d.com", false},              // one letter between at sign and dot
        {"ana..b@dominio.com", false},     // two specials in a row
        {"ana@b@dominio.com", false},      // two at signs
        {"ana b@dominio.com", false},      // a blank inside
        {"ana@dominio", false},            // no dot
        {"ana.dominio.com", false},        // no at sign
        {"ana.b@dominio_x.com", false},    // underscore after the at sign
        {"ñandu@dominio.com", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidarEmail(QString::fromUtf8(c.direccion)), c.aceptada) << c.direccion;
}

TEST(TextHelpersTest, PosicionUltimaAndSumarTexto)
{
    EXPECT_EQ(PosicionUltima("ab|c|", "|"), 5);
    EXPECT_EQ(PosicionUltima("abc|", "|"), 4);
    EXPECT_EQ(PosicionUltima("abcd", "|"), 0);
    EXPECT_EQ(PosicionUltima("a||b", "||"), 0); // more than one character never matches
    EXPECT_EQ(PosicionUltima("", "|"), 0);

    int16_t pos = 1000;
    EXPECT_EQ(SumarTexto(pos, 175), "1175");
    EXPECT_EQ(pos, 1175);
    int16_t alto = 32700;
    EXPECT_ANY_THROW(SumarTexto(alto, 175));
    EXPECT_EQ(alto, 32700);
}

class TotalPorcentajeSociosTest : public BaseDePrueba {};

TEST_F(TotalPorcentajeSociosTest, SumsTheSharesOfTheOpenReturn)
{
    EXPECT_EQ(TotalPorcentajeSocios(), basic::Variant(0)); // the number 0 when there is none
    insertar("TMPF915SOCIOS", {6, "20100066603", "2015", "0947", "60"});
    insertar("TMPF915SOCIOS", {6, "20100066603", "2015", "0947", "40.5"});
    insertar("TMPF915SOCIOS", {6, "20100066603", "2014", "0947", "99"}); // another period
    EXPECT_EQ(TotalPorcentajeSocios(), basic::Variant("100.50"));
}

} // namespace
