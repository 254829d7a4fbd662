#pragma once

// A new return in a shown return window, as a user has it once the identification is answered
// (the taxpayer, chart 2 and "No" to every open question) and the sales (box 461) and the cost
// of sales (box 464) are entered: the boxes of the income statement are open and every chain
// of the statement runs to the tax.
#include "platform/ui/Screen.h"
#include "returnform/Frm917.h"
#include "tests/returnform/IdentificacionCompleta.h"

#include <QString>

inline const QString kRucBench = QStringLiteral("20100047218");

// False when the window did not take the answers or the amounts.
inline bool ContestarDeclaracion(returnform::Frm917& f)
{
    f.iAccion = 0;
    f.Load();
    f.show();
    ui::DoEvents();
    support::completarIdentificacion(f, kRucBench);
    f.sRuc = kRucBench;
    ui::DoEvents();
    if (!f.txtValor(461).isEnabled() || !f.txtValor(464).isEnabled())
        return false;
    // Box 461 is locked: its assistant writes the sales into it.
    f.txtValor(461).setText(QStringLiteral("100,000"));
    f.txtValor(464).setText(QStringLiteral("60,000"));
    ui::DoEvents();
    return f.txtValor(463).Text() == QLatin1String("100,000") && f.txtValor(466).Text() == QLatin1String("40,000");
}
