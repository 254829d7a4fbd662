#pragma once

#include "platform/basic/Variant.h"

#include <QString>
#include <array>
#include <cstdint>

namespace trialbalance
{

// What the trial-balance dialogs share: the sixteen amount columns of TMPF947BALANCE in
// their order (n = 1 to 16 is index 0 to 15), the reading and writing of amounts, and the
// kind of an account in the chart of the open return (gsFormulario, gsPlan).
extern const std::array<const char*, 16> kColumnas;

// The account the account dialog opens on; the return window sets it just before opening
// the dialog and it keeps its last value afterwards.
extern QString gsCuentaBalance;

// An amount as the trial balance reads it: the number its text starts with (0 for an empty
// text or one that starts with no number), as a currency value in ten-thousandths. A value
// beyond the currency range is error 6 (overflow).
int64_t Monto(const QString& texto);
// An amount written back as plain decimal text: no separators, no leading zeros, "0" for
// zero, a leading "-" when negative, only the decimals it needs.
QString TextoMonto(int64_t diezmilesimos);

// An amount text as a column takes it: an empty text is no value (Null), since the amount
// columns refuse zero-length text.
basic::Variant ValorColumna(const QString& texto);

// The kind (`indica`) of an account in F925BALCUEN for gsFormulario and gsPlan: "1" balance
// or memorandum account, "2" result account; "" when the chart has no such account.
QString IndicaCuenta(const QString& codigo);

// Rebuilds TMPF947BALANCE with every account of the chart of gsFormulario and gsPlan, in
// code order (the plan's result account included), descriptions trimmed and cut to 80
// characters, and no amounts.
void ReconstruirBalancePlan();

} // namespace trialbalance
