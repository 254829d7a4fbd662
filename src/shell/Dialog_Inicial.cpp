#include "shell/Dialog_Inicial.h"

#include "platform/ui/Screen.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QGridLayout>
#include <QStyle>

namespace shell
{

Dialog_Inicial::Dialog_Inicial(QWidget* parent)
    : ui::Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    Picture1 = new ui::PictureBox(this);
    Picture1->setPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Picture1->setFixedSize(ui::px(615), ui::px(615));

    Label1 = new ui::Label(this);
    Label1->setWordWrap(true);
    Label1->setCaption(QString::fromUtf8(
        "Para  un  adecuado  registro  de   su  información,  le  sugerimos revisar previamente las "
        "ayudas del QAF, presionando la tecla F1."));

    OKButton = new ui::CommandButton(this);
    OKButton->setCaption(QStringLiteral("Aceptar"));
    OKButton->setFixedSize(ui::px(1215), ui::px(375));

    // The icon beside the text, Aceptar under the text's right end. The height stays; the width
    // grows with the caption (the program's long title) so that the title bar shows it whole.
    auto* raiz = new QGridLayout(this);
    raiz->setContentsMargins(ui::px(120), ui::px(120), ui::px(120), ui::px(120));
    raiz->setHorizontalSpacing(ui::px(165));
    raiz->addWidget(Picture1, 0, 0, 2, 1, Qt::AlignTop);
    raiz->addWidget(Label1, 0, 1);
    raiz->addWidget(OKButton, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    setMinimumWidth(ui::px(7380));
    setFixedHeight(ui::px(1470));
    resize(ui::px(7380), ui::px(1470));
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
