#pragma once

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "platform/controls/FormaDePagoQAF.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <functional>
#include <utility>
#include <vector>

class QGridLayout;
class QVBoxLayout;

namespace returnform
{

class LayoutFrm917;
struct Casilla;

// The return window: the whole return on nested tabs, one instance per opening.
//
// The opener (shared::AbrirDeclaracion, registered with RegistrarFrm917) sets iAccion and,
// for iAccion 1, sRuc, sRazon, bHistorico and, for a sent return, sCorrel and sNumControl;
// then it shows the window modally. Form_Load empties and refills the working tables
// (TMPACTA and the annex families) for that return, puts the stored boxes into txtValor and
// sets the mode: new (iAccion 0), stored (iAccion 1) or sent (bHistorico: read-only). A
// failure while it loads (another program's lock, a full disk) is shown under the window's
// caption as a failed save is, and the window unloads itself unshown: no transaction stays
// open, and the same return can be opened again.
//
// The window is one class in several files, one per subsystem: Frm917Layout (controls, built
// from the box table of Frm917Casillas), Frm917Load (opening sequence, working-table copies,
// stored boxes), Frm917Helpers (box value, UIT/RMV, catalogue fillers) and Frm917Eventos
// (the handlers the opening fires and the wiring of the others, which live in a file each).
class Frm917 : public ui::Form
{
    Q_OBJECT
public:
    explicit Frm917(QWidget* parent = nullptr);
    ~Frm917() override;

    // --- Members set by the opener.
    int16_t iAccion = 0;
    QString sRuc;
    QString sRazon;
    bool bHistorico = false;
    QString sCorrel;
    QString sNumControl;
    bool AlgunCambio = false;

    // --- The boxes: txtValor(n) is box n; ListaCasillas the 207 numbers in their fixed order.
    ui::ControlArray<ui::TextBox> txtValor { QStringLiteral("txtValor") };
    static const std::array<int16_t, 207>& ListaCasillas();

    // --- Public procedures other windows call.
    // Copies an annex family: direction 1 working from stored (or sent), 2 stored from working.
    void pCopiaTabla(const QString& tabla, int16_t direccion, const QString& ruc);
    // Empties the assistant detail tables gaDetalle1 and gaDetalle2.
    void BorrarArray();
    // Numeric value of box n as shown: "(1,234)" is -1234, blank is 0, rounded to units.
    double ValorCasilla(int16_t n) const;
    // UIT of a year, of the period, and the minimum wage (into sUIT, sUITPeriodo, sRMV).
    void ObtenerUIT(const QString& anio);
    void ObtenerUITPeriodo();
    void ObtenerRMV();
    // Loads the stored (or sent) boxes of sRuc; false when the return has no box row.
    bool CargaDeclaracion();
    void CargaCasilla(const QString& casilla, const QString& valor);

    // Key RUC of the open return (combo text for a new one, TxtNumRuc otherwise).
    QString RucClave() const;

    bool Cargando() const { return bCargando; }
    QString sUIT;
    QString sUITPeriodo;
    QString sRMV;

    // Stored answers (the answer box of each regime question, by box number) and the
    // stored texts kept beside their boxes.
    QHash<int, QString> sRespuesta;
    QString sValor113;
    QString sValor120;
    QString sValor137;
    std::array<QString, 3> sCorreo;

    // --- Controls (names as the other parts of the window use them).
    ui::TabStrip* SSTab1 = nullptr;
    ui::TabStrip* SSTab2 = nullptr;
    ui::TabStrip* SSTab3 = nullptr;
    ui::TabStrip* SSTab4 = nullptr;
    ui::TabStrip* SSTab6 = nullptr;
    ui::TabStrip* SSTab7 = nullptr;
    ui::TabStrip* sTabInvestigacion = nullptr;

    ui::TextBox* TxtAyuda = nullptr;
    ui::TextBox* TxtAyuda1 = nullptr;
    ui::CommandButton* CmdValidar = nullptr;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* CmdCancelar = nullptr;

    // Identification.
    ui::TextBox* TxtNumRuc = nullptr;
    ui::TextBox* TxtRazon = nullptr;
    ui::ComboBox* CmbRuc = nullptr;
    ui::TextBox* TxtTelefono = nullptr;
    ui::TextBox* txtmail = nullptr;
    ui::CheckBox* ChkRenta = nullptr;
    ui::CheckBox* ChkITF = nullptr;
    ui::ControlArray<ui::TextBox> TxtNumOrdenE;
    ui::ComboBox* cboBaseLegalExonera = nullptr;
    ui::ComboBox* cboBaseLegalInafecta = nullptr;
    ui::ComboBox* cboBeneficiosTrib = nullptr;
    ui::ComboBox* cboTipoReorganizacion = nullptr;
    ui::MaskedEdit* mkeFechaReorganiza = nullptr;
    ui::ControlArray<ui::CheckBox> chkItanPagos;
    ui::TextBox* TxtUbigeo = nullptr;
    ui::CommandButton* CmdZona1 = nullptr;
    ui::TextBox* TxtOfReg = nullptr;
    ui::TextBox* TxtFicha = nullptr;
    ui::TextBox* TxtFolio = nullptr;
    ui::TextBox* TxtAsiento = nullptr;
    ui::TextBox* TxtActFijAmazonia = nullptr;
    ui::TextBox* TxtNombreA = nullptr;
    ui::TextBox* TxtNombreN = nullptr;
    ui::ComboBox* CmbZona = nullptr;
    ui::ComboBox* cboTipDocRepLegal = nullptr;
    ui::TextBox* txtApellidoRL = nullptr;
    ui::TextBox* txtNombreRL = nullptr;
    ui::Label* lblocul = nullptr;
    ui::Label* lblmetodoA = nullptr;
    ui::Label* lblmetodob = nullptr;
    ui::TextBox* txtTotalImpuestoRenta = nullptr;
    ui::TextBox* txtTotalHidrocar = nullptr;
    ui::TextBox* txtSaldoFavorFisco = nullptr;
    ui::TextBox* txtSaldoFavorContrib = nullptr;
    ui::TextBox* txtTotalSaldoItanNoAplicado = nullptr;
    ui::TextBox* txtTotalNoSujeto = nullptr;
    ui::TextBox* TxtCasilla884 = nullptr;
    ui::TextBox* TxtArrastre2004 = nullptr;
    ui::TextBox* TxtTotalSaldo = nullptr;
    ui::ControlArray<ui::TextBox> TxtNada;
    controls::FormaDePagoQAF* FormaDePagoQAF1 = nullptr;
    ui::CommandButton* cmdArchivo = nullptr;
    ui::CommandButton* cmdDetalleBalance = nullptr;
    ui::CommandButton* CmdImportar = nullptr;
    ui::CommandButton* CmdEliminar = nullptr;

    // Label arrays and single labels whose texts the load composes.
    ui::ControlArray<ui::Label> Label1;
    ui::ControlArray<ui::Label> lblTab2;
    ui::ControlArray<ui::Label> Label26;
    ui::Label* LblMin = nullptr;
    ui::Label* lblHid = nullptr;
    ui::Label* Label6 = nullptr;
    ui::Label* Label10 = nullptr;

    // Frames: the frame1 array and the named frames (by name, e.g. frame("Frame17")).
    ui::ControlArray<ui::Frame> frame1;
    ui::Frame& frame(const QString& nombre) const;
    bool existeFrame(const QString& nombre) const { return m_frames.contains(nombre); }

    // Option arrays, by name (opcion("OptRectifica")(1) is its "Si").
    ui::ControlArray<ui::OptionButton>& opcion(const QString& nombre) const;
    ui::ControlArray<ui::OptionButton> OptRectifica;
    ui::ControlArray<ui::OptionButton> OptITF;
    ui::ControlArray<ui::OptionButton> OptActEco;
    ui::ControlArray<ui::OptionButton> OptPlan;

    // Annex lists: a grid over a data control with its command array, by the grid's name.
    struct ListaAnexo {
        ui::DataGrid* grd = nullptr;
        ui::DataControl* dta = nullptr;
        ui::ControlArray<ui::CommandButton>* cmd = nullptr;
    };
    const ListaAnexo& lista(const QString& grid) const;
    ui::DataGrid& grid(const QString& nombre) const { return *lista(nombre).grd; }
    ui::ControlArray<ui::CommandButton>& comandos(const QString& nombre) const;

    // Detail tables of the assistants: gaDetalle1(473..651, 430..651), gaDetalle2(461..731, 464..731).
    QString& gaDetalle1(int i, int j);
    QString& gaDetalle2(int i, int j);

    // Colours of the boxes (the desktop's classic system colours).
    static QColor ColorCian();
    static QColor ColorBoton();
    static QColor ColorSistema();
    static void PintarFondo(QWidget& w, const QColor& c);
    static QColor ColorFondo(const QWidget& w);

    // --- box calculations ---
    // Recomputation of the derived boxes (Frm917Calculos*.cpp) and the dispatch of box changes
    // (Frm917Cambios.cpp). A procedure reads the texts of its input boxes and writes its result
    // boxes; each write that changes a text runs CambiosCasilla for that box before the writer
    // goes on, and a write of the text a box already holds runs nothing, so every chain settles.
    // Calcular113 and Calcular505_138y139 are declared with the window's own handlers above.
public:
    // Amount of a box by the reading rule: "###########0" then the leading number.
    double MontoCasilla(int16_t n) const;
    // Open a box for typing (enabled, white, unlocked) / close it (emptied, disabled, grey, locked).
    void Habcasilla(int16_t n);
    void Descasilla(int16_t n);
    void Calcular106y107();
    void Activar120();
    void RefrescarPor();
    void Calcular110y111();
    void CalcularCoef686();
    void CalcularCoef();
    // Coefficient step when the user types the tax (open box 113 and its LostFocus).
    void PasoCoeficiente113();
    void Calcular504();
    void Calcular506();
    void Calcular146();
    // Boxes 180 + 181 with "###,###,###,##0"; "" when both are empty.
    QString SaldoDeudaTrib();
    // The change chains of one box (everything but the unsaved-changes mark).
    void CambiosCasilla(int n);

    // Box totals and tab events that the change chains call.
    void Calcular103105(const QString& casilla);
    void Calcular108(const QString& casilla);
    void Calcular126(int16_t casilla);
    void Calcular128(int16_t casilla);
    void Calcular130(int16_t casilla);
    void Calcular131(int16_t casilla);
    void Calcular157();
    void Calcular158();
    void Calcular159();
    void Calcular160();
    void Calcular161();
    void Calcular165();
    void Calcular317417(const QString& casilla);
    void Calcular328428(const QString& casilla);
    void Calcular330();
    void Calcular342();
    void Calcular356();
    void Calcular358();
    void Calcular390();
    void Calcular412();
    void Calcular425();
    void Calcular426();
    void Calcular463();
    void Calcular466y467();
    void Calcular470y471();
    void Calcular484y485();
    void Calcular487y489();
    void Calcular492y493();
    void pTemCasillas(int16_t casilla, int16_t pareja);

    // --- calculations: ITF, monthly totals, assistants, fixed assets ---
    // Payment boxes of the income tax (137-139, 141, 144, 145, 180; texts of 505 and 180) and of
    // the ITF (143, 161, 163, 164, 181; texts of 565 and 181): 0 closes them, any other value
    // opens them (without reopening 137-139 or 161).
    void HabilitaPagoRenta(int16_t bandera);
    void HabilitaPagoITF(int16_t bandera);

private:
    // True when every one of the boxes holds exactly the empty text.
    bool CajasVacias(std::initializer_list<int16_t> cajas) const;
    // Paints the boxes white or button-face, then enables or disables them, in the given order.
    void PintarCajas(std::initializer_list<int16_t> cajas, bool abiertas);
    // Total of one monthly assistant kind over TMPACTA's periods desde..16, into box `casilla`.
    void TotalMensual(int16_t casilla, const char* tipo, int desde, bool sumaSeis);
    // Stored (DET) or sent (HDET, of sCorrel) box rows of the open return matching `condicion`,
    // as box number -> I_VALOR text.
    QHash<int, QString> CasillasGuardadas(const QString& condicion) const;
    // Sum of the closing balances by asset class of the movement rows of one box.
    QString TotalActivos(const QString& tabla, const QString& casilla, const QString& patron) const;

public:
    // --- end calculations: ITF, monthly totals, assistants, fixed assets ---
    // --- calculations: balance sheet, income statement, exclusive pairs ---
    // Empties the first `cuenta` boxes of the list, in order (each emptying runs its change
    // chain); boxes past the count are left alone, a count of 0 or less empties nothing, and a
    // listed 0 (no such box) is skipped.
    void LimpiarCasillas(int cuenta, std::initializer_list<int16_t> casillas);
    // --- end calculations: balance sheet, income statement, exclusive pairs ---

    // Stored loss-compensation boxes holding a non-zero value (set by Calcular108).
    QHash<int, bool> aPerdidaAnterior;

private:
    bool OpcionMarcada(const char* arreglo, int indice) const;
    QString CodigoBeneficio() const;
    void AbrirCaja(int16_t n);
    void CerrarCaja(int16_t n);
    void PasoReintegro();
    void MarcoArrastre();
    void ElegirDevolucion();
    void CasillasPago();
    void SaldoItan(int16_t desde);
    void ControlPago();
    void ValidarRucCasilla(int16_t n);
    void CasillaEntreParentesis(int16_t n);
    void PestanaBalance();
    void Casilla142();
    // --- end box calculations ---

    // --- box entry and validation ---
    // Box keys and assistant opening (Frm917Teclas.cpp); whole-return validation
    // (Frm917Validacion.cpp), the payment-order notice (Frm917OrdenPago.cpp) and the validate
    // command (Frm917Validar.cpp).
public:
    // Whole-return validation: mode "2" strict (stops at the first inconsistency, writes
    // nothing), any other mode lists every inconsistency into gsSysPath + "Mens.txt"
    // (Windows-1252, CR LF). False when a strict run found one, or when a message-box check
    // (no taxpayer; listing mode: the accountant's and representative's RUC and DNI) stopped.
    bool ValidaDeclaracion(const QString& modo);
    // Records the failure in gsMensaje; true when the run must stop (strict mode).
    bool DatoMal(const QString& sTipo);
    // Payment-order notice: one information box when box 180 < 146 or 181 < 165.
    void Mens_OrdenPago();
    // Key handler of a box (also called with 13 by the box's double click): Enter moves on,
    // Enter, a digit or Backspace opens the box's assistant and writes its result back, then
    // the box's key filter; keyAscii 0 on the way out drops the key.
    void TxtValor_KeyPress(int index, int& keyAscii);
    // The validate command ("&Validar").
    void CmdValidar_Click();
    // Identification-tab check run on leaving that tab: the first failing answer brings the
    // tab (and its sub-tab) back, shows its message box, moves the focus and gives false.
    bool ValidaContForm1();

protected:
    // The sections of recorded checks, in their order; each answers true when the run must
    // stop (a check's DatoMal answered true). Gates of sections 2 to 5 are tested by the frame.
    virtual bool ValidaTelefonoCorreo(const QString& modo);
    virtual bool ValidaRectificacion(const QString& modo);
    virtual bool ValidaIdentificacion(const QString& modo);
    virtual bool ValidaMineriaHidrocarburos(const QString& modo);
    virtual bool ValidaReorganizacionItan(const QString& modo);
    virtual bool ValidaDomicilioAmazonia(const QString& modo);
    virtual bool ValidaBalancePerdidas(const QString& modo);
    virtual bool ValidaEstadosFinancieros(const QString& modo);
    virtual bool ValidaRentaDeudaITF(const QString& modo);

    // Income-tax scope: no rectification, or a rectification with ChkRenta ticked; ITF scope
    // likewise with ChkITF.
    bool AmbitoRenta() const;
    bool AmbitoITF() const;

private:
    void ConectarEntrada();
    bool AbrirAsistente(int index);
    void RecibirResultado(int index, const basic::Variant& resultado);
    int FiltrarTecla(int index, int keyAscii) const;
    bool ValidaContribuyente();
    bool ValidaDocumentosFinales();
    bool ValidaContratosColaboracion(const QString& modo);

    // Section 9 (Frm917ValidaRenta*.cpp), in its order: income tax and payment (113, method,
    // 180, 181); legal representative, balance option 137, accountant, dependent service and
    // 477/478; the annex questions; derivatives, partners and vehicles; ITF and debt limits.
    bool ValidaRentaPago(const QString& modo);
    bool ValidaComplementariaGeneral(const QString& modo);
    bool ValidaComplementariaAnexos(const QString& modo);
    bool ValidaComplementariaSocios(const QString& modo);
    bool ValidaITFLimites(const QString& modo);
    // Trial balance as the validation reads it (Frm917ValidaBalance.cpp): ExisteBalance is
    // true when some row has an entry column filled; SumaBalance puts the sixteen column
    // totals of TMPF947BALANCE, in ten-thousandths, into aSumaBalance (elements 0 to 15).
    bool ExisteBalance() const;
    void SumaBalance();
    std::array<int64_t, 16> aSumaBalance {};
    // Financial-statement counterparty check: a detail row of the plan's boxes at or below 3 UIT.
    bool ContraparteMenorA3UIT(bool plan1);

public:
    // True when the masked dd/mm/yyyy date is complete, its month 1 to 12 and its yyyymmdd key
    // within the year psAnno (the day is not tested against the month's length).
    bool ValidaPer_Ann(const ui::MaskedEdit& MkePer, const QString& psAnno) const;
    // Mining concessions of the open return: "1" those without agreement (nro_anexo 0),
    // anything else those with one.
    int CuentaMineras(const QString& sTipo) const;
    // Box focus (Frm917Foco.cpp): entering a box sets its edit limit and shows the bare number;
    // leaving it sets the display format (box 113 also recomputes 686 and 610); a double click
    // on an assistant box acts as Enter; the mouse over a box writes its formula into the help
    // lines.
    void TxtValor_GotFocus(int index);
    void TxtValor_LostFocus(int index);
    void TxtValor_DblClick(int index);
    void TxtValor_MouseMove(int index);
    // Help line 1 of box 113 for the regime chosen.
    QString FormulaCasilla113() const;

    // Deduction boxes: the boxes whose amount is shown in parentheses.
    static bool CasillaDeduccion(int index);

private:
    void ConectarFoco();
    int LargoDocumentoRep() const;

public:
    // --- end box entry and validation ---

    // --- regime options, benefit combos and domicile ---
    // The regime questions of the identification tab (Frm917Regimen.cpp): tax benefits,
    // stability agreement, the two Amazon questions and the Amazon zone; the legal-basis and
    // benefit combos (Frm917Beneficios.cpp); the domicile, Amazon fiscal-domicile, zone
    // dialog and professional-body zone (Frm917Domicilio.cpp). Each answer is kept in
    // sRespuesta by its answer box (804 agreement, 807 domicile, 809/810 Amazon, 811 zone,
    // 860 fiscal domicile), switches on and off what depends on it and recomputes box 113.
    // Index 0 is also how other handlers reset a question (they then clear and disable it).
public:
    void OptBeneficiosTrib_Click(int index);
    void OptConvEstab_Click(int index);
    void OptUbicAmazonia_Click(int index);
    void OptLeyAmazonia_Click(int index);
    void OptZona_Click(int index);
    // The code of each combo is its item's last ten characters, trimmed ("" for the blank
    // item); "Otros - Especifique" opens the free-text box beside it, any other code closes
    // and empties it.
    void cboBaseLegalExonera_Click();
    void cboBaseLegalInafecta_Click();
    void cboBeneficiosTrib_Click();
    void OptDomiciliado_Click(int index);
    void OptDomFiscal_Click(int index);
    // Opens the geographic-code dialog for the selected zone; the chosen code comes back into
    // TxtUbigeo when this window is activated again.
    void CmdZona1_Click();
    void CmbZona_Click();
    void CmbZona_KeyPress(int& keyAscii);

private:
    void ConectarRegimen();
    void ConvenioNo();
    void ConvenioSi();
    // A free-text box or field opened (enabled, white; text kept) or closed (emptied,
    // disabled, button-face), in that order.
    static void AbrirTexto(ui::TextBox& t);
    static void CerrarTexto(ui::TextBox& t);
    void EtiquetasRegimen(std::initializer_list<int> indices, bool activas);
    void MarcosRegimen(std::initializer_list<const char*> marcos, bool activos);
    // Both buttons of a question deselected.
    void DesmarcarRegimen(const char* arreglo);
    // "No" selected and "Si" not.
    bool SoloNo(const char* arreglo) const;
    // Domiciled, and "No" to exoneration, unaffected income and stability agreement.
    bool PestanaAmazoniaLibre() const;
    void PestanaAmazonia(bool activa);
    // The Amazon regime frames, the fiscal-domicile question, the zone and the registry and
    // fixed-asset fields, opened (texts kept) or closed (texts emptied).
    void AbrirRegimenAmazonia();
    void CerrarRegimenAmazonia();
    void CamposAmazonia(bool activos);
    // Zona 2 is not offered for the border-zone benefit (code "3") under the Amazon law with
    // an Amazon fiscal domicile.
    void Zona2SegunBeneficio();
    // --- end regime options, benefit combos and domicile ---

    // --- saving ---
    // Save command, header, box, answer, monthly and annex rows (Frm917Grabar*.cpp) and the
    // taxpayer choice.
    // "N" when the taxpayer chosen for a new return already has a stored return, else "S".
    QString sPuedeRegistrar = QStringLiteral("S");
public:
    // Save command. Grabar() runs the checks, then writes the whole return (header, box rows,
    // answers, monthly rows, annex tables) in one transaction: every row or none. True when
    // the return was committed; false when a check refused it or the database failed (the
    // message is shown, the database and the window's boxes are left as they were). For a
    // sent return it only registers the order number (the window then closes) and gives false.
    void CmdGrabar_Click() { Grabar(); }
    bool Grabar();
    // Exit command: box-113 mark, save question, removal of an assistant's bare header.
    void CmdCancelar_Click();
    // One box as its DET row (insert or update); false, writing nothing, for an empty value.
    bool GrabaCasilla(const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo);
    // The box that PARAM 856 names for the form code, with the date of that catalogue row.
    void GrabaCasillaCodigo(const QString& codigo, const QString& ruc, const QString& periodo);
    // I_VALOR of a box: raw boxes as handed over, others through "###########0".
    static QString ValorCasillaDET(const QString& casilla, const QString& valor);
    // Blank, a lone tab/LF/CR, or an unfilled date mask: stores nothing.
    static bool ValorVacio(const QString& valor);
    // Taxpayer choice of a new return and the representative's document type.
    void CmbRuc_Click();
    void cboTipDocRepLegal_Click();

private:
    void ConectarGrabar();
    bool ChequeosGrabar();
    bool ChequeoFalla(const QString& mensaje, int tab, int tab4, QWidget* foco);
    // A failed save or opening (`que` says which and what became of the data), with the
    // failure's number and text.
    void MensajeFallo(const char* que, int numero, const QString& descripcion);
    static constexpr const char* kFalloGrabar
        = "No se pudo grabar la declaración; no se guardó ningún dato y "
          "la declaración queda como estaba antes de grabar.";
    static constexpr const char* kFalloAbrir
        = "No se pudo abrir la declaración; no se modificó ningún dato guardado y puede volver a intentarlo.";
    // Runs `trabajo`; a failure comes back as its number and text (number 0 when it went
    // through).
    static std::pair<int, QString> Intentar(const std::function<void()>& trabajo);
    void PurgasGrabar();
    void BorrarDET(const QList<std::pair<int, int>>& rangos);
    void BorrarTrabajo(const QString& tabla, const QString& casilla, bool casillaNumerica = false);
    void GrabaCabecera();
    void BorrarDETGrabar();
    void GrabaListaCasillas();
    void GrabaRespuestas();
    void GrabaActa();
    void pGrabaAnexos();
    void GrabaFamilia(const QString& tabla, int16_t n, bool abierta, const QStringList& sinCopiar = {});
    void GrabaNumeroOrden();
    void LimpiarAmazonia();
    bool AmazoniaOculta() const;
    bool RentaEnAlcance() const;
    bool Marcada(const char* arreglo, int indice) const;
    QString ParOpciones(const char* arreglo, int si, int no, const QString& vSi, const QString& vNo) const;
    // RUC and period fixed at the start of a save (the displayed RUC).
    QString m_rucGrabar;
    QString m_periodoGrabar;
    // The Amazon tab is hidden under the income-tax scope: its answers are not stored and
    // are cleared from the window once the save commits.
    bool m_amazoniaOculta = false;
        // Rectification scope (Frm917Rectificacion.cpp): ChkRenta/ChkITF open or close the tabs,
    // payment boxes and questions of their concept; no effect unless OptRectifica(1) is selected.
public:
    void ChkRenta_Click();
    void ChkITF_Click();
private:
    void ConectarRectificacion();
    void RepiteRespuestaITF();
    void HabilitaPreguntaITF(bool activa);
    void HabilitaPreguntaBalance(bool activa);
    void HabilitaPestanasRenta(bool activa);
// --- end saving ---

    // --- detail tables of the save ---
    // The seven detail tables and the annex clearing of an ITF-only rectification
    // (Frm917GrabarDetalles.cpp), run by the save inside its transaction; a failure reaches it.
private:
    // pGrabaTablasDetalle, then BorrarAnexosDeclaracion when ChkITF is ticked and ChkRenta not.
    void pGrabaDetalles();
    // The seven tables: the stored rows of the return become those of their working twins
    // (column by column, cnumero kept) when the income tax is in scope; otherwise they go.
    void pGrabaTablasDetalle();
    // Deletes the return's stored rows of the 25 annex tables and ACTA.
    void BorrarAnexosDeclaracion(const QString& ruc);
    // --- end detail tables of the save ---

    // --- exoneration, unaffected income, mining and hydrocarbons ---
    // Regime answers of the exoneration and mining sub-tabs (Frm917Exoneracion.cpp,
    // Frm917Mineria.cpp). Each handler keeps its answer (sRespuesta[803] exoneration, [217]
    // unaffected income, [880] main carry-forward system, [444] annex carry-forward system) and
    // opens or closes the questions, tabs and boxes that the answer makes void.
public:
    void OptTipoCont_Click(int index);
    void OptInafectacion_Click(int index);
    // Mining and hydrocarbons exclude each other; "Si" to either closes the tax-benefit
    // question and the income-tax tab, and locks box 142 unless an annex has reinvestment.
    void OptMineria_Click(int index);
    void OptHidrocarburos_Click(int index);
    void OptArrastre2005_Click(int index);
    void optArrastreMin_Click(int index);
    void optArrastreHid_Click(int index);
    // Caption of box 238.
    ui::Label* Label11 = nullptr;

private:
    void ConectarExoneracion();
    void ConectarMineria();
    // Connects each option array named to its click handler.
    using ManejadorOpcion = void (Frm917::*)(int);
    void ConectarOpciones(std::initializer_list<std::pair<const char*, ManejadorOpcion>> opciones);
    // Runs the click handler connected to button `indice` of an option array, if any.
    void EjecutarClick(const char* arreglo, int indice);
    // Enables or disables both buttons of a yes/no question; CerrarPregunta also clears them.
    void HabilitarPregunta(const char* arreglo, bool activa);
    void CerrarPregunta(const char* arreglo);
    void HabilitarEtiqueta(int n, bool activa);
    // Shows and enables the Amazon sub-tab when the taxpayer is domiciled and the three
    // questions given all answer "No".
    void PestanaAmazoniaSiLibre(std::initializer_list<const char*> preguntas);
    void ExoneracionNo();
    void ExoneracionSi();
    void InafectacionNo();
    void InafectacionSi();
    // Under a stability agreement the user types the tax: a "No" outside the load empties it.
    void VaciarImpuestoConvenio();
    // After an exoneration or unaffected "No": reopens the donations, agreement (unanswered)
    // and tax-benefit questions. After a "Si": answers them "No" and closes them.
    void AbrirPreguntasRegimen();
    void AnularPreguntasRegimen();
    // Closes the tax-benefit question under a mining or hydrocarbons "Si".
    void BloqueoBeneficios();
    void RespuestaConcesion(bool mineria, int index);
    // --- end exoneration, unaffected income, mining and hydrocarbons ---

    // --- opening: annexes and identification ---
    // Annex working tables (Frm917Anexos.cpp), trial balance at opening (Frm917Balance.cpp),
    // identification and option states (Frm917Identificacion.cpp), the annex grids' columns
    // (Frm917Grillas.cpp).
public:
    // Rebuilds TMPF947BALANCE for `ruc`: the chart of the selected plan option without the
    // plan's result row, the return's stored (or sent) amounts over it, the grid's footers
    // (the sixteen sums) and boxes 240 to 243.
    void ReconstruirBalance(const QString& ruc);
    // Plan choice of a new return (index 1 or 2): locks the plan, sets gsPlan and rebuilds the
    // trial balance with the RUC of the taxpayer combo. Nothing for a stored or sent return.
    void OptPlan_Click(int index);

private:
    void AnexosDetalle(const QString& ruc);
    void AnexosMineria(const QString& ruc);
    void AnexosPropios(const QString& ruc);
    void Reinversion();
    void IdentNueva();
    void IdentGuardada();
    void EtiquetasOtros();
    void ReplicarRespuesta(int caja, const char* arreglo, std::array<const char*, 2> valores,
        std::array<int, 2> indices, int extra);
    void ListaVehiculosApagada();
    void AlcanceRectificacion();
    void BloqueoEnviada();
    void ColumnasGrillas();
    void ConectarApertura();
    // Information box for a command or an assistant whose dialog is not registered.
    void AvisoNoDisponible();
    // --- end opening: annexes and identification ---

    // --- trial balance ---
    // The trial-balance tab (Frm917Balance.cpp): the working rows of the chart, the column
    // sums in the grid's footers and boxes 240 to 243, the account dialog ("&Detalle", a double
    // click), the import ("&Importar") and the clearing ("&Eliminar"); the listing file
    // (Frm917BalanceArchivo.cpp); the save of the balance with its result row
    // (Frm917GrabarBalance.cpp). The dialogs open by name through shared::AbrirDetalle
    // ("frmDetalleBalance", "frmTransferencia"); a name nobody registered says so.
    // bHayBalance: the balance holds amounts or was imported into since the window opened or
    // since the last "&Eliminar"; it decides whether "&Importar" asks first.
public:
    // Empties TMPF947BALANCE and adds the accounts of the selected plan option, the plan's
    // result account left out, in code order, with no amounts.
    void CargaBalancePlan();
    // The sixteen column sums into the footers and boxes 240 to 243 from them.
    void TotalizaBalance();
    void cmdDetalleBalance_Click();
    void grdBalanceAPP_DblClick();
    void cmdImportar_Click();
    void CmdEliminar_Click();
    // Listing file gsRutaTmp + "QAF0947_<RUC>.txt": six heading lines, then one line per
    // account holding any amount.
    void cmdArchivo_Click();

private:
    void ConectarBalance();
    bool DialogoBalance(const QString& nombre);
    void GrabaBalance();
    // --- end trial balance ---

    // --- identification fields and tabs ---
    // Key filters, paste guards and Enter moves of the free text fields (Frm917Campos.cpp); the
    // tab handlers: help topic, plan lock, identification check, recomputations, focus and list
    // reloads (Frm917Pestanas.cpp); the title-bar close runs the exit command (Frm917Salir.cpp).
public:
    void TxtNumOrdenE_KeyPress(int index, int& keyAscii);
    void TxtNumOrdenE_Change(int index);
    void SSTab1_Click(int anterior);
    void SSTab1_GotFocus();
    void SSTab2_Click(int anterior);
    void SSTab2_GotFocus();
    void SSTab3_Click(int anterior);
    void SSTab3_GotFocus();
    void SSTab4_Click(int anterior);
    void SSTab4_GotFocus();
    void SSTab6_Click(int anterior);
    void SSTab7_Click(int anterior);
    // Reload of the non-domiciled list of a sent return from its sent rows.
    void pCargaNoDomiciliados();

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void ConectarCampos();
    void ConectarPestanas();
    // New return with a chart chosen: the chart can no longer change.
    void BloqueoPlan();
    bool PlanUno() const;
    // Rectification that does not cover the income tax.
    bool RectificaSinRenta() const;
    void MostrarEstadosFinancieros(bool conPasivo);
    void RecargarBalance();
    void DeterminacionDeuda();
    // --- end identification fields and tabs ---

    // --- ITAN, ITF, donations, reorganisation and other answers ---
    // The ITAN and ITF questions (Frm917Itan.cpp), the donations and reorganisation questions
    // (Frm917Donaciones.cpp) and the other identification and complementary answers
    // (Frm917Respuestas.cpp). A "No" that voids a box removes at once the working rows behind it
    // (for donations also the stored detail boxes in DET). Any of these answers given outside the
    // load marks the return changed. OptITF_Click and OptActEco_Click are declared with the
    // opening's handlers below.
public:
    void OptItan_Click(int index);
    void OptItanAnexo_Click(int index);
    // "Gasto" (0) or "Crédito" (1): box 126 is open only while "Crédito" is ticked.
    void chkItanPagos_Click(int index);
    void OptDonaciones_Click(int index);
    void OptReorganizacion_Click(int index);
    void mkeFechaReorganiza_LostFocus() { }
    void OptContMonExt_Click(int index);
    void OptPTransaccPaisesNBI_Click(int index);
    void OptPTransfRealizo_Click(int index);
    void Optmetodo_Click(int index);
    void Optmetodo_DblClick(int index);
    void optServicio_Click(int index);
    void optIns_Click(int index);

private:
    void ConectarRespuestas();
    void ConectarItan();
    void ConectarDonaciones();
    // AlgunCambio, except while the load replays the stored answers.
    void MarcaCambioRespuesta();
    // Lock: empty, disable, button-face. Open: enable with the given background.
    void CierraCasillaRespuesta(int16_t n);
    void AbreCasillaRespuesta(int16_t n, const QColor& fondo);
    // Deletes the TMPACTA rows of the assistant kinds given; a failure is shown and the caller goes on.
    void BorraActaRespuesta(std::initializer_list<const char*> tipos);
    void PreguntasPreciosTransferencia(bool abiertas);
    // A donations "No" emptied the register's working rows: the save removes its stored detail
    // boxes whatever the answer is by then.
    bool m_donacionesVaciadas = false;
    // --- end ITAN, ITF, donations, reorganisation and other answers ---

    // --- mining and hydrocarbon grids ---
    // The lists of concessions and blocks (Frm917MineriaListas.cpp): Nuevo, Modificar and
    // Eliminar open the concession or block window by name or delete the row with its detail
    // rows, then the tax total, box 504, box 142 and the carry-forward frames follow the rows.
    // Their save with the return (Frm917GrabarConcesiones.cpp) runs inside the save's transaction.
public:
    void cmdMineria_Click(int index);
    void cmdHidrocarburos_Click(int index);

private:
    void ConectarListasMineria();
    void ComandoConcesion(const void* lista, int index);
    bool EliminarConcesion(const void* lista);
    std::pair<int, int> PerdidasConcesiones(const QString& tabla) const;
    QString TotalConcesiones(const QString& tabla) const;
    void ArrastreConcesiones(const char* marco, const char* opciones, bool abierto, bool teniaFilas);
    void CierreMineria(bool teniaFilas);
    void CierreHidrocarburos(bool teniaFilas);
    // The concession and block families of the annex save, in their order, and the general
    // additions and deductions (F925ADICDEDUC) stored when the return has neither.
    void GrabaConcesiones();
    // How a copied row gets its annex number: kept, 1, 2, 3... in read order, or the
    // concessions' rule (annex 0 kept, the others 1, 2, 3... in the order of their numbers).
    enum class NumeroAnexo { Conserva, Correlativo, Concesiones };
    // Copies every working row that `lectura` reads into stored table `tabla` under the
    // return key; cnumero over the stored row, or over the working row (`codigoTrabajo`).
    void CopiaConcesiones(
        const QString& tabla, const QString& lectura, int16_t n, NumeroAnexo numero, bool codigoTrabajo);
    // --- end mining and hydrocarbon grids ---

    // --- annex lists ---
    // The annex lists' commands (Frm917ListasAnexos.cpp: Nuevo, Modificar, Eliminar, Importar,
    // double click and row change, one table for every list), the yes/no questions that open
    // and empty them (Frm917ListasOpciones.cpp) and the non-domiciled payments
    // (Frm917ListaNoDomic.cpp). Dialogs open through shared::AbrirDetalle; deletes go by the
    // current row's keys as bound values.
public:
    // The value of a column of the list's current row (Empty without one), by the grid's name.
    basic::Variant ValorFila(const QString& grd, const QString& campo) const;
    // Rows of the list as its data control last read them.
    int FilasLista(const QString& grd) const;
    // The list has a current row: its first column shows a text there.
    bool HayFilaActual(const QString& grd) const;
    // Reads the list again from its record source and repaints its grid.
    void RefrescarLista(const QString& grd);
    void cmdNoDomic_Click(int index);
    void grdGastos_RowColChange();

private:
    void ConectarListasAnexos();
    void ConectarOpcionesAnexos();
    void ConectarNoDomiciliados();
    // `lista` is an entry of the lists' table; accion 0 Nuevo, 1 Modificar, 2 Eliminar, 3 Importar.
    void ComandoLista(const void* lista, int accion);
    // `pregunta` is an entry of the questions' table; index 1 "Si", 0 "No".
    void OpcionAnexo(const void* pregunta, int index);
    bool LimiteSocios();
    QString RucNoDomiciliados() const;
    // The annex copy of the save (Frm917GrabarAnexos.cpp): every working row (Todas), only those
    // of the return's key (SoloClave), or every row with the court of a destruction kept only
    // for a justice of the peace (JuezDesmedros).
    enum class CopiaAnexo { Todas, SoloClave, JuezDesmedros };
    void CopiaFamilia(
        const QString& tabla, int16_t n, bool abierta, const QStringList& sinCopiar, CopiaAnexo regla);
    // --- end annex lists ---

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    friend class LayoutFrm917;

    // Layout (Frm917Layout.cpp).
    void CrearControles();

    // Opening sequence (Frm917Load.cpp).
    void Cargar();
    void FalloApertura(int numero, const QString& descripcion);
    void ComponerTextos();
    void CargarCombosCatalogo();
    void CopiarActa(const QString& ruc);
    void CargarNumeroOrden();
    void ModoSoloLectura();
    void EstadoITF();
    void RefrescarBarraEstado();

    // Catalogue fillers (Frm917Helpers.cpp).
    void pCargaContribuyentes();
    void pCargaZonas();
    void pCargaTipoDoc();
    QString ObtenerValorCatalogo(const QString& numero, const QString& anio);

    // Handlers the opening fires (Frm917Eventos.cpp; the ITF and trial-balance answers in
    // Frm917Itan.cpp and Frm917Respuestas.cpp).
    void ConectarEventos();
    void TxtValor_Change(int n);
    void TxtRazon_Change();
    void TxtUbigeo_Change();
    void OptRectifica_Click(int index);
    void OptITF_Click(int index);
    void OptActEco_Click(int index);
    void pCargaIdent(int16_t accion);
    void Calcular505_138y139();
    void Calcular113();
    void CargarAnexos();
    void BalanceApertura();
    void EstadosFinales();
    void AyudaGeneral();

    bool bCargando = false;
    bool bPrimerFoco = false;
    bool bHayBalance = false;

    QHash<QString, ui::Frame*> m_frames;
    QHash<QString, ui::ControlArray<ui::OptionButton>*> m_opciones;
    std::vector<std::unique_ptr<ui::ControlArray<ui::OptionButton>>> m_opcionesPropias;
    std::vector<std::unique_ptr<ui::ControlArray<ui::CommandButton>>> m_comandos;
    QHash<QString, ListaAnexo> m_listas;
};

// Registers Frm917 as the window that shared::AbrirDeclaracion opens.
void RegistrarFrm917();

} // namespace returnform
