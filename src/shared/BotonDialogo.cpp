/*
 * Builds a button with autoDefault off whose KeyDown clicks it on an unshifted Return and zeroes
 * the key so it goes no further.
 */
#include "shared/BotonDialogo.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"

namespace shared
{

ui::CommandButton* BotonDialogo(QWidget* parent, const QString& texto)
{
    auto* b = new ui::CommandButton(parent);
    b->setCaption(texto);
    b->setAutoDefault(false);
    b->KeyDown = [b](int& tecla, int shift) {
        if (tecla == ui::vbKeyReturn && shift == 0) {
            tecla = 0;
            b->click();
        }
    };
    return b;
}

} // namespace shared
