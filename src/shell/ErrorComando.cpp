/*
 * Turns a caught exception into an error number and a text, and shows them in the error box of the
 * return lists.
 */
#include "shell/ErrorComando.h"

#include "platform/basic/RuntimeError.h"
#include "platform/jet/JetError.h"
#include "platform/win/MsgBox.h"

namespace shell
{

DatosError LeerError(const std::exception& e)
{
    // A database error is tried first, then a runtime error. Any other exception gets number 440
    // and its what() text, read as UTF-8.
    if (auto* j = dynamic_cast<const jet::JetError*>(&e))
        return { j->number(), j->description() };
    if (auto* r = dynamic_cast<const basic::RuntimeError*>(&e))
        return { r->number(), r->description() };
    return { 440, QString::fromUtf8(e.what()) };
}

void MostrarErrorComando(const std::exception& e)
{
    const DatosError d = LeerError(e);
    // Number 39 with text "X" shows as "39", a line feed, then "X".
    win::MsgBox(QString::number(d.numero) + QLatin1Char('\n') + d.descripcion, win::vbOKOnly,
        QStringLiteral("Error"));
}

} // namespace shell
