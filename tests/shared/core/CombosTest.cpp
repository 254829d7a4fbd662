#include "BaseDePrueba.h"

#include "shared/core/Combos.h"

using namespace shared;

namespace {

class CombosTest : public BaseDePrueba {
protected:
    void SetUp() override
    {
        BaseDePrueba::SetUp();
        auto tipo = [](const QString& nombre, const QString& corto, const QString& largo, const QString& orden,
                       const QString& clase, const QString& exacto, bool en89) {
            return posiciones(130, {{1, nombre}, {32, corto}, {46, largo}, {56, orden},
                                    {89, en89 ? "1" : "0"}, {128, clase}, {130, exacto}});
        };
        param("044", "6", tipo("REG. UNICO DE CONTRIBUYENTES", "RUC", "11", "01", "5", "1", true));
        param("044", "1", tipo("DOC. NACIONAL DE IDENTIDAD", "DNI", "08", "02", "5", "1", true));
        param("044", "7", tipo("PASAPORTE", "PASAPORTE", "12", "04", "0", "0", true));
        param("044", "4", tipo("CARNET DE EXTRANJERIA", "CARNET EXT.", "12", "03", "0", "0", true));
        param("044", "2", tipo("CARNET POLICIAL", "CARNET PNP", "12", "05", "0", "0", true));
        param("044", "0", tipo("OTROS", "OTROS", "15", "06", "0", "0", false));
        param("861", "1", "BASE LEGAL UNO", 150);
        param("861", "5", "BASE LEGAL CINCO", 150);
        param("861", "2", QString(15, ' ') + "OCULTA", 150);
        param("058", "01", "AV.  AVENIDA", 30);
        param("058", "02", "JR.  JIRON", 30);
        param("058", "12", "OTROS", 30);
        param("605", "B", "DOC B", 44);
        param("605", "A", "DOC A", 44);
        param("030", "15", "LIMA", 26);
        param("031", "1501", "LIMA", 26);
        param("001", "150122", "MIRAFLORES", 80);
    }
};

TEST_F(CombosTest, DocumentTypeItemsHaveTheFixedLayout)
{
    const QStringList items = ItemsComboTipoDoc(89, true);
    ASSERT_EQ(items.size(), 5); // blank, then 06, 01, 04, 07 by display order; 02 and 00 left out
    EXPECT_EQ(items[0], QString(75, ' '));
    QStringList codigos;
    for (const auto& item : items.mid(1)) {
        EXPECT_EQ(item.size(), 73) << item.toStdString();
        codigos << item.left(2);
    }
    EXPECT_EQ(codigos, QStringList({"06", "01", "04", "07"}));
    const QString ruc = items[1];
    EXPECT_EQ(ruc.mid(2, 5), "  -  ");
    EXPECT_EQ(ruc.mid(7, 60).trimmed(), "REG. UNICO DE CONTRIBUYENTES");
    EXPECT_EQ(ruc.mid(67, 2), "11");
    EXPECT_EQ(ruc.mid(70, 1), "5");
    EXPECT_EQ(ruc.mid(72, 1), "1");

    const QStringList sin07 = ItemsComboTipoDoc(89, false, VarianteTipoDoc::Sin07);
    EXPECT_EQ(sin07.size(), 3);
    EXPECT_FALSE(sin07.join("|").contains("PASAPORTE"));
    EXPECT_EQ(ItemsComboTipoDoc(89, false, VarianteTipoDoc::Abreviado).first().mid(7, 60).trimmed(), "RUC");
}

TEST_F(CombosTest, GenericParamItems)
{
    const QString cinco = QString(5, ' ');
    // Code first, blank first item, a description blank in its first 15 shows nothing.
    EXPECT_EQ(ItemsComboParam("861", {}, 20, 1, false, true, 1),
              QStringList({QString(75, ' '), "1              " + cinco + "BASE LEGAL UNO      ",
                           "2              " + cinco, "5              " + cinco + "BASE LEGAL CINCO    "}));
    // Code last: the description padded to 170, then the code; codes can be left out.
    const QStringList ultimo = ItemsComboParam("861", {"2"}, 20, 1, true, false, 1);
    ASSERT_EQ(ultimo.size(), 2);
    EXPECT_EQ(ultimo[1].size(), 171);
    EXPECT_EQ(ultimo[1].right(10).trimmed(), "5");
    EXPECT_EQ(IndiceSeleccionarComboDerecha(ultimo, "5", 1), 1);

    EXPECT_EQ(ItemsComboParamLike("861", "*", 10, 1, false, 1).first(), "1           " + cinco + "BASE LEGAL");
    EXPECT_EQ(ItemsComboParamLike("861", "[!1]", 10, 1, false, 1).size(), 2);
    EXPECT_EQ(ItemsComboParamOrden("605", 5, 1), QStringList({"A DOC A", "B DOC B"}));
}

TEST_F(CombosTest, FuncionItemsKeepWhatIsThereAndNormaliseTheOrder)
{
    int orden = 0;
    QStringList items = ItemsComboFuncion("058", "*", 1, 30, 0, 0, orden);
    EXPECT_EQ(orden, 2);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], "");
    EXPECT_EQ(items[1], "01     AVENIDA" + QString(15, ' '));
    EXPECT_TRUE(items[3].startsWith("12     OTROS")); // code 12 shows its text from position 1

    // The exact-piece form: Funcion 1-3 equal to the value.
    orden = 1;
    items = ItemsComboFuncion("058", "JR.", 1, 30, 1, 3, orden);
    EXPECT_EQ(items.size(), 2);
    EXPECT_TRUE(items[1].startsWith("02     JIRON"));
}

TEST_F(CombosTest, Selectors)
{
    const QStringList items = ItemsComboTipoDoc(89, true);
    EXPECT_EQ(IndiceSeleccionarCombo(items, "04", 2), 3);
    EXPECT_EQ(IndiceSeleccionarCombo(items, "99", 2), 4); // no match: the last item
    EXPECT_EQ(IndiceSeleccionarCombo({}, "04", 2), -1);
    EXPECT_EQ(AnchoDesplegable(6, 40), 228);
    EXPECT_EQ(AnchoDesplegable(6, 1), 0);
}

TEST_F(CombosTest, GridValueLists)
{
    const auto tipos = ValoresTipoDocGrid();
    ASSERT_EQ(tipos.size(), 6);
    EXPECT_EQ(tipos[0].valor, basic::Variant(0.0)); // by numeric code
    EXPECT_EQ(tipos.last().valor, basic::Variant(7.0));
    EXPECT_EQ(tipos.last().texto, "PASAPORTE  ");

    const auto vias = ValoresParamGrid("058", 1, 3, false);
    EXPECT_EQ(vias[0].valor, basic::Variant("01")); // as stored, leading zero kept
    EXPECT_EQ(vias[0].texto, "AV.");
    EXPECT_EQ(ValoresParamGrid("058", 1, 3, true)[0].valor, basic::Variant(1.0));

    insertar("TMPF947ALQUILER", {1, "150122"});
    insertar("TMPF947ALQUILER", {2, "150122"});
    insertar("TMPF947ALQUILER", {3, basic::Variant::null()});
    const auto ubigeos = ValoresUbigeoGrid("TMPF947ALQUILER");
    ASSERT_EQ(ubigeos.size(), 2) << "one item a code, however many rows have it";
    EXPECT_EQ(ubigeos[0].valor, basic::Variant("")); // Null code: empty value and text
    EXPECT_EQ(ubigeos[0].texto, "");
    EXPECT_EQ(ubigeos[1].valor, basic::Variant("150122"));
    EXPECT_EQ(ubigeos[1].texto, "LIMA-LIMA-MIRAFLORES");
    // A code the list already names is not looked up again.
    db().Execute(QStringLiteral("DELETE FROM PARAM WHERE Argumento LIKE '150122*'"));
    const auto sinNombrados = ValoresUbigeoGrid("TMPF947ALQUILER", { QStringLiteral("150122") });
    ASSERT_EQ(sinNombrados.size(), 1);
    EXPECT_EQ(sinNombrados[0].valor, basic::Variant(""));
    EXPECT_ANY_THROW(ValoresUbigeoGrid("TMPF947ALQUILER; DROP TABLE PARAM"));
}

} // namespace
