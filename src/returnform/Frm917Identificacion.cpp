// Identification and option states at opening: the taxpayer combo of a new return, or the
// RUC and name of a stored or sent one (whose name change loads the stored boxes) followed
// by the replay of every stored regime answer into its question; then the closing states
// of the load (monthly boxes, box 120, rectification scope, sent-mode locks, plan, help).
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "shared/SharedState.h"
#include "shared/Llenadores.h"
#include "shared/Ventanas.h"
#include "shared/core/Globals.h"

#include <QApplication>

namespace returnform
{

namespace
{

// What a replayed answer does besides selecting its option.
enum class Extra {
    Nada,
    Zona, // CmdZona1 enabled
    Plan, // gsPlan follows the answer
    Arrastre2005, // FrameArrastre2005 shown
    ArrastreMin, // only with mining "Si": FraArrastreMineria shown
    ArrastreHid, // only with hydrocarbons "Si": fraArrastreHidrocarburos shown
    Rectifica, // "No" without any benefit answer disables Label1(9)
    Autos, // "No" or no answer switches the vehicle list off
};

// One regime question: the stored answer (by its box) and the option each value selects.
// The first value is tested first; any other answer, the empty one included, selects nothing.
struct Respuesta {
    int caja;
    const char* arreglo;
    const char* valor1;
    int indice1;
    const char* valor2;
    int indice2;
    Extra extra = Extra::Nada;
};

// The replay order matters: a handler may reset questions that an earlier row selected, and
// a later row restores its own answer.
// clang-format off
const Respuesta kRespuestas[] = {
    {803, "OptTipoCont", "0", 0, "1", 1},
    {780, "Opttecno", "0", 0, "1", 1},
    {804, "OptConvEstab", "0", 0, "1", 1},
    {807, "OptDomiciliado", "0", 0, "1", 1},
    {821, "OptActEco", "0", 0, "1", 1},
    {810, "OptLeyAmazonia", "0", 0, "1", 1},
    {809, "OptUbicAmazonia", "0", 0, "1", 1},
    {860, "OptDomFiscal", "0", 0, "1", 1},
    {811, "OptZona", "0", 0, "1", 1, Extra::Zona},
    {829, "OptAlquileres", "0", 0, "1", 1},
    {217, "OptInafectacion", "0", 0, "1", 1},
    {819, "OptDonaciones", "0", 0, "1", 1},
    {813, "OptContMonExt", "0", 0, "1", 1},
    {816, "OptDecPagMonExt", "2", 2, "1", 1},
    {802, "OptBeneficiosTrib", "0", 0, "1", 1},
    {822, "OptMineria", "0", 0, "1", 1},
    {820, "OptHidrocarburos", "0", 0, "1", 1},
    {823, "OptReorganizacion", "0", 0, "1", 1},
    {824, "OptItan", "0", 0, "1", 1},
    {825, "OptItanAnexo", "0", 0, "1", 1},
    {826, nullptr, "0", 0, "1", 1}, // chkItanPagos(0) "Gasto"
    {828, nullptr, "0", 0, "1", 1}, // chkItanPagos(1) "Crédito"
    {874, "OptMermas", "0", 0, "1", 1},
    {873, "OptDesmedros", "0", 0, "1", 1},
    {875, "OptRegalias", "0", 0, "1", 1},
    {827, "OptPerdidaExtraord", "0", 0, "1", 1},
    {878, "OptITF", "0", 0, "1", 1},
    {870, "OptPlan", "1", 1, "2", 2, Extra::Plan},
    {218, "OptOperFinAdmin", "0", 0, "1", 1},
    {219, "OptOperAdminFin", "0", 0, "1", 1},
    {880, "OptArrastre2005", "0", 0, "1", 1, Extra::Arrastre2005},
    {444, "optArrastreMin", "0", 0, "1", 1, Extra::ArrastreMin},
    {444, "optArrastreHid", "0", 0, "1", 1, Extra::ArrastreHid},
    {805, "OptRectifica", "0", 0, "1", 1, Extra::Rectifica},
    {137, nullptr, "1", 1, "2", 2}, // box 137 itself, from sValor137
    {895, "optAutos", "0", 0, "1", 1, Extra::Autos},
};
// The questions after the service frame is reset.
const Respuesta kRespuestasServicio[] = {
    {215, "optServicio", "1", 1, "0", 2},
    {289, "optCategoria", "1", 1, "2", 2},
    {661, "optIns", "0", 0, "1", 1},
    {662, "optSistema", "A", 0, "B", 1},
    {830, "optDesuso", "0", 0, "1", 1},
};
// The questions after box 113 is put back.
const Respuesta kRespuestasFinales[] = {
    {292, "OptColab", "1", 1, "0", 0},
    {293, "Optmetodo", "A", 0, "B", 1},
};
// clang-format on

void EventosPendientes(int veces)
{
    for (int i = 0; i < veces; ++i)
        QApplication::processEvents();
}

} // namespace

void Frm917::pCargaIdent(int16_t accion)
{
    if (accion == 0)
        IdentNueva();
    else if (accion == 1)
        IdentGuardada();
}

void Frm917::IdentNueva()
{
    pCargaContribuyentes();
    shared::AnchoComboFijo(this, *CmbRuc, 65);
    // The combo's place in its frame is the layout's (designed at Left 840, Top 310).
    shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
    TxtNumRuc->setEnabled(false);
    TxtNumRuc->hide();
    CmbRuc->setEnabled(true);
    CmbRuc->show();
    TxtRazon->setEnabled(false);
    TxtTelefono->setEnabled(true);
    for (int i : { 15, 9 })
        if (ui::Label* l = Label1.find(i))
            l->setEnabled(false);
    // Both Amazon questions "No"; their handlers run once more even when already selected.
    for (const char* a : { "OptLeyAmazonia", "OptUbicAmazonia" })
        opcion(QString::fromLatin1(a))(0).setValue(true);
    for (const char* a : { "OptLeyAmazonia", "OptUbicAmazonia" }) {
        ui::OptionButton& o = opcion(QString::fromLatin1(a))(0);
        if (o.Click)
            o.Click();
    }
    EtiquetasOtros();
}

void Frm917::IdentGuardada()
{
    shared::BarraEstado(sRuc, sRazon, shared::gsPeriodo, shared::gsFormulario);
    CmbRuc->setEnabled(false);
    CmbRuc->hide();
    TxtNumRuc->setEnabled(false);
    TxtRazon->setEnabled(false);
    TxtTelefono->setEnabled(true);
    // The header is read with the RUC of TxtNumRuc, so the RUC goes in first; the name's change
    // loads the stored boxes. A name equal to what the box holds (an empty one) raises no change:
    // the boxes are loaded all the same.
    TxtNumRuc->setText(sRuc);
    if (TxtRazon->Text() == sRazon)
        TxtRazon_Change();
    else
        TxtRazon->setText(sRazon);

    frame(QStringLiteral("FraPlan")).setEnabled(false);
    OptPlan(1).setEnabled(false);
    OptPlan(2).setEnabled(false);

    const QString zona = basic::Trim(txtValor(209).Text());
    for (int i = 0; i < CmbZona->ListCount(); ++i)
        if (basic::Right(CmbZona->List(i), 2) == zona) {
            CmbZona->setListIndex(i);
            break;
        }
    const QString tipoDoc = basic::Trim(txtValor(225).Text());
    for (int i = 0; i < cboTipDocRepLegal->ListCount(); ++i)
        if (basic::Left(cboTipDocRepLegal->List(i), 2) == tipoDoc) {
            cboTipDocRepLegal->setListIndex(i);
            break;
        }

    for (const Respuesta& r : kRespuestas)
        ReplicarRespuesta(r.caja, r.arreglo, { r.valor1, r.valor2 }, { r.indice1, r.indice2 }, int(r.extra));

    // The service frame starts closed; the answer opens it again.
    ui::Frame& servicio = frame(QStringLiteral("Frame_Servicio"));
    servicio.setEnabled(false);
    servicio.hide();
    // Frame6 takes its height from its layout (designed at 2720 twips).
    for (const Respuesta& r : kRespuestasServicio)
        ReplicarRespuesta(r.caja, r.arreglo, { r.valor1, r.valor2 }, { r.indice1, r.indice2 }, 0);

    Calcular113();
    // The stored tax goes back over the computed one; a stored 0 leaves the box empty.
    txtValor(113).setText(sValor113);
    txtValor(113).setText(basic::Format(basic::Variant(sValor113), QStringLiteral("###,###,###,###")));

    for (const Respuesta& r : kRespuestasFinales)
        ReplicarRespuesta(r.caja, r.arreglo, { r.valor1, r.valor2 }, { r.indice1, r.indice2 }, 0);
    EtiquetasOtros();
}

// The "Otros - Especifique" captions of the exoneration, unaffected-income and benefit boxes
// follow their box: a "No" that the layout already selects raises no handler to close them.
void Frm917::EtiquetasOtros()
{
    for (auto [etiqueta, caja] : { std::pair { 15, 216 }, std::pair { 34, 222 }, std::pair { 36, 201 } })
        if (ui::Label* l = Label1.find(etiqueta))
            l->setEnabled(txtValor(caja).Enabled());
}

// Selects the option of one stored answer (or ticks its check box, or writes box 137); the
// selection raises the question's own handler when it changes something.
void Frm917::ReplicarRespuesta(
    int caja, const char* arreglo, std::array<const char*, 2> valores, std::array<int, 2> indices, int extraCodigo)
{
    const Extra extra = Extra(extraCodigo);
    const QString v = basic::Trim(caja == 137 ? sValor137 : sRespuesta.value(caja));
    int cual = -1;
    for (int k = 0; k < 2 && cual < 0; ++k)
        if (v == QLatin1String(valores[k]))
            cual = k;

    if (extra == Extra::Autos && (cual == 0 || v.isEmpty())) {
        if (cual == 0)
            opcion(QStringLiteral("optAutos"))(0).setValue(true);
        ListaVehiculosApagada();
        return;
    }
    if (cual < 0)
        return;
    const int indice = indices[cual];

    if (caja == 137) {
        txtValor(137).setText(v);
        return;
    }
    if (!arreglo) {
        chkItanPagos(caja == 826 ? 0 : 1).setValue(indice);
        return;
    }
    if (extra == Extra::ArrastreMin && !opcion(QStringLiteral("OptMineria"))(1).Value())
        return;
    if (extra == Extra::ArrastreHid && !opcion(QStringLiteral("OptHidrocarburos"))(1).Value())
        return;

    switch (extra) {
    case Extra::Zona:
        CmdZona1->setEnabled(true);
        break;
    case Extra::Plan:
        estado::gsPlan = v;
        break;
    case Extra::Arrastre2005:
        frame(QStringLiteral("FrameArrastre2005")).show();
        break;
    case Extra::ArrastreMin:
        frame(QStringLiteral("FraArrastreMineria")).show();
        break;
    case Extra::ArrastreHid:
        frame(QStringLiteral("fraArrastreHidrocarburos")).show();
        break;
    default:
        break;
    }
    opcion(QString::fromLatin1(arreglo))(indice).setValue(true);

    if (extra == Extra::Rectifica && indice == 0) {
        auto& b = opcion(QStringLiteral("OptBeneficiosTrib"));
        if (!b(0).Value() && !b(1).Value())
            if (ui::Label* l = Label1.find(9))
                l->setEnabled(false);
    }
}

void Frm917::ListaVehiculosApagada()
{
    for (int i = 0; i <= 2; ++i)
        comandos(QStringLiteral("grdVehiculos"))(i).setEnabled(false);
    grid(QStringLiteral("grdVehiculos")).setEnabled(false);
    for (int n : { 876, 877 }) {
        txtValor(n).setText(QString());
        txtValor(n).setEnabled(false);
        PintarFondo(txtValor(n), ColorSistema());
    }
}

// Closing states of the load (run with bCargando off).
void Frm917::EstadosFinales()
{
    pCargaTipoDoc();
    Calcular128(128);
    Calcular131(131);
    bHayBalance = false;
    AlgunCambio = false;
    setMousePointer(0);
    EventosPendientes(3);

    Calcular113();
    if (!basic::Trim(sValor120).isEmpty())
        txtValor(120).setText(sValor120);
    Activar120();
    AlcanceRectificacion();
    if (bHistorico)
        BloqueoEnviada();
    OptPlan_Click(2);
    EventosPendientes(3);

    ui::DataGrid& mineria = grid(QStringLiteral("grdMineria"));
    for (int c = 26; c <= 34 && c < mineria.ColumnCount(); ++c)
        mineria.Columns(c).setVisible(false);
    HelpContextID = 1063;
    AyudaGeneral();
    // The recomputations above replay the stored return: opening it is not a change by the user.
    AlgunCambio = false;
}

// A rectification of one part only: the other part's boxes are emptied (and, for the ITF
// part, closed).
void Frm917::AlcanceRectificacion()
{
    if (!OptRectifica(1).Value())
        return;
    if (ChkITF->Value() != ui::vbChecked) {
        for (int n : { 163, 181, 143, 164 }) {
            PintarFondo(txtValor(n), ColorBoton());
            txtValor(n).setEnabled(false);
        }
        for (int n = 155; n <= 160; ++n) {
            txtValor(n).setText(QString());
            txtValor(n).setEnabled(false);
            PintarFondo(txtValor(n), ColorBoton());
        }
        for (int n : { 161, 565, 165 })
            txtValor(n).setText(QString());
    } else if (ChkRenta->Value() != ui::vbChecked) {
        for (int n : { 137, 138, 139, 142, 505, 146, 141, 144, 145, 180 })
            txtValor(n).setText(QString());
    }
}

// The remaining editable parts of a sent return; during a recovery also validation, saving
// and the order number.
void Frm917::BloqueoEnviada()
{
    txtmail->setEnabled(false);
    PintarFondo(*txtmail, ColorBoton());
    txtValor(113).setEnabled(false);
    PintarFondo(txtValor(113), ColorBoton());
    for (const char* a : { "OptMermas", "OptDesmedros", "OptRegalias", "OptPerdidaExtraord", "OptOperFinAdmin",
             "OptOperAdminFin", "optDesuso", "OptAlquileres" })
        for (auto& [i, o] : opcion(QString::fromLatin1(a)))
            o->setEnabled(false);
    for (const char* g : { "grdMermas", "grdDesmedros", "grdRegalias", "grdPerdidasExtraord", "grdOperAdministradas",
             "grdAdmistOperaciones", "grdAlquileres" })
        for (int i = 0; i <= 2; ++i)
            comandos(QString::fromLatin1(g))(i).setEnabled(false);
    for (int i = 0; i <= 3; ++i)
        comandos(QStringLiteral("grdPricipalesSocios"))(i).setEnabled(false);
    if (estado::gbRecuperar) {
        CmdValidar->setEnabled(false);
        CmdGrabar->setEnabled(false);
        TxtNumOrdenE(0).setEnabled(false);
        TxtNumOrdenE(1).setEnabled(false);
        frame(QStringLiteral("fraNOrden")).setEnabled(false);
    }
}

} // namespace returnform
