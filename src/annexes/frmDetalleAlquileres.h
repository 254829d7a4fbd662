#pragma once

#include "annexes/DialogoRegistro.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QStringList>
#include <vector>

namespace ui
{
class Label;
}

namespace annexes
{

// One rental of the open return (a row of TMPF947ALQUILER, numbered by correl_pred): the
// lessor's document, the annual rent and the good rented, which is a movable good, a building
// or plot ("predio") with its address, or another immovable good. Opened as
// "frmDetalleAlquileres" by the rentals list with sCorrel (the next correlative for a new
// rental, the row's own for a modify) and sTipoDoc, sNumDoc (the row's document; empty for a
// new rental). Every new rental is a row of its own, also several of one lessor.
//
// The address of a predio (TxtValor 106 and 108 to 117, cbocasilla 107 and 109) takes a
// geographic code from the geographic dialog or typed, and asks before a second rental with
// the same address is saved.
class frmDetalleAlquileres : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmDetalleAlquileres(QWidget* parent = nullptr);

    QString sTipoDoc;
    QString sNumDoc;

    ui::ComboBox* CmbTipDoc245 = nullptr;
    ui::TextBox* txtDescDoc = nullptr;
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtMontoAnual = nullptr;
    ui::ControlArray<ui::OptionButton> optbien { QStringLiteral("optbien") };
    ui::Frame* frmBien = nullptr;
    ui::ComboBox* cboMueble = nullptr;
    ui::Label* lblDes = nullptr;
    ui::Label* lblEtiqueta = nullptr;
    ui::TextBox* txtDes = nullptr;

    // The address block.
    ui::Frame* fraUbigeo = nullptr;
    ui::Frame* fraDireccion = nullptr;
    ui::CommandButton* cmdUbigeo = nullptr;
    ui::Label* lblDesUbi = nullptr;
    ui::Label* lblTipZon = nullptr;
    ui::Label* LblTipVia = nullptr;
    ui::ControlArray<ui::TextBox> TxtValor { QStringLiteral("TxtValor") };
    ui::ControlArray<ui::ComboBox> cbocasilla { QStringLiteral("cbocasilla") };

    // The address that identifies a predio: code, zone and road types, zone and road names,
    // number, kilometre, block, interior, apartment and parcel, each trimmed.
    QStringList DireccionCampos() const;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDoc.isEmpty(); }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Form_Load() override;

private:
    void ConstruirBien();
    void ConstruirDireccion();
    void CmbTipDoc245_Click();
    void txtNumDoc_KeyPress(int& k);
    void optbien_Click(int index);
    void cboMueble_Click();
    void cmdUbigeo_Click();
    void cbocasilla_Click(int index);
    void TxtValor_KeyPress(int index, int& k);
    void TxtValor_LostFocus(int index);
    bool ValidaDetPred();
    bool DomRepetido(const QStringList& direccion) const;
    void Cambio();

    std::vector<ui::OptionButton*> m_bien;
};

} // namespace annexes
