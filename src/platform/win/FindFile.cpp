#include "win/FindFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace win {

namespace {

bool isAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether the on-disk name `entry` is `name` in any case, `encoded` being `name` as the disk
// spells it. Case folding maps each character to one, so two names that agree up to a
// character both give in ASCII and differ there cannot be equal; only a name with a character
// beyond ASCII is decoded and compared as text. Most entries differ within their first bytes
// and cost no string at all.
bool sameIgnoringCase(const char* entry, const QByteArray& encoded, const QString& name)
{
    const char* given = encoded.constData();
    for (qsizetype i = 0;; ++i) {
        const char a = entry[i];
        const char b = given[i];
        if (!isAscii(a) || !isAscii(b))
            return QFile::decodeName(entry).compare(name, Qt::CaseInsensitive) == 0;
        if (a == '\0' || b == '\0')
            return a == b;
        if (foldAscii(a) != foldAscii(b))
            return false;
    }
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using Folder = std::unique_ptr<DIR, DirCloser>;

// The entries of folders read while resolving, by the folder's path: their names as the disk
// spells them, each ended by a NUL ("." and ".." among them, which match no name looked up).
using Listings = QHash<QString, QByteArray>;

QByteArray readEntries(const QString& dir)
{
    QByteArray names;
    const Folder d(::opendir(QFile::encodeName(dir).constData()));
    if (!d)
        return names;
    while (const dirent* e = ::readdir(d.get()))
        names.append(e->d_name, qsizetype(qstrlen(e->d_name)) + 1);
    return names;
}

// The entry of `dir` named `name` in any case; "" when none. The exact name is tried first;
// otherwise the folder's entries are read, once for all the names `read` is used for, and the
// first that matches in the order the disk gives them is the one.
QString matchEntry(const QString& dir, const QString& name, Listings& read)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    auto names = read.find(dir);
    if (names == read.end())
        names = read.insert(dir, readEntries(dir));
    const QByteArray encoded = QFile::encodeName(name);
    for (const char* e = names->constBegin(); e < names->constEnd(); e += qstrlen(e) + 1)
        if (sameIgnoringCase(e, encoded, name))
            return QFile::decodeName(e);
    return QString();
}

// Whether the entry read from the folder `d` is a folder, or a link to one.
bool isFolder(DIR* d, const dirent& e)
{
    if (e.d_type != DT_UNKNOWN && e.d_type != DT_LNK)
        return e.d_type == DT_DIR;
    struct stat st {};
    return ::fstatat(::dirfd(d), e.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

// Resolves as far as the disk allows; `complete` tells whether every component exists. With
// `willExist`, a last component that does not exist is added to its folder's entries in
// `read`, as the file about to be created there.
QString resolve(const QString& path, bool& complete, Listings& read, bool willExist = false)
{
    complete = false;
    if (path.isEmpty())
        return path;
    if (QFileInfo::exists(path)) {
        complete = true;
        return path;
    }
    const bool absolute = path.startsWith(QLatin1Char('/'));
    QStringList parts = path.split(QLatin1Char('/'));
    parts.removeAll(QString()); // leading, doubled or trailing "/"
    QString done = absolute ? QStringLiteral("/") : QString();
    QString base = absolute ? QStringLiteral("/") : QStringLiteral(".");
    bool found = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        QString name = part;
        if (found) {
            const QString match = matchEntry(base, part, read);
            if (!match.isEmpty())
                name = match;
            else {
                found = false;
                if (willExist && i == parts.size() - 1)
                    read[base] += QFile::encodeName(part) + '\0';
            }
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
    Listings read;
    return resolve(path, complete, read);
}

QStringList ResolvePaths(const QStringList& paths, QList<bool>* existing)
{
    QStringList resolved;
    Listings read;
    bool complete = false;
    if (existing)
        existing->clear();
    for (const QString& path : paths) {
        resolved << resolve(path, complete, read, true);
        if (existing)
            existing->append(complete);
    }
    return resolved;
}

QString FindFileAnyCase(const QString& path)
{
    bool complete = false;
    Listings read;
    const QString r = resolve(path, complete, read);
    return complete ? r : QString();
}

QStringList HiddenFiles(const QString& folder)
{
    QStringList names;
    const Folder d(::opendir(QFile::encodeName(folder).constData()));
    if (!d)
        return names;
    while (const dirent* e = ::readdir(d.get())) {
        if (e->d_name[0] != '.' || qstrcmp(e->d_name, ".") == 0 || qstrcmp(e->d_name, "..") == 0)
            continue;
        if (!isFolder(d.get(), *e))
            names << QFile::decodeName(e->d_name);
    }
    return names;
}

} // namespace win
