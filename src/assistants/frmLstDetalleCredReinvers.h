#pragma once

#include "assistants/FrmListaDetalle.h"

namespace assistants
{

// The rows behind a box or line that is the sum of amounts identified by a legal norm, in
// seven modes (sCasilla): the credit boxes "136", "125" and "129", the other additions "546"
// and other deductions "554" of the additions and deductions assistants (all in
// TMPF929CREDITOS, by box), and the other additions "1" and deductions "2" of one concession
// or lot (TMPF923OTRAS, by annex number, concession or lot and kind). Hands back the total:
// between parentheses for the credit boxes ("(1,250)"), plain otherwise; "" without rows.
// The record dialog is frmDetalleCredReinversIng, opened with sCasilla as its first text and
// the extras norm type, number, year and article (and, in modes "1" and "2", sNumAnexo,
// sNumLote_Con and sTipo).
class frmLstDetalleCredReinvers : public FrmListaDetalle
{
    Q_OBJECT
public:
    explicit frmLstDetalleCredReinvers(QWidget* parent = nullptr);

    QString sNumAnexo; // modes "1" and "2"
    QString sNumLote_Con;
    QString sTipo; // handed on to the record dialog

    ui::TextBox* lblTotal;

    // Modes "1" and "2" keep their rows in TMPF923OTRAS.
    bool EsConcesionLote() const;

protected:
    void Form_Load() override;
    QString Condicion(QList<basic::Variant>& parametros) const override;
    QList<basic::Variant> ExtrasRegistro(bool nuevo) const override;
};

// Registers "frmAnexo136" (the list, result sTotal) and "frmDetalleCredReinversIng" (the
// record dialog, empty result).
void RegistrarCreditos();

} // namespace assistants
