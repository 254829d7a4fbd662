#pragma once

#include "platform/ui/Control.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <functional>

namespace ui
{
class ComboBox;
class OptionButton;
class TextBox;
} // namespace ui

namespace controls
{

// One bank the control offers: its catalogue code and the name shown.
struct Banco {
    QString codigo;
    QString nombre;
};

// The payment-method control: how the balance of the return is paid. The user picks
// cash ("Efectivo") or cheque ("Cheque"); for a cheque, the bank and the cheque number.
// The amount is shown, never typed. It holds no database access: its owner hands it the
// banks (setBancos).
//
// Properties, all text:
//  - formapago: "E" cash, "C" cheque. Code may write any text: "E" and "C" select their
//    button, anything else ("X", "") selects neither, and the text reads back as written.
//    Picking a button sets "E" or "C".
//  - codbanco: the chosen bank's code. Code may write any text; a code of an offered bank
//    selects it, any other text ("XX", " ", "") selects none and reads back as written.
//    Picking a bank sets its code.
//  - numcheque: the cheque number as typed (digits, at most 20) or as written by code.
//  - importe: the amount paid, shown as written.
// Bank and cheque number can be edited only while "C" is chosen. When the user switches to
// cash, the bank and the cheque number are cleared: a cash payment carries no cheque.
// Change runs after every edit by the user (never for writes by code).
class FormaDePagoQAF : public ui::Control<QFrame>
{
public:
    explicit FormaDePagoQAF(QWidget* parent = nullptr);

    void setBancos(const QList<Banco>& bancos);
    const QList<Banco>& bancos() const { return m_bancos; }

    QString formapago() const { return m_formapago; }
    void setFormapago(const QString& v);
    QString codbanco() const { return m_codbanco; }
    void setCodbanco(const QString& v);
    QString numcheque() const;
    void setNumcheque(const QString& v);
    QString importe() const;
    void setImporte(const QString& v);

    std::function<void()> Change;

    // The parts, for the owner's tests and layout.
    ui::OptionButton& optEfectivo() const { return *m_efectivo; }
    ui::OptionButton& optCheque() const { return *m_cheque; }
    ui::ComboBox& cboBanco() const { return *m_banco; }
    ui::TextBox& txtNumCheque() const { return *m_numCheque; }
    ui::TextBox& txtImporte() const { return *m_importe; }

private:
    void mostrarModo();
    void mostrarBanco();
    void modoElegido(const QString& modo);
    void cambio();

    QList<Banco> m_bancos;
    QString m_formapago;
    QString m_codbanco;
    ui::OptionButton* m_efectivo;
    ui::OptionButton* m_cheque;
    ui::ComboBox* m_banco;
    ui::TextBox* m_numCheque;
    ui::TextBox* m_importe;
    // Set while the control writes its own parts, so their events are not taken for the user's.
    bool m_mostrando = false;
};

} // namespace controls
