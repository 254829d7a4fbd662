// The taxpayer's domicile (a non-domiciled taxpayer answers none of the regime questions),
// the Amazon fiscal domicile with its zone and geographic code, and the accountant's
// professional-body zone.
#include "returnform/Frm917.h"

#include "platform/basic/Strings.h"
#include "platform/ui/ModalRunner.h"
#include "shared/EnviarTab.h"
#include "shared/Llenadores.h"
#include "shared/SharedState.h"
#include "shared/frmUbigeo.h"

namespace returnform
{

namespace
{

// The regime questions that a non-domiciled taxpayer does not answer.
constexpr const char* kPreguntasDomicilio[] = { "OptTipoCont", "OptConvEstab", "OptBeneficiosTrib" };

} // namespace

void Frm917::OptDomiciliado_Click(int index)
{
    if (index == 0) {
        sRespuesta[807] = QStringLiteral("0");
        EjecutarClick("OptInafectacion", 0);
        SSTab2->setTabVisible(4, false);
        MarcosRegimen({ "Frame12", "Frame14", "Frame15" }, false);
        // Each "No" runs its handler (when it was not selected), then the three go blank.
        for (const char* p : kPreguntasDomicilio)
            opcion(QString::fromLatin1(p))(0).setValue(true);
        for (int i : { 0, 1 })
            for (const char* p : kPreguntasDomicilio)
                opcion(QString::fromLatin1(p))(i).setEnabled(false);
        DesmarcarRegimen("OptContMonExt");
        EtiquetasRegimen({ 4, 6, 7, 47, 48, 49, 50 }, false);
        for (int i : { 0, 1 })
            for (const char* p : kPreguntasDomicilio)
                opcion(QString::fromLatin1(p))(i).setValue(false);
        if (!bCargando)
            txtValor(113).setText(QString());
        MarcosRegimen({ "Frame40" }, false);
        EjecutarClick("OptReorganizacion", 0);
        HabilitarPregunta("OptReorganizacion", false);
        DesmarcarRegimen("OptReorganizacion");
        HabilitarPregunta("OptInafectacion", false);
        PestanaAmazonia(false);
    } else if (index == 1) {
        sRespuesta[807] = QStringLiteral("1");
        MarcosRegimen({ "Frame12", "Frame14", "Frame15" }, true);
        EtiquetasRegimen({ 4, 6, 7, 47, 48, 49, 50 }, true);
        for (int i : { 0, 1 })
            for (const char* p : kPreguntasDomicilio)
                opcion(QString::fromLatin1(p))(i).setEnabled(true);
        HabilitarPregunta("OptInafectacion", true);
        // The stability agreement is not part of this test.
        if (SoloNo("OptInafectacion") && SoloNo("OptTipoCont") && SoloNo("OptBeneficiosTrib"))
            PestanaAmazonia(true);
        MarcosRegimen({ "Frame40" }, true);
        HabilitarPregunta("OptReorganizacion", true);
        if (OpcionMarcada("OptReorganizacion", 0))
            EjecutarClick("OptReorganizacion", 0);
        else if (OpcionMarcada("OptReorganizacion", 1))
            EjecutarClick("OptReorganizacion", 1);
    }
    Calcular113();
    // The domicile is a stored answer (box 807): changing it asks to save on leaving.
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::OptDomFiscal_Click(int index)
{
    sRespuesta[860].clear();
    if (index == 0) {
        sRespuesta[860] = QStringLiteral("0");
        shared::gsCodUbigeo.clear();
        TxtUbigeo->setText(QString());
        MarcosRegimen({ "Frame22", "Frame23" }, false);
        EtiquetasRegimen({ 13 }, false);
        DesmarcarRegimen("OptZona");
        CmdZona1->setEnabled(false);
        HabilitarPregunta("OptZona", false);
        CamposAmazonia(false);
        AlgunCambio = true;
    } else if (index == 1) {
        // The zone must be chosen again; the geographic code stays until it is.
        sRespuesta[860] = QStringLiteral("1");
        MarcosRegimen({ "Frame22", "Frame23" }, true);
        EtiquetasRegimen({ 13 }, true);
        DesmarcarRegimen("OptZona");
        CmdZona1->setEnabled(false);
        HabilitarPregunta("OptZona", true);
        CamposAmazonia(true);
        AlgunCambio = true;
        Zona2SegunBeneficio();
    }
    Calcular113();
}

void Frm917::CmdZona1_Click()
{
    shared::gbUbigeoDetalle = false;
    shared::gsZonaUbigeo = OpcionMarcada("OptZona", 0) ? QStringLiteral("1")
        : OpcionMarcada("OptZona", 1)                  ? QStringLiteral("2")
                                                       : QString();
    shared::frmUbigeo dialogo;
    dialogo.Load();
    dialogo.setCaption(QStringLiteral("Ubigeo Zona ") + shared::gsZonaUbigeo);
    // Closing it activates this window again, which writes gsCodUbigeo into TxtUbigeo.
    ui::ShowModal(dialogo, this);
}

void Frm917::CmbZona_Click()
{
    shared::AnchoComboFijo(this, *CmbZona, 40);
    txtValor(209).setText(basic::Right(CmbZona->Text(), 2));
    AlgunCambio = true;
}

void Frm917::CmbZona_KeyPress(int& keyAscii)
{
    if (keyAscii == 13)
        shared::EnviarTab(QStringLiteral("TAB"), CmbZona);
}

} // namespace returnform
