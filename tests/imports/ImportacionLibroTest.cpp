// The importers reading a .xls workbook instead of the text file: the workbook of the kind is
// converted in memory by its layout and imported like the text file; cells keep what they show.
#include "ImportacionFixture.h"

#include "platform/office/LibroXls.h"
#include "support/LibroXlsPrueba.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>
#include <sys/stat.h>

namespace
{

using test::CeldaXls;

CeldaXls Tx(int fila, int col, const QString& v)
{
    return { fila, col, 't', v };
}
CeldaXls Nu(int fila, int col, const QString& v)
{
    return { fila, col, 'n', v };
}
CeldaXls Fe(int fila, int col, const QString& v)
{
    return { fila, col, 'd', v };
}
CeldaXls Ce(int fila, int col, const QString& v)
{
    return { fila, col, 'z', v };
}

struct Caso {
    const char* nombre;
    const char* dialogo;
    const char* texto1;
    QList<basic::Variant> extras;
    const char* archivo;
    QList<CeldaXls> celdas;
    const char* consulta;
    QStringList filas;
    int rechazados;
};

class ImportacionLibroTest : public ImportacionTest
{
};

TEST_F(ImportacionLibroTest, CadaImportadorLeeSuLibro)
{
    shared::db().ExecuteRaw(QStringLiteral(
        "INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '010101', 'CHACHAPOYAS')"));
    const QString otro = QStringLiteral("20601778891");
    const QString tercero = QStringLiteral("20130371281");
    // clang-format off
    const Caso casos[] = {
        {"gastos", "frmImportarGastoPresent", "", {QString(), "3"}, "GASTOSREP.xls",
            {Tx(4, 1, otro), Tx(4, 2, "Comercial Andina"), Nu(4, 3, "1500"),
             Tx(5, 1, tercero), Tx(5, 2, "Sur"), Tx(5, 3, "1,500"),
             Tx(7, 1, tercero), Tx(7, 2, "Sur"), Tx(7, 3, "1500abc")},
            "SELECT nro_doc, des_razon, mto_anual FROM TMPF945GASREP ORDER BY nro_doc",
            {tercero + "|SUR|1500", otro + "|COMERCIAL ANDINA|1500"}, 1},
        {"exportaciones", "frmImportarGastoPresent", "", {QString(), "5"}, "EXPORTACIONES.xls",
            {Fe(4, 1, "2015-03-15"), Tx(4, 2, "123456789012345678"), Nu(4, 3, "1000"), Nu(4, 4, "123"), Nu(4, 5, "900"),
             Tx(5, 1, "Total"), Nu(5, 3, "1000")},
            "SELECT num_dam, num_factura, fec_embarque, mto_dam, mto_factura FROM TMPF947EXPORTA",
            {"123456789012345678|00000123|2015-03-15|1000|900"}, 0},
        {"alquileres", "frmImportarGastoPresent", "", {QString(), "11"}, "ALQUILERES.xls",
            {Nu(4, 1, "6"), Tx(4, 2, otro), Nu(4, 3, "1200"), Nu(4, 4, "2"), Ce(4, 7, "010101"), Tx(4, 10, "03"),
             Tx(4, 11, "Av. Sol"), Nu(4, 12, "12")},
            "SELECT tipo_doc, nro_doc, mto_alquiler, tip_bien, cod_ubigeo, tip_via, des_via, numero FROM TMPF947ALQUILER",
            {"6|" + otro + "|1200|2|010101|03|AV. SOL|12"}, 0},
        {"socios", "frmImportarSocios", "", {"0"}, "SOCIOS.xls",
            {Nu(4, 1, "1"), Nu(4, 2, "1"), Tx(4, 3, "12345678"), Tx(4, 4, "Perez Juan"), Fe(4, 5, "1980-05-15"),
             Nu(4, 7, "50.5"), Fe(4, 8, "2010-01-15")},
            "SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, porcentaje, "
            "fec_cosnt_socio FROM TMPF915SOCIOS",
            {"01|1|12345678|PEREZ JUAN|1980-05-15|50.5|2010-01-15"}, 0},
        {"contrapartes", "frasiscasillasefimp", "", {"303"}, "303.xls",
            {Tx(4, 1, "06 - RUC"), Tx(4, 2, otro), Tx(4, 6, "Empresa SAC"), Nu(4, 7, "20000"),
             Tx(5, 1, "1"), Tx(5, 2, "10203040"), Tx(5, 3, "Perez"), Tx(5, 5, "Juan"), Nu(5, 7, "-5")},
            "SELECT casilla, tipo_doc, nro_doc, tipo_des, des_nom_razon, saldo FROM TMPF915CASEF",
            {"303|6|" + otro + "|0|EMPRESA SAC|20000"}, 1},
        {"mensual128", "frmImportarGastoPresent", "128", {QString(), "8"}, "128.XLS",
            {Tx(5, 2, "10"), Nu(5, 3, "20"), Nu(16, 7, "7")},
            "SELECT per_pag, saluti, compen, pago_r FROM TMPACTA WHERE saluti IS NOT NULL OR pago_r IS NOT NULL "
            "ORDER BY per_pag",
            {"201502|10|20|", "201601|||7"}, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = carpeta.filePath(QStringLiteral("0947") + kRuc + QString::fromLatin1(c.archivo));
        QString error;
        ASSERT_TRUE(test::EscribirLibroXls(ruta, c.celdas, &error)) << error.toStdString();
        importar(QString::fromLatin1(c.dialogo), QString::fromLatin1(c.texto1), c.extras,
            QString::fromLatin1(c.archivo));
        EXPECT_TRUE(ultima.completa);
        EXPECT_EQ(ultima.conteo.rechazados, c.rechazados);
        EXPECT_EQ(filas(QString::fromUtf8(c.consulta)), c.filas);
        QFile::remove(ruta);
        // Nothing is ever written beside the user's workbook.
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList());
    }
}

TEST_F(ImportacionLibroTest, UnLibroQueNoSeLeeEsUnErrorYNoCambiaNada)
{
    bytes(QStringLiteral("GASTOSREP.xls"), "esto no es un libro");
    anexo(QStringLiteral("3"), QStringLiteral("GASTOSREP.xls"));
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_TRUE(mensajes.last().text.startsWith(QString::fromUtf8("Error Número ")))
        << mensajes.last().text.toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("TMPF945GASREP")), 0);
}

// A workbook with a text of 30,000 characters (a cell holds up to 32,767) is read: the line checks
// reject that line with their own message, and the other lines are imported.
TEST_F(ImportacionLibroTest, UnTextoLargoLoRechazanLosChequeosDeSuLinea)
{
    const QString otro = QStringLiteral("20601778891");
    const QString tercero = QStringLiteral("20130371281");
    for (const char tipo : { 't', 'a' }) {
        SCOPED_TRACE(tipo);
        const QString ruta = carpeta.filePath(QStringLiteral("0947") + kRuc + QStringLiteral("GASTOSREP.xls"));
        ASSERT_TRUE(test::EscribirLibroXls(ruta,
            { { 4, 1, 't', otro }, { 4, 2, tipo, QString(30000, u'A') }, Nu(4, 3, "1500"), Tx(5, 1, tercero),
                Tx(5, 2, "Sur"), Nu(5, 3, "20") }));
        shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF945GASREP"));
        mensajes.clear();
        anexo(QStringLiteral("3"), QStringLiteral("GASTOSREP.xls"));
        EXPECT_TRUE(ultima.completa);
        EXPECT_EQ(ultima.conteo.rechazados, 1);
        EXPECT_EQ(filas(QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM TMPF945GASREP")),
            QStringList { tercero + "|SUR|20" });
        EXPECT_EQ(mensajesReporte(),
            QStringList { "     RUC              " + otro
                + QString::fromUtf8("          La línea tiene más de 255 caracteres.") });
    }
}

// A workbook with several long shared texts, whose reading ends FreeXL's process (made to fault
// here): the own reader reads it, and its rows are imported as from any workbook.
TEST_F(ImportacionLibroTest, UnLectorQueTerminaPorUnaFallaDejaElLibroAlLectorPropio)
{
    const QString otro = QStringLiteral("20601778891");
    QList<CeldaXls> celdas { Tx(4, 1, otro), Tx(4, 2, QString::fromUtf8("Compañía Sur")), Nu(4, 3, "1500") };
    for (int i = 0; i < 4; ++i)
        celdas.push_back({ 4 + i, 5, i % 2 ? 'a' : 't', QString(4110 + 2500 * i, QChar(u'K' + i)) });
    ASSERT_TRUE(test::EscribirLibroXls(
        carpeta.filePath(QStringLiteral("0947") + kRuc + QStringLiteral("GASTOSREP.xls")), celdas));
    test::SimularFallaFreeXL(test::FallaFreeXL::Caida);
    const auto restaurar = qScopeGuard([] { test::SimularFallaFreeXL(test::FallaFreeXL::Ninguna); });
    anexo(QStringLiteral("3"), QStringLiteral("GASTOSREP.xls"));
    EXPECT_TRUE(ultima.completa);
    EXPECT_EQ(mensajes.texts(), std::vector<QString> { "Carga satisfactoria" });
    EXPECT_EQ(filas(QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM TMPF945GASREP")),
        QStringList { otro + QString::fromUtf8("|COMPAÑÍA SUR|1500") });
    EXPECT_EQ(test::ProcesosHijos(), 0);
}

// While a workbook that does not answer is read (a FIFO named like it stands for a folder that
// stalls; the list shows only plain files, so the name is put in it), the dialog keeps serving
// its events: Salir stops the read at once, the reader is ended and waited for, nothing is said
// or stored, and the dialog closes.
TEST_F(ImportacionLibroTest, SalirDetieneUnLibroQueNoResponde)
{
    const QString nombre = QStringLiteral("0947") + kRuc + QStringLiteral("GASTOSREP.xls");
    ASSERT_EQ(::mkfifo(QFile::encodeName(carpeta.filePath(nombre)).constData(), 0600), 0);
    QElapsedTimer reloj;
    reloj.start();
    importar(QStringLiteral("frmImportarGastoPresent"), QString(), { QString(), "3" }, QString(),
        [&](imports::DialogoImportacion& d) {
            d.flFiles->addItem(nombre);
            d.flFiles->setListIndex(0);
            QTimer::singleShot(300, &d, [&d] { d.cmCancelar->setValue(true); });
        });
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_TRUE(ultima.detenida);
    EXPECT_TRUE(mensajes.texts().empty());
    EXPECT_EQ(cuenta(QStringLiteral("TMPF945GASREP")), 0);
    EXPECT_EQ(test::ProcesosHijos(), 0);
}

} // namespace
