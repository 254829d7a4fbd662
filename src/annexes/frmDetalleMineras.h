#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shared/RespaldoFilas.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ui
{
class CommandButton;
class Frame;
class Label;
class MaskedEdit;
} // namespace ui

namespace annexes
{

// The mining annex of one concession or U.E.A. of the open return ("Mineras - Anexo"): a
// small return of its own kept as one row of TMPF941MINERIA, with its boxes txtvalor (0, 1,
// 4 to 27) and the two agreement dates.
//
// The return window's mining list opens it by the name "frmDetalleMineras" with sRuc,
// iAccion (1 new, any other modify the row sNumConcesion), bHistorico, sCorrel, sNumAnexo
// (new: the largest annex number in use, the window adds one; modify: the row's), the
// concession number, bActivaRei and bSinConvenio (annex 0: the concessions without an
// agreement; no dates or term). Nothing is returned; the list reads the table again.
//
//  - Every change of a box recomputes the boxes that follow from it (result before tax,
//    taxable income or loss, net taxable income, tax) and keeps or clears the loss
//    carry-forward system; boxes 13, 14, 17 and 18 open their detail dialogs by name
//    (other expenses, legal distribution, additions, deductions).
//  - Grabar validates; a modify saves and closes; a new concession is saved and the window
//    empties for the next annex number. A number that a concession or a block of the return
//    already holds is refused on every path (Grabar, Salir -> Yes, the detail boxes).
//  - Salir asks when something changed: No leaves without saving and puts the concession's
//    detail rows back as they were when the window opened (a new concession's go); a failed
//    save is shown and the window stays with its values.
class frmDetalleMineras : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDetalleMineras(QWidget* parent = nullptr);

    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sNumAnexo;
    QString sNumConcesion;
    bool bActivaRei = true;
    bool bSinConvenio = false;

    ui::ControlArray<ui::TextBox> txtvalor { QStringLiteral("txtvalor") };
    ui::MaskedEdit* mkeFecFirma = nullptr;
    ui::MaskedEdit* mkeFecVigencia = nullptr;
    ui::Label* lblTab2 = nullptr; // the heading (index 0)
    ui::Frame* Frasistema = nullptr; // hidden; holds the row's loss carry-forward system
    ui::ControlArray<ui::OptionButton> optSistema { QStringLiteral("optSistema") };
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* CmdCancelar = nullptr;

    bool Modificado() const { return m_cambio; }

    // Loading and saving.
    void CargarConcesion();
    // False when the database refused the row (the message is shown, nothing is written).
    bool GrabarConcesion();
    // The return already holds the number of box 0 as a concession or a block.
    bool ExisteConcesion() const;
    void PrepararSiguienteAnexo();
    void CmdGrabar_Click();
    void CmdCancelar_Click();

    // Validation.
    bool ValidarConcesion();
    void CasillasExcluyentes(int p, const QString& etiquetaP, int q, const QString& etiquetaQ);

    // Calculations.
    void Calcular_Util_Perd();
    void CalcularTot_RtaImp_Perd();
    void CalcularRenta_Neta_Imponible();
    void CalcularImpuesto_a_la_Renta();
    void SistemaPerdida();

    // A box's value as the calculations read it: "(1,234)" is -1234, "" is 0, whole units.
    double Valor(int caja) const;

protected:
    void Form_Load() override;

private:
    void CrearControles();
    void ConectarCajas();
    void ConectarFechas();
    void CambioCaja(int caja);
    void Regla27();
    void Regla22();
    void Habilitar(int caja, bool activa);
    void KeyPressCaja(int caja, int& key);
    void EntrarCaja(int caja);
    void SalirCaja(int caja);
    void AbrirDetalleCaja(int caja, bool porEnter);
    void CambioFecha(ui::MaskedEdit* fecha);
    bool Falla(const QString& mensaje, QWidget* foco);
    void TomarDetalles();
    void DeshacerDetalles();

    bool m_cambio = false; // the changed flag
    bool m_limpiando = false; // PrepararSiguienteAnexo is emptying the boxes
    std::vector<ui::Label*> m_etiquetasConvenio;
    std::vector<shared::CopiaFilas> m_detalles; // the concession's detail rows when opened
};

} // namespace annexes
