#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace ui
{
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// The payments-on-account assistant of box 128: sixteen months (January of gsPeriodo to
// April of the next year), six amounts a month, a total a month and a grand total.
//
// The opener sets sRuc, iAccion (0 new return), bHistorico and sCorrel; after the dialog
// has closed it reads sTotal. The months come from the kind "4" rows of TMPACTA, which the
// return window filled on load.
//  - Aceptar (CmdGrabar), in one transaction: for a new return, the bare header row when
//    the return has no header yet (AsegurarCabecera); then every kind "4" row is replaced by
//    one row per month with an amount. sTotal becomes the grand total in parentheses
//    ("(1,234)"), or "" for an empty grid. A database failure is shown, nothing is written,
//    and the dialog stays open.
//  - Cancelar, or any other way out: nothing is written and sTotal stays "".
//  - Importar: the importer "frmImportarGastoPresent" (kind "8"); when it reports a
//    successful run the months are read again from TMPACTA.
// In history mode (a sent return) the amounts are locked and only Cancelar remains.
class FrmAnexo128 : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmAnexo128(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sTotal;

    static constexpr int kMeses = 16;

    // Amount columns, indexed 1 to 16 by month row.
    ui::ControlArray<ui::TextBox> TxtUtilSaldo;
    ui::ControlArray<ui::TextBox> TxtCompen;
    ui::ControlArray<ui::TextBox> TxtCompenItan;
    ui::ControlArray<ui::TextBox> TxtCompenLey;
    ui::ControlArray<ui::TextBox> TxtOtrosCred;
    ui::ControlArray<ui::TextBox> TxtPagos;
    ui::ControlArray<ui::TextBox> TxtTotal;
    ui::TextBox* TxtTotalImp;
    // 0-15 the month labels, 16-21, 23 and 29 the column headings.
    ui::ControlArray<ui::Label> lblA131;
    ui::ControlArray<ui::Label> Label1;
    ui::CommandButton* CmdImportar;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* cmdCerrar;

    // The month of row r (1-16): "yyyymm" key and "mm - yyyy" label.
    static QString PerPag(int r);
    static QString EtiquetaMes(int r);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void construir();
    void Cargar();
    void CalcularTotal(int r);
    void CalcularTotalImp();
    void CmdGrabar_Click();
    void CmdImportar_Click();
    void GrabarMeses();
    bool FilaVacia(int r, bool recortada) const;
};

} // namespace assistants
