// The text readers over any bytes: Windows-1252 lines, import lines (UTF-8 when valid).
#include "basic/RuntimeError.h"
#include "win/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/entrada.txt");
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        win::TextFile::readLines(ruta);
        win::TextFile::readImportLines(ruta);
        win::TextFile::decodeImport(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const basic::RuntimeError&) {
    }
    return 0;
}
