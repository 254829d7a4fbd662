/*
 * Copies a stored return into its sent tables as a host generation does, inside one transaction.
 * GenerarDeclaracion checks that the header exists, takes the form's table list from envio_t
 * through tablasListadas, and computes the next correlative and control number. It then runs
 * copiarTabla for each table, which fills the sent twin with one INSERT ... SELECT restricted to
 * the return key. copiarTabla reads the correlative, control number and send time from the
 * ResultadoGeneracion, so these are set before the first copy. A failure throws before commit, so
 * the transaction is never committed.
 */
#include "Generar.h"

#include "basic/Variant.h"
#include "jet/Database.h"
#include "jet/Transaction.h"

#include <QRegularExpression>
#include <stdexcept>

namespace hostsim {
namespace {

// The document type is fixed at 6 in the text. The three placeholders take the values of
// valoresClave, in that order.
const QString kCondicion = QStringLiteral("TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");

QList<basic::Variant> valoresClave(const DeclaracionClave& c)
{
    // Only the RUC is trimmed; period and form are bound as given.
    return {c.ruc.trimmed(), c.periodo, c.formulario};
}

[[noreturn]] void falla(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// The table names come from data (envio_t): each must be a plain identifier naming a
// table of the database that also has its sent twin, before it is put into SQL text.
QStringList tablasListadas(jet::Database& db, const QString& formulario)
{
    // The names are pasted into SQL text, so each must match this pattern and name both a table
    // and its H twin before any is used. The query already drops CONTROL in any letter case.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT tabla_o FROM envio_t WHERE formulario=? AND UCase(tabla_o)<>'CONTROL'"),
        jet::dbOpenSnapshot, {formulario});
    QStringList tablas;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString t = rs->Fields(0).Value().text().trimmed();
        if (!identificador.match(t).hasMatch() || !db.TableExists(t) || !db.TableExists(u'H' + t))
            falla(QStringLiteral("envio_t lista una tabla desconocida: '%1'").arg(t));
        tablas += t;
    }
    // An empty list is raised as an error, so a generation never silently copies zero tables.
    if (tablas.isEmpty())
        falla(QStringLiteral("envio_t no lista tablas del formulario %1 (¿se ejecutó decsetup?)").arg(formulario));
    return tablas;
}

QString siguienteControl(jet::Database& db)
{
    // Starting from 1000000000 makes the first control 1000000001, and with the check below every
    // control has ten digits. Text that does not parse as a number is skipped.
    qlonglong mayor = 1000000000;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT CONTROL FROM HCAB"), jet::dbOpenSnapshot);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        bool ok = false;
        const qlonglong n = rs->Fields(0).Value().text().trimmed().toLongLong(&ok);
        if (ok && n > mayor)
            mayor = n;
    }
    // At 9999999999, one more would need eleven digits.
    if (mayor >= 9999999999LL)
        falla(QStringLiteral("no quedan números de control"));
    return QString::number(mayor + 1).rightJustified(10, u'0');
}

// Copies the return's rows of one table into its sent twin with one INSERT ... SELECT;
// returns the rows copied. Rows the twin refuses (its key, a field rule) are skipped and
// reported, as the host cannot send them twice under the same key.
int copiarTabla(jet::Database& db, const QString& tabla, const DeclaracionClave& clave,
                const ResultadoGeneracion& r, QStringList& avisos)
{
    // For HCAB, CONTROL, FEC_ENV and NORDEN are set below instead of copied.
    const QString gemela = u'H' + tabla;
    const jet::TableDef origen = db.GetTableDef(tabla);
    const jet::TableDef destino = db.GetTableDef(gemela);
    const bool esCabecera = gemela.compare(u"HCAB", Qt::CaseInsensitive) == 0;
    auto es = [](const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };

    QStringList columnas, expresiones;
    QList<basic::Variant> valores;
    auto parametro = [&](const QString& col, const basic::Variant& v) {
        columnas += col;
        expresiones += QStringLiteral("?");
        valores += v;
    };
    // Walks the twin's columns. CORREL and the header fields become bound parameters, and a column
    // the stored table also has is copied by its own name. An estado absent from the source gets
    // 0, and any other column is left out of the insert.
    for (const jet::FieldDef& f : destino.fields) {
        if (es(f.name, "CORREL"))
            parametro(f.name, r.correl);
        else if (esCabecera && es(f.name, "CONTROL"))
            parametro(f.name, r.control);
        else if (esCabecera && es(f.name, "FEC_ENV"))
            parametro(f.name, basic::Variant::fromDate(r.fechaEnvio));
        else if (esCabecera && es(f.name, "NORDEN"))
            continue; // Null until decform registers the order number
        else if (const int i = origen.indexOf(f.name); i >= 0) {
            columnas += f.name;
            expresiones += origen.fields[i].name;
        } else if (es(f.name, "estado"))
            parametro(f.name, 0);
    }
    // The key values go last because the WHERE's placeholders come after every ? of the select
    // list.
    valores += valoresClave(clave);

    // The count lets a table with no rows for this return skip the insert, and gives the total
    // that refused rows are measured against.
    const int filas = db.Lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, kCondicion),
                                valoresClave(clave)).toLong();
    if (filas == 0)
        return 0;
    // dbInconsistent lets the insert go on past rows the twin refuses, and RecordsAffected then
    // gives how many went in. For example, 5 rows with 3 copied yields the warning "2 de 5".
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5")
                   .arg(gemela, columnas.join(", "), expresiones.join(", "), tabla, kCondicion),
               valores, jet::dbInconsistent);
    const int copiadas = db.RecordsAffected();
    if (copiadas < filas)
        avisos += QStringLiteral("%1: %2 de %3 filas no se copiaron (clave o regla de campo de %1)")
                      .arg(gemela).arg(filas - copiadas).arg(filas);
    return copiadas;
}

} // namespace

QString SiguienteCorrel(jet::Database& db, const DeclaracionClave& clave)
{
    // Correlatives that are not numbers count as 0. Existing 001 and 002 give 003, and no rows
    // gives 001.
    int mayor = 0;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT CORREL FROM HCAB WHERE ") + kCondicion, jet::dbOpenSnapshot,
                               valoresClave(clave));
    for (; !rs->IsEOF(); rs->MoveNext())
        mayor = std::max(mayor, rs->Fields(0).Value().text().trimmed().toInt());
    // A thousandth send would not fit the three-digit correlative.
    if (mayor >= 999)
        falla(QStringLiteral("la declaración ya tiene 999 envíos"));
    return QString::number(mayor + 1).rightJustified(3, u'0');
}

ResultadoGeneracion GenerarDeclaracion(jet::Database& db, const DeclaracionClave& clave, const QDateTime& ahora)
{
    jet::Transaction tx(db);
    ResultadoGeneracion r;
    {
        // The header recordset lives in its own block and is closed before the copies write.
        auto cab = db.OpenRecordset(QStringLiteral("SELECT estado, cNumero FROM CAB WHERE ") + kCondicion,
                                    jet::dbOpenSnapshot, valoresClave(clave));
        if (cab->IsEOF())
            falla(QStringLiteral("no hay declaración grabada de %1, periodo %2, formulario %3")
                      .arg(clave.ruc.trimmed(), clave.periodo, clave.formulario));
        // An unsaved header, or one stored with inconsistencies, only adds a warning; generation
        // goes on.
        if (cab->Fields(1).Value().text().trimmed() == u"0")
            r.avisos += QStringLiteral("la cabecera nunca se grabó (cNumero \"0\")");
        else if (cab->Fields(0).Value().text().trimmed() != u"0")
            r.avisos += QStringLiteral("la declaración se grabó con inconsistencias (estado %1)")
                            .arg(cab->Fields(0).Value().text());
    }
    // The table list is checked before any number is taken, so an unknown table fails before
    // anything is written.
    const QStringList tablas = tablasListadas(db, clave.formulario);
    r.correl = SiguienteCorrel(db, clave);
    r.control = siguienteControl(db);
    r.fechaEnvio = ahora;
    for (const QString& t : tablas)
        r.filasCopiadas += copiarTabla(db, t, clave, r, r.avisos);
    tx.commit();
    return r;
}

} // namespace hostsim
