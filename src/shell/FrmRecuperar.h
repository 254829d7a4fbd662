#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace ui
{
class DataGrid;
}

namespace shell
{

// The recovery of a sent return: shows the current row of the sent-returns list that opened
// it (RUC, name, order number, send date) and "&Recuperar" copies that send (the row's
// correlative, read again at the click) over the stored return through RecuperarDeclaracion.
// The outcome is always said: done, declined, or failed with nothing changed. It stays open
// until "&Salir".
class FrmRecuperar : public ui::Form
{
    Q_OBJECT
public:
    FrmRecuperar(const ui::DataGrid& lista, QWidget* parent = nullptr);

    ui::Frame* Frame1;
    ui::ControlArray<ui::Label> Label1 { QStringLiteral("Label1") };
    ui::TextBox* TxtRuc;
    ui::TextBox* TxtRazon;
    ui::TextBox* TxtNOrden;
    ui::TextBox* TxtFechaE;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* CmdCancelar;

    void CmdGrabar_Click();
    void CmdCancelar_Click();

protected:
    void Form_Load() override;

private:
    const ui::DataGrid& m_lista;
};

} // namespace shell
