#include "win/ProfileString.h"

#include "basic/Strings.h"
#include "win/FindFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

// The Debian header keeps its template bodies behind SI_IMPLEMENTATION; this file
// instantiates them, so no SimpleIni library is linked.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace win {

namespace {

QByteArray readBytes(const QString& path, bool* exists = nullptr)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    if (exists)
        *exists = ok;
    return ok ? f.readAll() : QByteArray();
}

// The text of a profile file. Files are Windows-1252; a file that holds characters
// Windows-1252 cannot write (a path under a Cyrillic or Chinese folder) is kept in
// UTF-8, and is recognised by being valid UTF-8 with some byte above 127 (text in
// Windows-1252 with accented letters is practically never valid UTF-8). NUL bytes
// are dropped: they would end the text for the parser and hide every later key.
QString decodeProfile(QByteArray bytes)
{
    bytes.replace('\0', QByteArray());
    bool ascii = true;
    for (char c : std::as_const(bytes))
        if (static_cast<unsigned char>(c) > 127) {
            ascii = false;
            break;
        }
    QString text;
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        if (utf8.hasError())
            text.clear();
    }
    if (text.isEmpty())
        text = basic::FromWindows1252(bytes);
    // A CR that no LF follows ends a line for the parser: it ends one here too, so that the
    // reader and the writer always see the same lines.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\r') && (i + 1 == text.size() || text.at(i + 1) != QLatin1Char('\n')))
            text[i] = QLatin1Char('\n');
    return text;
}

// Windows-1252 when every character fits, otherwise UTF-8 (see decodeProfile).
QByteArray encodeProfile(const QString& text)
{
    const QByteArray cp1252 = basic::ToWindows1252(text);
    if (basic::FromWindows1252(cp1252) == text)
        return cp1252;
    return text.toUtf8();
}

// A section, key or value that a line of the file can hold and give back unchanged.
bool storable(const QString& s)
{
    return !s.contains(QChar(0)) && !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n'));
}

// A stored value as a read returns it: blanks around it and one pair of enclosing quotes
// removed.
QString asRead(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

QString stripTrailingBlanks(QString s)
{
    while (!s.isEmpty() && (s.endsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char('\t'))))
        s.chop(1);
    return s;
}

QString sectionNameOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return QString();
    const int close = t.indexOf(QLatin1Char(']'));
    return close < 0 ? QString() : t.mid(1, close - 1).trimmed();
}

bool isKeyLine(const QString& line, const QString& key)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const int eq = t.indexOf(QLatin1Char('='));
    return eq >= 0 && t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// The value of `key` in `section` in the bytes of a profile file, as a read gives it: the
// blanks around it and one pair of enclosing quotes removed; nothing when absent.
std::optional<QString> lookUp(const QByteArray& bytes, const QString& section, const QString& key)
{
    // SimpleIni works on UTF-8 here. A line that opens a section name and never closes
    // it is no section for the writer either: it becomes a comment, so that it cannot
    // swallow the lines after it.
    QStringList lineas = decodeProfile(bytes).split(QLatin1Char('\n'));
    for (QString& l : lineas)
        if (l.trimmed().startsWith(QLatin1Char('[')) && sectionNameOf(l).isEmpty())
            l.prepend(QLatin1Char(';'));
    const QByteArray utf8 = lineas.join(QLatin1Char('\n')).toUtf8();
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.SetMultiKey(true); // the first of repeated keys counts, as on Windows
    if (ini.LoadData(utf8.constData(), size_t(utf8.size())) < 0)
        return std::nullopt;
    const QByteArray s = section.toUtf8();
    const QByteArray k = key.toUtf8();
    const char* found = ini.GetValue(s.constData(), k.constData(), nullptr);
    if (!found)
        return std::nullopt;
    return asRead(QString::fromUtf8(found));
}

} // namespace

QString WindowsFolder()
{
    const QString windir = qEnvironmentVariable("WINDIR");
    if (!windir.isEmpty())
        return windir;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString ProfileFilePath(const QString& fileName)
{
    if (!fileName.contains(QLatin1Char('/')))
        return ResolvePath(WindowsFolder() + QLatin1Char('/') + fileName);
    return ResolvePath(fileName);
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName, int bufferSize)
{
    const int limit = qMax(0, bufferSize - 1);
    bool exists = false;
    const QByteArray bytes = readBytes(ProfileFilePath(fileName), &exists);
    const std::optional<QString> found = exists ? lookUp(bytes, section, key) : std::nullopt;
    return (found ? *found : stripTrailingBlanks(defaultValue)).left(limit);
}

int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& fileName)
{
    const QString v = GetPrivateProfileString(section, key, QString(), fileName);
    if (v.isEmpty())
        return defaultValue;
    int i = 0;
    const bool negative = v.startsWith(QLatin1Char('-'));
    if (negative)
        i = 1;
    qint64 n = 0;
    for (; i < v.size() && v.at(i).isDigit() && n < (qint64(1) << 32); ++i)
        n = n * 10 + (v.at(i).unicode() - '0');
    return int(negative ? -n : n);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName)
{
    if (!storable(section) || !storable(key) || !storable(value) || key.contains(QLatin1Char('='))
        || section.contains(QLatin1Char(']')))
        return false;
    const QString path = ProfileFilePath(fileName);
    const QString text = decodeProfile(readBytes(path));

    // Lines with their own ends, so untouched lines are written back byte for byte.
    QStringList lines;
    int start = 0;
    while (start < text.size()) {
        const int nl = text.indexOf(QLatin1Char('\n'), start);
        const int end = nl < 0 ? text.size() : nl + 1;
        lines << text.mid(start, end - start);
        start = end;
    }
    auto body = [](const QString& line) {
        QString b = line;
        while (b.endsWith(QLatin1Char('\n')) || b.endsWith(QLatin1Char('\r')))
            b.chop(1);
        return b;
    };
    auto ending = [&](const QString& line) { return line.mid(body(line).size()); };

    const QString crlf = QStringLiteral("\r\n");
    int sectionLine = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (sectionNameOf(body(lines.at(i))).compare(section, Qt::CaseInsensitive) == 0
            && !sectionNameOf(body(lines.at(i))).isEmpty()) {
            sectionLine = i;
            break;
        }

    if (sectionLine < 0) {
        if (!lines.isEmpty() && !lines.last().endsWith(QLatin1Char('\n')))
            lines.last() += crlf;
        lines << QLatin1Char('[') + section + QLatin1Char(']') + crlf << key + QLatin1Char('=') + value + crlf;
    } else {
        int lastContent = sectionLine;
        int keyLine = -1;
        for (int i = sectionLine + 1; i < lines.size(); ++i) {
            const QString b = body(lines.at(i));
            if (!sectionNameOf(b).isEmpty())
                break;
            if (!b.trimmed().isEmpty())
                lastContent = i;
            if (isKeyLine(b, key)) {
                keyLine = i;
                break;
            }
        }
        if (keyLine >= 0) {
            // Keep the key's own spelling and spacing before "=".
            const QString b = body(lines.at(keyLine));
            const QString eol = ending(lines.at(keyLine));
            lines[keyLine] = b.left(b.indexOf(QLatin1Char('=')) + 1) + value + (eol.isEmpty() ? QString() : eol);
        } else {
            if (!lines.at(lastContent).endsWith(QLatin1Char('\n')))
                lines[lastContent] += crlf;
            lines.insert(lastContent + 1, key + QLatin1Char('=') + value + crlf);
        }
    }

    // The new text must give the value back as a read does; otherwise nothing is written.
    const QByteArray bytes = encodeProfile(lines.join(QString()));
    if (lookUp(bytes, section, key) != asRead(value))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(bytes);
    return out.commit();
}

} // namespace win
