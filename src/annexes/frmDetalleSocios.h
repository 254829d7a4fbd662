#pragma once

#include "annexes/DialogoRegistro.h"

namespace annexes
{

// One of the principal partners of the open return (a row of TMPF915SOCIOS), or the single
// consolidated row "CONSOLIDADO OTROS SOCIOS" of all the others. Opened as "frmDetalleSocios"
// by the return window's partner list with sTipoSocio, sTipoDoc and sNumDoc (the row to
// change; all empty for a new partner, which is how the dialog tells the two apart).
//
// The list's limits hold for every way a row gets written (Grabar, and Salir answered Yes):
// the percentages of the return's rows never add up to more than 100, the consolidated type
// is offered only once 100 partners are listed or 80 % is registered, and a new-partner
// dialog closes once the list holds 49 rows. A new partner stays open for the next one.
class frmDetalleSocios : public DialogoRegistro
{
    Q_OBJECT
public:
    explicit frmDetalleSocios(QWidget* parent = nullptr);

    QString sTipoSocio;
    QString sTipoDoc;
    QString sNumDoc;

    ui::ComboBox* cboTipoSocio240 = nullptr;
    ui::ComboBox* CmbTipDoc245 = nullptr;
    ui::TextBox* txtDescDoc = nullptr;
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtNombre = nullptr; // TxtAccion(10)
    ui::MaskedEdit* MaskEdBox1 = nullptr; // birth date
    ui::ComboBox* cboPais260 = nullptr;
    ui::TextBox* txtPorcentaje = nullptr; // TxtValor(265)
    ui::MaskedEdit* MaskEdBox2 = nullptr; // date joined

    // A typed date is plausible: complete, not before 1850, not after today, month 1 to 12.
    static bool FechaValida(const QString& fecha);
    bool ExcedePorcentaje() const;
    bool ExcedePorcentajeModifica() const;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return false; }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Form_Load() override;

private:
    QString TipoSocio() const;
    QString Documento() const;
    void TipoSocio_Click();
    void TipoDoc_Click();
    void Fecha_Change(ui::MaskedEdit* caja);
    void Porcentaje_Change();
    bool PuertaConsolidado() const;
    void LlenarPaises();
    void VaciarPaises();
    void Cargar();
    // The return's stored percentages in hundredths, leaving out the row of `doc`/`numero`
    // when given.
    long long CentesimosGuardados(bool sinFila) const;
    bool bCargandoTipo = false; // the load selects the stored types
};

} // namespace annexes
