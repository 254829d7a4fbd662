// The cells a workbook's reader process sends, in any bytes: decoding either fails with a
// runtime error or gives cells, and their lines hold at least the fields of their layout, each
// followed by "|". (The workbook parser itself runs in a child process, where a fault ends only
// that child; see LibroXls.)
#include "imports/ConvertirExcelATexto.h"
#include "platform/basic/RuntimeError.h"
#include "platform/office/LibroXls.h"
#include "shared/core/Globals.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool listo = (shared::gsPeriodo = QStringLiteral("2015"), true);
    (void)listo;
    if (size < 1)
        return 0;
    // The first byte chooses the layout; the rest is the message.
    static const std::pair<const char*, int> formatos[] = { { "1", 8 }, { "3", 3 }, { "4", 8 }, { "5", 5 },
        { "6", 10 }, { "7", 10 }, { "8", 7 }, { "9", 2 }, { "11", 18 } };
    const auto& [formato, campos] = formatos[data[0] % std::size(formatos)];
    const QByteArray mensaje(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        const office::Celdas celdas = office::DecodificarCeldas(mensaje, QStringLiteral("libro.xls"));
        for (const QString& l : imports::ConvertirCeldas(QString::fromLatin1(formato), celdas))
            if (!l.endsWith(u'|') || l.count(u'|') < campos)
                std::abort();
    } catch (const basic::RuntimeError&) {
    }
    return 0;
}
