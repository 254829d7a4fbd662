// The record-dialog frame's field kinds that the representation dialog does not use: a date
// field refusing an impossible date as soon as it is complete and stored as Null when empty,
// and a document number that follows the chosen document type.
#include "annexes/DialogoRegistro.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/Usuario.h"

#include <gtest/gtest.h>

namespace
{

const QString kRuc = QStringLiteral("20100047218");

// A shrinkage-like dialog configured on the frame: document type and number as the key, a date.
class DialogoPrueba : public annexes::DialogoRegistro
{
public:
    DialogoPrueba()
        : DialogoRegistro({ QStringLiteral("TMPF915MERMAS"), QStringLiteral("Prueba"), QString(),
            QStringLiteral("&Grabar") })
    {
        tipo = combo(QStringLiteral("cboTipoDoc"), QStringLiteral("Tipo :"), Tipo::ComboCodigo,
            QStringLiteral("tip_documento"), true);
        numero = campo(QStringLiteral("txtNumDoc"), QStringLiteral("Número :"), Tipo::NumeroDocumento,
            QStringLiteral("num_documento"), 15, Escritura::Texto, true);
        tipoDocumento(tipo, numero);
        fechaContrato = fecha(QStringLiteral("mkeFecContrato"), QStringLiteral("Fecha :"),
            QStringLiteral("fec_inf_tecnico"));
    }
    ui::ComboBox* tipo;
    ui::TextBox* numero;
    ui::MaskedEdit* fechaContrato;

protected:
    Clave ClaveCargada() const override { return {}; }
    Clave ClaveCampos() const override
    {
        return { { QStringLiteral("ind_inf_tecnico"), 1 }, { QStringLiteral("num_inf_tecnico"), QStringLiteral("IT-1") },
            { QStringLiteral("tip_documento"), basic::Val(basic::Left(tipo->Text(), 2)) },
            { QStringLiteral("num_documento"), basic::Trim(numero->Text()) } };
    }
    bool CargaPedida() const override { return false; }
    bool ValidaDatos() override { return true; }
};

class DialogoRegistroTest : public ConBaseCompartida
{
protected:
    // Picks the document type whose item starts with `codigo`.
    void elegirTipo(DialogoPrueba& d, const char* codigo)
    {
        for (int i = 0; i < d.tipo->ListCount(); ++i)
            if (d.tipo->List(i).startsWith(QString::fromLatin1(codigo)))
                d.tipo->setListIndex(i);
    }
    support::ScriptedMessages cajas;
    test::Usuario u;
};

TEST_F(DialogoRegistroTest, DocumentNumberFollowsItsTypeAndAnImpossibleDateIsRefusedAtOnce)
{
    DialogoPrueba d;
    d.sRuc = kRuc;
    d.iAccion = 1;
    d.Load();
    d.show();
    ASSERT_GT(d.tipo->ListCount(), 0) << "the document types of the catalogue";

    elegirTipo(d, "06");
    u.escribir(d.numero, QStringLiteral("20ab601"));
    EXPECT_EQ(d.numero->Text(), QStringLiteral("20601")) << "a numeric type drops letters";
    EXPECT_EQ(d.numero->MaxLength(), 11);
    // An alphanumeric type (character 71 of its item is "0").
    int alfa = -1;
    for (int i = 0; i < d.tipo->ListCount() && alfa < 0; ++i)
        if (basic::Mid(d.tipo->List(i), 71, 1) == QLatin1String("0"))
            alfa = i;
    ASSERT_GE(alfa, 0);
    d.tipo->setListIndex(alfa);
    EXPECT_EQ(d.numero->Text(), QString()) << "choosing a type empties the number";
    u.escribir(d.numero, QStringLiteral("ab12"));
    EXPECT_EQ(d.numero->Text(), QStringLiteral("AB12")) << "an alphanumeric type upper-cases letters";

    u.clic(d.fechaContrato);
    u.tecla(Qt::Key_Home);
    u.teclear(QStringLiteral("3102201"));
    EXPECT_EQ(d.fechaContrato->Text(), QStringLiteral("31/02/201_"));
    EXPECT_EQ(cajas.count(), 0u);
    u.teclear(QStringLiteral("5"));
    ASSERT_EQ(cajas.count(), 1u) << "the message comes with the last digit";
    EXPECT_EQ(cajas.last().text, QString::fromUtf8("La Fecha no es Válida."));
    EXPECT_TRUE(d.Modificado());

    // Saved with the date left empty: Null, not a text.
    d.fechaContrato->setText(QStringLiteral("__/__/____"));
    d.CmdGrabar_Click();
    const auto r = shared::db().QueryRaw(
        QStringLiteral("SELECT num_documento, fec_inf_tecnico, cNumero FROM TMPF915MERMAS WHERE DOC_ID_D = ?"), { kRuc });
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(basic::CStr(r[0][0]), QStringLiteral("AB12"));
    EXPECT_TRUE(r[0][1].isNull());
    EXPECT_EQ(basic::CStr(r[0][2]), QStringLiteral("000000"));
    EXPECT_EQ(d.fechaContrato->Text(), QStringLiteral("__/__/____")) << "emptied for the next record";
    EXPECT_EQ(d.tipo->ListIndex(), -1);
}

} // namespace
