#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"

#include <QString>

namespace shell
{

// The sent-returns list: the sends (HCAB with the taxpayer's CONT row) of the period and
// form, newest first within a taxpayer, only those of the user's taxpayers unless the user is
// of type "0". The mode comes from giOpcionMenu (1 register the order number, 3 delete) and
// shared::gbRecuperar (recovery; it wins over the menu mode), read at load.
// - Register opens the return window read-only on the chosen send and shows the registered
//   number afterwards.
// - Delete asks, then removes that correlative from every sent table in one transaction.
// - Recover opens FrmRecuperar on the chosen send; "&Visualizar" shows the send only.
// Windows opened over the list read its current row: 0 RUC, 1 name, 4 order number, 5 send
// date, 6 control number, 7 correlative (hidden).
class FrmContAbrirEnv : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmContAbrirEnv(QWidget* parent = nullptr);

    ui::Frame* Frame1;
    ui::ControlArray<ui::Label> Label1 { QStringLiteral("Label1") };
    ui::DataGrid* grdContrib;
    ui::ControlArray<ui::CommandButton> CmdOpciones { QStringLiteral("CmdOpciones") };
    ui::DataControl* DtaNew;

    void CmdOpciones_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool llenar();
    void registrar();
    void visualizar();
    void recuperar();
    void eliminar();
    void abrirEnviada();
    void grdContrib_RowColChange();
    bool hayFilas() const;
    QString columna(int indice) const;
    void mostrarError(const std::exception& e);

    bool m_recuperar = false;
    int m_opcion = 1;
    long lPosicionLista = 0;
};

} // namespace shell
