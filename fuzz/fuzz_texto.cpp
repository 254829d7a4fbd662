// The text readers over any bytes: Windows-1252 lines, and import files read as a stream (UTF-16
// with its byte-order mark, else each line UTF-8 when valid, else Windows-1252). The stream gives
// the same lines after a rewind, and none of them holds a line end.
#include "basic/RuntimeError.h"
#include "win/ImportFile.h"
#include "win/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
        const QStringList lineas = win::TextFile::readImportLines(ruta);
        win::ImportFile archivo(ruta);
        QStringList otra;
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            otra.clear();
            for (QString l; archivo.readLine(l);)
                otra << l;
            archivo.rewind();
            if (otra != lineas)
                std::abort();
        }
        for (const QString& l : lineas)
            if (l.contains(u'\r') || l.contains(u'\n'))
                std::abort();
        win::ImportFile::decodeLine(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const basic::RuntimeError&) {
    }
    return 0;
}
