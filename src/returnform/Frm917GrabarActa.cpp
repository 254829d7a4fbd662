// Monthly rows of a save: the factor of the sixteen months in TMPACTA, ACTA rewritten from
// TMPACTA, and box 284 (the total of pago_iean_r of the payments on account).
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

namespace returnform
{

using basic::Variant;

void Frm917::GrabaActa()
{
    jet::Database& db = shared::db();
    // Fifteen months of factor 1 from January of the period, then the sixteenth with 0.
    const int anio = int(basic::Val(m_periodoGrabar));
    for (int i = 0; i < 16; ++i) {
        const QString mes = QStringLiteral("%1%2").arg(anio + i / 12).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
        db.Execute(QStringLiteral("UPDATE TMPACTA SET factor = ? WHERE per_pag = ?"),
            { Variant(i == 15 ? 0.0 : 1.0), mes });
    }

    const QList<Variant> clave { m_rucGrabar, m_periodoGrabar, shared::gsFormulario };
    db.Execute(QStringLiteral("DELETE FROM ACTA WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND "
                              "FORMULARIO = ?"),
        clave);
    if (!RentaEnAlcance())
        return;

    auto origen = db.OpenRecordset(QStringLiteral("SELECT * FROM TMPACTA"), jet::dbOpenSnapshot);
    double total = 0;
    auto texto = [](const Variant& v) { return v.isNull() ? QString() : basic::CStr(v); };
    while (!origen->IsEOF()) {
        const QString mes = texto(origen->Fields(QStringLiteral("per_pag")).Value());
        const QString tipo = texto(origen->Fields(QStringLiteral("tipo_asist")).Value());
        auto destino = db.OpenRecordset(QStringLiteral("SELECT * FROM ACTA WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND "
                                                       "PERIODO = ? AND FORMULARIO = ? AND per_pag = ? AND "
                                                       "tipo_asist = ?"),
            jet::dbOpenDynaset, clave + QList<Variant> { mes, tipo });
        if (destino->IsEOF()) {
            destino->AddNew();
            destino->Fields(QStringLiteral("TIP_DOC_D")) = 6;
            destino->Fields(QStringLiteral("DOC_ID_D")) = m_rucGrabar;
            destino->Fields(QStringLiteral("PERIODO")) = m_periodoGrabar;
            destino->Fields(QStringLiteral("FORMULARIO")) = shared::gsFormulario;
            destino->Fields(QStringLiteral("per_pag")) = mes;
            destino->Fields(QStringLiteral("tipo_asist")) = tipo;
        } else {
            destino->Edit();
        }
        for (const char* c : { "saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r" }) {
            const QString col = QString::fromLatin1(c);
            // A blank amount stays Null: an empty text would not open again (TMPACTA takes
            // none) and ACTA may refuse one too.
            const QString v = texto(origen->Fields(col).Value());
            destino->Fields(col) = v.isEmpty() ? Variant::null() : Variant(v);
        }
        // factor is a number column: its value goes over as it is (a Null stays Null).
        destino->Fields(QStringLiteral("factor")) = origen->Fields(QStringLiteral("factor")).Value();
        destino->Fields(QStringLiteral("cNumero")) = shared::CalcularCNumero(*destino, 5);
        destino->Update();
        destino->Close();
        if (tipo == QLatin1String("4"))
            total = basic::Round(total + basic::Val(texto(origen->Fields(QStringLiteral("pago_iean_r")).Value())));
        origen->MoveNext();
    }
    origen->Close();
    GrabaCasilla(QStringLiteral("284"), QString::number(qint64(total)), m_rucGrabar, m_periodoGrabar);
}

} // namespace returnform
