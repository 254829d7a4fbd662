#pragma once

class QApplication;

namespace apps
{

// decform from its start checks to the end of its main window: refuses to start (returning 1)
// without the host's window or beside a running copy, registers its windows, shows the main
// window and runs the application's event loop. Returns the program's exit status. A write to an
// output no one reads any more (the host has gone) fails without ending it.
int EjecutarDecform(QApplication& app);

} // namespace apps
