#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <QString>
#include <cstdint>

namespace ui
{
class CommandButton;
}

namespace annexes
{

// "Otros Gastos": the other-expenses detail of one mining concession, behind box 13 of the
// mining annex window, kept as one row of TMPF947OTRGAS (sales of mining substances, expenses
// attributed directly and indirectly, their total).
//
// Opened by the name "frmMinOtros" with TotIni (box 13's text), sNumAnexo and sNumLote_Con
// (the concession number). Aceptar writes the row (all three amounts empty deletes it) and
// returns the total of the two expense amounts as shown ("" when both are empty); Cancelar
// writes nothing and returns TotIni as plain digits of its magnitude. A sent return
// (bHistorico) shows the row read-only: no Aceptar. A failed write is shown and the dialog
// stays open.
class frmMinOtros : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMinOtros(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    int16_t nCas = 0;
    QString TotIni;
    QString sNumAnexo;
    QString sNumLote_Con;
    QString sTotal;

    ui::ControlArray<ui::TextBox> TxtMonto { QStringLiteral("TxtMonto") };
    ui::TextBox* TxtTotal = nullptr;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* cmdCancelar = nullptr;

    void CmdGrabar_Click();
    void cmdCancelar_Click();

protected:
    void Form_Load() override;

private:
    void Total();
};

} // namespace annexes
