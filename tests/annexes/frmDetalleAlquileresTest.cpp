// The rentals dialog with the address of a predio: the checks of the rental and of the address
// in order, the good and its identification, the geographic code, the question about a repeated
// address (parts compared trimmed), consecutive correlatives, a loaded rental shown as stored
// without moving the focus, and every field marking the dialog as changed.
#include "AnexoPrueba.h"

#include "annexes/frmDetalleAlquileres.h"
#include "platform/basic/Strings.h"
#include "platform/controls/UbigeoQAF.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/frmUbigeo.h"

namespace
{

using annexes::frmDetalleAlquileres;
using Dialogo = frmDetalleAlquileres;

// A lessor's RUC that passes the number checks. The first test's table shows the same number
// ending in 2 refused as an invalid RUC.
const QString kArrendador = QStringLiteral("20601778891");

// An address: code, zone type and name, road type and name, number, km, block, interior,
// apartment, parcel, reference.
struct Direccion {
    // Typed into TxtValor(106). An empty code is the first address check refused, with the focus
    // sent to cmdUbigeo.
    const char* codigo;
    // Zone and road types are item codes such as 01. An empty one selects the empty item, which
    // leaves no type.
    const char* zona;
    const char* nombreZona;
    const char* via;
    const char* nombreVia;
    // Number, km and block exclude each other: a number together with a block or lot is refused,
    // and SN as the number requires a reference.
    const char* numero;
    const char* km;
    const char* mza;
    const char* interior;
    const char* dpto;
    const char* lote;
    // The reference is ignored when a new predio is compared with the stored addresses.
    const char* referencia;
};

// A road-only address: district 150122, shown as LIMA-LIMA-MIRAFLORES in the geographic test, road
// type 01 named LARCO and number 345, with no zone.
const Direccion kAvenida { "150122", "", "", "01", "LARCO", "345", "", "", "", "", "", "" };

class AlquileresTest : public RegistroPrueba
{
protected:
    // Action 1 with empty document extras opens a new rental. Correlative 1 is passed, yet rentals
    // saved one after another get consecutive correlatives, as the repeated-address test shows.
    void abrirNuevo(std::function<void(Dialogo&)> s)
    {
        abrir<Dialogo>(
            "frmDetalleAlquileres", 1, QStringLiteral("1"), { QString(), QString() }, std::move(s));
    }
    // The type is chosen before the number because a number typed with no type chosen is refused
    // at once and emptied.
    void documento(Dialogo& d, const char* tipo, const QString& numero)
    {
        usuario.elegir(d.CmbTipDoc245, QString::fromLatin1(tipo), true);
        usuario.reemplazar(d.txtNumDoc, numero);
    }
    // A rental of a movable or other immovable good (kind 1 or 3; 0 chooses none).
    void bien(Dialogo& d, const char* monto, int tipo, const char* codigo, const char* identificacion)
    {
        // The kind options are cleared directly, without a click, so each case starts with no kind
        // chosen whatever the previous case left. Kind 0 then stops here.
        usuario.reemplazar(d.txtMontoAnual, QString::fromLatin1(monto));
        for (int i : { 1, 2, 3 })
            d.optbien(i).setValue(false);
        if (tipo == 0)
            return;
        usuario.clic(&d.optbien(tipo));
        // An empty code leaves the good unchosen, which the "Debe elegir el bien" case needs.
        if (*codigo)
            usuario.elegir(d.cboMueble, QString::fromLatin1(codigo), true);
        // txtDes stays hidden until a good of the chosen kind is picked, so the identification is
        // typed only once it is shown.
        if (d.txtDes->isVisible())
            usuario.reemplazar(d.txtDes, QString::fromLatin1(identificacion));
    }
    // The empty item clears a type that an earlier case chose.
    void tipoDeVia(ui::ComboBox& c, const char* codigo)
    {
        if (*codigo)
            usuario.elegir(&c, QString::fromLatin1(codigo), true);
        else
            usuario.elegir(&c, QString());
    }
    // A predio of this address.
    void predio(Dialogo& d, const Direccion& a)
    {
        // Every address field is replaced, the empty ones too, so nothing from a previous case
        // survives. Kind 2 is the predio, which shows the address frame.
        usuario.reemplazar(d.txtMontoAnual, QStringLiteral("1200"));
        usuario.clic(&d.optbien(2));
        usuario.reemplazar(&d.TxtValor(106), QString::fromLatin1(a.codigo));
        tipoDeVia(d.cbocasilla(107), a.zona);
        usuario.reemplazar(&d.TxtValor(108), QString::fromLatin1(a.nombreZona));
        tipoDeVia(d.cbocasilla(109), a.via);
        usuario.reemplazar(&d.TxtValor(110), QString::fromLatin1(a.nombreVia));
        // The control indices follow the field order of Direccion: number 111, km 112, block 113,
        // interior 114, apartment 115, lot 116, reference 117.
        const std::pair<int, const char*> resto[] = { { 111, a.numero }, { 112, a.km }, { 113, a.mza },
            { 114, a.interior }, { 115, a.dpto }, { 116, a.lote }, { 117, a.referencia } };
        for (auto [i, t] : resto)
            usuario.reemplazar(&d.TxtValor(i), QString::fromLatin1(t));
    }
    // Rows in correlative order. Km, block, apartment and lot are not among the columns read, so
    // stored rows are compared without them.
    static QStringList alquileres()
    {
        return filas(
            "SELECT correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, des_identificacion, "
            "cod_ubigeo, tip_zona, des_zona, tip_via, des_via, numero, interior, referencia, cnumero "
            "FROM TMPF947ALQUILER WHERE DOC_ID_D = ? ORDER BY correl_pred");
    }
};

// One dialog takes every case in turn. Each case retypes document, amount and good, so it fails
// only at its own check, and the table lists the checks in the order the dialog runs them.
TEST_F(AlquileresTest, EachRefusedFieldOfTheRentalHasItsMessageAndFocusInOrder)
{
    struct Caso {
        const char* tipo;
        const char* numero;
        const char* monto;
        int bien;
        const char* codigo;
        const char* identificacion;
        const char* mensaje;
        const char* foco; // nullptr: not moved
    };
    // Rejected in turn: a missing RUC, a ten-digit RUC, a seven-digit number under type 01, a
    // well-formed RUC failing its own validation, and the declarant's RUC used as lessor. A
    // nullptr focus leaves the focus unchecked.
    const Caso casos[] = {
        { "06", "", "100", 1, "1", "ABC123", "Número de Documento Inválido", "txtNumDoc" },
        { "06", "2060177889", "100", 1, "1", "ABC123", "Número de Documento Inválido", "txtNumDoc" },
        { "01", "4071123", "100", 1, "1", "ABC123", "Número de Documento Inválido", "txtNumDoc" },
        { "06", "20601778892", "100", 1, "1", "ABC123", "Número de RUC es Invalido", "txtNumDoc" },
        { "06", "20100047218", "100", 1, "1", "ABC123",
            "No puede registrar alquiler con el número de RUC del declarante", "txtNumDoc" },
        { "06", "20601778891", "", 1, "1", "ABC123", "Ingrese el monto de alquiler anual", "txtMontoAnual" },
        { "06", "20601778891", "000", 1, "1", "ABC123", "El monto anual del alquiler debe ser mayor a 0.",
            "txtMontoAnual" },
        { "06", "20601778891", "100", 0, "", "", "Debe seleccionar el tipo de bien que ha alquilado",
            nullptr },
        { "06", "20601778891", "100", 1, "", "", "Debe elegir el bien", nullptr },
        { "06", "20601778891", "100", 3, "2", "",
            "Debe registrar el número de placa, matrícula, partida registral u otros.", "txtDes" },
    };
    abrirNuevo([&](Dialogo& d) {
        for (const Caso& c : casos) {
            documento(d, c.tipo, QString::fromLatin1(c.numero));
            bien(d, c.monto, c.bien, c.codigo, c.identificacion);
            refusa(d, d.CmdGrabar, c.mensaje, c.foco);
        }
        // No to the closing question discards the last case's typing.
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    // Every case was refused, so no rental row exists.
    EXPECT_TRUE(alquileres().isEmpty());
}

TEST_F(AlquileresTest, EachRefusedPartOfTheAddressHasItsMessageAndFocusInOrder)
{
    struct Caso {
        Direccion a;
        const char* mensaje;
        const char* foco;
    };
    // Cases follow the order of the checks: district code, zone, road, then numbering. A type with
    // no name and a name with no type each have their own message and focus. The focus names are
    // the object names of the array controls.
    const Caso casos[] = {
        { { "", "", "", "01", "LARCO", "345", "", "", "", "", "", "" }, "Ingrese el ubigeo del predio.",
            "cmdUbigeo" },
        { { "150199", "", "", "01", "LARCO", "345", "", "", "", "", "", "" },
            "El ubigeo del predio no existe.", "cmdUbigeo" },
        { { "150122", "01", "", "01", "LARCO", "345", "", "", "", "", "", "" },
            "Ingrese el nombre de la zona.", "TxtValor(108)" },
        { { "150122", "12", "", "01", "LARCO", "345", "", "", "", "", "", "" },
            "Ingrese el nombre de la zona.", "TxtValor(108)" },
        { { "150122", "", "SAN ISIDRO", "01", "LARCO", "345", "", "", "", "", "", "" },
            "Debe ingresar la zona.", nullptr },
        { { "150122", "", "", "01", "", "345", "", "", "", "", "", "" }, "Ingrese el nombre de  la vía.",
            "TxtValor(110)" },
        { { "150122", "01", "SAN ISIDRO", "", "LARCO", "345", "", "", "", "", "", "" },
            "Debe ingresar el tipo de vía.", "cbocasilla(109)" },
        { { "150122", "", "", "", "", "345", "", "", "", "", "", "" }, "Debe ingresar la zona y/o  la vía.",
            "cbocasilla(107)" },
        { { "150122", "", "", "01", "LARCO", "", "", "", "4", "", "", "" },
            "Ingrese el Número o  el kilómetro o la manzana", "TxtValor(111)" },
        { { "150122", "", "", "01", "LARCO", "345", "", "A", "", "", "7", "" },
            "Si tiene información en Número, no deberá tener información en Km, Manzana/Lote  o viceversa",
            nullptr },
        { { "150122", "", "", "01", "LARCO", "SN", "", "", "", "", "", "" },
            "La referencia es obligatoria si es que indicó SN en el número", nullptr },
        { { "150122", "", "", "01", "LARCO", "0", "", "", "", "", "", "" },
            "Debe ingresar número distinto de 0", "TxtValor(111)" },
    };
    abrirNuevo([&](Dialogo& d) {
        // The document is typed once, since refused saves keep it and predio rewrites every
        // address field in each case.
        documento(d, "06", kArrendador);
        for (const Caso& c : casos) {
            predio(d, c.a);
            refusa(d, d.CmdGrabar, c.mensaje, c.foco);
        }
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    EXPECT_TRUE(alquileres().isEmpty());
}

// Rentals of one lessor typed one after another are rows of their own; a predio with the
// address of a stored one asks first (No saves nothing), also when only a zone or only a road
// is given; a different interior is another address; the reference does not count.
TEST_F(AlquileresTest, PrediosGetConsecutiveCorrelativesAndARepeatedAddressAsksFirst)
{
    // A zone and a number with no road, so a repeat is shown to be detected without a road as
    // well.
    const Direccion soloZona { "150101", "01", "LOS PINOS", "", "", "12", "", "", "", "", "", "" };
    abrirNuevo([&](Dialogo& d) {
        // Two different addresses, each saved with no question. The document is typed again each
        // round because a save empties the dialog.
        for (const Direccion* a : { &kAvenida, &soloZona }) {
            documento(d, "06", kArrendador);
            predio(d, *a);
            cajas.clear();
            usuario.clic(d.CmdGrabar);
            EXPECT_EQ(cajas.count(), 0u) << "a first address asks nothing";
        }
        // The same two addresses with another reference are each taken as repeats. No saves
        // nothing and keeps what was typed, so no correlative is used.
        for (const Direccion* a : { &kAvenida, &soloZona }) {
            Direccion otraReferencia = *a;
            otraReferencia.referencia = "FRENTE AL PARQUE";
            documento(d, "06", kArrendador);
            predio(d, otraReferencia);
            cajas.clear();
            cajas.answer(win::vbNo);
            usuario.clic(d.CmdGrabar);
            ASSERT_EQ(cajas.count(), 1u) << a->codigo;
            EXPECT_EQ(cajas.last().text,
                u8("Ya ingresó este predio, desea ingresar predio con la misma dirección?"));
            EXPECT_EQ(cajas.last().buttons, win::vbYesNo);
            EXPECT_EQ(cajas.last().icon, win::vbQuestion);
            EXPECT_EQ(d.txtNumDoc->Text(), kArrendador) << "No keeps what was typed";
        }
        // No document is typed here: the last No left the lessor in the dialog. Interior B makes
        // the address differ, so it saves as correlative 3 without asking.
        Direccion otroInterior = kAvenida;
        otroInterior.interior = "B";
        predio(d, otroInterior);
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(cajas.count(), 0u) << "another interior is another address";

        // A repeat answered Yes gives exactly the one question. It then saves as correlative 4,
        // with the same address as correlative 1.
        documento(d, "06", kArrendador);
        predio(d, kAvenida);
        cajas.clear();
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(cajas.count(), 1u);
        usuario.clic(d.CmdCancelar);
    });
    // Correlatives 1 to 4 with no gap for the two refused repeats. Empty columns show as empty
    // text, not as <null>, so they are stored as text rather than Null.
    EXPECT_EQ(alquileres(),
        (QStringList {
            QStringLiteral("1|6|20601778891|1200|2|||150122|||01|LARCO|345|||000000"),
            QStringLiteral("2|6|20601778891|1200|2|||150101|01|LOS PINOS|||12|||000000"),
            QStringLiteral("3|6|20601778891|1200|2|||150122|||01|LARCO|345|B||000000"),
            QStringLiteral("4|6|20601778891|1200|2|||150122|||01|LARCO|345|||000000"),
        }));
}

// The good decides what identifies it; a stored movable good opens with its good, label and
// identification, its document locked, and the focus left where the window put it.
TEST_F(AlquileresTest, TheGoodDecidesItsIdentificationAndALoadedRentalIsShownAsStored)
{
    // Each case: the kind of good, the good's code, the label over the identification, and the
    // identification's length limit.
    struct Caso {
        int bien;
        const char* codigo;
        const char* etiqueta;
        int largo;
    };
    const Caso casos[] = {
        { 1, "1", "Número de Placa", 7 },
        { 1, "2", "Matrícula", 10 },
        { 1, "4", "", 50 },
        { 3, "1", "Partida Registral", 50 },
        { 3, "2", "", 50 },
    };
    abrirNuevo([&](Dialogo& d) {
        EXPECT_FALSE(d.frmBien->isVisible());
        EXPECT_FALSE(d.fraDireccion->isVisible());
        int bienAnterior = 0;
        for (const Caso& c : casos) {
            usuario.clic(&d.optbien(c.bien));
            EXPECT_TRUE(d.frmBien->isVisible());
            // Within one kind a good is already chosen from the previous case, so hiding is
            // asserted only when the kind changes.
            if (c.bien != bienAnterior)
                EXPECT_FALSE(d.txtDes->isVisible()) << "hidden until a good of this kind is chosen";
            bienAnterior = c.bien;
            usuario.elegir(d.cboMueble, QString::fromLatin1(c.codigo), true);
            EXPECT_EQ(d.lblEtiqueta->Caption(), u8(c.etiqueta)) << c.bien << c.codigo;
            EXPECT_EQ(d.txtDes->MaxLength(), c.largo) << c.bien << c.codigo;
        }
        usuario.clic(&d.optbien(1));
        usuario.elegir(d.cboMueble, QStringLiteral("1"), true);
        EXPECT_EQ(d.lblDes->Caption(), u8("Vehículos"));
        // Under the plate's seven-character limit and upper-casing, abc-1234x keeps only ABC-123.
        usuario.escribir(d.txtDes, QStringLiteral("abc-1234x"));
        EXPECT_EQ(d.txtDes->Text(), QStringLiteral("ABC-123"));
        documento(d, "01", QStringLiteral("40711234"));
        // Leading zeros are dropped: 000150 is stored as 150.
        usuario.reemplazar(d.txtMontoAnual, QStringLiteral("000150"));
        // This save passes every check and clears the dialog: the good frame is hidden and the
        // focus returns to the document type.
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.frmBien->isVisible()) << "emptied for the next rental";
        EXPECT_EQ(QApplication::focusWidget(), d.CmbTipDoc245);
        cajas.clear();
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u) << "nothing typed since the save: no question";
    });
    // tipo_doc 1, tip_bien 1, good 1 and the plate; the address columns are empty.
    EXPECT_EQ(alquileres(), QStringList { QStringLiteral("1|1|40711234|150|1|1|ABC-123|||||||||000000") });

    // Action 2 with correlative 1 and the stored type and number as extras opens this row. The
    // document is locked, and only the amount changes, to 175.
    abrir<Dialogo>("frmDetalleAlquileres", 2, QStringLiteral("1"),
        { QStringLiteral("1"), QStringLiteral("40711234") }, [&](Dialogo& d) {
            EXPECT_EQ(basic::Left(d.CmbTipDoc245->Text(), 2), QStringLiteral("01"));
            // The type's name, without the length and kind its item carries after it.
            EXPECT_EQ(d.txtDescDoc->Text(), QStringLiteral("DOC. NACIONAL DE IDENTIDAD"));
            EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("40711234"));
            EXPECT_FALSE(d.CmbTipDoc245->Enabled());
            EXPECT_FALSE(d.txtNumDoc->Enabled());
            EXPECT_TRUE(d.optbien(1).Value());
            EXPECT_EQ(d.lblDes->Caption(), u8("Vehículos"));
            EXPECT_EQ(d.lblEtiqueta->Caption(), u8("Número de Placa"));
            EXPECT_EQ(d.txtDes->Text(), QStringLiteral("ABC-123"));
            EXPECT_FALSE(d.Modificado()) << "loading is no change";
            usuario.reemplazar(d.txtMontoAnual, QStringLiteral("175"));
            usuario.clic(d.CmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
    EXPECT_EQ(alquileres(), QStringList { QStringLiteral("1|1|40711234|175|1|1|ABC-123|||||||||000000") });
}

// A stored predio opens with its address, without the loading moving the focus anywhere; a
// stored document type that the list does not offer is shown as such and the row is rewritten.
TEST_F(AlquileresTest, ALoadedPredioKeepsTheFocusAndItsOwnDocumentType)
{
    // A predio with document type 3 and number X-9, written straight into the table. insertar adds
    // the declarant's key and one placeholder per value, fourteen here.
    insertar("TMPF947ALQUILER",
        "correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, des_identificacion, cod_ubigeo, "
        "tip_zona, "
        "des_zona, tip_via, des_via, numero, cnumero",
        { 7, 3, QStringLiteral("X-9"), QStringLiteral("900"), 2, QString(), QString(),
            QStringLiteral("150101"), QStringLiteral("01"), QStringLiteral("LOS PINOS"), QStringLiteral("01"),
            QStringLiteral("LARCO"), QStringLiteral("12"), QStringLiteral("000000") });
    abrir<Dialogo>("frmDetalleAlquileres", 2, QStringLiteral("7"),
        { QStringLiteral("3"), QStringLiteral("X-9") }, [&](Dialogo& d) {
            // Lets queued events run, so any focus change caused by loading has happened before
            // the focus is checked.
            QApplication::processEvents();
            EXPECT_EQ(basic::Left(d.CmbTipDoc245->Text(), 2), QStringLiteral("03"));
            EXPECT_TRUE(d.fraDireccion->isVisible());
            // Both captions come from the stored codes: district 150101 is shown as LIMA-LIMA-LIMA
            // and zone type 01 as URBANIZACION.
            EXPECT_EQ(d.lblDesUbi->Caption(), QStringLiteral("LIMA-LIMA-LIMA"));
            EXPECT_EQ(d.lblTipZon->Caption(), QStringLiteral("URBANIZACION"));
            EXPECT_EQ(d.TxtValor(108).Text(), QStringLiteral("LOS PINOS"));
            QWidget* foco = QApplication::focusWidget();
            EXPECT_TRUE(!foco || !d.fraDireccion->isAncestorOf(foco)) << "loading does not push the focus";
            EXPECT_FALSE(d.Modificado());
            // Interior c is stored upper-cased as C, and the rewritten row keeps document type 3.
            usuario.reemplazar(&d.TxtValor(114), QStringLiteral("c"));
            EXPECT_TRUE(d.Modificado()) << "an address field is a change";
            usuario.clic(d.CmdGrabar);
            EXPECT_FALSE(d.isVisible()) << "its own address is not a repeated one";
        });
    EXPECT_EQ(alquileres(),
        QStringList { QStringLiteral("7|3|X-9|900|2|||150101|01|LOS PINOS|01|LARCO|12|C||000000") });
}

// An imported predio stores its zone and road types as numbers ("1"): the dialog shows them as
// their own items ("01") and saves them again under those items, never under another type.
TEST_F(AlquileresTest, ZoneAndRoadTypesStoredAsNumbersKeepTheirItems)
{
    // Zone and road types stored as 1 rather than 01.
    insertar("TMPF947ALQUILER",
        "correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, des_identificacion, cod_ubigeo, "
        "tip_zona, des_zona, tip_via, des_via, numero, cnumero",
        { 8, 6, kArrendador, QStringLiteral("900"), 2, QString(), QString(),
            QStringLiteral("150101"), QStringLiteral("1"), QStringLiteral("LOS PINOS"), QStringLiteral("1"),
            QStringLiteral("AREQUIPA"), QStringLiteral("12"), QStringLiteral("000000") });
    abrir<Dialogo>("frmDetalleAlquileres", 2, QStringLiteral("8"),
        { QStringLiteral("6"), kArrendador }, [&](Dialogo& d) {
            QApplication::processEvents();
            // Both combos show item 01 for the stored 1, and the save writes 01 back into both
            // columns.
            EXPECT_EQ(basic::Left(d.cbocasilla(107).Text(), 2), QStringLiteral("01"));
            EXPECT_EQ(basic::Left(d.cbocasilla(109).Text(), 2), QStringLiteral("01"));
            usuario.reemplazar(&d.TxtValor(114), QStringLiteral("c"));
            usuario.clic(d.CmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
    EXPECT_EQ(alquileres(),
        QStringList { QStringLiteral("8|6|20601778891|900|2|||150101|01|LOS PINOS|01|AREQUIPA|12|C||000000") });
}

// The geographic code from its dialog or typed; the document number waits for a type.
TEST_F(AlquileresTest, GeographicCodeFromItsDialogOrTypedAndNumberAfterType)
{
    abrirNuevo([&](Dialogo& d) {
        cajas.clear();
        // A number typed before any type is refused at once: one message, the focus moved to the
        // type combo, and the number emptied.
        usuario.escribir(d.txtNumDoc, QStringLiteral("2"));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("Tipo de Documento Inválido"));
        EXPECT_EQ(QApplication::focusWidget(), d.CmbTipDoc245);
        EXPECT_EQ(d.txtNumDoc->Text(), QString());

        usuario.clic(&d.optbien(2));
        EXPECT_TRUE(d.Modificado()) << "choosing the kind of good is a change";
        // The scripted geographic dialog gets district 150122 and is accepted with cmdAccion(0).
        // The code and its description come back into the rental.
        modal.expectWindow<shared::frmUbigeo>([&](shared::frmUbigeo& u) {
            u.UbigeoQAF1->setCodigoubigeo(QStringLiteral("150122"));
            usuario.clic(&u.cmdAccion(0));
        });
        usuario.clic(d.cmdUbigeo);
        EXPECT_EQ(d.TxtValor(106).Text(), QStringLiteral("150122"));
        EXPECT_EQ(d.lblDesUbi->Caption(), QStringLiteral("LIMA-LIMA-MIRAFLORES"));

        // The letter is dropped as it is typed, leaving 150101. The description is refreshed only
        // when the focus leaves, here by a click on the road name.
        usuario.reemplazar(&d.TxtValor(106), QStringLiteral("1501a01"));
        EXPECT_EQ(d.TxtValor(106).Text(), QStringLiteral("150101"));
        usuario.clic(&d.TxtValor(110));
        EXPECT_EQ(d.lblDesUbi->Caption(), QStringLiteral("LIMA-LIMA-LIMA"));
        // Five digits are not a complete code, so the description is cleared.
        usuario.reemplazar(&d.TxtValor(106), QStringLiteral("15010"));
        usuario.clic(&d.TxtValor(110));
        EXPECT_EQ(d.lblDesUbi->Caption(), QString());

        // Km keeps only one decimal point, so 1.5.2 becomes 1.52. In the number, s/n loses its
        // slash and is upper-cased to SN.
        usuario.escribir(&d.TxtValor(112), QStringLiteral("1.5.2"));
        EXPECT_EQ(d.TxtValor(112).Text(), QStringLiteral("1.52"));
        usuario.escribir(&d.TxtValor(111), QStringLiteral("s/n"));
        EXPECT_EQ(d.TxtValor(111).Text(), QStringLiteral("SN"));
        // No to the save question closes without writing a row.
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
}

// Each kind of good gives the dialog one height, whichever kind came before, and the dialog
// stays on the 1366x768 screen with Aceptar and Salir in sight: choosing the predio's address
// moves it up when it would grow past the bottom.
TEST_F(AlquileresTest, EachKindOfGoodHasItsOwnHeightAndTheDialogStaysOnTheScreen)
{
    abrirNuevo([&](Dialogo& d) {
        const QRect pantalla = d.screen()->availableGeometry();
        // frameGeometry includes the window frame, so the whole window must fit the available
        // screen area, and so must both buttons.
        const auto enPantalla = [&](const QString& paso) {
            EXPECT_TRUE(pantalla.contains(d.frameGeometry()))
                << paso.toStdString() << ": frame at " << d.frameGeometry().x() << ","
                << d.frameGeometry().y() << " " << d.frameGeometry().width() << "x"
                << d.frameGeometry().height();
            for (QWidget* b : { static_cast<QWidget*>(d.CmdGrabar), static_cast<QWidget*>(d.CmdCancelar) })
                EXPECT_TRUE(pantalla.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                    << paso.toStdString() << ": " << b->objectName().toStdString() << " off the screen";
        };
        enPantalla(QStringLiteral("opened"));
        std::map<int, int> altura;
        // In this order each kind follows every other kind once (1 to 2, 2 to 1, 1 to 3, 3 to 2, 2
        // to 3, 3 to 1), so each height is checked after every possible predecessor.
        for (int bien : { 1, 2, 1, 3, 2, 3, 1 }) {
            const int arriba = d.frameGeometry().top();
            usuario.clic(&d.optbien(bien));
            QApplication::processEvents();
            const QString paso = QStringLiteral("kind %1").arg(bien);
            enPantalla(paso);
            // Only the predio, kind 2, may move the dialog up; the other kinds must leave its top
            // where it was.
            if (bien != 2)
                EXPECT_EQ(d.frameGeometry().top(), arriba)
                    << paso.toStdString() << ": a shorter dialog stays where it is";
            // The first height seen for a kind becomes the one every later visit to that kind must
            // match.
            if (!altura.count(bien))
                altura[bien] = d.height();
            EXPECT_EQ(d.height(), altura[bien]) << paso.toStdString() << ": the same height in any order";
        }
        EXPECT_GT(altura[2], altura[1]) << "the address makes the dialog taller";
        // The numbering's short fields share rows, three a row, which keeps the dialog with its
        // address well inside a 768-px screen under a title bar and a panel; one a row, it is
        // about 110 px taller (714 px).
        usuario.clic(&d.optbien(2));
        QApplication::processEvents();
        // Upper bound on the height with the address frame shown.
        constexpr int kAlturaConDireccion = 620;
        EXPECT_LE(d.height(), kAlturaConDireccion);
        enPantalla(QStringLiteral("the address shown again"));
        EXPECT_EQ(altura[1], altura[3]);
        // A good chosen shows its identification; another kind of good takes it away again.
        usuario.clic(&d.optbien(1));
        usuario.elegir(d.cboMueble, QStringLiteral("1"), true);
        QApplication::processEvents();
        EXPECT_GT(d.height(), altura[1]) << "the plate makes the dialog taller";
        usuario.clic(&d.optbien(3));
        QApplication::processEvents();
        EXPECT_EQ(d.height(), altura[3]) << "no room kept for the plate of the good chosen before";
        salirSinGrabar(d);
    });
}

} // namespace
