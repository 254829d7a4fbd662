// The last annex steps of a save: the seven detail tables copied from their working twins as
// they are (row control codes included), and the clearing of every stored annex of a
// rectification that covers the ITF alone. Both run inside the save's transaction, so a
// failure leaves every table as it was before the save.
#include "returnform/Frm917.h"

#include "platform/ui/CheckBox.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

// Copied in this order; the collaboration contracts with their participants first.
const char* const kTablasDetalle[] = { "F947COLCAB", "F947COLDET", "F947ALQUILER", "F947EXPORTA",
    "F947GASINV", "F947NODOMIC", "F947RTAFTEEXT" };

// The stored annexes an ITF-only rectification leaves without rows, in the order they go.
const char* const kAnexosRenta[]
    = { "F915GNDOMRRTA", "F915CASEF", "F915MOV_IME", "F915MOVDA_IME", "F941MINERIA", "F923OPERFIN",
          "F915PEREXTRA", "F915REGALIAS", "F915SOCIOS", "ACTA", "F921DISLEG", "F925ADICDEDUC", "F941ADMINH",
          "F941DEMINH", "F923DESUSO", "F923OTRAS", "F923REOEMP", "F947VEHIC", "F947EXPORTA", "F947ALQUILER",
          "F947OTRGAS", "F947COLCAB", "F947COLDET", "F947NODOMIC", "F947GASINV", "F947RTAFTEEXT" };

} // namespace

void Frm917::pGrabaDetalles()
{
    pGrabaTablasDetalle();
    if (ChkITF->Value() == ui::vbChecked && ChkRenta->Value() != ui::vbChecked)
        BorrarAnexosDeclaracion(m_rucGrabar);
}

void Frm917::pGrabaTablasDetalle()
{
    for (const char* t : kTablasDetalle) {
        const QString tabla = QString::fromLatin1(t);
        if (RentaEnAlcance())
            pCopiaTabla(tabla, 2, m_rucGrabar);
        else
            shared::BorrarDeclaracionTabla(tabla, m_rucGrabar, shared::gsPeriodo, shared::gsFormulario);
    }
}

void Frm917::BorrarAnexosDeclaracion(const QString& ruc)
{
    for (const char* t : kAnexosRenta)
        shared::BorrarDeclaracionTabla(QString::fromLatin1(t), ruc, shared::gsPeriodo, shared::gsFormulario);
}

} // namespace returnform
