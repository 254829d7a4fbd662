// The regime questions of the identification tab: tax benefits, stability agreement, the two
// Amazon questions and the Amazon zone. Each keeps its answer by its answer box, opens and
// closes what depends on it and has box 113 recomputed at the rate of the regime. The load
// replays the stored answers through these handlers with bCargando set, which skips the
// clearings and recomputations that would overwrite the loaded boxes.
#include "returnform/Frm917.h"

#include "shared/SharedState.h"

namespace returnform
{

namespace
{

QString Respuesta(int index)
{
    return index == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void Frm917::ConectarRegimen()
{
    ConectarOpciones({
        { "OptBeneficiosTrib", &Frm917::OptBeneficiosTrib_Click },
        { "OptConvEstab", &Frm917::OptConvEstab_Click },
        { "OptUbicAmazonia", &Frm917::OptUbicAmazonia_Click },
        { "OptLeyAmazonia", &Frm917::OptLeyAmazonia_Click },
        { "OptZona", &Frm917::OptZona_Click },
        { "OptDomiciliado", &Frm917::OptDomiciliado_Click },
        { "OptDomFiscal", &Frm917::OptDomFiscal_Click },
    });
    cboBaseLegalExonera->Click = [this] { cboBaseLegalExonera_Click(); };
    cboBaseLegalInafecta->Click = [this] { cboBaseLegalInafecta_Click(); };
    cboBeneficiosTrib->Click = [this] { cboBeneficiosTrib_Click(); };
    CmdZona1->Click = [this] { CmdZona1_Click(); };
    CmbZona->Click = [this] { CmbZona_Click(); };
    CmbZona->KeyPress = [this](int& keyAscii) { CmbZona_KeyPress(keyAscii); };
}

// --- Small switches shared by the regime handlers.

void Frm917::EtiquetasRegimen(std::initializer_list<int> indices, bool activas)
{
    for (int i : indices)
        if (ui::Label* l = Label1.find(i))
            l->setEnabled(activas);
}

void Frm917::MarcosRegimen(std::initializer_list<const char*> marcos, bool activos)
{
    for (const char* m : marcos)
        frame(QString::fromLatin1(m)).setEnabled(activos);
}

void Frm917::DesmarcarRegimen(const char* arreglo)
{
    for (auto& [i, o] : opcion(QString::fromLatin1(arreglo)))
        o->setValue(false);
}

bool Frm917::SoloNo(const char* arreglo) const
{
    return OpcionMarcada(arreglo, 0) && !OpcionMarcada(arreglo, 1);
}

bool Frm917::PestanaAmazoniaLibre() const
{
    return OpcionMarcada("OptDomiciliado", 1) && !OpcionMarcada("OptDomiciliado", 0) && SoloNo("OptTipoCont")
        && SoloNo("OptInafectacion") && SoloNo("OptConvEstab");
}

void Frm917::PestanaAmazonia(bool activa)
{
    SSTab2->setTabVisible(4, activa);
    SSTab2->setTabEnabled(4, activa);
}

void Frm917::AbrirTexto(ui::TextBox& t)
{
    t.setEnabled(true);
    PintarFondo(t, Qt::white);
}

void Frm917::CerrarTexto(ui::TextBox& t)
{
    t.setText(QString());
    t.setEnabled(false);
    PintarFondo(t, ColorBoton());
}

// The zone label, the registry and the fixed-asset fields with their labels.
void Frm917::CamposAmazonia(bool activos)
{
    EtiquetasRegimen({ 14, 20, 18, 19, 22, 24, 23 }, activos);
    for (ui::TextBox* t : { TxtOfReg, TxtFicha, TxtFolio, TxtAsiento, TxtActFijAmazonia }) {
        if (activos)
            AbrirTexto(*t);
        else
            CerrarTexto(*t);
    }
}

// Either Amazon question answered "Si": the fiscal-domicile question is asked again and the
// zone must be chosen again; the loaded geographic code stays during the load.
void Frm917::AbrirRegimenAmazonia()
{
    MarcosRegimen({ "Frame20", "Frame28", "Frame22", "Frame23" }, true);
    EtiquetasRegimen({ 13 }, true);
    DesmarcarRegimen("OptDomFiscal");
    HabilitarPregunta("OptDomFiscal", true);
    DesmarcarRegimen("OptZona");
    HabilitarPregunta("OptZona", false);
    CmdZona1->setEnabled(false);
    if (!bCargando)
        TxtUbigeo->setText(QString());
    CamposAmazonia(true);
}

void Frm917::CerrarRegimenAmazonia()
{
    MarcosRegimen({ "Frame20", "Frame28", "Frame22", "Frame23" }, false);
    EtiquetasRegimen({ 13 }, false);
    DesmarcarRegimen("OptDomFiscal");
    HabilitarPregunta("OptDomFiscal", false);
    DesmarcarRegimen("OptZona");
    HabilitarPregunta("OptZona", false);
    CmdZona1->setEnabled(false);
    CamposAmazonia(false);
}

// --- The handlers.

void Frm917::OptBeneficiosTrib_Click(int index)
{
    if (index == 0) {
        EtiquetasRegimen({ 9 }, false);
        AlgunCambio = true;
        cboBeneficiosTrib->setEnabled(false);
        PintarFondo(*cboBeneficiosTrib, ColorBoton());
        // Clearing a chosen benefit runs the combo's handler with the empty code.
        cboBeneficiosTrib->setListIndex(-1);
        CerrarTexto(txtValor(201));
        if (PestanaAmazoniaLibre())
            PestanaAmazonia(true);
    } else if (index == 1) {
        EtiquetasRegimen({ 9 }, true);
        cboBeneficiosTrib->setEnabled(true);
        PintarFondo(*cboBeneficiosTrib, Qt::white);
        AlgunCambio = true;
        PestanaAmazonia(CodigoBeneficio() != QLatin1String("1"));
    }
    Calcular113();
    if (!bCargando)
        RefrescarPor();
}

void Frm917::OptConvEstab_Click(int index)
{
    sRespuesta[804].clear();
    if (index == 0)
        ConvenioNo();
    else if (index == 1)
        ConvenioSi();
    Calcular113();
}

void Frm917::ConvenioNo()
{
    sRespuesta[804] = Respuesta(0);
    CerrarTexto(txtValor(224));
    EtiquetasRegimen({ 46, 30 }, false);
    MarcosRegimen({ "Frame16" }, false);
    HabilitarPregunta("OptContMonExt", false);
    DesmarcarRegimen("OptContMonExt");
    EtiquetasRegimen({ 31 }, false);
    MarcosRegimen({ "Frame32" }, false);
    HabilitarPregunta("OptDecPagMonExt", false);
    DesmarcarRegimen("OptDecPagMonExt");
    if (!bCargando)
        Calcular505_138y139();

    OptHidrocarburos_Click(0);
    EtiquetasRegimen({ 41 }, false);
    HabilitarPregunta("OptHidrocarburos", false);
    DesmarcarRegimen("OptHidrocarburos");
    SSTab3->setTabVisible(5, false);
    OptMineria_Click(0);
    EtiquetasRegimen({ 44 }, false);
    HabilitarPregunta("OptMineria", false);
    DesmarcarRegimen("OptMineria");
    SSTab3->setTabVisible(4, false);

    SSTab2->setTabEnabled(3, false);
    SSTab2->setTabVisible(3, false);
    PestanaAmazonia(true);
    AlgunCambio = true;

    EtiquetasRegimen({ 6 }, true);
    OptBeneficiosTrib_Click(0);
    DesmarcarRegimen("OptBeneficiosTrib");
    HabilitarPregunta("OptBeneficiosTrib", false);
    EtiquetasRegimen({ 9 }, true);
    if (OpcionMarcada("OptDomiciliado", 1)) {
        HabilitarPregunta("OptBeneficiosTrib", true);
        cboBeneficiosTrib->setEnabled(true);
        PintarFondo(*cboBeneficiosTrib, Qt::white);
        EtiquetasRegimen({ 36 }, true);
        AbrirTexto(txtValor(201));
    }
}

void Frm917::ConvenioSi()
{
    sRespuesta[804] = Respuesta(1);
    AbrirTexto(txtValor(224));
    EtiquetasRegimen({ 46, 30, 31 }, true);
    MarcosRegimen({ "Frame16", "Frame32" }, true);
    HabilitarPregunta("OptContMonExt", true);

    SSTab2->setTabVisible(4, false);
    if (!bCargando)
        Calcular505_138y139();
    // Under an agreement the taxpayer types the tax (Calcular113 leaves box 113 open).
    const bool exonerado = sRespuesta.value(803) == QLatin1String("1") || OpcionMarcada("OptTipoCont", 1);
    if (!exonerado && !bCargando)
        txtValor(113).setText(QString());

    HabilitarPregunta("OptHidrocarburos", true);
    DesmarcarRegimen("OptHidrocarburos");
    SSTab3->setTabVisible(5, false);
    EtiquetasRegimen({ 44 }, false);
    HabilitarPregunta("OptMineria", false);
    DesmarcarRegimen("OptMineria");
    SSTab3->setTabVisible(4, false);

    SSTab2->setTabVisible(3, true);
    SSTab2->setTabEnabled(3, true);
    PestanaAmazonia(false);

    OptBeneficiosTrib_Click(0);
    DesmarcarRegimen("OptBeneficiosTrib");
    HabilitarPregunta("OptBeneficiosTrib", false);
    AlgunCambio = true;
    if (!bCargando)
        txtValor(610).setText(QStringLiteral("0"));
}

void Frm917::OptUbicAmazonia_Click(int index)
{
    sRespuesta[809].clear();
    if (index == 1) {
        sRespuesta[809] = Respuesta(1);
        DesmarcarRegimen("OptLeyAmazonia");
        HabilitarPregunta("OptLeyAmazonia", false);
        EtiquetasRegimen({ 12 }, false);
        MarcosRegimen({ "Frame19" }, false);
        AbrirRegimenAmazonia();
    } else if (index == 0) {
        // The regime frames and their data stay as they are.
        sRespuesta[809] = Respuesta(0);
        HabilitarPregunta("OptLeyAmazonia", true);
        EtiquetasRegimen({ 12 }, true);
        MarcosRegimen({ "Frame19" }, true);
    }
    AlgunCambio = true;
    Calcular113();
}

void Frm917::OptLeyAmazonia_Click(int index)
{
    sRespuesta[810].clear();
    if (index == 0) {
        sRespuesta[810] = Respuesta(0);
        MarcosRegimen({ "Frame21" }, true);
        EtiquetasRegimen({ 17 }, true);
        HabilitarPregunta("OptUbicAmazonia", true);
        shared::gsCodUbigeo.clear();
        TxtUbigeo->setText(QString());
        CerrarRegimenAmazonia();
        AlgunCambio = true;
        // The border-zone benefit excludes the Amazon commerce regime.
        if (CodigoBeneficio() == QLatin1String("3")) {
            auto& ubicacion = opcion(QStringLiteral("OptUbicAmazonia"));
            ubicacion(0).setValue(true);
            ubicacion(1).setValue(false);
            HabilitarPregunta("OptUbicAmazonia", false);
        }
    } else if (index == 1) {
        sRespuesta[810] = Respuesta(1);
        MarcosRegimen({ "Frame21" }, false);
        EtiquetasRegimen({ 17 }, false);
        DesmarcarRegimen("OptUbicAmazonia");
        HabilitarPregunta("OptUbicAmazonia", false);
        AbrirRegimenAmazonia();
        AlgunCambio = true;
    }
    Calcular113();
}

// A code chosen for one zone is dropped when the zone changes and kept when the same zone is
// selected again.
void Frm917::OptZona_Click(int index)
{
    const QString antes = sRespuesta.value(811);
    if (index == 0 || index == 1) {
        if (antes == Respuesta(1 - index))
            shared::gsCodUbigeo.clear();
        sRespuesta[811] = Respuesta(index);
        TxtUbigeo->setText(shared::gsCodUbigeo);
        CmdZona1->setEnabled(true);
    }
    Calcular113();
    if (!bCargando) {
        RefrescarPor();
        // The zone is a stored answer: changing it asks to save on leaving.
        AlgunCambio = true;
    }
}

} // namespace returnform
