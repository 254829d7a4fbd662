#include "assistants/PiezasAsistente.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"
#include "shared/Abridores.h"

#include <QHash>
#include <QPalette>

namespace assistants
{

QColor ColorBlanco()
{
    return QColor(0xFF, 0xFF, 0xFF);
}

QColor ColorCian()
{
    return QColor(0x00, 0xFF, 0xFF);
}

QColor ColorBoton()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

void Pintar(QWidget& w, const QColor& fondo)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Disabled, QPalette::Base, fondo);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    w.setPalette(p);
}

ui::TextBox* CajaMonto(QWidget* parent)
{
    auto* t = new ui::TextBox(parent);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999,999")) + 16);
    return t;
}

QString TextoCampo(const basic::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

basic::Variant TextoONulo(const QString& texto)
{
    return texto.isEmpty() ? basic::Variant::null() : basic::Variant(texto);
}

QString SinSigno(const QString& texto)
{
    const double v = basic::Val(basic::Format(basic::Variant(texto), QStringLiteral("###############0")));
    return basic::Format(basic::Variant(v < 0 ? -v : v), QStringLiteral("###############0"));
}

QString& CeldaDetalle2(int padre, int caja)
{
    if (auto* f = shared::InstanciaAbierta<returnform::Frm917>())
        return f->gaDetalle2(padre, caja);
    static QHash<QPair<int, int>, QString> propias;
    return propias[qMakePair(padre, caja)];
}

QString& IndAnexo108()
{
    return returnform::estado::gsIndAnexo108;
}

} // namespace assistants
