// Any text given to the SQL translator either translates or is refused with a Jet error.
#include "jet/JetError.h"
#include "jet/JetSql.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        jet::JetSql::translate(texto);
    } catch (const jet::JetError&) {
    }
    return 0;
}
