// The program's own workbook reader over any bytes: it reads a sheet or says it cannot, never
// more cells than the file has records for, and every text it gives is valid UTF-8. (It runs in
// the workbook reader's child process, where FreeXL has faulted or could not read the workbook.)
#include "platform/office/HojaBiff.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<unsigned char> archivo(data, data + size);
    const std::optional<office::HojaBiff> hoja = office::LeerHojaBiff(archivo);
    if (!hoja)
        return 0;
    // Each cell comes from at least one byte of the workbook stream, which is never longer than
    // twice the file (a chain of sectors may repeat them).
    if (hoja->celdas.size() > 2 * size)
        std::abort();
    for (const auto& [donde, celda] : hoja->celdas)
        if (!QByteArrayView(celda.texto.data(), qsizetype(celda.texto.size())).isValidUtf8())
            std::abort();
    return 0;
}
