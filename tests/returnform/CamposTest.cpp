// The free text fields of the identification tabs: what each key filter keeps, the paste guard,
// Enter as Tab, the order number's change mark, and the name and geographic-code changes.
#include "CalculosFixture.h"

#include "shared/SharedState.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

// Brings the tabs that hold `w` to the front (the identification answers are complete, so
// leaving the identification tab passes its check).
void traerAlFrente(QWidget* w)
{
    for (auto [t, i] : test::Usuario::pestanasDe(w))
        t->setTab(i);
}

class CamposTest : public CalculosTest
{
protected:
    // The key the field keeps, run through its key handler as the box runs it.
    static int tecla(ui::TextBox& campo, int k)
    {
        campo.KeyPress(k);
        return k;
    }
};

TEST_F(CamposTest, CadaFiltroDejaSoloSusTeclas)
{
    struct Caso {
        const char* campo;
        ui::TextBox* Frm917::*miembro;
        std::vector<std::pair<int, bool>> teclas; // key -> kept
    };
    const int ctrlV = 22;
    const int enie = 209, enieMinuscula = 241, aAguda = 225;
    const std::vector<Caso> casos = {
        { "TxtActFijAmazonia", &Frm917::TxtActFijAmazonia,
            { { '0', true }, { '9', true }, { 8, true }, { 'a', false }, { '-', false }, { '.', false },
                { ' ', false }, { ctrlV, false }, { 13, false } } },
        { "TxtNombreA", &Frm917::TxtNombreA,
            { { 'A', true }, { 'z', true }, { '5', true }, { ' ', true }, { 8, true }, { enie, true },
                { enieMinuscula, false }, { aAguda, false }, { '-', false }, { '.', false }, { '&', false },
                { ctrlV, false }, { 13, false } } },
        { "TxtNombreN", &Frm917::TxtNombreN, { { 'b', true }, { enie, true }, { '\'', false } } },
        { "txtApellidoRL", &Frm917::txtApellidoRL, { { 'Q', true }, { ' ', true }, { '/', false } } },
        { "txtNombreRL", &Frm917::txtNombreRL, { { 'q', true }, { enieMinuscula, false } } },
        { "TxtOfReg", &Frm917::TxtOfReg,
            { { 'L', true }, { 'm', true }, { '7', true }, { '-', true }, { 8, true }, { ' ', false },
                { enie, false }, { '.', false }, { ctrlV, false }, { 13, false } } },
        { "TxtFicha", &Frm917::TxtFicha, { { '-', true }, { ' ', false } } },
        { "TxtFolio", &Frm917::TxtFolio, { { '1', true }, { '/', false } } },
        { "TxtAsiento", &Frm917::TxtAsiento, { { 'C', true }, { '#', false } } },
        { "txtmail", &Frm917::txtmail,
            { { 'a', true }, { '.', true }, { '-', true }, { '_', true }, { '@', true }, { '9', true },
                { 8, true }, { ' ', false }, { 13, false }, { '|', false }, { '"', false } } },
    };
    for (const Caso& c : casos)
        for (auto [k, guarda] : c.teclas) {
            SCOPED_TRACE(std::string(c.campo) + " key " + std::to_string(k));
            EXPECT_EQ(tecla(*(f.get()->*c.miembro), k), guarda ? k : 0);
        }

    for (int parte : { 0, 1 })
        for (auto [k, guarda] : { std::pair { '4', true }, { 8, true }, { 'a', false }, { '.', false },
                 { '-', false }, { 13, false } }) {
            SCOPED_TRACE("TxtNumOrdenE(" + std::to_string(parte) + ") key " + std::to_string(k));
            EXPECT_EQ(tecla(f->TxtNumOrdenE(parte), k), guarda ? k : 0);
        }
}

TEST_F(CamposTest, UnaSolaArrobaEnElCorreo)
{
    f->txtmail->setText(QStringLiteral("ana"));
    EXPECT_EQ(tecla(*f->txtmail, '@'), '@');
    f->txtmail->setText(QStringLiteral("ana@x"));
    EXPECT_EQ(tecla(*f->txtmail, '@'), 0);
    EXPECT_EQ(tecla(*f->txtmail, '_'), '_');
}

// Every key in the name, registry and amount fields marks the return changed, a refused one
// too; the e-mail filter and the order number's keys do not, the order number's change does.
TEST_F(CamposTest, MarcaDeCambios)
{
    const std::pair<ui::TextBox*, bool> campos[] = { { f->TxtActFijAmazonia, true }, { f->TxtNombreA, true },
        { f->TxtOfReg, true }, { f->txtmail, false }, { &f->TxtNumOrdenE(1), false } };
    for (auto [campo, marca] : campos) {
        SCOPED_TRACE(campo->objectName().toStdString());
        f->AlgunCambio = false;
        tecla(*campo, '#');
        EXPECT_EQ(f->AlgunCambio, marca);
    }
    f->AlgunCambio = false;
    f->TxtNumOrdenE(0).setText(QStringLiteral("123"));
    EXPECT_TRUE(f->AlgunCambio);
}

TEST_F(CamposTest, NombreSinDeclaracionGuardadaVaciaLasCasillasMenosLasDel359Al390)
{
    teclear(100, QStringLiteral("5"));
    teclear(207, QStringLiteral("12345678"));
    teclear(359, QStringLiteral("7"));
    teclear(390, QStringLiteral("9"));
    f->sRuc = kRucPrueba;
    f->TxtRazon->setText(QStringLiteral("OTRO NOMBRE"));
    EXPECT_EQ(caja(100), QString());
    EXPECT_EQ(caja(207), QString());
    EXPECT_EQ(caja(359), QStringLiteral("7"));
    EXPECT_EQ(caja(390), QStringLiteral("9"));

    // With stored rows the boxes are loaded and the others are left as they are.
    shared::db().Execute(
        QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                       "VALUES (6, ?, '2015', '0947', '100', '1234')"),
        { kRucPrueba });
    teclear(207, QStringLiteral("12345678"));
    f->TxtRazon->setText(QStringLiteral("EL NOMBRE"));
    EXPECT_TRUE(caja(100).contains(QStringLiteral("1,234"))) << caja(100).toStdString();
    EXPECT_EQ(caja(207), QStringLiteral("12345678"));
}

TEST_F(CamposTest, UbigeoSinBlancos)
{
    f->TxtUbigeo->setText(QStringLiteral(" 150101 "));
    EXPECT_EQ(shared::gsCodUbigeo, QStringLiteral("150101"));
    f->TxtUbigeo->setText(QString());
    EXPECT_EQ(shared::gsCodUbigeo, QString());
}

class CamposVentana : public VentanaActivaTest
{
protected:
    void SetUp() override
    {
        VentanaActivaTest::SetUp();
        completarIdentificacion();
        mensajes.clear();
    }
    // The field shown, enabled and focused.
    void enfocarCampo(ui::TextBox& campo)
    {
        traerAlFrente(&campo);
        for (QWidget* p = campo.parentWidget(); p && p != f.get(); p = p->parentWidget())
            p->setEnabled(true);
        campo.setEnabled(true);
        campo.setLocked(false);
        campo.setFocus(Qt::TabFocusReason);
        ui::DoEvents();
        ASSERT_TRUE(campo.hasFocus()) << campo.objectName().toStdString();
    }
};

TEST_F(CamposVentana, EnterPasaAlCampoSiguiente)
{
    f->frame(QStringLiteral("fraNOrden")).show();
    ui::TextBox* campos[] = { f->TxtActFijAmazonia, f->TxtOfReg, f->TxtNombreA, f->txtApellidoRL, f->txtmail,
        &f->TxtNumOrdenE(0) };
    for (ui::TextBox* campo : campos) {
        SCOPED_TRACE(campo->objectName().toStdString());
        enfocarCampo(*campo);
        campo->setText(QStringLiteral("AB1"));
        QTest::keyClick(campo, Qt::Key_Return);
        ui::DoEvents();
        EXPECT_FALSE(campo->hasFocus());
        EXPECT_EQ(campo->Text(), QStringLiteral("AB1"));
    }
}

// Shift+Insert, Ctrl+V and the context menu paste nothing, and the user's clipboard is kept.
TEST_F(CamposVentana, PegarNoLlegaYElPortapapelesQueda)
{
    for (ui::TextBox* campo : { f->TxtActFijAmazonia, f->TxtOfReg, f->TxtFicha, f->TxtFolio, f->TxtAsiento,
             f->TxtNombreA, f->TxtNombreN, f->txtApellidoRL, f->txtNombreRL, f->txtmail, f->TxtNumRuc })
        EXPECT_TRUE(campo->PasteGuard()) << campo->objectName().toStdString();

    auto& campo = *f->TxtNombreA;
    enfocarCampo(campo);
    campo.setText(QStringLiteral("PEREZ"));
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(&campo, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(&campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(campo.Text(), QStringLiteral("PEREZ"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("999"));

    // Typing goes on as usual.
    QTest::keyClick(&campo, Qt::Key_End);
    QTest::keyClicks(&campo, QStringLiteral(" R"));
    EXPECT_EQ(campo.Text(), QStringLiteral("PEREZ R"));
}

} // namespace
