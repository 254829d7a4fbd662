// The royalties dialog: its checks in order, one row per beneficiary and contract date with the
// duplicate refused, and the modify that changes only name and amount, also of a row whose
// document type the list does not offer.
#include "AnexoPrueba.h"

#include "annexes/frmDetalleRegalias.h"

namespace
{

using namespace anexos_prueba;
using annexes::frmDetalleRegalias;
using D = frmDetalleRegalias;

const char* const kNombre = "frmDetalleRegalias";
// The rows are ordered by contract date and then document type, so expected lists are stable: in
// the second test the 1900 row comes first, and at 2015-12-31 type 1 comes before type 6.
const char* const kFilas = "SELECT tip_documento, num_documento, fec_contrato, des_ape_nom, mto_regalia, cnumero "
                           "FROM TMPF915REGALIAS WHERE DOC_ID_D = ? ORDER BY fec_contrato, tip_documento";

class RegaliasTest : public AnexoPrueba
{
protected:
    // Action 1 with three empty key values opens a blank record; the modify tests instead pass 2
    // with the row's type, number and contract date.
    void nuevo(std::function<void(D&)> script) { abrir<D>(kNombre, 1, QString(), { "", "", "" }, std::move(script)); }
    // Fields are set straight on the widgets rather than typed, except the document type, which is
    // picked through elegir by the text its item starts with.
    void llenar(D& d, const char* fecha, const char* tipo, const QString& numero, const char* nombre, const char* monto)
    {
        d.mkeFecContrato->setText(QString::fromLatin1(fecha));
        elegir(d.cboTipoDoc, QString::fromLatin1(tipo));
        d.txtNumDoc->setText(numero);
        d.txtNomBeneficiario->setText(QString::fromLatin1(nombre));
        d.txtMontoDevengado->setText(QString::fromLatin1(monto));
    }
    // Every seeded row gets amount 10, which the modify test expects to find unchanged on the row
    // it does not open.
    static void guardada(int tipo, const QString& numero, QDate fecha, const char* nombre)
    {
        fila("TMPF915REGALIAS", "tip_documento, num_documento, fec_contrato, des_ape_nom, mto_regalia",
            { tipo, numero, basic::Variant::fromDate(fecha), nombre, "10" });
    }
};

// Each case spoils one field of the valid record and expects its message and its focus. The date
// must be complete and within 01/01/1900 to 31/12/2015, so 31/12/1899 and 01/01/2016 fail, while
// the next test saves both bounds. A 10-digit number gives the generic error, an 11-digit one the
// RUC check, and the declarant's RUC is refused as such.
TEST_F(RegaliasTest, RefusedRecordsGiveTheirMessagesInOrder)
{
    nuevo([&](D& d) {
        // The valid record: an 11-digit RUC of type 06 that differs from the declarant's, a date
        // inside the bounds and a positive amount.
        const auto bueno = [&] { llenar(d, "01/03/2015", "06", kOtro, "AUTOR UNO", "150"); };
        rechazos(d, bueno,
            {
                { [&] { d.mkeFecContrato->setText(QStringLiteral("01/03/____")); }, "Registre correctamente la fecha .",
                    d.mkeFecContrato },
                { [&] { d.mkeFecContrato->setText(QStringLiteral("31/12/1899")); }, "La fecha registrada no es Válida.",
                    d.mkeFecContrato },
                { [&] { d.mkeFecContrato->setText(QStringLiteral("01/01/2016")); }, "La fecha registrada no es Válida.",
                    d.mkeFecContrato },
                { [&] { d.cboTipoDoc->setListIndex(-1); }, "Debe seleccionar el tipo de documento.", d.cboTipoDoc },
                { [&] { d.txtNumDoc->setText(QString()); }, "Registre el número de documento.", d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(QStringLiteral("2060177889")); }, "El número de documento es incorrecto.",
                    d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(QStringLiteral("20601778892")); }, "El número de RUC es incorrecto.",
                    d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(kRuc); }, "El número de RUC no puede ser igual al del declarante.",
                    d.txtNumDoc },
                { [&] { d.txtNomBeneficiario->setText(QStringLiteral(" ")); }, "Registre el nombre del beneficiario.",
                    d.txtNomBeneficiario },
                { [&] { d.txtMontoDevengado->setText(QString()); }, "Registre el monto devengado.",
                    d.txtMontoDevengado },
                { [&] { d.txtMontoDevengado->setText(QStringLiteral("000")); }, "El monto devengado debe ser mayor a 0.",
                    d.txtMontoDevengado },
            });
        // Nothing was accepted, so leaving without saving must leave the table empty.
        salirSinGrabar(d);
    });
    EXPECT_TRUE(filas(kFilas).isEmpty());
}

// One beneficiary has a row per contract date; the same date again is refused, by Grabar and
// by Yes on leaving; the bounds of the contract date pass; a DNI beneficiary is not a RUC.
TEST_F(RegaliasTest, OneRowPerBeneficiaryAndContractDate)
{
    nuevo([&](D& d) {
        // The lower date bound passes, and the leading zeros of 000150 are dropped: the row is
        // stored with 150.
        llenar(d, "01/01/1900", "06", kOtro, "AUTOR UNO", "000150");
        // A save in a new record keeps the dialog open and empties the fields, mask included.
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(d.mkeFecContrato->Text(), QStringLiteral("__/__/____")) << "emptied for the next one";
        // The same beneficiary on another date is a second row, not a duplicate.
        llenar(d, "31/12/2015", "06", kOtro, "AUTOR UNO", "20");
        usuario.clic(d.CmdGrabar);
        // A type 01 number of 8 digits goes through none of the RUC checks.
        llenar(d, "31/12/2015", "01", QStringLiteral("12345678"), "PEREZ", "30");
        usuario.clic(d.CmdGrabar);
        // Same type, number and date as the row saved two steps before; the different name and
        // amount do not make it a new row.
        llenar(d, "31/12/2015", "06", kOtro, "OTRO NOMBRE", "99");
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(cajas.texts(), std::vector<QString> { u8("Ya se registró el dato.") });
        cajas.clear();
        // Yes to the leaving question tries the save again, so two boxes appear: the question and
        // the same duplicate message.
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdCancelar);
        ASSERT_EQ(cajas.count(), 2u);
        EXPECT_EQ(cajas.last().text, u8("Ya se registró el dato."));
        salirSinGrabar(d);
    });
    // Three rows: the refused duplicate was written by neither path.
    EXPECT_EQ(filas(kFilas), (QStringList { QStringLiteral("6|20601778891|1900-01-01|AUTOR UNO|150|000000"),
                                 QStringLiteral("1|12345678|2015-12-31|PEREZ|30|000000"),
                                 QStringLiteral("6|20601778891|2015-12-31|AUTOR UNO|20|000000") }));
}

TEST_F(RegaliasTest, ModifyChangesNameAndAmountOfThatRowOnly)
{
    // Two rows of one beneficiary on different dates; the second shows that the modify writes only
    // the row whose key it opened.
    guardada(6, kOtro, QDate(2015, 3, 1), "ANTES");
    guardada(6, kOtro, QDate(2015, 4, 1), "OTRA FECHA");
    // The stored type is passed as "6", and the combo still shows the item whose code is "06".
    abrir<D>(kNombre, 2, QString(), { "6", kOtro, "01/03/2015" }, [&](D& d) {
        EXPECT_EQ(d.mkeFecContrato->Text(), QStringLiteral("01/03/2015"));
        EXPECT_TRUE(d.cboTipoDoc->Text().startsWith(QStringLiteral("06")));
        EXPECT_EQ(d.txtNumDoc->Text(), kOtro) << "the number written after its type";
        // Type, number and date form the row's key, so a modify locks all three.
        for (QWidget* w : std::initializer_list<QWidget*> { d.mkeFecContrato, d.cboTipoDoc, d.txtNumDoc })
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        usuario.reemplazar(d.txtNomBeneficiario, QStringLiteral("despues"));
        // Entered as 0075 and stored as 75.
        usuario.reemplazar(d.txtMontoDevengado, QStringLiteral("0075"));
        usuario.clic(d.CmdGrabar);
        // Unlike a new record, a modify closes the dialog once its save succeeds.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(filas(kFilas), (QStringList { QStringLiteral("6|20601778891|2015-03-01|despues|75|000000"),
                                 QStringLiteral("6|20601778891|2015-04-01|OTRA FECHA|10|000000") }));
}

// A stored type that the list leaves out (02) is shown as itself, not as the list's last type,
// and the row is saved where it is.
TEST_F(RegaliasTest, AStoredTypeTheListDoesNotOfferIsShownAsItself)
{
    // Type 2 is stored, but the combo list does not offer it.
    guardada(2, QStringLiteral("A1234"), QDate(2015, 3, 1), "POLICIA");
    abrir<D>(kNombre, 2, QString(), { "2", "A1234", "01/03/2015" }, [&](D& d) {
        // The combo shows the stored code and its own description, not another item of the list.
        EXPECT_TRUE(d.cboTipoDoc->Text().startsWith(QStringLiteral("02  -  CARNET DE FUERZAS POLICIALES")))
            << d.cboTipoDoc->Text().toStdString();
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("A1234"));
        usuario.reemplazar(d.txtMontoDevengado, QStringLiteral("40"));
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        // The save gives no message and keeps the row under type 2.
        EXPECT_EQ(cajas.count(), 0u) << (cajas.count() ? cajas.last().text.toStdString() : "");
    });
    EXPECT_EQ(filas(kFilas), QStringList { QStringLiteral("2|A1234|2015-03-01|POLICIA|40|000000") });
}

} // namespace
