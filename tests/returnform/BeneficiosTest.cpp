// The legal-basis and tax-benefit combos: "Otros - Especifique" opens its free-text box, any
// other choice closes and empties it; the benefit decides the Amazon tab, the rate of box 113
// and, for the border-zone benefit, whether Zona 2 can be chosen.
#include "CalculosFixture.h"

#include <QSignalBlocker>

using returnform::Frm917;

namespace
{

class CombosBeneficio : public CalculosTest
{
protected:
    // Chooses the item whose code is `codigo` ("" is the blank first item).
    static void elegir(ui::ComboBox& c, const QString& codigo)
    {
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i).right(10).trimmed() == codigo) {
                c.setListIndex(i);
                return;
            }
        FAIL() << "no item with code '" << codigo.toStdString() << "'";
    }
    bool pestanaAmazonia() const { return f->SSTab2->TabVisible(4) && f->SSTab2->TabEnabled(4); }
};

// Each legal-basis combo, its "Otros" code, its free-text box and that box's caption.
TEST_F(CombosBeneficio, OtrosAbreElTextoYOtraBaseLoVacia)
{
    const struct {
        ui::ComboBox* Frm917::*combo;
        const char* otros;
        const char* otra;
        int casilla;
        int etiqueta;
    } combos[] = {
        { &Frm917::cboBaseLegalExonera, "5", "1", 216, 15 },
        { &Frm917::cboBaseLegalInafecta, "6", "2", 222, 34 },
        { &Frm917::cboBeneficiosTrib, "9", "3", 201, 36 },
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.casilla);
        ui::ComboBox& combo = *(f.get()->*c.combo);
        elegir(combo, QString::fromLatin1(c.otros));
        EXPECT_TRUE(abierta(c.casilla));
        EXPECT_TRUE(f->Label1(c.etiqueta).Enabled());
        teclear(c.casilla, QStringLiteral("Ley especial"));

        elegir(combo, QString::fromLatin1(c.otra));
        EXPECT_TRUE(cerradaVacia(c.casilla));
        EXPECT_FALSE(f->Label1(c.etiqueta).Enabled());

        elegir(combo, QString::fromLatin1(c.otros));
        EXPECT_TRUE(abierta(c.casilla));
        EXPECT_EQ(caja(c.casilla), "") << "opens empty";
        teclear(c.casilla, QStringLiteral("Ley especial"));

        f->AlgunCambio = false;
        elegir(combo, QString());
        EXPECT_TRUE(cerradaVacia(c.casilla)) << "the blank item";
        EXPECT_TRUE(f->AlgunCambio) << "the basis is a stored answer";
    }
}

// The agrarian benefit hides the Amazon tab; another benefit or the blank item brings it back
// in the plain regime only. Box 113 follows at the benefit's rate.
TEST_F(CombosBeneficio, ElBeneficioDecideLaPestanaAmazoniaYLaTasa)
{
    teclear(463, QStringLiteral("500000"));
    teclear(100, QStringLiteral("100000"));
    marcar("OptBeneficiosTrib", 1);
    struct Caso {
        const char* codigo;
        bool pestana;
        const char* c113;
    };
    const Caso casos[] = {
        { "1", false, "15,000" }, { "3", true, "10,000" }, { "1", false, "15,000" }, { "", true, "28,000" },
        { "1", false, "15,000" },
        { "9", true, "15,000" }, // "Otros": the tax stays, open for the user to type
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        elegir(*f->cboBeneficiosTrib, QString::fromLatin1(c.codigo));
        EXPECT_EQ(pestanaAmazonia(), c.pestana);
        EXPECT_EQ(caja(113), c.c113);
    }
    EXPECT_TRUE(abierta(113));
    EXPECT_FALSE(f->txtValor(113).Locked());

    // Not domiciled: the tab stays hidden whatever the benefit.
    elegir(*f->cboBeneficiosTrib, QStringLiteral("1"));
    fijar("OptDomiciliado", 0);
    elegir(*f->cboBeneficiosTrib, QString());
    EXPECT_FALSE(f->SSTab2->TabVisible(4));
}

// The border-zone benefit takes Zona 2 away under the Amazon law with an Amazon fiscal domicile.
TEST_F(CombosBeneficio, FronteraQuitaLaZona2)
{
    struct Caso {
        const char* nombre;
        int ley;
        int domFiscal;
        bool zona2;
    };
    const Caso casos[] = {
        { "ley_y_domicilio", 1, 1, false },
        { "ley_sin_domicilio", 1, 0, true },
        { "comercio_y_domicilio", 0, 1, true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        marcar(c.ley ? "OptLeyAmazonia" : "OptUbicAmazonia", 1);
        marcar("OptDomFiscal", c.domFiscal);
        if (c.domFiscal)
            marcar("OptZona", 1);
        marcar("OptBeneficiosTrib", 1);
        elegir(*f->cboBeneficiosTrib, QStringLiteral("3"));
        ui::OptionButton& zona2 = f->opcion(QStringLiteral("OptZona"))(1);
        EXPECT_EQ(zona2.Enabled(), c.zona2);
        if (!c.zona2)
            EXPECT_FALSE(zona2.Value());

        // The same rule when the fiscal-domicile answer comes after the benefit.
        if (c.domFiscal) {
            marcar("OptDomFiscal", 0);
            marcar("OptDomFiscal", 1);
            EXPECT_EQ(zona2.Enabled(), c.zona2);
        }
    }
}

// Emptying the benefit through the "No" answer closes the free text and brings the plain
// regime's rate back.
TEST_F(CombosBeneficio, NoVaciaElBeneficioElegido)
{
    teclear(463, QStringLiteral("500000"));
    teclear(100, QStringLiteral("100000"));
    marcar("OptBeneficiosTrib", 1);
    elegir(*f->cboBeneficiosTrib, QStringLiteral("9"));
    teclear(201, QStringLiteral("Ley especial"));
    elegir(*f->cboBeneficiosTrib, QStringLiteral("1"));
    elegir(*f->cboBeneficiosTrib, QStringLiteral("9"));
    teclear(201, QStringLiteral("Ley especial"));

    marcar("OptBeneficiosTrib", 0);
    EXPECT_EQ(f->cboBeneficiosTrib->ListIndex(), -1);
    EXPECT_TRUE(cerradaVacia(201));
    EXPECT_FALSE(f->Label1(36).Enabled());
    EXPECT_TRUE(pestanaAmazonia());
    EXPECT_EQ(caja(113), "28,000");
}

} // namespace
