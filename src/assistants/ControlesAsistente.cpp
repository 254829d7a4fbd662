/*
 * Builds the assistant dialogs' common widgets: labels, non-default buttons and their rows, total
 * boxes and their palettes. It also maps the close box onto the dialog's cancel, and reads stored
 * columns as text.
 */
#include "assistants/ControlesAsistente.h"

#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "shared/BotonDialogo.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <QHBoxLayout>
#include <QPalette>

namespace assistants
{

ui::Label* Etiqueta(QWidget* parent, const QString& texto)
{
    auto* l = new ui::Label(parent);
    l->setCaption(texto);
    return l;
}

ui::CommandButton* Boton(QWidget* parent, const QString& texto)
{
    return shared::BotonDialogo(parent, texto);
}

QHBoxLayout* FilaBotones(
    QWidget* parent, ui::CommandButton*& aceptar, ui::CommandButton*& cancelar, const QString& textoCancelar)
{
    // Aceptar is created before the cancel button, so the focus reaches it first.
    aceptar = Boton(parent, QStringLiteral("&Aceptar"));
    cancelar = Boton(parent, textoCancelar);
    // Esc clicks the cancel button.
    cancelar->setCancel(true);
    auto* botones = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge.
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    return botones;
}

QHBoxLayout* FilaBotonesImportar(QWidget* parent, ui::CommandButton*& importar, ui::CommandButton*& aceptar,
    ui::CommandButton*& cancelar)
{
    importar = Boton(parent, QStringLiteral("&Importar"));
    auto* botones = FilaBotones(parent, aceptar, cancelar);
    // Placed at the left of the row even though it was created before the other two buttons.
    botones->insertWidget(0, importar);
    return botones;
}

void PintarBoton(QWidget& w)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
    // A disabled widget's text takes the active text colour, so it does not turn grey.
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    w.setPalette(p);
}

void PintarBlanco(QWidget& w)
{
    QPalette p = w.palette();
    // Only Base is reset, so the disabled text colour set by PintarBoton stays.
    p.setColor(QPalette::Base, Qt::white);
    w.setPalette(p);
}

ui::TextBox* CajaTotal(QWidget* parent, int ancho)
{
    auto* t = new ui::TextBox(parent);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setFixedWidth(ancho);
    // Disabled so the user cannot type a total; the button-face palette then keeps it legible.
    t->setEnabled(false);
    PintarBoton(*t);
    return t;
}

void CerrarComoCancelar(int& cancel, int unloadMode, const std::function<void()>& cancelar)
{
    // Only the close box is intercepted. The Unload that cancelar itself runs (by code) passes
    // through, so it is not turned back into another cancel.
    if (unloadMode != ui::vbFormControlMenu)
        return;
    // Cancelar unloads the window itself (by code), or keeps it open when it cannot undo.
    cancel = 1;
    cancelar();
}

QString TextoDe(const basic::Variant& v)
{
    // Null and Empty are tested before CStr, so neither is ever converted.
    return v.isNull() || v.isEmpty() ? QString() : basic::Trim(basic::CStr(v));
}

} // namespace assistants
