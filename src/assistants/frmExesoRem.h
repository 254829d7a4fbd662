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

// The monthly accounting bases of an excess expense (lines 539 and 731 of box 103): twelve
// months, January to December, all or none. The months are the rows of TMPF945DETBAS of
// the return with cas_adi sNumAnexo, cas_det sCasilla and tipo sTipo.
//
// The opener sets sRuc, iAccion, bHistorico, sCorrel, sNumAnexo ("103"), sCasilla and sTipo
// ("T", "P" or "" before a kind is chosen) and reads sTotalBase after the dialog has closed.
//  - Aceptar: a month left blank while others are filled is refused. Otherwise, in one
//    transaction, each month with a base is written (the line's row of that month is taken
//    over whatever its kind); with every month blank the line's months of the kind are
//    deleted. sTotalBase is the total as shown ("12,000"), or "" when every month is blank.
//  - Cancelar and the close box: nothing is written; sTotalBase is the total stored when
//    the dialog opened, in plain digits ("" for 0).
// In history mode Aceptar is hidden.
class frmExesoRem : public ui::Form
{
    Q_OBJECT
public:
    explicit frmExesoRem(QWidget* parent = nullptr);

    QString sRuc;
    uint8_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sNumAnexo;
    QString sCasilla;
    QString sTipo;
    QString sTotalBase;

    ui::ControlArray<ui::TextBox> TxtMontoBase; // 1 January ... 12 December
    ui::TextBox* TxtTotal;
    ui::Label* lbltitulo;
    ui::CommandButton* CmdGrabar;
    ui::CommandButton* cmdCerrar;

    // True when the twelve months are all blank or all filled; else shows why.
    bool Valida();
    // The total of the twelve months, without sign, with separators ("12,000"; "0").
    QString CalcularMonto() const;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void construir();
    void CargaBaseMensual();
    void GrabaBaseMensual();
    void CmdGrabar_Click();
    void Cancelar();
    bool TodosVacios() const;

    double m_totalGuardado = 0;
    bool m_saliendo = false;
};

} // namespace assistants
