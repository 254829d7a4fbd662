#pragma once

#include "annexes/RegistroAnexo.h"

namespace annexes
{

// One royalty accrued to a domiciled beneficiary (a row of TMPF915REGALIAS), identified by the
// beneficiary's document type and number and the contract date: one beneficiary has a row per
// contract date. Opened as "frmDetalleRegalias" with sTipDocumento, sNumDocumento and
// sFechaContrato (dd/mm/yyyy), all empty for a new royalty. A modify changes only the name and
// the amount.
class frmDetalleRegalias : public RegistroAnexo
{
    Q_OBJECT
public:
    explicit frmDetalleRegalias(QWidget* parent = nullptr);

    QString sTipDocumento;
    QString sNumDocumento;
    QString sFechaContrato;

    ui::MaskedEdit* mkeFecContrato = nullptr;
    ui::ComboBox* cboTipoDoc = nullptr;
    ui::TextBox* txtDescDoc = nullptr;
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtNomBeneficiario = nullptr;
    ui::TextBox* txtMontoDevengado = nullptr;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDocumento.isEmpty(); }
    bool ValidaDatos() override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Cargar(jet::Recordset& rs) override;
};

} // namespace annexes
