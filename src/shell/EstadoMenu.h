#pragma once

#include <QString>
#include <cstdint>

namespace shell
{

// What the main window leaves for the windows its commands open, and the form's version.
// giOpcionMenu: 0 new return; 1 modify, register the order number, recover, or banks;
// 2 countries; 3 delete a sent return, or UIT. It keeps the last command's value.
extern int16_t giOpcionMenu;
// False while the print command works on stored returns, true on sent returns.
extern bool gbImpEnviadas;
// The form's version ("1.0") and its date dd/mm/yyyy, read from catalogue 856 at load.
extern QString gsVersion;
extern QString gsFechaVersion;

} // namespace shell
