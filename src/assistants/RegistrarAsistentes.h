#pragma once

namespace assistants
{

// Registers the box assistants with the dialog dispatcher (shared::AbrirDetalle), each
// under the name its opener passes: "frmanexo128" the payments on account, "frmAnexo130"
// the withholdings, "frmAnexo126" and "frmAnexo131" the net-assets-tax payments,
// "frmAnexo127" the prior-year credit, "frmanexo317A" and "frmanexo328B" the fixed assets
// and their depreciation, "frmpergan2015" and "frmpergan" the income details,
// "frmAnexo103", "frmAnexo105" and "frmAnexo108" the additions, deductions and losses with
// their line dialogs, "frmAnexo227" the donations register with its record dialog
// "frmDetalleDonaciones", and the registers "frmAnexo278" (reorganised companies),
// "frmAnexo123" (foreign-source tax), "frmAnexo136" (credits and other additions and
// deductions) and "frasiscasillasef" (financial-statement counterparties) with their record
// dialogs.
// Called once at start-up.
void RegistrarAsistentes();

} // namespace assistants
