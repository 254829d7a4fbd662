/*
 * Selects a stored code in a combo, or adds a marked item for a code the combo does not offer.
 * SeleccionarCodigo adds and marks that item, CodigoNoOfrecido detects it at save, and
 * MensajeCodigoNoOfrecido words the refusal.
 */
#include "assistants/CodigoCombo.h"

#include "basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "shared/Llenadores.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

namespace assistants
{

namespace
{

// Item data of the marked item; the fillers leave every other item at 0.
constexpr int kNoOfrecido = -7301;

// Examples with n 3: Inicio on "520 Renta" takes "520". Final on "Renta        520" takes the last
// 10 characters, trims them to "520" and keeps the first 3.
bool Lleva(const QString& item, const QString& codigo, int n, LadoCodigo lado)
{
    const QString parte = lado == LadoCodigo::Inicio ? basic::Left(item, n)
                                                     : basic::Left(basic::Trim(basic::Right(item, 10)), n);
    return basic::Trim(parte) == codigo;
}

} // namespace

bool SeleccionarCodigo(ui::ComboBox& combo, const QString& codigo, int n, LadoCodigo lado)
{
    // The trimmed code is used both to match items and in the note of an added item.
    const QString c = basic::Trim(codigo);
    for (int i = 0; i < combo.ListCount(); ++i) {
        if (Lleva(combo.List(i), c, n, lado)) {
            if (lado == LadoCodigo::Inicio)
                shared::SeleccionarCombo(combo, c, n);
            else
                shared::SeleccionarComboDerecha(combo, c, n);
            return true;
        }
    }
    const QString nota = QStringLiteral("(%1 no figura en la lista)").arg(c);
    // The code goes first for start-side combos, and last, after the note filled out by
    // CompletarDerecha, for end-side ones, matching where Lleva looks.
    combo.AddItem(lado == LadoCodigo::Inicio ? c + QLatin1Char(' ') + nota
                                             : shared::goUtil.CompletarDerecha(nota, 170) + c);
    // Only this item gets the marker, so CodigoNoOfrecido can tell it from the fillers' items,
    // whose data is 0.
    combo.setItemData(combo.ListCount() - 1, kNoOfrecido);
    combo.setListIndex(combo.ListCount() - 1);
    return false;
}

bool CodigoNoOfrecido(const ui::ComboBox& combo)
{
    // With no selection (ListIndex -1) the result is false.
    return combo.ListIndex() >= 0 && combo.ItemData(combo.ListIndex()) == kNoOfrecido;
}

QString MensajeCodigoNoOfrecido(const QString& codigo)
{
    return QString::fromUtf8(
        "El código %1 ya no figura en la lista: elimine el registro y vuelva a registrarlo.")
        .arg(basic::Trim(codigo));
}

} // namespace assistants
