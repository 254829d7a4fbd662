// Profile strings over any file: reading never fails, and a value that is written is read
// back exactly (or the write says it failed).
#include "win/ProfileString.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const bool listo = (qputenv("WINDIR", dir.path().toLocal8Bit()), true);
    (void)listo;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString ruta = dir.path() + QStringLiteral("/QZ000.INI");
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    const QString ini = QStringLiteral("QZ000.INI");
    win::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("SysPath"), QString(), ini);
    win::GetPrivateProfileInt(QStringLiteral("Options"), QStringLiteral("SysMenu"), 0, ini);

    // The last line of the input, as a value, must come back as written.
    const QString valor = QString::fromUtf8(bytes.mid(bytes.lastIndexOf('\n') + 1)).left(200).trimmed();
    if (valor.startsWith(u'"') || valor.startsWith(u'\''))
        return 0; // enclosing quotes are removed on reading, as the reader does
    if (win::WritePrivateProfileString(QStringLiteral("Fuzz"), QStringLiteral("Valor"), valor, ini)
        && win::GetPrivateProfileString(QStringLiteral("Fuzz"), QStringLiteral("Valor"), QString(), ini) != valor)
        std::abort();
    return 0;
}
