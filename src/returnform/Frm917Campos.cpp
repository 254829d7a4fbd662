// The free text fields of the identification tabs: key filters, paste guards, Enter as Tab and
// the order number of a sent return.
#include "returnform/Frm917.h"

#include "shared/EnviarTab.h"
#include "shared/core/Globals.h"

#include <utility>

namespace returnform
{

namespace
{

constexpr int kRetroceso = 8;
constexpr int kEnter = 13;
constexpr int kEspacio = 32;
constexpr int kGuion = 45;
constexpr int kArroba = 64;
constexpr int kSubrayado = 95;
constexpr int kEnie = 209; // "Ñ" in Windows-1252

enum class Filtro { Digitos, Nombre, Registro, Correo };

bool EsDigito(int k)
{
    return k >= '0' && k <= '9';
}
bool EsLetra(int k)
{
    return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
}

// The key a field keeps (0 refuses it); `texto` is the field's text before the key.
int Filtrar(Filtro filtro, int k, const QString& texto)
{
    switch (filtro) {
    case Filtro::Digitos:
        return k == kRetroceso || EsDigito(k) ? k : 0;
    case Filtro::Nombre:
        k = shared::goUtil.FiltraNombre(k);
        return EsLetra(k) || EsDigito(k) || k == kRetroceso || k == kEspacio || k == kEnie ? k : 0;
    case Filtro::Registro:
        k = shared::goUtil.FiltraNombre(k);
        return EsLetra(k) || EsDigito(k) || k == kRetroceso || k == kGuion ? k : 0;
    case Filtro::Correo:
        if (k == kEspacio || (k == kArroba && texto.contains(QLatin1Char('@'))))
            return 0;
        if (k == kSubrayado)
            return k;
        return shared::goUtil.ValidaCaracter(k, false) ? k : 0;
    }
    return 0;
}

} // namespace

void Frm917::ConectarCampos()
{
    const std::pair<ui::TextBox*, Filtro> campos[] = {
        { TxtActFijAmazonia, Filtro::Digitos },
        { TxtOfReg, Filtro::Registro },
        { TxtFicha, Filtro::Registro },
        { TxtFolio, Filtro::Registro },
        { TxtAsiento, Filtro::Registro },
        { TxtNombreA, Filtro::Nombre },
        { TxtNombreN, Filtro::Nombre },
        { txtApellidoRL, Filtro::Nombre },
        { txtNombreRL, Filtro::Nombre },
        { txtmail, Filtro::Correo },
    };
    for (auto [campo, filtro] : campos) {
        // Pasting is blocked in the field itself; the user's clipboard is left alone.
        campo->setPasteGuard(true);
        campo->KeyPress = [this, campo, filtro](int& keyAscii) {
            if (keyAscii == kEnter)
                shared::EnviarTab(QStringLiteral("TAB"), campo);
            keyAscii = Filtrar(filtro, keyAscii, campo->Text());
            if (filtro != Filtro::Correo)
                AlgunCambio = true;
        };
    }
    // The RUC is never typed: only the paste routes are closed.
    TxtNumRuc->setPasteGuard(true);

    TxtNumOrdenE.on(
        &ui::TextBox::KeyPress, [this](int index, int& keyAscii) { TxtNumOrdenE_KeyPress(index, keyAscii); });
    TxtNumOrdenE.on(&ui::TextBox::Change, [this](int index) { TxtNumOrdenE_Change(index); });
}

void Frm917::TxtNumOrdenE_KeyPress(int index, int& keyAscii)
{
    if (keyAscii == kEnter)
        shared::EnviarTab(QStringLiteral("TAB"), &TxtNumOrdenE(index));
    keyAscii = shared::goUtil.FiltraNumero(keyAscii, false, 0, 0);
}

void Frm917::TxtNumOrdenE_Change(int)
{
    AlgunCambio = true;
}

} // namespace returnform
