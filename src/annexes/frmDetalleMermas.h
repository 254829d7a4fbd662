#pragma once

#include "annexes/DialogoRegistro.h"

namespace annexes
{

// One shrinkage of the open return's shrinkage annex (a row of TMPF915MERMAS), backed by a
// technical report: who made it (an independent professional, with a registration number, or
// a technical body), its number and date, the issuer's document and name, and the amount.
// Opened as "frmDetalleMermas" by the return window's shrinkage list with the row's four keys
// (maker, report number, document type and number) to change it, or none for a new one. The
// list refreshes itself when the dialog closes.
class frmDetalleMermas : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmDetalleMermas(QWidget* parent = nullptr);

    QString sIndInfTecnico;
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
    ui::TextBox* txtMontoMerma = nullptr;

    // A row of the same document under the other kind of report maker.
    bool ExisteDocOtroTipo() const;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return false; }
    bool ValidaDatos() override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Form_Load() override;

private:
    QString Elaborador() const;
    QString TipoDocumento() const;
    void Elaborador_Click();
    void Cargar();
};

} // namespace annexes
