#pragma once

#include "assistants/FrmListaDetalle.h"

namespace assistants
{

// The donations register of box 227: the donations of the open return in TMPF929DONAC, their
// total back into the box ("1,750"; "" without donations). Nuevo is refused from 50 donations
// on. The record dialog is frmDetalleDonaciones, opened with the extras RUC of the donee,
// date (dd/mm/yyyy) and kind code (three empty texts for Nuevo).
class frmListDetDonaciones : public FrmListaDetalle
{
    Q_OBJECT
public:
    explicit frmListDetDonaciones(QWidget* parent = nullptr);

    ui::TextBox* txtTotalDonaciones;

protected:
    QList<basic::Variant> ExtrasRegistro(bool nuevo) const override;
};

// Registers "frmAnexo227" (the list, result sTotal) and "frmDetalleDonaciones" (the record
// dialog, empty result) with the dispatcher.
void RegistrarDonaciones();

} // namespace assistants
