#include "annexes/AyudasRegistro.h"

#include "platform/ui/Frame.h"
#include "platform/ui/OptionButton.h"
#include "platform/win/MsgBox.h"
#include "shared/FilaDeclaracion.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace annexes
{

void BloquearFilaAusente(const QString& titulo, QWidget& campos, QWidget& grabar)
{
    win::MsgBox(shared::MensajeFilaAusente(shared::FilaAusente::AlCargar), win::vbCritical, titulo);
    campos.setEnabled(false);
    grabar.setEnabled(false);
}

QWidget* SacarFila(ui::Frame& marco, QWidget* campo)
{
    auto* filas = static_cast<QFormLayout*>(marco.layout());
    const QFormLayout::TakeRowResult fila = filas->takeRow(campo);
    QWidget* etiqueta = fila.labelItem ? fila.labelItem->widget() : nullptr;
    delete fila.labelItem;
    delete fila.fieldItem;
    return etiqueta;
}

void MoverFila(ui::Frame& marco, QWidget* campo, QFormLayout& destino)
{
    QWidget* etiqueta = SacarFila(marco, campo);
    if (etiqueta) {
        etiqueta->setParent(destino.parentWidget());
        destino.addRow(etiqueta, campo);
    } else {
        destino.addRow(campo);
    }
    campo->setParent(destino.parentWidget());
    campo->show();
    if (etiqueta)
        etiqueta->show();
}

std::vector<ui::OptionButton*> GrupoOpciones(
    ui::Frame& marco, const QString& nombre, const QStringList& captions, int primerIndice)
{
    auto* fila = new QHBoxLayout(&marco);
    std::vector<ui::OptionButton*> grupo;
    int i = primerIndice;
    for (const QString& c : captions) {
        auto* o = new ui::OptionButton(&marco);
        o->setCaption(c);
        o->setIndex(i);
        o->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i++));
        fila->addWidget(o);
        grupo.push_back(o);
    }
    fila->addStretch(1);
    return grupo;
}

int OpcionElegida(const std::vector<ui::OptionButton*>& grupo)
{
    for (const ui::OptionButton* o : grupo)
        if (o->Value())
            return o->Index();
    return -1;
}

void DesmarcarGrupo(const std::vector<ui::OptionButton*>& grupo)
{
    for (ui::OptionButton* o : grupo)
        if (o->Value())
            o->setValue(false);
}

} // namespace annexes
