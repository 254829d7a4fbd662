#pragma once

#include "assistants/DetalleRenta.h"

namespace assistants
{

// Income of boxes 461, 475 and 476 by source (domestic and foreign: two rows and their
// total), and box 473 by source and kind (a two-by-two grid with row, column and grand
// totals). The amounts are detail boxes kept in shared::gaDetalle2(parent, box); the dialog
// touches no table. nCas is the parent box and TotIni its text at opening.
//  - Aceptar: the cells take the boxes' texts as shown; sTotal is the total (the grand total
//    for 473), "0" when it is empty.
//  - Cancelar or the close box: sTotal is TotIni as it was; the cells stay.
class frmPerGan2015 : public DetalleRenta
{
    Q_OBJECT
public:
    explicit frmPerGan2015(QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> TxtTotal; // 0-4
    ui::ControlArray<ui::Label> lbl473; // 0-5
    ui::ControlArray<ui::Label> lbltitulo; // 0-2

protected:
    void Form_Load() override;
    void Totales() override;
    void Aceptar() override;

private:
    bool Es473() const { return nCas == 473; }
};

} // namespace assistants
