// The runtime conversions on any text: each gives a value or a runtime error, never a
// crash, and Format on any pattern. The first byte picks the conversion; after a NUL
// comes the Format pattern.
#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/Format.h"
#include "basic/RuntimeError.h"
#include "basic/Variant.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const int nul = bytes.indexOf('\0');
    const QString texto = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
    const QString patron = nul < 0 ? QString() : QString::fromUtf8(bytes.mid(nul + 1));
    const basic::Variant v(texto);
    try {
        switch (data[0] % 10) {
        case 0: basic::CDbl(v); break;
        case 1: basic::CLng(v); break;
        case 2: basic::CInt(v); break;
        case 3: basic::CCur(v); break;
        case 4: basic::Val(texto); break;
        case 5: basic::IsNumeric(v); break;
        case 6: basic::IsDate(v); basic::ParseDateText(texto); break;
        case 7: basic::CDate(v); break;
        case 8: basic::Format(v, patron); break;
        default: basic::Format(basic::Variant::fromDouble(basic::Val(texto)), patron); break;
        }
    } catch (const basic::RuntimeError&) {
    }
    return 0;
}
