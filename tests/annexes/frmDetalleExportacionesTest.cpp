// The exports dialog: its checks in order, the invoice number filled with zeros, amounts shown
// with separators and stored without them, the duplicate pair, Salir asking before typed input
// is dropped, and a modify whose row is gone.
#include "AnexoPrueba.h"

#include "annexes/frmDetalleExportaciones.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"

namespace
{

using annexes::frmDetalleExportaciones;
using Dialogo = frmDetalleExportaciones;

// Eighteen characters long; the one-character-shorter DAM in the case table is refused as an
// incorrect document.
const QString kDam = QStringLiteral("118201540000123456");

class ExportacionesTest : public RegistroPrueba
{
protected:
    // Opens a new entry, with action 1 and both key parts empty.
    void abrirNuevo(std::function<void(Dialogo&)> s)
    {
        abrir<Dialogo>("frmDetalleExportaciones", 1, QString(), { QString(), QString() }, std::move(s));
    }
    // The date is set straight into the mask, while the other fields are replaced as a user would
    // type them, so each field's own handling, such as zero-filling the invoice, takes effect.
    void llenar(Dialogo& d, const QString& fecha, const QString& dam, const QString& factura,
        const QString& mtoDam, const QString& mtoFactura)
    {
        d.mkeFecInfTecnico->setText(fecha);
        usuario.reemplazar(&d.txtNum(0), dam);
        usuario.reemplazar(&d.txtNum(1), factura);
        usuario.reemplazar(&d.txtMontoMerma(0), mtoDam);
        usuario.reemplazar(&d.txtMontoMerma(1), mtoFactura);
    }
    static QStringList exportaciones()
    {
        // strftime turns the stored date into the day-first form the mask shows, so expected rows
        // can be compared as the user typed them.
        return filas(
            "SELECT num_dam, num_factura, strftime('%d/%m/%Y', fec_embarque), mto_dam, mto_factura, cnumero "
            "FROM TMPF947EXPORTA WHERE DOC_ID_D = ? ORDER BY num_dam, num_factura");
    }
};

TEST_F(ExportacionesTest, EachRefusedFieldHasItsMessageAndFocusInOrder)
{
    struct Caso {
        const char* fecha;
        const char* dam;
        const char* factura;
        const char* mtoDam;
        const char* mtoFactura;
        const char* mensaje;
        const char* foco;
    };
    const char* dam = "118201540000123456";
    // Each case is a full fill with a single field bad, listed in the dialog's check order. The
    // date cases cover a blank mask, a day its month lacks, a date after the current one, and two
    // dates outside the accepted range. "000" for an amount counts as zero.
    const Caso casos[] = {
        { "__/__/____", dam, "1", "10", "10", "Registre correctamente la fecha .", "mkeFecInfTecnico" },
        { "31/02/2015", dam, "1", "10", "10", "La Fecha de embarque no es Válida.", "mkeFecInfTecnico" },
        { "10/03/2016", dam, "1", "10", "10", "La fecha de embarque  no puede ser mayor a la fecha actual",
            "mkeFecInfTecnico" },
        { "01/01/2016", dam, "1", "10", "10", "La fecha de embarque  no es Válida.", "mkeFecInfTecnico" },
        { "31/12/2014", dam, "1", "10", "10", "La fecha de embarque  no es Válida.", "mkeFecInfTecnico" },
        { "31/12/2015", "", "1", "10", "10", "Registre el número de DAM.", "txtNum(0)" },
        { "31/12/2015", "11820154000012345", "1", "10", "10", "El número de documento de DAM es incorrecto.",
            "txtNum(0)" },
        { "31/12/2015", dam, "", "10", "10", "Registre el número de la factura.", "txtNum(1)" },
        { "31/12/2015", dam, "1", "", "10", "Registre el importe de la DAM", "txtMontoMerma(0)" },
        { "31/12/2015", dam, "1", "0", "10", "El importe de la DAM debe ser mayor a 0.", "txtMontoMerma(0)" },
        { "31/12/2015", dam, "1", "10", "", "Registre el importe de la factura", "txtMontoMerma(1)" },
        { "31/12/2015", dam, "1", "10", "000", "El importe de la factura debe ser mayor a 0.",
            "txtMontoMerma(1)" },
    };
    abrirNuevo([&](Dialogo& d) {
        for (const Caso& c : casos) {
            llenar(d, QString::fromLatin1(c.fecha), QString::fromLatin1(c.dam),
                QString::fromLatin1(c.factura), QString::fromLatin1(c.mtoDam),
                QString::fromLatin1(c.mtoFactura));
            // Each refusal is checked by its message and by the object name of the control that
            // receives focus.
            refusa(d, d.CmdGrabar, c.mensaje, c.foco);
        }
        // No answers the Salir question, so the dialog closes without a row.
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    EXPECT_TRUE(exportaciones().isEmpty());
}

// 123 becomes 00000123 on leaving; 1500 shows as 1,500 and is stored as 1500; the same DAM with a
// second invoice is a row of its own, the same pair again is refused.
TEST_F(ExportacionesTest, NewRowsFillTheInvoiceWithZerosAndStoreAmountsWithoutSeparators)
{
    abrirNuevo([&](Dialogo& d) {
        llenar(d, QStringLiteral("31/12/2015"), kDam, QStringLiteral("123"), QStringLiteral("1500"),
            QStringLiteral("1499"));
        // "123" is zero-filled to eight digits, "00000123", once focus has moved on to the
        // amounts.
        EXPECT_EQ(d.txtNum(1).Text(), QStringLiteral("00000123"));
        usuario.clic(&d.txtNum(1)); // leave the last amount
        // Leaving the second amount adds separators, so 1500 shows as "1,500" while the row will
        // store 1500.
        EXPECT_EQ(d.txtMontoMerma(0).Text(), QStringLiteral("1,500"));
        EXPECT_EQ(d.txtMontoMerma(1).Text(), QStringLiteral("1,499"));
        // A new save keeps the dialog open and clears the fields, including the date mask back to
        // its blanks.
        usuario.clic(d.CmdGrabar);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtNum(0).Text(), QString());
        EXPECT_EQ(d.mkeFecInfTecnico->Text(), QStringLiteral("__/__/____"));

        // The same DAM with a second invoice, 124, is accepted as a row of its own.
        llenar(d, QStringLiteral("15/06/2015"), kDam, QStringLiteral("124"), QStringLiteral("7"),
            QStringLiteral("7"));
        usuario.clic(d.CmdGrabar);
        llenar(d, QStringLiteral("15/06/2015"), kDam, QStringLiteral("124"), QStringLiteral("9"),
            QStringLiteral("9"));
        // The same DAM and invoice pair again is refused even with different amounts; the pair
        // alone decides what counts as a duplicate.
        refusa(d, d.CmdGrabar, "Ya se registró el dato.", nullptr);
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    // The amounts are stored without separators, and cnumero is "000000" on both rows.
    EXPECT_EQ(exportaciones(),
        (QStringList { kDam + QStringLiteral("|00000123|31/12/2015|1500|1499|000000"),
            kDam + QStringLiteral("|00000124|15/06/2015|7|7|000000") }));
}

// Typed input is never dropped without the question; with nothing typed Salir just closes.
TEST_F(ExportacionesTest, SalirAsksBeforeTypedInputIsDropped)
{
    abrirNuevo([&](Dialogo& d) {
        // With nothing typed, Cancelar closes without any box.
        cajas.clear();
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u);
        EXPECT_FALSE(d.isVisible());
    });
    abrirNuevo([&](Dialogo& d) {
        llenar(d, QStringLiteral("31/12/2015"), kDam, QStringLiteral("9"), QStringLiteral("5"),
            QStringLiteral("5"));
        cajas.clear();
        // After typing, Salir asks its question once, and Yes saves what was typed as a single
        // row.
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdCancelar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("¿El formulario ha sido modificado, desea guardar los cambios?"));
    });
    EXPECT_EQ(exportaciones().size(), 1);
}

TEST_F(ExportacionesTest, ModifyShowsTheStoredRowLocksItsKeyAndRewritesIt)
{
    // The row is written directly, so the modify below has something to load.
    insertar("TMPF947EXPORTA", "num_dam, num_factura, fec_embarque, mto_dam, mto_factura, cnumero",
        { kDam, QStringLiteral("00000001"), basic::Variant::fromDate(basic::DateSerial(2015, 5, 4)),
            QStringLiteral("2500"), QStringLiteral("2400"), QStringLiteral("000000") });
    // The modify key is the DAM and invoice pair passed as the two extras.
    abrir<Dialogo>(
        "frmDetalleExportaciones", 2, QString(), { kDam, QStringLiteral("00000001") }, [&](Dialogo& d) {
            EXPECT_EQ(d.mkeFecInfTecnico->Text(), QStringLiteral("04/05/2015"));
            EXPECT_EQ(d.txtMontoMerma(0).Text(), QStringLiteral("2500"))
                << "no separators until the field is left";
            // Both key fields are disabled, so a modify can only rewrite the date and the amounts
            // of that pair.
            EXPECT_FALSE(d.txtNum(0).Enabled());
            EXPECT_FALSE(d.txtNum(1).Enabled());
            usuario.reemplazar(&d.txtMontoMerma(1), QStringLiteral("2450"));
            usuario.clic(d.CmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
    EXPECT_EQ(
        exportaciones(), QStringList { kDam + QStringLiteral("|00000001|04/05/2015|2500|2450|000000") });

    // The row deleted meanwhile: said so, and the dialog can only be left.
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF947EXPORTA"));
    cajas.clear();
    abrir<Dialogo>(
        "frmDetalleExportaciones", 2, QString(), { kDam, QStringLiteral("00000001") }, [&](Dialogo& d) {
            // Opening a modify whose row is gone shows one message during the load and disables
            // Grabar.
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, u8("El registro a modificar ya no existe."));
            EXPECT_FALSE(d.CmdGrabar->isEnabled());
            cajas.clear();
            // Cancelar then closes without the save question, and nothing is written back.
            usuario.clic(d.CmdCancelar);
            EXPECT_EQ(cajas.count(), 0u);
            EXPECT_FALSE(d.isVisible());
        });
    EXPECT_TRUE(exportaciones().isEmpty());
}

} // namespace
