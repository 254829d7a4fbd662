#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <cstdint>

namespace ui
{
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// What tells the one-amount monthly assistants apart (boxes 126, 130 and 131).
struct ConfigMensual {
    const char* tipo; // tipo_asist of its TMPACTA rows
    int primera; // first month row it owns (3 for box 131)
    int oculta; // a row that exists but is not shown (3 for box 131), 0 none
    int foco; // row that takes the focus when the window becomes active
    const char* titulo; // Label1(5)
    int etiquetaMes; // label index of the month heading
    const char* tituloMes;
    int etiquetaMonto; // label index of the amount heading
    const char* tituloMonto;
    std::array<int, 17> etiquetas; // label index of each month row (index 0 unused; -1 none)
    bool importar; // Importar shown
};

// The monthly assistants with one amount a month: the withholdings of box 130 (kind "8") and
// the net-assets-tax payments of boxes 126 (kind "7") and 131 (kind "9"), told apart by
// their ConfigMensual.
//
// The opener sets sRuc, iAccion (0 new return), bHistorico, sCorrel and sCasilla. The months
// come from TMPACTA rows of the kind, which the return window filled on load. The total is
// the sum of the months, never below 0.
//  - Aceptar (CmdGrabar), in one transaction: for a new return the bare header when there is
//    none; every row of the kind replaced by one row a month with an amount (saluti in plain
//    digits, factor 1). A database failure is shown, nothing is written, the dialog stays.
//  - Cancelar, or any other way out: nothing is written.
// In history mode the months are locked and only Cancelar remains.
// The result member (sTotal or dTotal) is each subclass's: see there.
class FrmAnexoMensual : public ui::Form
{
    Q_OBJECT
public:
    FrmAnexoMensual(const ConfigMensual& config, QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sCasilla;

    // Amount of each month, indexed by month row.
    ui::ControlArray<ui::TextBox> TxtUtilSaldo;
    ui::TextBox* TxtTotal;
    ui::ControlArray<ui::Label> lblA131;
    ui::ControlArray<ui::Label> Label1;
    ui::CommandButton* CmdImportar;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* cmdCerrar;

    // The total as a number (0 while it is empty).
    double ValorTotal() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // After the months are read (at load): the result a Cancel leaves.
    virtual void AlCargar() { }
    // After the months are written by Aceptar, before the dialog closes.
    virtual void AlAceptar() { }
    // Empty months give an empty total (box 130); otherwise the total shows 0.
    virtual bool TotalVacioSinMeses() const { return false; }

    const ConfigMensual& m_config;
    ui::Label* m_lblTotal = nullptr;

private:
    void construir();
    void Cargar();
    void CalcularTotal();
    void CmdGrabar_Click();
    void CmdImportar_Click();
};

// Box 130: kind "8", sixteen months. sTotal: at opening the total in plain digits ("0" for
// none), which Cancel leaves; Aceptar gives the total in parentheses ("(12,345)", "(0)"), or
// "" when every month is blank.
class FrmAnexo130 : public FrmAnexoMensual
{
    Q_OBJECT
public:
    explicit FrmAnexo130(QWidget* parent = nullptr);
    QString sTotal;
    ui::Label* Label2;

protected:
    void AlCargar() override;
    void AlAceptar() override;
    bool TotalVacioSinMeses() const override { return true; }
};

// Boxes 126 (kind "7", sixteen months, no import) and 131 (kind "9", March of the year to
// April of the next, March hidden, with import). dTotal: the total as a number, set at load
// and again by Aceptar.
class FrmAnexoItan : public FrmAnexoMensual
{
    Q_OBJECT
public:
    using FrmAnexoMensual::FrmAnexoMensual;
    double dTotal = 0;

protected:
    void AlCargar() override { dTotal = ValorTotal(); }
    void AlAceptar() override { dTotal = ValorTotal(); }
};

class FrmAnexo126 : public FrmAnexoItan
{
    Q_OBJECT
public:
    explicit FrmAnexo126(QWidget* parent = nullptr);
};

class FrmAnexo131 : public FrmAnexoItan
{
    Q_OBJECT
public:
    explicit FrmAnexo131(QWidget* parent = nullptr);
};

} // namespace assistants
