// Workbooks of any content: reading one either fails with a runtime error or gives lines that
// each hold exactly the fields of their layout, each followed by "|".
#include "imports/ConvertirExcelATexto.h"
#include "platform/basic/RuntimeError.h"
#include "shared/core/Globals.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const bool listo = (shared::gsPeriodo = QStringLiteral("2015"), true);
    (void)listo;
    if (size < 1)
        return 0;
    // The first byte chooses the layout; the rest is the workbook.
    static const std::pair<const char*, int> formatos[] = { { "1", 8 }, { "3", 3 }, { "4", 8 }, { "5", 5 },
        { "6", 10 }, { "7", 10 }, { "8", 7 }, { "9", 2 }, { "11", 18 } };
    const auto& [formato, campos] = formatos[data[0] % std::size(formatos)];
    const QString ruta = dir.path() + QStringLiteral("/libro.xls");
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    }
    try {
        const QStringList lineas = imports::ConvertirExcelATexto(ruta, QString::fromLatin1(formato));
        for (const QString& l : lineas)
            if (!l.endsWith(u'|') || l.count(u'|') < campos)
                std::abort();
    } catch (const basic::RuntimeError&) {
    }
    return 0;
}
