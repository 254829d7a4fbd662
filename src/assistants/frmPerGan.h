#pragma once

#include "assistants/DetalleRenta.h"

namespace assistants
{

// The detail of an amount in up to five lines, three ways:
//  - nCas 477: the sale of securities and movable goods, two lines (boxes 432 and 433) kept
//    in shared::gaDetalle1(477, box);
//  - nCas 486 (any other with sTipo empty): the legal distribution of the income, five lines
//    (boxes 434 to 438) in shared::gaDetalle1(486, box);
//  - sTipo "M" or "H" (a mining concession or hydrocarbon block, nCas 0): the same five lines
//    as one row of the working table TMPF921DISLEG, by the return key and sNumLote_Con.
//  - Aceptar: cells (or the working row, in one transaction; all lines empty deletes it) take
//    the boxes; sTotal is the total ("0" for an empty box 477). A database failure is shown
//    and the dialog stays open.
//  - Cancelar or the close box: sTotal is TotIni as it was; nothing is touched.
class frmPerGan : public DetalleRenta
{
    Q_OBJECT
public:
    explicit frmPerGan(QWidget* parent = nullptr);

    ui::TextBox* TxtTotal = nullptr;

    void CargarDistribucion();
    void GrabarDistribucion();

protected:
    void Form_Load() override;
    void Totales() override;
    void Aceptar() override;

private:
    bool Concesion() const;
    int Lineas() const { return nCas == 477 ? 2 : 5; }
};

} // namespace assistants
