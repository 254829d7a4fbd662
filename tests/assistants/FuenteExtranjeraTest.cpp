// The foreign-source tax register of box 123: rows added, changed and deleted through the list
// opened from the box, the total back in the box between parentheses; the record dialog's
// checks, its rate and number rules, a stored country it does not offer, history mode.
#include "RegistroCasillaFixture.h"

#include "assistants/frmDetalleFuenteExt.h"
#include "assistants/frmLstDetFuenteExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace
{

using assistants::frmDetalleFuenteExt;
using assistants::frmLstDetFuenteExt;

class FuenteExtranjeraTest : public RegistroCasillaTest
{
protected:
    void SetUp() override
    {
        RegistroCasillaTest::SetUp();
        preparar();
    }
    static QStringList impuestos()
    {
        // Every stored foreign-tax row in insertion order, compared below as its seven columns
        // joined by '|'.
        return filas("SELECT casilla, tip_doc_ext, doc_id_ext, cod_pais, mto_impuesto, mto_alicuota, cnumero "
                     "FROM TMPF947RTAFTEEXT ORDER BY rowid");
    }
    static void insertar(const char* tipo, const char* numero, const char* pais, const char* impuesto)
    {
        // Stores a row directly, without the dialog, with rate 10 and cnumero 000000 fixed.
        db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF947RTAFTEEXT (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "casilla, tip_doc_ext, doc_id_ext, cod_pais, mto_impuesto, mto_alicuota, "
                           "cnumero) VALUES (6, '20100047218', '2015', '0947', 123, %1, '%2', '%3', "
                           "'%4', '10', '000000')")
                .arg(QString::fromLatin1(tipo), QString::fromLatin1(numero), QString::fromLatin1(pais),
                    QString::fromLatin1(impuesto)));
    }
    // A row typed as a user does: type, number, country, tax and rate.
    void llenar(frmDetalleFuenteExt& d, const char* tipo, const char* numero, const char* pais,
        const char* impuesto, const char* tasa)
    {
        // The type is chosen first because choosing a type empties the number, as
        // RateNumberAndTheSaveQuestion checks.
        u.elegir(d.CboTipDocND, QString::fromLatin1(tipo), true);
        u.escribir(d.txtNumDocND, QString::fromLatin1(numero));
        u.elegir(d.cboPais, QString::fromLatin1(pais), true);
        u.escribir(d.TxtMtoImpuesto, QString::fromLatin1(impuesto));
        u.escribir(d.txtmtoAlicuota, QString::fromLatin1(tasa));
    }
    void abrir(std::function<void(frmLstDetFuenteExt&)> guion, bool historico = false)
    {
        // The list is queued before AbrirDetalle opens box 123 modally; remaining() then confirms
        // that every queued window, detail dialogs included, was shown.
        modal.expectWindow<frmLstDetFuenteExt>(std::move(guion));
        // History mode passes correlative "001"; the box text handed back is kept in resultado for
        // the test to check.
        resultado = basic::CStr(shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmAnexo123"), QString(),
            QString(), historico, historico ? QStringLiteral("001") : QString(), {}));
        EXPECT_EQ(modal.remaining(), 0u);
    }
    QString resultado;
};

TEST_F(FuenteExtranjeraTest, RowsAddedChangedDeletedAndTotalledIntoTheBox)
{
    enCasilla<frmLstDetFuenteExt>(123, Qt::Key_Return, [this](frmLstDetFuenteExt& l) {
        EXPECT_EQ(l.Caption(),
            QString::fromUtf8("Detalle Casilla 123 - Crédito por Impuesto a la Renta de Fuente Extranjera"));
        // An empty register shows an empty total, not 0.
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "");
        registro<frmDetalleFuenteExt>(l, 0, [this](frmDetalleFuenteExt& d) {
            EXPECT_EQ(d.Caption(), "Registro Inversiones en el Extranjero");
            EXPECT_EQ(d.cmdAccion(0).Caption(), "&Aceptar");
            // Country 9589, used by AStoredCountryNotOfferedIsShownAndRefused, must be absent from
            // the list.
            for (int i = 0; i < d.cboPais->ListCount(); ++i)
                EXPECT_FALSE(d.cboPais->List(i).endsWith(QLatin1String("9589"))) << "never offered";
            llenar(d, "01", "ab-12c", "BRASIL", "00150", "12.50");
            EXPECT_EQ(d.txtNumDocND->Text(), "AB12C") << "letters and digits, upper-cased";
            EXPECT_EQ(d.lblDoc->Caption(), "TIN - Doc Trib PP.NN.");
            u.clic(&d.cmdAccion(0));
            // In add mode Aceptar saves and keeps the dialog open, cleared, for the next row.
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(d.cboPais->hasFocus()) << "the next row starts at the country";
            EXPECT_EQ(d.CboTipDocND->ListIndex(), -1);
            llenar(d, "07", "P123", "CHILE", "900", "7.00");
            u.clic(&d.cmdAccion(0));
            // The same document in another country is another row.
            llenar(d, "07", "P123", "BOLIVIA", "200", "0.25");
            u.clic(&d.cmdAccion(0));
            // Salir right after a save: the check below finds no message at all, so it asked
            // nothing and the Bolivia row was not taken as a duplicate of the Chile one.
            u.clic(&d.cmdAccion(1));
        });
        EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.last();
        // 150 + 900 + 200 = 1,250.
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "1,250");
        EXPECT_EQ(l.grdDetalleCasilla->Columns(QStringLiteral("cod_pais")).CellText(0).trimmed(), "BRASIL");
        // Type 07 is listed by its name; the stored column holds 7, as impuestos() shows.
        EXPECT_EQ(l.grdDetalleCasilla->Columns(QStringLiteral("tip_doc_ext")).CellText(1), "PASAPORTE");

        // The second row (rows come by key: Bolivia before Chile) changes its amounts, not its key.
        fila(l.grdDetalleCasilla, 1);
        // Row 1 is the Bolivia one; its key fields are locked, so only the amounts can change.
        registro<frmDetalleFuenteExt>(l, 1, [this](frmDetalleFuenteExt& d) {
            EXPECT_EQ(d.txtNumDocND->Text(), "P123");
            EXPECT_EQ(d.CodigoPais(), "9097");
            EXPECT_EQ(d.CodigoTipo(), "07");
            for (QWidget* w : std::initializer_list<QWidget*> { d.CboTipDocND, d.txtNumDocND, d.cboPais })
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            u.reemplazar(d.TxtMtoImpuesto, QStringLiteral("1000"));
            u.clic(&d.cmdAccion(0));
            // In edit mode Aceptar closes the dialog.
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(l.grdDetalleCasilla->Row(), 1) << "the changed row stays current";
        // 1,250 - 200 + 1,000 = 2,050.
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "2,050");
        // Amounts as plain numbers: 00150 as 150, rates 12.50, 7.00 and 0.25 as 12.5, 7 and .25.
        EXPECT_EQ(impuestos(),
            (QStringList { "123|1|AB12C|9105|150|12.5|000000", "123|7|P123|9211|900|7|000000",
                "123|7|P123|9097|1000|.25|000000" }));

        // Row 2 is Chile; the Yes answer is queued before the delete button asks for confirmation.
        fila(l.grdDetalleCasilla, 2);
        mensajes.answer(win::vbYes);
        u.clic(&l.cmdAccion(2));
        // 2,050 - 900 = 1,150.
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "1,150");
        u.clic(&l.cmdAccion(3));
    });
    // Closing the list writes the total into box 123 between parentheses.
    EXPECT_EQ(f->txtValor(123).Text(), "(1,150)");
    EXPECT_EQ(
        impuestos(), (QStringList { "123|1|AB12C|9105|150|12.5|000000", "123|7|P123|9097|1000|.25|000000" }))
        << impuestos().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FuenteExtranjeraTest, EachCheckInItsOrder)
{
    struct Caso {
        const char* tipo;
        const char* numero;
        const char* pais;
        const char* impuesto;
        const char* tasa;
        const char* mensaje;
        const char* foco; // "" where the focus stays
    };
    // Each case is valid but for one field, so its message shows that check running before the
    // later ones; the focus goes to the faulty field, except for the rate's upper limit and its
    // decimals, which leave it on Aceptar.
    const Caso casos[] = {
        { "", "X1", "CHILE", "10", "5", "Seleccione el tipo de documento", "CboTipDocND" },
        { "01", " ", "CHILE", "10", "5", "Registre el número de documento.", "txtNumDocND" },
        { "01", "X1", "", "10", "5", "Seleccione el país ", "cboPais" },
        { "01", "X1", "CHILE", " ", "5", "Registre el monto del impuesto.", "TxtMtoImpuesto" },
        { "01", "X1", "CHILE", "000", "5", "El monto del impuesto debe ser mayor a 0.", "TxtMtoImpuesto" },
        { "01", "X1", "CHILE", "10", "", "Registre el monto de la alicuota.", "txtmtoAlicuota" },
        { "01", "X1", "CHILE", "10", "0.00", "El monto de la alicuota debe ser mayor a 0.",
            "txtmtoAlicuota" },
        { "01", "X1", "CHILE", "10", ".", "El monto de la alicuota debe ser mayor a 0.", "txtmtoAlicuota" },
        { "01", "X1", "CHILE", "10", "100.01", "La cantidad ingresada supera el máximo permitido.", "" },
        { "01", "X1", "CHILE", "10", "12.345", "El monto de la alicuota debe ser máximo con 2 decimales.",
            "" },
    };
    abrir([&](frmLstDetFuenteExt& l) {
        registro<frmDetalleFuenteExt>(l, 0, [&](frmDetalleFuenteExt& d) {
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.mensaje);
                // Every field is set again for each case, since the dialog keeps what the previous
                // case left.
                d.CboTipDocND->setListIndex(-1);
                if (*c.tipo)
                    for (int i = 0; i < d.CboTipDocND->ListCount(); ++i)
                        if (d.CboTipDocND->List(i).startsWith(QLatin1String(c.tipo)))
                            d.CboTipDocND->setListIndex(i);
                d.txtNumDocND->setText(QString::fromLatin1(c.numero));
                d.cboPais->setListIndex(-1);
                if (*c.pais)
                    d.cboPais->setListIndex(
                        d.cboPais->findText(QString::fromLatin1(c.pais), Qt::MatchStartsWith));
                d.TxtMtoImpuesto->setText(QString::fromLatin1(c.impuesto));
                d.txtmtoAlicuota->setText(QString::fromLatin1(c.tasa));
                mensajes.clear();
                u.clic(&d.cmdAccion(0));
                ASSERT_EQ(mensajes.count(), 1u);
                EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
                EXPECT_EQ(mensajes.last().icon, win::vbCritical);
                EXPECT_EQ(mensajes.last().title, "Registro Inversiones en el Extranjero");
                EXPECT_EQ(QApplication::focusWidget()->objectName(), *c.foco ? c.foco : "cmdAccion(0)");
            }
            // A rate of exactly 100 is accepted; the same key again is a duplicate.
            d.txtmtoAlicuota->setText(QStringLiteral("100"));
            mensajes.clear();
            u.clic(&d.cmdAccion(0));
            // The last case's fields with rate 100 are saved, and the same key is then typed in
            // again below.
            EXPECT_EQ(mensajes.count(), 0u);
            d.CboTipDocND->setListIndex(0);
            d.txtNumDocND->setText(QStringLiteral("X1"));
            d.cboPais->setListIndex(d.cboPais->findText(QStringLiteral("CHILE"), Qt::MatchStartsWith));
            d.TxtMtoImpuesto->setText(QStringLiteral("5"));
            d.txtmtoAlicuota->setText(QStringLiteral("5"));
            u.clic(&d.cmdAccion(0));
            // Same type, number and country as the row just saved: refused as a duplicate,
            // although the amounts differ.
            EXPECT_EQ(textos(), QStringList { QString::fromUtf8("Ya se registró el dato.") });
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // Only the rate-100 row is stored; the duplicate and every failed check wrote nothing.
    EXPECT_EQ(impuestos(), (QStringList { "123|1|X1|9211|10|100|000000" }));
}

// Keys: the rate keeps one "." and warns as it is typed; the type sets the number's length and
// empties it; only keys in the number and the tax make Salir ask.
TEST_F(FuenteExtranjeraTest, RateNumberAndTheSaveQuestion)
{
    abrir([&](frmLstDetFuenteExt& l) {
        registro<frmDetalleFuenteExt>(l, 0, [&](frmDetalleFuenteExt& d) {
            u.escribir(d.txtmtoAlicuota, QStringLiteral("12.3.4"));
            // The second '.' is dropped without a warning.
            EXPECT_EQ(d.txtmtoAlicuota->Text(), "12.34");
            EXPECT_TRUE(mensajes.boxes().empty());
            u.escribir(d.txtmtoAlicuota, QStringLiteral("5"));
            // A third decimal warns at once, while typing.
            EXPECT_EQ(textos(),
                QStringList {
                    QString::fromUtf8("El Porcentaje de la alicuota debe ser máximo con 2 decimales.") });
            mensajes.clear();
            // A rate over 100 also warns as it is typed.
            u.reemplazar(d.txtmtoAlicuota, QStringLiteral("101"));
            EXPECT_EQ(
                textos().value(0), QString::fromUtf8("La cantidad ingresada supera el máximo permitido."));

            u.elegir(d.CboTipDocND, QStringLiteral("04"), true);
            u.escribir(d.txtNumDocND, QStringLiteral("1234567890123456"));
            // Type 04 cuts the number at 12 characters.
            EXPECT_EQ(d.txtNumDocND->Text(), "123456789012");
            u.elegir(d.CboTipDocND, QStringLiteral("02"), true);
            EXPECT_EQ(d.txtNumDocND->Text(), "") << "a new type empties the number";
            u.escribir(d.txtNumDocND, QStringLiteral("1234567890123456789012"));
            // Type 02 allows 20.
            EXPECT_EQ(d.txtNumDocND->Text().size(), 20);
            u.elegir(d.cboPais, QStringLiteral("CHILE"), true);
            mensajes.clear();
            // bCambio was set by the keys typed into the number, so Salir asks once; the queued No
            // leaves without saving.
            EXPECT_TRUE(d.bCambio);
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
            EXPECT_EQ(mensajes.count(), 1u);
        });
        // The rate and the combos alone ask nothing.
        registro<frmDetalleFuenteExt>(l, 0, [&](frmDetalleFuenteExt& d) {
            u.escribir(d.txtmtoAlicuota, QStringLiteral("5"));
            u.elegir(d.cboPais, QStringLiteral("CHILE"), true);
            u.elegir(d.CboTipDocND, QStringLiteral("01"), true);
            mensajes.clear();
            u.clic(&d.cmdAccion(1));
            EXPECT_EQ(mensajes.count(), 0u);
            // With no keys in the number or the tax, Salir closes at once.
            EXPECT_FALSE(d.isVisible());
        });
        u.clic(&l.cmdAccion(3));
    });
}

// A stored row of a country the dialog does not offer shows that code and is never saved under
// another country's.
TEST_F(FuenteExtranjeraTest, AStoredCountryNotOfferedIsShownAndRefused)
{
    // Country 9589 is not in the dialog's list.
    insertar("1", "A1", "9589", "300");
    abrir([&](frmLstDetFuenteExt& l) {
        registro<frmDetalleFuenteExt>(l, 1, [&](frmDetalleFuenteExt& d) {
            EXPECT_EQ(d.CodigoPais(), "9589");
            // The combo shows the stored code with a notice instead of picking another country.
            EXPECT_TRUE(d.cboPais->Text().contains(QLatin1String("9589 no figura en la lista")));
            u.reemplazar(d.TxtMtoImpuesto, QStringLiteral("400"));
            u.clic(&d.cmdAccion(0));
            // Saving the changed amount is refused and the dialog stays open.
            EXPECT_EQ(mensajes.last().text,
                QString::fromUtf8(
                    "El código 9589 ya no figura en la lista: elimine el registro y vuelva a registrarlo."));
            EXPECT_TRUE(d.isVisible());
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // The row keeps its code and its 300, and the box gets (300).
    EXPECT_EQ(impuestos(), (QStringList { "123|1|A1|9589|300|10|000000" }));
    EXPECT_EQ(resultado, "(300)");
}

// A sent return: only Salir, but a double click shows the row without Aceptar.
TEST_F(FuenteExtranjeraTest, HistoryModeShowsTheRowReadOnly)
{
    insertar("7", "P9", "9013", "900");
    insertar("7", "P8", "9013", "350");
    abrir(
        [&](frmLstDetFuenteExt& l) {
            // Add, change and delete are disabled; only Salir, button 3, is left.
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(l.cmdAccion(i).isEnabled()) << i;
            // Queued before the double click that opens it.
            modal.expectWindow<frmDetalleFuenteExt>([&](frmDetalleFuenteExt& d) {
                EXPECT_FALSE(d.fra001->isEnabled());
                EXPECT_FALSE(d.cmdAccion(0).isVisible());
                EXPECT_EQ(d.TxtMtoImpuesto->Text(), "350") << "rows come by key: P8 first";
                u.clic(&d.cmdAccion(1));
            });
            // Double click at the center of the first row's first cell; that row is P8, as rows
            // come by key.
            u.dobleClicEn(l.grdDetalleCasilla->viewport(),
                l.grdDetalleCasilla->visualRect(l.grdDetalleCasilla->model()->index(0, 0)).center());
            EXPECT_EQ(modal.remaining(), 0u);
            u.clic(&l.cmdAccion(3));
        },
        true);
    // Both stored rows count: 900 + 350 = 1,250.
    EXPECT_EQ(resultado, "(1,250)");
}

} // namespace
