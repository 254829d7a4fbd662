#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace controls
{
class UbigeoQAF;
}
namespace ui
{
class CommandButton;
}

namespace shared
{

// The geographic-code dialog. Its mode is gbUbigeoDetalle (SharedState.h):
//  - zone mode (false): zone gsZonaUbigeo "1" or "2" narrows the control to that zone
//    (masks "1000000000" / "0100000000", frontier "A", Amazon "T" / "A"); any other zone
//    leaves the design settings. gsCodUbigeo preselects the code and takes the chosen one.
//  - detail mode (true): gsUbigeoDetCodigo preselects and takes the chosen code,
//    gsUbigeoDetTexto its text.
// Aceptar (cmdAccion(0)) writes the code first and closes only when it is not empty;
// otherwise it shows error 39 of ERROR under the dialog's caption and stays open.
// Cancelar (cmdAccion(1)) closes and leaves the variables as they are.
// The caller sets the caption ("Ubigeo Zona " + zone in zone mode; " " by default).
class frmUbigeo : public ui::Form
{
    Q_OBJECT
public:
    explicit frmUbigeo(QWidget* parent = nullptr);

    controls::UbigeoQAF* UbigeoQAF1;
    ui::ControlArray<ui::CommandButton> cmdAccion;

protected:
    void Form_Load() override;
    // Opens centred over the window that opened it.
    void showEvent(QShowEvent* e) override;

private:
    void cmdAccion_Click(int index);
};

} // namespace shared
