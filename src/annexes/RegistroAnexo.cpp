#include "annexes/RegistroAnexo.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPalette>

namespace annexes
{

namespace
{

const QString kRetorno = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

QStringList Items(const ui::ComboBox& cb)
{
    QStringList out;
    for (int i = 0; i < cb.ListCount(); ++i)
        out << cb.List(i);
    return out;
}

} // namespace

QString RegistroAnexo::MensajeNoExiste()
{
    return QString::fromUtf8("El registro seleccionado ya no existe.");
}

RegistroAnexo::RegistroAnexo(Config config, QWidget* parent)
    : DialogoRegistro(config, parent)
    , m_tabla(config.tabla)
{
}

// The frame's load, then the dialog's own filling of a found row; a missing row is said, and a
// database failure is shown as the system shows one (the dialog stays, with its key locked).
void RegistroAnexo::Form_Load()
{
    DialogoRegistro::Form_Load();
    if (!CargaPedida())
        return;
    bool existe = true;
    const bool leido = shared::IntentarSQL([this, &existe] {
        QList<basic::Variant> p { sRuc, shared::gsPeriodo, shared::gsFormulario };
        QString sql = QStringLiteral("SELECT * FROM ") + m_tabla + kRetorno;
        for (const auto& [columna, valor] : ClaveCargada()) {
            sql += QStringLiteral(" AND ") + columna + QStringLiteral(" = ?");
            p << valor;
        }
        auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
        existe = !rs->IsEOF();
        if (existe) {
            const bool antes = bModificado;
            Cargar(*rs);
            bModificado = antes;
        }
        rs->Close();
    });
    if (leido && !existe)
        win::MsgBox(MensajeNoExiste(), win::vbExclamation, Caption());
}

QFormLayout* RegistroAnexo::Filas() const
{
    return static_cast<QFormLayout*>(Marco->layout());
}

ui::Label* RegistroAnexo::EtiquetaDe(QWidget* campo) const
{
    return dynamic_cast<ui::Label*>(Filas()->labelForField(campo));
}

ui::Label* RegistroAnexo::Pregunta(const QString& texto)
{
    auto* l = new ui::Label(Marco);
    l->setCaption(texto);
    l->setWordWrap(true);
    Filas()->addRow(l);
    return l;
}

ui::Label* RegistroAnexo::ParOpciones(
    Opciones& arr, const QString& etiqueta, std::initializer_list<std::pair<int, QString>> items)
{
    auto* caja = new QWidget(Marco);
    auto* fila = new QHBoxLayout(caja);
    fila->setContentsMargins(0, 0, 0, 0);
    for (const auto& [indice, texto] : items) {
        auto* o = new ui::OptionButton(caja);
        o->setCaption(texto);
        fila->addWidget(o);
        arr.add(indice, o);
    }
    fila->addStretch(1);
    auto* l = new ui::Label(Marco);
    l->setCaption(etiqueta);
    l->setWordWrap(true);
    Filas()->addRow(l, caja);
    return l;
}

bool RegistroAnexo::SinElegir(const Opciones& arr)
{
    for (const auto& [i, o] : arr)
        if (o->Value())
            return false;
    return true;
}

void RegistroAnexo::Limpiar(Opciones& arr)
{
    for (const auto& [i, o] : arr)
        o->setValue(false);
}

ui::TextBox* RegistroAnexo::DescripcionTipo()
{
    auto* t = new ui::TextBox(Marco);
    t->setObjectName(QStringLiteral("txtDescDoc"));
    Habilitar(t, false);
    Filas()->addRow(QString(), t);
    return t;
}

void RegistroAnexo::MarcaCambio(ui::ComboBox* cb)
{
    const auto previo = cb->Click;
    cb->Click = [this, previo] {
        Marcar();
        if (previo)
            previo();
    };
}

void RegistroAnexo::PintarBlanco(QWidget* w, bool blanco)
{
    QPalette p = w->palette();
    const QColor c = blanco ? QColor(Qt::white) : p.color(QPalette::Button);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Disabled, QPalette::Base, c);
    w->setPalette(p);
}

void RegistroAnexo::Habilitar(QWidget* w, bool activo)
{
    w->setEnabled(activo);
    PintarBlanco(w, activo);
}

void RegistroAnexo::Elegir(ui::ComboBox& cb, const QString& valor, int n, bool derecha, const QString& ausente)
{
    const QStringList items = Items(cb);
    const int i = derecha ? shared::IndiceSeleccionarComboDerecha(items, valor, n)
                          : shared::IndiceSeleccionarCombo(items, valor, n);
    const auto coincide = [&](int k) {
        const QString item = derecha ? basic::Trim(basic::Right(items[k], 10)) : items[k];
        return basic::Trim(basic::Left(item, n)) == basic::Trim(valor);
    };
    if (i >= 0 && coincide(i)) {
        (derecha ? shared::SeleccionarComboDerecha : shared::SeleccionarCombo)(cb, valor, n);
        return;
    }
    cb.AddItem(ausente);
    cb.setListIndex(cb.ListCount() - 1);
}

QString RegistroAnexo::ItemTipoDocAusente(const QString& codigo)
{
    const QString numero = basic::CStr(basic::Variant(basic::Val(codigo)));
    const QString nombre = basic::Trim(shared::FuncionParam(QStringLiteral("044"), numero, 30, 1));
    return basic::Format(basic::Variant(basic::Val(codigo)), QStringLiteral("00")) + QStringLiteral("  -  ")
        + shared::goUtil.CompletarDerecha(nombre, 60) + QStringLiteral("15 0 0");
}

QString RegistroAnexo::ItemDerechaAusente(const QString& codigo)
{
    return shared::goUtil.CompletarDerecha(basic::Trim(codigo), 170) + basic::Trim(codigo);
}

QString RegistroAnexo::CodigoIzquierda(const ui::ComboBox& cb)
{
    return basic::Trim(basic::Left(cb.Text(), 2));
}

QString RegistroAnexo::CodigoDerecha(const ui::ComboBox& cb)
{
    return basic::Trim(basic::Right(cb.Text(), 10));
}

RegistroAnexo::Fecha RegistroAnexo::EstadoFecha(const QString& texto)
{
    if (texto.contains(QLatin1Char('_')))
        return Fecha::Incompleta;
    return basic::IsDate(basic::Variant(texto)) ? Fecha::Valida : Fecha::Invalida;
}

int RegistroAnexo::AnioPeriodo()
{
    return int(basic::Val(shared::gsPeriodo));
}

QString RegistroAnexo::InicioPeriodo(int anios)
{
    return QStringLiteral("01/01/") + QString::number(AnioPeriodo() + anios);
}

QString RegistroAnexo::FinPeriodo(int anios)
{
    return QStringLiteral("31/12/") + QString::number(AnioPeriodo() + anios);
}

QString RegistroAnexo::Hoy()
{
    return basic::Format(basic::Variant::fromDate(basic::Date()), QStringLiteral("dd/mm/yyyy"));
}

int RegistroAnexo::Siguiente(const QString& columna) const
{
    const basic::Variant v = shared::db().Lookup(QStringLiteral("SELECT Max(") + columna + QStringLiteral(") FROM ")
            + m_tabla + kRetorno,
        { sRuc, shared::gsPeriodo, shared::gsFormulario });
    return (v.isNull() || v.isEmpty() ? 0 : int(basic::CDbl(v))) + 1;
}

QString RegistroAnexo::Texto(jet::Recordset& rs, const QString& columna)
{
    const basic::Variant v = rs.Fields(columna).Value();
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

} // namespace annexes
