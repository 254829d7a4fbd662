/*
 * Makes the annex tables that FamiliasAnexos lists, following its two step orders, and rebuilds
 * TMPACTA and the ACTA/HACTA keys at the points marked in the second order. Each table is built
 * from its layout's CREATE TABLE text through the engine's translator. Each creation or key change
 * runs inside EnTransaccion.
 */
#include "setup/CrearTablas.h"

#include "setup/FamiliasAnexos.h"
#include "setup/PasoSetup.h"
#include "setup/PermitirVacios.h"
#include "setup/SetupDb.h"

#include "jet/JetSql.h"

namespace setup
{

namespace
{

// The CREATE TABLE statement is read by the engine's translator and the table is made
// with the rules the relaxing step would give it: relaxing a table right after making it
// would cost a rebuild of the table for the same result.
void CrearTabla(SetupDb& s, const TablaDef& t)
{
    s.EjecutarAccion([&] {
        jet::TableDef def = jet::JetSql::translate(sqlCrearTabla(t)).definition;
        RelajarDefinicion(def);
        s.db().CreateTable(def);
    });
}

void CrearSiFalta(SetupDb& s, const QString& nombre)
{
    // Names unknown to the registry are skipped without a message; the existence test uses the
    // upper-case name.
    const TablaDef* t = FamiliasAnexos::tabla(nombre);
    if (!t || s.ExisteTabla(nombre.toUpper()))
        return;
    EnTransaccion(s, [&] { CrearTabla(s, *t); });
}

// Column order matters and case does not: (A, b) equals (a, B) but not (b, a).
bool MismaClave(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace

void CrearTablasFormulario(SetupDb& s)
{
    for (const QString& nombre : FamiliasAnexos::ordenFormulario())
        CrearSiFalta(s, nombre);
}

void CrearTablasAnexos(SetupDb& s)
{
    for (const QString& nombre : FamiliasAnexos::ordenAnexos()) {
        // The "@" entries are not tables but markers that put the rebuilds at this point of the
        // order.
        if (nombre == QLatin1String("@TMPACTA")) {
            RehacerTmpActa(s);
        } else if (nombre == QLatin1String("@ACTA")) {
            // ACTA's key is handled before HACTA's, each in its own transaction.
            RehacerClaveActa(s, false);
            RehacerClaveActa(s, true);
        } else {
            CrearSiFalta(s, nombre);
        }
    }
}

void RehacerTmpActa(SetupDb& s)
{
    EnTransaccion(s, [&] {
        if (s.ExisteTabla(QStringLiteral("TMPACTA")))
            s.EjecutarDDL(QStringLiteral("DROP TABLE TMPACTA"));
        CrearTabla(s, *FamiliasAnexos::tabla(QStringLiteral("TMPACTA")));
    });
}

void RehacerClaveActa(SetupDb& s, bool enviadas)
{
    const TablaDef& k = enviadas ? FamiliasAnexos::claveHActa() : FamiliasAnexos::claveActa();
    const QString nombreClave = k.nombreClave();
    // Empty when the table is missing or has no named key, and an empty name never matches PK_ACTA
    // or PK_HACTA.
    const QString anterior
        = s.db().TableExists(k.nombre) ? s.db().GetTableDef(k.nombre).primaryKeyName : QString();
    if (anterior.compare(nombreClave, Qt::CaseInsensitive) == 0
        && MismaClave(s.db().GetTableDef(k.nombre).primaryKey, k.clave))
        return;

    const bool hecho = EnTransaccion(s, [&] {
        // Only a key named PK_ACTA/PK_HACTA or "PrimaryKey" is dropped; a key under any other name
        // stays in place.
        for (const QString& viejo : { nombreClave, QStringLiteral("PrimaryKey") })
            if (anterior.compare(viejo, Qt::CaseInsensitive) == 0)
                s.EjecutarDDL(QStringLiteral("ALTER TABLE %1 DROP Constraint %2").arg(k.nombre, viejo));
        s.EjecutarDDL(sqlAgregarClave(k));
    });
    // A failed change on a table that is missing gets no message here.
    if (!hecho && s.db().TableExists(k.nombre))
        s.MostrarFallo(
            QStringLiteral("La tabla %1 conserva sus filas y su clave anterior%2: "
                           "no se pudo crear la clave %3.")
                .arg(k.nombre,
                    anterior.isEmpty() ? QStringLiteral(" (ninguna)") : QStringLiteral(" (%1)").arg(anterior),
                    nombreClave));
}

} // namespace setup
