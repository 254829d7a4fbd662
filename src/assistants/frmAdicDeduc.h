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

// One addition line (box 103) or deduction line (box 105): accounting base, tax base, the
// kind of the difference (Temporal "T" or Permanente "P") and the amount, |base - tax base|,
// or the one base given. The line is one row of TMPF925ADICDEDUC (anexo sNumAnexo, casilla
// sCasilla). Lines 539 and 731 of box 103 take their accounting base from the monthly bases
// (a double click opens frmExesoRem); choosing their kind deletes the months of the other kind.
//
// The opener sets sRuc, iAccion, bHistorico, sCorrel, TotIni (the line's text), sCasilla,
// sNumAnexo ("103" or "105") and sTipoAdicDeduc (the line's description); it reads sTotal.
//  - Aceptar checks the line, then writes its row (or deletes it when the amount is empty)
//    in one transaction; sTotal is the amount as shown ("1,100"). A database failure is
//    shown and the dialog stays open.
//  - Cancelar: sTotal is TotIni in plain digits without sign ("" when blank).
// In history mode Aceptar is hidden and nothing can be changed.
class frmAdicDeduc : public ui::Form
{
    Q_OBJECT
public:
    explicit frmAdicDeduc(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sCasilla;
    QString TotIni;
    QString sNumAnexo;
    QString sTipoAdicDeduc;
    QString sTipo;
    QString sTotal;

    // 0 accounting base, 1 tax base, 2 amount.
    ui::ControlArray<ui::TextBox> TxtMonto;
    ui::ControlArray<ui::Label> Label1;
    ui::ControlArray<ui::CheckBox> ChkElegir; // 0 Temporal, 1 Permanente
    ui::Label* lblBienes;
    ui::Frame* fraDeduccion;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* cmdCancelar;

    // The amount by the line's rule, as text.
    QString CalcularMonto() const;
    // Lines 539 and 731 of box 103.
    bool LineaMensual() const;

protected:
    void Form_Load() override;
    // The close box leaves as Cancelar does: the line keeps its amount.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void construir();
    void CargaAdicDeduc();
    void GrabaAdicDeduc();
    void BorraBaseMensual(const QString& tipo);
    void ChkElegir_Click(int index);
    void TxtMonto_Change();
    void TxtMonto_DblClick(int index);
    void CmdGrabar_Click();
    bool Revisar();
    void Avisar(const QString& texto);

    bool m_desmarcando = false;
};

} // namespace assistants
