#include "shared/core/Spool.h"

#include "basic/DateTime.h"
#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "jet/Transaction.h"
#include "shared/core/Globals.h"

namespace shared {

namespace {

// The two numbers a registration reads: the greatest well-formed value of a column, as a
// number. A stray value such as "ABC.PRN" or "12A" is not counted, so it neither fails the
// registration nor restarts the numbering; "000100" counts above "99".
struct Numeracion {
    const char* indice; // the index that serves the maximum
    const char* grupo;  // the column whose equal values the maximum is taken among, or ""
    const char* valor;  // the number
    const char* forma;  // the values that count
};

const Numeracion kSecuencia{"IX_SPOOL_Secuencia", "CodRep", "CAST(Secuencia AS INTEGER)",
                            "Secuencia GLOB '[0-9]*' AND NOT Secuencia GLOB '*[^0-9]*'"};
const Numeracion kArchivo{"IX_SPOOL_Archivo", "", "CAST(substr(Archivo,1,8) AS INTEGER)",
                          "substr(Archivo,1,8) GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]'"};

// SQLite reads a maximum off an index only when max() compares by the index column's collation.
// A number is ordered alike by any, but a CAST of a column takes the column's (NOCASE in our
// tables, perhaps another in the host's): the query names BINARY, an index expression's own.
QString consulta(const Numeracion& n)
{
    const QString grupo = *n.grupo ? QStringLiteral("%1 = ? AND ").arg(QLatin1String(n.grupo)) : QString();
    return QStringLiteral("SELECT max(%1 COLLATE BINARY) FROM SPOOL WHERE %2%3")
        .arg(QLatin1String(n.valor), grupo, QLatin1String(n.forma));
}

// A partial index over the well-formed values only, ordered by the number (within the group,
// whose column keeps its own collation for the equality): the maximum is its last entry.
QString indice(const Numeracion& n)
{
    const QString grupo = *n.grupo ? QLatin1String(n.grupo) + QStringLiteral(", ") : QString();
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON SPOOL (%2%3) WHERE %4")
        .arg(QLatin1String(n.indice), grupo, QLatin1String(n.valor), QLatin1String(n.forma));
}

int64_t maximo(jet::Database& base, const Numeracion& n, const QList<basic::Variant>& params = {})
{
    const auto filas = base.QueryRaw(consulta(n), params);
    if (filas.isEmpty() || filas.first().isEmpty() || filas.first().first().isNull())
        return 0;
    return static_cast<int64_t>(filas.first().first().toDouble());
}

} // namespace

void CrearIndicesSpool(jet::Database& base)
{
    for (const Numeracion* n : {&kSecuencia, &kArchivo})
        base.ExecuteRaw(indice(*n));
}

QString RegistrarSpoolEn(jet::Database& base, const QString& codRep, const basic::Variant& tipoDoc,
                         const QString& docId, const QString& usuario, const QDateTime& fecha)
{
    jet::Transaction tx(base); // the outermost level takes the write lock at once
    const int64_t secuencia = maximo(base, kSecuencia, {codRep}) + 1;
    const int64_t archivo = maximo(base, kArchivo) + 1;
    const QString nombre = QStringLiteral("%1.PRN").arg(archivo, 8, 10, QLatin1Char('0'));
    base.Execute(QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, Doc_id_d) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {codRep, QStringLiteral("%1").arg(secuencia, 6, 10, QLatin1Char('0')), nombre,
                  basic::Variant::fromDate(fecha), usuario, tipoDoc, docId},
                 jet::dbFailOnError);
    tx.commit();
    return nombre;
}

QString RegistrarSpool(const QString& codRep, int16_t tipoDoc, const QString& ruc)
{
    return RegistrarSpoolEn(db(), codRep, basic::Variant::fromInteger(tipoDoc), ruc, gsUsuario, basic::Date());
}

} // namespace shared
