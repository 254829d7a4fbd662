/*
 * Writes DET detail rows and the bare CAB header row of the open return through dynaset
 * recordsets. Each function queries by key, adds the row when none is found and edits it
 * otherwise. The key always uses TIP_DOC_D 6 and gsFormulario, and the ruc is trimmed.
 */
#include "assistants/CasillasAsistente.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

namespace assistants
{

void GrabaCasillaAsistente(
    const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo)
{
    const QString limpio = basic::Trim(valor);
    // "________" is the box's blank mask, treated like an empty amount.
    if (limpio.isEmpty() || limpio == QLatin1String("________"))
        return;
    const QString sRuc = basic::Trim(ruc);
    const QString sPeriodo = basic::Trim(periodo);
    // The trimmed ruc and periodo are used both in the query and in a new row's key.
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? "
                       "AND CASILLA=?"),
        jet::dbOpenDynaset, { sRuc, sPeriodo, shared::gsFormulario, casilla });
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("Doc_id_d")) = sRuc;
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("periodo")) = sPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("casilla")) = casilla;
    } else {
        rs->Edit();
    }
    // The untrimmed text is formatted. Example: "1,234" becomes "1234".
    rs->Fields(QStringLiteral("i_valor")) = basic::Format(valor, QStringLiteral("############0"));
    rs->Fields(QStringLiteral("idcasilla"))
        = basic::Val(casilla) == 180 ? QStringLiteral("05") : QStringLiteral("01");
    // Set after I_VALOR and idcasilla, from the row as filled so far.
    rs->Fields(QStringLiteral("cNumero")) = shared::CalcularCNumero(*rs, 6);
    rs->Update();
    rs->Close();
}

bool AsegurarCabecera(const QString& sRuc)
{
    // Unlike GrabaCasillaAsistente, the period is always gsPeriodo.
    const QString ruc = basic::Trim(sRuc);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM CAB WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?"),
        jet::dbOpenDynaset, { ruc, shared::gsPeriodo, shared::gsFormulario });
    // Taken before AddNew, because it is both the test and the return value.
    const bool falta = rs->IsEOF();
    if (falta) {
        rs->AddNew();
        rs->Fields(QStringLiteral("Doc_id_d")) = ruc;
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("cNumero")) = QStringLiteral("0");
        rs->Update();
    }
    // Closed on both paths; an existing header is never edited.
    rs->Close();
    return falta;
}

} // namespace assistants
