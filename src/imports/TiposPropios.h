#pragma once

#include "imports/CicloImportacion.h"

#include <memory>

namespace imports
{

// The partners import of the return `ruc` into TMPF915SOCIOS. `regActuales` is the dialog's
// count of partner rows: the import raises it by one for every new partner it judges, and the
// new count holds once the run has been committed.
std::unique_ptr<TipoImportacion> CrearTipoSocios(const QString& ruc, QString& regActuales);

// The counterparties of the financial-statement box `casilla` into TMPF915CASEF. The UIT in
// force is read when the run starts; a period without one fails the run.
std::unique_ptr<TipoImportacion> CrearTipoCasEF(const QString& ruc, const QString& casilla);

} // namespace imports
