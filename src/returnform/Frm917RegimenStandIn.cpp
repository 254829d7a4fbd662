// STAND-IN: empty bodies of the stability-agreement and tax-benefit answers, which the
// exoneration and unaffected-income answers run. The real handlers replace this file.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::OptConvEstab_Click(int) { }

void Frm917::OptBeneficiosTrib_Click(int) { }

} // namespace returnform
