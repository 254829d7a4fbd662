// Exclusive box pairs (a positive and a negative variant of one line, at most one holding an
// amount) and the emptying of a list of boxes.
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include "platform/win/MsgBox.h"

namespace returnform
{

using namespace calculos;

// When both boxes hold an amount the user chooses which keeps it; the other is emptied, and that
// emptying re-enters the change chain of the emptied box before this one goes on.
void Frm917::pTemCasillas(int16_t casilla, int16_t pareja)
{
    if (Abs(MontoCasilla(casilla)) == 0 || Abs(MontoCasilla(pareja)) == 0)
        return;
    const QString numero = QString::number(casilla);
    const QString texto = QStringLiteral("Las casillas ") + numero + QStringLiteral(" y ")
        + QString::number(pareja) + QStringLiteral(" son excluyentes.") + QLatin1Char('\n')
        + QString::fromUtf8("¿Desea registrar información en la casilla ") + numero + QStringLiteral("?.");
    const int respuesta
        = win::MsgBox(texto, win::vbYesNo | win::vbQuestion | win::vbDefaultButton1, Caption());
    if (respuesta == win::vbYes) {
        txtValor(pareja).setText(QString());
        txtValor(casilla).SetFocus();
    } else {
        txtValor(casilla).setText(QString());
        txtValor(pareja).SetFocus();
    }
}

void Frm917::LimpiarCasillas(int cuenta, std::initializer_list<int16_t> casillas)
{
    int i = 0;
    for (int16_t n : casillas) {
        if (i++ >= cuenta)
            break;
        // A position a caller left at 0 (no such box) is skipped rather than reached.
        if (ui::TextBox* c = txtValor.find(n))
            c->setText(QString());
    }
}

} // namespace returnform
