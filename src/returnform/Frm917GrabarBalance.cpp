// The trial balance of a save: the return's stored rows are replaced by the working rows
// under the return key, then the result row of the chart ("891" plan 1, "89" plan 2) takes
// the amounts of boxes 240 to 243.
#include "returnform/ColumnasBalance.h"
#include "returnform/Frm917.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

const auto& kImportes = kColumnasBalance;

} // namespace

void Frm917::GrabaBalance()
{
    jet::Database& db = shared::db();
    const QList<basic::Variant> clave { m_rucGrabar, m_periodoGrabar, shared::gsFormulario };
    const QString donde
        = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    db.Execute(QStringLiteral("DELETE * FROM F947BALANCE") + donde, clave);
    if (!RentaEnAlcance() || !OptActEco(1).Value())
        return;

    const auto ponerClave = [this](jet::Recordset& rs) {
        rs.Fields(QStringLiteral("TIP_DOC_D")) = basic::Variant(6);
        rs.Fields(QStringLiteral("DOC_ID_D")) = m_rucGrabar;
        rs.Fields(QStringLiteral("PERIODO")) = m_periodoGrabar;
        rs.Fields(QStringLiteral("FORMULARIO")) = shared::gsFormulario;
    };

    // Every working row, also those without amounts; the description and kind stay behind.
    auto origen = db.OpenRecordset(QStringLiteral("SELECT * FROM TMPF947BALANCE"), jet::dbOpenSnapshot);
    auto destino
        = db.OpenRecordset(QStringLiteral("SELECT * FROM F947BALANCE") + donde, jet::dbOpenDynaset, clave);
    for (; !origen->IsEOF(); origen->MoveNext()) {
        destino->AddNew();
        ponerClave(*destino);
        destino->Fields(QStringLiteral("codigo")) = origen->Fields(QStringLiteral("codigo")).Value();
        for (const char* c : kImportes) {
            const QString n = QString::fromLatin1(c);
            destino->Fields(n) = origen->Fields(n).Value();
        }
        destino->Fields(QStringLiteral("cnumero")) = shared::CalcularCNumero(*destino, 5);
        destino->Update();
    }
    origen->Close();
    destino->Close();

    // The result row: changed when a working row already carried the result code.
    const QString resultado = OptPlan(1).Value() ? QStringLiteral("891") : QStringLiteral("89");
    QList<basic::Variant> claveResultado = clave;
    claveResultado << resultado;
    auto fila = db.OpenRecordset(
        QStringLiteral("SELECT * FROM F947BALANCE") + donde + QStringLiteral(" and codigo = ?"),
        jet::dbOpenDynaset, claveResultado);
    if (fila->IsEOF()) {
        fila->AddNew();
        ponerClave(*fila);
        fila->Fields(QStringLiteral("codigo")) = resultado;
    } else {
        fila->Edit();
    }
    const char* const resultados[] = { "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g" };
    // A box not yet totalled is empty: stored as Null, as a working row keeps an amount nobody
    // entered (the column takes no empty text).
    for (int i = 0; i < 4; ++i) {
        const QString importe = txtValor(240 + i).Text();
        fila->Fields(QString::fromLatin1(resultados[i]))
            = importe.isEmpty() ? basic::Variant::null() : basic::Variant(importe);
    }
    fila->Fields(QStringLiteral("cnumero")) = shared::CalcularCNumero(*fila, 5);
    fila->Update();
    fila->Close();
}

} // namespace returnform
