#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace ui
{
class CommandButton;
class Frame;
class Label;
class ScrollBar;
class TextBox;
} // namespace ui

namespace assistants
{

// The nine fixed-asset classes, 1 to 9, with their labels.
constexpr int kClases = 9;
QString NombreClase(int clase);

// One column of an asset grid: a control array of nine cells (index = class).
struct ColumnaActivo {
    enum class Tipo {
        Importe, // typed amount that adds to the closing balance
        Retiro, // typed amount shown in parentheses, stored negative, subtracted by its absolute value
        Tasa, // the depreciation rate: decimals, never above 100
        Cargos, // computed total of the charge cells, locked
        Saldo, // the closing balance, computed
    };
    const char* control;
    const char* grupo; // heading over several columns ("" none)
    const char* encabezado; // "%1" stands for the period
    const char* campo; // column of the stored table
    int importa; // column of the imported grid, 0 none
    Tipo tipo;
    bool cargo; // one of the charges summed into the total charges
    int largoFoco;
    const char* formatoFoco;
    int largoVista;
    const char* formatoVista;
    const char* formatoCarga; // how a stored value is shown at load
    const char* formatoGrabar; // how the cell is stored
    bool derecha; // in the right-hand part of the grid (tab order, scrolling)
    enum class Enter { Sigue, Derecha, SiguienteClase } enter;
};

// One box an asset assistant serves.
struct CajaActivos {
    int casilla;
    std::array<int, kClases> subcasillas; // DET box of each class's closing balance
    std::vector<std::pair<int, int>> rangos; // DET ranges its Accept empties
    std::vector<const char*> titulos; // title lines
};

struct ConfigActivos {
    const char* tabla; // stored table of the class rows (its sent twin is "H" + tabla)
    std::vector<ColumnaActivo> columnas;
    std::vector<CajaActivos> cajas;
    const char* encabezadoClase;
    const char* tipoImporta; // import kind
};

// The asset assistants of the balance sheet: one row per asset class and one column per
// movement, a closing balance per class and the box total. One window serves the boxes of
// its ConfigActivos; shared::gsCasillaAnexo names the box being served.
//
// The opener sets sRuc, iAccion (0 new return), bHistorico and sCorrel; after the window has
// closed it reads sTotal. Loading reads the box's class rows of the stored table (the sent
// twin of sCorrel for a sent return); a stored closing balance is shown as stored.
//  - Aceptar, in one transaction: for a new return the bare header when there is none; the
//    box's sub-boxes (DET) and class rows are replaced: when the box total is not empty, a
//    sub-box per class with a closing balance and a class row for all nine classes. What it
//    rewrites in the stored tables is kept aside first (shared::RespaldarFilas), so leaving
//    the return without saving puts it back. sTotal: the box total in plain digits, or "".
//    A database failure is shown, nothing changes and the window stays open.
//  - Cancelar, or any other way out: nothing is written; sTotal is the box total as it was at
//    opening in plain digits ("" when there was none), so the box keeps its value.
// Sent returns are shown read-only, without Aceptar.
class FrmAnexoActivos : public ui::Form
{
    Q_OBJECT
public:
    FrmAnexoActivos(const ConfigActivos& config, QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sTotal;

    // The cells of a column by its control name ("TxtRetVentas"), indexed by class.
    ui::ControlArray<ui::TextBox>& Celdas(const QString& control);
    ui::TextBox* TxtTotalCas = nullptr;
    ui::ScrollBar* HScroll1 = nullptr;
    ui::Label* Label2 = nullptr; // title
    ui::Label* Label3 = nullptr; // valuation line
    ui::Label* Label4 = nullptr; // second title line
    ui::ControlArray<ui::Label> Label1; // 0 the box-total label
    ui::ControlArray<ui::Label> lblClase;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* cmdCerrar = nullptr;
    ui::CommandButton* cmdImportar = nullptr;

    void CalcularTotal(int clase);
    void CalcularTotCarPer(int clase);

protected:
    void Form_Load() override;

private:
    void construir();
    void Conectar(const ColumnaActivo& c, ui::ControlArray<ui::TextBox>& celdas);
    void TeclaCelda(const ColumnaActivo& c, int clase, int& key);
    void TeclaTasa(int clase, int& key);
    void Desplazar();
    void Cargar();
    void CalcularTotalCasilla();
    void CmdGrabar_Click();
    void Grabar();
    void CmdImportar_Click();
    const CajaActivos& Caja() const;
    QString Casilla() const;

    const ConfigActivos& m_config;
    std::vector<std::unique_ptr<ui::ControlArray<ui::TextBox>>> m_columnas;
    QHash<QString, ui::ControlArray<ui::TextBox>*> m_porNombre;
    QWidget* m_visor = nullptr;
    ui::Frame* Frame2 = nullptr;
    QString m_totalInicial;
};

// Box 317 (plan 1) and boxes 380, 381, 382 (plan 2): movement of the historical cost.
class FrmAnexo317A : public FrmAnexoActivos
{
    Q_OBJECT
public:
    explicit FrmAnexo317A(QWidget* parent = nullptr);
};

// Box 328 (plan 1) and box 383 (plan 2): movement of the accumulated depreciation.
class FrmAnexo328B : public FrmAnexoActivos
{
    Q_OBJECT
public:
    explicit FrmAnexo328B(QWidget* parent = nullptr);
};

} // namespace assistants
