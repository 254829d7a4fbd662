#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace ui
{
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

struct FormatoMonto;

// What the two income-detail dialogs (frmPerGan2015 and frmPerGan) share: the members the
// dispatcher sets, up to five amount boxes txtmonto(0..4), their row labels, the two
// buttons, and the way out without accepting (Cancelar or the close box: the opener's box
// keeps its text). A subclass lays out and fills the boxes, totals them and accepts them.
class DetalleRenta : public ui::Form
{
    Q_OBJECT
public:
    explicit DetalleRenta(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    QString sTotal;
    bool bHistorico = false;
    int16_t nCas = 0;
    QString sCorrel;
    QString TotIni;
    QString sNumAnexo;
    QString sNumLote_Con;
    QString sTipo;

    ui::ControlArray<ui::TextBox> txtmonto;
    ui::ControlArray<ui::Label> lblCas; // 0-4 box numbers, 5-9 titles of the rows
    ui::ControlArray<ui::Label> lblTip;
    ui::ControlArray<ui::Label> Label1;
    ui::Label* lblBienes = nullptr;
    ui::Frame* fraDeduccion = nullptr;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* CmdCancelar = nullptr;

protected:
    // Cancelar: sTotal is the opener's text as it was ("" for a blank one), then the dialog goes.
    void Cancelar();
    // The close box leaves as Cancelar does, so an amount accepted earlier is not lost.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    // Makes txtmonto(i) an amount box with `formato`; Change recomputes through Totales().
    ui::TextBox* NuevoMonto(int i, const FormatoMonto& formato);
    virtual void Totales() = 0;
    virtual void Aceptar() = 0;
    // The value of a box: its text without separators read as a number, empty 0.
    static double Monto(const QString& texto);
    // History mode: no Aceptar, the amounts locked on the button face.
    void SoloLectura();
};

} // namespace assistants
