/*
 * Sets up the windowed program's application object and its last-resort error reporting. The
 * constructor installs Qt's Spanish texts. notify wraps every event dispatch in a try block, and
 * an error that escapes goes to a critical message box whose text describe builds. After that the
 * event counts as not handled and the program goes on.
 */
#include "platform/ui/Application.h"

#include "platform/basic/RuntimeError.h"
#include "platform/jet/JetError.h"
#include "platform/win/MsgBox.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui
{

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    InstalarTraduccionesQt();
}

QTranslator* InstalarTraduccionesQt()
{
    auto* traductor = new QTranslator(QCoreApplication::instance());
    // Load fails when Qt's translations folder has no Spanish qtbase file. On either failure the
    // translator is deleted, so nothing unused stays under the application, and the caller gets
    // nullptr.
    if (!traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traductor)) {
        delete traductor;
        return nullptr;
    }
    return traductor;
}

QString Application::describe(const std::exception& e)
{
    // Known error types give their own number and description; any other exception falls back to
    // what(), read in the local 8-bit encoding.
    if (auto* r = dynamic_cast<const basic::RuntimeError*>(&e))
        return QStringLiteral("Error %1 : %2").arg(r->number()).arg(r->description());
    if (auto* j = dynamic_cast<const jet::JetError*>(&e))
        return QStringLiteral("Error %1 : %2").arg(j->number()).arg(j->description());
    return QStringLiteral("Error : %1").arg(QString::fromLocal8Bit(e.what()));
}

void ShowUnhandledError(const std::exception& e)
{
    win::MsgBox(Application::describe(e), win::vbCritical | win::vbOKOnly, QString());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowUnhandledError(e);
    } catch (...) {
        // An exception that is not a std::exception has no text to show, so a fixed message stands
        // in for it.
        win::MsgBox(QStringLiteral("Error : error desconocido"), win::vbCritical | win::vbOKOnly, QString());
    }
    return false;
}

} // namespace ui
