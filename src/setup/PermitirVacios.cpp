#include "setup/PermitirVacios.h"

#include "setup/PasoSetup.h"
#include "setup/PermitirVaciosDatos.h"
#include "setup/SetupDb.h"

#include "jet/Database.h"
#include "jet/JetError.h"

namespace setup {

namespace {

using namespace PermitirVaciosDatos;

QStringList Lista(const char* texto)
{
    return QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool EsTexto(const jet::FieldDef& f) { return f.type == jet::dbText || f.type == jet::dbMemo; }

// The change that relaxes a text column (empty text), or none when it already accepts it.
std::optional<jet::FieldRuleChange> AceptarVacio(const jet::FieldDef& f)
{
    if (!EsTexto(f) || f.allowZeroLength)
        return std::nullopt;
    return jet::FieldRuleChange{f.name, std::nullopt, true};
}

// The change that lets a date or byte column be left Null, or none when it already may.
std::optional<jet::FieldRuleChange> AceptarNulo(const jet::FieldDef& f)
{
    if (!f.required)
        return std::nullopt;
    return jet::FieldRuleChange{f.name, false, std::nullopt};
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

// Applies the changes in one rebuild of the table; if the engine refuses the batch, each
// change is tried by itself so that one refusal does not hold back the others. Silent.
void Aplicar(SetupDb& s, const QString& tabla, const QList<jet::FieldRuleChange>& cambios)
{
    if (cambios.isEmpty())
        return;
    jet::Transaction t(s.db());
    try {
        s.db().SetFieldRules(tabla, cambios);
        t.commit();
        return;
    } catch (const jet::JetError&) {
    }
    t.rollback();
    for (const jet::FieldRuleChange& c : cambios) {
        jet::Transaction uno(s.db());
        try {
            s.db().SetFieldRules(tabla, {c});
            uno.commit();
        } catch (const jet::JetError&) {
        }
    }
}

const Grupo* GrupoDe(const QString& nombreMayusculas)
{
    for (const Grupo& g : kGrupos)
        if (Lista(g.tablas).contains(nombreMayusculas))
            return &g;
    return nullptr;
}

} // namespace

void PermitirVaciosCampos(SetupDb& s, const QString& tabla)
{
    const QString nombre = tabla.toUpper();
    const Grupo* g = GrupoDe(nombre);
    if (!g)
        return;
    const auto def = Definicion(s, tabla);
    if (!def)
        return;
    QStringList columnas = Lista(g->columnas);
    if (nombre == QLatin1String(kBalanceTrabajo))
        columnas << QString::fromLatin1(kColumnaBalanceTrabajo);
    QList<jet::FieldRuleChange> cambios;
    for (const QString& c : columnas) {
        const int i = def->indexOf(c);
        if (i < 0)
            continue; // a column this layout lacks
        if (const auto cambio = AceptarVacio(def->fields.at(i)))
            cambios << *cambio;
    }
    Aplicar(s, def->name, cambios);
}

void PermitirVaciosRango(SetupDb& s, const QString& tabla, int16_t primero, int16_t desplazamiento)
{
    const auto def = Definicion(s, tabla);
    if (!def)
        return;
    const int16_t ultimo = int16_t(def->FieldCount() - desplazamiento);
    QList<jet::FieldRuleChange> cambios;
    for (int i = primero; i <= ultimo; ++i) {
        if (i < 0 || i >= def->FieldCount())
            continue; // no such position: skipped like any failing step
        const jet::FieldDef& f = def->fields.at(i);
        const bool fechaOByte = f.type == jet::dbDate || f.type == jet::dbByte;
        if (const auto cambio = fechaOByte ? AceptarNulo(f) : AceptarVacio(f))
            cambios << *cambio;
    }
    Aplicar(s, def->name, cambios);
}

void PermitirVaciosTodos(SetupDb& s)
{
    for (const char* tabla : kCampos)
        PermitirVaciosCampos(s, QString::fromLatin1(tabla));
    for (const Rango& r : kRangos)
        PermitirVaciosRango(s, QString::fromLatin1(r.tabla), r.primero, r.desplazamiento);
}

} // namespace setup
