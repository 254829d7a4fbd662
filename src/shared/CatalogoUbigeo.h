#pragma once

#include "platform/controls/UbigeoQAF.h"

namespace shared
{

// The geographic catalogue of the open database for the geographic-code control: PARAM 030
// (departments), 031 (provinces) and 001 (districts), ordered by code. Names are shown
// trimmed (1-25, 1-30, 1-30); the description texts are cut as TextoUbigeo cuts them (26,
// 26, 31). A district's flags are its Funcion 60-69 (Amazon sub-regions) and 71-80
// (frontier zones). A database failure reaches the caller.
controls::CatalogoUbigeo CargarCatalogoUbigeo();

} // namespace shared
