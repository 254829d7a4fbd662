#pragma once

#include "platform/jet/Database.h"
#include "shared/core/Globals.h"

namespace returnform
{

// Held while a command of a list or of the trial balance runs: when the command wrote to the
// database (a row added, changed, deleted or imported into a working table), the return is
// marked as changed, so that leaving without saving asks whether to save instead of dropping
// those rows.
class CambioLista
{
public:
    explicit CambioLista(bool& algunCambio)
        : m_algunCambio(algunCambio)
        , m_antes(shared::db().TotalChanges())
    {
    }
    ~CambioLista()
    {
        if (shared::db().TotalChanges() != m_antes)
            m_algunCambio = true;
    }
    CambioLista(const CambioLista&) = delete;
    CambioLista& operator=(const CambioLista&) = delete;

private:
    bool& m_algunCambio;
    long long m_antes;
};

} // namespace returnform
