#include "BaseDePrueba.h"

#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

using namespace shared;

namespace {

// Catalogue 044 rows in the fixed-position layout: name 1-30, short name 32-42, maximum
// length 46-47, display order 56-57, one flag a context from 59, content kind 128,
// exact-length flag 130.
QString tipoDoc(const QString& nombre, const QString& corto, const QString& largo, const QString& orden,
                const QString& clase, const QString& exacto, bool en89, bool en97 = false)
{
    QString f(130, QLatin1Char(' '));
    f.replace(0, nombre.size(), nombre);
    f.replace(31, corto.size(), corto);
    f.replace(45, 2, largo);
    f.replace(55, 2, orden);
    f.replace(58, 45, QString(45, QLatin1Char('0')));
    if (en89)
        f[88] = QLatin1Char('1');
    if (en97)
        f[96] = QLatin1Char('1');
    f[127] = clase.at(0);
    f[129] = exacto.at(0);
    return f;
}

class CatalogoTest : public BaseDePrueba {
protected:
    void SetUp() override
    {
        BaseDePrueba::SetUp();
        param("044", "6", tipoDoc("REG. UNICO DE CONTRIBUYENTES", "RUC", "11", "01", "5", "1", true, true));
        param("044", "1", tipoDoc("DOC. NACIONAL DE IDENTIDAD", "DNI", "08", "02", "5", "1", true));
        param("044", "4", tipoDoc("CARNET DE EXTRANJERIA", "CARNET EXT.", "12", "03", "0", "0", true));
        param("044", "3", tipoDoc("CARNET FF.AA.", "CARNET FFAA", "12", "05", "0", "0", true));
        param("044", "0", tipoDoc("OTROS", "OTROS", "15", "06", "0", "0", false));
        param("976", "9589", "OTROS", 40);
        param("030", "15", "LIMA", 26);
        param("031", "1501", "LIMA", 26);
        param("031", "1502", "PROVINCIA CONSTITUCIONAL DEL CALLAO", 40);
        param("001", "150122", "MIRAFLORES", 80);
        param("001", "150201", "BELLAVISTA", 80);
        param("404", "20140101", "00003800.00");
        param("404", "20150101", "00003850.00");
        param("404", "20160101", "00003950.00");
    }
};

TEST_F(CatalogoTest, DocumentTypeNamesAndContexts)
{
    EXPECT_EQ(DescDocumento(" 6 ", 1), QString("REG. UNICO DE CONTRIBUYENTES  "));
    EXPECT_EQ(DescDocumento("6", 2), QString("RUC        "));
    EXPECT_EQ(DescDocumento("9", 2), QString());

    EXPECT_TRUE(TipoDocPermitido("6", 89));
    EXPECT_TRUE(TipoDocPermitido("6", 0));
    EXPECT_FALSE(TipoDocPermitido("1", 97)); // not offered in that context
    EXPECT_FALSE(TipoDocPermitido(" 3", 89)); // 2 and 3 never, whatever the catalogue holds
    EXPECT_FALSE(TipoDocPermitido("9", 0));

    EXPECT_TRUE(ExisteParam("976", " 9589 "));
    EXPECT_FALSE(ExisteParam("976", "9590"));
}

TEST_F(CatalogoTest, FuncionParamCutsByPositionAndHidesOtrosOnlyIn044)
{
    EXPECT_EQ(FuncionParam("044", "6", 12, 32), QString("RUC         "));
    EXPECT_EQ(FuncionParam("044", "0", 12, 32), QString());
    EXPECT_EQ(FuncionParam("976", "9589", 10, 1), QString("OTROS     "));
    EXPECT_EQ(FuncionParam("976", " 9589", 10, 1), QString()); // the code is not trimmed
}

TEST_F(CatalogoTest, ValidarNumeroDoc)
{
    struct Caso {
        const char* tipo;
        const char* numero;
        bool valido;
    };
    const Caso casos[] = {
        {"06", "20100066603", true},  // the type read as its number
        {"6", "2010006660", false},   // exact length 11
        {"6", "2010006660A", false},  // digits only
        {"4", "AB123", true},         // up to 12, any character kind
        {"4", "ABCDEFGH1234", true},
        {"4", "ABCDEFGH12345", false},
        {"4", "AB 123", false},       // the alphanumeric check refuses the blank
        {"9", "123", false},          // type absent from 044
        {"6", "   ", false},          // blank number
        {"", "20100066603", false},
        {"1", "12345678", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidarNumeroDoc(c.tipo, c.numero), c.valido) << c.tipo << " " << c.numero;
}

TEST_F(CatalogoTest, UITInForceForTheYear)
{
    EXPECT_EQ(UITVigente(), "3850");
    gsPeriodo = "2003";
    EXPECT_EQ(UITVigente(), "");
    gsPeriodo = "2020";
    EXPECT_EQ(UITVigente(), "3950");
}

TEST_F(CatalogoTest, GeographicNames)
{
    EXPECT_EQ(NombreDepartamento("150122"), "LIMA");
    EXPECT_EQ(NombreProvincia("150122"), "LIMA");
    EXPECT_EQ(NombreDistrito("150122"), "MIRAFLORES");
    EXPECT_EQ(NombreDistrito("150199"), "");
    EXPECT_EQ(TextoUbigeo("150122"), "LIMA-LIMA-MIRAFLORES");
    EXPECT_EQ(TextoUbigeo("      "), "");
    // A province name past 26 characters is cut by TextoUbigeo only.
    EXPECT_EQ(NombreProvincia("150201"), "PROVINCIA CONSTITUCIONAL DEL C");
    EXPECT_EQ(TextoUbigeo("150201"), "LIMA-PROVINCIA CONSTITUCIONAL D-BELLAVISTA");
    EXPECT_ANY_THROW(TextoUbigeo("150199")); // no district row
}

class ContribuyentesTest : public CatalogoTest {
protected:
    void SetUp() override
    {
        CatalogoTest::SetUp();
        insertar("CLAVES", {"USR1", "1"});
        insertar("CLAVES", {"ADMIN", "0"});
        insertar("CONT", {6, "20100066603", 0, "EMPRESA UNO S.A.", "USR1"});
        insertar("CONT", {6, "20001000030", 0, "EMPRESA DOS S.A.", "USR1"});
        insertar("CONT", {6, "20001000021", 0, "DE OTRO USUARIO S.A.", "USR2"});
        insertar("CONT", {6, "2000100003", 0, "RUC CORTO", "USR1"});
        insertar("CONT", {1, "12345678", 0, "PERSONA", "USR1"});
    }

    QStringList rucs(const Consulta& c)
    {
        QStringList r;
        auto rs = db().OpenRecordset(c.sql, jet::dbOpenSnapshot, c.parametros);
        for (; !rs->IsEOF(); rs->MoveNext())
            r << rs->Fields("Doc_id_d").Value().text();
        return r;
    }
};

TEST_F(ContribuyentesTest, AUserSeesOnlyTheirOwnRucTaxpayers)
{
    EXPECT_EQ(rucs(ConsultaContribuyentes("0947")), QStringList({"20001000030", "20100066603"}));
}

TEST_F(ContribuyentesTest, TypeZeroSeesEveryRucTaxpayer)
{
    gsUsuario = "ADMIN";
    const Consulta c = ConsultaContribuyentes("0947");
    EXPECT_TRUE(c.sql.endsWith(" ORDER BY Tip_doc_d, doc_id_d "));
    EXPECT_EQ(rucs(c), QStringList({"20001000021", "20001000030", "20100066603"}));
}

TEST_F(ContribuyentesTest, AQuoteInTheUserNameIsPlainText)
{
    gsUsuario = "x' OR tipo='0";
    EXPECT_EQ(TipoUsuario(), "1");
    EXPECT_TRUE(rucs(ConsultaContribuyentes("0947")).isEmpty());
    gsUsuario = "USR1' OR Usuario<>'";
    EXPECT_TRUE(rucs(ConsultaContribuyentes("0947")).isEmpty());
}

TEST_F(ContribuyentesTest, WithoutTheRucRowTheBuiltInTextDropsTheLengthFilter)
{
    db().Execute("DELETE * FROM PARAM WHERE Numero='044' AND Argumento='6'");
    EXPECT_EQ(FuncionRucIncorporada().size(), 130);
    EXPECT_EQ(FuncionRucIncorporada().mid(45, 2), "11");
    EXPECT_EQ(rucs(ConsultaContribuyentes("0947")), QStringList({"2000100003", "20001000030", "20100066603"}));
}

} // namespace
