#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QColor>
#include <QString>
#include <cstdint>

namespace ui
{
class CommandButton;
class Frame;
class Label;
class MaskedEdit;
class OptionButton;
class TextBox;
} // namespace ui

namespace annexes
{

// Background of a box: white (typed), cyan (filled by its assistant), button face (computed or
// not applicable). The text keeps its colour, so a disabled box stays legible.
void PintarFondo(QWidget& w, const QColor& fondo);
QColor FondoBlanco();
QColor FondoCian();
QColor FondoBoton();

// "Hidrocarburos - Anexo": the small return of one hydrocarbon block under a stability
// agreement, one row of TMPF921HIDROCAR of the open return.
//
// The block list opens it through shared::AbrirDetalle with sRuc, iAccion (1 new, 2 stored),
// bHistorico, sCorrel (passed on to the assistants), sNumAnexo (for a new block: the number of
// listed blocks; the window takes the next free annex number), sNumLote (the stored block, ""
// for a new one), bActivaRei and bActivaPerdOtrCont. Nothing is returned.
//
// Boxes TxtValor(0, 1, 4..27) and the two dates; every typed amount recomputes the result,
// taxable income, net taxable income and tax, and offers or withdraws the loss system A/B.
// Boxes 14, 18 and 19 open the income-distribution, additions and deductions assistants.
//
// A block number names one block or concession of the return: the detail tables
// (TMPF941ADMINH, TMPF941DEMINH, TMPF923OTRAS, TMPF921DISLEG) hold the rows of blocks and
// concessions alike, found by the number alone, so a new block whose number is already used
// by a block or a concession is refused on every path (Grabar, Salir's Yes, the assistants).
// Leaving a new block unsaved removes every detail row its assistants wrote. When REI or the
// other-contract losses do not apply to the return, those boxes are emptied and disabled, also
// for a stored block, which is then saved without them. A database failure is shown and the
// window stays open with its data.
class frmDetalleHidrocarburos : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDetalleHidrocarburos(QWidget* parent = nullptr);

    // Members set by the opener.
    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sNumAnexo;
    QString sNumLote;
    bool bActivaRei = false;
    bool bActivaPerdOtrCont = false;

    ui::ControlArray<ui::TextBox> TxtValor;
    ui::MaskedEdit* mkeFecFirma = nullptr;
    ui::MaskedEdit* mkeFecVigencia = nullptr;
    ui::ControlArray<ui::OptionButton> optSistema;
    ui::Frame* fraSistema = nullptr;
    ui::ControlArray<ui::Label> lblTab2;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* CmdCancelar = nullptr;

    bool Modificado() const { return bModificado; }

    // The public procedures of the window.
    void CargaRegistro();
    void GrabaRegistro();
    bool ExisteRegistro() const;
    void LimpiaCampos();
    bool ValidaDatos();
    void CmdGrabar_Click();
    void CmdCancelar_Click();

    // Calculations (frmDetalleHidrocarburosCalculos.cpp).
    void Calcular_Util_Perd();
    void CalcularTot_RtaImp_Perd();
    void CalcularRenta_Neta_Imponible();
    void CalcularImpuesto_a_la_Renta();
    void SistemaPerdida();
    void VerificaExcluyentes(int p, const QString& nombre_p, int q, const QString& nombre_q);

protected:
    void Form_Load() override;

private:
    void construir();
    void GotFocus(int indice);
    void LostFocus(int indice);
    void KeyPress(int indice, int& tecla);
    void Change(int indice);
    void CambioFecha(ui::MaskedEdit& fecha, bool vigencia);
    void AbrirAsistente(int indice);
    void Deshabilitar(int indice, bool vaciar);
    void Habilitar(int indice);
    void ConmutarCaja17();
    void ConmutarCaja23();
    void OfrecerSistema(bool ofrecer);
    // The annex number of a new block: one more than the number given, and past every one used.
    QString AnexoLibre(const QString& anexo) const;
    // The rows the assistants wrote for a new block that is left unsaved.
    void BorrarDetalleNuevo();
    // Salir's No: the stored block's additions or deductions whose box is empty.
    void BorrarDetalleVacio();
    void BorrarDetalle(const QString& tabla, const QString& lote);
    // Saves in one transaction; false after a failure was shown.
    bool Grabar();
    bool Falla(const QString& mensaje, QWidget* foco);

    double N(int caja) const;
    QString T(int caja) const;

    bool bCargando = false;
    bool bModificado = false;
    // The number under which an assistant wrote rows for this new, still unsaved block.
    QString m_loteConDetalle;
};

} // namespace annexes
