#include "annexes/AyudasRegistro.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/OptionButton.h"
#include "platform/win/MsgBox.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace annexes
{

std::unique_ptr<jet::Recordset> LeerFila(const QString& tabla, const QString& ruc, const ClaveFila& clave)
{
    QString sql = QStringLiteral("SELECT * FROM ") + tabla
        + QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    QList<basic::Variant> p { ruc, shared::gsPeriodo, shared::gsFormulario };
    for (const auto& [columna, valor] : clave) {
        sql += QStringLiteral(" AND ") + columna + QStringLiteral(" = ?");
        p << valor;
    }
    return shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
}

void SeleccionarTipoDoc(ui::ComboBox& combo, const QString& codigo)
{
    const QString dos = basic::Format(basic::Variant(basic::Val(codigo)), QStringLiteral("00"));
    shared::SeleccionarCombo(combo, dos, 2);
    if (combo.ListIndex() >= 0 && basic::Trim(basic::Left(combo.Text(), 2)) == dos)
        return;
    // Code, "  -  ", the name in 60 characters, the longest number (15), alphanumeric, not exact.
    const QString nombre = shared::DescDocumento(basic::CStr(basic::Variant(basic::Val(codigo))), 1);
    combo.AddItem(dos + QStringLiteral("  -  ") + basic::Left(nombre + QString(60, QLatin1Char(' ')), 60)
        + QStringLiteral("15 0 0"));
    combo.setListIndex(combo.NewIndex());
}

void FilaAusente(const QString& titulo, QWidget& campos, QWidget& grabar)
{
    win::MsgBox(QString::fromUtf8("El registro a modificar ya no existe."), win::vbCritical, titulo);
    campos.setEnabled(false);
    grabar.setEnabled(false);
}

void MoverFila(ui::Frame& marco, QWidget* campo, QFormLayout& destino)
{
    auto* filas = static_cast<QFormLayout*>(marco.layout());
    const QFormLayout::TakeRowResult fila = filas->takeRow(campo);
    QWidget* etiqueta = fila.labelItem ? fila.labelItem->widget() : nullptr;
    delete fila.labelItem;
    delete fila.fieldItem;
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
