#pragma once

#include <csignal>

namespace apps
{

// The host integrator reads a program's output and error output through pipes. When the host
// has gone (its terminal closed, or it was ended) a write there fails with EPIPE instead of
// ending the program with SIGPIPE: decform goes on and asks about a return's unsaved changes,
// decsummary and deccheck finish their files. Qt's message handler and the programs' own
// messages leave a failed write unanswered. Programs started through QProcess get the default
// action back.
inline void SeguirSinLectorDeSalida()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace apps
