// Payment-order notice: the amounts paid (boxes 180 and 181) against the amounts payable
// (boxes 146 and 165).
#include "returnform/Frm917.h"

#include "platform/win/MsgBox.h"

namespace returnform
{

namespace
{
const QString kAviso = QStringLiteral("La ZUVAN le podrá notificar una Orden de Pago por la diferencia ");
const QString kRentaEItf
    = QStringLiteral("            de Renta de Tercera Categoría e ITF en su buzón KELO.");
const QString kSoloRenta = QStringLiteral("               de Renta de Tercera Categoría en su buzón KELO.");
const QString kSoloItf = QStringLiteral("             de ITF en su buzón KELO.");
} // namespace

// Only a return that rectifies none, or a rectification of both taxes, gets the notice; a
// rectification of one tax alone gets none.
void Frm917::Mens_OrdenPago()
{
    const bool ambos = ChkRenta->Value() == ui::vbChecked && ChkITF->Value() == ui::vbChecked;
    if (!(OptRectifica(0).Value() || (OptRectifica(1).Value() && ambos)))
        return;
    const bool renta = MontoCasilla(180) < MontoCasilla(146);
    const bool itf = MontoCasilla(181) < MontoCasilla(165);
    QString cola;
    if (renta && itf)
        cola = kRentaEItf;
    else if (renta)
        cola = kSoloRenta;
    else if (itf)
        cola = kSoloItf;
    else
        return;
    win::MsgBox(kAviso + cola, win::vbInformation | win::vbOKOnly, Caption());
}

} // namespace returnform
