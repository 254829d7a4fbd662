// The handlers that the opening fires, and the stand-ins of the steps that the box-entry,
// calculation, annex-list and trial-balance subsystems fill in (each named below).
#include "returnform/Frm917.h"
#include "returnform/EstadoDeclaracion.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "shared/SharedState.h"

namespace returnform {

namespace {

// Answer box -> yes/no option array; the stored "0"/"1" (or code) is the option's index.
const std::pair<int, const char*> kRespuestas[] = {
    {807, "OptDomiciliado"},   {803, "OptTipoCont"},     {217, "OptInafectacion"},   {819, "OptDonaciones"},
    {804, "OptConvEstab"},     {813, "OptContMonExt"},   {816, "OptDecPagMonExt"},   {802, "OptBeneficiosTrib"},
    {822, "OptMineria"},       {820, "OptHidrocarburos"}, {810, "OptLeyAmazonia"},   {809, "OptUbicAmazonia"},
    {860, "OptDomFiscal"},     {811, "OptZona"},          {823, "OptReorganizacion"}, {824, "OptItan"},
    {825, "OptItanAnexo"},     {821, "OptActEco"},        {878, "OptITF"},            {829, "OptAlquileres"},
    {874, "OptMermas"},        {873, "OptDesmedros"},     {875, "OptRegalias"},       {827, "OptPerdidaExtraord"},
    {780, "Opttecno"},
};

} // namespace

void Frm917::ConectarEventos()
{
    txtValor.on(&ui::TextBox::Change, [this](int n) { TxtValor_Change(n); });
    TxtRazon->Change = [this] { TxtRazon_Change(); };
    TxtUbigeo->Change = [this] { TxtUbigeo_Change(); };
    OptRectifica.on(&ui::OptionButton::Click, [this](int i) { OptRectifica_Click(i); });
    OptITF.on(&ui::OptionButton::Click, [this](int i) { OptITF_Click(i); });
    OptActEco.on(&ui::OptionButton::Click, [this](int i) { OptActEco_Click(i); });
    CmdCancelar->Click = [this] { Unload(); };
    ConectarCambios();
    ConectarEntrada();
    ConectarGrabar();
}

// The change chains of the box (Frm917Cambios.cpp), then the unsaved-changes mark, which the
// load does not set.
void Frm917::TxtValor_Change(int n)
{
    CambiosCasilla(n);
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::TxtRazon_Change()
{
    if (CargaDeclaracion())
        return;
    for (int16_t n : ListaCasillas())
        if (n < 359 || n > 390)
            txtValor(n).setText(QString());
}

void Frm917::TxtUbigeo_Change()
{
    shared::gsCodUbigeo = basic::Trim(TxtUbigeo->Text());
}

void Frm917::OptRectifica_Click(int index)
{
    sRespuesta[5] = index == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (index == 1) {
        ChkRenta->setEnabled(true);
        ChkITF->setEnabled(true);
    } else {
        ChkRenta->setValue(ui::vbUnchecked);
        ChkITF->setValue(ui::vbUnchecked);
        ChkRenta->setEnabled(false);
        ChkITF->setEnabled(false);
    }
}

void Frm917::OptITF_Click(int index)
{
    SSTab1->setTabEnabled(6, index == 1);
}

void Frm917::OptActEco_Click(int index)
{
    SSTab3->setTabVisible(3, index == 1);
}

// Identification and answers. For a stored or sent return the RUC and the name (whose change
// loads the stored boxes), then the stored answers replayed into their option arrays; for a
// new return the taxpayer combo.
void Frm917::pCargaIdent(int16_t accion)
{
    if (accion == 0) {
        pCargaContribuyentes();
        return;
    }
    TxtNumRuc->setText(sRuc);
    TxtRazon->setText(sRazon);
    for (const auto& [caja, nombre] : kRespuestas) {
        const QString v = sRespuesta.value(caja);
        if (v.isEmpty())
            continue;
        auto& arr = opcion(QString::fromLatin1(nombre));
        if (auto* o = arr.find(int(basic::Val(v))))
            o->setValue(true);
    }
    for (auto [caja, i] : {std::pair{826, 0}, std::pair{828, 1}})
        if (!sRespuesta.value(caja).isEmpty())
            chkItanPagos(i).setValue(int(basic::Val(sRespuesta.value(caja))));
    estado::gsPlan = sRespuesta.value(870).isEmpty() ? QStringLiteral("2") : sRespuesta.value(870);
}


// Stand-in of the annex working tables (families of the box details, partners, losses,
// mining, hydrocarbons and the form's own annexes): filled in by the annex subsystem.
void Frm917::CargarAnexos() { }

// Stand-in of the trial-balance working table at opening.
void Frm917::BalanceApertura() { }

// Closing states of the load: what the opening itself guarantees.
void Frm917::EstadosFinales()
{
    AlgunCambio = false;
    setMousePointer(0);
    Calcular113();
    if (!basic::Trim(sValor120).isEmpty())
        txtValor(120).setText(sValor120);
    Activar120();
    bHayBalance = false;
    AyudaGeneral();
    // The steps above recompute boxes; the return is unchanged when the window opens.
    AlgunCambio = false;
}

} // namespace returnform
