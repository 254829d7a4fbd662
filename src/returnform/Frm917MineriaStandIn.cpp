// STAND-IN: empty bodies of the mining and hydrocarbon answers, which the stability-agreement
// answer runs. The real handlers replace this file.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::OptMineria_Click(int) { }

void Frm917::OptHidrocarburos_Click(int) { }

} // namespace returnform
