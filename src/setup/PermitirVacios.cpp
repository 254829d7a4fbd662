#include "setup/PermitirVacios.h"

#include "setup/PasoSetup.h"
#include "setup/PermitirVaciosDatos.h"
#include "setup/SetupDb.h"

#include "jet/Database.h"
#include "jet/JetError.h"

namespace setup
{

namespace
{

using namespace PermitirVaciosDatos;

QStringList Lista(const char* texto)
{
    return QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool EsTexto(const jet::FieldDef& f)
{
    return f.type == jet::dbText || f.type == jet::dbMemo;
}

// Relaxes a text column (empty text); true when that changed it.
bool AceptarVacio(jet::FieldDef& f)
{
    if (!EsTexto(f) || f.allowZeroLength)
        return false;
    f.allowZeroLength = true;
    return true;
}

// Lets a date or byte column be left Null; true when that changed it.
bool AceptarNulo(jet::FieldDef& f)
{
    if (!f.required)
        return false;
    f.required = false;
    return true;
}

const Grupo* GrupoDe(const QString& nombreMayusculas)
{
    for (const Grupo& g : kGrupos)
        if (Lista(g.tablas).contains(nombreMayusculas))
            return &g;
    return nullptr;
}

// The relaxing of one PermitirVaciosCampos call, on a definition in memory.
bool RelajarCampos(jet::TableDef& def, const QString& llamada)
{
    const QString nombre = llamada.toUpper();
    const Grupo* g = GrupoDe(nombre);
    if (!g)
        return false;
    QStringList columnas = Lista(g->columnas);
    if (nombre == QLatin1String(kBalanceTrabajo))
        columnas << QString::fromLatin1(kColumnaBalanceTrabajo);
    bool cambio = false;
    for (const QString& c : columnas) {
        const int i = def.indexOf(c);
        if (i >= 0) // a column this layout lacks is skipped
            cambio |= AceptarVacio(def.fields[i]);
    }
    return cambio;
}

// The relaxing of one PermitirVaciosRango call, on a definition in memory.
bool RelajarRango(jet::TableDef& def, int16_t primero, int16_t desplazamiento)
{
    const int16_t ultimo = int16_t(def.FieldCount() - desplazamiento);
    bool cambio = false;
    for (int i = primero; i <= ultimo; ++i) {
        if (i < 0 || i >= def.FieldCount())
            continue; // no such position: skipped like any failing step
        jet::FieldDef& f = def.fields[i];
        cambio |= (f.type == jet::dbDate || f.type == jet::dbByte) ? AceptarNulo(f) : AceptarVacio(f);
    }
    return cambio;
}

std::optional<jet::TableDef> Definicion(SetupDb& s, const QString& tabla)
{
    try {
        if (s.db().TableExists(tabla))
            return s.db().GetTableDef(tabla);
    } catch (const jet::JetError&) {
    }
    return std::nullopt;
}

QList<jet::FieldRuleChange> Cambios(const jet::TableDef& antes, const jet::TableDef& despues)
{
    QList<jet::FieldRuleChange> out;
    for (int i = 0; i < antes.FieldCount(); ++i) {
        const jet::FieldDef& a = antes.fields[i];
        const jet::FieldDef& d = despues.fields[i];
        if (a.required != d.required || a.allowZeroLength != d.allowZeroLength)
            out << jet::FieldRuleChange { a.name,
                a.required != d.required ? std::optional(d.required) : std::nullopt,
                a.allowZeroLength != d.allowZeroLength ? std::optional(d.allowZeroLength) : std::nullopt };
    }
    return out;
}

// Applies the changes in one rebuild of the table; if the engine refuses the batch, each
// change is tried by itself so that one refusal does not hold back the others. Silent.
void Aplicar(SetupDb& s, const jet::TableDef& antes, const jet::TableDef& despues)
{
    const QList<jet::FieldRuleChange> cambios = Cambios(antes, despues);
    if (cambios.isEmpty())
        return;
    jet::Transaction t(s.db());
    try {
        s.db().SetFieldRules(antes.name, cambios);
        t.commit();
        return;
    } catch (const jet::JetError&) {
    }
    t.rollback();
    for (const jet::FieldRuleChange& c : cambios) {
        jet::Transaction uno(s.db());
        try {
            s.db().SetFieldRules(antes.name, { c });
            uno.commit();
        } catch (const jet::JetError&) {
        }
    }
}

} // namespace

void PermitirVaciosCampos(SetupDb& s, const QString& tabla)
{
    if (!GrupoDe(tabla.toUpper()))
        return;
    const auto def = Definicion(s, tabla);
    if (!def)
        return;
    jet::TableDef relajada = *def;
    if (RelajarCampos(relajada, tabla))
        Aplicar(s, *def, relajada);
}

void PermitirVaciosRango(SetupDb& s, const QString& tabla, int16_t primero, int16_t desplazamiento)
{
    const auto def = Definicion(s, tabla);
    if (!def)
        return;
    jet::TableDef relajada = *def;
    if (RelajarRango(relajada, primero, desplazamiento))
        Aplicar(s, *def, relajada);
}

void PermitirVaciosTodos(SetupDb& s)
{
    for (const char* tabla : kCampos)
        PermitirVaciosCampos(s, QString::fromLatin1(tabla));
    for (const Rango& r : kRangos)
        PermitirVaciosRango(s, QString::fromLatin1(r.tabla), r.primero, r.desplazamiento);
}

void RelajarDefinicion(jet::TableDef& def)
{
    for (const char* tabla : kCampos)
        if (def.name.compare(QLatin1String(tabla), Qt::CaseInsensitive) == 0)
            RelajarCampos(def, QString::fromLatin1(tabla));
    for (const Rango& r : kRangos)
        if (def.name.compare(QLatin1String(r.tabla), Qt::CaseInsensitive) == 0)
            RelajarRango(def, r.primero, r.desplazamiento);
}

} // namespace setup
