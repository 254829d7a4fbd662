#pragma once

#include "annexes/RegistroAnexo.h"

namespace annexes
{

// One fixed asset withdrawn for disuse or obsolescence (a row of TMPF923DESUSO): its class, the
// technical report (number and date), who made the report (document type and number, name,
// professional registration), the date of disuse and the asset's value. Opened as
// "frmDetalleDesuso" with stipActivo, sNumInfTecnico, sTipDocumento and sNumDocumento (all
// empty for a new asset); those four are the row's key and are locked in a modify.
class frmDetalleDesuso : public RegistroAnexo
{
    Q_OBJECT
public:
    explicit frmDetalleDesuso(QWidget* parent = nullptr);

    QString stipActivo;
    QString sNumInfTecnico;
    QString sTipDocumento;
    QString sNumDocumento;

    ui::ComboBox* cboInformeElabPor = nullptr;
    ui::TextBox* txtNumInforme = nullptr;
    ui::MaskedEdit* mkeFecInfTecnico = nullptr;
    ui::ComboBox* cboTipoDoc = nullptr;
    ui::TextBox* txtDescDoc = nullptr;
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtDesNomRazon = nullptr;
    ui::TextBox* txtNumColegiatura = nullptr;
    ui::TextBox* txtBien = nullptr;
    ui::MaskedEdit* mkeFecDesuso = nullptr;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDocumento.isEmpty(); }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Cargar(jet::Recordset& rs) override;

private:
    bool ValidaInforme();
    bool ValidaDocumento();
    bool ValidaDesuso();
};

} // namespace annexes
