// Times the opening of a stored return as the user waits for it: from Modificar's call of the
// opener until the return window stands shown and painted for the first time. The return's
// annex tables hold 0, 5,000 or 50,000 rows in all (a fifth in each of five families shown in
// grids), which every opening copies into the working tables and binds to the grids, besides
// the trial balance rebuilt over the whole chart of accounts. Beside it, in the same run, its
// limit: the same rows copied raw by SQLite in one transaction at the opening's sync level (per
// family DELETE + INSERT…SELECT of the columns the twins share, and the chart of accounts into
// the trial balance's working table), into plain tables on a plain connection; and the ratio of
// the two, by the clock and by the thread's processor time ("razon_cpu"), which a machine busy
// with other work does not skew.
// decform builds the next return window ahead while it is idle, so an opening takes that window
// and loads the return into it; between two openings the benchmark lets the program idle as a
// user's pause would. The first opening of the session, on the freshly opened workspace, is
// shown apart ("primera_ms", one run). Every other figure is printed twice: the best of its 8
// runs ("_mejor_ms") and their median ("_mediana_ms"): the openings ("abrir"), the time until
// the window stands loaded, before it is shown ("cargada"), the window's construction alone
// ("construir"), a whole opening right after another, which must build its own window
// ("abrir_en_frio"), and the limit ("limite"). The ratios divide the best by the best.
#include "BenchWorkspace.h"
#include "LimitePlano.h"
#include "Muestras.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/ModalRunner.h"
#include "platform/win/MsgBox.h"
#include "returnform/Frm917.h"
#include "shared/Abridores.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace
{

// The taxpayer of the stored return.
const QString kRuc = QStringLiteral("20100047218");

// One family's rows: the table and its own columns after the return key (i numbers the row).
struct Familia {
    const char* tabla;
    const char* columnas;
    QList<basic::Variant> (*valores)(int i);
};

// The calling thread's processor time in ms.
double CpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

QString n(int i)
{
    return QString::number(i);
}

const Familia kFamilias[] = {
    { "F915SOCIOS", "tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, porcentaje, cnumero",
        [](int i) { return QList<basic::Variant> { "01", 1, n(40000000 + i), "Socio " + n(i), "0.1", "000001" }; } },
    { "F915MERMAS", "ind_inf_tecnico, num_inf_tecnico, tip_documento, num_documento, mto_merma, cnumero",
        [](int i) { return QList<basic::Variant> { 1, n(i), 6, "20111111111", n(100 + i), "000001" }; } },
    { "F947VEHIC", "semana, cod_categ, des_placa, mto_adq, cod_condicion, cnumero",
        [](int i) { return QList<basic::Variant> { 1, "A2", "P" + n(i), "25000", "1", "000001" }; } },
    { "F947ALQUILER", "correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, cnumero",
        [](int i) { return QList<basic::Variant> { i + 1, 6, "20111111111", "1200", 1, "01", "000001" }; } },
    { "F941MINERIA", "nro_anexo, nro_concesion, mto_imp_renta, cnumero",
        [](int i) { return QList<basic::Variant> { 1, "C" + n(i), "10", "000001" }; } },
};

void Sembrar(jet::Database& db, int porFamilia)
{
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES (6, ?, '2015', "
                              "'0947')"),
        { kRuc });
    db.Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) VALUES "
                              "(6, ?, '2015', '0947', '100', '1500')"),
        { kRuc });
    for (const Familia& f : kFamilias) {
        const int propias = QString::fromLatin1(f.columnas).count(',') + 1;
        const QString sql = QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) VALUES "
                                           "(6, ?, '2015', '0947'%3)")
                                .arg(QLatin1String(f.tabla), QLatin1String(f.columnas),
                                    QStringLiteral(", ?").repeated(propias));
        for (int i = 0; i < porFamilia; ++i)
            db.Execute(sql, QList<basic::Variant> { kRuc } + f.valores(i));
    }
    db.CommitTrans();
}

// The limit: every stored family with a working twin copied raw by the columns they share
// (the trial balance taking the chart of accounts of the return's plan, as the opening rebuilds
// it), all in one transaction committed at the opening's sync level (NORMAL), on a plain
// connection into plain tables made like the working twins (LimitePlano.h).
class Limite
{
public:
    Limite(jet::Database& db, bool plan1)
        : m_plana(db.Name())
    {
        for (const QString& t : db.TableNames()) {
            const QString trabajo = QStringLiteral("TMP") + t;
            if (t.startsWith(QLatin1String("TMP"), Qt::CaseInsensitive) || !db.TableExists(trabajo))
                continue;
            const jet::TableDef twin = db.GetTableDef(trabajo);
            const QString destino = QStringLiteral("\"limite_%1\"").arg(twin.name);
            m_plana.crearPlana(QStringLiteral("limite_") + twin.name, twin);
            if (t.compare(QLatin1String("F947BALANCE"), Qt::CaseInsensitive) == 0) {
                m_copias << qMakePair(destino,
                    QStringLiteral(
                        "INSERT INTO %1 (codigo, descrip) SELECT codigo, substr(trim(descrip), 1, 80) "
                        "FROM F925BALCUEN WHERE codigo <> '%2' AND plan = '%3' AND formulario = '0947' "
                        "AND ?1 IS NOT NULL ORDER BY codigo")
                        .arg(destino, plan1 ? QStringLiteral("891") : QStringLiteral("89"),
                            plan1 ? QStringLiteral("1") : QStringLiteral("2")));
                continue;
            }
            const jet::TableDef origen = db.GetTableDef(t);
            QStringList comunes;
            for (const jet::FieldDef& f : twin.fields)
                if (origen.indexOf(f.name) >= 0)
                    comunes << QLatin1Char('"') + f.name + QLatin1Char('"');
            m_copias << qMakePair(destino,
                QStringLiteral(
                    "INSERT INTO %1 (%2) SELECT %2 FROM \"%3\" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ?1 "
                    "AND PERIODO = '2015' AND FORMULARIO = '0947'")
                    .arg(destino, comunes.join(QStringLiteral(", ")), t));
        }
        m_plana.ejecutar("PRAGMA synchronous = NORMAL");
    }

    void correr(Tiempos& limite) const
    {
        QElapsedTimer reloj;
        reloj.start();
        const double cpu = CpuMs();
        m_plana.ejecutar("BEGIN IMMEDIATE");
        for (const auto& [destino, insertar] : m_copias) {
            m_plana.ejecutar("DELETE FROM " + destino.toUtf8());
            m_plana.ejecutar(insertar.toUtf8(), kRuc.toUtf8());
        }
        m_plana.ejecutar("COMMIT");
        limite.agregar(reloj.nsecsElapsed() / 1e6, CpuMs() - cpu);
    }

private:
    ConexionPlana m_plana;
    QList<QPair<QString, QString>> m_copias; // the plain table and the copy into it
};

// Runs the event loop, as a program waiting for the user does, until `hecho` or `ms` pass.
template <class F> void Pausa(F hecho, int ms = 10000)
{
    QEventLoop bucle;
    QElapsedTimer reloj;
    reloj.start();
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (hecho() || reloj.elapsed() >= ms)
            bucle.quit();
    });
    vigia.start(10);
    bucle.exec();
}

// The annex rows in the grids of the five families.
int Filas(returnform::Frm917& f)
{
    int filas = 0;
    for (const char* g : { "grdPricipalesSocios", "grdMermas", "grdVehiculos", "grdAlquileres", "grdMineria" })
        filas += f.grid(QString::fromLatin1(g)).RowCount();
    return filas;
}

// The program's own modal steps (ui::ExecModal), ended once the window's first paint is done:
// the first paint event of the window schedules the end, which runs when that paint has
// finished and the event loop is free again. The window is then hidden, which ends its modal
// loop, and the opener releases it as when the user leaves.
class HastaPintada : public QObject, public ui::ModalRunner
{
public:
    // Called when the window is loaded, before it is shown.
    std::function<void()> alCargar;
    // What the opening left: the window, read when it stands painted, before it goes.
    std::function<void(returnform::Frm917&)> alPintar;

    void run(ui::Form& form) override
    {
        alCargar();
        m_form = &form;
        m_pintada = false;
        qApp->installEventFilter(this);
        QTimer::singleShot(10000, &form, [&form] { form.hide(); }); // a window never painted ends too
        ui::ExecModal(form);
        qApp->removeEventFilter(this);
        m_form = nullptr;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_pintada && o->isWidgetType()
            && static_cast<QWidget*>(o)->window() == m_form) {
            m_pintada = true;
            ui::Form* form = m_form;
            QTimer::singleShot(0, form, [this, form] {
                alPintar(static_cast<returnform::Frm917&>(*form));
                form->hide();
            });
        }
        return false;
    }

private:
    ui::Form* m_form = nullptr;
    bool m_pintada = false;
};

// Runs of each side.
constexpr int kVeces = 8;

void BM_AbrirDeclaracion(benchmark::State& state)
{
    const int porFamilia = int(state.range(0));
    BenchWorkspace espacio;
    jet::Database& db = shared::db();
    Sembrar(db, porFamilia);

    returnform::RegistrarFrm917();
    QObject principal; // stands for decform's main window, which the window built ahead serves
    shared::PrepararVentanaDeclaracion(&principal);
    const auto corredor = std::make_shared<HastaPintada>();
    const auto anterior = ui::setModalRunner(corredor);

    int filas = 5 * porFamilia;
    bool plan1 = true;
    bool preparada = true;
    bool pintada = true;
    Tiempos primera, abiertas, cargadas, construir, enFrio;
    // One opening through the real opener, timed until its first paint is done.
    const auto abrir = [&](Tiempos& t) {
        QElapsedTimer reloj;
        reloj.start();
        const double cpu = CpuMs();
        bool hecho = false;
        corredor->alCargar = [&] {
            if (&t == &abiertas)
                cargadas.agregar(reloj.nsecsElapsed() / 1e6, CpuMs() - cpu);
        };
        corredor->alPintar = [&](returnform::Frm917& f) {
            t.agregar(reloj.nsecsElapsed() / 1e6, CpuMs() - cpu);
            hecho = true;
            plan1 = f.OptPlan(1).Value();
            filas = std::min(filas, Filas(f));
        };
        shared::AbrirDeclaracion(1, { kRuc, QStringLiteral("Compañía Minera") });
        pintada = pintada && hecho;
    };
    // The user's pause between two openings, in which the program waits for events and builds
    // the next window; it lasts until that window stands ready and styled.
    const auto pausa = [&] {
        Pausa([] { return shared::VentanaDeclaracionPreparada(); });
        Pausa([] { return false; }, 100);
        preparada = preparada && shared::VentanaDeclaracionPreparada();
    };

    pausa();
    abrir(primera);
    for (auto _ : state) {
        pausa();
        abrir(abiertas);
        abrir(enFrio); // at once: no window is ready yet
        QElapsedTimer reloj;
        reloj.start();
        const double cpu = CpuMs();
        {
            returnform::Frm917 nueva;
            construir.agregar(reloj.nsecsElapsed() / 1e6, CpuMs() - cpu);
        }
    }
    ui::setModalRunner(anterior);
    if (filas != 5 * porFamilia)
        state.SkipWithError("the annex rows did not reach the grids");
    if (!preparada)
        state.SkipWithError("no window was built ahead while the program was idle");
    if (!pintada)
        state.SkipWithError("an opening ended before its window was painted");
    Tiempos limite;
    const Limite corrida(db, plan1);
    for (int i = 0; i < kVeces; ++i)
        corrida.correr(limite);
    state.SetLabel(QStringLiteral("filas_anexo=%1").arg(filas).toStdString());
    state.counters["primera_ms"] = primera.pared.mejor();
    const std::pair<const char*, const Tiempos*> figuras[]
        = { { "abrir", &abiertas }, { "cargada", &cargadas }, { "construir", &construir },
              { "abrir_en_frio", &enFrio }, { "limite", &limite } };
    for (const auto& [nombre, t] : figuras) {
        state.counters[std::string(nombre) + "_mejor_ms"] = t->pared.mejor();
        state.counters[std::string(nombre) + "_mediana_ms"] = t->pared.mediana();
    }
    state.counters["razon"] = abiertas.pared.mejor() / limite.pared.mejor();
    state.counters["razon_cpu"] = abiertas.cpu.mejor() / limite.cpu.mejor();
    state.counters["razon_primera"] = primera.pared.mejor() / limite.pared.mejor();
}
BENCHMARK(BM_AbrirDeclaracion)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(kVeces);

} // namespace
