#pragma once

#include "annexes/DialogoRegistro.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/OptionButton.h"

#include <vector>

namespace annexes
{

// One contract of financial operations of the open return (a row of TMPF923OPERFIN): the
// counterparty's document and name, the start date and an indefinite term or an end date.
// Opened as "frmOperacFinancieras" by the two lists of such contracts, which pass their kind
// in sIndTipo ("1" or "2") and, for a modify, the row's correl_cont, tip_documento and
// num_documento. Each list numbers its contracts on its own (correl_cont).
class frmOperacFinancieras : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmOperacFinancieras(QWidget* parent = nullptr);

    QString sIndTipo;
    QString sCorrContrato;
    QString sTipDocumento;
    QString sNumDocumento;

    ui::ComboBox* cboTipoDoc = nullptr;
    ui::TextBox* txtDescDoc = nullptr;
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtDesNomRazon = nullptr;
    ui::MaskedEdit* mkeFecContrato = nullptr;
    ui::ControlArray<ui::OptionButton> optPlazoDuracion { QStringLiteral("optPlazoDuracion") };
    ui::MaskedEdit* mkeFecFinContrato = nullptr;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDocumento.isEmpty(); }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Form_Load() override;

private:
    void optPlazoDuracion_Click(int index);
    std::vector<ui::OptionButton*> m_plazo;
};

} // namespace annexes
