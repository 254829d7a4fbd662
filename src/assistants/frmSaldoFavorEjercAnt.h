#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace ui
{
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// The prior-year credit balance of box 127: 202 (the balance) less 203 and 204 (what was
// applied of it), never shown below 0. Boxes 202 to 204 are box rows of the return (DET, or
// HDET of sCorrel for a sent return).
//
// The opener sets sRuc, iAccion (0 new return), bHistorico, sCorrel and sTotal (the text of
// box 127 in plain digits); after the window has closed it reads sTotal.
//  - Aceptar: refused with a message while 203 + 204 exceed 202. Otherwise, in one
//    transaction, the bare header for a new return without one and boxes 202 to 204 rewritten
//    (an empty box has no row); the rows it replaces are kept aside first
//    (shared::RespaldarFilas), so leaving the return without saving puts them back. sTotal:
//    box 127 in parentheses, or "". A database failure is shown and the window stays open.
//  - Salir: nothing is written; sTotal comes back as its positive amount in parentheses.
//  - The title bar's close box and Esc leave as Salir does.
// Every closing is followed by the notice on box 204. In history mode Aceptar is disabled.
class frmSaldoFavorEjercAnt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSaldoFavorEjercAnt(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    QString sTotal;
    bool bHistorico = false;
    QString sCorrel;

    ui::ControlArray<ui::TextBox> txtvalor; // 202, 203, 204 and 127
    ui::ControlArray<ui::Label> lblTab3B;
    ui::ControlArray<ui::CommandButton> cmdAccion; // 0 Aceptar, 1 Salir

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void construir();
    void Recalcular();
    void Aceptar();
    void Salir();
    void CerrarConAviso();
    double Valor(int casilla) const;
};

} // namespace assistants
