#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace ui
{
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
} // namespace ui

namespace assistants
{

// The loss-compensation assistant of box 108: for each year of origin 2002 to 2014 the loss
// balance and the part compensated in this return, under carry-forward system A or B.
//
// The opener sets sRuc, iAccion (0 new return), bHistorico, sCorrel and the amounts of boxes
// 106 (net income) and 107 (loss of the period) without sign; it reads dTotal after the
// dialog has closed. The grid is the return's DET rows 861-868, 881-894 and 896-899 (HDET of
// sCorrel for a sent return), the system box 781.
//  - Aceptar checks the grid (Valida), then in one transaction: the bare header for a new
//    return without one, the grid's box rows rewritten, box 781 for the chosen system. The
//    system goes to the open return's gsIndAnexo108 and dTotal is the compensation total. A
//    database failure is shown, nothing is written and the dialog stays open.
//  - Cancelar: nothing written, dTotal 0 (the return window recomputes box 108 from the rows).
// In history mode the grid is read-only and only Cancelar remains.
class FrmAnexo108 : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmAnexo108(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    double sValor106 = 0;
    double sValor107 = 0;
    double dTotal = 0;

    // 0-8, 18, 20, 22, 24 the balances; 9-17, 19, 21, 23, 25 the compensations.
    ui::ControlArray<ui::TextBox> TxtMonto;
    ui::TextBox* TxtTotal;
    ui::TextBox* TxtTotalCP;
    ui::ControlArray<ui::OptionButton> optsisAnt;
    ui::Frame* fraDeduccion;
    ui::Label* lblSaldo;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* cmdCancelar;

    // The checks of Aceptar; every failure is shown.
    bool Valida();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void construir();
    void optsisAnt_Click(int index);
    void Recalcular();
    void CmdGrabar_Click();
    void Grabar();
    bool SistemaA() const;
    // Box 781 of the chosen system: "1" B, "0" A, "" none.
    QString Sistema() const;
    double Monto(int indice) const;
};

} // namespace assistants
