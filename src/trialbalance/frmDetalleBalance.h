#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace ui
{
class ComboBox;
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace trialbalance
{

// The account dialog of the trial balance ("Registro Datos Balance de Comprobación"): one
// account of TMPF947BALANCE at a time, four entered Debe/Haber pairs and the pairs derived
// from them by the account's kind ("1" balance or memorandum, "2" result, any other: only
// the IFRS pair).
//
// Opened modally after gsCuentaBalance is set to the account to show first; nothing else is
// passed and nothing is read back. The list `cboCuentas` holds the dialog's own copy of every
// account as a fixed-width item (code 7, description 81, sixteen amounts of 20 right-aligned,
// kind 10). Typing changes only the fields; Aceptar writes the sixteen amounts of the chosen
// account into its item and its row, and moves on to the next account; choosing another
// account or Salir drops unconfirmed amounts. An empty field is stored as no value (the
// amount columns take no zero-length text).
class frmDetalleBalance : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDetalleBalance(QWidget* parent = nullptr);

    // The amount arrays (element 0 left field, 1 right field), in column order.
    ui::ControlArray<ui::TextBox> txtSaldoIni;
    ui::ControlArray<ui::TextBox> txtMovEjer;
    ui::ControlArray<ui::TextBox> txtSumaMayor;
    ui::ControlArray<ui::TextBox> txtSaldo;
    ui::ControlArray<ui::TextBox> txtTransferCancela;
    ui::ControlArray<ui::TextBox> txtCuentasBalance;
    ui::ControlArray<ui::TextBox> txtResultados;
    ui::ControlArray<ui::TextBox> txtniif;
    // 0 to 7 the group captions in column order (3: "Saldos al 31/12/" and the period), 8 on
    // the captions of the single fields.
    ui::ControlArray<ui::Label> Label1;
    ui::ComboBox* cboCuentas = nullptr;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* cmdCerrar = nullptr;

    // The sixteen fields in column order.
    ui::TextBox& Campo(int n) const;
    int iNumCuentas() const { return m_numCuentas; }

protected:
    void Form_Load() override;

private:
    void construir();
    void LlenarComboCuentas();
    void cboCuentas_Click();
    void CmdGrabar_Click();
    void ReglaSumas();
    void ReglaSaldo();
    QString Kind() const;
    int64_t Valor(const ui::ControlArray<ui::TextBox>& a, int i) const;
    void Escribir(ui::ControlArray<ui::TextBox>& a, int i, int64_t v);
    static void Habilitar(ui::ControlArray<ui::TextBox>& a, bool activo, bool vaciar = false);
    void GuardiaClave(ui::TextBox& t);

    int16_t m_numCuentas = 0;
};

} // namespace trialbalance
