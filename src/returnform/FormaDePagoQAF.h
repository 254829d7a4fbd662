#pragma once

#include "platform/ui/Control.h"

#include <QFrame>
#include <QString>

class QLabel;

namespace returnform
{

// The payment-method strip at the foot of the debt tab: how the balance is paid ("X" neither
// cash nor cheque), the bank and the cheque number, and the amount. The window sets and reads
// these four texts; the strip only shows them.
class FormaDePagoQAF : public ui::Control<QFrame>
{
public:
    explicit FormaDePagoQAF(QWidget* parent = nullptr);

    QString formapago() const { return m_formapago; }
    void setFormapago(const QString& v);
    QString codbanco() const { return m_codbanco; }
    void setCodbanco(const QString& v);
    QString numcheque() const { return m_numcheque; }
    void setNumcheque(const QString& v);
    QString importe() const { return m_importe; }
    void setImporte(const QString& v);

private:
    void mostrar();

    QString m_formapago;
    QString m_codbanco;
    QString m_numcheque;
    QString m_importe;
    QLabel* m_texto = nullptr;
};

} // namespace returnform
