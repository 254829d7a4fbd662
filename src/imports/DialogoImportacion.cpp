/*
 * A form in which the user picks a drive and a folder, runs the import cycle on the file that
 * NombreArchivo names there, and sees the counts of added, modified and rejected records. A .xls
 * selection is first converted into lines in memory with FormatoLibro's layout. The run executes
 * inside the Aceptar click, and ui::DoEvents lets the window keep working during it. For that
 * reason, clicking Salir or closing the form while m_procesando is set only raises m_cancelar and
 * m_cerrarAlTerminar. Progreso and the workbook read watch m_cancelar, and cmdTransferir_Click
 * unloads the form once the run has returned. The import kind comes from CrearTipo, the closing
 * message from MensajeCarga and the follow-up steps from AlCompletar and DespuesDeAceptar.
 */
#include "imports/DialogoImportacion.h"

#include "imports/ConvertirExcelATexto.h"

#include "platform/basic/RuntimeError.h"
#include "platform/basic/Strings.h"
#include "platform/jet/JetError.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/win/FindFile.h"
#include "platform/win/MsgBox.h"
#include "shared/Abridores.h"
#include "shared/ListasDirectorio.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace imports
{

namespace
{

// Said after the error of a run that was undone.
const QString kNadaGrabado = QString::fromUtf8("No se grabó ningún registro del archivo.");

// The counts are repainted at most this often (ms) while a long file runs.
constexpr qint64 kRepintado = 100;

// With autoDefault off, neither button becomes the dialog's default when it takes focus.
ui::CommandButton* boton(QWidget* parent, const QString& texto, const char* nombre)
{
    auto* b = new ui::CommandButton(parent);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCaption(texto);
    b->setAutoDefault(false);
    return b;
}

ui::Label* etiqueta(QWidget* parent, const char* nombre, const QString& texto)
{
    auto* l = new ui::Label(parent);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setCaption(texto);
    return l;
}

} // namespace

DialogoImportacion::DialogoImportacion(QWidget* parent)
    : ui::Form(parent)
    , Label1(QStringLiteral("Label1"))
{
    construir();
}

void DialogoImportacion::construir()
{
    setControlBox(false);
    auto* marcoTexto = new ui::Frame(this);
    auto* instruccion = new ui::Label(marcoTexto);
    instruccion->setCaption(QString::fromUtf8(
        "Seleccione la unidad y el directorio desde el que se desea importar la información :"));
    instruccion->setWordWrap(true);
    Label1.add(1, instruccion);
    (new QVBoxLayout(marcoTexto))->addWidget(instruccion);

    const shared::ListasDirectorio listas = shared::CrearListasDirectorio(this, 180, 160);
    auto* marcoDir = listas.marco;
    Drive1 = listas.unidad;
    flFiles = listas.archivos;
    DirDirectorio = listas.directorio;
    txtCarpeta = listas.carpeta;

    Frame3 = new ui::Frame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setCaption(QString::fromUtf8("Resultados de la Importación"));
    lblTransferidos
        = etiqueta(Frame3, "lblTransferidos", QStringLiteral("0          Registros Transferidos"));
    lblModificados = etiqueta(Frame3, "lblModificados", QStringLiteral("0          Registros Modificados"));
    lblRechazados = etiqueta(Frame3, "lblRechazados", QStringLiteral("0          Registros Rechazados"));
    auto* r = new QVBoxLayout(Frame3);
    r->addWidget(lblTransferidos);
    r->addWidget(lblModificados);
    r->addWidget(lblRechazados);

    cmdTransferir = boton(this, QStringLiteral("&Aceptar"), "cmdTransferir");
    cmCancelar = boton(this, QStringLiteral("&Salir"), "cmCancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdTransferir);
    botones->addWidget(cmCancelar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(marcoTexto);
    l->addWidget(marcoDir);
    l->addWidget(Frame3);
    l->addLayout(botones);
    // The size of the form, or the room the lists and the wrapped instruction ask for: at a width
    // smaller than that, the instruction takes more lines than the layout keeps for it.
    resize(sizeHint().expandedTo(QSize(ui::px(6135), ui::px(6135))));

    Drive1->Change = [this] { Drive1_Change(); };
    DirDirectorio->Change = [this] { DirDirectorio_Change(); };
    cmdTransferir->Click = [this] { cmdTransferir_Click(); };
    cmCancelar->Click = [this] { cmCancelar_Click(); };
}

void DialogoImportacion::Form_Load()
{
    HelpContextID = ContextoAyuda();
    // Stored before AbrirEnCarpetaImportacion, so a drive change that fails always has a drive to
    // return to.
    m_unidadAnterior = Drive1->Drive();
    shared::AbrirEnCarpetaImportacion(Drive1, DirDirectorio);
    flFiles->setPath(DirDirectorio->Path());
    // Both the text file name and the workbook name are listed, joined by ";".
    flFiles->setPattern(NombreArchivo(false) + u';' + NombreArchivo(true));
}

void DialogoImportacion::Form_Activate()
{
    HelpContextID = ContextoAyuda();
}

void DialogoImportacion::Form_QueryUnload(int& cancel, int)
{
    // While a run is going, closing is refused and turned into a stop request; the form unloads
    // once the run returns to cmdTransferir_Click.
    if (m_procesando) {
        m_cancelar = true;
        m_cerrarAlTerminar = true;
        cancel = 1;
    }
}

// A drive that cannot be read goes back to the last one that could.
void DialogoImportacion::Drive1_Change()
{
    try {
        DirDirectorio->setPath(Drive1->Drive());
        // Updated only after setPath succeeds, so it always holds a drive that could be read.
        m_unidadAnterior = Drive1->Drive();
    } catch (const basic::RuntimeError& e) {
        win::MsgBox(e.description(), win::vbOKOnly, Caption());
        Drive1->setDrive(m_unidadAnterior);
    }
}

void DialogoImportacion::DirDirectorio_Change()
{
    flFiles->setPath(DirDirectorio->Path());
}

void DialogoImportacion::cmdTransferir_Click()
{
    // Guards against re-entry, since DoEvents inside a run can deliver another click.
    if (m_procesando)
        return;
    if (flFiles->ListCount() == 0) {
        win::MsgBox(
            QStringLiteral("En el directorio no existen archivos a importar."), win::vbCritical, Caption());
        return;
    }
    ImportarArchivo();
    // A Salir click or a close during the run asked for this.
    if (m_cerrarAlTerminar) {
        Unload();
        return;
    }
    DespuesDeAceptar();
}

void DialogoImportacion::cmCancelar_Click()
{
    if (m_procesando) {
        m_cancelar = true;
        m_cerrarAlTerminar = true;
        return;
    }
    Unload();
}

std::unique_ptr<FuenteLineas> DialogoImportacion::LeerFuente()
{
    // The selection decides only the kind of file. For example, "Datos.xls " trims to end in
    // "XLS". The file actually read is the one NombreArchivo names for that kind.
    const bool libro
        = basic::UCase(basic::Right(basic::Trim(flFiles->FileName()), 3)) == QLatin1String("XLS");
    const QString ruta = QDir(DirDirectorio->Path()).filePath(NombreArchivo(libro));
    if (!libro)
        return LeerArchivoTexto(ruta);
    // When no file is found, the plain path is passed on, and the workbook reader raises its own
    // error.
    const QString hallado = win::FindFileAnyCase(ruta);
    // The window stays served while the workbook is read; Salir or closing stops the read.
    return LineasEnMemoria(ConvertirExcelATexto(hallado.isEmpty() ? ruta : hallado, FormatoLibro(), [this] {
        ui::DoEvents();
        // Once Salir or a close has set m_cancelar, this returns false and the read stops with
        // office::LecturaDetenida.
        return !m_cancelar;
    }));
}

void DialogoImportacion::ImportarArchivo()
{
    if (basic::Trim(flFiles->FileName()).isEmpty()) {
        win::MsgBox(QStringLiteral("Debe seleccionar el archivo a importar"), win::vbInformation);
        return;
    }
    setMousePointer(ui::vbHourglass);
    m_procesando = true;
    m_cancelar = false;
    m_ultima = Resultado {};
    // The counts of an earlier run never stand beside this run's failure.
    Mostrar(m_ultima.conteo);
    shared::RecordarCarpetaImportacion(DirDirectorio->Path());
    // Clears m_procesando and resets the cursor on every way out of this method, thrown errors
    // included.
    const auto fin = qScopeGuard([this] {
        m_procesando = false;
        setMousePointer(ui::vbDefault);
    });
    try {
        const std::unique_ptr<TipoImportacion> tipo = CrearTipo();
        Avisos avisos;
        avisos.progreso = [this](const Conteo& c) { return Progreso(c); };
        avisos.errorLinea = [this](int n, const QString& d) {
            win::MsgBox(MensajeErrorLinea(n, d), win::vbCritical, Caption());
        };
        // The source returned by LeerFuente lives until the end of this statement, which covers
        // the whole Importar call.
        m_ultima = Importar(*LeerFuente(), *tipo, sRuc, avisos);
    } catch (const office::LecturaDetenida&) {
        m_ultima.detenida = true;
        return;
    } catch (const ArchivoRechazado& e) {
        // Refused midway (the file changed under the run), its counts were undone with it.
        Mostrar(Conteo {});
        win::MsgBox(e.mensaje(), win::vbCritical, Caption());
        return;
    } catch (const CorridaDeshecha& e) {
        // The counts shown while it ran were undone with it.
        Mostrar(Conteo {});
        Fallo(e.numero(), e.descripcion(), kNadaGrabado);
        return;
    } catch (const basic::RuntimeError& e) {
        // These are errors raised before the import pass, such as 53 for a missing file, 62 for a
        // file with no lines or 5 for an unknown layout. They get no note, because nothing was
        // started.
        Fallo(e.number(), e.description());
        return;
    } catch (const jet::JetError& e) {
        Fallo(e.number(), e.description());
        return;
    }
    // A stopped run ends here, without any message.
    if (!m_ultima.completa)
        return;
    Mostrar(m_ultima.conteo);
    if (!m_ultima.tope.isEmpty())
        win::MsgBox(m_ultima.tope, win::vbExclamation, Caption());
    const Conteo& c = m_ultima.conteo;
    // A run is clean when it has no rejections and no updates; for example, 10 added and 1
    // modified is not clean, so the report opens in preview instead of the load message.
    const bool limpia = c.rechazados == 0 && c.modificados == 0;
    AlCompletar(limpia);
    if (!limpia) {
        shared::AbrirVistaReporte(m_ultima.reporte, QStringLiteral("Vprevia"));
        return;
    }
    int icono = win::vbInformation;
    // MensajeCarga can change the icon, and an empty message shows nothing.
    if (const QString m = MensajeCarga(c, icono); !m.isEmpty())
        win::MsgBox(m, icono, Caption());
}

void DialogoImportacion::Fallo(int numero, const QString& descripcion, const QString& nota)
{
    // For example, error 53 reads "Error Número 53 - " followed by its description; error 62 is
    // passed to MensajeVacio instead.
    const QString m = numero == 62
        ? MensajeVacio(descripcion)
        : QStringLiteral("Error Número ") + QString::number(numero) + QStringLiteral(" - ") + descripcion;
    win::MsgBox(nota.isEmpty() ? m : m + u'\n' + nota, win::vbCritical, Caption());
}

QString DialogoImportacion::MensajeVacio(const QString& descripcion) const
{
    return QStringLiteral("Error Número 62 - ") + descripcion;
}

QString DialogoImportacion::MensajeErrorLinea(int numero, const QString& descripcion) const
{
    // Per-line failures are shown without the "Error Número" prefix.
    return QString::number(numero) + QStringLiteral(" - ") + descripcion;
}

bool DialogoImportacion::Progreso(const Conteo& c)
{
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    // Repainting and DoEvents happen at most once every kRepintado ms, and m_cancelar can only
    // change during DoEvents. A stop is therefore seen at most about that long after the click,
    // even though the check runs on every line.
    if (ahora - m_ultimoRepintado >= kRepintado) {
        m_ultimoRepintado = ahora;
        Mostrar(c);
        Frame3->repaint();
        ui::DoEvents();
    }
    return !m_cancelar;
}

void DialogoImportacion::Mostrar(const Conteo& c)
{
    // These captions replace the spaced wording that construir sets at the start.
    lblTransferidos->setCaption(QString::number(c.agregados) + QStringLiteral("  Registros Adicionados."));
    lblRechazados->setCaption(QString::number(c.rechazados) + QStringLiteral("  Registros Rechazados."));
    lblModificados->setCaption(QString::number(c.modificados) + QStringLiteral("  Registros Modificados."));
}

} // namespace imports
