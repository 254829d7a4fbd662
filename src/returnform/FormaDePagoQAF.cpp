/*
 * Shows the payment method, bank, cheque number and amount as one line of text. Each setter stores
 * its value and rebuilds the whole line through mostrar, and the constructor does so once, so even
 * empty values are shown.
 */
#include "returnform/FormaDePagoQAF.h"

#include <QHBoxLayout>
#include <QLabel>

namespace returnform
{

FormaDePagoQAF::FormaDePagoQAF(QWidget* parent)
    : ui::Control<QFrame>(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(this);
    m_texto = new QLabel(this);
    l->addWidget(m_texto);
    mostrar();
}

void FormaDePagoQAF::setFormapago(const QString& v)
{
    m_formapago = v;
    mostrar();
}
void FormaDePagoQAF::setCodbanco(const QString& v)
{
    m_codbanco = v;
    mostrar();
}
void FormaDePagoQAF::setNumcheque(const QString& v)
{
    m_numcheque = v;
    mostrar();
}
void FormaDePagoQAF::setImporte(const QString& v)
{
    m_importe = v;
    mostrar();
}

void FormaDePagoQAF::mostrar()
{
    // "1" shows as cash and "2" as cheque. Any other code, including an empty one, shows "-".
    QString modo = m_formapago == QLatin1String("1") ? QStringLiteral("Efectivo")
        : m_formapago == QLatin1String("2")          ? QStringLiteral("Cheque")
                                                     : QStringLiteral("-");
    m_texto->setText(QStringLiteral("Forma de pago: %1    Banco: %2    Cheque Nro.: %3    Importe: %4")
                         .arg(modo, m_codbanco, m_numcheque, m_importe));
}

} // namespace returnform
