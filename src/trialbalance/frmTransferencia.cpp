/*
 * Runs the import dialog of the trial balance. Choosing a folder stores it in sDirectorio, from
 * which Correr builds the expected file name. Aceptar goes through Transferencia, which resets the
 * counters, sets bProcesando and turns runtime and database errors into a single message. Correr
 * finds the file, refuses it if the field count or separators are wrong, tests each line through
 * ImportacionBalance, sends rejected lines to ReporteErrores, and calls Aplicar only after the
 * last line. Salir or closing during a run sets bCancelar, which is checked between lines, and
 * m_cerrarAlTerminar, which unloads the dialog once Transferencia returns.
 */
#include "trialbalance/frmTransferencia.h"

#include "trialbalance/ImportacionBalance.h"

#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/RuntimeError.h"
#include "platform/jet/JetError.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/win/FindFile.h"
#include "platform/win/MsgBox.h"
#include "platform/win/TextFile.h"
#include "shared/ListasDirectorio.h"
#include "shared/core/Globals.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace trialbalance
{

namespace
{

// Captions shown before any run and reset at the start of each run.
const QString kTitulo = QStringLiteral("Importar");
const QString kTransferidos0 = QStringLiteral("0          Registros Transferidos");
const QString kRechazados0 = QStringLiteral("0          Registros Rechazados");

// Why a run stopped short of the file's end without a message of its own.
enum : int { kSinCarpeta = -1 };

ui::CommandButton* boton(QWidget* parent, const QString& texto)
{
    auto* b = new ui::CommandButton(parent);
    b->setCaption(texto);
    b->setAutoDefault(false);
    return b;
}

// The error report of one run: created empty, its heading written with the first rejected line.
// The user opens it in a text editor, so it is UTF-8 (with CR LF).
class ReporteErrores
{
public:
    // Opened for output when it is constructed, so a run that reaches this point replaces the
    // previous run's report.
    explicit ReporteErrores(const QString& ruta)
        : m_archivo(win::ResolvePath(ruta), win::TextFile::Mode::Output, win::TextFile::Encoding::Utf8)
    {
    }
    void Linea(const QString& cuenta, const QString& texto, const QString& ruc, const QString& razon)
    {
        // The heading is written just before the first rejected line, so a report with no rejected
        // lines stays empty.
        if (m_lineas++ == 0) {
            const QDateTime ahora = basic::Now();
            m_archivo.writeLine(QStringLiteral("QAF Renta ") + shared::gsPeriodo);
            m_archivo.writeLine(QStringLiteral("ERRORES DE IMPORTACION - BALANCE DE COMPROBACION"));
            m_archivo.writeLine(QStringLiteral("Fecha : ")
                + basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("dd/mm/yyyy")));
            m_archivo.writeLine(QStringLiteral("Hora  : ")
                + basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("hh:mm:ss")));
            m_archivo.writeLine(QStringLiteral("CONTRIBUYENTE:  ") + ruc + QStringLiteral(" - ") + razon);
            m_archivo.writeLine();
            m_archivo.writeLine(QStringLiteral("Cuenta   Descripcion del Error"));
            m_archivo.writeLine();
        }
        // Each entry is the account code, six blanks, then the error text.
        m_archivo.writeLine(cuenta + QStringLiteral("      ") + texto);
    }
    // Closes the report; an empty one is deleted.
    void Cerrar()
    {
        m_archivo.close();
        // Only an empty report is deleted; a report with any line is kept for the user.
        if (m_lineas == 0)
            QFile::remove(m_archivo.path());
    }

private:
    win::TextFile m_archivo;
    int m_lineas = 0;
};

} // namespace

frmTransferencia::frmTransferencia(QWidget* parent)
    : ui::Form(parent)
    , Label1(QStringLiteral("Label1"))
{
    construir();
}

void frmTransferencia::construir()
{
    setCaption(kTitulo);
    setControlBox(false);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("Toolbar1"));
    barra->setFixedHeight(8);

    auto* marcoTexto = new ui::Frame(this);
    auto* instruccion = new ui::Label(marcoTexto);
    instruccion->setCaption(
        QStringLiteral("Seleccione el directorio donde se encuentra el archivo de datos a importar:"));
    Label1.add(1, instruccion);
    (new QVBoxLayout(marcoTexto))->addWidget(instruccion);

    const shared::ListasDirectorio listas = shared::CrearListasDirectorio(this, 260, 180);
    auto* marcoDir = listas.marco;
    Drive1 = listas.unidad;
    flFiles = listas.archivos;
    // The file list only shows whether the expected file is in the folder; choosing the file is
    // not part of the flow.
    flFiles->setEnabled(false);
    DirDirectorio = listas.directorio;

    auto* marcoRes = new ui::Frame(this);
    marcoRes->setCaption(QString::fromUtf8("Resultados de la importación"));
    lblTransferidos = new ui::Label(marcoRes);
    lblTransferidos->setObjectName(QStringLiteral("lblTransferidos"));
    lblTransferidos->setCaption(kTransferidos0);
    lblRechazados = new ui::Label(marcoRes);
    lblRechazados->setObjectName(QStringLiteral("lblRechazados"));
    lblRechazados->setCaption(kRechazados0);
    auto* r = new QVBoxLayout(marcoRes);
    r->addWidget(lblTransferidos);
    r->addWidget(lblRechazados);

    cmdTransferir = boton(this, QStringLiteral("&Aceptar"));
    cmCancelar = boton(this, QStringLiteral("&Salir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdTransferir);
    botones->addWidget(cmCancelar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(barra);
    l->addWidget(marcoTexto);
    l->addWidget(marcoDir);
    l->addWidget(marcoRes);
    l->addLayout(botones);

    Drive1->Change = [this] { Drive1_Change(); };
    DirDirectorio->Change = [this] { DirDirectorio_Change(); };
    cmdTransferir->Click = [this] { cmdTransferir_Click(); };
    cmCancelar->Click = [this] { cmCancelar_Click(); };
}

void frmTransferencia::Form_Load()
{
    setMousePointer(0);
    HelpContextID = 1059;
    shared::AbrirEnCarpetaImportacion(Drive1, DirDirectorio);
    flFiles->setPath(DirDirectorio->Path());
    // The pattern is the exact expected file name, so sRuc must be set before the form loads.
    flFiles->setPattern(shared::gsFormulario + sRuc + shared::gsPeriodo + QStringLiteral(".TXT"));
}

// A drive that cannot be read leaves the folder list as it was.
void frmTransferencia::Drive1_Change()
{
    try {
        // A drive that cannot be read raises RuntimeError; it is caught here, so the folder list
        // keeps its old path.
        DirDirectorio->setPath(Drive1->Drive());
    } catch (const basic::RuntimeError&) {
    }
}

void frmTransferencia::DirDirectorio_Change()
{
    sDirectorio = DirDirectorio->Path();
    // Correr reads sDirectorio to build the file name, so an empty value means no folder has been
    // chosen.
    flFiles->setPath(sDirectorio);
}

void frmTransferencia::cmdTransferir_Click()
{
    // Returns before any run if PuedeContinuar refuses.
    if (!shared::goUtil.PuedeContinuar())
        return;
    // Clears any stop request left from an earlier run.
    bCancelar = false;
    Transferencia();
    // Set when Salir or a close arrived during the run; the close they asked for happens now.
    if (m_cerrarAlTerminar) {
        Unload();
        return;
    }
    // The success message appears only when the whole file was read, at least one line was
    // written, and none was rejected; rejected lines get their own message in Correr.
    if (m_completa && m_transferidos >= 1 && m_rechazados == 0)
        win::MsgBox(QString::fromUtf8("La importación fue satisfactoria."), win::vbExclamation, kTitulo);
}

// Salir during a run asks the run to stop; the dialog closes when it has.
void frmTransferencia::cmCancelar_Click()
{
    bCancelar = true;
    // While a run is going, unloading now would pull the form away from the loop; the run stops at
    // the next line and then the dialog closes.
    if (bProcesando) {
        m_cerrarAlTerminar = true;
        return;
    }
    Unload();
}

void frmTransferencia::Form_QueryUnload(int& cancel, int)
{
    if (bProcesando) {
        bCancelar = true;
        m_cerrarAlTerminar = true;
        // cancel = 1 keeps the form open until the run has stopped.
        cancel = 1;
    }
}

void frmTransferencia::Transferencia()
{
    m_transferidos = 0;
    m_rechazados = 0;
    m_completa = false;
    // The counts of an earlier run never stand beside this run's failure.
    lblTransferidos->setCaption(kTransferidos0);
    lblRechazados->setCaption(kRechazados0);
    // Aceptar is disabled during the run because DoEvents in the line loop would otherwise let a
    // second click start another run.
    bProcesando = true;
    cmdTransferir->setEnabled(false);
    // Errors from finding or reading the file, and failures of Aplicar (already rolled back), end
    // up here and are shown with their number.
    try {
        Correr();
    } catch (const basic::RuntimeError& e) {
        Errores_Transferencia(e.number(), e.description());
    } catch (const jet::JetError& e) {
        Errores_Transferencia(e.number(), e.description());
    }
    bProcesando = false;
    cmdTransferir->setEnabled(true);
}

void frmTransferencia::Correr()
{
    // The file stem is form code, RUC and period, for example 0947<RUC><period>; the data file and
    // the error report share it.
    const QString clave = shared::gsFormulario + sRuc + shared::gsPeriodo;
    if (sDirectorio.isEmpty()) {
        Errores_Transferencia(kSinCarpeta, QString());
        return;
    }
    QString carpeta = sDirectorio;
    // Adds the slash so the stem is joined to the folder rather than appended to its last name.
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    const QString archivo = carpeta + clave + QStringLiteral(".TXT");
    sArcErr = shared::gsRutaRpt + QStringLiteral("/") + clave + QStringLiteral(".Err");

    const QString hallado = win::FindFileAnyCase(archivo);
    // A name that matches regardless of case but is not a regular file counts as missing: error
    // 53, with the missing-file message.
    if (hallado.isEmpty() || !QFileInfo(hallado).isFile())
        throw basic::RuntimeError(53);
    // The folder is remembered only once the expected file has been found there.
    shared::RecordarCarpetaImportacion(sDirectorio);
    ImportacionBalance imp(hallado);
    // This check runs before the report is created, so a refused file leaves the previous report
    // untouched.
    if (!imp.CuentaPye()) {
        win::MsgBox(QString::fromUtf8("El archivo de importación no tiene el número de campos correctos"),
            win::vbCritical, kTitulo);
        lblTransferidos->setCaption(kTransferidos0);
        lblRechazados->setCaption(kRechazados0);
        return;
    }
    ReporteErrores reporte(sArcErr);
    if (!imp.TerminanEnSeparador()) {
        win::MsgBox(QString::fromUtf8("Cada línea del archivo debe terminar con el separador |"),
            win::vbCritical, QStringLiteral("Error en archivo a cargar"));
        return;
    }
    for (int i = 0; i < imp.Lineas(); ++i) {
        // DoEvents lets a Salir click register between lines. Stopping returns before Aplicar, so
        // the table is unchanged and m_completa stays false.
        ui::DoEvents();
        if (bCancelar)
            return;
        const ImportacionBalance::Prueba p = imp.Validar(i);
        if (p.aceptada) {
            ++m_transferidos;
        } else {
            ++m_rechazados;
            reporte.Linea(p.cuenta, p.sDesError, sRuc, sRazon);
        }
        Contadores();
    }
    // Reached only after every line has been tested; if Aplicar throws, m_completa stays false and
    // Transferencia shows the error.
    imp.Aplicar();
    m_completa = true;
    reporte.Cerrar();
    // Named after the table has been written; the accepted lines are already stored.
    if (m_rechazados >= 1)
        win::MsgBox(QStringLiteral("El archivo ") + archivo
                + QStringLiteral(" tiene errores. Verifique los errores en: ") + sArcErr,
            win::vbCritical, kTitulo);
}

void frmTransferencia::Contadores()
{
    // Refreshed after each line, so the counts are visible while DoEvents yields.
    lblTransferidos->setCaption(QString::number(m_transferidos) + QStringLiteral(" Transferidos"));
    lblRechazados->setCaption(QString::number(m_rechazados) + QStringLiteral(" Rechazados"));
}

void frmTransferencia::Errores_Transferencia(int numero, const QString& descripcion)
{
    // kSinCarpeta, 53 and the three codes after it share the missing-file message, 3051 has its
    // own message, and any other number is shown with its description.
    switch (numero) {
    case kSinCarpeta:
        win::MsgBox(QStringLiteral("Seleccionar directorio donde se encuentran\nlos archivos a transferir"),
            win::vbInformation, QStringLiteral("Mensaje"));
        break;
    case 53:
    case 76:
    case 3011:
    case 3024:
        win::MsgBox(
            QStringLiteral("En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta"),
            win::vbCritical, QStringLiteral("Error"));
        break;
    case 3051:
        win::MsgBox(QStringLiteral("El archivo se encuentra abierto!!\nIntente nuevamente por favor."),
            win::vbCritical, QStringLiteral("Error"));
        break;
    default:
        win::MsgBox(
            QStringLiteral("Error Tecnico: ") + QString::number(numero) + QLatin1Char(' ') + descripcion,
            win::vbCritical, QStringLiteral("Error"));
        break;
    }
}

} // namespace trialbalance
