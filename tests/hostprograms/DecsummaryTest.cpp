// decsummary started as a process on a workspace with a stored return.
#include "AyudaProgramas.h"

#include "support/ImpresionQt.h"
#include "support/VariableDeEntorno.h"
#include "support/Workspace.h"

#include "jet/Database.h"
#include "jet/Transaction.h"
#include "shared/core/Spool.h"
#include "win/ProfileString.h"
#include "win/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hostprogtest;

namespace
{

// A return paid by cheque with a bank of the catalogue, rectifying, with amounts.
void grabarDeclaracionCheque(jet::Database& db, const QString& periodo = QStringLiteral("2015"))
{
    grabarDeclaracion(db,
        { { QStringLiteral("bcolibrad"), QStringLiteral("09") },
            { QStringLiteral("nrocheque"), QStringLiteral(" 00045678 ") },
            { QStringLiteral("cheque"), QStringLiteral("1234") },
            { QStringLiteral("Efectivo"), QStringLiteral(" ") }, { QStringLiteral("estado"), 0 },
            { QStringLiteral("rectifica"), QStringLiteral("1") } },
        { { QStringLiteral("146"), QStringLiteral("1000") }, { QStringLiteral("165"), QStringLiteral("234") },
            { QStringLiteral("180"), QStringLiteral("1234") },
            { QStringLiteral("181"), QStringLiteral("-5") },
            { QStringLiteral("100"), QStringLiteral("999") } },
        periodo);
}

QString clave(const QString& periodo = QStringLiteral("201500"))
{
    return QStringLiteral("0947") + periodo + QStringLiteral("1NC000123");
}

class DecsummaryTest : public test::WorkspaceTest
{
protected:
    std::unique_ptr<jet::Database> db = ws.openDb();

    QStringList filasSpool()
    {
        QStringList filas;
        auto rs
            = db->OpenRecordset(QStringLiteral("SELECT * FROM SPOOL ORDER BY Archivo"), jet::dbOpenSnapshot);
        for (; !rs->IsEOF(); rs->MoveNext())
            filas << QStringList { rs->Fields(QStringLiteral("CodRep")).Value().text(),
                rs->Fields(QStringLiteral("Secuencia")).Value().text(),
                rs->Fields(QStringLiteral("Archivo")).Value().text(),
                rs->Fields(QStringLiteral("Fecha")).Value().text(),
                rs->Fields(QStringLiteral("Usuario")).Value().text(),
                rs->Fields(QStringLiteral("TIP_DOC_D")).Value().text(),
                rs->Fields(QStringLiteral("Doc_id_d")).Value().text() }
                         .join(u'|');
        return filas;
    }

    QString traza() const { return ws.sysPath() + QStringLiteral("Trace.txt"); }

    // The stored return summarised once, as a good run leaves it: the report and host folders
    // then.
    std::pair<QMap<QString, QByteArray>, QMap<QString, QByteArray>> resumirBien()
    {
        grabarDeclaracionCheque(*db);
        EXPECT_EQ(ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() }).estado, 0);
        return { contenidoCarpeta(ws.rptDir()), contenidoCarpeta(ws.tmpDir()) };
    }

    // decsummary started with its trace file a pipe that no one reads: the run stops at its first
    // trace line, its positioned report being written beside the report folder. Null when the
    // run did not get there.
    std::unique_ptr<QProcess> iniciarDetenido()
    {
        QFile::remove(traza());
        if (::mkfifo(QFile::encodeName(traza()).constData(), 0600) != 0) {
            ADD_FAILURE() << "mkfifo " << traza().toStdString();
            return nullptr;
        }
        auto proceso = iniciar(ws, QStringLiteral("decsummary"), { lineaComando() });
        QStringList escritos;
        for (int i = 0; i < 1000 && escritos.isEmpty(); ++i) {
            QThread::msleep(10);
            escritos = QDir(ws.rptDir()).entryList(QDir::Files | QDir::Hidden);
        }
        if (escritos.size() != 1
            || !escritos.first().startsWith(QStringLiteral(".VQN070.PRN.nuevo-decsummary-"))) {
            ADD_FAILURE() << "written: " << escritos.join(u' ').toStdString();
            return nullptr;
        }
        return proceso;
    }

    // The register rows whose report is not a file in the report folder.
    QStringList reportesFaltantes()
    {
        QStringList faltan;
        auto rs = db->OpenRecordset(QStringLiteral("SELECT Archivo FROM SPOOL"), jet::dbOpenSnapshot);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QString archivo = rs->Fields(0).Value().text();
            if (!QFileInfo(ws.rptDir() + archivo).isFile())
                faltan << archivo;
        }
        return faltan;
    }
};

// The three report files and the host's copy, byte for byte, for an annual return
// paid by cheque and a monthly one paid in cash without amounts.
TEST_F(DecsummaryTest, WritesTheSummaryFilesOfAStoredReturn)
{
    struct Caso {
        const char* nombre;
        QString periodoLinea;
        std::function<void(jet::Database&)> grabar;
    };
    const QList<Caso> casos {
        { "cheque-anual", QStringLiteral("201500"), [](jet::Database& d) { grabarDeclaracionCheque(d); } },
        { "efectivo-mensual", QStringLiteral("201512"),
            [](jet::Database& d) {
                grabarDeclaracion(d,
                    { { QStringLiteral("bcolibrad"), QStringLiteral(" ") },
                        { QStringLiteral("Efectivo"), QStringLiteral("500") },
                        { QStringLiteral("cheque"), QStringLiteral(" ") } },
                    {}, QStringLiteral("201512"));
            } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        test::Workspace w;
        {
            auto d = w.openDb();
            caso.grabar(*d);
        }
        const QStringList enTmp = contenidoCarpeta(w.tmpDir()).keys(); // the workspace's own files
        const Corrida c = ejecutar(w, QStringLiteral("decsummary"), { lineaComando(caso.periodoLinea) });
        EXPECT_EQ(c.estado, 0) << c.error.toStdString();
        EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
        const QString k = clave(caso.periodoLinea);
        compararConGolden(QLatin1String(caso.nombre), QStringLiteral("posicionado.PRN"),
            leerArchivo(w.rptDir() + QStringLiteral("00000001.PRN")));
        compararConGolden(QLatin1String(caso.nombre), QStringLiteral("flujo.PRN"),
            leerArchivo(w.rptDir() + k + QStringLiteral(".PRN")));
        compararConGolden(QLatin1String(caso.nombre), QStringLiteral("resumen.txt"),
            leerArchivo(w.rptDir() + k + QStringLiteral(".txt")));
        // The host integrator's copy is the converted file itself; no other file is left.
        EXPECT_EQ(leerArchivo(w.tmpDir() + k + QStringLiteral(".TXT")),
            leerArchivo(w.rptDir() + k + QStringLiteral(".txt")));
        EXPECT_EQ(contenidoCarpeta(w.rptDir()).keys(),
            (QStringList {
                QStringLiteral("00000001.PRN"), k + QStringLiteral(".PRN"), k + QStringLiteral(".txt") }));
        QStringList esperados = enTmp + QStringList { k + QStringLiteral(".TXT") };
        esperados.sort();
        EXPECT_EQ(contenidoCarpeta(w.tmpDir()).keys(), esperados);
    }
}

} // namespace

namespace
{

// A failure a test provokes: `provocar` causes it and returns what undoes it.
struct Falla {
    const char* que;
    std::function<std::function<void()>()> provocar;
    QString motivo;
};

// Another program holding the database's write lock until what is returned runs.
std::function<void()> tomarEscritura(jet::Database& db)
{
    auto escritura = std::make_shared<jet::Transaction>(db);
    db.Execute(QStringLiteral("UPDATE CONT SET Nombre = Nombre WHERE Doc_id_d = '-'"));
    return [escritura] { escritura->rollback(); };
}

// Each run registers one row under VQN070 with the next numbers, leaves a new positioned
// file, replaces the flow text of its key and adds two trace lines.
TEST_F(DecsummaryTest, EachRunRegistersTheNextReportAndTracesItsQuery)
{
    grabarDeclaracionCheque(*db);
    // A report of the interactive program registered earlier took file number 7.
    db->Execute(
        QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, Doc_id_d) "
                       "VALUES ('VQN069', '000003', '00000007.PRN', '2016-01-02', 'X', '6', ?)"),
        { QString::fromLatin1(kRuc) });
    for (int i = 0; i < 2; ++i) {
        const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
        ASSERT_EQ(c.estado, 0) << c.error.toStdString();
    }
    const QString ruc15 = QString::fromLatin1(kRuc).leftJustified(15);
    EXPECT_EQ(filasSpool(),
        (QStringList { QStringLiteral("VQN069|000003|00000007.PRN|02/01/2016|X|6|") + QLatin1String(kRuc),
            QStringLiteral("VQN070|000001|00000008.PRN|15/03/2016 09:05:07|CONTADOR|06|") + ruc15,
            QStringLiteral("VQN070|000002|00000009.PRN|15/03/2016 09:05:07|CONTADOR|06|") + ruc15 }));
    EXPECT_EQ(leerArchivo(ws.rptDir() + QStringLiteral("00000008.PRN")),
        leerArchivo(ws.rptDir() + QStringLiteral("00000009.PRN")));
    const QString consulta
        = QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d=6 AND Doc_id_d='20100047218'  AND "
                         "PERIODO='2015' AND Formulario='0947'");
    EXPECT_EQ(lineasDe(ws.sysPath() + QStringLiteral("Trace.txt")), QStringList(4, consulta));
}

// Busy loops on every processor while the object lives, so that the runs of a test share a
// machine that has no time to spare.
class MaquinaOcupada
{
public:
    MaquinaOcupada()
    {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
            m_hilos.emplace_back([](std::stop_token parar) {
                volatile unsigned long n = 0;
                while (!parar.stop_requested())
                    n = n + 1;
            });
    }

private:
    std::vector<std::jthread> m_hilos;
};

// Runs started at the same moment on a busy machine, while the interactive program registers
// its own reports on its connection, never fail on the register's lock and never share a file
// number. The runs and the registrations wait for the lock as the programs do: the short wait
// the test programs set elsewhere is for tests that meet a lock on purpose, and on a busy disk
// a queue of short transactions, each one durable commit, can outlast it.
TEST_F(DecsummaryTest, RunsAtTheSameTimeNeverShareAReportNumber)
{
    grabarDeclaracionCheque(*db);
    const support::VariableDeEntorno esperaDeLosProgramas("DEC_LOCK_WAIT_MS", std::nullopt);
    const MaquinaOcupada ocupada;
    constexpr int procesos = 6;
    std::vector<std::future<Corrida>> corridas;
    for (int i = 0; i < procesos; ++i)
        corridas.push_back(std::async(std::launch::async, [this, i] {
            // Each run its own code, so that only the register is shared between them.
            const QString linea = lineaComando(QStringLiteral("201500"), QString::fromLatin1(kRuc),
                QStringLiteral("1"), QStringLiteral("NC%1").arg(i));
            return ejecutar(ws, QStringLiteral("decsummary"), { linea }, QStringLiteral("run%1").arg(i));
        }));
    // Meanwhile the interactive program registers its reports, one after another, until the
    // runs are over.
    const auto terminadas = [&] {
        return std::ranges::all_of(corridas,
            [](auto& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    };
    auto otra = ws.openDb();
    int registrosPropios = 0;
    for (; registrosPropios < 200 && (registrosPropios < 4 || !terminadas()); ++registrosPropios) {
        try {
            shared::RegistrarSpoolEn(*otra, QStringLiteral("VQN069"), basic::Variant::fromInteger(6),
                QString::fromLatin1(kRuc), QStringLiteral("CONTADOR"), QDateTime::currentDateTime());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "registration " << registrosPropios << ": " << e.what();
        }
        QThread::msleep(10);
    }
    for (auto& f : corridas) {
        const Corrida c = f.get();
        EXPECT_EQ(c.estado, 0) << c.error.toStdString();
    }
    QSet<QString> archivos;
    QSet<QString> secuenciasResumen;
    auto rs = db->OpenRecordset(
        QStringLiteral("SELECT Archivo, Secuencia, CodRep FROM SPOOL"), jet::dbOpenSnapshot);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        archivos << rs->Fields(0).Value().text();
        if (rs->Fields(2).Value().text() == QLatin1String("VQN070")) {
            secuenciasResumen << rs->Fields(1).Value().text();
            EXPECT_TRUE(QFileInfo::exists(ws.rptDir() + rs->Fields(0).Value().text()));
        }
    }
    EXPECT_EQ(archivos.size(), procesos + registrosPropios);
    EXPECT_EQ(secuenciasResumen.size(), procesos);
}

// A run that fails early (another program holds the write lock), in the middle (an amount
// that cannot be read) or late (the host's folder cannot take the copy) leaves the last good
// summary whole: its report files, its converted text and the host's copy, byte for byte,
// and nothing of its own, not even a register row. The next good run replaces them.
TEST_F(DecsummaryTest, AFailedRunLeavesTheLastGoodSummaryWhole)
{
    grabarDeclaracionCheque(*db);
    const auto enTmp = contenidoCarpeta(ws.tmpDir()); // the workspace's own files
    ASSERT_EQ(ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() }).estado, 0);
    const auto rpt = contenidoCarpeta(ws.rptDir());
    const auto tmp = contenidoCarpeta(ws.tmpDir());
    ASSERT_EQ(rpt.keys(),
        (QStringList { QStringLiteral("00000001.PRN"), clave() + QStringLiteral(".PRN"),
            clave() + QStringLiteral(".txt") }));
    ASSERT_EQ(tmp.size(), enTmp.size() + 1);

    const QString carpetaHost = QDir::cleanPath(ws.tmpDir());
    const Falla fallas[] = {
        { "another program holds the write lock", [&] { return tomarEscritura(*db); },
            QStringLiteral("SPOOL") },
        { "an amount that cannot be read",
            [&] {
                db->Execute(QStringLiteral("UPDATE DET SET I_VALOR = '12x' WHERE CASILLA = '146'"));
                return std::function<void()>([&] {
                    db->Execute(QStringLiteral("UPDATE DET SET I_VALOR = '1000' WHERE CASILLA = '146'"));
                });
            },
            QStringLiteral("casilla 146") },
        { "the host's folder cannot take the copy",
            [&] {
                EXPECT_TRUE(QDir().rename(carpetaHost, carpetaHost + QStringLiteral(".fuera")));
                return std::function<void()>(
                    [&] { EXPECT_TRUE(QDir().rename(carpetaHost + QStringLiteral(".fuera"), carpetaHost)); });
            },
            QStringLiteral("No se pudo dejar") },
    };
    for (const Falla& f : fallas) {
        SCOPED_TRACE(f.que);
        const std::function<void()> deshacer = f.provocar();
        const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
        deshacer();
        EXPECT_EQ(c.estado, 1);
        EXPECT_TRUE(c.error.contains(f.motivo)) << c.error.toStdString();
        EXPECT_TRUE(
            c.error.contains(QStringLiteral("Los archivos de un resumen anterior quedan como estaban.")))
            << c.error.toStdString();
        EXPECT_EQ(contenidoCarpeta(ws.rptDir()), rpt);
        EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), tmp);
        EXPECT_EQ(filasSpool().size(), 1);
    }

    db->Execute(QStringLiteral("UPDATE DET SET I_VALOR = '2000' WHERE CASILLA = '146'"));
    const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 0) << c.error.toStdString();
    const auto nuevo = contenidoCarpeta(ws.rptDir());
    EXPECT_EQ(nuevo.size(), 4); // a positioned file of its own beside the first
    const QString convertido = clave() + QStringLiteral(".txt");
    EXPECT_NE(nuevo.value(convertido), rpt.value(convertido));
    EXPECT_TRUE(nuevo.value(convertido).contains("2,000"));
    auto tmpNuevo = enTmp;
    tmpNuevo.insert(clave() + QStringLiteral(".TXT"), nuevo.value(convertido));
    EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), tmpNuevo);
}

// A run that registers its report and then cannot put the host's copy in place (a folder holds
// its name) says so: the report it registered and its file, what became of each file (the flow
// text replaced, the converted text, deleted since the last run, new, the host's copy not made)
// and that the summary is to be generated again. The folder is left as it was.
TEST_F(DecsummaryTest, ARunThatFailsPastItsRegistrationSaysWhatItLeft)
{
    grabarDeclaracionCheque(*db);
    ASSERT_EQ(ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() }).estado, 0);
    const auto rpt = contenidoCarpeta(ws.rptDir());
    const QString flujo = ws.rptDir() + clave() + QStringLiteral(".PRN");
    const QString convertido = ws.rptDir() + clave() + QStringLiteral(".txt");
    ASSERT_TRUE(QFile::remove(convertido));
    const QString copia = ws.tmpDir() + clave() + QStringLiteral(".TXT");
    ASSERT_TRUE(QFile::remove(copia));
    ASSERT_TRUE(QDir().mkpath(copia + QStringLiteral("/dentro")));
    const auto tmp = contenidoCarpeta(ws.tmpDir());
    db->Execute(QStringLiteral("UPDATE DET SET I_VALOR = '2000' WHERE CASILLA = '146'"));

    const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 1);
    EXPECT_EQ(c.error.toStdString(),
        QStringLiteral(
            "Presentación Varquela: No se pudo generar el resumen de la declaración.\n"
            "No se pudo dejar el resumen: Error 75: no se pudo poner en su lugar el archivo %1: hay "
            "una carpeta con ese nombre\n"
            "El reporte queda registrado en SPOOL con el archivo %2.\n"
            "Queda reemplazado el archivo %3.\n"
            "Queda creado el archivo %4.\n"
            "No se creó el archivo %1.\n"
            "Vuelva a generar el resumen de la declaración.\n")
            .arg(copia, ws.rptDir() + QStringLiteral("00000002.PRN"), flujo, convertido)
            .toStdString());
    EXPECT_EQ(filasSpool().size(), 2);
    EXPECT_EQ(reportesFaltantes(), QStringList());
    const auto nuevo = contenidoCarpeta(ws.rptDir());
    EXPECT_EQ(nuevo.keys(),
        (QStringList { QStringLiteral("00000001.PRN"), QStringLiteral("00000002.PRN"),
            clave() + QStringLiteral(".PRN"), clave() + QStringLiteral(".txt") }));
    for (const QString& nombre : { clave() + QStringLiteral(".PRN"), clave() + QStringLiteral(".txt") }) {
        EXPECT_NE(nuevo.value(nombre), rpt.value(nombre)) << nombre.toStdString();
        EXPECT_TRUE(nuevo.value(nombre).contains("2,000")) << nombre.toStdString();
    }
    EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), tmp);
    EXPECT_TRUE(QFileInfo(copia).isDir());
    EXPECT_EQ(QDir(copia).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("dentro") });
}

// Every file of a run reaches the disk before its report is registered: whichever of them cannot
// be flushed (a preloaded library fails its fsync), the run registers nothing, names the file as
// the user knows it (the positioned report has no name of its own yet) and leaves the last good
// summary whole, byte for byte.
TEST_F(DecsummaryTest, EveryFileIsFlushedBeforeTheReportIsRegistered)
{
    const auto [rpt, tmp] = resumirBien();
    ASSERT_FALSE(HasFailure());
    db->Execute(QStringLiteral("UPDATE DET SET I_VALOR = '2000' WHERE CASILLA = '146'"));
    struct Caso {
        QString carpeta; // where the file is written, beside the one it stands for
        QString nombre; // its name there
        QString enMensaje; // how the message names it
    };
    const Caso casos[] = {
        { ws.rptDir(), QStringLiteral("VQN070.PRN"),
            QStringLiteral("el nuevo reporte numerado de ") + ws.rptDir() },
        { ws.rptDir(), clave() + QStringLiteral(".PRN"),
            QStringLiteral("el archivo ") + ws.rptDir() + clave() + QStringLiteral(".PRN") },
        { ws.rptDir(), clave() + QStringLiteral(".txt"),
            QStringLiteral("el archivo ") + ws.rptDir() + clave() + QStringLiteral(".txt") },
        { ws.tmpDir(), clave() + QStringLiteral(".TXT"),
            QStringLiteral("el archivo ") + ws.tmpDir() + clave() + QStringLiteral(".TXT") },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.enMensaje.toStdString());
        const QString aparte = QFileInfo(caso.carpeta).canonicalFilePath() + QStringLiteral("/.")
            + caso.nombre + QStringLiteral(".nuevo-decsummary-*");
        const Corrida c = ejecutarSinGrabar(ws, QStringLiteral("decsummary"), { lineaComando() }, { aparte });
        EXPECT_EQ(c.estado, 1);
        EXPECT_TRUE(
            c.error.endsWith(QStringLiteral("\nNo se pudo grabar el resumen: Error 75: no se pudo grabar en "
                                            "el disco %1: el disco no pudo leer o escribir los datos\n"
                                            "Los archivos de un resumen anterior quedan como estaban.\n")
                                 .arg(caso.enMensaje)))
            << c.error.toStdString();
        EXPECT_EQ(filasSpool().size(), 1);
        EXPECT_EQ(contenidoCarpeta(ws.rptDir()), rpt);
        EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), tmp);
    }
}

// A folder that cannot be flushed (a preloaded library fails its fsync) is reported with what is
// in place: the report folder's, as the report is numbered, takes the report back out and
// registers nothing; the host's folder's, past the registration, leaves the registered report
// and the replaced files, which the message names.
TEST_F(DecsummaryTest, AFolderThatCannotBeFlushedIsReportedWithWhatIsInPlace)
{
    const auto [rpt, tmp] = resumirBien();
    ASSERT_FALSE(HasFailure());
    db->Execute(QStringLiteral("UPDATE DET SET I_VALOR = '2000' WHERE CASILLA = '146'"));
    const auto fallaCarpeta = [](const QString& carpeta) {
        return QStringLiteral(
            "no se pudo grabar en el disco la carpeta %1: el disco no pudo leer o escribir los "
            "datos\n")
            .arg(QDir::cleanPath(carpeta));
    };

    Corrida c = ejecutarSinGrabar(
        ws, QStringLiteral("decsummary"), { lineaComando() }, { QFileInfo(ws.rptDir()).canonicalFilePath() });
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(c.error.endsWith(QStringLiteral("\nNo se pudo registrar el reporte en SPOOL: Error 75: ")
        + fallaCarpeta(ws.rptDir())
        + QStringLiteral("Los archivos de un resumen anterior quedan como estaban.\n")))
        << c.error.toStdString();
    EXPECT_EQ(filasSpool().size(), 1);
    EXPECT_EQ(contenidoCarpeta(ws.rptDir()), rpt);
    EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), tmp);

    c = ejecutarSinGrabar(
        ws, QStringLiteral("decsummary"), { lineaComando() }, { QFileInfo(ws.tmpDir()).canonicalFilePath() });
    EXPECT_EQ(c.estado, 1);
    const QString copia = ws.tmpDir() + clave() + QStringLiteral(".TXT");
    EXPECT_TRUE(c.error.endsWith(QStringLiteral("\nNo se pudo dejar el resumen: Error 75: ")
        + fallaCarpeta(ws.tmpDir())
        + QStringLiteral("El reporte queda registrado en SPOOL con el archivo %1.\n"
                         "Quedan reemplazados los archivos %2, %3, %4.\n"
                         "Vuelva a generar el resumen de la declaración.\n")
              .arg(ws.rptDir() + QStringLiteral("00000002.PRN"),
                  ws.rptDir() + clave() + QStringLiteral(".PRN"),
                  ws.rptDir() + clave() + QStringLiteral(".txt"), copia)))
        << c.error.toStdString();
    EXPECT_EQ(filasSpool().size(), 2);
    EXPECT_EQ(reportesFaltantes(), QStringList());
    EXPECT_TRUE(leerArchivo(copia).contains("2,000"));
}

// A commit that fails (the database's journal has reached the file-size limit, and the message
// says so) takes the report it had put in place under its number back out: no row, no numbered
// file, and the last good summary whole. The next run takes that number.
TEST_F(DecsummaryTest, ACommitThatFailsLeavesNoNumberedReport)
{
    const auto [rpt, tmp] = resumirBien();
    ASSERT_FALSE(HasFailure());

    // Room for the run's files, which are smaller, and not for one page of the journal: the
    // database is written to at the commit alone.
    const Corrida c
        = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() }, QStringLiteral("run"), 4096);
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(c.error.endsWith(QStringLiteral(
        "\nNo se pudo registrar el reporte en SPOOL: Error 3000: No se pudo escribir en la base "
        "de datos %1: el archivo llegó a su tamaño máximo\n"
        "Los archivos de un resumen anterior quedan como estaban.\n")
                                     .arg(ws.dbPath())))
        << c.error.toStdString();
    EXPECT_EQ(contenidoCarpeta(ws.rptDir()).keys(), rpt.keys());
    EXPECT_EQ(contenidoCarpeta(ws.rptDir()), rpt);
    EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), tmp);
    EXPECT_EQ(filasSpool().size(), 1);

    ASSERT_EQ(ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() }).estado, 0);
    EXPECT_TRUE(QFileInfo(ws.rptDir() + QStringLiteral("00000002.PRN")).isFile());
    EXPECT_EQ(reportesFaltantes(), QStringList());
}

// A return that is not stored: the message says so, and no earlier summary of it stays where
// the host integrator reads it. A run that does its work leaves the host an empty summary, with
// empty reports and their register row; one that fails besides (another program holds the write
// lock, the trace cannot be written) deletes the earlier reports, registers nothing and leaves
// the host an empty copy too, since the host looks for it.
TEST_F(DecsummaryTest, AReturnNotStoredLeavesNoEarlierSummaryOfIt)
{
    const QString copia = ws.tmpDir() + clave() + QStringLiteral(".TXT");
    const QStringList anteriores { copia, ws.rptDir() + clave() + QStringLiteral(".PRN"),
        ws.rptDir() + clave() + QStringLiteral(".txt") };
    const auto dejarAnteriores = [&] {
        for (const QString& ruta : anteriores) {
            QFile anterior(ruta);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("un resumen anterior\r\n");
        }
    };
    const QString noExiste = QStringLiteral(
        "No existe la declaración grabada del formulario 0947 para el documento 20100047218 y el "
        "periodo 201500.");

    dejarAnteriores();
    Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(c.error.contains(noExiste + QStringLiteral("\nQueda vacío el archivo ") + copia))
        << c.error.toStdString();
    auto rpt = contenidoCarpeta(ws.rptDir());
    EXPECT_EQ(rpt.keys(),
        (QStringList { QStringLiteral("00000001.PRN"), clave() + QStringLiteral(".PRN"),
            clave() + QStringLiteral(".txt") }));
    for (const QByteArray& contenido : rpt)
        EXPECT_TRUE(contenido.isEmpty());
    EXPECT_EQ(leerArchivo(copia), QByteArray());
    EXPECT_EQ(filasSpool().size(), 1);
    const auto tmp = contenidoCarpeta(ws.tmpDir());

    const QString traza = ws.sysPath() + QStringLiteral("Trace.txt");
    const Falla fallas[] = {
        { "another program holds the write lock", [&] { return tomarEscritura(*db); },
            QStringLiteral("No se pudo registrar el reporte en SPOOL: Error 3218") },
        { "the trace cannot be written",
            [&] {
                QFile::remove(traza);
                EXPECT_TRUE(QDir().mkdir(traza));
                return std::function<void()>([&] { EXPECT_TRUE(QDir().rmdir(traza)); });
            },
            QStringLiteral("No se pudo escribir la traza") },
    };
    for (const Falla& f : fallas) {
        SCOPED_TRACE(f.que);
        dejarAnteriores();
        const std::function<void()> deshacer = f.provocar();
        c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
        deshacer();
        EXPECT_EQ(c.estado, 1);
        EXPECT_TRUE(c.error.contains(noExiste + u'\n' + f.motivo)) << c.error.toStdString();
        EXPECT_EQ(c.error.count(f.motivo), 1) << c.error.toStdString();
        EXPECT_TRUE(c.error.endsWith(QStringLiteral("No queda ningún resumen anterior de esta declaración.\n"
                                                    "Queda vacío el archivo ")
            + copia + QStringLiteral(".\n")))
            << c.error.toStdString();
        EXPECT_EQ(contenidoCarpeta(ws.rptDir()).keys(), QStringList { QStringLiteral("00000001.PRN") });
        EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), tmp);
        EXPECT_EQ(filasSpool().size(), 1);
    }
}

// A run killed while it writes its positioned report (held at its first trace line) leaves no
// register row for that report; the next run removes the hidden file it left and registers its
// own report.
TEST_F(DecsummaryTest, AKilledRunRegistersNothingAndItsFilesGoWithTheNextRun)
{
    grabarDeclaracionCheque(*db);
    const auto proceso = iniciarDetenido();
    ASSERT_TRUE(proceso);
    proceso->kill();
    ASSERT_TRUE(proceso->waitForFinished());
    EXPECT_EQ(reportesFaltantes(), QStringList());
    EXPECT_EQ(filasSpool().size(), 0);

    QFile::remove(traza());
    const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 0) << c.error.toStdString();
    EXPECT_EQ(contenidoCarpeta(ws.rptDir()).keys(),
        (QStringList { QStringLiteral("00000001.PRN"), clave() + QStringLiteral(".PRN"),
            clave() + QStringLiteral(".txt") }));
    EXPECT_EQ(reportesFaltantes(), QStringList());
    EXPECT_EQ(filasSpool().size(), 1);
}

// A run takes the register's lock only to number its written report: while it reads the return
// and writes its files (held at its first trace line), the interactive program registers a report
// at once, and the run then takes the next number.
TEST_F(DecsummaryTest, ARunWritingItsFilesLeavesTheRegisterFree)
{
    grabarDeclaracionCheque(*db);
    const auto proceso = iniciarDetenido();
    ASSERT_TRUE(proceso);
    EXPECT_NO_THROW(shared::RegistrarSpoolEn(*db, QStringLiteral("VQN069"), basic::Variant::fromInteger(6),
        QString::fromLatin1(kRuc), QStringLiteral("CONTADOR"), QDateTime::currentDateTime()));
    // A reader of the pipe lets the run go on.
    const int lector = ::open(QFile::encodeName(traza()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lector, 0);
    EXPECT_TRUE(proceso->waitForFinished());
    ::close(lector);
    EXPECT_EQ(proceso->exitCode(), 0) << proceso->readAllStandardError().toStdString();
    QStringList archivos;
    for (const QString& fila : filasSpool())
        archivos << fila.section(u'|', 0, 0) + u' ' + fila.section(u'|', 2, 2);
    EXPECT_EQ(archivos,
        (QStringList { QStringLiteral("VQN069 00000001.PRN"), QStringLiteral("VQN070 00000002.PRN") }));
    EXPECT_EQ(leerArchivo(ws.rptDir() + QStringLiteral("00000002.PRN")),
        leerArchivo(
            QStringLiteral(DEC_SOURCE_DIR "/tests/golden/hostprograms/cheque-anual/posicionado.PRN")));
}

// A positioned report that cannot be put in place (a folder holds its name): the run fails,
// registers nothing and leaves no file of its own.
TEST_F(DecsummaryTest, AReportThatCannotBePutInPlaceIsNotRegistered)
{
    grabarDeclaracionCheque(*db);
    const auto enTmp = contenidoCarpeta(ws.tmpDir());
    ASSERT_TRUE(QDir(ws.rptDir()).mkdir(QStringLiteral("00000001.PRN")));
    const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(c.error.contains(QStringLiteral("00000001.PRN"))) << c.error.toStdString();
    EXPECT_EQ(filasSpool(), QStringList());
    EXPECT_EQ(reportesFaltantes(), QStringList());
    EXPECT_TRUE(contenidoCarpeta(ws.rptDir()).isEmpty());
    EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), enTmp);
}

// A stored return whose register or catalogue table is missing: the message names that table
// first and does not say the return is missing.
TEST_F(DecsummaryTest, AMissingTableIsReportedBeforeAnythingElse)
{
    grabarDeclaracionCheque(*db);
    // CONT alone, then PARAM as well (whose look-up comes first).
    for (const char* tabla : { "CONT", "PARAM" }) {
        SCOPED_TRACE(tabla);
        {
            db->Execute(QStringLiteral("DROP TABLE ") + QString::fromLatin1(tabla));
            const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
            EXPECT_EQ(c.estado, 1);
            const QString motivo = c.error.section(u'\n', 1, 1);
            EXPECT_TRUE(motivo.startsWith(QStringLiteral("No se pudo leer "))
                && motivo.contains(QStringLiteral("Error 3078"))
                && motivo.contains(QLatin1Char('\'') + QString::fromLatin1(tabla) + QLatin1Char('\'')))
                << c.error.toStdString();
            EXPECT_FALSE(c.error.contains(QStringLiteral("No existe la declaración")))
                << c.error.toStdString();
        }
    }
}

// A stored amount that is not a number is not shown as 0: the summary fails.
TEST_F(DecsummaryTest, AnAmountThatCannotBeReadFailsTheSummary)
{
    grabarDeclaracion(*db, { { QStringLiteral("Efectivo"), QStringLiteral("10") } },
        { { QStringLiteral("146"), QStringLiteral("12x") } });
    const auto enTmp = contenidoCarpeta(ws.tmpDir());
    const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(c.error.contains(QStringLiteral("casilla 146"))) << c.error.toStdString();
    EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), enTmp);
    EXPECT_TRUE(contenidoCarpeta(ws.rptDir()).isEmpty());
}

TEST_F(DecsummaryTest, SecondCopyIsRefusedWithoutTouchingAnything)
{
    grabarDeclaracionCheque(*db);
    const win::SingleInstance primera(QStringLiteral("decsummary"), carpetaRuntime(ws));
    ASSERT_FALSE(primera.PrevInstance());
    const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(
        c.error.contains(QStringLiteral("Presentación Varquela: La aplicación ya se encuentra en Ejecución")))
        << c.error.toStdString();
    EXPECT_TRUE(filasSpool().isEmpty());
    EXPECT_TRUE(QDir(ws.rptDir()).isEmpty());
}

// A database that is empty, damaged or held by another writer: named as such, left as
// it was, and no report of the failed run left behind.
TEST_F(DecsummaryTest, ADamagedOrLockedDatabaseLeavesNoReport)
{
    grabarDeclaracionCheque(*db);
    const QString base = ws.dbPath();
    {
        // Another program writing: the register cannot take its number.
        jet::Transaction escritura(*db);
        db->Execute(QStringLiteral("UPDATE CONT SET Nombre = Nombre WHERE Doc_id_d = '-'"));
        const Corrida r = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
        escritura.rollback();
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(r.error.contains(QStringLiteral("SPOOL"))) << r.error.toStdString();
        EXPECT_TRUE(QDir(ws.rptDir()).isEmpty()) << QDir(ws.rptDir()).entryList().join(u' ').toStdString();
        EXPECT_TRUE(filasSpool().isEmpty());
    }
    db.reset();
    for (const QByteArray& contenido : { QByteArray(), QByteArray(8192, 'x') }) {
        SCOPED_TRACE(contenido.size());
        for (const char* archivo : { "", "-wal", "-shm" })
            QFile::remove(base + QString::fromLatin1(archivo));
        {
            QFile f(base);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenido);
        }
        const Corrida r = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(r.error.contains(QStringLiteral("Unrecognized database format")))
            << r.error.toStdString();
        EXPECT_EQ(leerArchivo(base), contenido);
        EXPECT_TRUE(QDir(ws.rptDir()).isEmpty());
    }
}

TEST_F(DecsummaryTest, DatabaseThatCannotBeOpenedEndsTheProgram)
{
    ASSERT_TRUE(win::WritePrivateProfileString(
        QStringLiteral("Options"), QStringLiteral("DBName"), QStringLiteral("NOEXISTE.DB"), ws.iniPath()));
    const Corrida c = ejecutar(ws, QStringLiteral("decsummary"), { lineaComando() });
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(c.error.startsWith(QStringLiteral("Error de Conección: "))) << c.error.toStdString();
    EXPECT_TRUE(QDir(ws.rptDir()).isEmpty());
}

} // namespace
