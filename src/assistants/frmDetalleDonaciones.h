#pragma once

#include "assistants/FrmRegistroDetalle.h"
#include "platform/basic/Variant.h"

#include <QList>

namespace ui
{
class Frame;
class Label;
} // namespace ui

namespace assistants
{

// One donation of the open return in TMPF929DONAC: kind (PARAM 860; kind 9 "Otros" carries a
// description), donee's RUC and name, date within the period, amount. The key is kind, RUC
// and date: changing a donation (sRucDonante given) keeps them. Adding stays open for the
// next donation after each one saved.
class frmDetalleDonaciones : public FrmRegistroDetalle
{
    Q_OBJECT
public:
    explicit frmDetalleDonaciones(QWidget* parent = nullptr);

    // The donation to change; empty texts when adding.
    QString sRucDonante;
    QString sFecDonacion; // dd/mm/yyyy
    QString sTipoDonacion; // the kind code

    ui::Frame* Frame1;
    ui::ComboBox* cboDonacion;
    ui::TextBox* TxtDonacion;
    ui::TextBox* txtNumRUC;
    ui::TextBox* txtNombres;
    ui::MaskedEdit* mkeFecDonacion;
    ui::TextBox* txtMontoDonacion;

    // The chosen kind: the last character of the list's text ("" with no choice).
    QString CodigoDonacion() const;

protected:
    QString Titulo() const override;
    int Ayuda() const override { return 1063; }
    QString MensajeDuplicado() const override;
    void LlenarCombos() override;
    bool CargarAlAbrir() const override { return !sRucDonante.isEmpty(); }
    void CargaRegistro() override;
    bool ValidaDatos() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    QWidget* PrimerCampo() const override;

private:
    void cboDonacion_Click();
    // " WHERE <return key> AND <donation key>" and its values, for the kind, RUC and date given.
    QString Condicion(const QString& tipo, const QString& ruc, const QString& fecha,
        QList<basic::Variant>& parametros) const;
};

} // namespace assistants
