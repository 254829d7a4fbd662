/*
 * Creates the application and installs the message-box presenter before any window can show a
 * message, then hands over to EjecutarDecform.
 */
#include "Decform.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBoxPresenter.h"

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    ui::installMessageBoxPresenter();
    return apps::EjecutarDecform(app);
}
