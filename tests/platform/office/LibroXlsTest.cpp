#include "platform/basic/RuntimeError.h"
#include "platform/office/HojaBiff.h"
#include "platform/office/LibroXls.h"
#include "support/LibroXlsPrueba.h"
#include "support/TempFolderTest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <sys/stat.h>

using office::LibroXls;
using office::Rango;
using office::TipoCelda;

namespace
{

class LibroXlsTest : public TempFolderTest
{
protected:
    QString Libro(const QList<test::CeldaXls>& celdas)
    {
        const QString ruta = path(QStringLiteral("libro.xls"));
        QString error;
        EXPECT_TRUE(test::EscribirLibroXls(ruta, celdas, &error)) << error.toStdString();
        return ruta;
    }
};

int NumeroError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const basic::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(LibroXlsTest, CellsReadAsTheyShow)
{
    const QString ruta = Libro({ { 1, 1, 't', QStringLiteral("  Razón Social ") }, { 1, 2, 'n', QStringLiteral("1500") },
        { 2, 2, 'n', QStringLiteral("-200.5") }, { 3, 1, 'd', QStringLiteral("2015-03-01") },
        { 3, 2, 'z', QStringLiteral("010101") }, { 4, 1, 't', QStringLiteral("123456789012345678") },
        { 4, 2, 'n', QStringLiteral("0.1") } });
    const LibroXls libro(ruta);
    const office::Celdas c = libro.LeerRango(Rango::Leer(QStringLiteral("a1:C6")));
    ASSERT_EQ(c.size(), 6u);
    ASSERT_EQ(c[0].size(), 3u);
    EXPECT_EQ(c[0][0].tipo, TipoCelda::Texto);
    EXPECT_EQ(c[0][0].texto, QStringLiteral("  Razón Social "));
    EXPECT_EQ(c[0][1].texto, QStringLiteral("1500"));
    EXPECT_EQ(c[1][1].texto, QStringLiteral("-200.5"));
    EXPECT_EQ(c[1][0].tipo, TipoCelda::Vacia);
    EXPECT_EQ(c[2][0].tipo, TipoCelda::Fecha);
    EXPECT_EQ(c[2][0].texto, QStringLiteral("01/03/2015"));
    EXPECT_EQ(c[2][1].tipo, TipoCelda::Numero);
    EXPECT_EQ(c[2][1].numero, 10101);
    EXPECT_EQ(c[3][0].texto, QStringLiteral("123456789012345678"));
    EXPECT_EQ(c[3][1].texto, QStringLiteral("0.1"));
    // Past the used area every cell is empty.
    EXPECT_EQ(c[5][2].tipo, TipoCelda::Vacia);
    EXPECT_TRUE(c[5][2].texto.isEmpty());
    // Or left out when only the used rows are asked for.
    EXPECT_EQ(libro.LeerRango(Rango::Leer(QStringLiteral("A2:B65535")), true).size(), 3u);
    EXPECT_EQ(libro.LeerRango(Rango::Leer(QStringLiteral("A9:B65535")), true).size(), 1u);
}

TEST_F(LibroXlsTest, AWorkbookThatCannotBeReadIsAnError)
{
    const auto leer = [&](const char* nombre) {
        return NumeroError([&] { LibroXls(path(QString::fromLatin1(nombre))).LeerRango(Rango::Leer("A1:B2")); });
    };
    EXPECT_EQ(leer("no-existe.xls"), 53);
    writeFile(QStringLiteral("texto.xls"), "RUC|NOMBRE|\r\n");
    EXPECT_EQ(leer("texto.xls"), 1004);
    writeFile(QStringLiteral("vacio.xls"), "");
    EXPECT_EQ(leer("vacio.xls"), 1004);
    // A workbook whose reader fails part way (here: a file cut short) is an error, and the
    // program goes on.
    const QString ruta = Libro({ { 1, 1, 't', QStringLiteral("x") } });
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    EXPECT_EQ(leer("libro.xls"), 1004);
}

// A cell holds up to 32,767 characters; a text that long runs on over several records of the
// file, in 16-bit or 8-bit characters. It is read whole, and the texts after it stay in step.
TEST_F(LibroXlsTest, ALongTextIsReadWholeAndTheTextsAfterItStayInStep)
{
    const QString largo = QString(29990, u'A') + QString::fromUtf8("ñandú €");
    const QString ancho8 = QString(30000, u'B') + QString::fromUtf8("ñ");
    const QString ruta = Libro({ { 1, 1, 't', largo }, { 1, 2, 't', QStringLiteral("20130371281") },
        { 2, 1, 'a', ancho8 }, { 2, 2, 'a', QString::fromUtf8("después") }, { 3, 1, 't', QStringLiteral("Sur") } });
    const office::Celdas c = LibroXls(ruta).LeerRango(Rango::Leer(QStringLiteral("A1:B3")));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0][0].texto, largo);
    EXPECT_EQ(c[0][1].texto, QStringLiteral("20130371281"));
    EXPECT_EQ(c[1][0].texto, ancho8);
    EXPECT_EQ(c[1][1].texto, QString::fromUtf8("después"));
    EXPECT_EQ(c[2][0].texto, QStringLiteral("Sur"));
}

// Several shared texts of 4,110 to 12,000 characters, in 8-bit and 16-bit characters, as a
// spreadsheet writes them: FreeXL reads past its buffers on such workbooks, and a fault there ends
// only its process. The workbook is read whole every time.
TEST_F(LibroXlsTest, SeveralLongSharedTextsAreReadWholeEveryTime)
{
    QList<test::CeldaXls> celdas;
    QStringList esperados;
    const int largos[] = { 4110, 9000, 12000, 6000, 4500, 11000, 7777, 8300 };
    for (int i = 0; i < 8; ++i) {
        const QString texto
            = i % 2 ? QString(largos[i], QChar(u'A' + i)) : QString(largos[i], u'ñ') + QString::number(i);
        celdas.push_back({ i + 1, 1, i % 2 ? 'a' : 't', texto });
        celdas.push_back({ i + 1, 2, 't', QStringLiteral("x%1").arg(i) });
        esperados << texto;
    }
    const QString ruta = Libro(celdas);
    for (int vez = 0; vez < 20; ++vez) {
        SCOPED_TRACE(vez);
        const office::Celdas c = LibroXls(ruta).LeerRango(Rango::Leer(QStringLiteral("A1:B8")));
        ASSERT_EQ(c.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(c[size_t(i)][0].texto, esperados.at(i)) << "row " << i + 1;
            EXPECT_EQ(c[size_t(i)][1].texto, QStringLiteral("x%1").arg(i));
        }
    }
    EXPECT_EQ(test::ProcesosHijos(), 0);
}

// A reader process that ends on a signal, or a FreeXL that cannot open the workbook, leaves the
// workbook to the own reader: the cells are read as FreeXL reads them. A workbook that neither
// reader can read is still an unreadable workbook, and no process stays behind.
TEST_F(LibroXlsTest, WhenFreeXLFaultsOrCannotOpenTheOwnReaderReadsTheWorkbook)
{
    const QString ruta
        = Libro({ { 1, 1, 't', QStringLiteral("Razón Social") }, { 1, 2, 'n', QStringLiteral("1500") },
            { 2, 1, 'd', QStringLiteral("2015-03-01") }, { 2, 2, 'a', QString(9000, u'B') } });
    const Rango rango = Rango::Leer(QStringLiteral("A1:C3"));
    const office::Celdas esperadas = LibroXls(ruta).LeerRango(rango);
    writeFile(QStringLiteral("texto.xls"), "RUC|NOMBRE|\r\n");
    const auto restaurar = qScopeGuard([] { test::SimularFallaFreeXL(test::FallaFreeXL::Ninguna); });
    for (const auto falla : { test::FallaFreeXL::Caida, test::FallaFreeXL::NoAbre }) {
        SCOPED_TRACE(static_cast<int>(falla));
        test::SimularFallaFreeXL(falla);
        const office::Celdas c = LibroXls(ruta).LeerRango(rango);
        ASSERT_EQ(c.size(), esperadas.size());
        for (size_t f = 0; f < c.size(); ++f)
            for (size_t k = 0; k < c[f].size(); ++k) {
                EXPECT_EQ(c[f][k].tipo, esperadas[f][k].tipo) << f << "," << k;
                EXPECT_EQ(c[f][k].texto, esperadas[f][k].texto) << f << "," << k;
                EXPECT_EQ(c[f][k].numero, esperadas[f][k].numero) << f << "," << k;
            }
        EXPECT_EQ(NumeroError([&] { LibroXls(path(QStringLiteral("texto.xls"))).LeerRango(rango); }), 1004);
        EXPECT_EQ(test::ProcesosHijos(), 0);
    }
}

// The program's own reader, which takes over where FreeXL cannot read a workbook, reads every kind
// of cell as FreeXL does.
TEST_F(LibroXlsTest, TheOwnReaderReadsCellsAsFreeXLDoes)
{
    const QString ruta = Libro({ { 1, 1, 't', QStringLiteral("  Razón Social ") }, { 1, 2, 'n', QStringLiteral("1500") },
        { 2, 2, 'n', QStringLiteral("-200.5") }, { 2, 3, 'n', QStringLiteral("123456789") },
        { 3, 1, 'd', QStringLiteral("2015-03-01") }, { 3, 2, 'z', QStringLiteral("010101") },
        { 3, 3, 'd', QStringLiteral("1900-01-15") }, { 4, 1, 'a', QStringLiteral("ocho bits") },
        { 4, 2, 'n', QStringLiteral("0.1") }, { 4, 3, 'n', QStringLiteral("1e20") } });
    const office::Celdas freexl = LibroXls(ruta).LeerRango(Rango::Leer(QStringLiteral("A1:C4")));
    const auto bytes = office::LeerBytes(QFile::encodeName(ruta).constData());
    ASSERT_TRUE(bytes);
    const std::optional<office::HojaBiff> propia = office::LeerHojaBiff(*bytes);
    ASSERT_TRUE(propia);
    EXPECT_EQ(propia->filas, 4u);
    for (unsigned f = 0; f < 4; ++f)
        for (unsigned c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << f + 1 << " column " << c + 1);
            const office::Celda& esperada = freexl[f][c];
            const auto p = propia->celdas.find({ f, c });
            if (esperada.tipo == TipoCelda::Vacia) {
                EXPECT_EQ(p, propia->celdas.end());
                continue;
            }
            ASSERT_NE(p, propia->celdas.end());
            const office::Celda leida = office::DecodificarCelda(p->second.tipo, p->second.numero,
                QByteArray::fromStdString(p->second.texto));
            EXPECT_EQ(leida.tipo, esperada.tipo);
            EXPECT_EQ(leida.texto, esperada.texto);
            EXPECT_EQ(leida.numero, esperada.numero);
            EXPECT_EQ(leida.fecha, esperada.fecha);
        }
}

// Spreadsheets keep most numbers as RK values (an integer or the top of a double, maybe divided by
// 100), alone or several in a row: the own reader reads them as the numbers they are. The test
// workbook's number records are rewritten in place into such records (a filler record keeps the
// stream's length).
TEST_F(LibroXlsTest, TheOwnReaderReadsCompactNumbers)
{
    const QString ruta = Libro({ { 1, 1, 'n', QStringLiteral("111") }, { 1, 2, 'n', QStringLiteral("222") },
        { 2, 1, 'n', QStringLiteral("333") }, { 2, 2, 'n', QStringLiteral("444") } });
    const auto leidos = office::LeerBytes(QFile::encodeName(ruta).constData());
    ASSERT_TRUE(leidos);
    std::vector<unsigned char> bytes = *leidos;
    // Each number record: type 0x0203, length 14, row, column, style, the double.
    const auto registro = [&](int fila, int columna) -> size_t {
        for (size_t i = 0; i + 18 <= bytes.size(); ++i)
            if (bytes[i] == 0x03 && bytes[i + 1] == 0x02 && bytes[i + 2] == 14 && bytes[i + 3] == 0
                && bytes[i + 4] == fila && bytes[i + 5] == 0 && bytes[i + 6] == columna && bytes[i + 7] == 0)
                return i;
        ADD_FAILURE() << "no number record at " << fila << "," << columna;
        return 0;
    };
    const auto poner = [&](size_t pos, std::initializer_list<unsigned> valores) {
        for (unsigned v : valores)
            bytes[pos++] = static_cast<unsigned char>(v);
    };
    // Row 1: an RK integer (-1500) and an RK of a hundredth (12.34), each followed by a filler.
    const size_t a1 = registro(0, 0);
    const uint32_t rkEntero = (static_cast<uint32_t>(-1500) << 2) | 2;
    poner(a1, { 0x7E, 0x02, 10, 0, 0, 0, 0, 0, bytes[a1 + 8], bytes[a1 + 9], rkEntero & 0xFF, rkEntero >> 8 & 0xFF,
                  rkEntero >> 16 & 0xFF, rkEntero >> 24, 0x00, 0x00, 0, 0 });
    const size_t b1 = registro(0, 1);
    const uint32_t rkCentesimo = (1234u << 2) | 3;
    poner(b1, { 0x7E, 0x02, 10, 0, 0, 0, 1, 0, bytes[b1 + 8], bytes[b1 + 9], rkCentesimo & 0xFF, rkCentesimo >> 8 & 0xFF,
                  rkCentesimo >> 16 & 0xFF, rkCentesimo >> 24, 0x00, 0x00, 0, 0 });
    // Row 2: both cells in one record of several RK values (the top of the double 2.5), then a filler.
    const size_t a2 = registro(1, 0);
    ASSERT_EQ(registro(1, 1), a2 + 18);
    const uint32_t rkDoble = 0x40040000; // 2.5
    const uint32_t rkOtro = (7u << 2) | 2;
    poner(a2, { 0xBD, 0x00, 18, 0, 1, 0, 0, 0, 15, 0, rkDoble & 0xFF, rkDoble >> 8 & 0xFF, rkDoble >> 16 & 0xFF,
                  rkDoble >> 24, 15, 0, rkOtro & 0xFF, rkOtro >> 8 & 0xFF, rkOtro >> 16 & 0xFF, rkOtro >> 24, 1, 0,
                  0x00, 0x00, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    const std::optional<office::HojaBiff> hoja = office::LeerHojaBiff(bytes);
    ASSERT_TRUE(hoja);
    const auto numero = [&](unsigned f, unsigned c) {
        const auto p = hoja->celdas.find({ f, c });
        return p == hoja->celdas.end() ? -999.0 : p->second.numero;
    };
    EXPECT_EQ(numero(0, 0), -1500);
    EXPECT_DOUBLE_EQ(numero(0, 1), 12.34);
    EXPECT_EQ(numero(1, 0), 2.5);
    EXPECT_EQ(numero(1, 1), 7);
}

// A reader that does not answer (a FIFO stands for a folder that stalls): the caller's wait keeps
// running, the read ends at the time limit with that reason, or at once when the caller stops it;
// either way the child is ended and waited for.
TEST_F(LibroXlsTest, AReaderThatDoesNotAnswerIsEndedAndWaitedFor)
{
    const QString ruta = path(QStringLiteral("atascado.xls"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    const Rango rango = Rango::Leer(QStringLiteral("A1:B2"));

    int esperas = 0;
    QElapsedTimer reloj;
    reloj.start();
    try {
        LibroXls(ruta, 1).LeerRango(rango, false, [&] { return ++esperas > 0; });
        ADD_FAILURE() << "read a FIFO";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.number(), 1004);
        EXPECT_EQ(e.description(),
            QString::fromUtf8("No se pudo leer el libro atascado.xls a tiempo: su lectura no respondió en 1 segundos"));
    }
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_GT(esperas, 5);
    EXPECT_EQ(test::ProcesosHijos(), 0);

    reloj.restart();
    EXPECT_THROW(LibroXls(ruta).LeerRango(rango, false, [&] { return reloj.elapsed() < 200; }),
        office::LecturaDetenida);
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_EQ(test::ProcesosHijos(), 0);
}

TEST(RangoTest, ReadsARangeAsASpreadsheetWritesIt)
{
    const Rango r = Rango::Leer(QStringLiteral("A4:h104"));
    EXPECT_EQ(r.filaInicial, 4);
    EXPECT_EQ(r.columnaInicial, 1);
    EXPECT_EQ(r.filaFinal, 104);
    EXPECT_EQ(r.columnaFinal, 8);
    EXPECT_EQ(Rango::Leer(QStringLiteral("B6:l14")).columnaFinal, 12);
    EXPECT_EQ(Rango::Leer(QStringLiteral("A1:AA2")).columnaFinal, 27);
    for (const char* malo : { "", "A4", "A4:", "4A:B5", "B5:A4", "A5:B4", "A0:B4" })
        EXPECT_EQ(NumeroError([&] { Rango::Leer(QString::fromLatin1(malo)); }), 5) << malo;
}

TEST(TextoNumeroTest, PlainDecimalText)
{
    const std::pair<double, const char*> casos[] = { { 1500, "1500" }, { -200, "-200" }, { 0.1, "0.1" },
        { -0.0, "0" }, { 1234.5, "1234.5" }, { 1e17, "100000000000000000" }, { 2.5e-7, "0.00000025" } };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(office::TextoNumero(valor), QString::fromLatin1(texto)) << texto;
}

} // namespace

namespace
{

// The reader process's message: a status, rows, columns, then each cell.
QByteArray Mensaje(int32_t estado, int32_t filas = 0, int32_t columnas = 0, const QByteArray& celdas = {})
{
    QByteArray m;
    for (int32_t v : { estado, filas, columnas })
        m.append(reinterpret_cast<const char*>(&v), sizeof v);
    return estado ? m.left(4) : m + celdas;
}

QByteArray CeldaTexto(const QByteArray& texto)
{
    QByteArray c(1, char(104)); // a text cell
    const double numero = 0;
    const uint32_t largo = uint32_t(texto.size());
    c.append(reinterpret_cast<const char*>(&numero), sizeof numero);
    c.append(reinterpret_cast<const char*>(&largo), sizeof largo);
    return c + texto;
}

TEST(DecodificarCeldasTest, AMessageThatDoesNotAddUpIsAnUnreadableWorkbook)
{
    const office::Celdas bien = office::DecodificarCeldas(Mensaje(0, 1, 2, CeldaTexto("A") + CeldaTexto("ñ")), "l.xls");
    ASSERT_EQ(bien.size(), 1u);
    EXPECT_EQ(bien[0][1].texto, QStringLiteral("ñ"));
    const std::pair<const char*, QByteArray> casos[] = {
        { "empty", QByteArray() },
        { "cut in the header", Mensaje(0, 1, 1).left(7) },
        { "fewer cells than said", Mensaje(0, 2, 1, CeldaTexto("A")) },
        { "a text longer than the message", Mensaje(0, 1, 1, CeldaTexto("ABC").chopped(1)) },
        { "rows beyond any message", Mensaje(0, 0x7fffffff, 1, CeldaTexto("A")) },
        { "columns beyond any message", Mensaje(0, 1, 0x7fffffff, CeldaTexto("A")) },
        { "no columns", Mensaje(0, 5, 0) },
        { "negative rows", Mensaje(0, -1, 1) },
    };
    for (const auto& [caso, mensaje] : casos)
        EXPECT_EQ(NumeroError([&] { office::DecodificarCeldas(mensaje, "l.xls"); }), 1004) << caso;
    EXPECT_EQ(NumeroError([&] { office::DecodificarCeldas(Mensaje(53), "l.xls"); }), 53);
}

} // namespace
