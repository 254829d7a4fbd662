// The non-domiciled payee dialog opened through the dispatcher as the return window's list
// opens it (action 0 new, 1 change, the row in the gsNoDom* variables) and worked with real
// keys: its checks in order, the 3 UIT threshold, the computed control code, the duplicate
// expense, a change of a stored one, and a period without UIT.
#include "AnexoPrueba.h"

#include "annexes/frmNoDomic.h"
#include "shared/CodigoCombo.h"
#include "shared/FilaDeclaracion.h"
#include "shared/SharedState.h"
#include "shared/core/CNumero.h"

#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"

namespace
{

using annexes::frmNoDomic;
using Dialogo = frmNoDomic;
using namespace registro;

class NoDomicTest : public RegistroFixture<Dialogo>
{
protected:
    void SetUp() override
    {
        RegistroFixture<Dialogo>::SetUp();
        // The dialog is opened for kRuc, the same declarant that guardados and codigos filter on.
        shared::gsNoDomRuc = kRuc;
    }
    // The callback is registered before the dispatcher opens the dialog with action 0; zero
    // remaining confirms that the dialog was opened and handled.
    void nuevo(std::function<void(Dialogo&)> s)
    {
        modal.expectWindow<Dialogo>(std::move(s));
        shared::AbrirDetalle(shared::gsNoDomRuc, 0, QStringLiteral("frmNoDomic"), QString(), QString(), false,
            QString(), { QString(), QString() });
        EXPECT_EQ(modal.remaining(), 0u);
    }
    // The four gsNoDom* values are the key of the row to open; they are set before the dispatcher
    // opens it with action 1.
    void modificar(const char* tipo, const char* numero, const char* renta, const char* pais,
        std::function<void(Dialogo&)> s)
    {
        shared::gsNoDomTipoDoc = QString::fromLatin1(tipo);
        shared::gsNoDomNroDoc = QString::fromLatin1(numero);
        shared::gsNoDomTipRenta = QString::fromLatin1(renta);
        shared::gsNoDomPais = QString::fromLatin1(pais);
        modal.expectWindow<Dialogo>(std::move(s));
        shared::AbrirDetalle(shared::gsNoDomRuc, 1, QStringLiteral("frmNoDomic"), QString(), QString(), false,
            QString(), { QString(), QString() });
        EXPECT_EQ(modal.remaining(), 0u);
    }
    static QStringList guardados()
    {
        return filas("SELECT tipo_doc, nro_doc, tip_renta, cod_pais, cod_ubigeo, tip_via, des_via, tip_zona, "
                     "des_zona, numero, kilometro, manzana, interior, departamento, lote, referencia, mto_tasa, "
                     "mto_no_retencion FROM TMPF947NODOMIC WHERE DOC_ID_D = ? ORDER BY tipo_doc, nro_doc");
    }
    // The row control codes stored, and those the rows' own fields give.
    static std::pair<QStringList, QStringList> codigos()
    {
        QStringList guardado, calculado;
        for (const auto& r : shared::db().QueryRaw(QStringLiteral("SELECT * FROM TMPF947NODOMIC WHERE DOC_ID_D = ?"),
                 { kRuc })) {
            guardado << basic::CStr(r.last());
            calculado << shared::CalcularCNumero(r, 7);
        }
        return { guardado, calculado };
    }
    QStringList aceptar(Dialogo& d)
    {
        cajas.clear();
        u.clic(d.CmdGrabar);
        return mensajes();
    }
    // A complete valid expense. Each code is followed by the text after it in its item, so the
    // match falls on that item.
    void gasto(Dialogo& d, const char* tipo, const char* numero, const char* renta, const char* monto)
    {
        elegir(d.CboTipDocND, QString::fromLatin1(tipo) + QLatin1Char(' '));
        u.reemplazar(d.txtNumDocND, QString::fromLatin1(numero));
        elegir(d.cboTipoRenta, QString::fromLatin1(renta) + QStringLiteral("          "));
        elegir(d.cboPais, QStringLiteral("CHILE"));
        u.reemplazar(d.txtNombre, QStringLiteral("JOHN DOE"));
        elegir(d.cboVia, QStringLiteral("AVENIDA"));
        u.reemplazar(d.txtVia, QStringLiteral("LAS PALMAS"));
        u.reemplazar(d.txtNumero, QStringLiteral("12"));
        u.reemplazar(d.txtSinRetencion, QString::fromLatin1(monto));
    }
};

// The steps build on each other: each fills the field the previous message asked for and reaches
// the next check.
TEST_F(NoDomicTest, AcceptStopsAtEachCheckInOrderThenANewExpenseClosesTheDialog)
{
    nuevo([&](Dialogo& d) {
        struct Paso {
            std::function<void()> hacer;
            const char* mensaje;
            const char* foco;
        };
        const Paso pasos[] = {
            { [] {}, "Ingrese el tipo de documento.", "CboTipDocND" },
            { [&] { elegir(d.CboTipDocND, QStringLiteral("04 ")); }, "Ingrese el número de documento.",
                "txtNumDocND" },
            { [&] {
                 EXPECT_EQ(d.txtNumDocND->MaxLength(), 12);
                 u.reemplazar(d.txtNumDocND, QStringLiteral("ab-123"));
                 // Characters other than letters and digits are dropped and letters upper-cased,
                 // within 12 characters.
                 EXPECT_EQ(d.txtNumDocND->Text(), QStringLiteral("AB123"));
             },
                "Ingrese el tipo de renta.", "cboTipoRenta" },
            { [&] { elegir(d.cboTipoRenta, QStringLiteral("01          ")); }, "Ingrese el País.", "cboPais" },
            { [&] {
                 elegir(d.cboPais, QStringLiteral("CHILE"));
                 EXPECT_EQ(d.lblPais->Text(), QStringLiteral("CHILE"));
             },
                "Debe ingresar el Nombre o Razón Social del No Domiciliado", "Txtvalor117" },
            { [&] {
                 u.reemplazar(d.txtNombre, QStringLiteral("john doe"));
                 // A zone name without a zone type is refused, and the focus stays on the button.
                 u.reemplazar(d.txtZona, QStringLiteral("centro"));
             },
                "Debe ingresar la zona.", "CmdGrabar" },
            { [&] { elegir(d.cboZona, QStringLiteral("URBANIZACION")); },
                "Ingrese el Número o  el kilómetro o la manzana ", "Txtvalor111" },
            { [&] {
                 u.reemplazar(d.txtNumero, QStringLiteral("12"));
                 // A kilometre together with a number is refused.
                 u.reemplazar(d.txtKm, QStringLiteral("3.5"));
             },
                "Si tiene Kilómetro no podrá tener información en Número del predio.", "CmdGrabar" },
            { [&] {
                 u.reemplazar(d.txtKm, QString());
                 // A number of 0 is refused, while 12a is accepted and stored as 12A.
                 u.reemplazar(d.txtNumero, QStringLiteral("0"));
             },
                "Debe ingresar número distinto de 0", "Txtvalor111" },
            { [&] { u.reemplazar(d.txtNumero, QStringLiteral("12a")); }, "Debe ingresar el importe del gasto",
                "txtSinRetencion" },
            { [&] { u.reemplazar(d.txtSinRetencion, QStringLiteral("11550")); },
                "El importe del gasto debe ser mayor a 3 UIT.", "txtSinRetencion" },
        };
        for (const Paso& p : pasos) {
            cajas.clear();
            p.hacer();
            EXPECT_EQ(aceptar(d), QStringList { u8(p.mensaje) }) << p.mensaje;
            EXPECT_EQ(cajas.last().title, QStringLiteral("Gastos con NO domiciliados"));
            EXPECT_EQ(foco(), QString::fromLatin1(p.foco)) << p.mensaje;
        }
        // Choosing the empty zone item empties the zone name typed for it.
        elegir(d.cboZona, QString());
        EXPECT_EQ(d.txtZona->Text(), QString());
        elegir(d.cboZona, QStringLiteral("URBANIZACION"));
        u.reemplazar(d.txtZona, QStringLiteral("centro"));
        u.reemplazar(d.txtSinRetencion, QStringLiteral("11551"));
        EXPECT_EQ(aceptar(d), QStringList());
        EXPECT_FALSE(d.isVisible()) << "a new expense closes the dialog";
    });
    // The name is stored upper-cased and the zone name as CENTRO, while the amount goes into
    // mto_no_retencion.
    EXPECT_EQ(guardados(), QStringList { QStringLiteral("04|AB123|01|9211|000000|NULL|NULL|01|CENTRO|12A|NULL|NULL|NULL|NULL|NULL|JOHN DOE|NULL|11551") });
    const auto [guardado, calculado] = codigos();
    EXPECT_EQ(guardado, calculado);
    EXPECT_NE(guardado.value(0), QStringLiteral("000000"));
}

TEST_F(NoDomicTest, TheSameKeyIsRefusedAndAChangeKeepsItsKeyAndRate)
{
    nuevo([&](Dialogo& d) {
        // TIN-9 is stored as TIN9, so the next dialog's TIN9 has the same key.
        gasto(d, "01", "TIN-9", "01", "20000");
        EXPECT_EQ(aceptar(d), QStringList());
    });
    // A rate is stored directly, to show that a later modify leaves it alone.
    ejecutar("UPDATE TMPF947NODOMIC SET mto_tasa = '30' WHERE DOC_ID_D = ?");
    nuevo([&](Dialogo& d) {
        gasto(d, "01", "TIN9", "01", "30000");
        EXPECT_EQ(aceptar(d), QStringList { u8("Ya se registró el gasto.") });
        EXPECT_TRUE(d.isVisible());
        // Saving again gives the single duplicate message once more, and the dialog stays open.
        cajas.answer(win::vbYes);
        EXPECT_EQ(aceptar(d).size(), 1u);
        cajas.clear();
        cajas.answer(win::vbYes);
        u.clic(d.CmdCancelar);
        EXPECT_EQ(mensajes().value(1), u8("Ya se registró el gasto.")) << "Salir answered Yes never replaces it";
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    // The key fields are locked, and the amount is shown formatted as 20,000.
    modificar("01", "TIN9", "01", "9211", [&](Dialogo& d) {
        EXPECT_EQ(d.txtNumDocND->Text(), QStringLiteral("TIN9"));
        EXPECT_FALSE(d.txtNumDocND->isEnabled());
        EXPECT_FALSE(d.CboTipDocND->isEnabled());
        EXPECT_FALSE(d.cboTipoRenta->isEnabled());
        EXPECT_EQ(d.txtSinRetencion->Text(), QStringLiteral("20,000"));
        EXPECT_EQ(d.LblTipVia->Text(), QStringLiteral("AVENIDA"));
        elegir(d.cboPais, QStringLiteral("BRASIL"));
        u.reemplazar(d.txtSinRetencion, QStringLiteral("25000"));
        EXPECT_EQ(aceptar(d), QStringList());
        EXPECT_FALSE(d.isVisible());
    });
    // BRASIL stored as 9105 and the new amount 25000, while the rate of 30.00 set outside the
    // dialog is kept.
    EXPECT_EQ(guardados(),
        QStringList { QStringLiteral("01|TIN9|01|9105|000000|01|LAS PALMAS|NULL|NULL|12|NULL|NULL|NULL|NULL|NULL|JOHN DOE|30.00|25000") });
    const auto [guardado, calculado] = codigos();
    EXPECT_EQ(guardado, calculado) << "recomputed over the changed row";
}

// The frame a field stands in.
QString Recuadro(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* f = dynamic_cast<const ui::Frame*>(p))
            return f->title();
    return QString();
}

TEST_F(NoDomicTest, FramesFocusOrderWholeDescriptionsAndTheLeavingQuestion)
{
    nuevo([&](Dialogo& d) {
        const QString identificacion = u8("Identificación");
        for (const QWidget* w : std::initializer_list<const QWidget*> {
                 d.CboTipDocND, d.txtNumDocND, d.cboTipoRenta, d.lbTipRen, d.cboPais })
            EXPECT_EQ(Recuadro(w), identificacion) << w->objectName().toStdString();
        // The identification frame itself sits inside the payee data frame.
        for (const QWidget* w : std::initializer_list<const QWidget*> { d.txtNombre, d.cboZona, d.txtVia,
                 d.txtLote, d.findChild<ui::Frame*>(QStringLiteral("fraIdentificacion")) })
            EXPECT_EQ(Recuadro(w), QStringLiteral("Datos del no domiciliado"))
                << w->objectName().toStdString();
        EXPECT_EQ(
            Recuadro(d.txtSinRetencion), u8("Gastos realizados con NO domiciliados (sólo mayores a 3 UIT)"));

        // Tab from the number, where a new expense starts, walks the whole cycle back to it.
        EXPECT_EQ(d.focusWidget(), d.txtNumDocND);
        u.clic(d.txtNumDocND);
        QStringList orden;
        // Eighteen Tab presses return to txtNumDocND, so the cycle has exactly these eighteen
        // stops in this order.
        for (int i = 0; i < 18; ++i) {
            u.tecla(Qt::Key_Tab);
            orden << foco();
        }
        EXPECT_EQ(orden,
            (QStringList { "txtSinRetencion", "CmdGrabar", "CmdCancelar", "Txtvalor117", "cbocasilla107",
                "Txtvalor108", "cbocasilla109", "Txtvalor110", "Txtvalor111", "Txtvalor114", "Txtvalor112",
                "Txtvalor113", "Txtvalor116", "Txtvalor115", "CboTipDocND", "cboPais", "cboTipoRenta",
                "txtNumDocND" }));
        // Enter follows it.
        u.tecla(Qt::Key_Return);
        // The Return key's focus change is delivered before the focus is read.
        QApplication::processEvents();
        EXPECT_EQ(foco(), QStringLiteral("txtSinRetencion"));

        // Every income type's description shows whole, and the dialog fits the screen.
        for (int i = 0; i < d.cboTipoRenta->ListCount(); ++i) {
            u.elegir(d.cboTipoRenta, d.cboTipoRenta->List(i));
            EXPECT_LE(d.lbTipRen->heightForWidth(d.lbTipRen->width()), d.lbTipRen->height())
                << d.lbTipRen->text().toStdString();
        }
        EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(QRect(QPoint(), d.frameGeometry().size())));

        // Leaving once the amount was typed in asks the dialog's own question.
        u.reemplazar(d.txtSinRetencion, QStringLiteral("5"));
        // Cancel to the question keeps the dialog open; the No that follows closes it without
        // saving.
        cajas.answer(win::vbCancel);
        u.clic(d.CmdCancelar);
        EXPECT_EQ(
            mensajes(), QStringList { u8("¿Los datos han sido modificados, desea guardar los cambios?") });
        EXPECT_TRUE(d.isVisible());
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
}

TEST_F(NoDomicTest, WithoutAUitForThePeriodNoExpenseIsTakenAndAVanishedRowIsNotWritten)
{
    // With this PARAM row removed, the period has no UIT, as the refusal message shows.
    ejecutar("DELETE FROM PARAM WHERE Numero = '404' AND ? <> ''");
    nuevo([&](Dialogo& d) {
        gasto(d, "01", "TIN1", "01", "999999");
        EXPECT_TRUE(aceptar(d).value(0).startsWith(u8("No se encontró el valor de la UIT del periodo")));
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    // No row is stored under TIN number NADA, so its save is refused and nothing is written.
    modificar("01", "NADA", "01", "9211", [&](Dialogo& d) {
        EXPECT_EQ(aceptar(d), QStringList { shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar) });
        u.clic(d.CmdCancelar);
    });
    EXPECT_TRUE(guardados().isEmpty());
}

} // namespace
