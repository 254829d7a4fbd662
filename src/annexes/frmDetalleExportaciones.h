#pragma once

#include "annexes/DialogoRegistro.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/TextBox.h"

namespace annexes
{

// One export of the open return (a row of TMPF947EXPORTA): the shipping date, the customs
// export declaration (DAM) with its amount and the invoice with its amount. Opened as
// "frmDetalleExportaciones" by the exports list with sNumDam and sNumFactura (the row's keys,
// empty for a new export). The key is the pair DAM and invoice.
class frmDetalleExportaciones : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmDetalleExportaciones(QWidget* parent = nullptr);

    QString sNumDam;
    QString sNumFactura;

    ui::MaskedEdit* mkeFecInfTecnico = nullptr;
    ui::ControlArray<ui::TextBox> txtNum { QStringLiteral("txtNum") };
    ui::ControlArray<ui::TextBox> txtMontoMerma { QStringLiteral("txtMontoMerma") };

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDam.isEmpty(); }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void Form_Load() override;

private:
    void NumeroTecla(int index, int& k);
    void NumeroSale(int index);
    void MontoSale(int index);
};

} // namespace annexes
