#include "shell/Dialog_Inicial.h"

#include "platform/ui/ColocacionDeCajas.h"
#include "platform/ui/Screen.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QShowEvent>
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

    // The icon beside the text, Aceptar under the text's right end. The layout fixes the size:
    // as wide as the text's room or, when the caption (the program's long title) needs more,
    // as wide as the title bar needs to show it whole.
    Label1->setMinimumWidth(ui::px(6315));
    auto* texto = new QHBoxLayout;
    texto->setSpacing(ui::px(165));
    texto->addWidget(Picture1, 0, Qt::AlignTop);
    texto->addWidget(Label1, 1);
    auto* boton = new QHBoxLayout;
    boton->addStretch(1);
    boton->addWidget(OKButton);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(ui::px(120), ui::px(120), ui::px(120), ui::px(120));
    raiz->addLayout(texto);
    raiz->addLayout(boton);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    // Aceptar is the hint's only answer: Escape takes it too, as in a one-button message box.
    OKButton->setCancel(true);
    OKButton->Click = [this] { Unload(); };
}

void Dialog_Inicial::showEvent(QShowEvent* e)
{
    ui::Form::showEvent(e);
    if (e->spontaneous())
        return;
    // The text wraps at the width the layout gives it; its height is settled before the hint is
    // placed, centred on its owner like a message box, so that it opens at its size and place.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    layout()->activate();
    ui::ColocarSobreSuVentana(*this);
}

void Dialog_Inicial::Form_Load()
{
    HelpContextID = 1022;
    setCaption(QLatin1Char(' ') + QString::number(shared::gsFormulario.toInt())
        + QString::fromUtf8(" Declaración Pago Anual Impuesto a la Renta ") + shared::gsPeriodo
        + QString::fromUtf8(" 3ra. Categoría e ITF - v 1.0"));
}

} // namespace shell
