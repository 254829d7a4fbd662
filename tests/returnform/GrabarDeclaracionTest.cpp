// A whole save: header row, monthly rows, annex families, the checks that refuse it, the
// round trip through a reopened window, and a failure half way that leaves the database and
// the window as they were.
#include "GrabarFixture.h"

#include "platform/jet/JetTypes.h"

#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

class GrabarDeclaracion : public GrabarTest
{
protected:
    static QStringList cab(const char* columnas)
    {
        const auto r = db().QueryRaw(
            QStringLiteral("SELECT %1 FROM CAB WHERE DOC_ID_D = ?").arg(QString::fromLatin1(columnas)),
            { kRuc });
        QStringList out;
        if (!r.isEmpty())
            for (const auto& v : r.first())
                out << (v.isNull() ? QStringLiteral("<null>") : texto(v));
        return out;
    }
    static void tmpacta(const char* mes, const char* tipo, const char* pagoIeanR, double factor)
    {
        db().Execute(QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, pago_iean_r, factor) "
                                    "VALUES (?, ?, '10', ?, ?)"),
            { QString::fromLatin1(mes), QString::fromLatin1(tipo),
                *pagoIeanR ? basic::Variant(QString::fromLatin1(pagoIeanR)) : basic::Variant::null(),
                factor });
    }
    // The tables a save writes, as text: the picture compared before and after a failed save.
    static QStringList foto()
    {
        QStringList out;
        for (const char* t : { "CAB", "DET", "ACTA", "TMPACTA", "F915CASEF", "F929DONAC", "F915GNDOMRRTA",
                 "F947VEHIC", "F915DETVAR", "TMPF915DETVAR", "TMPF929CREDITOS", "TMPF923REOEMP" })
            out << QString::fromLatin1(t) << volcar(QString::fromLatin1(t));
        return out;
    }
};

TEST_F(GrabarDeclaracion, CabeceraEnEfectivoSinSaldo)
{
    preparar();
    ASSERT_TRUE(f->Grabar());
    const QStringList c = cab("bcolibrad, nrocheque, cheque, Efectivo, estado, rectifica, fec_pro, cNumero");
    ASSERT_EQ(c.size(), 8);
    // Nothing to pay in cash: box 180 holds the 0 the validation requires, stored as the cash amount.
    EXPECT_EQ(c.mid(0, 6), (QStringList { " ", " ", " ", "0", "0", "0" }));
    EXPECT_EQ(c[6], QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(c[7].size(), 6);
    EXPECT_EQ(returnform::estado::giEstadoDecl, 1);
    EXPECT_FALSE(f->AlgunCambio);
}

TEST_F(GrabarDeclaracion, CabeceraConChequeYSaldo)
{
    preparar();
    f->FormaDePagoQAF1->setFormapago(QStringLiteral("C"));
    f->FormaDePagoQAF1->setCodbanco(QStringLiteral("02"));
    f->FormaDePagoQAF1->setNumcheque(QStringLiteral("000123"));
    teclear(180, QStringLiteral("1,500"));
    teclear(181, QStringLiteral("250"));
    ASSERT_EQ(f->SaldoDeudaTrib(), QStringLiteral("1,750"));
    ASSERT_TRUE(f->Grabar());
    EXPECT_EQ(cab("bcolibrad, nrocheque, cheque, Efectivo"), (QStringList { "02", "000123", "1750", " " }));
    EXPECT_EQ(valorDET(QStringLiteral("599")), QStringLiteral("C"));
    EXPECT_EQ(valorDET(QStringLiteral("012")), QStringLiteral("123"));
    EXPECT_EQ(valorDET(QStringLiteral("015")), QStringLiteral("02"));
}

// A header an assistant made before the first save (control code "0") becomes a normal one.
TEST_F(GrabarDeclaracion, CabeceraDeUnAsistenteSeCompleta)
{
    preparar();
    db().Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, cNumero) "
                                "VALUES (6, ?, '2015', '0947', '0')"),
        { kRuc });
    ASSERT_TRUE(f->Grabar());
    ASSERT_EQ(volcar(QStringLiteral("CAB")).size(), 1);
    EXPECT_NE(cab("cNumero").value(0), QStringLiteral("0"));
    EXPECT_EQ(cab("estado").value(0), QStringLiteral("0"));
}

TEST_F(GrabarDeclaracion, FilasMensualesYCasilla284)
{
    preparar();
    tmpacta("201501", "4", "100", 5);
    tmpacta("201603", "4", "250", 5);
    tmpacta("201604", "9", "999", 5);
    tmpacta("201605", "4", "", 7);
    ASSERT_TRUE(f->Grabar());
    EXPECT_EQ(valorDET(QStringLiteral("284")), QStringLiteral("350"));
    const auto factores
        = db().QueryRaw(QStringLiteral("SELECT per_pag, factor FROM TMPACTA ORDER BY per_pag"));
    ASSERT_EQ(factores.size(), 4);
    EXPECT_EQ(basic::CDbl(factores[0][1]), 1);
    EXPECT_EQ(basic::CDbl(factores[1][1]), 1);
    EXPECT_EQ(basic::CDbl(factores[2][1]), 0); // April of the next year
    EXPECT_EQ(basic::CDbl(factores[3][1]), 7); // outside the sixteen months: kept
    const auto acta
        = db().QueryRaw(QStringLiteral("SELECT per_pag, tipo_asist, saluti, pago_iean_r, compen, cNumero "
                                       "FROM ACTA WHERE DOC_ID_D = ? ORDER BY per_pag"),
            { kRuc });
    ASSERT_EQ(acta.size(), 4);
    EXPECT_EQ(texto(acta[0][2]), QStringLiteral("10"));
    // A blank amount stays Null, so that the rows open again.
    EXPECT_TRUE(acta[0][4].isNull());
    EXPECT_TRUE(acta[3][3].isNull());
    for (const auto& r : acta)
        EXPECT_EQ(texto(r[5]).size(), 6);
}

TEST_F(GrabarDeclaracion, FamiliasDeAnexos)
{
    preparar();
    // A stored row of another return stays; the return's own stored rows are replaced.
    for (const char* ruc : { "20100047218", "20500123452" })
        db().Execute(
            QStringLiteral("INSERT INTO F915DETVAR (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, Casilla, "
                           "nro_ruc, des_razon, monto, cnumero) VALUES (6, ?, '2015', '0947', '150', "
                           "'20000000001', 'VIEJA', '1', '123456')"),
            { QString::fromLatin1(ruc) });
    db().Execute(
        QStringLiteral("INSERT INTO TMPF915DETVAR (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, Casilla, "
                       "nro_ruc, des_razon, monto, cnumero) VALUES (6, ?, '2015', '0947', '150', "
                       "'20000000002', 'NUEVA', '25', '000000')"),
        { kRuc });
    // Donations not answered Si: the working rows are not copied, the stored ones go.
    db().Execute(
        QStringLiteral("INSERT INTO F929DONAC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, tip_donacion, "
                       "tip_documento, num_documento, fec_donacion, cnumero) VALUES (6, ?, '2015', '0947', "
                       "1, 6, '20000000003', '2015-05-01', '000000')"),
        { kRuc });
    db().Execute(
        QStringLiteral("INSERT INTO TMPF929DONAC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, tip_donacion, "
                       "tip_documento, num_documento, fec_donacion, cnumero) VALUES (6, ?, '2015', '0947', "
                       "1, 6, '20000000004', '2015-05-02', '000000')"),
        { kRuc });
    ASSERT_TRUE(f->Grabar());

    const auto detvar = db().QueryRaw(
        QStringLiteral("SELECT DOC_ID_D, des_razon, monto, cnumero FROM F915DETVAR ORDER BY DOC_ID_D"));
    ASSERT_EQ(detvar.size(), 2);
    EXPECT_EQ(texto(detvar[0][1]), QStringLiteral("NUEVA"));
    EXPECT_EQ(texto(detvar[0][2]), QStringLiteral("25"));
    // The first seven columns sum as numbers ("NUEVA" adds 0): 6 + 20100047218 + 2015 + 947 + 150
    // + 20000000002 = 40100050338; monto "25" folds to 1*50 + 2*53 = 156.
    EXPECT_EQ(texto(detvar[0][3]), QStringLiteral("338156"));
    EXPECT_EQ(texto(detvar[1][1]), QStringLiteral("VIEJA"));
    EXPECT_TRUE(volcar(QStringLiteral("F929DONAC")).isEmpty());
}

TEST_F(GrabarDeclaracion, ChequeosQueRechazan)
{
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
    };
    const Caso casos[] = {
        { "sin contribuyente", [this] { marcar("OptITF", 0); }, "Debe seleccionar un Contribuyente." },
        { "sin respuesta ITF", [this] { elegir(kRuc); },
            "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero "
            "en "
            "efectivo o Medios de Pago." },
        { "DNI corto",
            [this] {
                preparar();
                support::completarIdentificacion(*f, kRuc);
                auto& c = *f->cboTipDocRepLegal;
                for (int i = 0; i < c.ListCount(); ++i)
                    if (c.List(i).left(2) == QLatin1String("01"))
                        c.setListIndex(i);
                teclear(226, QStringLiteral("1234"));
            },
            "El DNI o LE debe ser de 8 dígitos." },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reiniciar();
        c.preparar();
        teclear(359, QStringLiteral("1,000"));
        const QStringList antes = foto();
        EXPECT_FALSE(f->Grabar());
        ASSERT_GE(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes.last().icon, win::vbCritical);
        EXPECT_EQ(foto(), antes);
        EXPECT_EQ(caja(359), QStringLiteral("1,000"));
    }
}

// A rectification of the income tax alone locks the ITF question before it is answered: the
// save does not demand that answer then.
TEST_F(GrabarDeclaracion, RectificacionSinITFNoExigeLaPreguntaBloqueada)
{
    preparar();
    desmarcar("OptITF");
    marcar("OptRectifica", 1);
    f->ChkRenta->setValue(ui::vbChecked);
    ASSERT_FALSE(f->OptITF(0).Enabled());
    EXPECT_TRUE(f->Grabar());
    for (const QString& t : mensajes.texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Debe contestar si ha efectuado"))) << t.toStdString();
}

TEST_F(GrabarDeclaracion, GrabarYReabrir)
{
    preparar();
    teclear(359, QStringLiteral("12,345"));
    teclear(368, QStringLiteral("500"));
    teclear(180, QStringLiteral("700"));
    tmpacta("201502", "4", "40", 1);
    tmpacta("201503", "8", "60", 1);
    // The payments assistant leaves box 128 (and what follows from it) in step with its rows.
    f->Calcular128(128);
    ASSERT_TRUE(f->Grabar());
    const QStringList actaAntes = volcar(QStringLiteral("TMPACTA"));
    const auto detAntes = filasDET();
    f.reset();
    db().ExecuteRaw(QStringLiteral("DELETE FROM TMPACTA"));

    f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->sRazon = QStringLiteral("x");
    f->Load();
    EXPECT_EQ(caja(359), QStringLiteral("12,345"));
    EXPECT_EQ(caja(368), QStringLiteral("500"));
    EXPECT_EQ(caja(180), QStringLiteral("700"));
    EXPECT_EQ(volcar(QStringLiteral("TMPACTA")), actaAntes);
    EXPECT_TRUE(f->OptITF(0).Value());
    EXPECT_TRUE(f->OptPlan(2).Value());
    // Saved again as opened, every row of the first save comes back the same. (Box 801 takes
    // the name box, which a new return shows with three leading blanks; the opening may add
    // rows of boxes it computes.)
    ASSERT_TRUE(f->Grabar());
    const auto detDespues = filasDET();
    for (auto it = detAntes.begin(); it != detAntes.end(); ++it)
        if (it.key() != QLatin1String("801"))
            EXPECT_EQ(detDespues.value(it.key()), it.value()) << "box " << it.key().toStdString();
}

// The donations register keeps its detail boxes in DET: a "No" removes them only when the
// return is saved, so leaving without saving keeps the stored return whole.
TEST_F(GrabarDeclaracion, DonacionesNoBorraSusCasillasAlGrabar)
{
    preparar();
    for (const char* n : { "250", "264", "510", "519", "520" })
        db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                                    "VALUES (6, ?, '2015', '0947', ?, '1')"),
            { kRuc, QString::fromLatin1(n) });
    marcar("OptDonaciones", 1);
    marcar("OptDonaciones", 0);
    EXPECT_EQ(valorDET(QStringLiteral("250")), QStringLiteral("1"));
    ASSERT_TRUE(f->Grabar());
    for (const char* n : { "250", "264", "510", "519" })
        EXPECT_EQ(valorDET(QString::fromLatin1(n)), QStringLiteral("<none>")) << n;
    EXPECT_EQ(valorDET(QStringLiteral("520")), QStringLiteral("1"));
}

// "No" then "Si" before the save: the "No" emptied the register's working rows, so the save
// leaves none of its stored detail boxes either.
TEST_F(GrabarDeclaracion, DonacionesNoLuegoSiTampocoDejaSusCasillas)
{
    preparar();
    for (const char* n : { "250", "510", "520" })
        db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                                    "VALUES (6, ?, '2015', '0947', ?, '1')"),
            { kRuc, QString::fromLatin1(n) });
    marcar("OptDonaciones", 1);
    marcar("OptDonaciones", 0);
    marcar("OptDonaciones", 1);
    ASSERT_TRUE(f->Grabar());
    EXPECT_EQ(valorDET(QStringLiteral("250")), QStringLiteral("<none>"));
    EXPECT_EQ(valorDET(QStringLiteral("510")), QStringLiteral("<none>"));
    EXPECT_EQ(valorDET(QStringLiteral("520")), QStringLiteral("1"));
}

// A database failure half way (a trigger refuses the monthly rows, written after the header
// and the box rows): nothing of the save stays, the window keeps what the user typed, and
// the failure is shown. Saving again once the cause is gone works.
TEST_F(GrabarDeclaracion, FalloAMitadNoDejaNada)
{
    preparar();
    teclear(359, QStringLiteral("1,000"));
    tmpacta("201501", "4", "100", 1);
    ASSERT_TRUE(f->Grabar());

    teclear(359, QStringLiteral("2,000"));
    teclear(278, QString());
    db().Execute(
        QStringLiteral("INSERT INTO TMPF923REOEMP (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, casilla, "
                       "nro_ruc, cnumero) VALUES (6, ?, '2015', '0947', '278', '20000000009', '000000')"),
        { kRuc });
    tmpacta("201502", "4", "50", 1);
    std::map<int, QString> cajasAntes;
    for (int16_t n : Frm917::ListaCasillas())
        cajasAntes[n] = caja(n);
    const QStringList antes = foto();
    const auto estadoAntes = returnform::estado::giEstadoDecl;
    mensajes.clear();
    db().ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON ACTA BEGIN "
                                   "SELECT RAISE(ABORT, 'disco lleno'); END"));

    EXPECT_FALSE(f->Grabar());
    EXPECT_EQ(foto(), antes);
    for (int16_t n : Frm917::ListaCasillas())
        EXPECT_EQ(caja(n), cajasAntes[n]) << "box " << n;
    EXPECT_TRUE(f->AlgunCambio);
    EXPECT_EQ(returnform::estado::giEstadoDecl, estadoAntes);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);
    EXPECT_TRUE(mensajes.last().text.startsWith(QString::fromUtf8("No se pudo grabar la declaración")));

    db().ExecuteRaw(QStringLiteral("DROP TRIGGER falla"));
    ASSERT_TRUE(f->Grabar());
    EXPECT_EQ(valorDET(QStringLiteral("359")), QStringLiteral("2000"));
    EXPECT_EQ(volcar(QStringLiteral("ACTA")).size(), 2);
    EXPECT_TRUE(volcar(QStringLiteral("TMPF923REOEMP")).isEmpty());
}

// A new return whose first save fails leaves no header behind.
TEST_F(GrabarDeclaracion, PrimerGrabadoFallidoNoDejaCabecera)
{
    preparar();
    db().ExecuteRaw(
        QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON DET WHEN NEW.CASILLA = '801' BEGIN "
                       "SELECT RAISE(ABORT, 'disco lleno'); END"));
    EXPECT_FALSE(f->Grabar());
    EXPECT_TRUE(volcar(QStringLiteral("CAB")).isEmpty());
    EXPECT_TRUE(volcar(QStringLiteral("DET")).isEmpty());
}

} // namespace
