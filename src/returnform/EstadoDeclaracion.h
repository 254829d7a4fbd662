#pragma once

#include "shared/core/Globals.h"

#include <QString>

namespace returnform
{

// Module state of the open return that the return window resets when it opens and that its
// subsystems (calculations, validation, saving, trial balance, assistants) read and write.
namespace estado
{
extern QString gsTasaRenta; // income-tax rate kept by the box-113 calculation
extern int giEstadoDecl; // state of the return
extern bool gbReinversion; // a hydrocarbon block has a reinvestment amount
using shared::gbRecuperar; // the recovery command's sent list is open (the shell sets it)
extern QString gsIndAnexo108; // box 781: carry-forward system of box 108 ("1" B, "0" A)
extern QString gsPlan; // chart-of-accounts plan of the open return, "1" or "2"
} // namespace estado

} // namespace returnform
