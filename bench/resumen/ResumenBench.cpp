// Times decsummary's run (the program's whole start procedure, called in this process) on a
// stored return, in a workspace that keeps the given number of earlier reports, beside the same
// run in a workspace that keeps none: the cost of a run must not grow with the reports kept. The
// reports are kept as earlier runs leave them, each a file with its row in SPOOL (in a workspace
// made with decsetup, which indexes the register's numbering), and then as files alone, which
// shows the report folder's share apart from the register's.
// Each run summarises the return under a code of its own, so its flow text, its conversion and
// the host's copy are new names, looked up in their folders before they exist, as a new summary's.
#include "InitWorkspace.h"
#include "Muestras.h"
#include "hostprograms/ProgramasHost.h"
#include "jet/Database.h"
#include "platform/win/MsgBox.h"
#include "tests/support/VariableDeEntorno.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <time.h>

namespace
{

const QString kRuc = QStringLiteral("20100047218");

double CpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A workspace with a stored return paid by cheque and `reportes` earlier positioned reports in
// its report folder, each a file with its SPOOL row as earlier runs leave them, or the files
// alone (`registrados` false).
class Espacio
{
public:
    Espacio(int reportes, bool registrados)
        : m_rutas(m_dir.path())
    {
        hostsim::InitWorkspace(m_dir.path());
        const auto db = jet::Database::open(m_rutas.dbPath());
        db->BeginTrans();
        db->Execute(
            QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, cNumero, bcolibrad, "
                           "nrocheque, cheque, Efectivo, estado, rectifica) "
                           "VALUES (6, ?, '2015', '0947', '123456', '09', '00045678', '1234', ' ', 0, '1')"),
            { kRuc });
        for (const char* casilla : { "146", "165", "180", "181", "100" })
            db->Execute(QStringLiteral(
                            "INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, "
                            "idcasilla, cNumero) VALUES (6, ?, '2015', '0947', ?, '1000', '01', '000000')"),
                { kRuc, QString::fromLatin1(casilla) });
        const QByteArray contenido(2048, 'x');
        for (int i = 1; i <= reportes; ++i) {
            const QString archivo = QStringLiteral("%1.PRN").arg(i, 8, 10, QLatin1Char('0'));
            if (registrados)
                db->Execute(QStringLiteral(
                                "INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, "
                                "Doc_id_d) VALUES ('VQN070', ?, ?, '2016-03-15', 'CONTADOR', 6, ?)"),
                    { QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), archivo, kRuc });
            QFile f(m_rutas.rptDir() + archivo);
            if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size())
                throw std::runtime_error("cannot write a kept report");
        }
        db->CommitTrans();
    }

    // One run under the code `codigo`; false when it did not succeed.
    bool correr(const QString& codigo, Tiempos& t) const
    {
        const support::VariableDeEntorno windir("WINDIR", m_rutas.windowsDir().toLocal8Bit());
        const QString linea = QStringLiteral("06") + kRuc.leftJustified(15, u' ')
            + QStringLiteral("0947201500") + QStringLiteral("1") + codigo.leftJustified(8, u' ', true);
        const QString carpeta = QDir::currentPath();
        QElapsedTimer reloj;
        reloj.start();
        const double cpu = CpuMs();
        const int estado = hostprograms::EjecutarResumen({ linea });
        t.agregar(double(reloj.nsecsElapsed()) / 1e6, CpuMs() - cpu);
        QDir::setCurrent(carpeta); // the run makes the system folder the current one
        return estado == 0;
    }

    int archivosEnReportes() const { return int(QDir(m_rutas.rptDir()).entryList(QDir::Files).size()); }

private:
    QTemporaryDir m_dir;
    hostsim::RutasWorkspace m_rutas;
};

class SinMensajes : public win::MessagePresenter
{
public:
    int show(const win::MessageRequest& r) override { return r.defaultAnswer(); }
};

void BM_ResumenConReportesGuardados(benchmark::State& state)
{
    const win::ScopedMessagePresenter mensajes { std::make_shared<SinMensajes>() };
    QTemporaryDir runtime; // the program's single-instance lock
    QFile::setPermissions(
        runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const support::VariableDeEntorno xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const bool registrados = state.range(1) != 0;
    const Espacio vacio(0, registrados);
    const Espacio lleno(int(state.range(0)), registrados);
    Tiempos conReportes, sinReportes;
    int corrida = 0;
    for (auto _ : state) {
        // The two sides alternate, so that a busy moment of the machine falls on both alike.
        const QString codigo = QStringLiteral("NC%1").arg(++corrida, 6, 10, QLatin1Char('0'));
        const bool sinFalla = vacio.correr(codigo, sinReportes);
        if (!lleno.correr(codigo, conReportes) || !sinFalla)
            state.SkipWithError("the summary was not generated");
        state.SetIterationTime(conReportes.pared.ms.back() / 1000);
    }
    state.SetLabel(QStringLiteral("reportes_guardados=%1 filas_spool=%2 archivos_rpt=%3")
                       .arg(state.range(0))
                       .arg(registrados ? state.range(0) : 0)
                       .arg(lleno.archivosEnReportes())
                       .toStdString());
    FrenteAlLimite(state, "resumen", conReportes, sinReportes);
}
BENCHMARK(BM_ResumenConReportesGuardados)
    ->Args({ 30000, 1 })
    ->Args({ 30000, 0 })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

} // namespace
