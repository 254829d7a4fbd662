// The import cycle every importer shares: the check pass that refuses a whole file, empty files,
// long lines, the report's pages, the endings, and runs that stop or fail half way leaving the
// working table, the grid and the dialog's result exactly as they were.
#include "ImportacionFixture.h"

#include "shared/DetalleAsistentes.h"
#include "shared/ListasDirectorio.h"

#include <QStringEncoder>
#include <QTimer>

namespace
{

QString gasto(const QString& ruc, const QString& razon, const QString& monto)
{
    return ruc + u'|' + razon + u'|' + monto + u'|';
}

class CicloImportacionTest : public ImportacionTest
{
protected:
    static double spool() { return cuenta(QStringLiteral("SPOOL")); }
    static QStringList gastos()
    {
        return filas(
            QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM TMPF945GASREP ORDER BY nro_doc"));
    }
    static void guardarGasto(const QString& ruc, const QString& razon, const QString& monto)
    {
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF945GASREP (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "semana, tipo_doc, nro_doc, des_razon, mto_anual, cNumero) VALUES "
                           "(6, ?, '2015', '0947', 0, 6, ?, ?, ?, '000000')"),
            { kRuc, ruc, razon, monto });
    }
};

// A file refused by the check pass stores nothing and registers no report.
TEST_F(CicloImportacionTest, UnArchivoMalFormadoSeRechazaEntero)
{
    const QString separador = QString::fromUtf8("Cada línea del archivo debe terminar con el separador |");
    const QString campos
        = QString::fromUtf8("El archivo de Importación no tiene el número de campos correctos");
    struct Fila {
        const char* nombre;
        QStringList lineas;
        QString mensaje;
    };
    const Fila casos[] = {
        { "segunda sin separador final", { gasto(kOtro, "A", "1"), kTercero + "|B|2" }, separador },
        { "linea en blanco en medio", { gasto(kOtro, "A", "1"), "", gasto(kTercero, "B", "2") }, separador },
        { "dos separadores", { gasto(kOtro, "A", "1"), kTercero + "|B|" }, campos },
        { "cuatro separadores", { gasto(kOtro, "A", "1") + "x|" }, campos },
    };
    for (const Fila& c : casos) {
        SCOPED_TRACE(c.nombre);
        mensajes.clear();
        archivo("GASTOSREP.TXT", c.lineas);
        const double antes = spool();
        EXPECT_FALSE(basic::CBool(anexo("3", "GASTOSREP.TXT")));
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, c.mensaje);
        EXPECT_EQ(mensajes.last().icon, win::vbCritical);
        EXPECT_EQ(mensajes.last().title, QString::fromUtf8("Importar Detalle de Gastos de Presentación"));
        EXPECT_EQ(spool(), antes);
        EXPECT_TRUE(gastos().isEmpty());
    }
}

// A line end closes the last line; an empty or blank line after it is a line without its
// separator, and refuses the whole file in every importer.
TEST_F(CicloImportacionTest, UnaLineaVaciaAlFinalRechazaElArchivo)
{
    const QString separador = QString::fromUtf8("Cada línea del archivo debe terminar con el separador |");
    const struct {
        const char* dialogo;
        QList<basic::Variant> extras;
        const char* archivo;
        QString linea;
        const char* tabla;
        QString mensaje;
    } casos[] = {
        { "frmImportarGastoPresent", { QString(), "3" }, "GASTOSREP.TXT", gasto(kOtro, "Andina", "1500"),
            "TMPF945GASREP", separador },
        { "frmImportarSocios", { "0" }, "SOCIOS.txt", "1|1|11111111|Uno|01/01/1980||1|01/01/2010|",
            "TMPF915SOCIOS", separador },
        { "frasiscasillasefimp", { "301" }, "301.TXT", "6|" + kOtro + "|0||||Andina|50000|", "TMPF915CASEF",
            QString::fromUtf8("Cada línea del archivo debe terminar con el separardor |") },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dialogo);
        for (const char* final : { "\r\n\r\n", "\r\n   \r\n", "\r\n\r\n\r\n" }) {
            mensajes.clear();
            bytes(c.archivo, basic::ToWindows1252(c.linea) + final);
            importar(c.dialogo, QString(), c.extras, c.archivo);
            EXPECT_EQ(mensajes.texts(), std::vector<QString> { c.mensaje });
            EXPECT_EQ(cuenta(c.tabla), 0);
        }
        mensajes.clear();
        bytes(c.archivo, basic::ToWindows1252(c.linea) + "\r\n");
        importar(c.dialogo, QString(), c.extras, c.archivo);
        EXPECT_TRUE(ultima.completa);
        EXPECT_EQ(cuenta(c.tabla), 1);
    }
}

TEST_F(CicloImportacionTest, UnArchivoVacioLoDiceCadaImportadorASuManera)
{
    const struct {
        const char* dialogo;
        QList<basic::Variant> extras;
        const char* archivo;
        QString mensaje;
    } casos[] = {
        { "frmImportarGastoPresent", { QString(), "3" }, "GASTOSREP.TXT",
            "El archivo a importar no contiene datos " },
        { "frmImportarSocios", { "0" }, "SOCIOS.txt",
            "Error Número 62 - " + basic::RuntimeError(62).description() },
        { "frasiscasillasefimp", { "301" }, "301.TXT",
            "Error Número 62 - " + basic::RuntimeError(62).description() },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dialogo);
        mensajes.clear();
        const double antes = spool();
        bytes(c.archivo, QByteArray());
        importar(c.dialogo, QString(), c.extras, c.archivo);
        EXPECT_EQ(mensajes.texts(), std::vector<QString> { c.mensaje });
        EXPECT_EQ(spool(), antes);
    }
}

TEST_F(CicloImportacionTest, SinArchivosOSinEleccionNoImportaNada)
{
    anexo("3", QString()); // an empty folder
    EXPECT_EQ(mensajes.texts(), std::vector<QString> { "En el directorio no existen archivos a importar." });

    mensajes.clear();
    archivo("GASTOSREP.TXT", { gasto(kOtro, "A", "1") });
    anexo("3", QString()); // kind 3 closes after Aceptar even so
    EXPECT_EQ(mensajes.texts(), std::vector<QString> { "Debe seleccionar el archivo a importar" });
    EXPECT_EQ(mensajes.last().icon, win::vbInformation);
    EXPECT_TRUE(gastos().isEmpty());
}

// How the file's text is read: one byte that is not UTF-8 in a UTF-8 file (with its byte-order
// mark) changes only its own line, which the checks reject for its characters, and the accents of
// every other line stand; a spreadsheet's "Unicode text" (UTF-16 with its mark, either byte order)
// is read as the lines it holds.
TEST_F(CicloImportacionTest, CadaLineaSeLeeEnSuCodificacion)
{
    const QString lineas = gasto(kOtro, QString::fromUtf8("Compañía Minera Señor"), "100") + "\r\n"
        + gasto(kTercero, QString::fromUtf8("León Pérez"), "200") + "\r\n";
    const QStringList guardadas { kTercero + QString::fromUtf8("|LEÓN PÉREZ|200"),
        kOtro + QString::fromUtf8("|COMPAÑÍA MINERA SEÑOR|100") };
    const auto utf16 = [&](QStringEncoder::Encoding e, bool marca = true) {
        QStringEncoder codificador(e, marca ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        return QByteArray(codificador.encode(lineas));
    };
    const struct {
        const char* nombre;
        QByteArray bytes;
        QStringList filas;
        int rechazados;
    } casos[] = {
        { "UTF-8 con un byte malo", "\xEF\xBB\xBF" + lineas.toUtf8() + "20100113610|Andina \xA4 SAC|300|\r\n",
            guardadas, 1 },
        { "UTF-16 LE", utf16(QStringEncoder::Utf16LE), guardadas, 0 },
        { "UTF-16 BE", utf16(QStringEncoder::Utf16BE), guardadas, 0 },
        { "UTF-16 LE sin marca", utf16(QStringEncoder::Utf16LE, false), guardadas, 0 },
        { "UTF-16 BE sin marca", utf16(QStringEncoder::Utf16BE, false), guardadas, 0 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF945GASREP"));
        mensajes.clear();
        bytes("GASTOSREP.TXT", c.bytes);
        anexo("3", "GASTOSREP.TXT");
        EXPECT_TRUE(ultima.completa);
        EXPECT_EQ(gastos(), c.filas);
        EXPECT_EQ(ultima.conteo.rechazados, c.rechazados);
        if (c.rechazados)
            EXPECT_EQ(mensajesReporte(),
                QStringList { "     RUC              20100113610         "
                    + QString::fromUtf8("La Razón Social tiene caracteres no válidos.") });
    }
}

// Which files are text: a few stray NUL bytes, wherever they are (before or after the first
// 4 KB, at the start, middle or end of a line, after the last line end), make only their own
// lines rejected, each named by its number in the report, and every other line is stored; UTF-16
// without its mark is read, a stray zero character in it too. A file that is not text (UTF-32,
// a workbook, an image, a zip, a file mostly of zeros, even when its zeros come after 4 KB of
// text) is refused whole with a message that names what it holds, not with the separator's
// message; nothing is stored and no report registered.
TEST_F(CicloImportacionTest, UnNuloSueltoRechazaSuLineaYSoloLoQueNoEsTextoSeRechazaEntero)
{
    const QString nulo(1, QChar(0));
    const QString uno = gasto(kOtro, "Andina", "100");
    const QString dos = gasto(kTercero, QString::fromUtf8("León Pérez"), "200");
    const QString tres = gasto("20100113610", "Minera", "300");
    const auto w = [](const QStringList& lineas) {
        return basic::ToWindows1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };
    const QByteArray relleno(5000, ' '); // blanks after the first line's last separator
    const QStringList todas { "20100113610|MINERA|300", kTercero + QString::fromUtf8("|LEÓN PÉREZ|200"),
        kOtro + "|ANDINA|100" };
    const QStringList sinDos { todas.at(0), todas.at(2) };
    const auto error = [](const QString& ruc, int linea) {
        return "     RUC              " + ruc.leftJustified(20) + QStringLiteral(" La línea ")
            + QString::number(linea) + QString::fromUtf8(" tiene caracteres no válidos (nulos).");
    };
    const auto utf16 = [&](QStringEncoder::Encoding e, const QStringList& lineas) {
        return QByteArray(QStringEncoder(e).encode(lineas.join(QStringLiteral("\r\n"))));
    };
    const QByteArray libro = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(16, '\0')
        + QByteArray("\x3E\0\x03\0\xFE\xFF\x09\0\x06\0", 10) + QByteArray(486, '\xFF');
    const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 29)
        + QByteArray("\x90\x91\x68\x36\xA5\x3C\x7E\x12").repeated(40);
    struct Caso {
        const char* nombre;
        QByteArray bytes;
        const char* noTexto; // the encoding its refusal names, or none when it is read
        QStringList guardadas;
        QStringList reporte;
    };
    const Caso casos[] = {
        { "al inicio de una linea", w({ uno, nulo + dos, tres }), nullptr, sinDos, { error(kTercero, 2) } },
        { "a media linea, antes de 4 KB", w({ uno, dos.left(16) + nulo + dos.mid(16), tres }), nullptr,
            sinDos, { error(kTercero, 2) } },
        { "a media linea, pasados 4 KB",
            basic::ToWindows1252(uno) + relleno + w({ QString(), dos.left(16) + nulo + dos.mid(16), tres }),
            nullptr, sinDos, { error(kTercero, 2) } },
        { "en la ultima linea, tras su separador", w({ uno, dos }) + basic::ToWindows1252(tres + nulo),
            nullptr, todas.mid(1), { error("20100113610", 3) } },
        { "tras el ultimo fin de linea", w({ uno, dos, tres }) + QByteArray(1, '\0'), nullptr, todas,
            { error(QString(), 4) } },
        { "dos en lineas distintas",
            w({ uno.left(14) + nulo + uno.mid(14), dos, QString(tres).replace("300", "3" + nulo + "0") }),
            nullptr, { todas.at(1) }, { error(kOtro, 1), error("20100113610", 3) } },
        { "UTF-16 LE sin marca", utf16(QStringEncoder::Utf16LE, { uno, dos, tres }), nullptr, todas, {} },
        { "UTF-16 BE sin marca", utf16(QStringEncoder::Utf16BE, { uno, dos, tres }), nullptr, todas, {} },
        { "UTF-16 LE sin marca, con un caracter nulo",
            utf16(QStringEncoder::Utf16LE, { uno, nulo + dos, tres }), nullptr, sinDos,
            { error(kTercero, 2) } },
        { "UTF-32 LE", QStringEncoder(QStringEncoder::Utf32LE).encode(uno + "\r\n"), "UTF-32 LE", {}, {} },
        { "UTF-32 BE", QStringEncoder(QStringEncoder::Utf32BE).encode(uno + "\r\n"), "UTF-32 BE", {}, {} },
        { "libro de Excel", libro, "binaria", {}, {} },
        { "imagen PNG", png, "binaria", {}, {} },
        { "zip", QByteArray("PK\x03\x04\0\0\0\0\x08\0", 10) + QByteArray(200, '\0'), "binaria", {}, {} },
        { "casi todo ceros", w({ uno }) + QByteArray(300, '\0'), "binaria", {}, {} },
        { "ceros tras 4 KB de texto",
            basic::ToWindows1252(uno) + relleno + w({ QString() }) + QByteArray(9000, '\0'), "binaria", {},
            {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF945GASREP"));
        mensajes.clear();
        const double antes = spool();
        bytes("GASTOSREP.TXT", c.bytes);
        anexo("3", "GASTOSREP.TXT");
        EXPECT_EQ(gastos(), c.guardadas);
        if (c.noTexto) {
            EXPECT_EQ(mensajes.texts(),
                std::vector<QString> {
                    QString::fromUtf8("El archivo a importar no es un archivo de texto (codificación ")
                    + QString::fromLatin1(c.noTexto)
                    + QString::fromUtf8("). Guárdelo como texto ANSI, UTF-8 o Unicode.") });
            EXPECT_EQ(spool(), antes);
            continue;
        }
        EXPECT_TRUE(ultima.completa);
        EXPECT_EQ(ultima.conteo.rechazados, c.reporte.size());
        EXPECT_EQ(mensajesReporte(), c.reporte);
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DEC_CON_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DEC_CON_ASAN)
constexpr bool kConAddressSanitizer = true;
#else
constexpr bool kConAddressSanitizer = false;
#endif

// A large file is read as a stream, a line at a time, not held whole: here 32 MB whose last line
// the check pass refuses, after reading the rest.
TEST_F(CicloImportacionTest, UnArchivoGrandeSeLeeComoUnaCorriente)
{
    const QByteArray linea
        = gasto(kOtro, "Proveedor con un nombre largo de varias palabras SAC", "1500").toLatin1();
    {
        QFile f(carpeta.filePath(QStringLiteral("0947") + kRuc + QStringLiteral("GASTOSREP.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray bloque = (linea + "\r\n").repeated(1000);
        while (f.size() < 32 * 1024 * 1024)
            f.write(bloque);
        f.write(linea.chopped(1));
    }
    const auto kb = [](const char* campo) {
        QFile f(QStringLiteral("/proc/self/status"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& l : f.readAll().split('\n'))
            if (l.startsWith(campo))
                return l.mid(qsizetype(qstrlen(campo))).trimmed().split(' ').first().toLongLong();
        return -1LL;
    };
    QFile pico(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(pico.open(QIODevice::WriteOnly));
    const qint64 antes = kb("VmRSS:");
    pico.write("5"); // the peak starts again from here
    pico.close();
    anexo("3", "GASTOSREP.TXT");
    EXPECT_EQ(mensajes.texts(),
        std::vector<QString> {
            QString::fromUtf8("Cada línea del archivo debe terminar con el separador |") });
    // A file held whole takes several times its size (bytes, text, lines); here the dialog and a
    // line at a time take a few MB, well under half of it. Under AddressSanitizer freed memory
    // stays resident in its quarantine, so the resident peak measures that and not the reading.
    if (!kConAddressSanitizer)
        EXPECT_LT(kb("VmHWM:") - antes, 16 * 1024) << "kB above the size before the run";
    EXPECT_TRUE(gastos().isEmpty());
}

// A separator beyond character 255 makes that line a rejected line; the others are imported.
TEST_F(CicloImportacionTest, UnaLineaDeMasDe255CaracteresEsUnaLineaRechazada)
{
    archivo("GASTOSREP.TXT", { gasto(kOtro, QString(300, u'A'), "10"), gasto(kTercero, "Sur", "20") });
    EXPECT_FALSE(basic::CBool(anexo("3", "GASTOSREP.TXT")));
    EXPECT_EQ(gastos(), QStringList { kTercero + "|SUR|20" });
    EXPECT_EQ(ultima.conteo.rechazados, 1);
    EXPECT_EQ(mensajesReporte(),
        QStringList { "     RUC              " + kOtro
            + QString::fromUtf8("          La línea tiene más de 255 caracteres.") });
}

// 44 report lines: 43 on the first page, the page break, the second page's header, the last line
// on line 8 of page 2.
TEST_F(CicloImportacionTest, ElReportePasaDePaginaTrasCincuentaLineas)
{
    QStringList lineas;
    for (int i = 0; i < 44; ++i)
        lineas << QStringLiteral("201513|%1|").arg(i);
    archivo("131.TXT", lineas);
    anexo("9", "131.TXT", "131");
    const QString texto = basic::FromWindows1252(reporte());
    EXPECT_EQ(texto.count(QStringLiteral("\r\npNuevaHoja\r\n")), 1);
    const QStringList t = textos();
    ASSERT_EQ(t.size(), 7 + 43 + 7 + 1);
    EXPECT_TRUE(t.at(50).endsWith("Pag . 2")) << t.at(50).toStdString();
    const QStringList crudas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const auto ultimaLinea = reports::LeerLineaReporte(crudas.last());
    EXPECT_EQ(ultimaLinea.y, 700 + 270 * 8);
    EXPECT_EQ(ultimaLinea.pagina, 1);
    EXPECT_TRUE(ultimaLinea.texto.startsWith("     201513        43"));
}

// Salir while a file runs stops it between two lines: what the run wrote is undone, the stored
// rows keep their values, and the dialog closes.
TEST_F(CicloImportacionTest, UnaCorridaDetenidaDejaTodoComoEstaba)
{
    guardarGasto(kTercero, "ANTES", "5");
    QStringList lineas { gasto(kTercero, "Despues", "7") };
    for (int i = 0; i < 300; ++i)
        lineas << gasto(kOtro, QStringLiteral("Linea %1").arg(i), "10");
    archivo("GASTOSREP.TXT", lineas);
    const basic::Variant estado = importar(QStringLiteral("frmImportarGastoPresent"), QString(),
        { QString(), "3" }, "GASTOSREP.TXT", [](imports::DialogoImportacion& d) {
            QTimer::singleShot(0, &d, [&d] { d.cmCancelar->setValue(true); });
        });
    EXPECT_TRUE(ultima.detenida);
    EXPECT_FALSE(ultima.completa);
    EXPECT_FALSE(basic::CBool(estado));
    EXPECT_EQ(gastos(), QStringList { kTercero + "|ANTES|5" });
    EXPECT_TRUE(vistas.isEmpty());
}

// A write that fails half way (here refused by the database) ends the run with its error and
// undoes the lines already written: the stored row keeps its old values.
TEST_F(CicloImportacionTest, UnaEscrituraFallidaDejaTodoComoEstaba)
{
    guardarGasto(kTercero, "ANTES", "5");
    shared::db().ExecuteRaw(
        QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON TMPF945GASREP WHEN NEW.nro_doc = '")
        + kOtro + QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'refusado'); END"));
    archivo("GASTOSREP.TXT", { gasto(kTercero, "Despues", "7"), gasto(kOtro, "Andina", "10") });
    EXPECT_FALSE(basic::CBool(anexo("3", "GASTOSREP.TXT")));
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_TRUE(mensajes.last().text.startsWith(QString::fromUtf8("Error Número ")))
        << mensajes.last().text.toStdString();
    // The message and the counts say that nothing of the run was stored.
    EXPECT_TRUE(
        mensajes.last().text.endsWith(QString::fromUtf8("\nNo se grabó ningún registro del archivo.")))
        << mensajes.last().text.toStdString();
    EXPECT_EQ(etiquetas, "0  Registros Adicionados./0  Registros Modificados./0  Registros Rechazados.");
    EXPECT_EQ(gastos(), QStringList { kTercero + "|ANTES|5" });
    EXPECT_TRUE(vistas.isEmpty());
}

// Another program writing the database: the run ends with the engine's "currently locked"
// (not the failed opening of 3051) and nothing of it stays.
TEST_F(CicloImportacionTest, OtroProgramaQueEscribeDejaLaCorridaSinHacer)
{
    guardarGasto(kTercero, "ANTES", "5");
    jet::OpenOptions espera;
    espera.busyTimeoutMs = 200;
    shared::UsarBaseDatos(jet::Database::open(ws.dbPath(), espera));
    auto otro = ws.openDb();
    otro->BeginTrans();
    archivo("GASTOSREP.TXT", { gasto(kTercero, "Despues", "7"), gasto(kOtro, "Andina", "10") });
    EXPECT_FALSE(basic::CBool(anexo("3", "GASTOSREP.TXT")));
    otro->Rollback();
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_TRUE(mensajes.last().text.contains(QStringLiteral("3218"))
        && mensajes.last().text.contains(QStringLiteral("Could not update; currently locked.")))
        << mensajes.last().text.toStdString();
    EXPECT_EQ(gastos(), QStringList { kTercero + "|ANTES|5" });
    EXPECT_EQ(spool(), 0);
}

// The asset assistants copy the grid only when the import says it ran clean; a failed or
// refused run says so and leaves the grid as the dialog's load left it.
TEST_F(CicloImportacionTest, ElGridDeActivosSoloCambiaConUnaCorridaCompleta)
{
    shared::gaImporta(1, 1) = QStringLiteral("antes");
    archivo("317.TXT", { "1|10|20|30|40|50|60|70|80|90|", "2|1|1|1|1|1|1|1|1" });
    EXPECT_FALSE(basic::CBool(anexo("6", "317.TXT", "317")));
    EXPECT_EQ(shared::gaImporta(1, 1), QString());

    archivo("317.TXT", { "1|10|20|30|40|50|60|70|80|90|" });
    EXPECT_TRUE(basic::CBool(anexo("6", "317.TXT", "317")));
    EXPECT_EQ(shared::gaImporta(1, 8), "(80)");
    EXPECT_EQ(etiquetas, "1  Registros Adicionados./0  Registros Modificados./0  Registros Rechazados.");
}

// Kinds 6 to 11 stay open; a second Aceptar imports the file again into a new report, and the
// rentals it already holds are not added twice: the line is counted and reported as not stored,
// neither added nor modified. The same goes for a line repeated within one file.
TEST_F(CicloImportacionTest, UnSegundoAceptarNoDuplicaLosAlquileres)
{
    const QString linea = "6|" + kOtro + "|1200|1|1|ABC123|||||||||||||";
    archivo("ALQUILERES.TXT", { linea });
    QStringList reportes;
    importar(QStringLiteral("frmImportarGastoPresent"), QString(), { QString(), "11" }, "ALQUILERES.TXT",
        [&](imports::DialogoImportacion& d) {
            d.cmdTransferir->setValue(true);
            reportes << d.Ultima().reporte;
        });
    reportes << ultima.reporte;
    EXPECT_EQ(cuenta("TMPF947ALQUILER"), 1);
    EXPECT_NE(reportes.at(0), reportes.at(1));
    EXPECT_EQ(etiquetas, "0  Registros Adicionados./0  Registros Modificados./1  Registros Rechazados.");
    const QString nota = "     RUC              " + kOtro
        + QString::fromUtf8("         Ya existe el mismo alquiler. No se agrega de nuevo");
    EXPECT_EQ(mensajesReporte(), QStringList { nota });
    EXPECT_EQ(mensajes.texts(), std::vector<QString> { "Carga satisfactoria" });
    EXPECT_EQ(vistas, QStringList { reportes.at(1) + "|Vprevia" });

    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF947ALQUILER"));
    archivo("ALQUILERES.TXT", { linea, linea });
    anexo("11", "ALQUILERES.TXT");
    EXPECT_EQ(cuenta("TMPF947ALQUILER"), 1);
    EXPECT_EQ(etiquetas, "1  Registros Adicionados./0  Registros Modificados./1  Registros Rechazados.");
    EXPECT_EQ(mensajesReporte(), QStringList { nota });
}

// The dialog opens in the folder the user last imported from, else in the home folder (never the
// root); a run that fails shows no counts of the run before it.
TEST_F(CicloImportacionTest, AbreEnLaUltimaCarpetaYUnFalloNoMuestraConteosViejos)
{
    const auto abrir = [this] {
        QString carpetaAlAbrir;
        QString unidad;
        modal.expectWindow<imports::DialogoImportacion>([&](imports::DialogoImportacion& d) {
            carpetaAlAbrir = d.DirDirectorio->Path();
            unidad = d.Drive1->Drive();
            d.cmCancelar->setValue(true);
        });
        shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmImportarGastoPresent"), QString(), QString(), false,
            QString(), { QString(), "11" });
        return std::pair { carpetaAlAbrir, unidad };
    };
    EXPECT_EQ(abrir().first, QDir::homePath());

    archivo("ALQUILERES.TXT", { "6|" + kOtro + "|1200|1|1|ABC123|||||||||||||" });
    importar(QStringLiteral("frmImportarGastoPresent"), QString(), { QString(), "11" }, "ALQUILERES.TXT",
        [&](imports::DialogoImportacion& d) {
            d.cmdTransferir->setValue(true);
            EXPECT_EQ(d.lblTransferidos->Caption(), "1  Registros Adicionados.");
            archivo("ALQUILERES.TXT", { "6|" + kOtro + "|1200|1|1|ABC123|||||||||||||x" });
        });
    EXPECT_EQ(etiquetas, "0  Registros Adicionados./0  Registros Modificados./0  Registros Rechazados.");

    const auto [ultimaCarpeta, unidad] = abrir();
    EXPECT_EQ(ultimaCarpeta, QDir::cleanPath(carpeta.path()));
    EXPECT_TRUE(ultimaCarpeta.startsWith(unidad));

    shared::RecordarCarpetaImportacion(carpeta.filePath(QStringLiteral("ya-no-existe")));
    EXPECT_EQ(abrir().first, QDir::homePath());
}

// With 99 partners listed, three new ones: two are stored, the limit is said, the run ends.
TEST_F(CicloImportacionTest, ElLimiteDeSociosTerminaLaCorrida)
{
    archivo("SOCIOS.txt",
        { "1|1|11111111|Uno|01/01/1980||1|01/01/2010|", "1|1|22222222|Dos|01/01/1980||1|01/01/2010|",
            "1|1|33333333|Tres|01/01/1980||1|01/01/2010|" });
    importar(QStringLiteral("frmImportarSocios"), QString(), { "99" }, "SOCIOS.txt");
    EXPECT_EQ(cuenta("TMPF915SOCIOS"), 2);
    EXPECT_EQ(etiquetas, "2  Registros Adicionados./0  Registros Modificados./0  Registros Rechazados.");
    EXPECT_EQ(mensajes.texts(),
        (std::vector<QString> {
            "Solo deben registrarse los 100 principales socios", "Carga satisfactoria " }));
}

// A period without a UIT row is an error of the run, not a threshold of 0.
TEST_F(CicloImportacionTest, SinUITLaImportacionDeContrapartesFalla)
{
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM PARAM WHERE Numero = '404'"));
    archivo("301.TXT", { "6|" + kOtro + "|0||||Andina|50000|" });
    importar(QStringLiteral("frasiscasillasefimp"), QString(), { "301" }, "301.TXT");
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_TRUE(mensajes.last().text.startsWith(QString::fromUtf8("Error Número 3021 - ")));
    EXPECT_EQ(cuenta("TMPF915CASEF"), 0);
}

} // namespace
