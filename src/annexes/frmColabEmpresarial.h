#pragma once

#include "annexes/DialogoRegistro.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/OptionButton.h"

#include <vector>

namespace annexes
{

// One participant of a business-collaboration contract (a row of TMPF947COLDET under the
// contract's code sCorrel): document, name, share in percent and kind (operator "0" or
// participant "1"). Opened as "frmColabEmpresarial" by the contract window frmcabEmpresarial
// with sNumDocumento, sTipDocumento and sIndTipo (the row to modify; empty for a new one).
// The shares of one contract never add up to more than 100.
class frmColabEmpresarial : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmColabEmpresarial(QWidget* parent = nullptr);

    QString sNumDocumento;
    QString sTipDocumento;
    QString sIndTipo;

    ui::ComboBox* cboTipoDoc = nullptr;
    ui::TextBox* txtDescDoc = nullptr;
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtDesNomRazon = nullptr;
    ui::TextBox* txtPorcentaje = nullptr;
    ui::ControlArray<ui::OptionButton> Optipopart { QStringLiteral("Optipopart") };

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDocumento.isEmpty(); }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Form_Load() override;

private:
    void txtNumDoc_KeyPress(int& k);
    void txtPorcentaje_KeyPress(int& k);
    void txtPorcentaje_Change();
    // The stored shares of the contract that count (all for a new participant, those of other
    // documents for a modify) and the typed one exceed 100.
    bool SumaExcede() const;
    void Cambio();

    std::vector<ui::OptionButton*> m_tipo;
    bool m_leyendo = false; // the stored row is being shown
};

} // namespace annexes
