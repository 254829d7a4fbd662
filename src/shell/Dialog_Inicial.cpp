#include "shell/Dialog_Inicial.h"

#include "platform/ui/Screen.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QStyle>

namespace shell
{

Dialog_Inicial::Dialog_Inicial(QWidget* parent)
    : ui::Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ui::px(7380), ui::px(1470));

    Picture1 = new ui::PictureBox(this);
    Picture1->setPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Picture1->Move(120, 120, 615, 615);

    Label1 = new ui::Label(this);
    Label1->setWordWrap(true);
    Label1->setCaption(QString::fromUtf8(
        "Para  un  adecuado  registro  de   su  información,  le  sugerimos revisar previamente las "
        "ayudas del QAF, presionando la tecla F1."));
    Label1->Move(900, 120, 6315, 615);

    OKButton = new ui::CommandButton(this);
    OKButton->setCaption(QStringLiteral("Aceptar"));
    OKButton->Move(5940, 900, 1215, 375);
    OKButton->Click = [this] { Unload(); };
}

void Dialog_Inicial::Form_Load()
{
    HelpContextID = 1022;
    setCaption(QLatin1Char(' ') + QString::number(shared::gsFormulario.toInt())
        + QString::fromUtf8(" Declaración Pago Anual Impuesto a la Renta ") + shared::gsPeriodo
        + QString::fromUtf8(" 3ra. Categoría e ITF - v 1.0"));
    if (parentWidget())
        Centre(parentWidget());
}

} // namespace shell
