/*
 * Provides the shared layer of the annex record dialogs on top of DialogoRegistro. Form_Load reads
 * the stored row through shared::LeerFila with the key from ClaveCargada and passes it to the
 * subclass's Cargar. The other helpers add rows to the frame's form layout, read codes out of
 * combo texts, check dd/mm/yyyy texts, and compute period dates and the next correlative. Every
 * row helper goes through Filas, so Marco's layout must be a QFormLayout.
 */
#include "annexes/RegistroAnexo.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Fondo.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace annexes
{

RegistroAnexo::RegistroAnexo(Config config, QWidget* parent)
    : DialogoRegistro(config, parent)
    , m_tabla(config.tabla)
{
}

// The frame's load, then the dialog's own filling of a found row; a missing row is said, and a
// database failure is shown as the system shows one (the dialog stays, with its key locked).
void RegistroAnexo::Form_Load()
{
    // The frame fills the plain fields first, so that Cargar can fill the combos and options over
    // them.
    DialogoRegistro::Form_Load();
    // A new record stops here with only the frame's fields, because CargaPedida decides whether a
    // stored row is read.
    if (!CargaPedida())
        return;
    // existe starts true, so a read that stops before testing EOF never reports a missing row.
    bool existe = true;
    // leido guards the message below: a read that did not complete is not also reported as a
    // missing row.
    const bool leido = shared::IntentarSQL([this, &existe] {
        auto rs = shared::LeerFila(m_tabla, sRuc, ClaveCargada());
        existe = !rs->IsEOF();
        if (existe) {
            // bModificado is saved and put back around Cargar, so any handler that marks the
            // dialog while the controls are filled leaves no trace.
            const bool antes = bModificado;
            Cargar(*rs);
            bModificado = antes;
        }
        rs->Close();
    });
    if (leido && !existe)
        win::MsgBox(
            shared::MensajeFilaAusente(shared::FilaAusente::Seleccionada), win::vbExclamation, Caption());
}

QFormLayout* RegistroAnexo::Filas() const
{
    // A static_cast with no check: the row helpers below rely on Marco holding a QFormLayout.
    return static_cast<QFormLayout*>(Marco->layout());
}

ui::Label* RegistroAnexo::EtiquetaDe(QWidget* campo) const
{
    // Null when the field has no label, or when its label is not a ui::Label and the dynamic_cast
    // fails.
    return dynamic_cast<ui::Label*>(Filas()->labelForField(campo));
}

ui::Label* RegistroAnexo::Pregunta(const QString& texto)
{
    auto* l = new ui::Label(Marco);
    l->setCaption(texto);
    l->setWordWrap(true);
    // A row added with only a widget spans the form's full width, so the question reads above its
    // options.
    Filas()->addRow(l);
    return l;
}

ui::Label* RegistroAnexo::ParOpciones(
    Opciones& arr, const QString& etiqueta, std::initializer_list<std::pair<int, QString>> items)
{
    auto* caja = new QWidget(Marco);
    auto* fila = new QHBoxLayout(caja);
    // Zero margins line the buttons up with the other fields of the form.
    fila->setContentsMargins(0, 0, 0, 0);
    for (const auto& [indice, texto] : items) {
        auto* o = new ui::OptionButton(caja);
        o->setCaption(texto);
        fila->addWidget(o);
        // Each button is stored under the index given with it, not under its position, so callers
        // look it up by that code.
        arr.add(indice, o);
    }
    // The stretch keeps the buttons packed to the left when the form is wide.
    fila->addStretch(1);
    auto* l = new ui::Label(Marco);
    l->setCaption(etiqueta);
    l->setWordWrap(true);
    Filas()->addRow(l, caja);
    return l;
}

bool RegistroAnexo::SinElegir(const Opciones& arr)
{
    // An empty array counts as nothing chosen and returns true.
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
    // Disabled and painted on the button face through Habilitar; the empty label puts the box in a
    // row of its own.
    Habilitar(t, false);
    Filas()->addRow(QString(), t);
    return t;
}

void RegistroAnexo::MarcaCambio(ui::ComboBox* cb)
{
    // The existing Click handler is captured and run after Marcar, so a handler set earlier keeps
    // working.
    const auto previo = cb->Click;
    cb->Click = [this, previo] {
        Marcar();
        if (previo)
            previo();
    };
}

void RegistroAnexo::Habilitar(QWidget* w, bool activo)
{
    w->setEnabled(activo);
    shared::Fondo(*w, activo);
}

QString RegistroAnexo::CodigoIzquierda(const ui::ComboBox& cb)
{
    // Follows the basic Left/Right helpers: a text shorter than two (or ten) characters is taken
    // whole before the trim.
    return basic::Trim(basic::Left(cb.Text(), 2));
}

QString RegistroAnexo::CodigoDerecha(const ui::ComboBox& cb)
{
    return basic::Trim(basic::Right(cb.Text(), 10));
}

RegistroAnexo::Fecha RegistroAnexo::EstadoFecha(const QString& texto)
{
    // An underscore left by the mask means the text is not finished, so it is only tested as a
    // date once no "_" remains.
    if (texto.contains(QLatin1Char('_')))
        return Fecha::Incompleta;
    return basic::IsDate(basic::Variant(texto)) ? Fecha::Valida : Fecha::Invalida;
}

int RegistroAnexo::AnioPeriodo()
{
    // The year is read from gsPeriodo with basic::Val; InicioPeriodo(-1) and FinPeriodo(-1) build
    // on AnioPeriodo() - 1.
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
    QList<basic::Variant> p;
    // An empty key list gives DondeFila only the return's own filter, so the maximum is taken over
    // all rows of the table for sRuc.
    const QString donde = shared::DondeFila(sRuc, {}, p);
    const basic::Variant v = shared::db().Lookup(
        QStringLiteral("SELECT Max(") + columna + QStringLiteral(") FROM ") + m_tabla + donde, p);
    // Max over no rows is Null, so an empty table yields 0 + 1 = 1; a stored maximum of 7 yields
    // 8.
    return (v.isNull() || v.isEmpty() ? 0 : int(basic::CDbl(v))) + 1;
}

QString RegistroAnexo::Texto(jet::Recordset& rs, const QString& columna)
{
    return shared::Texto(rs.Fields(columna).Value());
}

} // namespace annexes
