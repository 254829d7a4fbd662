#pragma once

#include "assistants/LineasAdicDeduc.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "shared/RespaldoFilas.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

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

// What sets the additions and the deductions assistant apart.
struct AnexoLineas {
    const char* numero; // "103" or "105"
    const char* caption;
    const char* etiquetaTotal;
    int indiceTipo; // heading over the labels: lbl117(indiceTipo)
    const char* tituloTipo;
    int indiceMonto; // heading over the amounts
    const char* tituloMonto;
    std::span<const LineaAnexo> lineas;
    // Box rows of the lines, after the return key (Jet SQL).
    const char* rango;
    // A line written after all the others (-1 none).
    int lineaUltima;
    // A digit or Backspace acts as Enter on the lines (the list of "Otros" drops the key).
    bool digitoComoEnter;
    // Enter on this line leaves the focus on it and shows frame `marcoTrasLinea` (-1 none).
    int lineaSinAvance;
    int marcoTrasLinea;
};

// An assistant of box lines: each line is a locked box whose amount comes from the dialog
// behind it (Enter, a double click, a digit or Backspace opens it); the window adds the lines
// up. The lines are the return's DET rows of the range (HDET of sCorrel for a sent return).
//
// The opener sets sRuc, iAccion (0 new return), bHistorico and sCorrel and reads sTotal.
//  - Aceptar, in one transaction: the bare header for a new return without one, the range's
//    rows deleted and every non-empty line written. sTotal is the total in plain digits, ""
//    when every line is empty. A database failure is shown and the window stays open.
//  - Cancelar leaves the return as the window found it: what the lines' dialogs wrote since
//    it opened (the lines' rows and monthly bases in the working tables, the rows of the
//    "Otros" list and the limit figures) is put back, no box row is written, and sTotal is
//    the total the window opened with. A sent return's Cancelar only returns the total.
class FrmAnexoLineas : public ui::Form
{
    Q_OBJECT
public:
    FrmAnexoLineas(const AnexoLineas& anexo, QWidget* parent);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sTotal;

    ui::ControlArray<ui::TextBox> txtmonto;
    ui::ControlArray<ui::Label> lbl117;
    ui::ControlArray<ui::Label> Label1;
    std::vector<ui::Frame*> marcos; // fraAdicion01.. (one, fraDeduccion, for the deductions)
    ui::ScrollBar* VScroll1 = nullptr; // only with more than one frame
    ui::TextBox* TxtTotal;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* cmdCancelar;

    const LineaAnexo* Linea(int indice) const;

protected:
    void Form_Load() override;
    // The close box leaves as Cancelar does.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    // The income bases of the limited lines (additions only).
    virtual QString BaseLimite(const LineaAnexo&) const { return QString(); }

private:
    void construir();
    void MostrarMarco(int n);
    void Cargar();
    void Totalizar();
    void KeyPress(int indice, int& tecla);
    // Opens the line's dialog and puts its result into the line; Enter picks the limits dialog.
    bool AbrirLinea(const LineaAnexo& l, bool enter);
    void Grabar();
    void CmdGrabar_Click();
    void CmdCancelar_Click();
    void Respaldar();
    void Reponer();

    const AnexoLineas& m_anexo;
    QString m_totalInicial;
    std::vector<shared::CopiaFilas> m_copias;
    std::vector<std::pair<std::pair<int, int>, QString>> m_celdas;
};

// "Asistente de Cálculo de Casilla 103": the 47 addition lines in four frames.
// The opener also sets the income bases of the two limited lines, sParcial473 (line 35,
// box 731) and sParcial473Rep (line 20, box 540), and four members this window does not read.
class FrmAnexo103 : public FrmAnexoLineas
{
    Q_OBJECT
public:
    explicit FrmAnexo103(QWidget* parent = nullptr);

    QString sParcial473;
    QString sParcial473Rep;
    QString sCasilla481;
    QString sCasilla483;
    QString sCas100;
    QString sCas101;

protected:
    QString BaseLimite(const LineaAnexo& l) const override;
};

// "Asistente de Cálculo de Casilla 105": the ten deduction lines.
class FrmAnexo105 : public FrmAnexoLineas
{
    Q_OBJECT
public:
    explicit FrmAnexo105(QWidget* parent = nullptr);
};

} // namespace assistants
