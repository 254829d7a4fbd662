#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"

#include <QString>
#include <cstdint>

namespace shell
{

// The stored-returns list: the stored returns (CAB with the taxpayer's CONT row) of the
// period and form, only those of the user's taxpayers unless the user is of type "0".
// The opener sets iOpcion (1 modify, 3 delete) and shows the window modally; it refills the
// list at load and at every activation.
// - Modify opens the return window on the chosen return (AbrirDeclaracionGuardada) and keeps
//   the list's position.
// - Delete asks, then removes the return from every stored table in one transaction
//   (EliminarDeclaracionGuardada); sent tables stay.
// A failed command shows number and description under "Error" and ends. A failed fill shows
// that box once and leaves an empty list, so the user can still leave with "&Salir".
class FrmContAbrir : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmContAbrir(QWidget* parent = nullptr);

    int16_t iOpcion = 1;

    ui::Frame* Frame1;
    ui::ControlArray<ui::Label> Label1 { QStringLiteral("Label1") };
    ui::DataGrid* grdContrib;
    ui::ControlArray<ui::CommandButton> CmdOpciones { QStringLiteral("CmdOpciones") };
    ui::DataControl* DtaNew;

    void CmdOpciones_Click(int index);
    long posicionLista() const { return lPosicionLista; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void pCargadatos();
    void modificar();
    void eliminar();
    void grdContrib_RowColChange();
    bool hayFilas() const;
    QString columna(int indice) const;

    long lPosicionLista = 0;
};

} // namespace shell
