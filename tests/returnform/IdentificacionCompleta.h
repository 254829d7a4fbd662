#pragma once

#include "returnform/Frm917.h"

#include <QString>
#include <utility>

namespace support
{

// Answers what leaving the identification tab asks of a new return and is still open: the
// taxpayer `ruc` when none is chosen, chart 2, and "No" to every unanswered question whose
// "No" can be chosen (the domicile question: domiciled; the currency question: national
// currency). Answers already given stay as they are.
inline void completarIdentificacion(returnform::Frm917& f, const QString& ruc)
{
    auto& c = *f.CmbRuc;
    if (c.Text().left(11).trimmed().isEmpty())
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i).left(11).trimmed() == ruc) {
                c.setListIndex(i);
                break;
            }
    if (!f.OptPlan(1).Value() && !f.OptPlan(2).Value())
        f.OptPlan(2).setValue(true);
    const std::pair<const char*, int> preguntas[] = { { "OptITF", 0 }, { "OptRectifica", 0 }, { "OptActEco", 0 },
        { "OptDomiciliado", 1 }, { "OptTipoCont", 0 }, { "OptInafectacion", 0 }, { "OptDonaciones", 0 },
        { "OptConvEstab", 0 }, { "OptContMonExt", 0 }, { "OptDecPagMonExt", 1 }, { "OptBeneficiosTrib", 0 },
        { "OptMineria", 0 }, { "OptHidrocarburos", 0 }, { "OptReorganizacion", 0 }, { "OptItan", 0 },
        { "OptItanAnexo", 0 }, { "OptLeyAmazonia", 0 }, { "OptUbicAmazonia", 0 }, { "OptDomFiscal", 0 } };
    for (auto [arreglo, no] : preguntas) {
        auto& opciones = f.opcion(QString::fromLatin1(arreglo));
        bool contestada = false;
        for (auto& [i, o] : opciones)
            contestada = contestada || o->Value();
        if (!contestada && opciones(no).Enabled())
            opciones(no).setValue(true);
    }
}

} // namespace support
