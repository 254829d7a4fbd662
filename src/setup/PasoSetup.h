#pragma once

#include "setup/SetupDb.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/Transaction.h"

#include <utility>

namespace setup
{

// Runs one unit of the setup run (a table with its key, a re-keying, one relaxing call,
// a catalogue load) in its own transaction: committed when no failure was shown while it
// ran, rolled back otherwise, so that each unit ends whole or untouched. A database error
// that escapes the unit is shown like a failed statement. True when the unit was committed.
template <class F> bool EnTransaccion(SetupDb& s, F&& unidad)
{
    const int antes = s.fallosMostrados();
    jet::Transaction t(s.db());
    try {
        std::forward<F>(unidad)();
    } catch (const jet::JetError& e) {
        s.MostrarError(e.number(), e.description());
    }
    if (s.fallosMostrados() != antes) {
        t.rollback();
        return false;
    }
    t.commit();
    return true;
}

// Runs one step of the run (a group of units) in a transaction of its own, so that the
// step is written as a whole: its units nest inside it (a unit that fails rolls back
// alone), and a database error that escapes the units leaves the whole step untouched.
template <class F> void EnPaso(SetupDb& s, F&& paso)
{
    jet::Transaction t(s.db());
    try {
        std::forward<F>(paso)();
    } catch (const jet::JetError& e) {
        s.MostrarError(e.number(), e.description());
        t.rollback();
        return;
    }
    t.commit();
}

} // namespace setup
