#pragma once

#include "annexes/DialogoRegistro.h"

namespace ui
{
class Label;
}

namespace annexes
{

// One expense paid to a payee not domiciled in the country (a row of TMPF947NODOMIC): the
// payee's document, income type, country, name and address, and the amount, which must be
// above 3 UIT of the period. Opened as "frmNoDomic" by the return window's non-domiciled list,
// which puts the row's identity in shared::gsNoDom* before a change. The list passes 0 for a
// new expense and 1 for a change; the registration gives the dialog the record frame's 1 and 2
// (any other value saves nothing). A new expense closes the dialog once saved; the row carries
// its computed control code.
class frmNoDomic : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmNoDomic(QWidget* parent = nullptr);

    ui::ComboBox* CboTipDocND = nullptr;
    ui::TextBox* lblDoc = nullptr;
    ui::TextBox* txtNumDocND = nullptr;
    ui::ComboBox* cboTipoRenta = nullptr;
    ui::Label* lbTipRen = nullptr; // two lines: the income type's description
    ui::ComboBox* cboPais = nullptr;
    ui::TextBox* lblPais = nullptr;
    ui::TextBox* txtNombre = nullptr; // Txtvalor(117)
    ui::ComboBox* cboZona = nullptr; // cbocasilla(107)
    ui::TextBox* lblTipZon = nullptr;
    ui::TextBox* txtZona = nullptr; // Txtvalor(108)
    ui::ComboBox* cboVia = nullptr; // cbocasilla(109)
    ui::TextBox* LblTipVia = nullptr;
    ui::TextBox* txtVia = nullptr; // Txtvalor(110)
    ui::TextBox* txtNumero = nullptr; // Txtvalor(111) "Nro."
    ui::TextBox* txtDpto = nullptr; // Txtvalor(115)
    ui::TextBox* txtInterior = nullptr; // Txtvalor(114)
    ui::TextBox* txtKm = nullptr; // Txtvalor(112)
    ui::TextBox* txtMza = nullptr; // Txtvalor(113)
    ui::TextBox* txtLote = nullptr; // Txtvalor(116)
    ui::TextBox* txtSinRetencion = nullptr;

    QString sUIT; // the UIT of the period; empty when the catalogue has none
    QString sTasa; // the rate: empty for a new expense, the stored one in a change

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return false; }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    void Preparar() override;
    void Form_Load() override;
    QString CodigoControl(jet::Recordset& fila) const override;

private:
    bool ValidaDetPred();
    void Cargar();
    void TipoDoc_Click();
    void Tipo_Click(ui::ComboBox* tipo, ui::TextBox* etiqueta, ui::TextBox* nombre);
    void Formatear(const QString& formato);
    void DireccionEnUnaFila();
    void Recuadros();
    void OrdenDeFoco();
};

} // namespace annexes
