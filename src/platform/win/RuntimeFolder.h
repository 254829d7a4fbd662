#pragma once

#include <QString>
#include <QStringList>

namespace win
{

// The folder of this user's own where the programs keep their locks and sockets: another user
// of the machine can neither create, replace nor open anything in it.
//
// `MakePrivateFolder` creates the folder (mode 0700) when it is missing and then accepts it
// only when it is a real directory (not a link), owned by this user, that no group or other
// user can enter, read or write. `PrivateRuntimeFolder` is the user's runtime folder
// ($XDG_RUNTIME_DIR, or the per-user folder Qt takes when that is not set) when it passes
// that check, otherwise a per-user folder under the user's cache folder; the empty string when
// neither passes. `RuntimeFolderCandidates` names the folders considered, for a message when
// none passes: the one $XDG_RUNTIME_DIR names (even when Qt passed it over), Qt's, the cache one.
bool MakePrivateFolder(const QString& path);
QString PrivateRuntimeFolder();
QStringList RuntimeFolderCandidates();

} // namespace win
