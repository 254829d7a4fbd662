// The taxpayer choice of a new return (a key with a stored return is refused, and the save
// refuses it again) and the legal representative's document type.
#include "GrabarFixture.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace
{

const QString kOtroRuc = QStringLiteral("20500123452");

class Contribuyente : public GrabarTest
{
protected:
    static void cabecera(const QString& ruc, const char* periodo, const char* cnumero)
    {
        db().Execute(
            QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, estado, cNumero) "
                           "VALUES (6, ?, ?, '0947', 0, ?)"),
            { ruc, QString::fromLatin1(periodo), QString::fromLatin1(cnumero) });
    }
    const QString kExiste = QString::fromUtf8("La declaración que desea registrar ya existe, elija la opción "
                                              "modificar declaración o elija otro contribuyente.");
};

TEST_F(Contribuyente, ConDeclaracionGrabadaSeRechazaYLaSiguienteSeAcepta)
{
    // Even the bare header an assistant made for this key refuses it; another period does not.
    cabecera(kRuc, "2015", "0");
    cabecera(kOtroRuc, "2014", "123456");
    // Another taxpayer's answers let the window leave the identification tab.
    support::completarIdentificacion(*f, kOtroRuc);
    f->SSTab1->setTab(3);
    ASSERT_EQ(f->SSTab1->Tab(), 3);
    mensajes.clear();
    elegir(kRuc);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, kExiste);
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    EXPECT_TRUE(f->sRuc.isEmpty());
    EXPECT_TRUE(f->TxtRazon->Text().startsWith(QStringLiteral("   ")));

    marcar("OptRectifica", 0);
    marcar("OptITF", 0);
    marcar("OptPlan", 2);
    EXPECT_FALSE(f->Grabar());
    EXPECT_EQ(mensajes.last().text, kExiste);
    EXPECT_EQ(volcar(QStringLiteral("CAB")).size(), 2);

    mensajes.clear();
    elegir(kOtroRuc);
    EXPECT_EQ(mensajes.count(), 0u);
    EXPECT_EQ(f->sRuc, kOtroRuc);
    EXPECT_TRUE(f->AlgunCambio);
    ASSERT_TRUE(f->Grabar());
    EXPECT_EQ(valorDET(QStringLiteral("002"), kOtroRuc), kOtroRuc);
}

TEST_F(Contribuyente, NombreDesdeLaPosicion16)
{
    elegir(kRuc);
    const QString item = f->CmbRuc->Text();
    EXPECT_EQ(f->TxtRazon->Text(), item.mid(15, 50));
    EXPECT_EQ(f->TxtRazon->Text().left(3), QStringLiteral("   "));
    EXPECT_NE(f->TxtRazon->Text().at(3), QLatin1Char(' '));
    // The closed combo narrows to little more than the RUC, which shows whole beside its arrow.
    QStyleOptionComboBox opt;
    opt.initFrom(f->CmbRuc);
    const QRect campo = f->CmbRuc->style()->subControlRect(
        QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, f->CmbRuc);
    EXPECT_GE(campo.width(), f->CmbRuc->fontMetrics().horizontalAdvance(kRuc));
    EXPECT_LT(f->CmbRuc->width(), f->CmbRuc->fontMetrics().horizontalAdvance(item.left(30)));
}

TEST_F(Contribuyente, TipoDeDocumentoDelRepresentante)
{
    auto& c = *f->cboTipDocRepLegal;
    auto elegirTipo = [&](const char* tipo) {
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i).left(2) == QLatin1String(tipo)) {
                c.setListIndex(i);
                return c.List(i);
            }
        ADD_FAILURE() << "no type " << tipo;
        return QString();
    };
    const QString dni = elegirTipo("01");
    EXPECT_EQ(caja(225), QStringLiteral("01"));
    EXPECT_EQ(f->txtValor(226).MaxLength(), int(basic::Val(dni.mid(67, 2))));
    teclear(226, QStringLiteral("12345678"));
    elegirTipo("06");
    EXPECT_EQ(caja(225), QStringLiteral("06"));
    EXPECT_EQ(caja(226), QString());
    EXPECT_TRUE(f->AlgunCambio);
}

} // namespace
