#pragma once

#include "annexes/DialogoRegistro.h"

namespace annexes
{

// One representation expense of the open return (a row of TMPF945GASREP): the party's RUC,
// its business name and the annual amount. Opened as "frmDetalleGastoPresentacion" by the
// return window's list "Gastos de Representación" with sNumDocumento (the row's nro_doc, empty
// for a new expense) and sTipDocumento (always 6, not read). The document type is always 6.
// A new expense refreshes the list behind the dialog at once; a changed one closes the dialog.
class frmDetalleGastoPresentacion : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmDetalleGastoPresentacion(QWidget* parent = nullptr);

    QString sNumDocumento;
    QString sTipDocumento;

    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtDesNomRazon = nullptr;
    ui::TextBox* txtgasto = nullptr;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDocumento.isEmpty(); }
    bool ValidaDatos() override;
    void TrasGrabar(bool nuevo) override;
};

} // namespace annexes
