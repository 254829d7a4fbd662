#pragma once

#include "assistants/FrmRegistroDetalle.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QPalette>

namespace ui
{
class CheckBox;
class Frame;
class Label;
} // namespace ui

namespace assistants
{

// One row of the list frmLstDetalleCredReinvers, by its mode (sCasilla):
//  - "136", "125", "129" (credit layout): a norm (type of PARAM 833 and number) and an
//    amount, in TMPF929CREDITOS; each new row of a box takes the box's next article number;
//  - "546", "554" (addition/deduction layout): the norm, Temporal or Permanente, the book and
//    tax bases and the amount the dialog computes from them (the difference of the bases when
//    Temporal, the tax base when Permanente), in TMPF929CREDITOS;
//  - "1", "2" (credit layout): the norm and amount of a concession's or lot's other addition
//    or deduction, in TMPF923OTRAS, under sNumAnexo and sNumLote_Con.
// Changing a row (sNumNorma given) keeps its norm. A new row whose box, norm type and norm
// number are already registered is refused with "Ya se registró el dato.".
class frmDetalleCredReinversIng : public FrmRegistroDetalle
{
    Q_OBJECT
public:
    explicit frmDetalleCredReinversIng(QWidget* parent = nullptr);

    QString sCasilla;
    // The row to change (empty when adding).
    QString sTipoNorma;
    QString sNumNorma;
    QString sAnhoNorma;
    QString sArticNorma;
    QString sNumAnexo; // modes "1" and "2"
    QString sNumLote_Con;
    QString sTipo; // received, not used

    // Credit layout.
    ui::Frame* fraCredito;
    ui::ComboBox* cboNorma;
    ui::TextBox* txtNumero;
    ui::TextBox* TxtMtoRetenido;
    // Addition/deduction layout.
    ui::Frame* fraAdicDed;
    ui::ComboBox* CboNorma1;
    ui::TextBox* TxtNumero1;
    ui::ControlArray<ui::CheckBox> ChkElegir; // 0 Temporal, 1 Permanente
    ui::ControlArray<ui::TextBox> TxtMonto; // 0 book base, 1 tax base, 2 the amount
    ui::Label* lblMonto;

    bool EsAdicionDeduccion() const;
    bool EsConcesionLote() const;
    // The amount of the addition/deduction layout from its two bases.
    QString CalcularMonto() const;

protected:
    QString Titulo() const override;
    int Ayuda() const override { return 1051; }
    void Form_Load() override;
    void LlenarCombos() override;
    bool CargarAlAbrir() const override { return !sNumNorma.isEmpty(); }
    void CargaRegistro() override;
    bool ValidaDatos() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    QWidget* PrimerCampo() const override;

private:
    QString Tabla() const;
    ui::ComboBox& Combo() const;
    ui::TextBox& Numero() const;
    QString CodigoNorma() const;
    void CampoNumero(ui::TextBox& caja);
    void ChkElegir_Click(int index);
    // The amount rule of the ticked box (nothing when neither is ticked).
    void AplicarTipo();
    bool ValidaCredito();
    bool ValidaAdicionDeduccion();
    // A refusal shown with the warning icon, the focus left where it is.
    bool Advierte(const QString& mensaje);
    // " WHERE <return key> AND <rows of the mode> AND <norm>" and its values: the norm typed
    // (a new row) or the row being changed.
    QString Condicion(bool filaExacta, QList<basic::Variant>& parametros) const;

    QPalette m_blanco;
};

} // namespace assistants
