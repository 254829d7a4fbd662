#pragma once

#include "platform/basic/Variant.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <cstdint>

namespace ui
{
class CommandButton;
class DataControl;
class DataGrid;
class TextBox;
} // namespace ui

namespace annexes
{

// One business-collaboration contract of the open return: its header (code and description,
// a row of TMPF947COLCAB) and its participants (rows of TMPF947COLDET under the code), which
// the participant dialog writes at once. Opened as "frmcabEmpresarial" by the contracts list
// with sCorrel (the next code for a new contract, the contract's code for a modify) and
// sDesProy (the description of the contract to modify). A new contract's header is written by
// "&Aceptar", or by "&Salir" answered Yes; leaving it otherwise leaves nothing of it behind.
class frmcabEmpresarial : public ui::Form
{
    Q_OBJECT
public:
    explicit frmcabEmpresarial(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sDesProy;

    ui::TextBox* txtCorrelativo = nullptr;
    ui::TextBox* txtDescripcion = nullptr;
    ui::DataControl* dtaColabEmpresarial = nullptr;
    ui::DataGrid* grdColabEmpresarial = nullptr;
    ui::ControlArray<ui::CommandButton> cmdColabEmp { QStringLiteral("cmdColabEmp") };

protected:
    void Form_Load() override;

private:
    void cmdColabEmp_Click(int index);
    void NuevoParticipante();
    void ModificarParticipante();
    void EliminarParticipante();
    void Aceptar();
    void Salir();
    void CargoDetalle(const QString& codigo);
    bool Valida();
    double CanCab(const QString& codigo) const;
    bool ExisteCabecera() const;
    bool GrabaCabecera();
    bool HayParticipantes() const;
    int Filas() const;
    basic::Variant ValorFila(const QString& campo) const;
    void Refrescar();
    QString Codigo() const;

    QString m_descripcionGrabada; // the stored description of a contract opened for a modify
};

} // namespace annexes
