#pragma once

#include "annexes/RegistroAnexo.h"

namespace annexes
{

// One destruction of spoiled goods (a row of TMPF915DESMEDROS): before whom it was made (a
// notary, always identified by a RUC and a name, or a justice of the peace, by a free
// identification), the two dates and the amount. Opened as "frmDetalleDesmedros" with
// sIndDestrucc, sTipDocumento, sNumDocumento, sIndJuzPaz and sNumDesmedro (all empty for a
// new one). Every new destruction takes the next number of the return, so identical rows are
// kept apart; a modify changes only the dates and the amount.
class frmDetalleDesmedros : public RegistroAnexo
{
    Q_OBJECT
public:
    explicit frmDetalleDesmedros(QWidget* parent = nullptr);

    QString sIndDestrucc;
    QString sTipDocumento;
    QString sNumDocumento;
    QString sIndJuzPaz;
    QString sNumDesmedro;

    ui::ComboBox* cboDestruccionEfectuada = nullptr;
    ui::ComboBox* cboTipoDocumento = nullptr;
    ui::TextBox* txtDescDoc = nullptr;
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtNombres = nullptr;
    ui::TextBox* txtJuzgado = nullptr;
    ui::MaskedEdit* mkeFecComZuvan = nullptr;
    ui::MaskedEdit* mkeFecDestrucc = nullptr;
    ui::TextBox* txtImporteDesmedro = nullptr;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumDesmedro.isEmpty(); }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Cargar(jet::Recordset& rs) override;

private:
    bool Notario() const;
    void ElegirAnteQuien();
    bool ValidaNotario();
    bool ValidaJuzgado();
    bool ValidaFechas();
};

} // namespace annexes
