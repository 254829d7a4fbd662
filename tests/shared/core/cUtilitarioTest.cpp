/*
 * Tests cUtilitario's checks and helpers: RUC check digits, fixed-width padding, date ranges,
 * per-key and whole-string character filters, order numbers, file lookup, the error box and the
 * start-up precondition. Most tests build a fresh cUtilitario and compare its return values with
 * tables of cases. The message test swaps in a recording presenter for one scope so no box is
 * really shown. The last test uses the BaseDePrueba fixture's database and folder, then moves the
 * global system path and closes the database to make PuedeContinuar fail.
 */
#include "BaseDePrueba.h"

#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"
#include "win/MsgBox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using shared::cUtilitario;

namespace {

// One parameter of the RUC check: the input text and whether ValidaRuc must accept it.
struct RucCase {
    const char* ruc;
    bool valid;
};

// gtest calls PrintTo to name a failing parameter; printing the text in quotes keeps a leading
// blank, as in " 20100066603", visible in the output.
void PrintTo(const RucCase& c, std::ostream* os) { *os << '"' << c.ruc << '"'; }

class ValidaRucTest : public ::testing::TestWithParam<RucCase> {};

TEST_P(ValidaRucTest, FollowsTheCheckDigitRule)
{
    EXPECT_EQ(cUtilitario().ValidaRuc(QString::fromUtf8(GetParam().ruc)), GetParam().valid) << GetParam().ruc;
}

// The cases cover a good number and the same digits with the last one changed, both ends of the
// check-digit wrap (a result of 10 maps to 0 and 11 maps to 1, as the inline notes trace), each
// accepted prefix, a refused prefix, both wrong lengths, a leading blank, a letter and the empty
// string.
INSTANTIATE_TEST_SUITE_P(Cases, ValidaRucTest,
                         ::testing::Values(RucCase{"20100066603", true},
                                           RucCase{"20100066604", false}, // wrong check digit
                                           RucCase{"20001000030", true},  // 11 - 1 = 10 gives 0
                                           RucCase{"20001000021", true},  // 11 - 0 = 11 gives 1
                                           RucCase{"10001000051", true},  // each valid prefix
                                           RucCase{"15001000001", true}, RucCase{"16001000130", true},
                                           RucCase{"17001000080", true},
                                           RucCase{"30001000030", false}, // prefix 30 is not a RUC prefix
                                           RucCase{"2010006660", false},  // 10 digits
                                           RucCase{"201000666031", false}, RucCase{" 20100066603", false},
                                           RucCase{"2010006660A", false}, RucCase{"", false}));

// The padding helpers also cut: CompletarDerecha keeps the left part and CompletarIzquierda keeps
// the right part, so "123456" at width 4 gives "3456". An empty fill string still pads with
// blanks, and width 0 gives an empty string.
TEST(cUtilitarioTest, FillsToAnExactWidth)
{
    cUtilitario u;
    EXPECT_EQ(u.CompletarDerecha("AB", 5), "AB   ");
    EXPECT_EQ(u.CompletarDerecha("ABCDEF", 4), "ABCD");
    EXPECT_EQ(u.CompletarIzquierda("12", 5), "   12");
    EXPECT_EQ(u.CompletarIzquierda("123456", 4), "3456");
    EXPECT_EQ(u.CompletarIzquierdaCon("7", 3, "0"), "007");
    EXPECT_EQ(u.CompletarDerechaCon("", 3, "*"), "***");
    EXPECT_EQ(u.CompletarDerechaCon("A", 3, ""), "A  ");
    EXPECT_EQ(u.CompletarDerecha("A", 0), "");
}

// Both ends count as inside the range. An unfilled mask, an empty string, an impossible date such
// as 31/02 and an empty range start each make FechaEnRango false.
TEST(cUtilitarioTest, DateRangeIncludesBothEndsAndRefusesNonDates)
{
    cUtilitario u;
    EXPECT_TRUE(u.FechaEnRango("01/01/2015", "01/01/2015", "31/12/2015"));
    EXPECT_TRUE(u.FechaEnRango("31/12/2015", "01/01/2015", "31/12/2015"));
    EXPECT_FALSE(u.FechaEnRango("01/01/2016", "01/01/2015", "31/12/2015"));
    EXPECT_FALSE(u.FechaEnRango("31/12/2014", "01/01/2015", "31/12/2015"));
    EXPECT_FALSE(u.FechaEnRango("__/__/____", "01/01/2015", "31/12/2015"));
    EXPECT_FALSE(u.FechaEnRango("", "01/01/2015", "31/12/2015"));
    EXPECT_FALSE(u.FechaEnRango("31/02/2015", "01/01/2015", "31/12/2015"));
    EXPECT_FALSE(u.FechaEnRango("15/06/2015", "", "31/12/2015"));
}

// ValidaNumerico takes digits only, so a blank or a decimal point fails it. ValidaAlfanumerico
// also takes the hyphen, but refuses hyphens alone, blanks, the apostrophe and the empty string.
TEST(cUtilitarioTest, DocumentNumberCharacterChecks)
{
    cUtilitario u;
    EXPECT_TRUE(u.ValidaNumerico("0123"));
    EXPECT_FALSE(u.ValidaNumerico(""));
    EXPECT_FALSE(u.ValidaNumerico("12 3"));
    EXPECT_FALSE(u.ValidaNumerico("12.3"));
    EXPECT_TRUE(u.ValidaAlfanumerico("AB-12345"));
    EXPECT_FALSE(u.ValidaAlfanumerico("AB 123"));
    EXPECT_FALSE(u.ValidaAlfanumerico("---"));
    EXPECT_FALSE(u.ValidaAlfanumerico(""));
    EXPECT_FALSE(u.ValidaAlfanumerico("AB'1"));
}

// Key filters: one row a key, the expected code for each filter (0 = dropped).
struct KeyCase {
    // The character code handed to every filter; the two last columns are ValidaCaracter with true
    // and with false, which differ only on '&'.
    int key;
    int numero, numeroDecimal, alfanum, alfanumGuion, descripcion, nombre, caracterPersona, caracterEmpresa;
};

TEST(cUtilitarioTest, KeyFiltersKeepOnlyTheirCharacterSets)
{
    cUtilitario u;
    const KeyCase cases[] = {
        // key  num dec alf alfG desc nom  pers  emp
        {'5', '5', '5', '5', '5', '5', '5', '5', '5'},
        {8, 8, 8, 8, 8, 8, 8, 8, 8},                 // Backspace
        {'.', 0, '.', 0, 0, '.', '.', '.', '.'},
        {'-', 0, 0, 0, '-', '-', '-', '-', '-'},
        {'A', 0, 0, 'A', 'A', 'A', 'A', 'A', 'A'},
        {'z', 0, 0, 'z', 'z', 'z', 'z', 'z', 'z'},
        {' ', 0, 0, 0, 0, ' ', ' ', ' ', ' '},
        {209, 0, 0, 0, 0, 209, 209, 209, 209},       // Ñ
        {233, 0, 0, 0, 0, 233, 233, 233, 233},       // é
        {'&', 0, 0, 0, 0, '&', '&', 0, '&'},
        {'@', 0, 0, 0, 0, '@', 0, 0, '@'},
        {'|', 0, 0, 0, 0, 0, 0, 0, 0},               // import field separator
        {13, 0, 0, 0, 0, 0, 0, 0, 0},                // Enter
        {'*', 0, 0, 0, 0, '*', 0, 0, 0},
    };
    // Backspace (8) passes every filter in the table, while Enter (13) and '|' pass none.
    for (const auto& c : cases) {
        // Tags each failure with the key code, since the eight expectations below do not print it
        // themselves.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(u.FiltraNumero(c.key, false), c.numero);
        EXPECT_EQ(u.FiltraNumero(c.key, true), c.numeroDecimal);
        EXPECT_EQ(u.FiltraAlfanumerico(c.key, false, false), c.alfanum);
        // The third argument of FiltraAlfanumerico lets '-' through; the second lets the blank
        // through, as the check after the loop shows.
        EXPECT_EQ(u.FiltraAlfanumerico(c.key, false, true), c.alfanumGuion);
        EXPECT_EQ(u.FiltraDescripcion(c.key), c.descripcion);
        EXPECT_EQ(u.FiltraNombre(c.key), c.nombre);
        EXPECT_EQ(u.ValidaCaracter(c.key, true), c.caracterPersona);
        EXPECT_EQ(u.ValidaCaracter(c.key, false), c.caracterEmpresa);
    }
    EXPECT_EQ(u.FiltraAlfanumerico(' ', true, false), ' ');
}

TEST(cUtilitarioTest, ValidaCaracteresJudgesEveryCharacterOfAName)
{
    cUtilitario u;
    // Whole strings follow the per-key table: '&' passes with false but fails with true, the
    // apostrophe and accented capitals pass, and '|', a tab or a symbol outside the allowed
    // letters fails the whole text.
    EXPECT_TRUE(u.ValidaCaracteres(QString::fromUtf8("PEÑA & HIJOS S.A.C."), false));
    EXPECT_FALSE(u.ValidaCaracteres(QString::fromUtf8("PEÑA & HIJOS"), true));
    EXPECT_TRUE(u.ValidaCaracteres(QString::fromUtf8("O'BRIEN MÜLLER"), true));
    EXPECT_FALSE(u.ValidaCaracteres("ACME|SA", false));
    EXPECT_FALSE(u.ValidaCaracteres(QString::fromUtf8("ACME\u20AC"), false));
    EXPECT_FALSE(u.ValidaCaracteres("A\tB", false));
}

TEST(cUtilitarioTest, OrderNumberRule)
{
    cUtilitario u;
    // An order number of 1 to 10 digits, not zero, with surrounding blanks trimmed; the control
    // number must not be empty, and the third argument must be digits only when it is given.
    EXPECT_TRUE(u.ValidaNumeroOrden("0000012345", "750123456", "12"));
    EXPECT_TRUE(u.ValidaNumeroOrden("0000012345", " 750123456 ", ""));
    EXPECT_FALSE(u.ValidaNumeroOrden("", "750123456", ""));          // no control number
    EXPECT_FALSE(u.ValidaNumeroOrden("0000012345", "0", ""));        // zero order
    EXPECT_FALSE(u.ValidaNumeroOrden("0000012345", "", ""));
    EXPECT_FALSE(u.ValidaNumeroOrden("0000012345", "12345678901", "")); // 11 digits
    EXPECT_FALSE(u.ValidaNumeroOrden("0000012345", "75A", ""));
    EXPECT_FALSE(u.ValidaNumeroOrden("0000012345", "750", "1 2"));
}

// ExisteArchivo must match names in any letter case and answer false for a folder or an empty
// path.
TEST(cUtilitarioTest, ExisteArchivoFindsFilesInAnyCaseButNotFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file only needs to exist, so it is opened for writing and closed empty.
    QFile f(dir.filePath("Reporte.PRN"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QDir(dir.path()).mkdir("RPT");
    cUtilitario u;
    EXPECT_TRUE(u.ExisteArchivo(dir.filePath("Reporte.PRN")));
    EXPECT_TRUE(u.ExisteArchivo(dir.filePath("reporte.prn")));
    EXPECT_FALSE(u.ExisteArchivo(dir.filePath("RPT")));
    EXPECT_FALSE(u.ExisteArchivo(dir.filePath("otro.prn")));
    EXPECT_FALSE(u.ExisteArchivo(""));
}

TEST(cUtilitarioTest, MensajeErrorShowsAStopBoxWithTheTitle)
{
    // The recording presenter keeps each box instead of showing it; the scoped presenter installs
    // it until alcance goes out of scope.
    auto mensajes = std::make_shared<win::RecordingMessagePresenter>();
    win::ScopedMessagePresenter alcance(mensajes);
    // The box must use the stop icon and only an OK button, with the prompt and title passed in.
    EXPECT_EQ(cUtilitario().MensajeError("No existen datos para modificar.", "Error", 1, 1, 1), 1);
    ASSERT_EQ(mensajes->shown.size(), 1);
    EXPECT_EQ(mensajes->shown[0].prompt, "No existen datos para modificar.");
    EXPECT_EQ(mensajes->shown[0].title, "Error");
    EXPECT_EQ(mensajes->shown[0].icon(), win::vbCritical);
    EXPECT_EQ(mensajes->shown[0].buttonSet(), win::vbOKOnly);
}

class PuedeContinuarTest : public BaseDePrueba {};

TEST_F(PuedeContinuarTest, NeedsTheDatabaseAndTheSystemFolder)
{
    // The fixture's database and folder satisfy PuedeContinuar; a missing system folder alone, and
    // then a closed database alone, each make it false.
    EXPECT_TRUE(shared::goUtil.PuedeContinuar());
    shared::gsSysPath = dir.filePath("NOEXISTE/");
    EXPECT_FALSE(shared::goUtil.PuedeContinuar());
    // Restoring the path first leaves the closed database as the only cause of the last false.
    shared::gsSysPath = dir.path() + "/";
    shared::CerrarBaseDatos();
    EXPECT_FALSE(shared::goUtil.PuedeContinuar());
}

} // namespace
