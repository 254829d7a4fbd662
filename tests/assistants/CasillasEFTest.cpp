// The counterparties of the financial-statement boxes: a box's list opened from the return
// window, counterparties typed by document type (RUC, DNI, the combined row of type 99), the
// total back in the box; the record dialog's checks; two boxes sharing the working table.
#include "RegistroCasillaFixture.h"

#include "assistants/frmAsisCasillasEF.h"
#include "assistants/frmAsisCasillasEFIng.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "returnform/EstadoDeclaracion.h"

#include <gtest/gtest.h>

namespace
{

using assistants::frmAsisCasillasEF;
using assistants::frmAsisCasillasEFIng;

// Builds on RegistroCasillaTest's inherited helpers (enCasilla, registro, fila, filas, textos, u,
// modal, mensajes); preparar runs in SetUp, so every test starts with a prepared return window.
class CasillasEFTest : public RegistroCasillaTest
{
protected:
    void SetUp() override
    {
        RegistroCasillaTest::SetUp();
        preparar();
    }
    // All stored columns of each counterparty, rowid order being the order rows were written.
    static QStringList contrapartes()
    {
        return filas("SELECT casilla, tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, des_apellido_p, "
                     "des_apellido_m, des_nombres, saldo, semana, cnumero FROM TMPF915CASEF ORDER BY rowid");
    }
    // Writes a counterparty directly for the same declarant as kRuc, in week 0 with cnumero
    // 000000; the values are pasted into the SQL text with arg.
    static void insertar(const char* casilla, int tipo, const char* numero, const char* saldo)
    {
        db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF915CASEF (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                           "casilla, tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, saldo, "
                           "cnumero) VALUES (6, '20100047218', '2015', '0947', 0, '%1', %2, '%3', '0', "
                           "'X', 'X', '%4', '000000')")
                .arg(QString::fromLatin1(casilla))
                .arg(tipo)
                .arg(QString::fromLatin1(numero), QString::fromLatin1(saldo)));
    }
    // The list of a box opened as the return window opens it; returns what it hands back.
    QString lista(const char* casilla, std::function<void(frmAsisCasillasEF&)> guion, bool historico = false)
    {
        // The list opens with accion 1 and the box and title as extras; the remaining count
        // confirms the scripted list ran, and the text AbrirDetalle returns is the list's result.
        modal.expectWindow<frmAsisCasillasEF>(std::move(guion));
        const auto r = shared::AbrirDetalle(kRuc, 1, QStringLiteral("frasiscasillasef"), QString(), QString(),
            historico, QString(), { QString::fromLatin1(casilla), QStringLiteral("Titulo : ") });
        EXPECT_EQ(modal.remaining(), 0u);
        return basic::CStr(r);
    }
    void tipo(frmAsisCasillasEFIng& d, const char* codigo)
    {
        // Picks a document type by its code, as a user does in the combo.
        u.elegir(d.cboDocumento, QString::fromLatin1(codigo), true);
    }
};

TEST_F(CasillasEFTest, CounterpartiesTypedIntoABoxFromTheWindow)
{
    // The Return key in box 361 of the window opens the box's list.
    enCasilla<frmAsisCasillasEF>(361, Qt::Key_Return, [this](frmAsisCasillasEF& l) {
        mensajes.clear(); // the window's notice on entering the statements
        EXPECT_EQ(l.Caption(), "Asistente de la Casilla 361");
        EXPECT_EQ(
            l.lblTitulo->Caption(), "Ingrese el Detalle de Cuentas por cobrar comerciales - terceros : ");
        EXPECT_EQ(l.lblTotal->Caption(), "Total Casilla 361 : ");
        EXPECT_EQ(l.grdDetalleCasilla->Columns(8).Caption(), "Saldo al 31/12/2015");
        EXPECT_EQ(l.HelpContextID, 1001);
        EXPECT_EQ(l.cmdAccion(4).Caption(), "&Importar");
        registro<frmAsisCasillasEFIng>(l, 0, [this](frmAsisCasillasEFIng& d) {
            EXPECT_EQ(d.Caption(), "Detalle de Asistente Casilla 361");
            EXPECT_EQ(d.HelpContextID, 1001) << "the list's help";
            EXPECT_EQ(d.fraSaldo->Caption(), "Saldo al 31/12/2015");
            // Type 06 preselects business name; type 01 below forces person and disables the
            // business-name option.
            tipo(d, "06");
            EXPECT_TRUE(d.optDesc(0).Value()) << "a RUC starts as a business name";
            EXPECT_TRUE(d.optDesc(1).isEnabled());
            u.escribir(d.TxtNumDoc, QStringLiteral("20500123452"));
            u.escribir(d.TxtRazon, QStringLiteral("comercial uno sa"));
            u.escribir(d.txtSaldo, QStringLiteral("11551"));
            u.clic(&d.cmdAccion(0));
            // After an added row is accepted the record dialog stays open with focus back on the
            // type, ready for the next counterparty.
            EXPECT_TRUE(d.cboDocumento->hasFocus())
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                : "none");
            tipo(d, "01");
            EXPECT_TRUE(d.optDesc(1).Value()) << "a DNI is a person";
            EXPECT_FALSE(d.optDesc(0).isEnabled());
            // The letter is dropped as it is typed.
            u.escribir(d.TxtNumDoc, QStringLiteral("4a1234567"));
            EXPECT_EQ(d.TxtNumDoc->Text(), "41234567") << "digits only, eight at most";
            u.escribir(d.TxtApePat, QStringLiteral("perez"));
            u.escribir(d.txtNombre1, QStringLiteral("juan"));
            u.escribir(d.txtSaldo, QStringLiteral("20000"));
            u.clic(&d.cmdAccion(0));
            // The combined row of the small balances.
            tipo(d, "99");
            // Type 99 fills a fixed number and name and locks both; only the balance is typed.
            EXPECT_EQ(d.TxtNumDoc->Text(), "000000000000");
            EXPECT_FALSE(d.TxtNumDoc->isEnabled());
            EXPECT_EQ(d.TxtRazon->Text(), "CONSOLIDADO SALDOS MENORES A 3 UIT");
            EXPECT_FALSE(d.TxtRazon->isEnabled());
            u.escribir(d.txtSaldo, QStringLiteral("1"));
            u.clic(&d.cmdAccion(0));
            EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.last();
            u.clic(&d.cmdAccion(1));
        });
        // 11551 + 20000 + 1 = 31552.
        EXPECT_EQ(l.TxtTotalImp->Text(), "31,552");
        // Rows come by key: the DNI first.
        EXPECT_EQ(l.grdDetalleCasilla->Columns(8).CellText(0), "20,000");

        // The DNI row's balance changes; its type and number cannot.
        fila(l.grdDetalleCasilla, 0);
        // Action 1 edits the selected row; unlike adding, accepting the edit closes the dialog.
        registro<frmAsisCasillasEFIng>(l, 1, [this](frmAsisCasillasEFIng& d) {
            EXPECT_EQ(d.TxtNumDoc->Text(), "41234567");
            EXPECT_EQ(d.TxtApePat->Text(), "PEREZ");
            EXPECT_FALSE(d.cboDocumento->isEnabled());
            EXPECT_FALSE(d.TxtNumDoc->isEnabled());
            u.reemplazar(d.txtSaldo, QStringLiteral("30000"));
            u.clic(&d.cmdAccion(0));
            EXPECT_FALSE(d.isVisible());
        });
        // The selection stays on the edited row.
        EXPECT_EQ(l.grdDetalleCasilla->Row(), 0);
        fila(l.grdDetalleCasilla, 1);
        // Row 1 is the RUC row; after Yes to the delete prompt the total is 30000 + 1 = 30001.
        mensajes.answer(win::vbYes);
        u.clic(&l.cmdAccion(2));
        EXPECT_EQ(l.TxtTotalImp->Text(), "30,001");
        // Closing the list puts its total into box 361.
        u.clic(&l.cmdAccion(3));
    });
    EXPECT_EQ(f->txtValor(361).Text(), "30,001");
    // Names are stored uppercased, the person's full name composed in des_nom_razon, and both rows
    // keep cnumero 000000 and week 0.
    EXPECT_EQ(contrapartes(),
        (QStringList { "361|1|41234567|1|PEREZ , JUAN|<null>|PEREZ||JUAN|30000|0|000000",
            "361|99|000000000000|0|CONSOLIDADO SALDOS MENORES A 3 UIT|CONSOLIDADO SALDOS MENORES A 3 "
            "UIT|<null>|<null>|<null>|1|0|000000" }))
        << contrapartes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CasillasEFTest, EachCheckInItsOrder)
{
    // One invalid record: type code, number, name kind, name fields, balance, and the one message
    // and focused control it must produce.
    struct Caso {
        const char* tipo;
        const char* numero;
        int nombre; // 0 business name, 1 person
        const char* razon;
        const char* paterno;
        const char* nombres;
        const char* saldo;
        const char* mensaje;
        const char* foco;
    };
    // Each case breaks exactly one check, so the order of cases follows the order the dialog
    // checks in; with the balance 11550 refused and 11551 accepted after the loop.
    const Caso casos[] = {
        { "06", "", 0, "A", "", "", "20000", "Número de Documento Inválido", "TxtNumDoc" },
        { "", "123", 0, "A", "", "", "20000", "Tipo de Documento Inválido", "cboDocumento" },
        { "01", "1234567", 1, "", "P", "N", "20000", "Número de Documento Inválido", "TxtNumDoc" },
        { "06", "20500123453", 0, "A", "", "", "20000", "Número de RUC es Invalido", "TxtNumDoc" },
        { "06", "20100047218", 0, "A", "", "", "20000",
            "El número de RUC no puede ser igual al del declarante.", "TxtNumDoc" },
        { "06", "20500123452", 0, " ", "", "", "20000", "Ingrese Razón Social", "TxtRazon" },
        { "00", "X-1", 1, "", "P", " ", "20000", "Debe ingresar el apellido paterno y el nombre.",
            "TxtApePat" },
        { "00", "X-1", 1, "", "", "N", "20000", "Debe ingresar el apellido paterno y el nombre.",
            "TxtApePat" },
        { "06", "20500123452", 0, "A", "", "", "", "Debe ingresar el Saldo al 31/12/2015", "txtSaldo" },
        { "06", "20500123452", 0, "A", "", "", "11550", "El Saldo debe ser Mayor a 3 UIT", "txtSaldo" },
    };
    lista("303", [&](frmAsisCasillasEF& l) {
        registro<frmAsisCasillasEFIng>(l, 0, [&](frmAsisCasillasEFIng& d) {
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.mensaje);
                // An empty code clears the type; the number box is then enabled by hand so a
                // number can be set with no type chosen.
                d.cboDocumento->setListIndex(*c.tipo
                        ? d.cboDocumento->findText(QString::fromLatin1(c.tipo), Qt::MatchStartsWith)
                        : -1);
                if (!*c.tipo)
                    d.TxtNumDoc->setEnabled(true);
                d.TxtNumDoc->setText(QString::fromLatin1(c.numero));
                d.optDesc(c.nombre).setValue(true);
                d.TxtRazon->setText(QString::fromLatin1(c.razon));
                d.TxtApePat->setText(QString::fromLatin1(c.paterno));
                d.txtNombre1->setText(QString::fromLatin1(c.nombres));
                d.txtSaldo->setText(QString::fromLatin1(c.saldo));
                mensajes.clear();
                u.clic(&d.cmdAccion(0));
                // ASSERT stops this case at once if not exactly one message appears.
                ASSERT_EQ(mensajes.count(), 1u);
                EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
                EXPECT_EQ(mensajes.last().icon, win::vbCritical);
                EXPECT_EQ(mensajes.last().title, "Detalle de Asistente Casilla 303");
                EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
            }
            // 11551 passes; the same type and number again is a duplicate.
            d.txtSaldo->setText(QStringLiteral("11551"));
            mensajes.clear();
            u.clic(&d.cmdAccion(0));
            EXPECT_EQ(mensajes.count(), 0u);
            // Same type and number again, with another name and balance, is refused as a
            // duplicate.
            tipo(d, "06");
            d.TxtNumDoc->setText(QStringLiteral("20500123452"));
            d.TxtRazon->setText(QStringLiteral("B"));
            d.txtSaldo->setText(QStringLiteral("99999"));
            u.clic(&d.cmdAccion(0));
            EXPECT_EQ(textos(), QStringList { QString::fromUtf8("Ya se registró el dato.") });
            // No answers the prompt shown on closing the record dialog.
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // Outside box 303 the declarant's own RUC is accepted.
    mensajes.clear();
    // Box 304 gets the declarant's own RUC, refused in box 303 above.
    lista("304", [&](frmAsisCasillasEF& l) {
        registro<frmAsisCasillasEFIng>(l, 0, [&](frmAsisCasillasEFIng& d) {
            tipo(d, "06");
            u.escribir(d.TxtNumDoc, kRuc);
            u.escribir(d.TxtRazon, QStringLiteral("PROPIA"));
            u.escribir(d.txtSaldo, QStringLiteral("0"));
            u.clic(d.TxtRazon);
            // Moving focus away from a zero balance empties it.
            EXPECT_EQ(d.txtSaldo->Text(), "") << "a zero balance is emptied on leaving";
            u.escribir(d.txtSaldo, QStringLiteral("50000"));
            u.clic(&d.cmdAccion(0));
            EXPECT_TRUE(mensajes.boxes().empty()) << textos().join(QLatin1Char('/')).toStdString();
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // Only the two accepted rows reached the table, each under its own box.
    EXPECT_EQ(filas("SELECT casilla, nro_doc, saldo FROM TMPF915CASEF ORDER BY rowid"),
        (QStringList { "303|20500123452|11551", "304|20100047218|50000" }));
}

// Two boxes share the table: each lists and totals its own rows, and a delete in one leaves
// the same document of the other.
TEST_F(CasillasEFTest, BoxesShareTheTableButNotTheirRows)
{
    // Box 301 has two rows; box 304 has one with the same document as a 301 row.
    insertar("301", 6, "20500123452", "900");
    insertar("301", 6, "20600000005", "350");
    insertar("304", 6, "20500123452", "5000");
    // The 301 list shows its two rows, 900 + 350 = 1250; deleting the selected first row leaves
    // 350 as the box's result, and box 304's row with the same document stays.
    EXPECT_EQ(lista("301",
                  [&](frmAsisCasillasEF& l) {
                      EXPECT_EQ(l.grdDetalleCasilla->RowCount(), 2);
                      EXPECT_EQ(l.TxtTotalImp->Text(), "1,250");
                      mensajes.answer(win::vbYes);
                      u.clic(&l.cmdAccion(2));
                      u.clic(&l.cmdAccion(3));
                  }),
        "350");
    EXPECT_EQ(filas("SELECT casilla, nro_doc FROM TMPF915CASEF ORDER BY rowid"),
        (QStringList { "301|20600000005", "304|20500123452" }));
    // An empty box hands back the empty text; Importar, before its dialog exists, says so.
    EXPECT_EQ(lista("335",
                  [&](frmAsisCasillasEF& l) {
                      // Importar only shows an information message.
                      u.clic(&l.cmdAccion(4));
                      EXPECT_EQ(mensajes.last().icon, win::vbInformation);
                      u.clic(&l.cmdAccion(3));
                  }),
        "");
}

// A number typed before a type is refused key by key; a person's names are trimmed on leaving.
TEST_F(CasillasEFTest, TheNumberWaitsForItsType)
{
    lista("361", [&](frmAsisCasillasEF& l) {
        registro<frmAsisCasillasEFIng>(l, 0, [&](frmAsisCasillasEFIng& d) {
            // With no type chosen the digit is refused, a message shown and focus sent to the
            // type.
            u.escribir(d.TxtNumDoc, QStringLiteral("1"));
            EXPECT_EQ(d.TxtNumDoc->Text(), "");
            EXPECT_EQ(textos(), QStringList { QString::fromUtf8("Tipo de Documento Inválido") });
            EXPECT_TRUE(d.cboDocumento->hasFocus());
            tipo(d, "00");
            EXPECT_TRUE(d.optDesc(1).Value()) << "other documents start as a person";
            EXPECT_TRUE(d.optDesc(0).isEnabled()) << "and may be a business name";
            u.escribir(d.TxtNumDoc, QStringLiteral("ab-1"));
            // Type 00 takes letters and digits uppercased and drops the hyphen.
            EXPECT_EQ(d.TxtNumDoc->Text(), "AB1");
            u.escribir(d.TxtApePat, QStringLiteral("ruiz "));
            // Leaving the paternal surname trims its trailing space.
            u.clic(d.txtApeMat);
            EXPECT_EQ(d.TxtApePat->Text(), "RUIZ");
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
}

TEST_F(CasillasEFTest, HelpFollowsThePlanAndTheBox)
{
    // Plan, box, and the help id the list must show for that pair.
    const std::tuple<const char*, const char*, int> casos[]
        = { { "1", "303", 1035 }, { "1", "335", 1040 }, { "2", "362", 1001 }, { "2", "405", 1047 } };
    // gsPlan is global; it is saved and put back after the loop so later tests see the original
    // plan.
    const QString antes = returnform::estado::gsPlan;
    for (auto [plan, casilla, ayuda] : casos) {
        returnform::estado::gsPlan = QString::fromLatin1(plan);
        // ayuda is copied into the lambda, which checks it against the list's help id.
        lista(casilla, [&, ayuda = ayuda](frmAsisCasillasEF& l) {
            EXPECT_EQ(l.HelpContextID, ayuda) << casilla;
            u.clic(&l.cmdAccion(3));
        });
    }
    returnform::estado::gsPlan = antes;
}

// Without a UIT of the period the balance cannot be judged: the row is refused, not compared
// with 0. The combined row needs no UIT.
TEST_F(CasillasEFTest, AMissingUitRefusesTheBalance)
{
    // With that PARAM row removed the dialog's sUIT is empty.
    db().ExecuteRaw(QStringLiteral("DELETE FROM PARAM WHERE numero='404'"));
    lista("361", [&](frmAsisCasillasEF& l) {
        registro<frmAsisCasillasEFIng>(l, 0, [&](frmAsisCasillasEFIng& d) {
            EXPECT_EQ(d.sUIT, "");
            tipo(d, "06");
            u.escribir(d.TxtNumDoc, QStringLiteral("20500123452"));
            u.escribir(d.TxtRazon, QStringLiteral("A"));
            u.escribir(d.txtSaldo, QStringLiteral("500"));
            u.clic(&d.cmdAccion(0));
            // A non-combined row is then refused with this message instead of compared with zero.
            EXPECT_EQ(mensajes.last().text,
                QString::fromUtf8("No se encontró el valor de la UIT del periodo 2015: no se puede comparar "
                                  "el saldo con 3 UIT."));
            tipo(d, "99");
            u.reemplazar(d.txtSaldo, QStringLiteral("500"));
            mensajes.clear();
            u.clic(&d.cmdAccion(0));
            EXPECT_EQ(mensajes.count(), 0u);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // Only the combined row was stored.
    EXPECT_EQ(filas("SELECT nro_doc, saldo FROM TMPF915CASEF"), QStringList { "000000000000|500" })
        << filas("SELECT nro_doc, saldo FROM TMPF915CASEF").join(QLatin1Char('/')).toStdString() << " "
        << textos().join(QLatin1Char('/')).toStdString();
}

TEST_F(CasillasEFTest, HistoryModeOnlyLeaves)
{
    // History mode: actions 0, 1, 2 and 4 are disabled, only closing (3) remains, and the stored
    // total comes back.
    insertar("361", 6, "20500123452", "900");
    EXPECT_EQ(
        lista(
            "361",
            [&](frmAsisCasillasEF& l) {
                for (int i : { 0, 1, 2, 4 })
                    EXPECT_FALSE(l.cmdAccion(i).isEnabled()) << i;
                // A double click on a cell of the row must not open the record dialog.
                u.dobleClicEn(l.grdDetalleCasilla->viewport(),
                    l.grdDetalleCasilla->visualRect(l.grdDetalleCasilla->model()->index(0, 6)).center());
                u.clic(&l.cmdAccion(3));
            },
            true),
        "900");
    // The only window opened is the list itself.
    EXPECT_EQ(modal.opened().size(), 1u) << "a double click opens nothing";
}

} // namespace
