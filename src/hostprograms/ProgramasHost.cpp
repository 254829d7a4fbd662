#include "hostprograms/ProgramasHost.h"

#include "hostprograms/ArchivoPresente.h"
#include "hostprograms/ArchivosNuevos.h"
#include "hostprograms/ConversionReporte.h"
#include "hostprograms/DatosDeclaracion.h"
#include "hostprograms/Entorno.h"
#include "hostprograms/ErrorTexto.h"
#include "hostprograms/LineaComando.h"
#include "hostprograms/ResumenDeclaracion.h"
#include "hostprograms/RevisionInconsistencias.h"
#include "hostprograms/SalidaTexto.h"

#include "basic/DateTime.h"
#include "basic/MotivoDelSistema.h"
#include "basic/RuntimeError.h"
#include "jet/Database.h"
#include "win/FindFile.h"
#include "win/MsgBox.h"
#include "win/SingleInstance.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <utility>
#include <vector>

#include <cerrno>
#include <unistd.h>

namespace hostprograms
{

namespace
{

const QString TituloPrograma = QStringLiteral("Presentación Varquela");
const QString ProgramaResumen = QStringLiteral("decsummary");
const QString ProgramaChequeo = QStringLiteral("deccheck");
constexpr int Hecho = 0;
constexpr int NoHecho = 1;

void mostrar(const Mensaje& m)
{
    win::MsgBox(m.texto, m.estilo, m.titulo);
}

int terminarCon(const Mensaje& m)
{
    mostrar(m);
    return NoHecho;
}

Mensaje mensajeCritico(const QString& texto, const QString& titulo = TituloPrograma)
{
    return { texto, titulo, win::vbOKOnly | win::vbCritical };
}

// True, with the message shown, when the program may not run: another copy is running, or the
// lock that would tell cannot be had.
bool instanciaRechazada(const win::SingleInstance& instancia)
{
    if (instancia.holdsLock())
        return false;
    if (instancia.PrevInstance())
        mostrar({ QStringLiteral("La aplicación ya se encuentra en Ejecución"), TituloPrograma,
            win::vbOKOnly | win::vbInformation });
    else
        mostrar(mensajeCritico(instancia.errorString()));
    return true;
}

// The command line, refused before anything is read, written or deleted when it is not
// one argument or when a field that names the result files could leave their folder.
LineaComando leerLineaComando(const QStringList& argumentos,
    const std::vector<std::pair<QString, QString LineaComando::*>>& camposArchivo)
{
    QString texto;
    try {
        texto = LineaComando::desdeArgumentos(argumentos);
    } catch (const std::invalid_argument&) {
        throw FallaInicio(mensajeCritico(QStringLiteral(
            "La línea de comando no es válida: se recibieron %1 argumentos y se espera uno solo de "
            "%2 caracteres (tipo y número de documento, formulario, periodo, indicador y código).")
                                             .arg(argumentos.size())
                                             .arg(LineaComando::Ancho)));
    }
    const LineaComando linea = LineaComando::cortar(texto);
    for (const auto& [nombre, campo] : camposArchivo) {
        const QString problema = problemaEnNombreArchivo(linea.*campo);
        if (!problema.isEmpty())
            throw FallaInicio(
                mensajeCritico(QStringLiteral("La línea de comando no es válida: el campo %1 (\"%2\") %3.")
                                   .arg(nombre, linea.*campo, problema)));
    }
    return linea;
}

// Deletes the file the path names in any case; returns the path deleted, "" when there was none.
QString borrarSiPresente(const QString& ruta)
{
    if (!ArchivoPresente(ruta))
        return QString();
    const QString real = win::FindFileAnyCase(ruta);
    if (::unlink(QFile::encodeName(real).constData()) != 0) {
        const int error = errno;
        throw basic::RuntimeError(
            75, QStringLiteral("no se pudo borrar %1: %2").arg(real, basic::MotivoDelSistema(error)));
    }
    return real;
}

// ConvertirReporte with its messages; the failures it leaves for the final message.
QStringList convertirResumen(const QString& rutaReportes, const QString& nombreFlujo, SalidaTexto& salida)
{
    const ResultadoConversion c = ConvertirReporte(rutaReportes, nombreFlujo, salida);
    if (c.estado == ResultadoConversion::Estado::FaltaEntrada) {
        mostrar(mensajeCritico(
            QStringLiteral("Archivo Físico del Reporte no Existe"), QStringLiteral("Error al Imprimir")));
        return { QStringLiteral("No existe el archivo %1.").arg(rutaReportes + nombreFlujo) };
    }
    if (c.estado == ResultadoConversion::Estado::Error) {
        mostrar(
            mensajeCritico(QStringLiteral("Error Técnico : (%1) %2").arg(c.numeroError).arg(c.descripcion),
                QStringLiteral("Impresión")));
        return { QStringLiteral("No se pudo convertir %1: Error %2: %3")
                     .arg(nombreFlujo)
                     .arg(c.numeroError)
                     .arg(c.descripcion) };
    }
    return {};
}

// Runs one step of the end of a run when every step before it has succeeded; a failure is
// added to `fallas`, worded after `que`.
template <typename F> void siNadaFallo(QStringList& fallas, const QString& que, F&& accion)
{
    if (!fallas.isEmpty())
        return;
    try {
        accion();
    } catch (...) {
        fallas << QStringLiteral("%1: %2").arg(que, textoDeError(std::current_exception()));
    }
}

// The flow text and its conversion in RPT that hold an earlier summary of the key. Returns the
// ones that could not be deleted.
QStringList borrarResumenAnterior(const Entorno& entorno, const QString& clave)
{
    const QString flujo = clave + QStringLiteral(".PRN");
    QStringList quedan;
    for (const QString& ruta :
        { entorno.rutaReportes + flujo, entorno.rutaReportes + NombreTextoConvertido(flujo) }) {
        try {
            borrarSiPresente(ruta);
        } catch (...) {
            quedan << ruta;
        }
    }
    return quedan;
}

// The end of a message that says the host's copy is left empty.
QString quedaVacio(const QString& copia)
{
    return QStringLiteral("\nQueda vacío el archivo ") + copia + QStringLiteral(".");
}

// The host's copy of a summary replaced by an empty file, as a run of a return that is not
// stored leaves it.
void dejarVacia(const QString& copia, ArchivosNuevos& nuevos)
{
    nuevos.escribir(copia, QByteArray());
    nuevos.ponerEnLugar(copia);
}

// A failed run of a return that is not stored keeps no earlier summary of it: the RPT files are
// deleted, and the host, which looks for its copy, finds it empty (deleted when it cannot be
// emptied). Returns the end of the message.
QString quitarResumenAnterior(const Entorno& entorno, const QString& clave, ArchivosNuevos& nuevos)
{
    const QString copia = entorno.rutaTemporal + clave + QStringLiteral(".TXT");
    QStringList quedan = borrarResumenAnterior(entorno, clave);
    QString vacia = quedaVacio(copia);
    try {
        dejarVacia(copia, nuevos);
    } catch (...) {
        vacia = QStringLiteral("\nNo se pudo dejar vacío el archivo %1: %2")
                    .arg(copia, textoDeError(std::current_exception()));
        try {
            borrarSiPresente(copia);
        } catch (...) {
            quedan << copia;
        }
    }
    const QString borrados = quedan.isEmpty()
        ? QStringLiteral("\nNo queda ningún resumen anterior de esta declaración.")
        : QStringLiteral("\nNo se pudo borrar el resumen anterior: ") + quedan.join(QStringLiteral(", "));
    return borrados + vacia;
}

// One line of a message naming files: `uno` before a single file, `varios` before a list.
QString lineaArchivos(const QString& uno, const QString& varios, const QStringList& archivos)
{
    return u'\n' + (archivos.size() == 1 ? uno : varios) + archivos.join(QStringLiteral(", ")) + u'.';
}

// The line of a message that names the report a failed run registered: its row and file stay.
QString quedaRegistrado(const QString& reporte)
{
    return QStringLiteral("\nEl reporte queda registrado en SPOOL con el archivo ") + reporte
        + QStringLiteral(".");
}

// What became of the files of a run that was to put `aPoner` in place and left `sinPoner`
// waiting, one line per kind of fate; `existian` are those that had an earlier file.
QString queQueda(const QStringList& aPoner, const QStringList& sinPoner, const QStringList& existian)
{
    struct Suerte {
        bool puesto;
        bool existia;
        const char* uno;
        const char* varios;
    };
    static constexpr Suerte kSuertes[] = {
        { true, true, "Queda reemplazado el archivo ", "Quedan reemplazados los archivos " },
        { true, false, "Queda creado el archivo ", "Quedan creados los archivos " },
        { false, true, "Queda como estaba el archivo ", "Quedan como estaban los archivos " },
        { false, false, "No se creó el archivo ", "No se crearon los archivos " },
    };
    QString fin;
    for (const Suerte& s : kSuertes) {
        QStringList archivos = aPoner;
        archivos.removeIf([&](const QString& a) {
            return sinPoner.contains(a) == s.puesto || existian.contains(a) != s.existia;
        });
        if (!archivos.isEmpty())
            fin += lineaArchivos(QString::fromUtf8(s.uno), QString::fromUtf8(s.varios), archivos);
    }
    return fin;
}

int resumen(const QStringList& argumentos)
{
    const LineaComando linea = leerLineaComando(argumentos,
        { { QStringLiteral("formulario"), &LineaComando::formulario },
            { QStringLiteral("periodo"), &LineaComando::periodo },
            { QStringLiteral("indicador"), &LineaComando::indicador },
            { QStringLiteral("código"), &LineaComando::codigoNC } });
    Entorno entorno = LeerOpciones(false);
    QuitarArchivosDejados(ProgramaResumen, { entorno.rutaReportes, entorno.rutaTemporal });
    // Every file of the run is written beside the last good run's and replaces it only when
    // the whole run has succeeded.
    ArchivosNuevos nuevos(ProgramaResumen);
    SalidaTexto salida(&nuevos);
    const DestinoResumen destino { entorno.rutaReportes, entorno.usuarioSistema,
        QStringLiteral("Trace.txt") };
    ResultadoResumen r = GenerarResumen(*entorno.base, linea, destino, salida);
    // Only a header query that ran can tell that the return is not stored.
    const bool noExiste = r.declaracionLeida && !r.declaracionHallada;
    const QString faltaDeclaracion = QStringLiteral(
        "No existe la declaración grabada del formulario %1 para el documento %2 y el periodo %3.")
                                         .arg(linea.formulario, linea.numeroDocRecortado(), linea.periodo);
    QStringList fallas = r.fallas;

    const QString nombreFlujo = r.clave + QStringLiteral(".PRN");
    fallas += convertirResumen(entorno.rutaReportes, nombreFlujo, salida);

    // The host's copy written aside and every file flushed to the disk; then the positioned
    // report registered and put in place, in the run's one short write transaction; then the
    // other files, by renames alone. A run that cannot register its report replaces none of them.
    const QString copia = entorno.rutaTemporal + r.clave + QStringLiteral(".TXT");
    const QString convertido = entorno.rutaReportes + NombreTextoConvertido(nombreFlujo);
    siNadaFallo(
        fallas, QStringLiteral("No se pudo dejar ") + copia, [&] { nuevos.copiar(convertido, copia); });
    siNadaFallo(fallas, QStringLiteral("No se pudo grabar el resumen"), [&] { nuevos.bajarAlDisco(); });
    QString registrado;
    siNadaFallo(fallas, QStringLiteral("No se pudo registrar el reporte en SPOOL"),
        [&] { registrado = RegistrarReporte(*entorno.base, linea, destino, nuevos, r.momento); });
    const QStringList aPoner = nuevos.completos();
    siNadaFallo(fallas, QStringLiteral("No se pudo dejar el resumen"), [&] { nuevos.ponerEnLugar(); });
    const auto noGenerado = [](const QString& detalle) {
        return terminarCon(
            mensajeCritico(QStringLiteral("No se pudo generar el resumen de la declaración.\n") + detalle));
    };
    if (fallas.isEmpty()) {
        if (!noExiste)
            return Hecho;
        // The host integrator finds the empty summary of a return that is not stored.
        return noGenerado(faltaDeclaracion + quedaVacio(copia));
    }
    // The run failed: its hidden files go with `nuevos`, and the earlier summary stays as it
    // was unless the return is not stored or the run failed past its registration.
    QString fin;
    if (noExiste) {
        fallas.prepend(faltaDeclaracion);
        fin = quitarResumenAnterior(entorno, r.clave, nuevos);
    } else if (registrado.isEmpty())
        fin = QStringLiteral("\nLos archivos de un resumen anterior quedan como estaban.");
    else
        fin = queQueda(aPoner, nuevos.completos(), nuevos.existian())
            + QStringLiteral("\nVuelva a generar el resumen de la declaración.");
    if (!registrado.isEmpty())
        fin.prepend(quedaRegistrado(registrado));
    return noGenerado(fallas.join(QLatin1Char('\n')) + fin);
}

Mensaje errorDeEjecucion(int numero, const QString& texto)
{
    return mensajeCritico(
        QStringLiteral("Error %1\n%2").arg(numero).arg(texto), QStringLiteral("Error de Ejecución"));
}

// A passing check deletes the list and the mark an earlier failed run left, so that the host
// integrator does not hold a consistent return back, and flushes their folder, so that they do
// not come back after a power cut. A failure is shown with the files already deleted.
int borrarRevisionAnterior(const QStringList& rutas)
{
    QStringList borrados;
    QStringList fallas;
    for (const QString& ruta : rutas) {
        try {
            if (const QString real = borrarSiPresente(ruta); !real.isEmpty())
                borrados << real;
        } catch (...) {
            fallas << descripcionDeError(std::current_exception());
        }
    }
    QStringList carpetas;
    for (const QString& borrado : borrados)
        carpetas << QFileInfo(borrado).absolutePath();
    carpetas.removeDuplicates();
    for (const QString& carpeta : carpetas)
        if (const QString error = GrabarCarpeta(carpeta); !error.isEmpty())
            fallas << error;
    if (fallas.isEmpty())
        return Hecho;
    const QString fin = borrados.isEmpty() ? QString()
                                           : lineaArchivos(QStringLiteral("Queda borrado el archivo "),
                                               QStringLiteral("Quedan borrados los archivos "), borrados);
    return terminarCon(errorDeEjecucion(75, fallas.join(QLatin1Char('\n')) + fin));
}

int chequeo(const QStringList& argumentos)
{
    const LineaComando linea = leerLineaComando(argumentos,
        { { QStringLiteral("tipo de documento"), &LineaComando::tipoDoc },
            { QStringLiteral("número de documento"), &LineaComando::numeroDoc },
            { QStringLiteral("formulario"), &LineaComando::formulario },
            { QStringLiteral("periodo"), &LineaComando::periodo },
            { QStringLiteral("indicador"), &LineaComando::indicador } });
    Entorno entorno = LeerOpciones(true);
    QuitarArchivosDejados(ProgramaChequeo, { entorno.rutaTemporal });
    const QString clave = linea.claveInconsistencias();
    const QString rutaErr = entorno.rutaTemporal + clave + QStringLiteral(".ERR");
    const QString rutaMarca = entorno.rutaTemporal + clave + QStringLiteral(".TXT");
    const DatosDeclaracion datos(*entorno.base,
        { linea.tipoDocNumero(), linea.numeroDocRecortado(), linea.periodo.left(4), linea.formulario });
    // The list and the mark are written beside the earlier run's and replace them together;
    // a list that could not be written whole leaves the earlier one as it was.
    ArchivosNuevos nuevos(ProgramaChequeo);
    SalidaTexto salida(&nuevos);
    const ResultadoRevision r = RevisarInconsistencias(datos, linea.formulario, salida, rutaErr);
    const bool listaEscrita = !salida.rutaDeLectura(rutaErr).isEmpty();

    if (r.consistente)
        return borrarRevisionAnterior({ rutaErr, rutaMarca });
    QStringList aPoner;
    try {
        GrabarMarcaError(linea.formulario, salida, rutaMarca);
        aPoner = nuevos.completos();
        nuevos.ponerEnLugar();
    } catch (...) {
        return terminarCon(errorDeEjecucion(numeroDeError(std::current_exception()), descripcionDeError(std::current_exception())
                + queQueda(aPoner, nuevos.completos(), nuevos.existian())));
    }
    const QString revisar = QStringLiteral("Revisar el archivo ") + rutaErr;
    const QString tituloError = QStringLiteral("Error en la información a enviar");
    if (r.completa)
        mostrar(mensajeCritico(
            QStringLiteral("Existen datos inconsistentes en la información a enviar. ") + revisar,
            tituloError));
    else
        mostrar(mensajeCritico(
            QStringLiteral("No se pudo completar la revisión de la información a enviar.\n")
                + r.fallas.join(QLatin1Char('\n')) + (listaEscrita ? QLatin1Char('\n') + revisar : QString()),
            tituloError));
    return r.completa ? Hecho : NoHecho;
}

// Runs a start procedure: the previous-instance check first, and a failure that ends
// the program shown as its message instead of escaping.
int iniciar(const QString& programa, int (*procedimiento)(const QStringList&), const QStringList& argumentos)
{
    const win::SingleInstance instancia(programa);
    if (instanciaRechazada(instancia))
        return NoHecho;
    try {
        return procedimiento(argumentos);
    } catch (const FallaInicio& f) {
        return terminarCon(f.mensaje);
    } catch (...) {
        return terminarCon(mensajeCritico(QStringLiteral("Error %1\n%2")
                                              .arg(numeroDeError(std::current_exception()))
                                              .arg(descripcionDeError(std::current_exception()))));
    }
}

} // namespace

int EjecutarResumen(const QStringList& argumentos)
{
    return iniciar(ProgramaResumen, resumen, argumentos);
}

int EjecutarChequeo(const QStringList& argumentos)
{
    return iniciar(ProgramaChequeo, chequeo, argumentos);
}

void FijarRelojDePrueba()
{
    const QString valor = qEnvironmentVariable("DEC_FIXED_NOW");
    if (valor.isEmpty())
        return;
    const QDateTime momento = QDateTime::fromString(valor, Qt::ISODate);
    if (momento.isValid())
        basic::Clock::setFixed(momento);
}

} // namespace hostprograms
