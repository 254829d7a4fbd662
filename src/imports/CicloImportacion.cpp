/*
 * Runs an import in two passes over a FuenteLineas. The check pass tests the shape of every line
 * and refuses the whole file at the first bad one. The import pass then runs inside one jet
 * transaction: it splits each line into fields, has the TipoImportacion judge the line, and stores
 * the lines it accepts. Importar calls the kind in a fixed order: Empezar, then the report is
 * opened, then the pass, the commit, closing the report and Confirmar. After each line the pass
 * updates the Resultado counts and calls the progress callback; a false answer throws Detenida,
 * which leaves the transaction uncommitted.
 */
#include "imports/CicloImportacion.h"

#include "platform/basic/RuntimeError.h"
#include "platform/basic/Strings.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Transaction.h"
#include "platform/win/FindFile.h"
#include "platform/win/ImportFile.h"
#include "shared/core/Globals.h"

#include <QFileInfo>

namespace imports
{

namespace
{

// A separator beyond this character of a line is an overflow: import lines are at most this long.
constexpr int kLargoLinea = 255;

// Thrown only by the import pass when the progress callback answers false, and caught only in
// Importar, outside the transaction's scope.
struct Detenida {
};

// The 0-based positions of the first `n` separators of the line.
QList<int> Separadores(const QString& linea, int n)
{
    // Stops at the n-th separator, so later ones are not returned; for example "a|b|c|" with n 2
    // gives {1, 3}. A line with fewer separators gives a shorter list.
    QList<int> pos;
    for (int i = 0; i < linea.size() && pos.size() < n; ++i)
        if (linea.at(i) == u'|')
            pos << i;
    return pos;
}

// The shape every line must have: ended by "|" once trimmed, with the kind's separators. A line
// with NULs is not judged: the import pass rejects it.
void ProbarForma(const QString& l, const TipoImportacion& tipo)
{
    if (win::ImportFile::hasNul(l))
        return;
    // The line is trimmed, so blanks after the final "|" pass. An empty or blank line fails here,
    // so the check pass refuses a file that holds one.
    if (!basic::Trim(l).endsWith(u'|'))
        throw ArchivoRechazado(tipo.MensajeSeparador());
    const int n = tipo.Campos();
    const int k = int(l.count(u'|'));
    // For example, with Campos 3 the line "a|b|c|d|" has 4 separators: an exact kind refuses it
    // and any other kind accepts it.
    if (tipo.CamposExactos() ? k != n : k < n)
        throw ArchivoRechazado(
            QString::fromUtf8("El archivo de Importación no tiene el número de campos correctos"));
}

// The check pass: every line has its shape. Answers whether the file holds any line.
bool PasadaPrueba(FuenteLineas& lineas, const TipoImportacion& tipo)
{
    bool alguna = false;
    // alguna becomes true only after a line's shape has been tested, so it is true exactly when at
    // least one line was read.
    for (QString l; lineas.Siguiente(l); alguna = true)
        ProbarForma(l, tipo);
    return alguna;
}

// Each field is the trimmed text between the previous separator and this one, and text after the
// last separator is dropped. For example, "a | b|c|" with separators {2, 5, 7} gives "a", "b",
// "c".
QStringList Cortar(const QString& linea, const QList<int>& seps)
{
    QStringList campos;
    int desde = 0;
    for (int p : seps) {
        campos << basic::Trim(linea.mid(desde, p - desde));
        desde = p + 1;
    }
    return campos;
}

// The kind's fields as far as a line has them, every missing one empty.
QStringList CamposHallados(const QString& linea, int n)
{
    // A line stripped of NULs was never shape-checked and may have fewer than n separators, so the
    // list is padded to hold n fields.
    QStringList campos = Cortar(linea, Separadores(linea, n));
    while (campos.size() < n)
        campos << QString();
    return campos;
}

// Judges one line; a failure inside the checks rejects it and the run goes on.
bool Juzgar(TipoImportacion& tipo, QStringList& campos, bool& nuevo, ReporteImportacion& reporte,
    const Avisos& avisos)
{
    ReporteLinea rl(reporte, tipo.Columnas(campos));
    try {
        // Reset before each check, because Validar sets it to false for a key that is already
        // stored.
        nuevo = true;
        return tipo.Validar(campos, nuevo, rl);
    } catch (const basic::RuntimeError& e) {
        if (avisos.errorLinea)
            avisos.errorLinea(e.number(), e.description());
    } catch (const jet::JetError& e) {
        if (avisos.errorLinea)
            avisos.errorLinea(e.number(), e.description());
    }
    return false;
}

void PasadaImportacion(FuenteLineas& lineas, TipoImportacion& tipo, ReporteImportacion& reporte,
    const Avisos& avisos, Resultado& r)
{
    const int n = tipo.Campos();
    lineas.Reiniciar();
    qsizetype numero = 0;
    for (QString linea; lineas.Siguiente(linea);) {
        ++numero;
        if (linea.isEmpty())
            continue;
        // The file is read again: a line changed since the check pass still has to pass it.
        ProbarForma(linea, tipo);
        QStringList campos;
        bool nuevo = true;
        bool valida = false;
        if (win::ImportFile::hasNul(linea)) {
            campos = CamposHallados(win::ImportFile::withoutNul(linea), n);
            ReporteLinea(reporte, tipo.Columnas(campos))
                .Problema(u' ' + win::ImportFile::nulLineError(numero));
        } else {
            const QList<int> seps = Separadores(linea, n);
            campos = Cortar(linea, seps);
            // This is the 1-based position of the n-th separator; for example, a separator at
            // index 255 gives 256, and the line is rejected.
            if (seps.last() + 1 > kLargoLinea)
                ReporteLinea(reporte, tipo.Columnas(campos))
                    .Problema(QString::fromUtf8(" La línea tiene más de 255 caracteres."));
            else
                valida = Juzgar(tipo, campos, nuevo, reporte, avisos);
        }
        if (!valida) {
            ++r.conteo.rechazados;
        } else {
            // Tope receives the modification count that storing this line would reach; for
            // example, with modificados 4 and an update, it receives 5. A non-empty message ends
            // the pass without storing the line, and Importar still commits the lines stored
            // before it.
            if (const QString tope = tipo.Tope(nuevo, r.conteo.modificados + (nuevo ? 0 : 1));
                !tope.isEmpty()) {
                r.tope = tope;
                return;
            }
            ++(nuevo ? r.conteo.agregados : r.conteo.modificados);
            tipo.Grabar(campos);
        }
        // Called after every non-empty line, rejected ones included.
        if (avisos.progreso && !avisos.progreso(r.conteo))
            throw Detenida {};
    }
}

} // namespace

QString TipoImportacion::MensajeSeparador() const
{
    return QString::fromUtf8("Cada línea del archivo debe terminar con el separador |");
}

ArchivoRechazado::ArchivoRechazado(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString())
    , m_mensaje(mensaje)
{
}

CorridaDeshecha::CorridaDeshecha(int numero, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString())
    , m_numero(numero)
    , m_descripcion(descripcion)
{
}

namespace
{

// Errors from reading that show the file is not text become a refusal of the whole file.
class LineasArchivo : public FuenteLineas
{
public:
    explicit LineasArchivo(const QString& ruta)
        : m_archivo(ruta)
    {
    }
    bool Siguiente(QString& linea) override
    {
        try {
            return m_archivo.readLine(linea);
        } catch (const win::NotTextFile& e) {
            throw ArchivoRechazado(e.description());
        }
    }
    void Reiniciar() override { m_archivo.rewind(); }

private:
    win::ImportFile m_archivo;
};

class LineasLista : public FuenteLineas
{
public:
    explicit LineasLista(QStringList lineas)
        : m_lineas(std::move(lineas))
    {
    }
    bool Siguiente(QString& linea) override
    {
        if (m_i >= m_lineas.size())
            return false;
        linea = m_lineas.at(m_i++);
        return true;
    }
    void Reiniciar() override { m_i = 0; }

private:
    QStringList m_lineas;
    qsizetype m_i = 0;
};

} // namespace

std::unique_ptr<FuenteLineas> LeerArchivoTexto(const QString& ruta)
{
    // An empty answer, or a path that is not a regular file, throws runtime error 53.
    const QString hallado = win::FindFileAnyCase(ruta);
    if (hallado.isEmpty() || !QFileInfo(hallado).isFile())
        throw basic::RuntimeError(53);
    try {
        // Opening can already throw NotTextFile, which becomes the same refusal as a failure
        // during reading.
        return std::make_unique<LineasArchivo>(hallado);
    } catch (const win::NotTextFile& e) {
        throw ArchivoRechazado(e.description());
    }
}

std::unique_ptr<FuenteLineas> LineasEnMemoria(QStringList lineas)
{
    return std::make_unique<LineasLista>(std::move(lineas));
}

Resultado Importar(FuenteLineas& lineas, TipoImportacion& tipo, const QString& ruc, const Avisos& avisos)
{
    // The check pass runs before anything is registered, so a refused or empty file leaves neither
    // a report nor any data.
    if (!PasadaPrueba(lineas, tipo))
        throw basic::RuntimeError(62);

    tipo.Empezar();
    Resultado r;
    // The report is opened outside the transaction, so it stays when the run is undone. Its name
    // is recorded at once, so a stopped run still carries it.
    ReporteImportacion reporte(tipo.Formato(), ruc);
    reporte.Abrir();
    r.reporte = reporte.Archivo();
    try {
        jet::Transaction tx(shared::db());
        PasadaImportacion(lineas, tipo, reporte, avisos, r);
        tx.commit();
    } catch (const Detenida&) {
        // A stopped run skips Cerrar and Confirmar and leaves completa false.
        r.detenida = true;
        return r;
    } catch (const basic::RuntimeError& e) {
        throw CorridaDeshecha(e.number(), e.description());
    } catch (const jet::JetError& e) {
        throw CorridaDeshecha(e.number(), e.description());
    }
    // Cerrar and Confirmar run only after a successful commit.
    reporte.Cerrar();
    tipo.Confirmar();
    r.completa = true;
    return r;
}

} // namespace imports
