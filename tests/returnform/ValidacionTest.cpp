/*
 * Exercises ValidaDeclaracion on the fixture's scripted window, whose sections record that they
 * ran and fail with queued messages. Mode "0" lists every failing message into Mens.txt and
 * carries on. Mode "2" stops at the first failure and leaves the file as it was. Each test then
 * checks the file's bytes, the sections that ran, the shared error flag and file name, the
 * captured message boxes, and where the tab and the focus end up.
 */
#include "ValidacionFixture.h"

#include "platform/win/MsgBox.h"

#include <gtest/gtest.h>

namespace
{

// These are the exact texts the window shows, and the tests compare them whole, so any change in
// wording has to be made here as well.
const QString kSinContribuyente = QString::fromUtf8("Debe seleccionar un Contribuyente.");
const QString kRucContador = QString::fromUtf8("El RUC del Contador no es Válido.");
const QString kRucRepresentante = QString::fromUtf8("El RUC no es Válido.");
const QString kDni = QString::fromUtf8("El DNI o LE debe ser de 8 dígitos.");

TEST_F(ValidacionTest, ListadoDeUnaDeclaracionConsistenteDejaMensVacio)
{
    // The stale content and the flag already set to 1 show that a listing run empties the file and
    // resets giErrorValida.
    escribirMens("de una corrida anterior\r\n");
    shared::giErrorValida = 1;
    EXPECT_TRUE(f->ValidaDeclaracion("0"));
    EXPECT_EQ(bytesMens(), QByteArray());
    EXPECT_EQ(shared::giErrorValida, 0);
    // A listing run points gsNombreArchivo at the file it wrote.
    EXPECT_EQ(shared::gsNombreArchivo, mens());
    // No rectification: section 2 skipped; no stability agreement: section 4 skipped.
    EXPECT_EQ(f->recorridas, (std::vector<int> { 1, 3, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(mensajes.count(), 0u);
}

TEST_F(ValidacionTest, ListadoEscribeCadaMensajeEnWindows1252ConCRLF)
{
    // Two sections fail, one of them with accented text; each message becomes one line ending in
    // CR LF, in section order.
    f->fallos[1] = { QString::fromUtf8("Identificación-Datos Generales : Teléfono") };
    f->fallos[9] = { QStringLiteral("uno"), QString::fromUtf8("dos ñ") };
    EXPECT_TRUE(f->ValidaDeclaracion("0"));
    // The literal is split after \xe9 because a hex escape takes every hex digit that follows it,
    // so the f of fono would otherwise become part of the escape.
    EXPECT_EQ(bytesMens(),
        QByteArray("Identificaci\xf3n-Datos Generales : Tel\xe9"
                   "fono\r\nuno\r\ndos \xf1\r\n"));
    EXPECT_EQ(shared::giErrorValida, 1);
}

TEST_F(ValidacionTest, EstrictoSeDetieneEnLaPrimeraYNoEscribeNada)
{
    escribirMens("anterior\r\n");
    shared::giErrorValida = 1;
    // The chained assignment keeps a copy of the name so the test can check that a strict run
    // leaves it unchanged.
    const QString nombre = shared::gsNombreArchivo = QStringLiteral("otro");
    f->fallos[3] = { QStringLiteral("primera"), QStringLiteral("segunda") };
    f->fallos[8] = { QStringLiteral("tercera") };
    EXPECT_FALSE(f->ValidaDeclaracion("2"));
    // Section 2 is skipped, as in the listing case. The first message of section 3 ends the run,
    // so its second message is never set and section 8 never runs.
    EXPECT_EQ(f->recorridas, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(shared::gsMensaje, "primera");
    EXPECT_EQ(bytesMens(), QByteArray("anterior\r\n"));
    // A failing strict run still resets giErrorValida to 0.
    EXPECT_EQ(shared::giErrorValida, 0);
    EXPECT_EQ(shared::gsNombreArchivo, nombre);

    f->fallos.clear();
    EXPECT_TRUE(f->ValidaDeclaracion("2")) << "a consistent return passes the strict run";
}

TEST_F(ValidacionTest, SinContribuyenteSeDetieneEnAmbosModos)
{
    // With no taxpayer chosen, this check comes before every section in both modes.
    f->CmbRuc->setListIndex(-1);
    f->fallos[1] = { QStringLiteral("no se escribe") };
    for (const char* modo : { "0", "2" }) {
        SCOPED_TRACE(modo);
        escribirMens("anterior\r\n");
        // Starting on tab 2 shows that the failure moves the window back to tab 0.
        f->SSTab1->setTab(2);
        mensajes.clear();
        EXPECT_FALSE(f->ValidaDeclaracion(modo));
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, kSinContribuyente);
        EXPECT_EQ(mensajes.last().icon, win::vbCritical);
        EXPECT_EQ(mensajes.last().title, f->Caption());
        EXPECT_EQ(f->SSTab1->Tab(), 0);
        EXPECT_TRUE(f->recorridas.empty());
        // In mode 0 the file has already been emptied when the run stops; mode 2 never touches it.
        EXPECT_EQ(bytesMens(), QByteArray(modo[0] == '0' ? "" : "anterior\r\n"));
    }
}

TEST_F(ValidacionTest, RectificacionDelITFSoloSaltaRentaYLasComprobacionesFinales)
{
    // Choosing to rectify shows a reminder box at once; it is cleared so the later counts start
    // from zero.
    f->OptRectifica(1).setValue(true);
    ASSERT_EQ(mensajes.count(), 1u) << "the rectification reminder";
    mensajes.clear();
    f->ChkITF->setValue(ui::vbChecked);
    // Box 208 gets a ten-digit accountant RUC. With only the ITF ticked, that RUC is not checked:
    // the run passes, shows nothing, and sections 3 and 5 do not run.
    f->txtValor(208).setText("1234567890");
    EXPECT_TRUE(f->ValidaDeclaracion("0"));
    EXPECT_EQ(f->recorridas, (std::vector<int> { 1, 2, 6, 7, 8, 9 }));
    EXPECT_EQ(mensajes.count(), 0u);

    // The same return rectifying the income tax gets sections 3 and 5 and the final checks.
    f->recorridas.clear();
    // Ticking the income tax as well brings back sections 3 and 5 and the final document checks,
    // so the same short RUC now fails.
    f->ChkRenta->setValue(ui::vbChecked);
    EXPECT_FALSE(f->ValidaDeclaracion("0"));
    EXPECT_EQ(f->recorridas, (std::vector<int> { 1, 2, 3, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(mensajes.last().text, kRucContador);
}

TEST_F(ValidacionTest, SeccionesConConvenioYContribuyenteInafecto)
{
    // With option 1 of both groups chosen, section 4 runs, section 5 is skipped, and the strict
    // run passes.
    f->opcion("OptInafectacion")(1).setValue(true);
    f->opcion("OptConvEstab")(1).setValue(true);
    EXPECT_TRUE(f->ValidaDeclaracion("2"));
    EXPECT_EQ(f->recorridas, (std::vector<int> { 1, 3, 4, 6, 7, 8, 9 }));
}

// The accountant's and representative's documents: message, where the focus goes.
TEST_F(ValidacionTest, ComprobacionesFinalesDeDocumentos)
{
    struct Caso {
        const char* que;
        const char* ruc208;
        const char* dni207;
        const char* tipo226;
        const char* doc226;
        QString mensaje; // empty: passes
        int foco;
    };
    // Box 208 holds the accountant's RUC and 207 the accountant's DNI. Box 226 holds the
    // representative's document, read as a RUC under type 06 and as a DNI under type 01. Empty
    // boxes pass, and the bad-digit case differs from the valid RUC only in its last digit.
    const Caso casos[] = {
        { "all valid", "20100070970", "12345678", "06", "20600000005", "", 0 },
        { "all empty", "", "", "", "", "", 0 },
        { "accountant RUC too short", "1234567890", "", "", "", kRucContador, 208 },
        { "accountant RUC bad digit", "20100070971", "", "", "", kRucContador, 208 },
        { "representative RUC", "", "", "06", "2060000000", kRucRepresentante, 226 },
        { "RUC checked before DNI", "", "1234567", "06", "20600000006", kRucRepresentante, 226 },
        { "accountant DNI of seven", "", "1234567", "", "", kDni, 207 },
        { "accountant DNI of nine", "20100070970", "123456789", "", "", kDni, 207 },
        { "representative DNI empty", "", "", "01", "", kDni, 226 },
        { "representative DNI of seven", "", "12345678", "01", "1234567", kDni, 226 },
        { "representative DNI of eight", "", "", "01", "12345678", "", 0 },
    };
    support::completarIdentificacion(*f, QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        f->txtValor(208).setText(c.ruc208);
        f->txtValor(207).setText(c.dni207);
        tipoRepresentante(c.tipo226);
        f->txtValor(226).setText(c.doc226);
        // Each case starts on tab 0 with the focus on Cancel, so any tab change or focus move
        // comes from the validation itself.
        f->SSTab1->setTab(0);
        f->CmdCancelar->setFocus();
        ui::DoEvents();
        mensajes.clear();
        if (!c.mensaje.isEmpty())
            mensajes.answerWith([this](const support::ShownBox&) {
                EXPECT_EQ(f->SSTab1->Tab(), 5) << "the tab is shown before the box";
                EXPECT_EQ(f->SSTab4->Tab(), 0);
                return win::vbOK;
            });
        const bool ok = f->ValidaDeclaracion("0");
        ui::DoEvents();
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(mensajes.count(), 0u);
            continue;
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, c.mensaje);
        EXPECT_EQ(mensajes.last().icon, win::vbCritical);
        EXPECT_TRUE(f->txtValor(c.foco).hasFocus());
    }
}

TEST_F(ValidacionTest, ElDniDelRepresentanteEnUnaCajaCerradaNoTomaElFoco)
{
    tipoRepresentante("01");
    // A disabled box cannot take the focus, so the focus stays on Cancel, while the DNI message is
    // still shown and the run fails.
    f->txtValor(226).setEnabled(false);
    f->CmdCancelar->setFocus();
    ui::DoEvents();
    EXPECT_FALSE(f->ValidaDeclaracion("0"));
    EXPECT_EQ(mensajes.last().text, kDni);
    EXPECT_TRUE(f->CmdCancelar->hasFocus());
}

TEST_F(ValidacionTest, LasLineasSeEscribenAntesDeUnRucMalo)
{
    f->fallos[7] = { QStringLiteral("balance") };
    f->txtValor(208).setText("1234567890");
    EXPECT_FALSE(f->ValidaDeclaracion("0"));
    // The balance line is already written when the accountant's RUC fails afterwards, and
    // giErrorValida stays 1 from the listing.
    EXPECT_EQ(bytesMens(), QByteArray("balance\r\n")) << "the file is closed before the box";
    EXPECT_EQ(shared::giErrorValida, 1);
    EXPECT_EQ(mensajes.last().text, kRucContador);
}

} // namespace
