#pragma once

#include "assistants/FrmListaDetalle.h"

namespace assistants
{

// The register of box 123, the credit for income tax paid abroad: one row of
// TMPF947RTAFTEEXT (box 123) per foreign document and country, with the tax paid there and the
// country's rate. Hands back the total tax between parentheses ("(1,250)"; "" without rows).
// A double click opens the row also for a sent return, read-only. The record dialog is
// frmDetalleFuenteExt, opened with the extras (box, country, document type, number): the
// last three empty for Nuevo.
class frmLstDetFuenteExt : public FrmListaDetalle
{
    Q_OBJECT
public:
    explicit frmLstDetFuenteExt(QWidget* parent = nullptr);

    ui::TextBox* TxtTotalEmpresas;
};

// Registers "frmAnexo123" (the list, result sTotal) and "frmDetalleFuenteExt" (the record
// dialog, extras 1 to 3 the row's key, empty result).
void RegistrarFuenteExtranjera();

} // namespace assistants
