/*
 * Writes the setup catalogues into the database: parameter rows, report titles, removal of listed
 * district parameters, and the table list for form 0947 read from a pipe-separated text file.
 * Parameter, report and table-list rows are upserts: a keyed existence query chooses between
 * Update and insert, and every value is bound as a parameter. CargarCatalogos fixes the order:
 * initial parameters, reports, district deletions, final parameters, then the table list. A
 * failure to read the list file or one of its lines is shown in a message box and reported to
 * SetupDb, and the remaining lines still load.
 */
#include "setup/CargarCatalogos.h"

#include "basic/Conversions.h"
#include "basic/RuntimeError.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "setup/CatalogData.h"
#include "win/MsgBox.h"
#include "win/TextFile.h"

namespace setup {

namespace {

struct Reporte {
    const char* codigo;
    const char* titulo;
};
// Each code is written by GrabarReporte, so an existing code gets its title replaced rather than a
// second row.
const Reporte kReportes[] = {
    {"VQN069", "Renta Persona Jurídica 2015 - Declaración"},
    {"VQN070", "Resumen de declaración generada - 0947"},
    {"VQN071", "Renta Persona Jurídica 2015 - Declaración y anexos"},
    {"VQN072", "0947 - Errores Import. Detalle Casillas Est.Finan."},
    {"VQN073", "0947 - Errores Importacion de Detalle Socios."},
    {"VQN074", "0947 - Errores Importacion de gastos de representación."},
    {"VQN075", "0947 - Errores Importacion de exportaciones."},
    {"VQN076", "0947 - Errores Importacion de casillas de el activo."},
    {"VQN077", "0947 - Errores Importacion de alquileres."},
};

const QString kTituloListaTablas = QStringLiteral("Error al cargar la lista de tablas");

// The snapshot is opened only to test for a first row, and it is closed before the answer is
// returned.
bool HayFilas(SetupDb& s, const QString& sql, const QList<basic::Variant>& params)
{
    auto rs = s.db().OpenRecordset(sql, jet::dbOpenSnapshot, params);
    const bool hay = !rs->IsEOF();
    rs->Close();
    return hay;
}

// Rows marked soloActualizar only change existing parameters and never insert; the others insert
// when missing.
void GrabarFilas(SetupDb& s, const QList<FilaParam>& filas)
{
    for (const FilaParam& f : filas) {
        if (f.soloActualizar)
            ActualizarParam(s, f.numero, f.argumento, f.funcion, f.correlParam);
        else
            GrabarParam(s, f.numero, f.argumento, f.funcion, f.correlParam);
    }
}

// Blanks (and only blanks) removed at both ends, as Trim does.
QString QuitarBlancos(const QString& t)
{
    // Only the space character is removed: " a b\t" becomes "a b\t", keeping its tab.
    int i = 0;
    int j = t.size();
    while (i < j && t.at(i) == QLatin1Char(' '))
        ++i;
    while (j > i && t.at(j - 1) == QLatin1Char(' '))
        --j;
    return t.mid(i, j - i);
}

// A whole number 0-255 read as the runtime's byte conversion: locale parse, halves to even.
uint8_t ComoByte(const QString& campo)
{
    // Rounding comes before the range test, so "2.5" gives 2 and "3.5" gives 4; anything outside
    // 0-255 throws, and the caller skips that line.
    const double d = basic::Round(basic::CDbl(basic::Variant(campo)));
    if (d < 0 || d > 255)
        throw basic::RuntimeError(6);
    return static_cast<uint8_t>(d);
}

void MostrarFalloLista(SetupDb& s, int numero, const QString& descripcion, const QString& donde)
{
    win::MsgBox(QStringLiteral("Error Número : ") + QString::number(numero) + QLatin1Char('\n') + descripcion
                    + QStringLiteral(" (") + donde + QLatin1Char(')'),
                win::vbCritical, kTituloListaTablas);
    s.reportarFallo();
}

void GrabarEnvio(SetupDb& s, const LineaEnvio& l)
{
    // These nine values are shared by both statements, in column order after tabla_ext; the three
    // byte fields are bound as byte variants.
    const QList<basic::Variant> numeros{basic::Variant::fromByte(l.indice),
                                        basic::Variant::fromByte(l.obliga),
                                        basic::Variant::fromByte(l.cTipDocD),
                                        l.cDocIdD,
                                        l.cFormulario,
                                        l.cPeriodo,
                                        l.cEstado,
                                        l.cEnvio,
                                        l.cSemana};
    // The table name is a value here, never part of the statement text.
    if (ExisteEnvio(s, l.tablaO)) {
        // Update binding order: tabla_d, tabla_ext, the nine values, then tabla_o for the Where
        // clause.
        QList<basic::Variant> p{l.tablaD, l.tablaExt};
        p << numeros << l.tablaO;
        s.EjecutarDDL(QStringLiteral("Update envio_t set  tabla_d = ?, tabla_ext = ?, indice=?, obliga=?,"
                                     " c_tip_doc_d=?, c_doc_id_d =?, c_Formulario=?, c_periodo=?,"
                                     " c_estado=?, c_envio=?, c_semana=?"
                                     " Where formulario='0947' AND tabla_o=?"),
                      p);
    } else {
        // Insert binding follows the column order after the fixed '0947': tabla_o, tabla_d,
        // tabla_ext and the nine values, twelve marks in all.
        QList<basic::Variant> p{l.tablaO, l.tablaD, l.tablaExt};
        p << numeros;
        s.EjecutarDDL(QStringLiteral("insert into envio_t values ( '0947',?,?,?,?,?,?,?,?,?,?,?,?)"), p);
    }
}

} // namespace

bool ExisteParametro(SetupDb& s, const QString& numero, const QString& argumento)
{
    return HayFilas(s, QStringLiteral("Select * from Param Where Numero=? AND Argumento=?"), {numero, argumento});
}

void GrabarParam(SetupDb& s, const QString& numero, const QString& argumento, const QString& funcion,
                 const QString& correlParam)
{
    // A parameter is keyed by Numero together with Argumento; an existing key has only Funcion and
    // Correl_param replaced.
    if (ExisteParametro(s, numero, argumento))
        s.EjecutarDDL(QStringLiteral("Update Param Set Funcion=?, Correl_param=? Where Numero=? AND Argumento=?"),
                      {funcion, correlParam, numero, argumento});
    else
        s.EjecutarDDL(QStringLiteral("insert into Param values (?,?,?,?)"),
                      {numero, argumento, funcion, correlParam});
}

void ActualizarParam(SetupDb& s, const QString& numero, const QString& argumento,
                     const QString& funcion, const QString& correlParam)
{
    // Unlike GrabarParam, a missing key is left missing.
    if (!ExisteParametro(s, numero, argumento))
        return;
    s.EjecutarDDL(QStringLiteral("Update Param Set Funcion=?, Correl_param=? Where Numero=? AND Argumento=?"),
                  {funcion, correlParam, numero, argumento});
}

bool ExisteReporte(SetupDb& s, const QString& codigo)
{
    return HayFilas(s, QStringLiteral("Select * from Reportes Where CodRep=?"), {codigo});
}

void GrabarReporte(SetupDb& s, const QString& codigo, const QString& titulo)
{
    if (ExisteReporte(s, codigo))
        s.EjecutarDDL(QStringLiteral("Update Reportes Set DescRep=? Where CodRep=?"), {titulo, codigo});
    else
        s.EjecutarDDL(QStringLiteral("insert into reportes values (?,?,1)"), {codigo, titulo});
}

bool ExisteEnvio(SetupDb& s, const QString& tabla)
{
    return HayFilas(s, QStringLiteral("Select * from envio_t Where formulario='0947' AND tabla_o=?"), {tabla});
}

// The thirteen fields are the texts before each of the first thirteen '|' separators; anything
// after the thirteenth is ignored, and field 0 is never read.
LineaEnvio LeerLineaEnvio(const QString& linea)
{
    QStringList campos;
    int inicio = 0;
    for (int i = 0; i < 13; ++i) {
        const int fin = linea.indexOf(QLatin1Char('|'), inicio);
        if (fin < 0)
            throw basic::RuntimeError(5); // Mid with a negative length
        campos << linea.mid(inicio, fin - inicio);
        inicio = fin + 1;
    }
    LineaEnvio l;
    l.tablaO = QuitarBlancos(campos[1]);
    // An empty destination name is stored as a single blank, and a non-empty one is kept
    // untrimmed, unlike tablaO and tablaExt.
    l.tablaD = campos[2].isEmpty() ? QStringLiteral(" ") : campos[2];
    l.tablaExt = QuitarBlancos(campos[3]);
    l.indice = ComoByte(campos[4]);
    l.obliga = ComoByte(campos[5]);
    l.cTipDocD = ComoByte(campos[6]);
    // Fields 7 to 12 are converted in order into cDocIdD, cFormulario, cPeriodo, cEstado, cEnvio
    // and cSemana.
    double* dobles[] = {&l.cDocIdD, &l.cFormulario, &l.cPeriodo, &l.cEstado, &l.cEnvio, &l.cSemana};
    for (int i = 0; i < 6; ++i)
        *dobles[i] = basic::CDbl(basic::Variant(campos[7 + i]));
    return l;
}

void CargarListaTablas(SetupDb& s)
{
    // mid(1, 3) drops the first character of "0947", so the path is sysPath + "tmp/env947.txt".
    const QString ruta = s.sysPath() + QStringLiteral("tmp/env") + QStringLiteral("0947").mid(1, 3)
                         + QStringLiteral(".txt");
    QStringList lineas;
    try {
        lineas = win::TextFile::readLines(ruta);
    } catch (const basic::RuntimeError& e) {
        MostrarFalloLista(s, e.number(), e.description(), ruta);
        return;
    }
    // An empty list (a run killed between creating and writing it) loads no table: the
    // run must not end as a success.
    if (lineas.isEmpty() || QuitarBlancos(lineas.first()).isEmpty()) {
        // The error object is built only to supply a number and description for the message, so an
        // empty file is reported like any other read failure.
        const basic::RuntimeError vacio(62);
        MostrarFalloLista(s, vacio.number(), vacio.description(), ruta);
        return;
    }
    int numero = 0;
    for (const QString& linea : lineas) {
        // numero counts from 1 in step with the file's lines, so a reported line number points at
        // the line in the file.
        ++numero;
        // The first blank line ends the load; lines after it are never read.
        if (QuitarBlancos(linea).isEmpty())
            break;
        LineaEnvio l;
        try {
            l = LeerLineaEnvio(linea);
        } catch (const basic::RuntimeError& e) {
            // A line that cannot be read is left out; the others are still loaded.
            MostrarFalloLista(s, e.number(), e.description(),
                              ruta + QStringLiteral(", línea ") + QString::number(numero));
            continue;
        }
        GrabarEnvio(s, l);
    }
}

void CargarCatalogos(SetupDb& s)
{
    // The initial parameter rows go first and the final ones after the district deletions, so a
    // final row can restore a key that a deletion removed.
    GrabarFilas(s, FilasParamIniciales());
    for (const Reporte& r : kReportes)
        GrabarReporte(s, QString::fromUtf8(r.codigo), QString::fromUtf8(r.titulo));
    // Each district listed removes its row under parameter number '001'.
    for (const QString& distrito : DistritosBorrados())
        s.EjecutarDDL(QStringLiteral("Delete * from param where numero ='001' and argumento = ?"), {distrito});
    GrabarFilas(s, FilasParamFinales());
    // The table list loads last, after every parameter and report row has been written.
    CargarListaTablas(s);
}

} // namespace setup
