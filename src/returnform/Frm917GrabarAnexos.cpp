// Annex tables of a save: each family's stored rows of the return are replaced by the rows of
// its working twin, every column by name, each new row with a fresh control code.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

namespace returnform
{

void Frm917::GrabaFamilia(const QString& tabla, int16_t n, bool abierta, const QStringList& sinCopiar)
{
    CopiaFamilia(tabla, n, abierta, sinCopiar, CopiaAnexo::Todas);
}

// `tabla` is one of the family names below, never data. The stored rows of the key go even
// when a gate is closed; the working rows are copied only when it is open.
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

    auto origen = regla == CopiaAnexo::SoloClave
        ? db.OpenRecordset(QStringLiteral("SELECT * FROM TMP") + tabla + donde, jet::dbOpenSnapshot, clave)
        : db.OpenRecordset(QStringLiteral("SELECT * FROM TMP") + tabla, jet::dbOpenSnapshot);
    // One record set for every added row: its rows (none, after the delete) are never read.
    auto destino
        = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + donde, jet::dbOpenDynaset, clave);
    // Stored column i takes the working column of the same name (-1: left Null).
    QList<int> desde;
    for (int i = 0; i < destino->FieldCount(); ++i) {
        const QString nombre = destino->Fields(i).Name();
        const bool fuera = nombre.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) == 0
            || sinCopiar.contains(nombre, Qt::CaseInsensitive);
        desde << (fuera ? -1 : origen->indexOf(nombre));
    }
    const int cnumero = destino->indexOf(QStringLiteral("cnumero"));
    const int juez = regla == CopiaAnexo::JuezDesmedros ? destino->indexOf(QStringLiteral("id_juzg_paz")) : -1;
    while (!origen->IsEOF()) {
        destino->AddNew();
        for (int i = 0; i < desde.size(); ++i)
            if (desde.at(i) >= 0)
                destino->Fields(i) = origen->Fields(desde.at(i)).Value();
        // Only a destruction before a justice of the peace (2) keeps its court; the others get 1.
        if (juez >= 0) {
            const basic::Variant ind = origen->Fields(QStringLiteral("ind_destruccion")).Value();
            if (ind.isNull() || ind.isEmpty() || basic::Val(basic::CStr(ind)) != 2)
                destino->Fields(juez) = basic::Variant(QStringLiteral("1"));
        }
        destino->Fields(cnumero) = shared::CalcularCNumero(*destino, n);
        destino->Update();
        origen->MoveNext();
    }
    origen->Close();
    destino->Close();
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
