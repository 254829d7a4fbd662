// The collaboration contract window and its participant dialog: the participant's checks in
// order, shares kept within 100 % (also for a modify, and against the double's rounding),
// the share's column width, the typing warnings, the contract's commands, and a new contract
// left without saving leaving none of its participants behind.
#include "AnexoPrueba.h"

#include "annexes/frmColabEmpresarial.h"
#include "annexes/frmcabEmpresarial.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/TextBox.h"
#include "shared/core/Correlativos.h"
#include "support/GrillaEntera.h"

namespace
{

using annexes::frmcabEmpresarial;
using annexes::frmColabEmpresarial;
using Participante = frmColabEmpresarial;
using Contrato = frmcabEmpresarial;

// Runs on RegistroPrueba's fixed day after the tax year. The helpers seed and read back the
// contract headers (TMPF947COLCAB) and participants (TMPF947COLDET) of the declarant's return,
// both keyed by cod_contrato.
class ColaboracionTest : public RegistroPrueba
{
protected:
    // The participant dialog of contract `codigo` as the contract window opens it.
    void participante(const char* codigo, int16_t accion, const QList<basic::Variant>& extras,
        std::function<void(Participante&)> s)
    {
        // The contract code travels as the correlative; for a modify, the extras carry the stored
        // row's number, document type and kind, as the test of modified shares passes them.
        abrir<Participante>("frmColabEmpresarial", accion, QString::fromLatin1(codigo), extras, std::move(s));
    }
    // Fills a participant as the user does. An empty `tipo` clears the document-type combo and
    // leaves the number box as it was; a `clase` of -1 leaves both participation options unset.
    void llenar(Participante& d, const char* tipo, const char* numero, const char* nombre,
        const char* porcentaje, int clase)
    {
        // The true flag matches the end of the trimmed item, so "06" picks the item whose code
        // ends the text.
        if (*tipo)
            usuario.elegir(d.cboTipoDoc, QString::fromLatin1(tipo), true);
        else
            d.cboTipoDoc->setListIndex(-1);
        if (*tipo)
            usuario.reemplazar(d.txtNumDoc, QString::fromLatin1(numero));
        usuario.reemplazar(d.txtDesNomRazon, QString::fromLatin1(nombre));
        usuario.reemplazar(d.txtPorcentaje, QString::fromLatin1(porcentaje));
        // Both options are cleared by code first, so that -1 really leaves none chosen and a click
        // on 0 or 1 is the only selection; kind 0 is stored as tipo "0" and shown as "Operador".
        for (int i : { 0, 1 })
            d.Optipopart(i).setValue(false);
        if (clase >= 0)
            usuario.clic(&d.Optipopart(clase));
    }
    // A participant written straight into the table: week 0, name SOCIO, cnumero "000000", the
    // share as text.
    static void socio(
        const char* codigo, int tipoDoc, const char* numero, const char* tipo, const char* porcentaje)
    {
        insertar("TMPF947COLDET",
            "semana, cod_contrato, tipo_doc, nro_doc, tipo, des_razon, por_participacion, cnumero",
            { 0, QString::fromLatin1(codigo), tipoDoc, QString::fromLatin1(numero), QString::fromLatin1(tipo),
                QStringLiteral("SOCIO"), QString::fromLatin1(porcentaje), QStringLiteral("000000") });
    }
    static QStringList participantes()
    {
        // Sorting by contract and then share makes the expected lists independent of insertion
        // order.
        return filas(
            "SELECT cod_contrato, tipo_doc, nro_doc, tipo, des_razon, por_participacion, semana FROM "
            "TMPF947COLDET WHERE DOC_ID_D = ? ORDER BY cod_contrato, por_participacion");
    }
    static QStringList contratos()
    {
        return filas(
            "SELECT cod_contrato, des_contrato, semana, cnumero FROM TMPF947COLCAB WHERE DOC_ID_D = ? "
            "ORDER BY cod_contrato");
    }
    void nuevoContrato(std::function<void(Contrato&)> s)
    {
        // accion 1 with the next free code as text, as the list opens a new contract; on an empty
        // workspace that code is "1". The single extra is the empty description.
        abrir<Contrato>("frmcabEmpresarial", 1,
            basic::CStr(basic::Variant(shared::SiguienteCorrel(QStringLiteral("1")))), { QString() },
            std::move(s));
    }
};

// Each case starts from a fully refilled form in which every earlier field is valid, so each
// message shows that its own check was reached in that order.
TEST_F(ColaboracionTest, EachRefusedFieldOfAParticipantHasItsMessageAndFocusInOrder)
{
    struct Caso {
        const char* tipo;
        const char* numero;
        const char* nombre;
        const char* porcentaje;
        int clase;
        const char* mensaje;
        const char* foco;
    };
    // "4071123" has 7 digits for type 01; "20601778892" differs from the accepted RUC only in its
    // last digit; "10.0000" is 7 characters, one over the limit. The last case leaves the focus
    // unchecked.
    const Caso casos[] = {
        { "", "", "ACME", "10", 0, "Debe seleccionar el tipo de documento.", "cboTipoDoc" },
        { "06", "", "ACME", "10", 0, "Registre el número de documento.", "txtNumDoc" },
        { "01", "4071123", "ACME", "10", 0, "El número de documento es incorrecto.", "txtNumDoc" },
        { "06", "20601778892", "ACME", "10", 0, "El número de RUC es incorrecto.", "txtNumDoc" },
        { "06", "20601778891", "", "10", 0, "Registre los nombres o razón social .", "txtDesNomRazon" },
        { "06", "20601778891", "ACME", "", 0, "Registre el Porcentaje de Participación .", "txtPorcentaje" },
        { "06", "20601778891", "ACME", "10.0000", 0,
            "El Porcentaje de Participación no debe tener más de 6 caracteres.", "txtPorcentaje" },
        { "06", "20601778891", "ACME", "10", -1, "Seleccione  el tipo de participacion .", nullptr },
    };
    // Four empty extras open a blank participant.
    participante("1", 1, { QString(), QString(), QString(), QString() }, [&](Participante& d) {
        for (const Caso& c : casos) {
            llenar(d, c.tipo, c.numero, c.nombre, c.porcentaje, c.clase);
            refusa(d, d.CmdGrabar, c.mensaje, c.foco);
        }
        // Leaving with No saves nothing, which the empty table below confirms.
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    EXPECT_TRUE(participantes().isEmpty());
}

// 60 and 40 fill the contract: a third share of 0.01 is refused, 0 is accepted; the same
// document may be operator and participant once each; the declarant's own RUC is accepted.
TEST_F(ColaboracionTest, NewParticipantsStayWithinAHundredPercent)
{
    participante("1", 1, { QString(), QString(), QString(), QString() }, [&](Participante& d) {
        // After a save the new-record dialog stays open and clears for the next entry: number
        // empty, no option chosen, focus back on the type combo.
        llenar(d, "06", "20601778891", "uno sac", "60", 0);
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(d.txtNumDoc->Text(), QString());
        EXPECT_FALSE(d.Optipopart(0).Value() || d.Optipopart(1).Value());
        EXPECT_EQ(QApplication::focusWidget(), d.cboTipoDoc);
        // The same document is accepted again with the other kind.
        llenar(d, "06", "20601778891", "uno sac", "40", 1);
        usuario.clic(d.CmdGrabar);
        // 60 + 40 already make 100, so 0.01 goes over; the refused share stays in the box for
        // correction.
        llenar(d, "06", "20100047218", "YO", "0.01", 1);
        refusa(d, d.CmdGrabar, "La cantidad ingresada supera el máximo permitido.", nullptr);
        EXPECT_EQ(d.txtPorcentaje->Text(), QStringLiteral("0.01"));
        // 0 keeps the total at 100 and is accepted.
        usuario.reemplazar(d.txtPorcentaje, QStringLiteral("0"));
        usuario.clic(d.CmdGrabar);
        // The same document with kind 0 a second time is a duplicate.
        llenar(d, "06", "20601778891", "otra vez", "0", 0);
        refusa(d, d.CmdGrabar, "Ya se registró el dato.", nullptr);
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    // Names are stored in upper case, and every row gets week 0.
    EXPECT_EQ(participantes(),
        (QStringList { QStringLiteral("1|6|20100047218|1|YO|0|0"),
            QStringLiteral("1|6|20601778891|1|UNO SAC|40|0"),
            QStringLiteral("1|6|20601778891|0|UNO SAC|60|0") }));
}

// A modify counts the other documents' shares only: 30 + 70 passes, 70.01 does not; shares that
// make 100 pass whatever the double's rounding says.
TEST_F(ColaboracionTest, AModifiedShareCountsTheOtherDocumentsOnly)
{
    // Contract 1 holds 60 + 30 = 90 before the modify.
    socio("1", 6, "20601778891", "0", "60");
    socio("1", 1, "40711234", "1", "30");
    const QList<basic::Variant> fila { QStringLiteral("20601778891"), QStringLiteral("6"),
        QStringLiteral("0") };
    // accion 2 opens the 60 % operator row for a modify.
    participante("1", 2, fila, [&](Participante& d) {
        // The key fields are locked, the stored kind is selected, and opening does not count as a
        // change.
        EXPECT_FALSE(d.cboTipoDoc->Enabled());
        EXPECT_FALSE(d.txtNumDoc->Enabled());
        EXPECT_FALSE(d.Optipopart(0).isEnabled());
        EXPECT_TRUE(d.Optipopart(0).Value());
        EXPECT_FALSE(d.Modificado());
        // 70.01 + 30 = 100.01: the row's own stored 60 is left out of the sum, and only this goes
        // over.
        usuario.reemplazar(d.txtPorcentaje, QStringLiteral("70.01"));
        refusa(d, d.CmdGrabar, "La cantidad ingresada supera el máximo permitido.", nullptr);
        // Salir answered Yes applies the same rule.
        cajas.clear();
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.last().text, u8("La cantidad ingresada supera el máximo permitido."));
        EXPECT_TRUE(d.isVisible());
        // 70 + 30 = 100 passes, and unlike a new record a modify closes on Grabar.
        usuario.reemplazar(d.txtPorcentaje, QStringLiteral("70"));
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(participantes(),
        (QStringList {
            QStringLiteral("1|1|40711234|1|SOCIO|30|0"), QStringLiteral("1|6|20601778891|0|SOCIO|70|0") }));

    // 0.2 + 0.4 + 99.4 is 100, although adding the doubles gives a little more.
    socio("2", 6, "20601778891", "0", "0.2");
    // Same document, other kind: contract 2 holds 0.6 before the new share.
    socio("2", 6, "20601778891", "1", "0.4");
    participante("2", 1, { QString(), QString(), QString(), QString() }, [&](Participante& d) {
        llenar(d, "01", "40711234", "tres", "99.4", 1);
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        // No message at all means the 99.4 was accepted.
        EXPECT_EQ(cajas.count(), 0u);
        usuario.clic(d.CmdCancelar);
    });
    // Two rows in contract 1 and three in contract 2.
    EXPECT_EQ(participantes().size(), 5);
}

// The share warns while it is typed and keeps what was typed; only digits and one point pass;
// changing only the share is a change that Salir asks about.
TEST_F(ColaboracionTest, TheShareWarnsWhileTypedAndMarksAChange)
{
    participante("1", 1, { QString(), QString(), QString(), QString() }, [&](Participante& d) {
        cajas.clear();
        // The digits are typed one by one; exactly one warning comes, and "150" stays in the box.
        usuario.escribir(d.txtPorcentaje, QStringLiteral("150"));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("La cantidad ingresada supera el máximo permitido"));
        // The letter and the second point are dropped while typing, leaving "12.345"; three
        // decimals are warned about but kept.
        usuario.reemplazar(d.txtPorcentaje, QStringLiteral("12.3a.45"));
        EXPECT_EQ(d.txtPorcentaje->Text(), QStringLiteral("12.345"));
        EXPECT_EQ(cajas.last().text, u8("El Porcentaje debe ser máximo con 2 decimales."));
        cajas.clear();
        // Cancel on the question keeps the dialog open; the second Salir answered No then closes
        // it.
        cajas.answer(win::vbCancel);
        usuario.clic(d.CmdCancelar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("¿El formulario ha sido modificado, desea guardar los cambios?"));
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
}

// The road of a new contract: no participant before a description, none to modify yet, two
// participants listed as they are saved, one deleted (its twin of the other kind kept), the
// header written by Aceptar.
TEST_F(ColaboracionTest, ANewContractWithItsParticipants)
{
    nuevoContrato([&](Contrato& c) {
        EXPECT_EQ(c.txtCorrelativo->Text(), QStringLiteral("1"));
        cajas.clear();
        // cmdColabEmp(1) modifies, and with no participant listed it refuses under the caption
        // "Error".
        usuario.clic(&c.cmdColabEmp(1));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("No existen datos para modificar."));
        EXPECT_EQ(cajas.last().title, QStringLiteral("Error"));
        // cmdColabEmp(0) adds a participant, but only once the contract has a description.
        refusa(c, &c.cmdColabEmp(0), "Debe ingresar la descripción del contrato.", "txtDescripcion");

        usuario.escribir(c.txtDescripcion, QStringLiteral("Consorcio Norte"));
        // The participant window is scripted before the click that opens it, because it runs
        // modally inside that click.
        modal.expectWindow<Participante>([&](Participante& d) {
            // The long name is there for the column-width check on the grid.
            llenar(d, "06", "20601778891", "CONSTRUCTORA ANDINA DEL NORTE SOCIEDAD ANONIMA", "60", 0);
            usuario.clic(d.CmdGrabar);
            llenar(d, "06", "20601778891", "CONSTRUCTORA ANDINA DEL NORTE SOCIEDAD ANONIMA", "40", 1);
            usuario.clic(d.CmdGrabar);
            usuario.clic(d.CmdCancelar);
        });
        usuario.clic(&c.cmdColabEmp(0));
        ASSERT_EQ(c.grdColabEmpresarial->RowCount(), 2);
        support::ExpectGridShowsWholeTexts(*c.grdColabEmpresarial, "participantes");
        c.grdColabEmpresarial->setRow(0);
        // Column 4 holds the kind's text, used to tell which of the two rows was deleted.
        const QString clase = c.grdColabEmpresarial->Columns(4).Text();
        cajas.clear();
        cajas.answer(win::vbYes);
        // cmdColabEmp(2) deletes the selected row after a Yes.
        usuario.clic(&c.cmdColabEmp(2));
        EXPECT_EQ(cajas.last().text,
            u8("¿Desea eliminar los datos del participante del contrato de colaboracion empresarial ?"));
        ASSERT_EQ(c.grdColabEmpresarial->RowCount(), 1);
        // Only the selected kind goes, so the delete is keyed on the kind as well as the document.
        EXPECT_NE(c.grdColabEmpresarial->Columns(4).CellText(0), clase) << "the other kind stays";

        cajas.clear();
        // cmdColabEmp(3) writes the header, reports it, and closes a new contract.
        usuario.clic(&c.cmdColabEmp(3));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("La información se grabó correctamente."));
        EXPECT_FALSE(c.isVisible());
    });
    EXPECT_EQ(contratos(), QStringList { QStringLiteral("1|Consorcio Norte|0|000000") });
    EXPECT_EQ(participantes().size(), 1);
}

// Leaving a new contract never saved asks first, also when only participants were entered:
// No removes them, so the next contract (which takes the same code) starts empty; Yes saves.
TEST_F(ColaboracionTest, ANewContractLeftUnsavedLeavesNoParticipantBehind)
{
    // Once with a description and once with it emptied: No on Salir removes the participants in
    // both cases.
    for (const char* descripcion : { "Consorcio Sur", "" }) {
        nuevoContrato([&](Contrato& c) {
            // A description is typed first because adding a participant needs one.
            usuario.escribir(c.txtDescripcion, QStringLiteral("temporal"));
            modal.expectWindow<Participante>([&](Participante& d) {
                llenar(d, "01", "40711234", "dos", "50", 1);
                usuario.clic(d.CmdGrabar);
                usuario.clic(d.CmdCancelar);
            });
            usuario.clic(&c.cmdColabEmp(0));
            usuario.reemplazar(c.txtDescripcion, QString::fromLatin1(descripcion));
            cajas.clear();
            cajas.answer(win::vbNo);
            // cmdColabEmp(4) is Salir.
            usuario.clic(&c.cmdColabEmp(4));
            ASSERT_EQ(cajas.count(), 1u) << descripcion;
            EXPECT_EQ(cajas.last().text, u8("¿Desea guardar los cambios?"));
            EXPECT_EQ(cajas.last().title, QStringLiteral("Confirma Salir"));
            EXPECT_FALSE(c.isVisible());
        });
        // Contract code 1 is reused by the next new contract, so leftover rows would show up in
        // it.
        EXPECT_TRUE(participantes().isEmpty()) << descripcion;
    }
    nuevoContrato([&](Contrato& c) {
        cajas.clear();
        usuario.clic(&c.cmdColabEmp(4));
        // Nothing was entered, so nothing is asked.
        EXPECT_EQ(cajas.count(), 0u) << "nothing entered, nothing asked";
    });
    // The code is again 1, since nothing was stored before.
    nuevoContrato([&](Contrato& c) {
        usuario.escribir(c.txtDescripcion, QStringLiteral("Consorcio Este"));
        cajas.answer(win::vbYes);
        usuario.clic(&c.cmdColabEmp(4));
        EXPECT_FALSE(c.isVisible());
    });
    EXPECT_EQ(contratos(), QStringList { QStringLiteral("1|Consorcio Este|0|000000") });
}

// A stored contract: its participants listed; a changed description is not left without the
// question; Aceptar rewrites it and stays open, then Salir closes without a question.
TEST_F(ColaboracionTest, AModifiedContractRewritesItsDescriptionAndStaysOpen)
{
    insertar("TMPF947COLCAB", "semana, cod_contrato, des_contrato, cnumero",
        { 0, QStringLiteral("10"), QStringLiteral("ANTES"), QStringLiteral("000000") });
    // Contract 9 has a participant but no header.
    socio("10", 6, "20601778891", "0", "100");
    socio("9", 6, "20601778891", "0", "100");
    // With 10 as the highest stored code, the next one is 11.
    EXPECT_EQ(shared::SiguienteCorrel(QStringLiteral("1")), 11);
    abrir<Contrato>(
        "frmcabEmpresarial", 2, QStringLiteral("10"), { QStringLiteral("ANTES") }, [&](Contrato& c) {
            // Only contract 10's participant is listed, not contract 9's.
            EXPECT_EQ(c.grdColabEmpresarial->RowCount(), 1);
            EXPECT_EQ(c.grdColabEmpresarial->Columns(4).CellText(0), QStringLiteral("Operador"));
            usuario.reemplazar(c.txtDescripcion, QStringLiteral("DESPUES"));
            cajas.clear();
            cajas.answer(win::vbNo);
            usuario.clic(&c.cmdColabEmp(4));
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, u8("¿Desea guardar los cambios?"));
            EXPECT_FALSE(c.isVisible());
        });
    // Answering No keeps the stored description.
    EXPECT_EQ(contratos(), QStringList { QStringLiteral("10|ANTES|0|000000") }) << "No keeps the stored one";
    abrir<Contrato>(
        "frmcabEmpresarial", 2, QStringLiteral("10"), { QStringLiteral("ANTES") }, [&](Contrato& c) {
            usuario.reemplazar(c.txtDescripcion, QStringLiteral("DESPUES"));
            cajas.clear();
            // On a modify, Aceptar shows an information message and leaves the window open.
            usuario.clic(&c.cmdColabEmp(3));
            EXPECT_EQ(cajas.last().icon, win::vbInformation);
            EXPECT_TRUE(c.isVisible());
            cajas.clear();
            // After the save, Salir finds nothing changed and asks nothing.
            usuario.clic(&c.cmdColabEmp(4));
            EXPECT_EQ(cajas.count(), 0u);
            EXPECT_FALSE(c.isVisible());
        });
    EXPECT_EQ(contratos(), QStringList { QStringLiteral("10|DESPUES|0|000000") });
}

} // namespace
