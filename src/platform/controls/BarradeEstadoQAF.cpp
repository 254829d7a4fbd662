/*
 * Builds the status bar as four sunken label panels in one row and keeps their text in step with
 * five stored fields. Each setter stores its value and then rewrites all four panels through
 * refresh, so the panels show the last values written whatever order the writes come in.
 * panelTexts reads the labels back exactly as shown.
 */
#include "platform/controls/BarradeEstadoQAF.h"

#include <QHBoxLayout>
#include <QLabel>

namespace controls
{

namespace
{
QLabel* panel(QWidget* parent, int stretch, QHBoxLayout* layout)
{
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Plain text keeps a name that holds markup characters from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(l, stretch);
    return l;
}
} // namespace

BarradeEstadoQAF::BarradeEstadoQAF(QWidget* parent)
    : ui::Control<QFrame>(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    // Stretch factors 2, 5, 1 and 1: the name panel takes 5 of every 9 parts of spare width.
    m_doc = panel(this, 2, layout);
    m_name = panel(this, 5, layout);
    m_period = panel(this, 1, layout);
    m_form = panel(this, 1, layout);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Fills the panels before any setter runs, so a fresh bar already reads "RUC: ", "Periodo: "
    // and "Formulario: " with empty values.
    refresh();
}

void BarradeEstadoQAF::setEsruc(int v)
{
    m_esruc = v;
    refresh();
}

void BarradeEstadoQAF::setNumdoc(const QString& v)
{
    m_numdoc = v;
    refresh();
}

void BarradeEstadoQAF::setRazonsocial(const QString& v)
{
    m_razonsocial = v;
    refresh();
}

void BarradeEstadoQAF::setPeriodo_ejercicio(const QString& v)
{
    m_periodo = v;
    refresh();
}

void BarradeEstadoQAF::setFormulario(const QString& v)
{
    m_formulario = v;
    refresh();
}

void BarradeEstadoQAF::refresh()
{
    // Only esruc 1 gives "RUC: "; esruc 0 with numdoc "12345678" shows "Doc.: 12345678".
    m_doc->setText((m_esruc == 1 ? QStringLiteral("RUC: ") : QStringLiteral("Doc.: ")) + m_numdoc);
    m_name->setText(m_razonsocial);
    m_period->setText(QStringLiteral("Periodo: ") + m_periodo);
    m_form->setText(QStringLiteral("Formulario: ") + m_formulario);
}

QStringList BarradeEstadoQAF::panelTexts() const
{
    return { m_doc->text(), m_name->text(), m_period->text(), m_form->text() };
}

} // namespace controls
