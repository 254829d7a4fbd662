#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Line.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace shell
{

// The about box of the main window's help menu: the product family, the year line of the
// period in shared::gsPeriodo, the fixed version line and the catalogue's update date
// (characters 5-14 of PARAM 856 for the form; nothing after the blank when the row is
// missing). "&Aceptar" closes it.
class frmAcercade : public ui::Form
{
    Q_OBJECT
public:
    explicit frmAcercade(QWidget* parent = nullptr);

    ui::Image* Image1;
    ui::PictureBox* SSPanel1;
    ui::TextBox* Text2;
    ui::TextBox* Text1;
    ui::Line* Line1;
    ui::TextBox* txtVersion;
    ui::TextBox* Text3;
    ui::CommandButton* cmdAceptar;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    bool m_aceptado = false;
};

} // namespace shell
