/*
 * Main window of the host simulator. It shows a tree of taxpayers with their stored and sent
 * returns read from the workspace database, the files of the TMP and RPT folders, a log, and
 * buttons that launch decform, decsummary and deccheck. One program runs at a time: iniciar
 * creates m_proceso, which closeEvent and actualizarBotones test, and alTerminar or a failed start
 * release it through soltarProceso. Every program end triggers refrescar, which rereads tree and
 * files and resets the buttons. Generating writes the sent tables through GenerarDeclaracion
 * before decsummary starts; checking records where and since when deccheck's result file should
 * appear.
 */
#include "HostMainWindow.h"

#include "Generar.h"
#include "LineaComando.h"
#include "SalidaProgramas.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "win/HostWindow.h"
#include "win/MsgBox.h"

#include <QCloseEvent>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <exception>

#include <unistd.h>

namespace hostsim {
namespace {

// The data roles start at Qt::UserRole, so they never clash with the roles the tree uses for its
// own texts.
enum Rol { RolTipo = Qt::UserRole, RolRuc, RolPeriodo, RolFormulario };

QString texto(jet::Recordset& rs, const char* campo)
{
    // Field values come back trimmed, so padded text columns display and compare without trailing
    // blanks.
    return rs.Fields(QString::fromLatin1(campo)).Value().text().trimmed();
}

} // namespace

QString RutaPrograma(const QString& nombre)
{
    // A program found on PATH wins over the build folders.
    const QString enPath = QStandardPaths::findExecutable(nombre);
    if (!enPath.isEmpty())
        return enPath;
    // hostsim lives in <build>/tools/hostsim and the programs in <build>/src/apps; tests
    // name the build folder in DEC_BINARY_DIR.
    QStringList candidatos{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../src/apps/") + nombre)};
    // The folder named by the environment variable is tried after the one reached from this
    // executable's folder.
    if (const QString build = qEnvironmentVariable("DEC_BINARY_DIR"); !build.isEmpty())
        candidatos << build + QStringLiteral("/src/apps/") + nombre;
    for (const QString& c : candidatos) {
        const QFileInfo fi(c);
        // Only an existing executable file counts, and the canonical path resolves the ../..
        // steps. An empty result means the program is not available, which the buttons and iniciar
        // treat as "not built".
        if (fi.isFile() && fi.isExecutable())
            return fi.canonicalFilePath();
    }
    return {};
}

HostMainWindow::HostMainWindow(const QString& workspaceDir, QWidget* parent)
    : QMainWindow(parent), m_rutas(workspaceDir)
{
    setWindowTitle(QStringLiteral("Zelmora"));
    resize(980, 680);

    m_arbol = new QTreeWidget;
    m_arbol->setHeaderLabels({QStringLiteral("RUC / declaración"), QStringLiteral("Nombre / detalle"),
                              QStringLiteral("Usuario")});
    m_arbol->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every change of the current row re-evaluates which buttons may be pressed.
    connect(m_arbol, &QTreeWidget::currentItemChanged, this, [this] { actualizarBotones(); });

    m_btnDecform = new QPushButton(QStringLiteral("Abrir decform"));
    m_btnGenerar = new QPushButton(QStringLiteral("Generar y resumir (decsummary)"));
    m_btnVerificar = new QPushButton(QStringLiteral("Verificar (deccheck)"));
    auto* btnRefrescar = new QPushButton(QStringLiteral("Actualizar"));
    connect(m_btnDecform, &QPushButton::clicked, this, [this] { abrirDecform(); });
    connect(m_btnGenerar, &QPushButton::clicked, this, [this] { generarYResumir(); });
    connect(m_btnVerificar, &QPushButton::clicked, this, [this] { verificar(); });
    connect(btnRefrescar, &QPushButton::clicked, this, [this] { refrescar(); });
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {m_btnDecform, m_btnGenerar, m_btnVerificar, btnRefrescar})
        botones->addWidget(b);
    botones->addStretch();

    m_archivos = new QListWidget;
    connect(m_archivos, &QListWidget::itemDoubleClicked, this, [this] { mostrarArchivo(); });
    m_bitacora = new QPlainTextEdit;
    m_bitacora->setReadOnly(true);
    m_bitacora->setFont(QFont(QStringLiteral("Liberation Mono"), 9));

    auto* abajo = new QSplitter(Qt::Horizontal);
    auto* panelArchivos = new QWidget;
    auto* la = new QVBoxLayout(panelArchivos);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(new QLabel(QStringLiteral("Archivos en TMP y RPT (doble clic para ver):")));
    la->addWidget(m_archivos);
    abajo->addWidget(panelArchivos);
    abajo->addWidget(m_bitacora);
    auto* vertical = new QSplitter(Qt::Vertical);
    vertical->addWidget(m_arbol);
    vertical->addWidget(abajo);

    auto* central = new QWidget;
    auto* lv = new QVBoxLayout(central);
    lv->addWidget(new QLabel(QStringLiteral("Workspace: ") + m_rutas.raiz));
    lv->addLayout(botones);
    lv->addWidget(vertical, 1);
    setCentralWidget(central);

    // While the window is not announced decform refuses to start: the log says so, and says when
    // this window takes over from another that announced it.
    m_anuncio = std::make_unique<win::HostWindowAnnouncer>(windowTitle());
    // anotar writes into m_bitacora, so the announcer is dealt with only once the log exists. The
    // refrescar call at the end likewise needs the tree, the file list and the buttons already
    // built.
    if (!m_anuncio->isAnnouncing())
        anotar(QStringLiteral("No se pudo anunciar la ventana \"%1\": %2").arg(windowTitle(), m_anuncio->errorString()));
    connect(m_anuncio.get(), &win::HostWindowAnnouncer::announced, this,
        [this] { anotar(QStringLiteral("La ventana \"%1\" se anuncia desde ahora.").arg(windowTitle())); });
    refrescar();
}

// Closing is refused while a program runs, so a program is still running here only when the
// window goes without being closed; this object owns it and it goes too.
HostMainWindow::~HostMainWindow()
{
    // The killed program gets up to three seconds to end before its QProcess, a child of this
    // window, is destroyed with it.
    if (m_proceso && m_proceso->state() != QProcess::NotRunning) {
        m_proceso->kill();
        m_proceso->waitForFinished(3000);
    }
}

void HostMainWindow::closeEvent(QCloseEvent* evento)
{
    // With no program running, the close goes through.
    if (!m_proceso) {
        evento->accept();
        return;
    }
    // The close is refused while any program runs. decform gets its own text because its user may
    // still have to save.
    evento->ignore();
    const QString porque = m_programaActual == u"decform"
        ? QStringLiteral("decform sigue abierto. Ciérrelo antes de cerrar esta ventana; si la declaración tiene "
                         "cambios sin grabar, decform le preguntará si desea guardarlos.")
        : QStringLiteral("%1 está en curso. Espere a que termine antes de cerrar esta ventana.")
              .arg(m_programaActual);
    anotar(QStringLiteral("No se cerró la ventana: ") + porque);
    // m_negativa holds the box's text only while the box is up. If the program ends meanwhile,
    // retirarNegativa finds the box by this text and closes it. The field is cleared once the box
    // returns, whichever way it closed.
    m_negativa = porque;
    win::MsgBox(porque, win::vbExclamation, windowTitle());
    m_negativa.clear();
}

// The box that refused to close the window speaks of the program that ran: once that program
// has ended the box would say something false, so it goes. The window then closes on the
// user's next close.
void HostMainWindow::retirarNegativa()
{
    if (m_negativa.isEmpty())
        return;
    // Looks among the top-level widgets for a visible message box with exactly this text. reject
    // closes it, and control goes back to closeEvent.
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (auto* caja = qobject_cast<QMessageBox*>(ventana); caja && caja->isVisible() && caja->text() == m_negativa)
            caja->reject();
}

void HostMainWindow::soltarProceso()
{
    // deleteLater is used because this runs from the process's own finished or errorOccurred
    // handler, so the object is deleted once control is back in the event loop. The null pointer
    // marks that no program runs.
    m_proceso->deleteLater();
    m_proceso = nullptr;
    retirarNegativa();
}

void HostMainWindow::refrescar()
{
    // The tree comes first, then the files, then the buttons, because the buttons depend on the
    // current row of the freshly read tree.
    llenarArbol();
    llenarArchivos();
    actualizarBotones();
}

void HostMainWindow::llenarArbol()
{
    // The row chosen stays chosen when the list is read again (after a program ends, say).
    QString elegida;
    if (const auto* actual = m_arbol->currentItem())
        elegida = claveFila(*actual);
    m_arbol->clear();
    try {
        // The database is opened for each reading and released at the end of the try. A failure is
        // logged and leaves the tree with the rows added before it.
        auto db = jet::Database::open(m_rutas.dbPath());
        auto cont = db->OpenRecordset(QStringLiteral("SELECT * FROM CONT ORDER BY Tip_doc_d, Doc_id_d"),
                                      jet::dbOpenSnapshot);
        for (; !cont->IsEOF(); cont->MoveNext()) {
            const QString ruc = texto(*cont, "Doc_id_d");
            auto* item = new QTreeWidgetItem(m_arbol, {ruc, texto(*cont, "Nombre"), texto(*cont, "Usuario")});
            item->setData(0, RolTipo, QStringLiteral("cont"));
            item->setData(0, RolRuc, ruc);
            auto cab = db->OpenRecordset(
                QStringLiteral("SELECT * FROM CAB WHERE DOC_ID_D=? ORDER BY PERIODO, FORMULARIO"),
                jet::dbOpenSnapshot, {ruc});
            for (; !cab->IsEOF(); cab->MoveNext()) {
                auto* h = new QTreeWidgetItem(item,
                    { QStringLiteral("Grabada %1 / %2")
                            .arg(texto(*cab, "PERIODO"), texto(*cab, "FORMULARIO")),
                        QStringLiteral("%1, cNumero %2")
                            .arg(TextoEstado(texto(*cab, "estado")), texto(*cab, "cNumero")) });
                // Stored returns carry their key in item data, and seleccion reads it from there.
                h->setData(0, RolTipo, QStringLiteral("cab"));
                h->setData(0, RolRuc, ruc);
                h->setData(0, RolPeriodo, texto(*cab, "PERIODO"));
                h->setData(0, RolFormulario, texto(*cab, "FORMULARIO"));
            }
            auto hcab = db->OpenRecordset(
                QStringLiteral("SELECT * FROM HCAB WHERE DOC_ID_D=? ORDER BY PERIODO, FORMULARIO, CORREL"),
                jet::dbOpenSnapshot, {ruc});
            for (; !hcab->IsEOF(); hcab->MoveNext()) {
                // FEC_ENV is formatted only when it holds a date; otherwise its text is shown as
                // it is.
                const auto fecha = hcab->Fields(QStringLiteral("FEC_ENV")).Value();
                auto* h = new QTreeWidgetItem(
                    item, {QStringLiteral("Enviada %1 / %2 #%3")
                               .arg(texto(*hcab, "PERIODO"), texto(*hcab, "FORMULARIO"), texto(*hcab, "CORREL")),
                           QStringLiteral("control %1, enviada %2, orden %3")
                               .arg(texto(*hcab, "CONTROL"),
                                    fecha.isDate() ? fecha.rawDate().toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                                                   : fecha.text(),
                                    texto(*hcab, "NORDEN"))});
                // Sent returns get only their kind, so they can never be chosen for generating or
                // checking.
                h->setData(0, RolTipo, QStringLiteral("hcab"));
            }
            item->setExpanded(true);
        }
    } catch (const std::exception& e) {
        anotar(QStringLiteral("No se pudo leer la base de datos: ") + QString::fromUtf8(e.what()));
    }
    if (elegida.isEmpty())
        return;
    // The first row whose key matches becomes current. Two rows with the same kind and texts under
    // the same parent cannot be told apart.
    for (QTreeWidgetItemIterator it(m_arbol); *it; ++it)
        if (claveFila(**it) == elegida) {
            m_arbol->setCurrentItem(*it);
            break;
        }
}

// What names a row of the list across readings: its kind and its texts.
QString HostMainWindow::claveFila(const QTreeWidgetItem& item)
{
    // Joins the kind, the first-column text and the parent's first-column text with |, and a
    // top-level row has an empty third part. For example, a stored 2015 return of form 0947 gives
    // cab|Grabada 2015 / 0947| followed by its taxpayer's RUC.
    return item.data(0, RolTipo).toString() + u'|' + item.text(0) + u'|'
        + (item.parent() ? item.parent()->text(0) : QString());
}

void HostMainWindow::llenarArchivos()
{
    m_archivos->clear();
    // TMP files are listed before RPT files, each folder with the most recently modified first.
    // The full path is kept in the item for mostrarArchivo.
    for (const QString& carpeta : {m_rutas.tmpDir(), m_rutas.rptDir()}) {
        const auto lista = QDir(carpeta).entryInfoList(QDir::Files, QDir::Time);
        for (const QFileInfo& fi : lista) {
            auto* item = new QListWidgetItem(QStringLiteral("%1/%2  (%3 bytes, %4)")
                                                 .arg(fi.dir().dirName(), fi.fileName())
                                                 .arg(fi.size())
                                                 .arg(fi.lastModified().toString(QStringLiteral("dd/MM hh:mm:ss"))),
                                             m_archivos);
            item->setData(Qt::UserRole, fi.absoluteFilePath());
        }
    }
}

void HostMainWindow::mostrarArchivo()
{
    const auto* item = m_archivos->currentItem();
    // No current item, or a file that cannot be opened, shows nothing and logs nothing.
    if (!item)
        return;
    QFile f(item->data(Qt::UserRole).toString());
    if (!f.open(QIODevice::ReadOnly))
        return;
    auto* dlg = new QDialog(this);
    // The dialog is modeless and deletes itself when closed, so several files can be open at once.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowTitle(QFileInfo(f).fileName());
    dlg->resize(760, 560);
    // The host's files are Windows-1252; those written for the user to open elsewhere are UTF-8.
    const QByteArray bytes = f.readAll();
    // Bytes that form valid UTF-8 are read as UTF-8, and anything else as Windows-1252. Plain
    // ASCII reads the same either way.
    auto* vista = new QPlainTextEdit(
        QByteArrayView(bytes).isValidUtf8() ? QString::fromUtf8(bytes) : basic::FromWindows1252(bytes));
    vista->setReadOnly(true);
    vista->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    vista->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(dlg))->addWidget(vista);
    dlg->show();
}

HostMainWindow::Seleccion HostMainWindow::seleccion() const
{
    const auto* item = m_arbol->currentItem();
    // Only a stored-return row yields a selection; a taxpayer row, a sent-return row or no row
    // returns an empty Seleccion.
    if (!item || item->data(0, RolTipo).toString() != u"cab")
        return {};
    return {item->data(0, RolRuc).toString(), item->data(0, RolPeriodo).toString(),
            item->data(0, RolFormulario).toString(), true};
}

void HostMainWindow::actualizarBotones()
{
    const bool hayDeclaracion = seleccion().valida;
    // A disabled button says why in its tool tip.
    auto preparar = [&](QPushButton* b, const char* programa, bool requiereDeclaracion) {
        // The first reason that applies wins: a program not built, then one already running, then
        // a missing return. An empty reason enables the button and clears its tip.
        QString porque;
        if (RutaPrograma(QString::fromLatin1(programa)).isEmpty())
            porque = QStringLiteral("%1 no está compilado.").arg(QLatin1String(programa));
        else if (m_proceso)
            porque = QStringLiteral("Espere a que termine %1.").arg(m_programaActual);
        else if (requiereDeclaracion && !hayDeclaracion)
            porque = QStringLiteral("Elija una declaración grabada en la lista.");
        b->setEnabled(porque.isEmpty());
        b->setToolTip(porque);
    };
    // decform needs no chosen return, while the other two work on the selected one.
    preparar(m_btnDecform, "decform", false);
    preparar(m_btnGenerar, "decsummary", true);
    preparar(m_btnVerificar, "deccheck", true);
}

bool HostMainWindow::abrirDecform()
{
    return iniciar(QStringLiteral("decform"), {});
}

bool HostMainWindow::generarYResumir()
{
    const Seleccion s = seleccion();
    if (!s.valida) {
        anotar(QStringLiteral("Elija una declaración grabada."));
        return false;
    }
    ResultadoGeneracion r;
    try {
        auto db = jet::Database::open(m_rutas.dbPath());
        // The database lives only inside the try, so by the time decsummary starts the sent rows
        // are committed and this connection is released. A failure logs its text and starts no
        // program.
        r = GenerarDeclaracion(*db, {s.ruc, s.periodo, s.formulario});
    } catch (const std::exception& e) {
        anotar(QStringLiteral("No se generó la declaración: ") + QString::fromUtf8(e.what()));
        return false;
    }
    anotar(QStringLiteral("Generada %1 %2/%3: correlativo %4, control %5, %6 filas copiadas")
               .arg(s.ruc, s.periodo, s.formulario, r.correl, r.control)
               .arg(r.filasCopiadas));
    for (const QString& a : r.avisos)
        anotar(QStringLiteral("  aviso: ") + a);
    // The tree is reread so the new sent return shows while decsummary runs.
    llenarArbol();
    // The command line carries the last eight digits of the ten-digit control: control 1000000001
    // passes 00000001.
    const QString linea = ArmarLineaComando(
        {.numeroDoc = s.ruc, .formulario = s.formulario, .periodo = PeriodoLinea(s.periodo), .codigo = r.control.right(8)});
    return iniciar(QStringLiteral("decsummary"), {linea});
}

bool HostMainWindow::verificar()
{
    const Seleccion s = seleccion();
    if (!s.valida) {
        anotar(QStringLiteral("Elija una declaración grabada."));
        return false;
    }
    const DatosLinea datos { .numeroDoc = s.ruc,
        .formulario = s.formulario,
        .periodo = PeriodoLinea(s.periodo),
        .codigo = QStringLiteral("00000000") };
    // The expected inconsistency list and the start time are kept for alTerminar, which judges the
    // check by that file and its time.
    m_listaRevision = m_rutas.tmpDir() + ClaveInconsistencias(datos) + QStringLiteral(".ERR");
    m_inicioRevision = QDateTime::currentDateTime();
    return iniciar(QStringLiteral("deccheck"), { ArmarLineaComando(datos) });
}

bool HostMainWindow::iniciar(const QString& programa, const QStringList& argumentos)
{
    // A second launch while a program runs is refused with a log line.
    if (m_proceso) {
        anotar(QStringLiteral("Espere a que termine %1.").arg(m_programaActual));
        return false;
    }
    const QString ruta = RutaPrograma(programa);
    if (ruta.isEmpty()) {
        anotar(QStringLiteral("%1 no está compilado.").arg(programa));
        return false;
    }
    // The QProcess is a child of this window, so it is destroyed with it if never released.
    m_proceso = new QProcess(this);
    m_programaActual = programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // WINDIR points the program at the workspace's Windows folder, and the working directory is
    // the workspace's system folder.
    env.insert(QStringLiteral("WINDIR"), m_rutas.windowsDir());
    m_proceso->setProcessEnvironment(env);
    m_proceso->setWorkingDirectory(m_rutas.sysPath());
    // The program runs in a session of its own, as a desktop starts programs: a hangup or Ctrl+C
    // at the terminal this window was started from ends this window only, and decform goes on to
    // ask about a return's unsaved changes when its user closes it.
    m_proceso->setChildProcessModifier([] { ::setsid(); });
    connect(m_proceso, &QProcess::finished, this, &HostMainWindow::alTerminar);
    connect(m_proceso, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // Only a failed start is handled here. QProcess emits no finished for a program that never
        // started, so this is where it gets released. Other errors come with finished and are
        // handled in alTerminar.
        if (e == QProcess::FailedToStart) {
            anotar(QStringLiteral("%1 no pudo iniciarse: %2").arg(m_programaActual, m_proceso->errorString()));
            soltarProceso();
            actualizarBotones();
        }
    });
    // The log shows the program and its arguments joined by spaces inside double quotes.
    anotar(QStringLiteral("$ %1 %2").arg(programa,
                                         argumentos.isEmpty() ? QString() : u'"' + argumentos.join(u' ') + u'"'));
    m_proceso->start(ruta, argumentos);
    // The buttons are updated right after start, so all of them are disabled while the program
    // runs.
    actualizarBotones();
    return true;
}

void HostMainWindow::alTerminar(int codigo, QProcess::ExitStatus estado)
{
    // Output is read first, because soltarProceso below schedules the QProcess for deletion. A
    // crash passes -1 as the code to VeredictoRevision.
    const QString salida = QString::fromLocal8Bit(m_proceso->readAllStandardOutput()).trimmed();
    const SalidaDeError errores
        = SepararSalidaDeError(QString::fromLocal8Bit(m_proceso->readAllStandardError()));
    // The exit status as the process ended with it; a crash has none, only its cause.
    anotar(estado == QProcess::CrashExit
            ? QStringLiteral("%1 terminó de forma anormal: %2")
                  .arg(m_programaActual, m_proceso->errorString())
            : QStringLiteral("%1 terminó con estado %2").arg(m_programaActual).arg(codigo));
    // What the check found, read from the files it leaves for the host.
    if (m_programaActual == u"deccheck")
        anotar(QStringLiteral("  ")
            + VeredictoRevision(
                estado == QProcess::NormalExit ? codigo : -1, m_listaRevision, m_inicioRevision));
    if (!salida.isEmpty())
        anotar(QStringLiteral("  salida:\n") + salida);
    if (!errores.mensajes.isEmpty())
        anotar(QStringLiteral("  errores:\n") + errores.mensajes.join(u'\n'));
    if (!errores.avisos.isEmpty())
        anotar(QStringLiteral("  avisos de la plataforma (no son errores del programa):\n")
            + errores.avisos.join(u'\n'));
    // The process is released before refreshing, so actualizarBotones sees no program running and
    // enables the buttons again.
    soltarProceso();
    refrescar();
}

void HostMainWindow::anotar(const QString& linea)
{
    // Each log line starts with the time it was written.
    m_bitacora->appendPlainText(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss ")) + linea);
}

QString HostMainWindow::textoBitacora() const
{
    // Returns the whole log as plain text, one line per anotar call.
    return m_bitacora->toPlainText();
}

} // namespace hostsim
