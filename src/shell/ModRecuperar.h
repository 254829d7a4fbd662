#pragma once

#include <QString>

namespace shell
{

// Copies one sent return (correlative `correl`) back over the stored return of (RUC, period,
// form code), table by table as envio_t lists the form's tables (all but CONTROL):
// each stored table loses the return's rows and gets the sent rows of the correlative,
// field by field by name. CORREL is never copied; of the header table (listed exactly as
// "CAB") CONTROL is not copied and estado becomes 9. Fields the stored table lacks (NORDEN,
// FEC_ENV) are left behind.
// When a stored return exists the user is asked to overwrite it; any answer but Yes returns
// false and changes nothing. The copy runs in one transaction: a failure (a listed table or
// its sent twin missing, a row the stored table refuses) rolls everything back and is
// thrown. Returns true when the copy has been committed.
bool RecuperarDeclaracion(
    const QString& formulario, const QString& ruc, const QString& periodo, const QString& correl);

} // namespace shell
