/*
 * Builds the payment-method control from two option buttons, a bank list, a cheque-number box and
 * a locked amount box, and keeps the stored formapago and codbanco texts in step with those parts.
 * Writes by code store the text, then redraw the parts through mostrarModo and mostrarBanco under
 * the Mostrando guard, so the parts' own events are ignored. User events that arrive outside the
 * guard update the stored text and raise Change through cambio. Choosing cash clears the bank and
 * cheque number before the buttons are redrawn.
 */
#include "platform/controls/FormaDePagoQAF.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace controls
{

namespace
{

// The stored codes of the two modes; any other formapago text selects neither button.
const QString kEfectivo = QStringLiteral("E");
const QString kCheque = QStringLiteral("C");

ui::Label* etiqueta(QWidget* parent, const QString& texto)
{
    auto* l = new ui::Label(parent);
    l->setCaption(texto);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// RAII flag: the control is writing its own parts.
class Mostrando
{
public:
    // Restores the earlier value rather than clearing it, so a guard opened inside another
    // (mostrarBanco inside setBancos) leaves the flag set until the outer one ends.
    explicit Mostrando(bool& flag)
        : m_flag(flag)
        , m_antes(flag)
    {
        m_flag = true;
    }
    ~Mostrando() { m_flag = m_antes; }

private:
    bool& m_flag;
    bool m_antes;
};

} // namespace

FormaDePagoQAF::FormaDePagoQAF(QWidget* parent)
    : ui::Control<QFrame>(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);

    // The two buttons share a container of their own, so they exclude only each other.
    auto* modos = new QWidget(this);
    auto* ml = new QHBoxLayout(modos);
    ml->setContentsMargins(0, 0, 0, 0);
    m_efectivo = new ui::OptionButton(modos);
    m_efectivo->setCaption(QStringLiteral("Efectivo"));
    m_efectivo->setObjectName(QStringLiteral("optEfectivo"));
    m_cheque = new ui::OptionButton(modos);
    m_cheque->setCaption(QStringLiteral("Cheque"));
    m_cheque->setObjectName(QStringLiteral("optCheque"));
    ml->addWidget(m_efectivo);
    ml->addWidget(m_cheque);

    m_banco = new ui::ComboBox(this);
    m_banco->setObjectName(QStringLiteral("cboBanco"));
    m_banco->setMinimumContentsLength(24);
    m_numCheque = new ui::TextBox(this);
    m_numCheque->setObjectName(QStringLiteral("txtNumCheque"));
    m_numCheque->setMaxLength(20);
    m_numCheque->setPasteGuard(true);
    m_importe = new ui::TextBox(this);
    m_importe->setObjectName(QStringLiteral("txtImporte"));
    // Locked and unfocusable: the amount is only written through setImporte.
    m_importe->setLocked(true);
    m_importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_importe->setFocusPolicy(Qt::NoFocus);

    grid->addWidget(etiqueta(this, QStringLiteral("Forma de pago :")), 0, 0);
    grid->addWidget(modos, 0, 1);
    grid->addWidget(etiqueta(this, QStringLiteral("Importe :")), 0, 2);
    grid->addWidget(m_importe, 0, 3);
    grid->addWidget(etiqueta(this, QStringLiteral("Banco :")), 1, 0);
    grid->addWidget(m_banco, 1, 1);
    grid->addWidget(etiqueta(this, QStringLiteral("Nro. Cheque :")), 1, 2);
    grid->addWidget(m_numCheque, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    m_efectivo->Click = [this] { modoElegido(kEfectivo); };
    m_cheque->Click = [this] { modoElegido(kCheque); };
    // The code is read from m_bancos by list index because the items show "code - name" text; an
    // index outside the list stores an empty code.
    m_banco->Click = [this] {
        if (m_mostrando)
            return;
        const int i = m_banco->ListIndex();
        m_codbanco = i >= 0 && i < m_bancos.size() ? m_bancos.at(i).codigo : QString();
        cambio();
    };
    // Backspace (8) and the digit codes pass through unchanged; every other key code is replaced
    // by 0.
    m_numCheque->KeyPress = [](int& key) {
        if (key != 8 && (key < '0' || key > '9'))
            key = 0;
    };
    m_numCheque->Change = [this] {
        if (!m_mostrando)
            cambio();
    };
    // formapago starts empty, so neither button is set and bank and cheque number start disabled.
    mostrarModo();
}

void FormaDePagoQAF::setBancos(const QList<Banco>& bancos)
{
    // Any Click raised by Clear, AddItem or the reselection is ignored rather than taken for a
    // user's bank choice.
    Mostrando m(m_mostrando);
    m_bancos = bancos;
    m_banco->Clear();
    for (const Banco& b : m_bancos)
        m_banco->AddItem(b.codigo + QStringLiteral(" - ") + b.nombre);
    // Reselects the stored codbanco in the new list, so a code written before the banks arrived
    // still finds its item.
    mostrarBanco();
}

void FormaDePagoQAF::setFormapago(const QString& v)
{
    m_formapago = v;
    mostrarModo();
}

void FormaDePagoQAF::setCodbanco(const QString& v)
{
    m_codbanco = v;
    mostrarBanco();
}

QString FormaDePagoQAF::numcheque() const
{
    return m_numCheque->Text();
}

void FormaDePagoQAF::setNumcheque(const QString& v)
{
    // Guarded, so the Change the box raises is not passed on as a user edit.
    Mostrando m(m_mostrando);
    m_numCheque->setText(v);
}

QString FormaDePagoQAF::importe() const
{
    return m_importe->Text();
}

void FormaDePagoQAF::setImporte(const QString& v)
{
    // Unguarded, since the amount box has no handler attached.
    m_importe->setText(v);
}

void FormaDePagoQAF::mostrarModo()
{
    Mostrando m(m_mostrando);
    // Only "C" enables bank and cheque number; "E", "" or any other text disables both.
    const bool cheque = m_formapago == kCheque;
    if (cheque)
        m_cheque->setValue(true);
    else if (m_formapago == kEfectivo)
        m_efectivo->setValue(true);
    else {
        // Neither code: both buttons are cleared, so for "X" or "" nothing is chosen while
        // formapago keeps the text as written.
        m_efectivo->setValue(false);
        m_cheque->setValue(false);
    }
    m_banco->setEnabled(cheque);
    m_numCheque->setEnabled(cheque);
}

void FormaDePagoQAF::mostrarBanco()
{
    Mostrando m(m_mostrando);
    int indice = -1;
    // Codes are compared trimmed, so a stored " 01" matches an offered "01 "; an empty or blank
    // code skips the search and sets index -1.
    const QString codigo = m_codbanco.trimmed();
    for (int i = 0; i < m_bancos.size() && !codigo.isEmpty(); ++i)
        if (m_bancos.at(i).codigo.trimmed() == codigo) {
            indice = i;
            break;
        }
    m_banco->setListIndex(indice);
}

void FormaDePagoQAF::modoElegido(const QString& modo)
{
    // Ignores the Click a button raises when mostrarModo sets it by code.
    if (m_mostrando)
        return;
    m_formapago = modo;
    // Switching to cash clears bank code and cheque number; switching to cheque keeps whatever
    // bank and number were there.
    if (modo == kEfectivo) {
        m_codbanco.clear();
        mostrarBanco();
        setNumcheque(QString());
    }
    mostrarModo();
    // Change runs once, after every part is redrawn; the guarded cheque-number clear adds no
    // second call.
    cambio();
}

void FormaDePagoQAF::cambio()
{
    // With Change unset, a user edit raises nothing.
    if (Change)
        Change();
}

} // namespace controls
