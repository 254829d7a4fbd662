/*
 * Selects a stored code in a combo whose items carry their code at the start or the end, and when
 * no item carries it, adds a marked item holding the code under kRolCodigo. ElegirCodigo finds an
 * index through IndiceSeleccionarCombo or its Derecha form, confirms with Lleva that the item
 * really carries the code, and only then selects through SeleccionarCombo or
 * SeleccionarComboDerecha. Otherwise it appends the item built from the Redaccion of the chosen
 * AvisoCodigo. CodigoNoOfrecido and CodigoGuardado later read that role on the chosen item, and
 * MensajeCodigoNoOfrecido words the refusal.
 */
#include "shared/CodigoCombo.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "shared/Llenadores.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

namespace shared
{

namespace
{

// The role of the marked item's data: the stored code it stands for. The fillers' ItemData
// (Qt::UserRole) stays free.
constexpr int kRolCodigo = Qt::UserRole + 1;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// One family's wording: the item builder, the refusal text, and whether an empty code selects
// nothing instead of adding an item.
struct Redaccion {
    QString (*item)(const QString& codigo, int n, LadoCodigo lado);
    const char* mensaje; // %1: the code
    bool vacioSinElegir;
};

QString ItemFueraDeLista(const QString& c, int n, LadoCodigo lado)
{
    (void)n;
    const QString nota = QStringLiteral("(%1 no figura en la lista)").arg(c);
    // At the end side the code is appended last, so Lleva, which reads the last ten characters,
    // finds it there.
    return lado == LadoCodigo::Inicio ? c + QLatin1Char(' ') + nota : goUtil.CompletarDerecha(nota, 170) + c;
}

QString ItemNoValido(const QString& c, int n, LadoCodigo lado)
{
    const QString texto = c + u(" - CÓDIGO NO VÁLIDO");
    // At the start side the code leads the item, as the offered items carry theirs.
    return lado == LadoCodigo::Inicio ? goUtil.CompletarDerecha(c, n) + QStringLiteral("  -  ") + texto
                                      : goUtil.CompletarDerecha(texto, 170) + c;
}

const Redaccion& RedaccionDe(AvisoCodigo aviso)
{
    static const Redaccion fueraDeLista { ItemFueraDeLista,
        "El código %1 ya no figura en la lista: elimine el registro y vuelva a registrarlo.", false };
    static const Redaccion noValido { ItemNoValido,
        "El código registrado %1 no es válido; elija uno de la lista.", true };
    return aviso == AvisoCodigo::FueraDeLista ? fueraDeLista : noValido;
}

QStringList Items(const ui::ComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.ListCount(); ++i)
        items << combo.List(i);
    return items;
}

bool Lleva(const QString& item, const QString& codigo, int n, LadoCodigo lado)
{
    // Example: Final, n 4, an item ending "      0123" gives Right 10 "      0123", trimmed
    // "0123", Left 4 "0123". Inicio, n 2, "07  -  name" gives "07".
    const QString parte = lado == LadoCodigo::Inicio ? basic::Left(item, n)
                                                     : basic::Left(basic::Trim(basic::Right(item, 10)), n);
    return basic::Trim(parte) == codigo;
}

} // namespace

bool ElegirCodigo(ui::ComboBox& combo, const QString& codigo, int n, LadoCodigo lado, const QString& item)
{
    const QString c = basic::Trim(codigo);
    const QStringList items = Items(combo);
    const int i = lado == LadoCodigo::Inicio ? IndiceSeleccionarCombo(items, c, n)
                                             : IndiceSeleccionarComboDerecha(items, c, n);
    // The found index alone is not trusted; -1 or an item that does not carry the code falls
    // through to adding the marked item.
    if (i >= 0 && Lleva(items.at(i), c, n, lado)) {
        if (lado == LadoCodigo::Inicio)
            SeleccionarCombo(combo, c, n);
        else
            SeleccionarComboDerecha(combo, c, n);
        return true;
    }
    combo.AddItem(item);
    // NewIndex is the index AddItem just used; the trimmed code goes there under kRolCodigo and
    // that item is selected.
    combo.QComboBox::setItemData(combo.NewIndex(), c, kRolCodigo);
    combo.setListIndex(combo.NewIndex());
    return false;
}

bool ElegirCodigo(ui::ComboBox& combo, const QString& codigo, int n, LadoCodigo lado, AvisoCodigo aviso)
{
    const Redaccion& r = RedaccionDe(aviso);
    const QString c = basic::Trim(codigo);
    // Only the NoValido wording leaves the combo unselected on an empty code and reports true as
    // though offered; FueraDeLista marks an empty code like any other.
    if (r.vacioSinElegir && c.isEmpty()) {
        combo.setListIndex(-1);
        return true;
    }
    return ElegirCodigo(combo, c, n, lado, r.item(c, n, lado));
}

bool ElegirTipoDoc(ui::ComboBox& combo, const QString& codigo)
{
    // Val then Format "00" turn "7" or " 07" into "07", the two characters each item starts with.
    const QString dos = basic::Format(basic::Variant(basic::Val(codigo)), QStringLiteral("00"));
    return ElegirCodigo(combo, dos, 2, LadoCodigo::Inicio, ItemTipoDocNoOfrecido(codigo));
}

QString ItemTipoDocNoOfrecido(const QString& codigo)
{
    const basic::Variant numero(basic::Val(codigo));
    const QString nombre = DescDocumento(basic::CStr(numero), 1);
    return basic::Format(numero, QStringLiteral("00")) + QStringLiteral("  -  ")
        + basic::Left(nombre + QString(60, QLatin1Char(' ')), 60) + QStringLiteral("15 0 0");
}

QString ItemDerechaNoOfrecido(const QString& codigo)
{
    return goUtil.CompletarDerecha(basic::Trim(codigo), 170) + basic::Trim(codigo);
}

bool CodigoNoOfrecido(const ui::ComboBox& combo)
{
    const int i = combo.ListIndex();
    // Offered items hold nothing under kRolCodigo, so a valid value there marks an item added by
    // ElegirCodigo; no selection (-1) gives false.
    return i >= 0 && combo.itemData(i, kRolCodigo).isValid();
}

QString CodigoGuardado(const ui::ComboBox& combo)
{
    return CodigoNoOfrecido(combo) ? combo.itemData(combo.ListIndex(), kRolCodigo).toString() : QString();
}

QString MensajeCodigoNoOfrecido(AvisoCodigo aviso, const QString& codigo)
{
    return u(RedaccionDe(aviso).mensaje).arg(basic::Trim(codigo));
}

} // namespace shared
