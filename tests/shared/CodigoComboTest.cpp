/*
 * Tests ElegirCodigo, which selects the combo item whose code, of the given width, sits at the
 * start or end of the item text as LadoCodigo says. When no item carries the code, it adds a
 * marked item holding it, selects it and returns false. CodigoNoOfrecido and CodigoGuardado report
 * that mark only while the marked item is selected, and MensajeCodigoNoOfrecido words the warning
 * according to AvisoCodigo. The same rules are checked for the document-type list filled by
 * LlenarComboTipoDoc.
 */
#include "support/ConBaseCompartida.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "shared/CodigoCombo.h"
#include "shared/Llenadores.h"

#include <gtest/gtest.h>

using namespace shared;

namespace
{

class CodigoComboTest : public ConBaseCompartida
{
protected:
    ui::Form form;
    // Created with the form as its parent.
    ui::ComboBox* combo = new ui::ComboBox(&form);
    int clics = 0;

    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Each Click event adds one, so the selection steps can be counted.
        combo->Click = [this] { ++clics; };
    }

    void Llenar(std::initializer_list<const char*> items)
    {
        for (const char* i : items)
            combo->AddItem(QString::fromUtf8(i));
    }
};

// A code not offered is shown under its own marked item, in each family's words, whichever
// side of the item carries the code; an offered one is selected and never marked.
TEST_F(CodigoComboTest, ACodeNotOfferedGetsItsOwnMarkedItemInEachFamilysWords)
{
    struct Caso {
        AvisoCodigo aviso;
        LadoCodigo lado;
        const char* item; // what the added item holds
        const char* mensaje;
    };
    const Caso casos[] = {
        { AvisoCodigo::FueraDeLista, LadoCodigo::Inicio, "09 (09 no figura en la lista)",
            "El código 09 ya no figura en la lista: elimine el registro y vuelva a registrarlo." },
        { AvisoCodigo::FueraDeLista, LadoCodigo::Final, "(09 no figura en la lista)",
            "El código 09 ya no figura en la lista: elimine el registro y vuelva a registrarlo." },
        { AvisoCodigo::NoValido, LadoCodigo::Inicio, "09  -  09 - CÓDIGO NO VÁLIDO",
            "El código registrado 09 no es válido; elija uno de la lista." },
        { AvisoCodigo::NoValido, LadoCodigo::Final, "09 - CÓDIGO NO VÁLIDO",
            "El código registrado 09 no es válido; elija uno de la lista." },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        combo->Clear();
        // Start-side items begin with the code ("01  -  UNO"); end-side items end with it after
        // padding ("UNO        01").
        const bool inicio = c.lado == LadoCodigo::Inicio;
        Llenar(inicio ? std::initializer_list<const char*> { "01  -  UNO", "02  -  DOS" }
                      : std::initializer_list<const char*> { "UNO        01", "DOS        02" });
        EXPECT_TRUE(ElegirCodigo(*combo, QStringLiteral("02"), 2, c.lado, c.aviso));
        EXPECT_EQ(combo->ListIndex(), 1);
        EXPECT_FALSE(CodigoNoOfrecido(*combo));

        // The code " 09 " is stored as "09", so the surrounding blanks are dropped before matching
        // and before the item is added.
        EXPECT_FALSE(ElegirCodigo(*combo, QStringLiteral(" 09 "), 2, c.lado, c.aviso));
        ASSERT_EQ(combo->ListCount(), 3);
        EXPECT_EQ(combo->ListIndex(), 2);
        EXPECT_TRUE(combo->Text().contains(QString::fromUtf8(c.item))) << combo->Text().toStdString();
        if (!inicio)
            EXPECT_TRUE(combo->Text().endsWith(QStringLiteral("09")));
        EXPECT_TRUE(CodigoNoOfrecido(*combo));
        EXPECT_EQ(CodigoGuardado(*combo), QStringLiteral("09"));
        EXPECT_EQ(MensajeCodigoNoOfrecido(c.aviso, CodigoGuardado(*combo)), QString::fromUtf8(c.mensaje));

        // Selecting another item clears the not-offered state and the stored code.
        combo->setListIndex(0);
        EXPECT_FALSE(CodigoNoOfrecido(*combo)) << "another item chosen: nothing to refuse";
        EXPECT_TRUE(CodigoGuardado(*combo).isEmpty());
    }
}

// An empty code under NoValido clears the selection and adds no item; under FueraDePantalla-free
// FueraDeLista it returns false and the combo counts as not offered.
TEST_F(CodigoComboTest, AnEmptyCodeChoosesNothingOnlyWhereTheFamilySaysSo)
{
    Llenar({ "01  -  UNO" });
    combo->setListIndex(0);
    ElegirCodigo(*combo, QString(), 2, LadoCodigo::Inicio, AvisoCodigo::NoValido);
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->ListCount(), 1);

    EXPECT_FALSE(ElegirCodigo(*combo, QString(), 2, LadoCodigo::Inicio, AvisoCodigo::FueraDeLista));
    EXPECT_TRUE(CodigoNoOfrecido(*combo));
}

// The items before the code's are passed over one by one, as the catalogue selectors do.
TEST_F(CodigoComboTest, SelectingAnOfferedCodeClicksTheItemsOnTheWay)
{
    Llenar({ "01  -  UNO", "02  -  DOS", "03  -  TRES" });
    ElegirCodigo(*combo, QStringLiteral("03"), 2, LadoCodigo::Inicio, AvisoCodigo::NoValido);
    // Choosing "03" at index 2 fires Click three times, once for each of items 0 to 2.
    EXPECT_EQ(clics, 3);
}

// "6" matches the item starting with "06", so the code is padded to two digits; "3" is not
// offered, and the added item is "03  -  " (7 characters), then a 60-character name field, then
// the 6-character tail "15 0 0", 73 characters in all.
TEST_F(CodigoComboTest, ADocumentTypeNotOfferedShowsItsCatalogueNameInTheListsShape)
{
    LlenarComboTipoDoc(*combo, 89, false);
    const int antes = combo->ListCount();
    EXPECT_TRUE(ElegirTipoDoc(*combo, QStringLiteral("6")));
    EXPECT_TRUE(combo->Text().startsWith(QStringLiteral("06")));

    EXPECT_FALSE(ElegirTipoDoc(*combo, QStringLiteral("3")));
    EXPECT_EQ(combo->ListCount(), antes + 1);
    EXPECT_EQ(combo->Text(), ItemTipoDocNoOfrecido(QStringLiteral("3")));
    EXPECT_TRUE(combo->Text().startsWith(QStringLiteral("03  -  ")));
    EXPECT_TRUE(combo->Text().endsWith(QStringLiteral("15 0 0")));
    EXPECT_EQ(combo->Text().size(), 7 + 60 + 6);
    EXPECT_EQ(CodigoGuardado(*combo), QStringLiteral("03"));
}

} // namespace
