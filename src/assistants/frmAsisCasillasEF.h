#pragma once

#include "assistants/FrmListaDetalle.h"

namespace ui
{
class Label;
}

namespace assistants
{

// The counterparties behind one of fourteen financial-statement boxes (sCasilla): the rows of
// TMPF915CASEF of that box with their document, name and balance at 31 December, added,
// changed and deleted through frmAsisCasillasEFIng (extras: box, document type code, number)
// or loaded by the import "frasiscasillasefimp" (extra: the box). Hands back the text of its
// total box ("1,250"; "" without rows). Its help context follows the chart of accounts and
// the box; the record dialog takes it while the list is open.
class frmAsisCasillasEF : public FrmListaDetalle
{
    Q_OBJECT
public:
    explicit frmAsisCasillasEF(QWidget* parent = nullptr);

    QString sTitulo; // shown above the grid

    ui::Label* lblTitulo;
    ui::TextBox* TxtTotalImp;

    // The help context of the open list (0 when none is open).
    static int AyudaAbierta();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

// Registers "frasiscasillasef" (the list; result the text of its total box) and
// "frasiscasillasefing" (the record dialog; result the text of its balance box).
void RegistrarCasillasEF();

} // namespace assistants
