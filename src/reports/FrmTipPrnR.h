#pragma once

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"

#include <QString>

namespace reports
{

// The print-choice dialog: the stored returns (bHistorico false) or the sent ones (true) of
// the period, of the user's taxpayers unless the user is of type "0". "&Preliminar" (also a
// double click or Enter in the grid) and "&Imprimir" register a report file (VQN069, or
// VQN071 with "Con Anexos"), have the print job write it and preview it through the
// page-range dialog or print it at once. A job that failed before its pages were written is
// neither previewed nor printed (its message was shown). "&Salir" closes.
class FrmTipPrnR : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmTipPrnR(QWidget* parent = nullptr);

    bool bHistorico = false;

    ui::Frame* Frame1;
    ui::Label* Label1;
    ui::DataGrid* grdContrib;
    ui::DataControl* Dta1;
    ui::CheckBox* ChkAnexo;
    ui::ControlArray<ui::CommandButton> CmdImprimir { QStringLiteral("CmdImprimir") };

    void CmdImprimir_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void abrirConsulta();
    bool hayFilaActual() const;
    QString columna(int indice) const;
    bool generar(); // steps shared by both commands; false when nothing is to be shown
    void preliminar();
    void imprimir();
    void volverAPosicion();

    QString m_sql;
    QList<basic::Variant> m_parametros;
    int m_posicion = 0;
};

// Registers the print-choice dialog and the viewer with the window openers.
void RegistrarReportes();

} // namespace reports
