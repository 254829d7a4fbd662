// Annex tables of a save: each family's stored rows of the return are replaced by the rows of
// its working twin, every column by name, each new row with a fresh control code.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/RuntimeError.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/TableDef.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

namespace returnform
{

void Frm917::GrabaFamilia(const QString& tabla, int16_t n, bool abierta, const QStringList& sinCopiar)
{
    CopiaFamilia(tabla, n, abierta, sinCopiar, CopiaAnexo::Todas);
}

namespace
{

QString Nombre(const QString& columna)
{
    return QLatin1Char('"') + columna + QLatin1Char('"');
}

} // namespace

// `tabla` is one of the family names below, never data. The stored rows of the key go even
// when a gate is closed; the working rows are copied only when it is open, in one statement:
// each stored column takes the working column of its name (a column left out keeps its
// default, as a record set's untouched field), a date or Yes/No value in its stored form
// whatever the working column's type, and the control code is computed over the row as it is
// stored.
void Frm917::CopiaFamilia(
    const QString& tabla, int16_t n, bool abierta, const QStringList& sinCopiar, CopiaAnexo regla)
{
    jet::Database& db = shared::db();
    const QList<basic::Variant> clave { m_rucGrabar, m_periodoGrabar, shared::gsFormulario };
    const QString donde
        = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    db.Execute(QStringLiteral("DELETE FROM ") + tabla + donde, clave);
    if (!RentaEnAlcance() || !abierta)
        return;

    const QString trabajo = QStringLiteral("TMP") + tabla;
    const jet::TableDef destino = db.GetTableDef(tabla);
    const jet::TableDef origen = db.GetTableDef(trabajo);
    QStringList columnas, valores, campos;
    for (const jet::FieldDef& f : destino.fields) {
        const int enTrabajo = origen.indexOf(f.name);
        const bool fuera = f.name.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) == 0
            || sinCopiar.contains(f.name, Qt::CaseInsensitive) || enTrabajo < 0;
        if (fuera) {
            campos << QStringLiteral("NULL");
            continue;
        }
        // Only a destruction before a justice of the peace (2) keeps its court; the others get 1.
        QString valor = regla == CopiaAnexo::JuezDesmedros
                && f.name.compare(QLatin1String("id_juzg_paz"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("CASE WHEN jet_val(\"ind_destruccion\") = 2 THEN \"id_juzg_paz\" ELSE '1' END")
            : Nombre(f.name);
        // A working column of the stored column's type holds its values in their stored form
        // already, as the database layer writes every value; a value of any other type is
        // brought to it, at no cost to the columns that agree.
        if (origen.fields.at(enTrabajo).type != f.type)
            valor = jet::Database::StoredValueSql(f.type, valor);
        campos << valor;
        columnas << Nombre(f.name);
        valores << valor;
    }
    const int cnumero = destino.indexOf(QStringLiteral("cnumero"));
    if (cnumero < 0)
        throw basic::RuntimeError(3265, QStringLiteral("Item not found in this collection."));
    columnas << Nombre(destino.fields.at(cnumero).name);
    valores << shared::ExpresionCNumero(db, destino, n, campos);
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                      .arg(Nombre(tabla), columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                          Nombre(trabajo));
    if (regla == CopiaAnexo::SoloClave) {
        sql += donde;
        db.ExecuteRaw(sql, clave);
    } else {
        db.ExecuteRaw(sql);
    }
}

// Families 1, 2, 3, 5 and 6, the mining and hydrocarbon families 7 to 14 (GrabaConcesiones),
// then 15 to 25. The trial balance (family 4) is written by its own step. Families 15 to 25 have no
// gate of their own: whatever their working tables hold is stored under the common gate.
void Frm917::pGrabaAnexos()
{
    GrabaFamilia(QStringLiteral("F915CASEF"), 8, true);
    const bool donaciones = Marcada("OptDonaciones", 1) && !basic::Trim(txtValor(227).Text()).isEmpty()
        && txtValor(227).Enabled();
    GrabaFamilia(QStringLiteral("F929DONAC"), 8, donaciones);
    GrabaFamilia(QStringLiteral("F915GNDOMRRTA"), 8, true);
    GrabaFamilia(QStringLiteral("F947VEHIC"), 7, true);
    GrabaFamilia(QStringLiteral("F915DETVAR"), 7, true);
    GrabaConcesiones();

    struct Familia {
        const char* tabla;
        int16_t n;
        CopiaAnexo regla;
    };
    const Familia familias[] = {
        { "F923DESUSO", 8, CopiaAnexo::Todas },
        { "F923REOEMP", 6, CopiaAnexo::Todas },
        { "F929CREDITOS", 9, CopiaAnexo::Todas },
        { "F915SOCIOS", 7, CopiaAnexo::Todas },
        { "F915MERMAS", 8, CopiaAnexo::Todas },
        { "F915DESMEDROS", 8, CopiaAnexo::JuezDesmedros },
        { "F915REGALIAS", 7, CopiaAnexo::Todas },
        { "F915PEREXTRA", 5, CopiaAnexo::Todas },
        { "F923OPERFIN", 6, CopiaAnexo::Todas },
        { "F945GASREP", 6, CopiaAnexo::Todas },
        { "F945DETBAS", 6, CopiaAnexo::SoloClave },
    };
    for (const Familia& f : familias)
        CopiaFamilia(QString::fromLatin1(f.tabla), f.n, true, {}, f.regla);
}

} // namespace returnform
