// Annex tables of a save: each family's stored rows of the return are replaced by the rows of
// its working twin, every column by name, each new row with a fresh control code.
#include "returnform/Frm917.h"

#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

namespace returnform
{

// `tabla` is one of the family names below, never data. The stored rows of the key go even
// when a gate is closed; the working rows are copied only when it is open.
void Frm917::GrabaFamilia(const QString& tabla, int16_t n, bool abierta, const QStringList& sinCopiar)
{
    jet::Database& db = shared::db();
    const QList<basic::Variant> clave { m_rucGrabar, m_periodoGrabar, shared::gsFormulario };
    const QString donde = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    db.Execute(QStringLiteral("DELETE FROM ") + tabla + donde, clave);
    if (!RentaEnAlcance() || !abierta)
        return;

    auto origen = db.OpenRecordset(QStringLiteral("SELECT * FROM TMP") + tabla, jet::dbOpenSnapshot);
    // One record set for every added row: its rows (none, after the delete) are never read.
    auto destino = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + donde, jet::dbOpenDynaset, clave);
    // Stored column i takes the working column of the same name (-1: left Null).
    QList<int> desde;
    for (int i = 0; i < destino->FieldCount(); ++i) {
        const QString nombre = destino->Fields(i).Name();
        const bool fuera = nombre.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) == 0
            || sinCopiar.contains(nombre, Qt::CaseInsensitive);
        desde << (fuera ? -1 : origen->indexOf(nombre));
    }
    const int cnumero = destino->indexOf(QStringLiteral("cnumero"));
    while (!origen->IsEOF()) {
        destino->AddNew();
        for (int i = 0; i < desde.size(); ++i)
            if (desde.at(i) >= 0)
                destino->Fields(i) = origen->Fields(desde.at(i)).Value();
        destino->Fields(cnumero) = shared::CalcularCNumero(*destino, n);
        destino->Update();
        origen->MoveNext();
    }
    origen->Close();
    destino->Close();
}

// Families 1, 2, 3, 5 and 6. The trial balance (family 4), the mining and hydrocarbon
// families and the remaining annexes are written by their own steps.
void Frm917::pGrabaAnexos()
{
    GrabaFamilia(QStringLiteral("F915CASEF"), 8, true);
    const bool donaciones = Marcada("OptDonaciones", 1) && !basic::Trim(txtValor(227).Text()).isEmpty()
        && txtValor(227).Enabled();
    GrabaFamilia(QStringLiteral("F929DONAC"), 8, donaciones);
    GrabaFamilia(QStringLiteral("F915GNDOMRRTA"), 8, true);
    GrabaFamilia(QStringLiteral("F947VEHIC"), 7, true);
    GrabaFamilia(QStringLiteral("F915DETVAR"), 7, true);
}

} // namespace returnform
