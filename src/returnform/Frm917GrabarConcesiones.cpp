// The concession and block families of the annex save (run by pGrabaAnexos inside the save's
// one transaction): mining concessions, hydrocarbon blocks, their additions, legal
// distribution, other additions and deductions, other expenses and deductions, and the
// general additions and deductions of boxes 103 and 105, which are stored only when the
// return has neither concessions nor blocks. The stored annex numbers are renumbered so the
// gaps a delete left close; a detail row stays tied to its parent by num_conc_lote.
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

namespace
{

const QString kDonde = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

} // namespace

void Frm917::GrabaConcesiones()
{
    jet::Database& db = shared::db();
    const QList<basic::Variant> clave { m_rucGrabar, m_periodoGrabar, shared::gsFormulario };
    const auto borrar = [&](const char* tabla) {
        db.Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabla) + kDonde, clave);
    };
    const bool mineria = Marcada("OptMineria", 1);
    const bool hidrocarburos = Marcada("OptHidrocarburos", 1);
    const bool puerta = RentaEnAlcance();
    const bool detalles = (mineria || hidrocarburos) && puerta;

    borrar("F941MINERIA");
    if (mineria && puerta)
        CopiaConcesiones(QStringLiteral("F941MINERIA"), QStringLiteral("SELECT * FROM TMPF941MINERIA ORDER BY nro_anexo"),
            6, NumeroAnexo::Concesiones, false);
    borrar("F921HIDROCAR");
    if (hidrocarburos && puerta)
        CopiaConcesiones(QStringLiteral("F921HIDROCAR"),
            QStringLiteral("SELECT * FROM TMPF921HIDROCAR ORDER BY nro_anexo, nro_lote"), 6, NumeroAnexo::Correlativo,
            false);
    borrar("F941ADMINH");
    borrar("F921DISLEG");
    // The general additions and deductions have no gate of the rectification.
    borrar("F925ADICDEDUC");
    if (!mineria && !hidrocarburos)
        CopiaConcesiones(QStringLiteral("F925ADICDEDUC"), QStringLiteral("SELECT * FROM TMPF925ADICDEDUC"), 6,
            NumeroAnexo::Conserva, true);
    borrar("F923OTRAS");
    if (detalles) {
        const QString orden = QStringLiteral(" ORDER BY nro_anexo, num_conc_lote");
        CopiaConcesiones(QStringLiteral("F941ADMINH"), QStringLiteral("SELECT * FROM TMPF941ADMINH") + orden, 6,
            NumeroAnexo::Correlativo, false);
        CopiaConcesiones(QStringLiteral("F921DISLEG"), QStringLiteral("SELECT * FROM TMPF921DISLEG") + orden, 6,
            NumeroAnexo::Correlativo, true);
        CopiaConcesiones(QStringLiteral("F923OTRAS"), QStringLiteral("SELECT * FROM TMPF923OTRAS"), 9,
            NumeroAnexo::Conserva, true);
        // Without the gate the other expenses of an earlier save stay.
        borrar("F947OTRGAS");
        CopiaConcesiones(QStringLiteral("F947OTRGAS"), QStringLiteral("SELECT * FROM TMPF947OTRGAS") + orden, 6,
            NumeroAnexo::Correlativo, true);
    }
    borrar("F941DEMINH");
    if (detalles)
        CopiaConcesiones(QStringLiteral("F941DEMINH"), QStringLiteral("SELECT * FROM TMPF941DEMINH ORDER BY nro_anexo, num_conc_lote"),
            6, NumeroAnexo::Correlativo, false);
}

// `tabla` and `lectura` are the constants above, never data.
void Frm917::CopiaConcesiones(
    const QString& tabla, const QString& lectura, int16_t n, NumeroAnexo numero, bool codigoTrabajo)
{
    jet::Database& db = shared::db();
    const QList<basic::Variant> clave { m_rucGrabar, m_periodoGrabar, shared::gsFormulario };
    auto origen = db.OpenRecordset(lectura, jet::dbOpenSnapshot);
    auto destino = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + kDonde, jet::dbOpenDynaset, clave);
    QList<int> desde;
    for (int i = 0; i < destino->FieldCount(); ++i) {
        const QString nombre = destino->Fields(i).Name();
        desde << (nombre.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) == 0 ? -1 : origen->indexOf(nombre));
    }
    const int anexo = destino->indexOf(QStringLiteral("nro_anexo"));
    const int cnumero = destino->indexOf(QStringLiteral("cnumero"));
    // Concessions: the counter starts at 0 when an annex-0 row exists, so the numbered rows
    // still come out as 1, 2, 3...
    int contador = numero == NumeroAnexo::Concesiones && CuentaMineras(QStringLiteral("1")) > 0 ? 0 : 1;
    for (; !origen->IsEOF(); origen->MoveNext(), ++contador) {
        destino->AddNew();
        for (int i = 0; i < desde.size(); ++i)
            if (desde.at(i) >= 0)
                destino->Fields(i) = origen->Fields(desde.at(i)).Value();
        if (anexo >= 0 && numero != NumeroAnexo::Conserva) {
            const basic::Variant propio = origen->Fields(QStringLiteral("nro_anexo")).Value();
            const bool cero = numero == NumeroAnexo::Concesiones && !propio.isNull() && basic::CDbl(propio) == 0;
            destino->Fields(anexo) = basic::Variant(cero ? 0 : contador);
        }
        destino->Fields(cnumero) = codigoTrabajo ? shared::CalcularCNumero(*origen, n) : shared::CalcularCNumero(*destino, n);
        destino->Update();
    }
    origen->Close();
    destino->Close();
}

} // namespace returnform
