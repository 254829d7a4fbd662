#pragma once

#include "assistants/FrmRegistroDetalle.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QPalette>

namespace ui
{
class Frame;
class OptionButton;
} // namespace ui

namespace assistants
{

// One counterparty of a financial-statement box (sCasilla) in TMPF915CASEF: document type
// (PARAM 044 types offered at position 88) and number, a business name or a person's names,
// and the balance at 31 December, which must exceed 3 UIT of the period. Balances below that
// go together in one row of type 99, whose number and name the dialog fills in itself. The key
// is box, type and number: changing a counterparty (sTipoDoc, sNumDoc given) keeps it. Without
// a UIT of the period in its catalogue the balance cannot be judged and the row is refused.
class frmAsisCasillasEFIng : public FrmRegistroDetalle
{
    Q_OBJECT
public:
    explicit frmAsisCasillasEFIng(QWidget* parent = nullptr);

    QString sCasilla;
    QString sTipoDoc; // the row to change ("6"); empty when adding
    QString sNumDoc;
    QString sUIT; // the UIT of the period ("" when the catalogue has none)

    ui::ComboBox* cboDocumento;
    ui::TextBox* txtDescDoc;
    ui::TextBox* TxtNumDoc;
    ui::Frame* fraDesc;
    ui::ControlArray<ui::OptionButton> optDesc; // 0 business name, 1 person
    ui::ControlArray<ui::Frame> fraDescripcion; // 0 business name, 1 person
    ui::TextBox* TxtRazon;
    ui::TextBox* TxtApePat;
    ui::TextBox* txtApeMat;
    ui::TextBox* txtNombre1;
    ui::Frame* fraSaldo;
    ui::TextBox* txtSaldo;

    // The chosen type's code, two digits ("" with none).
    QString CodigoTipo() const;

protected:
    QString Titulo() const override;
    int Ayuda() const override;
    void LlenarCombos() override;
    void CargaRegistro() override;
    bool ValidaDatos() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    QWidget* PrimerCampo() const override;

private:
    void CargaUIT();
    void cboDocumento_Click();
    void optDesc_Click(int index);
    // Selects a name form and runs its Click, also when it was selected already.
    void ElegirNombre(int index);
    void TxtNumDoc_KeyPress(int& k);
    void Blanco(QWidget& w) const { w.setPalette(m_blanco); }
    // " WHERE <return key> AND casilla=? AND tipo_doc=? AND nro_doc=?" and its values.
    QString Condicion(const QString& tipo, const QString& numero, QList<basic::Variant>& parametros) const;

    QPalette m_blanco;
};

} // namespace assistants
