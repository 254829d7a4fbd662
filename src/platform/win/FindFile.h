#pragma once

#include <QString>
#include <QStringList>

namespace win {

// File names as Windows treated them: the program names files in one case, the disk
// may hold them in another. Each path component is matched case-insensitively
// (an exact match is preferred when several differ only in case).

// The path as it exists on disk. Components that do not exist keep their given
// spelling, so a file about to be created lands in the existing folder of any case.
QString ResolvePath(const QString& path);

// ResolvePath of each path, in turn, as if the file each names existed once it is resolved
// (files about to be created or replaced one after another): a later path that names an earlier
// one in another case resolves to the earlier one's spelling. A folder is read at most once for
// all the paths, so several new files in a folder of many entries cost one reading of it.
// `existing`, when given, gets for each path whether a file of that name was there.
QStringList ResolvePaths(const QStringList& paths, QList<bool>* existing = nullptr);

// The existing file or folder the path names in any case, or "" when there is none.
QString FindFileAnyCase(const QString& path);

// The names of the hidden entries of a folder (those whose name starts with "."), folders and
// "." and ".." aside. The folder is read once and the other entries cost no string, so a folder
// of many files is cheap to search for the few hidden ones. Empty when the folder cannot be read.
QStringList HiddenFiles(const QString& folder);

} // namespace win
