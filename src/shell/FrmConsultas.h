#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"

namespace shell
{

// The read-only catalogue viewer. The opener sets giOpcionMenu (1 banks, 2 countries, 3 UIT)
// and shows it modally; the load builds the mode's query of PARAM into shared::gsSql and lists
// its rows: code and description (date and value for the UIT). An empty catalogue leaves
// the grid disabled. "&Salir" (or Escape, its Cancel key) is the only way out.
class FrmConsultas : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmConsultas(QWidget* parent = nullptr);

    ui::DataGrid* grdBancos;
    ui::DataControl* Dta1;
    ui::CommandButton* CmdSalir;

    void CmdSalir_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    bool m_saliendo = false;
};

} // namespace shell
