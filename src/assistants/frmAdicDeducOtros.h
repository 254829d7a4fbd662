#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace ui
{
class CheckBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// The lines of box 103 with a legal limit: 540, representation expenses, up to 0.5 % of the
// gross income; 731, recreational expenses, up to 0.5 % of the net income (its expense is the
// total of the monthly bases, frmExesoRem); either limit capped at 40 UIT. The excess over
// the limit is the addition.
//
// The opener sets sRuc, iAccion, bHistorico, sCorrel, TotIni (the line's text), sCasilla
// ("540" or "731"), sNumAnexo ("103"), sEtiqueta, sCas100 (the income it proposes) and uit;
// it reads sTotal. The four figures (income, expense, limit, excess) live in the open return's
// detail cells gaDetalle2 (540, 696-699) or (731, 692-695); the line in TMPF925ADICDEDUC.
//  - Aceptar checks the figures and the kind, then in one transaction writes the line's row
//    (deleted when there is no addition) and re-tags the line's monthly rows with the kind;
//    the figures go to the cells. sTotal is the addition as shown.
//  - Cancelar: sTotal is TotIni in plain digits without sign ("" when blank).
class frmAdicDeducOtros : public ui::Form
{
    Q_OBJECT
public:
    explicit frmAdicDeducOtros(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sCasilla;
    QString TotIni;
    QString sNumAnexo;
    QString sEtiqueta;
    QString sCas100;
    QString uit;
    QString sCas101;
    QString sTipo;
    QString sTotal;

    // 1 income, 2 expense, 3 limit, 4 excess; each with its box number and caption.
    ui::ControlArray<ui::TextBox> txtmonto1;
    ui::ControlArray<ui::Label> lblEti;
    ui::ControlArray<ui::Label> lblcosto;
    // 0 accounting base, 1 tax base, 2 addition.
    ui::ControlArray<ui::TextBox> txtmonto;
    ui::ControlArray<ui::Label> Label1;
    ui::ControlArray<ui::CheckBox> ChkElegir; // 0 Temporal, 1 Permanente
    ui::Label* lblBienes;
    ui::Frame* fraDeduccion;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* cmdCancelar;

protected:
    void Form_Load() override;
    // The close box leaves as Cancelar does: the line keeps its amount.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void construir();
    bool Modo540() const;
    // The cell of row k (1-4) of the mode.
    QString& Celda(int k) const;
    void Recalcular();
    void CargaAdicDeduc();
    void GrabaAdicDeduc();
    void ChkElegir_Click(int index);
    void CmdGrabar_Click();
    bool Revisar();
    void Grabar();

    bool m_desmarcando = false;
};

} // namespace assistants
