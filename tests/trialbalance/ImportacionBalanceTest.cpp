// The trial-balance import from the tab: lines tested field by field, the error report, the
// derived columns, and a working table left exactly as it was by a refused, failed or stopped
// run.
#include "BalanceFixture.h"
#include "GoldenBalance.h"

#include "platform/ui/Label.h"

#include <QStringEncoder>
#include <QTimer>

namespace
{

// One line of the file: nine fields, each followed by "|".
QString linea(std::initializer_list<const char*> campos)
{
    QString l;
    for (const char* c : campos)
        l += QString::fromUtf8(c) + QLatin1Char('|');
    return l;
}

} // namespace

class ImportacionBalanceTest : public BalanceTest
{
protected:
    QString dir() const { return carpeta.path(); }
    // The import file of kRuc in the folder, byte for byte.
    void escribir(const QByteArray& bytes) const
    {
        QFile f(dir() + QStringLiteral("/0947") + kRuc + QStringLiteral("2015.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // What a refused or failed run must leave alone: amounts already in the working table.
    void conMontos()
    {
        poner(QStringLiteral("101"), QStringLiteral("saldos_ini_d"), QStringLiteral("777"));
        poner(QStringLiteral("101"), QStringLiteral("cuenta_bal_a"), QStringLiteral("777"));
    }
};

TEST_F(ImportacionBalanceTest, LineasBuenasYMalasDejanSuReporteYLasBuenasEnLaTabla)
{
    archivo(dir(),
        {
            linea({ "101", "1000", "", "500", "200", "", "", "", "" }), // kind 1
            linea({ "6011", "", "", "300", "100", "", "50", "", "" }), // kind 2
            linea({ " 102 ", "000123", "", "", "", "", "", "abc", "" }), // leading zeros, IFRS text
            linea({ "1041", "1234567890123", "", "1", "", "", "", "", "" }), // thirteen digits
            linea({ "abc", "1", "", "2", "", "", "", "", "" }),
            linea({ "6012", "5", "", "10", "", "", "", "", "" }),
            linea({ "103", "12.50", "", "1", "", "", "", "", "" }),
            linea({ "1042", "-5", "", "1", "", "", "", "", "" }),
            linea({ "1051", "1,000", "", "1", "", "", "", "", "" }),
            linea({ "1061", "12A", "", "1", "", "", "", "", "" }),
            linea({ "1062", "-1.5", "", "1", "", "", "", "", "" }),
            linea({ "1071", "12345678901234", "", "1", "", "", "", "", "" }),
            linea({ "11111", "100", "200", "", "", "", "", "", "" }), // nothing after the opening pair
            linea({ "11112", "100", "200", "", "", "", "", "", "" }) + QStringLiteral(" "),
            linea({ "11121", "7A", "", "1", "X", "", "", "", "" }), // two bad fields: the first counts
        });
    importar(dir());

    EXPECT_EQ(ultima.transferidos, 5);
    EXPECT_EQ(ultima.rechazados, 10);
    EXPECT_EQ(ultima.lblTransferidos, QStringLiteral("5 Transferidos"));
    EXPECT_EQ(ultima.lblRechazados, QStringLiteral("10 Rechazados"));
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text,
        QStringLiteral("El archivo ") + dir() + QStringLiteral("/0947") + kRuc
            + QStringLiteral("2015.TXT tiene errores. Verifique los errores en: ") + shared::gsRutaRpt
            + QStringLiteral("/0947") + kRuc + QStringLiteral("2015.Err"));
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);
    EXPECT_EQ(mensajes.last().title, QStringLiteral("Importar"));
    CompararGolden(QStringLiteral("importacion"), QStringLiteral("errores.Err"), LeerBytes(errPath()));

    const auto u = [](const QStringList& l) {
        return l.join(QLatin1Char('|')).replace(QStringLiteral("<null>"), QString());
    };
    EXPECT_EQ(u(fila(QStringLiteral("101"))), QStringLiteral("1000||500|200|1500|200|1300|0|||1300|0||||"));
    EXPECT_EQ(u(fila(QStringLiteral("6011"))), QStringLiteral("||300|100|300|100|200|0||50|||150|0||"));
    EXPECT_EQ(u(fila(QStringLiteral("102"))), QStringLiteral("000123||||123|0|123|0|||123|0|||ABC|"));
    EXPECT_EQ(u(fila(QStringLiteral("11112"))), QStringLiteral("100|200|||100|200|0|100|||0|100||||"));
    EXPECT_EQ(u(fila(QStringLiteral("6012"))), QStringLiteral("|||||||||||||||"));
    // The import's own rebuild gives the chart's result account a row too.
    EXPECT_EQ(fila(QStringLiteral("89")).size(), 16);
    // The tab refreshed its sums.
    EXPECT_EQ(f->grid(QStringLiteral("grdBalanceAPP")).Columns(QStringLiteral("saldos_ini_d")).FooterText(),
        QStringLiteral("1234567891346"));
}

TEST_F(ImportacionBalanceTest, SinRechazosDiceQueFueSatisfactoriaYNoDejaReporte)
{
    QFile::remove(errPath());
    archivo(dir(),
        { linea({ "101", "10", "", "5", "", "", "", "", "" }),
            linea({ "6011", "", "", "8", "", "", "", "", "" }) });
    importar(dir());
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, QString::fromUtf8("La importación fue satisfactoria."));
    EXPECT_EQ(mensajes.last().icon, win::vbExclamation);
    EXPECT_EQ(ultima.lblRechazados, QStringLiteral("0 Rechazados"));
    EXPECT_FALSE(QFile::exists(errPath()));
    EXPECT_EQ(boxes(), QStringLiteral("0/15/0/8"));
}

TEST_F(ImportacionBalanceTest, UnArchivoRechazadoOFallidoDejaLaTablaComoEstaba)
{
    struct Caso {
        const char* nombre;
        QStringList lineas;
        bool conArchivo;
        const char* mensaje;
    };
    const QString bien = linea({ "101", "10", "", "5", "", "", "", "", "" });
    const Caso casos[] = {
        { "empty line", { bien, QString(), bien }, true,
            "El archivo de importación no tiene el número de campos correctos" },
        { "ten separators", { bien + QStringLiteral("|") }, true,
            "El archivo de importación no tiene el número de campos correctos" },
        { "text after the last separator", { bien + QStringLiteral("x") }, true,
            "Cada línea del archivo debe terminar con el separador |" },
        { "no file", {}, false,
            "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta" },
        { "IFRS amount too long for its column",
            { bien, linea({ "102", "1", "", "1", "", "", "", "123456789012345678901", "" }) }, true,
            "Error Tecnico: 3163 " },
    };
    for (const Caso& c : casos) {
        conMontos();
        f->TotalizaBalance();
        QFile::remove(dir() + QStringLiteral("/0947") + kRuc + QStringLiteral("2015.TXT"));
        if (c.conArchivo)
            archivo(dir(), c.lineas);
        const QStringList antes = volcar(QStringLiteral("TMPF947BALANCE"));
        mensajes.clear();
        mensajes.answer(win::vbYes); // the tab's question: there is a balance already
        importar(dir());
        ASSERT_EQ(mensajes.count(), 2u) << c.nombre;
        EXPECT_TRUE(mensajes.last().text.startsWith(QString::fromUtf8(c.mensaje)))
            << c.nombre << ": " << mensajes.last().text.toStdString();
        EXPECT_FALSE(ultima.completa) << c.nombre;
        EXPECT_EQ(volcar(QStringLiteral("TMPF947BALANCE")), antes) << c.nombre;
        EXPECT_EQ(boxes(), QStringLiteral("0/777/0/0")) << c.nombre;
    }
}

// The import reads its file as every import does: a stray NUL byte, before or after the first
// 4 KB, also after a line's last separator, rejects only its line, which the report names by its
// number beside its account, and the other lines are transferred; a file that is not text fails
// the run with error 5 naming what it holds, and leaves the table as it was.
TEST_F(ImportacionBalanceTest, UnNuloSueltoRechazaSuLineaYLoQueNoEsTextoNoSeLee)
{
    const auto w = [](const QString& l) { return basic::ToWindows1252(l) + "\r\n"; };
    const QByteArray relleno = w(linea({ "1041", "1", "", "1", "", "", "", "", "" })).repeated(150); // 4.5 KB
    const QByteArray nulo(1, '\0');
    escribir(w(linea({ "101", "10", "", "5", "", "", "", "", "" }))
        + basic::ToWindows1252(linea({ "102", "1", "", "1", "", "", "", "7", "" })).replace("7", "7" + nulo)
        + "\r\n" + relleno + nulo + w(linea({ "103", "2", "", "2", "", "", "", "", "" }))
        + basic::ToWindows1252(linea({ "1042", "3", "", "3", "", "", "", "", "" })) + nulo);
    importar(dir());
    EXPECT_EQ(ultima.transferidos, 151);
    EXPECT_EQ(ultima.rechazados, 3);
    const QStringList err = QString::fromUtf8(LeerBytes(errPath())).split(QStringLiteral("\r\n"));
    const auto error = [](const char* cuenta, int numero) {
        return QString::fromLatin1(cuenta) + QStringLiteral("      ") + QString::fromUtf8("La línea ")
            + QString::number(numero) + QString::fromUtf8(" tiene caracteres no válidos (nulos).");
    };
    EXPECT_EQ(
        err.mid(8), (QStringList { error("102", 2), error("103", 153), error("1042", 154), QString() }));
    EXPECT_EQ(fila(QStringLiteral("101")).at(0), QStringLiteral("10"));
    EXPECT_EQ(fila(QStringLiteral("1041")).at(0), QStringLiteral("1"));
    for (const char* cuenta : { "102", "103", "1042" })
        EXPECT_EQ(fila(QString::fromLatin1(cuenta)).at(0), QStringLiteral("<null>")) << cuenta;

    const QByteArray libro = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(16, '\0')
        + QByteArray("\x3E\0\x03\0\xFE\xFF\x09\0\x06\0", 10) + QByteArray(486, '\xFF');
    const struct {
        const char* nombre;
        QByteArray bytes;
        const char* codificacion;
    } noTexto[] = {
        { "UTF-32",
            QStringEncoder(QStringEncoder::Utf32LE).encode(linea({ "101", "1", "", "", "", "", "", "", "" })),
            "UTF-32 LE" },
        { "libro de Excel", libro, "binaria" },
        { "ceros tras 4 KB de texto", relleno + QByteArray(6000, '\0'), "binaria" },
    };
    for (const auto& c : noTexto) {
        SCOPED_TRACE(c.nombre);
        escribir(c.bytes);
        const QStringList antes = volcar(QStringLiteral("TMPF947BALANCE"));
        mensajes.clear();
        mensajes.answer(win::vbYes); // the tab's question: there is a balance already
        importar(dir());
        ASSERT_EQ(mensajes.count(), 2u);
        EXPECT_EQ(mensajes.last().text,
            QString::fromUtf8(
                "Error Tecnico: 5 El archivo a importar no es un archivo de texto (codificación ")
                + QString::fromLatin1(c.codificacion)
                + QString::fromUtf8("). Guárdelo como texto ANSI, UTF-8 o Unicode."));
        EXPECT_FALSE(ultima.completa);
        EXPECT_EQ(volcar(QStringLiteral("TMPF947BALANCE")), antes);
    }
}

TEST_F(ImportacionBalanceTest, SalirAMitadDeLaCorridaCierraYNoTocaLaTabla)
{
    conMontos();
    QStringList lineas;
    for (int i = 0; i < 40; ++i)
        lineas << linea({ "102", QByteArray::number(i + 1).constData(), "", "1", "", "", "", "", "" });
    archivo(dir(), lineas);
    const QStringList antes = volcar(QStringLiteral("TMPF947BALANCE"));
    mensajes.answer(win::vbYes);
    importar(dir(), [&](trialbalance::frmTransferencia& d) {
        // Salir once a few lines have gone through, while the run serves the event loop.
        auto* t = new QTimer(&d);
        QObject::connect(t, &QTimer::timeout, &d, [&d, t] {
            if (d.lblTransferidos->Caption().startsWith(QStringLiteral("3 "))) {
                t->stop();
                d.cmCancelar->setValue(true);
                // Closing is deferred while the run is on.
                EXPECT_TRUE(d.isVisible());
            }
        });
        t->start(0);
    });
    EXPECT_FALSE(ultima.completa);
    EXPECT_EQ(ultima.transferidos, 3);
    EXPECT_EQ(volcar(QStringLiteral("TMPF947BALANCE")), antes);
    EXPECT_EQ(mensajes.count(), 1u); // the tab's question only: no message at the end
}

TEST_F(ImportacionBalanceTest, UnaCuentaConComillaSeImportaSeDetallaYSeElimina)
{
    db().ExecuteRaw(QStringLiteral("INSERT INTO F925BALCUEN (formulario, plan, codigo, descrip, indica) "
                                   "VALUES ('0947', '2', '10''X', 'Cuenta con comilla', '1')"));
    archivo(dir(),
        { linea({ "10'x", "10", "", "5", "", "", "", "", "" }),
            linea({ "x' OR '1'='1", "1", "", "1", "", "", "", "", "" }) });
    importar(dir());
    EXPECT_EQ(ultima.transferidos, 1);
    EXPECT_EQ(fila(QStringLiteral("10'X")).at(10), QStringLiteral("15"));
    EXPECT_TRUE(
        QString::fromLatin1(LeerBytes(errPath())).contains(QStringLiteral("X' OR '1'='1      El codigo")));

    // The account dialog writes the row by its code.
    ui::DataGrid& g = f->grid(QStringLiteral("grdBalanceAPP"));
    for (int r = 0; r < g.RowCount(); ++r)
        if (g.Columns(QStringLiteral("codigo")).CellText(r) == QStringLiteral("10'X"))
            g.setRow(r);
    modales.expectWindow<trialbalance::frmDetalleBalance>([](trialbalance::frmDetalleBalance& d) {
        EXPECT_EQ(basic::Trim(d.cboCuentas->Text().left(6)), QStringLiteral("10'X"));
        d.txtSaldoIni(1).setText(QStringLiteral("40"));
        d.CmdGrabar->setValue(true);
        d.cmdCerrar->setValue(true);
    });
    f->cmdDetalleBalance_Click();
    EXPECT_EQ(fila(QStringLiteral("10'X")).at(11), QStringLiteral("25"));

    mensajes.answer(win::vbYes);
    f->CmdEliminar_Click();
    EXPECT_EQ(fila(QStringLiteral("10'X")).at(0), QStringLiteral("<null>"));
}
