#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace shell
{

// The start hint shown before a new or stored return is opened: a suggestion to read the
// help first, under the main window's caption. "Aceptar" (or Escape, or closing it) lets
// the command that showed it go on. It opens centred on its owner, where it stays.
class Dialog_Inicial : public ui::Form
{
    Q_OBJECT
public:
    explicit Dialog_Inicial(QWidget* parent = nullptr);

    ui::PictureBox* Picture1;
    ui::Label* Label1;
    ui::CommandButton* OKButton;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* e) override;
};

} // namespace shell
