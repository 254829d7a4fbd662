#pragma once

#include <array>

namespace returnform
{

// The sixteen amount columns of the trial-balance tables, S1 to S16 in this order.
inline constexpr std::array<const char*, 16> kColumnasBalance = { "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d",
    "mov_ejerci_h", "suma_mayor_d", "suma_mayor_h", "saldo_deudor", "saldo_acreed", "tran_cance_d", "tran_cance_h",
    "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g", "impli_niif_d", "impli_niif_h" };

} // namespace returnform
