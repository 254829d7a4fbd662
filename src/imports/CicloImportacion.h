#pragma once

#include "imports/ReporteImportacion.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

namespace imports
{

// The report of one line: the kind's columns for the line, then each problem's message.
class ReporteLinea
{
public:
    ReporteLinea(ReporteImportacion& reporte, QString columnas)
        : m_reporte(reporte)
        , m_columnas(std::move(columnas))
    {
    }
    // One problem: the columns and the message.
    void Problema(const QString& mensaje) { m_reporte.Linea(m_columnas + mensaje); }
    // A line of its own making (a note with other columns).
    void Escribir(const QString& linea) { m_reporte.Linea(linea); }

private:
    ReporteImportacion& m_reporte;
    QString m_columnas;
};

// One import kind as the import cycle drives it: the shape of its lines, its report, the checks
// of one line and the storing of an accepted one. Fields are numbered from 1: campos[0] is field 1.
class TipoImportacion
{
public:
    virtual ~TipoImportacion() = default;

    // Fields a line holds; exactly that many separators, or at least that many (the text after
    // the last field's separator is then ignored).
    virtual int Campos() const = 0;
    virtual bool CamposExactos() const { return true; }
    virtual QString MensajeSeparador() const;
    virtual FormatoReporte Formato() const = 0;
    // The leading columns of the line's report lines.
    virtual QString Columnas(const QStringList& campos) const = 0;

    // Before the report is registered and the import pass begins; a failure ends the run.
    virtual void Empezar() { }
    // Judges one line: one report line a problem, true when it may be stored; `bNuevo` false when
    // its key is stored already (the check has then written the update note). May complete or
    // normalise the fields it stores.
    virtual bool Validar(QStringList& campos, bool& bNuevo, ReporteLinea& reporte) = 0;
    // A limit that ends the pass before an accepted line is stored: its message, or empty.
    virtual QString Tope(bool /*bNuevo*/, int /*modificados*/) { return QString(); }
    virtual void Grabar(const QStringList& campos) = 0;
    // After the pass has been committed (state kept outside the database).
    virtual void Confirmar() { }
};

struct Conteo {
    int agregados = 0;
    int rechazados = 0;
    int modificados = 0;
};

struct Resultado {
    Conteo conteo;
    bool completa = false; // ran to the end and was committed
    bool detenida = false; // stopped by the user: nothing was kept
    QString tope; // the limit's message when the pass ended at it
    QString reporte; // the report's file name
};

// What the cycle tells its window while it runs.
struct Avisos {
    // After every line; false stops the run (nothing is kept).
    std::function<bool(const Conteo&)> progreso;
    // A failure inside the checks of one line (the line is rejected and the run goes on).
    std::function<void(int numero, const QString& descripcion)> errorLinea;
};

// A file refused by the check pass, with the message to show.
class ArchivoRechazado : public std::runtime_error
{
public:
    explicit ArchivoRechazado(const QString& mensaje);
    const QString& mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// A failure of the import pass (a database or runtime error while lines were judged and stored):
// the run's transaction has been undone, so nothing of it is stored.
class CorridaDeshecha : public std::runtime_error
{
public:
    CorridaDeshecha(int numero, const QString& descripcion);
    int numero() const { return m_numero; }
    const QString& descripcion() const { return m_descripcion; }

private:
    int m_numero;
    QString m_descripcion;
};

// The lines of an import, read once by the check pass and again by the import pass.
class FuenteLineas
{
public:
    virtual ~FuenteLineas() = default;
    // The next line; false past the last one.
    virtual bool Siguiente(QString& linea) = 0;
    // Back to the first line.
    virtual void Reiniciar() = 0;
};

// A text import file read as a stream, a line at a time (win::ImportFile: UTF-16 with its
// byte-order mark or its byte pattern; otherwise each line UTF-8 when valid, else Windows-1252).
// A missing file is error 53; a file that is not text is refused (ArchivoRechazado) with a
// message that names its encoding, when it is opened or, for a file mostly of zeros, when it has
// been read to its end.
std::unique_ptr<FuenteLineas> LeerArchivoTexto(const QString& ruta);
// Lines already in memory (those a workbook converts into).
std::unique_ptr<FuenteLineas> LineasEnMemoria(QStringList lineas);

// The import cycle shared by every import dialog. The check pass refuses the whole file
// (ArchivoRechazado) when a line does not end with "|" (an empty or blank line, also one that
// ends the file, does not) or has the wrong number of separators; no line at all is error 62. A line
// with NUL characters is not judged by its shape. Then the report is registered and opened, and the
// import pass judges and stores line by line inside one transaction: a line with NULs, named by its
// number, and one whose separators run beyond character 255 are rejected lines; the run is
// committed only at its end, so a stop (Resultado::detenida) or a failure (thrown to the caller:
// CorridaDeshecha for a database or runtime error of the import pass, ArchivoRechazado for a file
// changed between the passes; basic::RuntimeError or jet::JetError before the pass) leaves the
// database exactly as it was. The report, once registered, stays. Only the line at hand
// is held in memory, besides what the kind keeps of the rows it stored.
Resultado Importar(FuenteLineas& lineas, TipoImportacion& tipo, const QString& ruc, const Avisos& avisos);

} // namespace imports
