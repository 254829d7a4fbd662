// The partner dialog opened through the dispatcher as the return window's partner list opens
// it, worked with real keys and clicks: its checks in order, the consolidated row's gate, the
// 100 % limit on every way a row is written, and the rows it leaves in TMPF915SOCIOS.
#include "AnexoPrueba.h"
#include "support/Pantalla.h"

#include "annexes/frmDetalleSocios.h"
#include "platform/basic/Strings.h"
#include "shared/CodigoCombo.h"
#include "shared/FilaDeclaracion.h"

namespace
{

using annexes::frmDetalleSocios;
using Dialogo = frmDetalleSocios;
using namespace registro;

// Partner type names, picked in the type combo by their text.
const char* const kPnd = "Persona Natural Domiciliado";
const char* const kPjd = "Persona Juridica Domiciliado";
const char* const kPnn = "Persona Natural No Domiciliado";
const char* const kPjn = "Persona Juridica No Domiciliado";
// The one message every path gives when the percentages would add up to more than 100.
const char* const kMaximo = "La cantidad ingresada supera el máximo permitido.";

class SociosTest : public RegistroFixture<Dialogo>
{
protected:
    // Action 1 with three empty keys opens a blank partner; modificar passes 2 with partner type,
    // document type as a number, and document number.
    void nuevo(std::function<void(Dialogo&)> s) { abrir("frmDetalleSocios", 1, { QString(), QString(), QString() }, std::move(s)); }
    void modificar(const char* tipo, int doc, const char* numero, std::function<void(Dialogo&)> s)
    {
        abrir("frmDetalleSocios", 2, { QString::fromLatin1(tipo), doc, QString::fromLatin1(numero) }, std::move(s));
    }
    // Inserts a partner directly. The birth date is filled only when the document type is 1, since
    // only a DNI partner has one; doc is bound twice for that reason.
    static void socio(const char* tipo, int doc, const char* numero, const char* porcentaje, const char* nombre = "SOCIO")
    {
        ejecutar("INSERT INTO TMPF915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, tipo_socio, tipo_doc_socio, "
                 "nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, porcentaje, fec_cosnt_socio, cnumero) VALUES "
                 "(6, ?, '2015', '0947', ?, ?, ?, ?, CASE WHEN ? = 1 THEN '1980-01-01' END, '', ?, '2010-01-01', "
                 "'000000')",
            { QString::fromLatin1(tipo), doc, QString::fromLatin1(numero), QString::fromLatin1(nombre), doc,
                QString::fromLatin1(porcentaje) });
    }
    // Sorted by partner type and then number, so expected lists follow the type codes 01, 02, 03
    // and so on.
    static QStringList guardados()
    {
        return filas("SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, "
                     "porcentaje, fec_cosnt_socio, cnumero FROM TMPF915SOCIOS WHERE DOC_ID_D = ? "
                     "ORDER BY tipo_socio, nro_doc_socio");
    }
    // A partner typed as a user would; a null argument leaves that field alone.
    void llenar(Dialogo& d, const char* tipo, const char* doc, const char* numero, const char* nombre,
        const char* nacimiento, const char* porcentaje, const char* constitucion)
    {
        if (tipo)
            elegir(d.cboTipoSocio240, QString::fromLatin1(tipo));
        // The code is matched together with the separator that follows it in the item's text, as
        // in "02  -  CARNET…".
        if (doc)
            elegir(d.CmbTipDoc245, QString::fromLatin1(doc) + QStringLiteral("  -"));
        if (numero)
            u.reemplazar(d.txtNumDoc, QString::fromLatin1(numero));
        if (nombre)
            u.reemplazar(d.txtNombre, QString::fromLatin1(nombre));
        // Dates are typed as eight bare digits; the mask adds the slashes.
        if (nacimiento)
            fecha(d.MaskEdBox1, QString::fromLatin1(nacimiento));
        if (porcentaje)
            u.reemplazar(d.txtPorcentaje, QString::fromLatin1(porcentaje));
        if (constitucion)
            fecha(d.MaskEdBox2, QString::fromLatin1(constitucion));
    }
    // Grabar; the messages it shows.
    QStringList grabar(Dialogo& d)
    {
        // Boxes are cleared first, so the list holds only the messages of this save.
        cajas.clear();
        u.clic(d.CmdGrabar);
        return mensajes();
    }
};

// Each case stops at one check and expects its message, critical icon, title and focus. Each case
// fills the fields the checks before it need, leaving the rest empty. With nothing filled, the
// constitution date is checked first. A DNI partner with no birth date, or a non-domiciled one
// with no country, gets the "toda la información" message.
TEST_F(SociosTest, EachRefusedRecordShowsItsCheckInOrderAndWritesNothing)
{
    struct Caso {
        const char *tipo, *doc, *numero, *nombre, *nacimiento, *porcentaje, *constitucion;
        const char* mensaje;
        const char* foco; // "": the focus stays on the button
    };
    const Caso casos[] = {
        { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            "La fecha en que se constituye como socio no es Válida.", "MaskEdBox2" },
        { kPnd, "01", nullptr, nullptr, nullptr, nullptr, nullptr, "El DNI debe ser de 8 dígitos.", "txtNumDoc" },
        { kPnd, "06", "2060177889", "ACME", nullptr, "10", "01012010", "El RUC no es Válido.", "txtNumDoc" },
        { kPnd, "01", "12345678", "JUAN", nullptr, "10", "01012010",
            "Debe consignar toda la información del principal socio, asociado, participacionista u otros.",
            "cboTipoSocio240" },
        { kPnn, "07", "AB123", "JOHN", nullptr, "10", "01012010",
            "Debe consignar toda la información del principal socio, asociado, participacionista u otros.",
            "cboTipoSocio240" },
        { kPnd, "01", "12345678", "JUAN", "31121899", "10", "01012010",
            "La fecha de nacimiento registrada no es Válida.", "MaskEdBox1" },
        { kPnd, "06", "20601778891", "ACME", nullptr, "10", "31122016",
            "La fecha en que se constituye como socio no es Válida.", "MaskEdBox2" },
        { kPnd, "01", "12345678", "JUAN", "01011980", "10", "01011970",
            "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la "
            "fecha de nacimiento.",
            "" },
        { kPnd, "06", "20601778891", "ACME", nullptr, "101", "01012010", kMaximo, "" },
        { kPnd, "06", "20601778891", "ACME", nullptr, "0", "01012010", "El Porcentaje no puede ser 0%.", "" },
        { kPnd, "06", "20601778891", "ACME", nullptr, "12.345", "01012010",
            "El Porcentaje debe ser máximo con 2 decimales.", "" },
        { kPnd, "99", nullptr, nullptr, nullptr, "10", "01012010", "El tipo de documento del socio es inválido", "" },
    };
    // Every case gets a fresh dialog and leaves it by answering No, so none of them writes a row.
    for (const Caso& c : casos)
        nuevo([&](Dialogo& d) {
            llenar(d, c.tipo, c.doc, c.numero, c.nombre, c.nacimiento, c.porcentaje, c.constitucion);
            EXPECT_EQ(grabar(d), QStringList { u8(c.mensaje) }) << c.mensaje;
            EXPECT_EQ(cajas.last().icon, win::vbCritical);
            EXPECT_EQ(cajas.last().title, QStringLiteral("Registro de Principales Socios"));
            // An empty foco means the focus stays on CmdGrabar.
            EXPECT_EQ(foco(), QString::fromLatin1(*c.foco ? c.foco : "CmdGrabar")) << c.mensaje;
            cajas.answer(win::vbNo);
            u.clic(d.CmdCancelar);
        });
    EXPECT_TRUE(guardados().isEmpty());
}

// Partners one after another up to 100 %, each check of the list's limits on the way; the
// percentages are added exactly (33.33 + 33.33 + 33.34 is 100, not a hair above).
TEST_F(SociosTest, NewPartnersUpToOneHundredPercentAndTheDuplicateOfADocument)
{
    nuevo([&](Dialogo& d) {
        // A company's document type is not picked; the dialog sets RUC by itself.
        llenar(d, kPjd, nullptr, "20601778891", "ACME SAC", nullptr, "33.33", "01022010");
        EXPECT_EQ(basic::Left(d.CmbTipDoc245->Text(), 2), QStringLiteral("06")) << "a company goes by its RUC";
        // The type's name reads whole beside the list, from its start.
        EXPECT_EQ(d.txtDescDoc->Text(), QStringLiteral("REG. UNICO DE CONTRIBUYENTES"));
        EXPECT_EQ(test::TextosCortados(d), QStringList());
        EXPECT_FALSE(d.MaskEdBox1->isEnabled()) << "only a DNI partner has a birth date";
        // After a successful new save the dialog stays open, is emptied and no longer counts as
        // modified.
        EXPECT_EQ(grabar(d), QStringList());
        EXPECT_TRUE(d.isVisible()) << "a new partner leaves the dialog open for the next one";
        EXPECT_EQ(d.cboTipoSocio240->ListIndex(), -1);
        EXPECT_EQ(d.txtPorcentaje->Text(), QString());
        EXPECT_FALSE(d.Modificado());

        llenar(d, kPnd, "01", "12345678", "JUAN PEREZ", "15051980", "33.33", "01012012");
        EXPECT_EQ(grabar(d), QStringList());
        // 33.33 + 33.33 + 33.35 is 100.01, so the save is refused; 33.34 makes exactly 100 and
        // passes.
        llenar(d, kPnn, "07", "AB123", "JOHN DOE", nullptr, "33.35", "01012013");
        elegir(d.cboPais260, QStringLiteral("CHILE"));
        EXPECT_EQ(grabar(d), QStringList { u8(kMaximo) }) << "66.66 + 33.35 is above 100";
        u.reemplazar(d.txtPorcentaje, QStringLiteral("33.34"));
        EXPECT_EQ(grabar(d), QStringList());

        // The same DNI under another partner type is the same partner.
        llenar(d, kPnn, "01", "12345678", "OTRO", "01011970", "0.01", "01012012");
        elegir(d.cboPais260, QStringLiteral("CHILE"));
        EXPECT_EQ(grabar(d), QStringList { u8("Ya se registró el dato.") });
        EXPECT_EQ(d.txtNombre->Text(), QStringLiteral("OTRO")) << "a refused save keeps what was typed";
        cajas.clear();
        // Yes to the leaving question tries the save again: the question, then the same duplicate
        // refusal, and the dialog stays open until No.
        cajas.answer(win::vbYes);
        u.clic(d.CmdCancelar);
        EXPECT_EQ(mensajes(), (QStringList { u8("¿El formulario ha sido modificado, desea guardar los cambios?"),
                                  u8("Ya se registró el dato.") }))
            << "Salir answered Yes never overwrites another partner";
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    // A domiciled partner has an empty country; CHILE is stored as 9211; partners without a DNI
    // have a NULL birth date.
    EXPECT_EQ(guardados(),
        (QStringList { QStringLiteral("01|1|12345678|JUAN PEREZ|1980-05-15||33.33|2012-01-01|000000"),
            QStringLiteral("02|6|20601778891|ACME SAC|NULL||33.33|2010-02-01|000000"),
            QStringLiteral("03|7|AB123|JOHN DOE|NULL|9211|33.34|2013-01-01|000000") }));
}

TEST_F(SociosTest, TheConsolidatedRowOpensAtEightyPercentAndNeverHoldsAHundred)
{
    // 79.99 %, just below the 80 % the consolidated row needs.
    socio("01", 1, "11111111", "79.99");
    nuevo([&](Dialogo& d) {
        cajas.clear();
        // Set through the list index, the consolidated item, at index 4, is refused with an
        // information box and the choice is undone.
        d.cboTipoSocio240->setListIndex(4); // the driver would see its choice undone
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_TRUE(cajas.last().text.startsWith(u8("La opción  consolidada solo se habilita")));
        EXPECT_EQ(cajas.last().icon, win::vbInformation);
        EXPECT_EQ(d.cboTipoSocio240->ListIndex(), -1) << "the type is cleared";
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    // Exactly 80 % is enough to open the consolidated row.
    ejecutar("UPDATE TMPF915SOCIOS SET porcentaje = '80.00' WHERE DOC_ID_D = ?");
    nuevo([&](Dialogo& d) {
        // Choosing the consolidated type fills in a fixed number, name and date, and locks them.
        elegir(d.cboTipoSocio240, QString::fromLatin1("Consolidado"));
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("000000000000"));
        EXPECT_EQ(d.txtNombre->Text(), QStringLiteral("CONSOLIDADO OTROS SOCIOS"));
        EXPECT_EQ(d.MaskEdBox2->Text(), QStringLiteral("01/01/2015"));
        EXPECT_FALSE(d.txtNombre->isEnabled());
        EXPECT_TRUE(d.CmbTipDoc245->Locked());
        // With 80 already stored, 100 is refused with the message about the mandatory partners;
        // 12.5 brings the total to 92.5 and is stored as 12.50 under document type 99.
        u.reemplazar(d.txtPorcentaje, QStringLiteral("100"));
        EXPECT_EQ(grabar(d), QStringList { u8("Sr. Contribuyente, debe registrar de manera obligatoria a los 100 "
                                              "principales socios o a quienes representen el 80% de la participación.") });
        u.reemplazar(d.txtPorcentaje, QStringLiteral("12.5"));
        EXPECT_EQ(grabar(d), QStringList());
        cajas.clear();
        u.clic(d.CmdCancelar);
        // A save that empties the dialog leaves nothing modified, so leaving asks nothing.
        EXPECT_EQ(cajas.count(), 0u) << "emptied after the save: nothing to ask";
    });
    EXPECT_EQ(guardados(), (QStringList { QStringLiteral("01|1|11111111|SOCIO|1980-01-01||80.00|2010-01-01|000000"),
                               QStringLiteral("05|99|000000000000|CONSOLIDADO OTROS SOCIOS|NULL||12.50|"
                                              "2015-01-01|000000") }));
}

// A change leaves the row's own stored share out of the total, through Grabar and through the
// Yes of Salir; the key fields are locked.
TEST_F(SociosTest, AChangedPartnerLeavesItsOwnShareOutOfTheTotal)
{
    // 60 + 30 = 90 stored. Changing ANA leaves her own 60 out: 30 + 70.01 = 100.01 is refused,
    // while 30 + 70 = 100 passes.
    socio("01", 1, "11111111", "60.00", "ANA");
    socio("02", 6, "20601778891", "30.00", "ACME");
    modificar("01", 1, "11111111", [&](Dialogo& d) {
        EXPECT_EQ(basic::Left(d.CmbTipDoc245->Text(), 2), QStringLiteral("01"));
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("11111111"));
        EXPECT_EQ(d.txtNombre->Text(), QStringLiteral("ANA"));
        for (QWidget* w : std::initializer_list<QWidget*> { d.cboTipoSocio240, d.CmbTipDoc245, d.txtNumDoc })
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        u.reemplazar(d.txtPorcentaje, QStringLiteral("70.01"));
        EXPECT_EQ(grabar(d), QStringList { u8(kMaximo) });
        u.reemplazar(d.txtPorcentaje, QStringLiteral("70"));
        EXPECT_EQ(grabar(d), QStringList());
        EXPECT_FALSE(d.isVisible()) << "a change closes after its save";
    });
    modificar("02", 6, "20601778891", [&](Dialogo& d) {
        // 70 + 30.5 = 100.5, refused even through Yes on leaving, and the dialog stays open; 30
        // gives 100 and the save closes it.
        u.reemplazar(d.txtPorcentaje, QStringLiteral("30.5"));
        cajas.clear();
        cajas.answer(win::vbYes);
        u.clic(d.CmdCancelar);
        EXPECT_EQ(mensajes(), (QStringList { u8("¿El formulario ha sido modificado, desea guardar los cambios?"),
                                  u8(kMaximo) }));
        u.reemplazar(d.txtPorcentaje, QStringLiteral("30"));
        cajas.answer(win::vbYes);
        u.clic(d.CmdCancelar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(guardados(), (QStringList { QStringLiteral("01|1|11111111|ANA|1980-01-01||70.00|2010-01-01|000000"),
                               QStringLiteral("02|6|20601778891|ACME|NULL||30.00|2010-01-01|000000") }));
}

// A non-domiciled company without a document type is stored under 0 and shown again as "00".
TEST_F(SociosTest, ACompanyAbroadIsStoredUnderTypeZeroAndShownAsOtherDocuments)
{
    nuevo([&](Dialogo& d) {
        // A non-domiciled company gets no document type to choose.
        llenar(d, kPjn, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_FALSE(d.CmbTipDoc245->isEnabled());
        // Letters and digits are kept, others dropped, and the rest upper-cased: X-9ab becomes
        // X9AB.
        llenar(d, nullptr, nullptr, "X-9ab", "GLOBAL CORP", nullptr, "5", "01012011");
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("X9AB")) << "letters and digits only, upper case";
        elegir(d.cboPais260, QStringLiteral("ALEMANIA"));
        EXPECT_EQ(grabar(d), QStringList());
        u.clic(d.CmdCancelar);
    });
    // Stored under document type 0, with ALEMANIA as 9013 and 5 as 5.00.
    EXPECT_EQ(guardados(), QStringList { QStringLiteral("04|0|X9AB|GLOBAL CORP|NULL|9013|5.00|2011-01-01|000000") });
    // A row with document type 0 opens with "00" shown in the document combo.
    modificar("04", 0, "X9AB", [&](Dialogo& d) {
        EXPECT_EQ(basic::Left(d.CmbTipDoc245->Text(), 2), QStringLiteral("00"));
        EXPECT_TRUE(d.cboPais260->Text().contains(QStringLiteral("ALEMANIA")));
        u.reemplazar(d.txtNombre, QStringLiteral("GLOBAL CORP LTD"));
        EXPECT_EQ(grabar(d), QStringList());
    });
    EXPECT_EQ(guardados(), QStringList { QStringLiteral("04|0|X9AB|GLOBAL CORP LTD|NULL|9013|5.00|2011-01-01|000000") });
}

// A stored code the list does not offer is shown as such and never saved under another item;
// a row gone from the table is not written back.
TEST_F(SociosTest, AStoredCodeNotOfferedAndARowNoLongerStoredAreRefused)
{
    // Partner type 07 is stored, but the type list does not offer it.
    socio("07", 1, "11111111", "10.00", "ANA");
    modificar("07", 1, "11111111", [&](Dialogo& d) {
        EXPECT_TRUE(d.cboTipoSocio240->Text().contains(u8("CÓDIGO NO VÁLIDO"))) << d.cboTipoSocio240->Text().toStdString();
        u.reemplazar(d.txtNombre, QStringLiteral("ANA MARIA"));
        // The save is refused with the unoffered-code message, and the stored row keeps its old
        // name.
        EXPECT_EQ(grabar(d),
            QStringList {
                shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::NoValido, QStringLiteral("07")) });
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    // No row has number 22222222, so the save is refused, and so is Yes on leaving.
    modificar("01", 1, "22222222", [&](Dialogo& d) {
        EXPECT_FALSE(d.cboTipoSocio240->isEnabled());
        EXPECT_EQ(grabar(d), QStringList { shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar) });
        // Typing marks the dialog modified, so leaving asks its question.
        u.escribir(d.txtNombre, QStringLiteral("X"));
        cajas.answer(win::vbYes);
        u.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.last().text, shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar));
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    EXPECT_EQ(guardados(), QStringList { QStringLiteral("07|1|11111111|ANA|1980-01-01||10.00|2010-01-01|000000") });
}

TEST_F(SociosTest, TheNewPartnerDialogClosesOnceTheListHoldsFortyNine)
{
    // 47 partners numbered 10000000 to 10000046, all different.
    for (int i = 0; i < 47; ++i)
        socio("01", 1, QString::number(10000000 + i).toLatin1().constData(), "1");
    nuevo([&](Dialogo& d) {
        llenar(d, kPnd, "01", "30000000", "UNO", "01011980", "1", "01012010");
        EXPECT_EQ(grabar(d), QStringList());
        // 48 rows: the dialog stays open; the 49th save closes it.
        EXPECT_TRUE(d.isVisible()) << "48 listed";
        llenar(d, kPnd, "01", "30000001", "DOS", "01011980", "1", "01012010");
        EXPECT_EQ(grabar(d), QStringList());
        EXPECT_FALSE(d.isVisible()) << "49 listed: the dialog closes";
    });
    EXPECT_EQ(guardados().size(), 49);
}

} // namespace
