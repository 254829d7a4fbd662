#pragma once

#include "assistants/FrmListaDetalle.h"

namespace assistants
{

// The register of box 278: the companies taking part in the year's reorganisations, rows of
// TMPF923REOEMP under the box "278". Hands back the number of companies ("0" without any).
// Each row shows its RUC and its business name or a person's names. After any command the
// first row is current. The record dialog is frmDetEmpresasReorg, opened with the extras
// (box, RUC): the RUC empty for Nuevo.
class frmListaDetEmpReorg : public FrmListaDetalle
{
    Q_OBJECT
public:
    explicit frmListaDetEmpReorg(QWidget* parent = nullptr);

    ui::TextBox* TxtTotalEmpresas;
};

// Registers "frmAnexo278" (the list, result sTotal) and "frmDetEmpresasReorg" (the record
// dialog, extra 1 the company's RUC, empty result).
void RegistrarEmpresasReorg();

} // namespace assistants
