#pragma once

#include <QString>

namespace basic
{

// Why the system refused a file operation, in words a user reads inside a Spanish message: the
// reasons a user meets (a folder in the way, no permission, a read-only or full disk, a quota, a
// disk that fails, a file at its size limit, a name not found) each in its own words, any other
// error number in a general text that keeps the number.
QString MotivoDelSistema(int error);

} // namespace basic
