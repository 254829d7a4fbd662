#include "win/FindFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace win {

namespace {

// The entry of `dir` named `name` in any case; "" when none.
QString matchEntry(const QString& dir, const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return QString();
}

// Resolves as far as the disk allows; `complete` tells whether every component exists.
QString resolve(const QString& path, bool& complete)
{
    complete = false;
    if (path.isEmpty())
        return path;
    if (QFileInfo::exists(path)) {
        complete = true;
        return path;
    }
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'));
    QString done = absolute ? QStringLiteral("/") : QString();
    QString base = absolute ? QStringLiteral("/") : QStringLiteral(".");
    bool found = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty())
            continue; // leading, doubled or trailing "/"
        QString name = part;
        if (found) {
            const QString match = matchEntry(base, part);
            if (match.isEmpty())
                found = false;
            else
                name = match;
        }
        if (!done.isEmpty() && !done.endsWith(QLatin1Char('/')))
            done += QLatin1Char('/');
        done += name;
        base = base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
    }
    if (path.endsWith(QLatin1Char('/')) && !done.endsWith(QLatin1Char('/')))
        done += QLatin1Char('/');
    complete = found;
    return done;
}

} // namespace

QString ResolvePath(const QString& path)
{
    bool complete = false;
    return resolve(path, complete);
}

QString FindFileAnyCase(const QString& path)
{
    bool complete = false;
    const QString r = resolve(path, complete);
    return complete ? r : QString();
}

} // namespace win
