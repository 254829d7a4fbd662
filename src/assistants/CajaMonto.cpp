/*
 * Gives amount boxes their focus-dependent format and key filtering, and reads a box's value back
 * as a number.
 */
#include "assistants/CajaMonto.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "platform/ui/TextBox.h"
#include "shared/EnviarTab.h"
#include "shared/core/Globals.h"

namespace assistants
{

void PrepararCajaMonto(ui::TextBox& caja, const FormatoMonto& formato)
{
    caja.setMaxLength(formato.largoVista);
    caja.setPasteGuard(true);
    // The box is captured by reference and formato by copy, so the caller's FormatoMonto may go
    // away after this call.
    caja.GotFocus = [&caja, formato] {
        caja.setMaxLength(formato.largoEdicion);
        caja.setText(basic::Format(caja.Text(), formato.edicion));
    };
    caja.LostFocus = [&caja, formato] {
        caja.setMaxLength(formato.largoVista);
        caja.setText(basic::Format(caja.Text(), formato.vista));
    };
    caja.KeyPress = [&caja](int& key) {
        if (key == 13)
            shared::EnviarTab(QStringLiteral("TAB"), &caja);
        key = shared::goUtil.FiltraNumero(key, false, 0, 0);
    };
}

double ValorMonto(const QString& texto, const QString& patron)
{
    // Formatting with the plain pattern first removes the separators that Val could not read.
    return basic::Val(basic::Format(texto, patron));
}

} // namespace assistants
