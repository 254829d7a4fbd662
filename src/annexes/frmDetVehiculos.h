#pragma once

#include "annexes/DialogoRegistro.h"

#include <array>

namespace ui
{
class OptionButton;
}

namespace annexes
{

// One vehicle of the open return's vehicle annex (a row of TMPF947VEHIC): its category and
// plate (the row's key), the date it entered the assets, its cost, condition and activity, and
// five kinds of expense summed into the booked total. Opened as "frmDetVehiculos" by the
// return window's vehicle list with sCategoria and sPlaca (the row to change, iAccion 2) or
// none (a new vehicle, iAccion 1). Every save refreshes the list behind the dialog; a new
// vehicle leaves the dialog empty for the next one, a changed one closes it.
class frmDetVehiculos : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmDetVehiculos(QWidget* parent = nullptr);

    QString sCategoria;
    QString sPlaca;

    std::array<ui::OptionButton*, 5> optCategVeh {};
    ui::Frame* fraCategoria = nullptr;
    ui::TextBox* txtPlaca = nullptr;
    ui::MaskedEdit* mkeFecIng = nullptr;
    ui::TextBox* txtcosto = nullptr;
    ui::ComboBox* cboCondicion = nullptr;
    ui::TextBox* lblCondicion = nullptr;
    ui::ComboBox* cboActividad = nullptr;
    ui::TextBox* lblactividad = nullptr;
    std::array<ui::TextBox*, 7> txtmonto {}; // 1 to 5 the expenses, 6 the total

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return false; }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    void Preparar() override;
    void Form_Load() override;

private:
    QString Categoria() const;
    void Cargar();
    void Total();
    // Shows an amount box in `formato` without counting it as the user's change.
    void Formatear(ui::TextBox* t, const QString& formato);
};

} // namespace annexes
