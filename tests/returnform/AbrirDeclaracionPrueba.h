#pragma once

#include "returnform/Frm917.h"

#include <QString>
#include <cstdint>
#include <memory>

// The return window opened as its opener does, loaded, then handed back for inspection: a new
// return (accion 0) or the stored return of `ruc` (accion 1; a sent one with its correlative).
inline std::unique_ptr<returnform::Frm917> AbrirDeclaracionPrueba(
    int16_t accion, const QString& ruc, bool historico = false, const QString& correl = {})
{
    auto f = std::make_unique<returnform::Frm917>();
    f->iAccion = accion;
    if (accion == 1) {
        f->sRuc = ruc;
        f->sRazon = QStringLiteral("Compañía Minera");
        f->bHistorico = historico;
        f->sCorrel = correl;
    }
    f->Load();
    return f;
}
