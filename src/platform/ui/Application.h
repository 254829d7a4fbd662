#pragma once

#include <QApplication>

class QTranslator;

namespace ui
{

// The application object of the windowed program. Its event dispatch is the last-resort
// error handler: an error that escapes an event handler (one with no handler of its own,
// which would otherwise end the program and lose the open return) is shown in a critical
// message box, and the program goes on.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The text shown for an escaped error (the error's number and description when known).
    static QString describe(const std::exception& e);
};

// Qt's own Spanish texts for its standard dialogs and buttons (the file dialog's labels,
// "Guardar", "Cancelar"), installed in the application. Returns the installed translator,
// owned by the application, or nullptr when the system has no Spanish translations of Qt.
QTranslator* InstalarTraduccionesQt();

// Shows an error that escaped an event handler (what Application::notify does).
void ShowUnhandledError(const std::exception& e);

} // namespace ui
