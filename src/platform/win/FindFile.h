#pragma once

#include <QString>

namespace win {

// File names as Windows treated them: the program names files in one case, the disk
// may hold them in another. Each path component is matched case-insensitively
// (an exact match is preferred when several differ only in case).

// The path as it exists on disk. Components that do not exist keep their given
// spelling, so a file about to be created lands in the existing folder of any case.
QString ResolvePath(const QString& path);

// The existing file or folder the path names in any case, or "" when there is none.
QString FindFileAnyCase(const QString& path);

} // namespace win
