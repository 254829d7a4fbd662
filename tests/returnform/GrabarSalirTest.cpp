// The exit command: "Yes, save" closes only when the save went through; a bare header an
// assistant made goes on exit, a saved return never does; a changed box 113 marks the stored
// return inconsistent.
#include "GrabarFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

// The question the exit command asks first whenever the return has changes.
const QString kPregunta = QString::fromUtf8("¿La declaración ha sido modificada, desea guardar los cambios?");

class Salir : public GrabarTest
{
protected:
    // Counts one taxpayer's rows in a table. COUNT(*) comes back as a Variant and is read through
    // its text.
    static int filas(const char* tabla, const QString& ruc = kRuc)
    {
        return basic::CStr(
            db().Lookup(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D = ?").arg(QLatin1String(tabla)),
                { ruc }))
            .toInt();
    }
    static void filaDe(const char* sql, const QString& ruc)
    {
        db().Execute(QString::fromLatin1(sql), { ruc });
    }
    // The rows a box assistant leaves for a return before its first save.
    static void filasDeAsistente(const QString& ruc, const char* cnumero)
    {
        db().Execute(
            QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, cNumero) VALUES "
                           "(6, ?, '2015', '0947', ?)"),
            { ruc, QString::fromLatin1(cnumero) });
        filaDe("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, idcasilla, "
               "cNumero) "
               "VALUES (6, ?, '2015', '0947', '521', '5', '01', '000000')",
            ruc);
        filaDe("INSERT INTO ACTA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, per_pag, tipo_asist, saluti, "
               "cNumero) "
               "VALUES (6, ?, '2015', '0947', '201501', '4', '5', '000000')",
            ruc);
    }
};

// No taxpayer is chosen, so the save that "Yes" starts is refused. The window stays open with the
// typed value and the change flag still set.
TEST_F(Salir, SiGuardarConGrabadoRechazadoNoCierra)
{
    teclear(359, QStringLiteral("1,000"));
    ASSERT_TRUE(f->AlgunCambio);
    mensajes.answer(win::vbYes);
    f->CmdCancelar_Click();
    ASSERT_EQ(mensajes.count(), 2u);
    EXPECT_EQ(mensajes.boxes()[0].text, kPregunta);
    EXPECT_EQ(mensajes.boxes()[1].text, QStringLiteral("Debe seleccionar un Contribuyente."));
    EXPECT_TRUE(f->Loaded());
    EXPECT_EQ(caja(359), QStringLiteral("1,000"));
    EXPECT_TRUE(f->AlgunCambio);
}

// The temporary trigger aborts every DET insert. The failed save leaves no header behind, shows a
// critical box, and the window stays open.
TEST_F(Salir, SiGuardarConFalloDeLaBaseNoCierra)
{
    preparar();
    teclear(359, QStringLiteral("1,000"));
    db().ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON DET BEGIN "
                                   "SELECT RAISE(ABORT, 'disco lleno'); END"));
    mensajes.answer(win::vbYes);
    f->CmdCancelar_Click();
    EXPECT_TRUE(f->Loaded());
    EXPECT_EQ(caja(359), QStringLiteral("1,000"));
    EXPECT_EQ(filas("CAB"), 0);
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);
}

// The shown "1,000" is stored without its thousands separator, as "1000".
TEST_F(Salir, SiGuardarGrabaYCierra)
{
    preparar();
    teclear(359, QStringLiteral("1,000"));
    mensajes.answer(win::vbYes);
    f->CmdCancelar_Click();
    EXPECT_FALSE(f->Loaded());
    EXPECT_EQ(valorDET(QStringLiteral("359")), QStringLiteral("1000"));
}

// Answering "No" removes this taxpayer's assistant rows from CAB, DET and ACTA. The other
// taxpayer's header, stored the same way, stays.
TEST_F(Salir, NoGuardarBorraLaCabeceraDeUnAsistente)
{
    preparar();
    filasDeAsistente(kRuc, "0");
    filasDeAsistente(QStringLiteral("20500123452"), "0"); // another return: untouched
    mensajes.answer(win::vbNo);
    f->CmdCancelar_Click();
    EXPECT_FALSE(f->Loaded());
    EXPECT_EQ(filas("CAB") + filas("DET") + filas("ACTA"), 0);
    EXPECT_EQ(filas("CAB", QStringLiteral("20500123452")), 1);
}

// After a successful save, answering "No" keeps the header and the same number of DET rows.
TEST_F(Salir, NoGuardarNuncaBorraUnaDeclaracionGrabada)
{
    preparar();
    ASSERT_TRUE(f->Grabar());
    const int det = filas("DET");
    teclear(359, QStringLiteral("5"));
    mensajes.answer(win::vbNo);
    f->CmdCancelar_Click();
    EXPECT_FALSE(f->Loaded());
    EXPECT_EQ(filas("CAB"), 1);
    EXPECT_EQ(filas("DET"), det);
}

// A stored return opened for work whose box 113 differs on screen from its stored row.
TEST_F(Salir, Casilla113CambiadaMarcaLaCabecera)
{
    preparar();
    marcar("OptTipoCont", 0);
    ASSERT_TRUE(f->Grabar());
    // Replaces the stored box-113 row with one holding 1000, the value the screen is compared
    // against on exit.
    db().Execute(QStringLiteral("DELETE FROM DET WHERE CASILLA = '113'"));
    db().Execute(
        QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                       "VALUES (6, ?, '2015', '0947', '113', '1000')"),
        { kRuc });
    // The control code before exit, kept to show that marking the header replaces it.
    const QString codigo = basic::CStr(db().Lookup(QStringLiteral("SELECT cNumero FROM CAB")));
    f.reset();
    f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->sRazon = QStringLiteral("x");
    f->Load();
    ASSERT_TRUE(f->opcion(QStringLiteral("OptTipoCont"))(0).Value());

    // Shown as 1,000 against the stored 1000: no change.
    f->txtValor(113).setText(QStringLiteral("1,000"));
    // With the change flag cleared the exit asks nothing. Estado stays 0 because "1,000" matches
    // the stored 1000.
    f->AlgunCambio = false;
    f->CmdCancelar_Click();
    EXPECT_EQ(basic::CStr(db().Lookup(QStringLiteral("SELECT estado FROM CAB"))), QStringLiteral("0"));

    f.reset();
    f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->sRazon = QStringLiteral("x");
    f->Load();
    // 1,200 differs from the stored 1000. Even with "No", the header gets estado 9 and a new
    // control code, while box 113 keeps its stored 1000.
    f->txtValor(113).setText(QStringLiteral("1,200"));
    mensajes.answer(win::vbNo);
    f->CmdCancelar_Click();
    EXPECT_EQ(basic::CStr(db().Lookup(QStringLiteral("SELECT estado FROM CAB"))), QStringLiteral("9"));
    EXPECT_NE(basic::CStr(db().Lookup(QStringLiteral("SELECT cNumero FROM CAB"))), codigo);
    EXPECT_EQ(valorDET(QStringLiteral("113")), QStringLiteral("1000"));
}

} // namespace

namespace
{

// Clicking the cheque option on tab 4 sets the payment method to "C" and raises the change flag.
// The exit then asks the save question first. The "Cancel" answer ends the exit there.
TEST_F(Salir, ElegirLaFormaDePagoPideGuardar)
{
    preparar();
    support::completarIdentificacion(*f, kRuc);
    f->AlgunCambio = false;
    f->SSTab1->setTab(4);
    QTest::mouseClick(&f->FormaDePagoQAF1->optCheque(), Qt::LeftButton);
    EXPECT_EQ(f->FormaDePagoQAF1->formapago(), QStringLiteral("C"));
    EXPECT_TRUE(f->AlgunCambio);
    mensajes.answer(win::vbCancel);
    f->CmdCancelar_Click();
    ASSERT_GE(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.boxes()[0].text, kPregunta);
}

} // namespace
