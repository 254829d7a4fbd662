#include "shared/core/Spool.h"

#include "basic/DateTime.h"
#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "jet/Transaction.h"
#include "shared/core/Globals.h"

namespace shared {

namespace {

int64_t maximo(jet::Database& base, const QString& sql, const QList<basic::Variant>& params = {})
{
    const auto filas = base.QueryRaw(sql, params);
    if (filas.isEmpty() || filas.first().isEmpty() || filas.first().first().isNull())
        return 0;
    return static_cast<int64_t>(filas.first().first().toDouble());
}

} // namespace

QString RegistrarSpoolEn(jet::Database& base, const QString& codRep, const basic::Variant& tipoDoc,
                         const QString& docId, const QString& usuario, const QDateTime& fecha)
{
    jet::Transaction tx(base); // the outermost level takes the write lock at once
    // Numeric maxima over well-formed values: a stray Archivo such as "ABC.PRN" must
    // neither fail the registration nor restart the numbering.
    const int64_t secuencia =
        maximo(base,
               QStringLiteral("SELECT max(CAST(Secuencia AS INTEGER)) FROM SPOOL WHERE CodRep = ? "
                              "AND Secuencia GLOB '[0-9]*' AND NOT Secuencia GLOB '*[^0-9]*'"),
               {codRep}) + 1;
    const int64_t archivo =
        maximo(base, QStringLiteral("SELECT max(CAST(substr(Archivo,1,8) AS INTEGER)) FROM SPOOL "
                                    "WHERE substr(Archivo,1,8) GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]'")) + 1;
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
