#include "annexes/CamposRegistro.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QPalette>
#include <QWidget>

namespace annexes
{

namespace
{

const char* const kNoOfrecido = "codigoNoOfrecido";
const char* const kCodigo = "codigoNoOfrecidoTexto";

QStringList Items(const ui::ComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.ListCount(); ++i)
        items << combo.List(i);
    return items;
}

bool Coincide(const QString& item, const QString& codigo, int n, LecturaCodigo lectura)
{
    const QString parte = lectura == LecturaCodigo::Inicio ? basic::Left(item, n)
                                                           : basic::Left(basic::Trim(basic::Right(item, 10)), n);
    return basic::Trim(parte) == basic::Trim(codigo);
}

} // namespace

void ElegirCodigo(ui::ComboBox& combo, const QString& codigo, int n, LecturaCodigo lectura)
{
    if (basic::Trim(codigo).isEmpty()) {
        combo.setListIndex(-1);
        return;
    }
    const QStringList items = Items(combo);
    const int i = lectura == LecturaCodigo::Inicio ? shared::IndiceSeleccionarCombo(items, codigo, n)
                                                   : shared::IndiceSeleccionarComboDerecha(items, codigo, n);
    if (i >= 0 && Coincide(items.at(i), codigo, n, lectura)) {
        if (lectura == LecturaCodigo::Inicio)
            shared::SeleccionarCombo(combo, codigo, n);
        else
            shared::SeleccionarComboDerecha(combo, codigo, n);
        return;
    }
    const QString codigoLimpio = basic::Trim(codigo);
    const QString texto = codigoLimpio + QString::fromUtf8(" - CÓDIGO NO VÁLIDO");
    const QString item = lectura == LecturaCodigo::Inicio
        ? shared::goUtil.CompletarDerecha(codigoLimpio, n) + QStringLiteral("  -  ") + texto
        : shared::goUtil.CompletarDerecha(texto, 170) + codigoLimpio;
    combo.AddItem(item);
    combo.setProperty(kNoOfrecido, combo.NewIndex());
    combo.setProperty(kCodigo, codigoLimpio);
    combo.setListIndex(combo.NewIndex());
}

QString CodigoNoOfrecido(const ui::ComboBox& combo)
{
    const QVariant i = combo.property(kNoOfrecido);
    if (!i.isValid() || combo.ListIndex() < 0 || combo.ListIndex() != i.toInt())
        return QString();
    return combo.property(kCodigo).toString();
}

QString MensajeCodigoNoOfrecido(const QString& codigo)
{
    return QString::fromUtf8("El código registrado %1 no es válido; elija uno de la lista.").arg(codigo);
}

bool ExisteFila(const QString& tabla, const QString& ruc, const QList<std::pair<QString, basic::Variant>>& clave)
{
    QString sql = QStringLiteral("SELECT count(*) FROM ") + tabla
        + QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    QList<basic::Variant> p { ruc, shared::gsPeriodo, shared::gsFormulario };
    for (const auto& [columna, valor] : clave) {
        sql += QStringLiteral(" AND ") + columna + QStringLiteral(" = ?");
        p << valor;
    }
    return basic::CDbl(shared::db().Lookup(sql, p)) > 0;
}

QString MensajeFilaInexistente()
{
    return QString::fromUtf8("El registro a modificar ya no existe; no se grabó ningún cambio.");
}

void Fondo(QWidget& w, bool blanco)
{
    QPalette p = w.palette();
    const QColor c = blanco ? QColor(Qt::white) : p.color(QPalette::Button);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Disabled, QPalette::Base, c);
    w.setPalette(p);
}

} // namespace annexes
