#pragma once

#include <cstdint>

namespace setup::PermitirVaciosDatos
{

// A field-name group: the upper-case table names that select it and the columns it relaxes.
struct Grupo {
    const char* tablas; // blank-separated
    const char* columnas; // blank-separated
};

struct Rango {
    const char* tabla;
    int16_t primero;
    int16_t desplazamiento;
};

// The sixteen groups, in the order they are tested.
extern const Grupo kGrupos[16];
// Group 5 also relaxes this column when the table is this one.
extern const char* const kBalanceTrabajo;
extern const char* const kColumnaBalanceTrabajo;

// The 53 table names of the run's PermitirVaciosCampos calls, in call order.
extern const char* const kCampos[53];
// The 27 PermitirVaciosRango calls, in call order.
extern const Rango kRangos[27];

} // namespace setup::PermitirVaciosDatos
