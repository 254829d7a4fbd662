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

// One row of the foreign-source tax register (box 123) in TMPF947RTAFTEEXT: foreign document
// type (PARAM 605) and number, country (PARAM 976, never 9589), the tax paid there in whole
// units and the country's rate (above 0, at most 100, two decimals at most). The key is type,
// number and country: changing a row (sCodPais given) changes only the two amounts. For a
// sent return the row is shown without Aceptar. Only key presses in the number and the tax
// count as an edit that Salir asks about.
class frmDetalleFuenteExt : public FrmRegistroDetalle
{
    Q_OBJECT
public:
    explicit frmDetalleFuenteExt(QWidget* parent = nullptr);

    // The row to change; empty texts when adding.
    QString sCodPais;
    QString sCodDocExt;
    QString sNumDocExt;

    ui::ComboBox* CboTipDocND;
    ui::Label* lblDoc;
    ui::TextBox* txtNumDocND;
    ui::Frame* fra001;
    ui::ComboBox* cboPais;
    ui::TextBox* TxtMtoImpuesto;
    ui::TextBox* txtmtoAlicuota;

    // The chosen type's code ("" with none) and country code.
    QString CodigoTipo() const;
    QString CodigoPais() const;

protected:
    QString Titulo() const override;
    int Ayuda() const override { return 1051; }
    void LlenarCombos() override;
    bool CargarAlAbrir() const override { return !sCodPais.isEmpty(); }
    void CargaRegistro() override;
    bool ValidaDatos() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    QWidget* PrimerCampo() const override;
    void Form_Load() override;

private:
    void CboTipDocND_Click();
    void txtmtoAlicuota_Change();
    void txtmtoAlicuota_KeyPress(int& k);
    // " WHERE <return key> AND casilla=123 AND <row key>" and its values.
    QString Condicion(const QString& pais, const QString& tipo, const QString& numero,
        QList<basic::Variant>& parametros) const;
};

} // namespace assistants
