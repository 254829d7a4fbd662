// The mining annex window opened through the dispatcher as the return window's list opens it,
// over a fresh workspace, worked with real keys: the calculation chain, each validation
// message, saving and the next annex, the duplicate number, leaving without saving, the loss
// carry-forward rule and the other-expenses detail.
#include "annexes/frmDetalleMineras.h"
#include "annexes/RegistrarAnexos.h"
#include "annexes/frmMinOtros.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ImpresionQt.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <ostream>

namespace
{

using annexes::frmDetalleMineras;
using annexes::frmMinOtros;
using Ventana = frmDetalleMineras;

// The declarant used to open every window and as DOC_ID_D in every inserted row.
const QString kRuc = QStringLiteral("20100047218");

// Expected messages contain accented letters, so they are decoded as UTF-8. Latin-1 is kept for
// plain ASCII text.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Null columns print as "<null>", so an expected row can tell an empty text from a missing value.
QString texto(const basic::Variant& v)
{
    return v.isNull() ? QStringLiteral("<null>") : basic::CStr(v);
}

class MineriaAnexo : public ConBaseCompartida
{
protected:
    // Runs RegistrarAnexos after the shared base setup, before any window is opened by name.
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
    }

    // Opens the window as the list does: new (accion 1, the largest annex number in use) or
    // modify (2, the row's annex and number).
    void abrir(int16_t accion, const QString& anexo, const QString& numero, std::function<void(Ventana&)> script,
        bool rei = true, bool sinConvenio = false)
    {
        // The script is queued before the window is asked for, so it runs once the modal window
        // shows. remaining() being 0 afterwards proves the window did open.
        modal.expectWindow<Ventana>(std::move(script));
        // The last argument carries the annex, the concession number, "1" or "0" for REI, and
        // whether the annex has no agreement.
        shared::AbrirDetalle(kRuc, accion, QStringLiteral("frmDetalleMineras"), QString(), QString(), false, QString(),
            { anexo, numero, rei ? QStringLiteral("1") : QStringLiteral("0"), sinConvenio });
        EXPECT_EQ(modal.remaining(), 0u);
    }
    void caja(Ventana& d, int n, const QString& t) { usuario.reemplazar(&d.txtvalor(n), t); }
    // Leaves without saving.
    void salirSinGrabar(Ventana& d)
    {
        // No to the leave question closes the window without saving.
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    }
    // A record the validation accepts: annex with agreement, balance sheet that adds up.
    void valida(Ventana& d, const QString& numero = QStringLiteral("C1"))
    {
        // Box 5 holds assets 400, box 6 liabilities 600 and box 7 equity -200, so 400 = 600 +
        // (-200). Box 8 holds sales of 1000 and box 24 a rate of 30.
        caja(d, 0, numero);
        caja(d, 1, QStringLiteral("MINA UNO"));
        caja(d, 5, QStringLiteral("400"));
        caja(d, 6, QStringLiteral("600"));
        caja(d, 7, QStringLiteral("-200"));
        caja(d, 8, QStringLiteral("1000"));
        caja(d, 24, QStringLiteral("30"));
    }
    static void insertar(const QString& tabla, const QString& columnas, const QList<basic::Variant>& valores)
    {
        // One ", ?" per value follows the fixed form literal. The declarant goes first in the
        // parameters for DOC_ID_D. For three values, that is four parameters against four
        // placeholders.
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        QList<basic::Variant> p { kRuc };
        p << valores;
        shared::db().ExecuteRaw(QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) "
                                               "VALUES (6, ?, '2015', '0947'%3)")
                                    .arg(tabla, columnas, marcas),
            p);
    }
    static QStringList filas(const QString& sql)
    {
        QStringList out;
        // Each row's columns are joined with '|', in the query's column order.
        for (const auto& r : shared::db().QueryRaw(sql)) {
            QStringList c;
            for (const auto& v : r)
                c << texto(v);
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }

    // Scripted modal windows, recorded and pre-answered message boxes, and the simulated user
    // shared by every test.
    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario usuario;
};

TEST_F(MineriaAnexo, TypedAmountsGiveTheHandComputedBoxes)
{
    struct Caso {
        std::initializer_list<std::pair<int, const char*>> tecleo;
        const char* utilidad; // 15
        const char* perdida; // 16
        const char* renta; // 19
        const char* totalPerdida; // 20
        const char* neta; // 23
        const char* impuesto; // 26
    };
    // Case two: tax is 12,345 × 29.5% = 3,641.775, shown as 3,642. With box 25 filled, box 26
    // shows 5,000 instead. Box 21's 400 brings net income (23) from 200 down to 0, not below. Box
    // 12's 300 takes 1000 to 700, and 10% of that gives 70.
    const Caso casos[] = {
        { { { 8, "100" }, { 9, "300" } }, "0", "(200)", "0", "(200)", "0", "0" },
        { { { 8, "20000" }, { 9, "5000" }, { 10, "1000" }, { 13, "3655" }, { 24, "29.5" } }, "12,345", "(0)", "12,345",
            "(0)", "12,345", "3,642" },
        { { { 8, "20000" }, { 9, "5000" }, { 10, "1000" }, { 13, "3655" }, { 24, "29.5" }, { 25, "5000" } }, "12,345",
            "(0)", "12,345", "(0)", "12,345", "5,000" },
        { { { 8, "1000" }, { 12, "300" }, { 24, "10" } }, "700", "(0)", "700", "(0)", "700", "70" },
        { { { 8, "200" }, { 21, "400" } }, "200", "(0)", "200", "(0)", "0", "0" },
        // The tax is rounded to whole units, a half going up.
        { { { 8, "150" }, { 24, "1" } }, "150", "(0)", "150", "(0)", "150", "2" },
        { { { 8, "149" }, { 24, "1" } }, "149", "(0)", "149", "(0)", "149", "1" },
        { { { 8, "50" }, { 25, "800" } }, "50", "(0)", "50", "(0)", "50", "800" },
    };
    for (const Caso& c : casos) {
        // Each case gets a fresh window, closed without saving, so no case sees another's amounts.
        abrir(1, QStringLiteral("0"), QString(), [&](Ventana& d) {
            for (const auto& [n, t] : c.tecleo)
                caja(d, n, QString::fromLatin1(t));
            // Leaving the last typed box lets its value be taken and the boxes recomputed before
            // they are read.
            usuario.clic(&d.txtvalor(0));
            const QString de = QString::fromLatin1(c.tecleo.begin()->second);
            EXPECT_EQ(d.txtvalor(15).Text(), QString::fromLatin1(c.utilidad)) << de.toStdString();
            EXPECT_EQ(d.txtvalor(16).Text(), QString::fromLatin1(c.perdida)) << de.toStdString();
            EXPECT_EQ(d.txtvalor(19).Text(), QString::fromLatin1(c.renta)) << de.toStdString();
            EXPECT_EQ(d.txtvalor(20).Text(), QString::fromLatin1(c.totalPerdida)) << de.toStdString();
            EXPECT_EQ(d.txtvalor(23).Text(), QString::fromLatin1(c.neta)) << de.toStdString();
            EXPECT_EQ(d.txtvalor(26).Text(), QString::fromLatin1(c.impuesto)) << de.toStdString();
            salirSinGrabar(d);
        });
    }
}

TEST_F(MineriaAnexo, ALossClosesOtherConcessionsAndTheAmazonUntilThereIsIncomeAgain)
{
    abrir(1, QStringLiteral("0"), QString(), [&](Ventana& d) {
        caja(d, 8, QStringLiteral("100"));
        // With income, the Amazon investment box opens.
        EXPECT_TRUE(d.txtvalor(22).isEnabled()) << "taxable income opens the Amazon investment";
        // A cost of 300 against sales of 100 makes a loss. The other-concessions box and the
        // Amazon box both close.
        caja(d, 9, QStringLiteral("300"));
        EXPECT_FALSE(d.txtvalor(27).isEnabled());
        EXPECT_FALSE(d.txtvalor(22).isEnabled());
        EXPECT_EQ(d.txtvalor(9).Text(), QStringLiteral("300")) << "still being edited";
        // Sales of 350 bring income back to 50. Box 27 reopens, empty.
        caja(d, 8, QStringLiteral("350"));
        EXPECT_EQ(d.txtvalor(9).Text(), QStringLiteral("(300)")) << "shown in parentheses once left";
        EXPECT_EQ(d.txtvalor(15).Text(), QStringLiteral("50"));
        EXPECT_TRUE(d.txtvalor(27).isEnabled());
        EXPECT_EQ(d.txtvalor(27).Text(), QString());
        // A minus in front of equity; a second one is refused.
        caja(d, 7, QStringLiteral("500"));
        // Two minus keys give one leading minus. The second is refused.
        usuario.teclear(QStringLiteral("--"));
        EXPECT_EQ(d.txtvalor(7).Text(), QStringLiteral("-500"));
        usuario.clic(&d.txtvalor(8));
        EXPECT_EQ(d.txtvalor(7).Text(), QStringLiteral("(500)"));
        // Concession codes: upper case letters and digits only.
        caja(d, 0, QStringLiteral("a1-b"));
        EXPECT_EQ(d.txtvalor(0).Text(), QStringLiteral("A1B"));
        salirSinGrabar(d);
    });
}

TEST_F(MineriaAnexo, EachFailingCheckShowsItsMessageAndNothingIsWritten)
{
    struct Caso {
        std::initializer_list<std::pair<int, const char*>> cajas;
        const char* firma;
        const char* vigencia;
        const char* mensaje;
    };
    // Each case alters one thing in the record valida accepts, so only its own check fails. Null
    // dates are left as the window set them. Taxable income there is 1000, so 20% allows 200 of
    // Amazon investment and 201 is just over.
    const Caso casos[] = {
        { { { 1, "" } }, nullptr, nullptr, "Debe registrar el código y nombre de la concesión" },
        { {}, "31/12/1949", nullptr, "La Fecha de firma del contrato no es Válida" },
        { {}, "12/__/____", nullptr, "La Fecha de firma del contrato no es válida " },
        { {}, nullptr, "01/01/2016", "La Fecha de vigencia No es Válida " },
        { {}, nullptr, "01/0_/____", "La Fecha de vigencia del contrato no es válida " },
        { {}, "15/06/2010", "14/06/2010", "La fecha de vigencia debe ser mayor a la de firma." },
        { {}, nullptr, "01/01/2010", "La fecha de vigencia debe ser mayor a la de firma." },
        { { { 4, "0" } }, nullptr, nullptr, "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99." },
        { { { 8, "" } }, nullptr, nullptr, "Debe registrar Información en el Estado de Ganancias y Pérdidas." },
        { { { 22, "201" } }, nullptr, nullptr,
            "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible." },
        { { { 24, "" } }, nullptr, nullptr, "Debe registrar la tasa del impuesto a la renta aplicada." },
        { { { 24, "100.01" } }, nullptr, nullptr,
            "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100" },
        { { { 6, "" } }, nullptr, nullptr, "Debe registrar Activo, pasivo y patrimonio." },
        { { { 5, "500" } }, nullptr, nullptr, "El Activo debe ser igual al pasivo más patrimonio." },
        { { { 27, "7000" } }, nullptr, nullptr,
            "La pérdida de otras Concesiones Estabilizadas UEA no puede ser mayor S/. 1000" },
    };
    for (const Caso& c : casos) {
        abrir(1, QStringLiteral("0"), QString(), [&](Ventana& d) {
            valida(d);
            for (const auto& [n, t] : c.cajas)
                caja(d, n, QString::fromLatin1(t));
            // Dates are set directly on the masked boxes, half-filled masks included.
            if (c.firma)
                d.mkeFecFirma->setText(QString::fromLatin1(c.firma));
            if (c.vigencia)
                d.mkeFecVigencia->setText(QString::fromLatin1(c.vigencia));
            cajas.clear();
            usuario.clic(d.CmdGrabar);
            // Exactly one critical box, under the annex title, per failing case.
            ASSERT_EQ(cajas.count(), 1u) << c.mensaje;
            EXPECT_EQ(cajas.last().text.toStdString(), c.mensaje);
            EXPECT_EQ(cajas.last().icon, win::vbCritical);
            EXPECT_EQ(cajas.last().title, QStringLiteral("Mineras - Anexo"));
            salirSinGrabar(d);
        });
    }
    // The other concessions' loss within the loss of the year must still be nil.
    abrir(1, QStringLiteral("0"), QString(), [&](Ventana& d) {
        valida(d);
        caja(d, 27, QStringLiteral("3000"));
        // A deductions total of 5000 against sales of 1000 makes the year a loss. Any
        // other-concessions loss then has to be zero.
        d.txtvalor(18).setText(QStringLiteral("5000")); // the deductions dialog's total
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text,
            u8("Debe considerar las pérdidas de otras Concesiones Estabilizadas UEA como cero S/. 0.00"));
        salirSinGrabar(d);
    });
    // Annex 0 has no agreement: its dates are not judged.
    abrir(1, QStringLiteral("0"), QString(), [&](Ventana& d) {
        // Opened with no agreement, the date boxes are hidden. A half-typed signing date does not
        // stop the save.
        EXPECT_FALSE(d.mkeFecFirma->isVisible());
        valida(d);
        d.mkeFecFirma->setText(QStringLiteral("12/__/____"));
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(cajas.count(), 0u) << (cajas.count() ? cajas.last().text.toStdString() : std::string());
        usuario.clic(d.CmdCancelar);
    }, true, true);
    // Only that last save wrote a row, with annex 0. Every failing case above left the table
    // untouched.
    EXPECT_EQ(filas(QStringLiteral("SELECT nro_anexo, nro_concesion FROM TMPF941MINERIA")),
        QStringList { QStringLiteral("0|C1") });
}

TEST_F(MineriaAnexo, ANewConcessionIsStoredAndTheWindowMovesToTheNextAnnex)
{
    // Opened as new after annex 3, the window shows annex 4.
    abrir(1, QStringLiteral("3"), QString(), [&](Ventana& d) {
        EXPECT_EQ(d.lblTab2->Caption(), QStringLiteral("Anexo 4 Vinculadas  con Inversiones Estabilizadas"));
        valida(d);
        caja(d, 9, QStringLiteral("1500"));
        caja(d, 24, QStringLiteral("29.5"));
        d.mkeFecFirma->setText(QStringLiteral("15/06/2010"));
        // A new record saved keeps the window open on the next annex. All boxes are emptied, box 0
        // is open again, and nothing counts as modified, so Cancelar closes without asking.
        usuario.clic(d.CmdGrabar);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.lblTab2->Caption(), QStringLiteral("Anexo 5 vinculadas con Inversiones estabilizadas."));
        for (const auto& [i, t] : d.txtvalor)
            EXPECT_EQ(t->Text(), QString()) << i;
        EXPECT_TRUE(d.txtvalor(0).isEnabled());
        EXPECT_FALSE(d.Modificado());
        usuario.clic(d.CmdCancelar);
    });
    // The cost of 1500 is stored as -1500. Sales of 1000 against it leave a loss of 500, so profit
    // and tax are 0. The vigencia date and the REI amount stay null.
    EXPECT_EQ(filas(QStringLiteral("SELECT nro_anexo, nro_concesion, des_activ_rel, fec_firma_conv, fec_vigen_conv, "
                                   "mto_tot_patrim, mto_cost_vntas, mto_res_utilid, mto_res_perdid, tasa_imp_renta, "
                                   "mto_imp_renta, mto_rei_positi, ind_sistema, cnumero FROM TMPF941MINERIA")),
        QStringList { QStringLiteral("4|C1|MINA UNO|2010-06-15|<null>|-200|-1500|0|-500|29.50|0|<null>|<null>|000000") });

    // Modify: the stored row shows, box 0 is closed, Grabar rewrites the same row and closes.
    abrir(2, QStringLiteral("4"), QStringLiteral("C1"), [&](Ventana& d) {
        // The stored row loads with box 0 closed. Negatives show in parentheses with thousands
        // separators.
        EXPECT_EQ(d.txtvalor(0).Text(), QStringLiteral("C1"));
        EXPECT_FALSE(d.txtvalor(0).isEnabled());
        EXPECT_EQ(d.txtvalor(9).Text(), QStringLiteral("(1,500)"));
        EXPECT_EQ(d.txtvalor(7).Text(), QStringLiteral("(200)"));
        EXPECT_EQ(d.mkeFecFirma->Text(), QStringLiteral("15/06/2010"));
        caja(d, 8, QStringLiteral("3000"));
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    // 3000 - 1500 = 1500 profit, and 1500 × 29.5% = 442.5 rounds up to 443.
    EXPECT_EQ(filas(QStringLiteral("SELECT nro_anexo, mto_vtas_netas, mto_res_utilid, mto_imp_renta FROM TMPF941MINERIA")),
        QStringList { QStringLiteral("4|3000|1500|443") });
}

// A stored name opens whole in its box: the box, not the name, sets the width.
TEST_F(MineriaAnexo, AStoredNameShowsWholeInItsBox)
{
    const char* const nombres[] = { "UEA CONDORCOCHA", "UNIDAD ECONOMICA ADMINISTRATIVA HUARON 1" };
    int n = 0;
    for (const char* nombre : nombres) {
        const QString numero = QStringLiteral("N%1").arg(++n);
        insertar(QStringLiteral("TMPF941MINERIA"), QStringLiteral("nro_anexo, nro_concesion, des_activ_rel"),
            { n, numero, QString::fromLatin1(nombre) });
        abrir(2, QString::number(n), numero, [&](Ventana& d) {
            const ui::TextBox& t = d.txtvalor(1);
            ASSERT_EQ(t.Text(), QString::fromLatin1(nombre));
            const QMargins m = t.textMargins();
            const int sitio = t.contentsRect().width() - m.left() - m.right() - 4; // the box's inner margins
            EXPECT_LE(t.fontMetrics().horizontalAdvance(t.Text()), sitio) << nombre;
            // Hiding the window ends its modal run without the leave question.
            d.hide(); // what leaving does is tested elsewhere
        });
    }
}

TEST_F(MineriaAnexo, StoredReiAmountsAreDroppedWhenReiIsClosed)
{
    insertar(QStringLiteral("TMPF941MINERIA"),
        QStringLiteral("nro_anexo, nro_concesion, des_activ_rel, mto_tot_activo, mto_tot_pasivo, mto_tot_patrim, "
                       "mto_vtas_netas, mto_rei_positi, tasa_imp_renta"),
        { 1, QStringLiteral("C1"), QStringLiteral("MINA"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("10.00") });
    // Opened with REI closed, the stored 40 is neither shown nor counted. Sales of 200 give income
    // of 200. The saved row has no REI, and 10% of 200 gives a tax of 20.
    abrir(2, QStringLiteral("1"), QStringLiteral("C1"), [&](Ventana& d) {
        EXPECT_FALSE(d.txtvalor(11).isEnabled());
        EXPECT_EQ(d.txtvalor(11).Text(), QString());
        caja(d, 8, QStringLiteral("200"));
        EXPECT_EQ(d.txtvalor(15).Text(), QStringLiteral("200")) << "the stored REI no longer counts";
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible());
    }, false);
    EXPECT_EQ(filas(QStringLiteral("SELECT mto_rei_positi, mto_imp_renta FROM TMPF941MINERIA")),
        QStringList { QStringLiteral("<null>|20") });
}

TEST_F(MineriaAnexo, ANumberInUseIsRefusedOnEveryWayIn)
{
    insertar(QStringLiteral("TMPF941MINERIA"), QStringLiteral("nro_anexo, nro_concesion, mto_vtas_netas"),
        { 1, QStringLiteral("C1"), QStringLiteral("10") });
    // A number used by an annex 1 row in another table is refused too, not only one in the mining
    // table.
    insertar(QStringLiteral("TMPF921HIDROCAR"), QStringLiteral("nro_anexo, nro_lote"), { 1, QStringLiteral("L9") });
    const QStringList antes = filas(QStringLiteral("SELECT * FROM TMPF941MINERIA"));
    abrir(1, QStringLiteral("1"), QString(), [&](Ventana& d) {
        valida(d);
        for (const char* numero : { "C1", "L9" }) {
            caja(d, 0, QString::fromLatin1(numero));
            cajas.clear();
            usuario.clic(d.CmdGrabar);
            ASSERT_EQ(cajas.count(), 1u) << numero;
            EXPECT_EQ(cajas.last().text, u8("Ya se registró esta concesión.")) << cajas.last().text.toStdString();
            // Salir -> Yes runs the same test.
            cajas.clear();
            cajas.answer(win::vbYes);
            usuario.clic(d.CmdCancelar);
            // Yes to the leave question runs the same test. Two boxes show and the window stays
            // open.
            ASSERT_EQ(cajas.count(), 2u) << numero;
            EXPECT_EQ(cajas.last().text, u8("Ya se registró esta concesión.")) << numero;
            EXPECT_TRUE(d.isVisible());
            // The detail boxes refuse it by Enter and by a digit alike.
            for (const auto& [n, tecla] : { std::pair { 17, Qt::Key_Return }, std::pair { 18, Qt::Key_5 } }) {
                cajas.clear();
                usuario.clic(&d.txtvalor(n));
                usuario.tecla(tecla);
                ASSERT_EQ(cajas.count(), 1u) << n;
                EXPECT_EQ(cajas.last().text, u8("Ya se registró este Número de Concesión "));
                EXPECT_TRUE(d.txtvalor(0).isEnabled());
            }
        }
        salirSinGrabar(d);
    });
    // Neither refused number changed a stored row.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM TMPF941MINERIA")), antes);
}

TEST_F(MineriaAnexo, LeavingWithoutSavingTakesBackOnlyWhatThisWindowWrote)
{
    // A stored concession with its other expenses and additions.
    insertar(QStringLiteral("TMPF941MINERIA"), QStringLiteral("nro_anexo, nro_concesion, mto_otros_gast"),
        { 1, QStringLiteral("C1"), QStringLiteral("-700") });
    insertar(QStringLiteral("TMPF947OTRGAS"), QStringLiteral("nro_anexo, num_conc_lote, mto_gas_dir, mto_tot"),
        { 1, QStringLiteral("C1"), QStringLiteral("700"), QStringLiteral("700") });
    insertar(QStringLiteral("TMPF941ADMINH"), QStringLiteral("nro_anexo, num_conc_lote, mto_adicion_1"),
        { 1, QStringLiteral("C1"), QStringLiteral("5") });
    const QString otros = QStringLiteral("SELECT num_conc_lote, mto_gas_dir, mto_gas_ind, mto_tot FROM TMPF947OTRGAS "
                                         "ORDER BY num_conc_lote");
    // Clicking box 13, then Enter, opens the other-expenses dialog. It is given the direct amount
    // and 500 indirect, so box 13 totals the two.
    const auto detalle = [&](Ventana& d, const char* directos) {
        usuario.clic(&d.txtvalor(13));
        modal.expectWindow<frmMinOtros>([&](frmMinOtros& o) {
            usuario.reemplazar(&o.TxtMonto(1), QString::fromLatin1(directos));
            usuario.reemplazar(&o.TxtMonto(2), QStringLiteral("500"));
            usuario.clic(o.CmdGrabar);
        });
        usuario.tecla(Qt::Key_Return);
        QApplication::processEvents(); // the focus moves on once the dialog has closed
    };

    // A new concession: its other expenses go when the user leaves without saving.
    abrir(1, QStringLiteral("1"), QString(), [&](Ventana& d) {
        caja(d, 0, QStringLiteral("C2"));
        detalle(d, "1000");
        // Once the detail is written, the concession number is locked. 1000 + 500 shows as
        // (1,500), and with no sales that makes a loss of 1,500 and no income.
        EXPECT_FALSE(d.txtvalor(0).isEnabled());
        EXPECT_EQ(d.txtvalor(13).Text(), QStringLiteral("(1,500)")) << d.txtvalor(13).Text().toStdString();
        EXPECT_EQ(d.txtvalor(15).Text(), QStringLiteral("0"));
        EXPECT_EQ(d.txtvalor(16).Text(), QStringLiteral("(1,500)"));
        // The new concession's other-expenses row sits beside C1's.
        EXPECT_EQ(filas(otros).size(), 2);
        // What the additions, deductions and distribution dialogs wrote for it meanwhile.
        for (const char* t : { "TMPF941ADMINH", "TMPF941DEMINH", "TMPF921DISLEG" })
            insertar(QString::fromLatin1(t), QStringLiteral("nro_anexo, num_conc_lote"), { 2, QStringLiteral("C2") });
        insertar(QStringLiteral("TMPF923OTRAS"), QStringLiteral("nro_anexo, num_conc_lote, tip_adi_ded, tip_norma, num_norma"),
            { 2, QStringLiteral("C2"), 1, 1, QStringLiteral("N") });
        // Leaving without saving deletes every row written for C2 and leaves C1's rows as they
        // were.
        salirSinGrabar(d);
    });
    EXPECT_EQ(filas(otros), QStringList { QStringLiteral("C1|700|<null>|700") });
    for (const char* t : { "TMPF941DEMINH", "TMPF921DISLEG", "TMPF923OTRAS" })
        EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t)).isEmpty()) << t;

    // A stored one: what its detail dialog changed is put back.
    abrir(2, QStringLiteral("1"), QStringLiteral("C1"), [&](Ventana& d) {
        EXPECT_EQ(d.txtvalor(13).Text(), QStringLiteral("(700)"));
        // 9 + 500 gives a total of 509, already written while the window is still open.
        detalle(d, "9");
        EXPECT_EQ(filas(otros), QStringList { QStringLiteral("C1|9|500|509") });
        salirSinGrabar(d);
    });
    // Leaving without saving puts back the row as it was before opening: 700 direct and no
    // indirect amount.
    EXPECT_EQ(filas(otros), QStringList { QStringLiteral("C1|700|<null>|700") });
    EXPECT_EQ(filas(QStringLiteral("SELECT num_conc_lote, mto_adicion_1 FROM TMPF941ADMINH")),
        QStringList { QStringLiteral("C1|5") });
}

TEST_F(MineriaAnexo, TheLossSystemIsOfferedOnlyUnderItsRule)
{
    struct Caso {
        bool sinConvenio;
        const char* vigencia;
        const char* plazo;
        const char* previa; // box 21
        const char* perdida; // box 20
        bool abierto;
    };
    // Cases from the table: with no agreement, the choice opens only while box 21 is empty. With a
    // 30/12/2003 vigencia, a term of 12 opens it and 11 does not. A loss in box 20, or an earlier
    // one in box 21, is also needed. Without a vigencia date it stays closed.
    const Caso casos[] = {
        { true, nullptr, "", "", "(150)", true },
        { true, nullptr, "", "10", "(150)", false },
        { false, "31/12/2003", "", "", "(150)", true },
        { false, "30/12/2003", "12", "", "(150)", true },
        { false, "30/12/2003", "11", "", "(150)", false },
        { false, "30/12/2003", "12", "1,000", "(0)", true },
        { false, "30/12/2003", "", "1,000", "(0)", false },
        { false, "30/12/2003", "12", "", "(0)", false },
        { false, nullptr, "12", "", "(150)", false },
    };
    for (const Caso& c : casos) {
        abrir(1, QStringLiteral("0"), QString(), [&](Ventana& d) {
            if (c.vigencia)
                d.mkeFecVigencia->setText(QString::fromLatin1(c.vigencia));
            d.txtvalor(4).setText(QString::fromLatin1(c.plazo));
            d.txtvalor(21).setText(QString::fromLatin1(c.previa));
            // Option 1 is set before box 20, so a closed frame can be seen clearing it.
            d.optSistema(1).setValue(true); // a stored "B"
            d.txtvalor(20).setText(QString::fromLatin1(c.perdida));
            EXPECT_EQ(d.Frasistema->isEnabled(), c.abierto) << c.previa << " " << c.plazo;
            EXPECT_EQ(d.optSistema(1).Value(), c.abierto) << "a closed choice is cleared";
            salirSinGrabar(d);
        }, true, c.sinConvenio);
    }
}

TEST_F(MineriaAnexo, OtherExpensesTotalTheTwoExpensesAndCancelGivesBackTheOpeningValue)
{
    // Opens the dialog with annex "2", concession "C7" and an opening value. The dialog's return
    // value comes back as text.
    const auto abrirOtros = [&](const QString& inicial, bool historico, std::function<void(frmMinOtros&)> script) {
        modal.expectWindow<frmMinOtros>(std::move(script));
        const basic::Variant r = shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmMinOtros"), QString(), QString(),
            historico, QString(), { inicial, QStringLiteral("2"), QStringLiteral("C7"), QStringLiteral("M") });
        return basic::CStr(r);
    };
    const QString sql = QStringLiteral("SELECT nro_anexo, num_conc_lote, mto_ventas, mto_gas_dir, mto_gas_ind, mto_tot "
                                       "FROM TMPF947OTRGAS");
    EXPECT_EQ(abrirOtros(QString(), false,
                  [&](frmMinOtros& o) {
                      EXPECT_EQ(o.Caption(), QStringLiteral("Otros Gastos"));
                      usuario.reemplazar(&o.TxtMonto(0), QStringLiteral("9000"));
                      // Sales go into the row but not into the total.
                      EXPECT_EQ(o.TxtTotal->Text(), QString()) << "sales are no expense";
                      usuario.reemplazar(&o.TxtMonto(1), QStringLiteral("1000"));
                      usuario.tecla(Qt::Key_Return);
                      QApplication::processEvents(); // the move follows the key event
                      EXPECT_EQ(QApplication::focusWidget(), &o.TxtMonto(2)) << "Enter moves on";
                      usuario.teclear(QStringLiteral("500"));
                      EXPECT_EQ(o.TxtTotal->Text(), QStringLiteral("1,500"));
                      usuario.clic(o.CmdGrabar);
                  }),
        QStringLiteral("1,500"));
    // The row keeps sales of 9000 apart from the 1500 total.
    EXPECT_EQ(filas(sql), QStringList { QStringLiteral("2|C7|9000|1000|500|1500") });

    // Cancel returns the opening value stripped of its parentheses and separators: "(2,345)" gives
    // "2345". The stored amounts still load into the boxes.
    EXPECT_EQ(abrirOtros(QStringLiteral("(2,345)"), false,
                  [&](frmMinOtros& o) {
                      EXPECT_EQ(o.TxtMonto(1).Text(), QStringLiteral("1,000"));
                      usuario.clic(o.cmdCancelar);
                  }),
        QStringLiteral("2345"));
    EXPECT_EQ(abrirOtros(QString(), false, [&](frmMinOtros& o) { usuario.clic(o.cmdCancelar); }), QString());
    // With the return marked as sent, Grabar is hidden and nothing is saved.
    EXPECT_EQ(abrirOtros(QStringLiteral("1,500"), true,
                  [&](frmMinOtros& o) {
                      EXPECT_FALSE(o.CmdGrabar->isVisible()) << "a sent return saves nothing";
                      usuario.clic(o.cmdCancelar);
                  }),
        QStringLiteral("1500"));

    // Every amount emptied: the row goes, whatever annex number it was stored under.
    shared::db().ExecuteRaw(QStringLiteral("UPDATE TMPF947OTRGAS SET nro_anexo = 1"));
    // Emptying all three amounts deletes the row, even one stored under annex 1 while the dialog
    // was opened for annex 2.
    EXPECT_EQ(abrirOtros(QStringLiteral("1,500"), false,
                  [&](frmMinOtros& o) {
                      for (int i = 0; i < 3; ++i)
                          usuario.reemplazar(&o.TxtMonto(i), QString());
                      usuario.clic(o.CmdGrabar);
                  }),
        QString());
    EXPECT_TRUE(filas(sql).isEmpty());
}

} // namespace
