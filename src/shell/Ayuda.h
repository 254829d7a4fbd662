#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QObject;

namespace shell
{

// The help file and the web pages of decform.
//
// Help: one help file for the program (SysPath/0947/Qz947.hlp, set by the main window's
// load); every window's HelpContextID refers to it. MostrarAyuda opens the file in the
// desktop's viewer, at the context when one is given (0: contents). When the file is missing
// the user gets the plain message that it cannot be found, and nothing else happens.
// Pages: AbrirPaginaWeb hands the address to the desktop's browser; the result is not
// looked at.

void EstablecerArchivoAyuda(const QString& ruta);
QString ArchivoAyuda();
void MostrarAyuda(int contexto = 0);

void AbrirPaginaWeb(const QUrl& url);

// What opens addresses (help files and pages): QDesktopServices::openUrl by default; tests
// install a recorder. Returns the previous opener; an empty one restores the default.
using AbridorUrl = std::function<bool(const QUrl&)>;
AbridorUrl EstablecerAbridorUrl(AbridorUrl abridor);

// F1 in any window of the program shows the help at that window's HelpContextID.
void InstalarAyudaF1(QObject* aplicacion);

} // namespace shell
