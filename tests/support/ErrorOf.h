#pragma once

#include "basic/RuntimeError.h"

// The number of the runtime error a call raises, or 0 when it raises none.
template <typename F>
int errorOf(F f)
{
    try {
        f();
    } catch (const basic::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
