// Mining concessions and hydrocarbon contracts under stability agreements, and the loss
// carry-forward systems. The two annex questions exclude each other: a "Si" shows that
// annex's tab, closes the other question, the tax-benefit question and the income-tax tab.
// The carry-forward answers only keep the chosen system (A "0", B "1").
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/win/MsgBox.h"

#include <array>

namespace returnform
{

namespace
{

// The boxes, captions and tab of each annex question.
struct Concesion {
    const char* arreglo;
    std::array<int16_t, 3> cajas; // 0: none
    std::array<int, 3> etiquetas; // Label1 indexes of the boxes' captions (Label11 aside)
    int pregunta; // Label1 index of the question
    int pestana; // SSTab3 tab of the annex list
};

const Concesion kMineria { "OptMineria", { 228, 238, 0 }, { 43, 0, 0 }, 44, 4 };
const Concesion kHidrocarburos { "OptHidrocarburos", { 275, 276, 277 }, { 40, 42, 38 }, 41, 5 };

} // namespace

void Frm917::ConectarMineria()
{
    ConectarOpciones({ { "OptMineria", &Frm917::OptMineria_Click },
        { "OptHidrocarburos", &Frm917::OptHidrocarburos_Click },
        { "OptArrastre2005", &Frm917::OptArrastre2005_Click },
        { "optArrastreMin", &Frm917::optArrastreMin_Click },
        { "optArrastreHid", &Frm917::optArrastreHid_Click } });
    ConectarListasMineria();
}

void Frm917::BloqueoBeneficios()
{
    HabilitarEtiqueta(6, false);
    CerrarPregunta("OptBeneficiosTrib");
    HabilitarEtiqueta(9, false);
    cboBeneficiosTrib->setListIndex(-1);
    cboBeneficiosTrib->setEnabled(false);
    PintarFondo(*cboBeneficiosTrib, ColorBoton());
    HabilitarEtiqueta(35, false);
    HabilitarEtiqueta(36, false);
    CerrarCaja(201);
}

void Frm917::OptMineria_Click(int index)
{
    RespuestaConcesion(true, index);
}

void Frm917::OptHidrocarburos_Click(int index)
{
    RespuestaConcesion(false, index);
}

void Frm917::RespuestaConcesion(bool mineria, int index)
{
    const Concesion& propia = mineria ? kMineria : kHidrocarburos;
    const Concesion& otra = mineria ? kHidrocarburos : kMineria;
    const auto etiquetas = [&](bool activas) {
        for (int e : propia.etiquetas)
            if (e)
                HabilitarEtiqueta(e, activas);
        if (mineria && Label11)
            Label11->setEnabled(activas);
    };
    if (index == 0) {
        for (int16_t n : propia.cajas)
            if (n)
                CerrarCaja(n);
        etiquetas(false);
        HabilitarEtiqueta(otra.pregunta, true);
        HabilitarPregunta(otra.arreglo, true);
        SSTab3->setTabVisible(propia.pestana, false);
        SSTab1->setTabEnabled(2, true);
        // Only the mining "No" reopens the credits tab.
        if (mineria)
            SSTab1->setTabEnabled(3, true);
    } else if (index == 1) {
        for (int16_t n : propia.cajas)
            if (n)
                AbrirCaja(n);
        etiquetas(true);
        if (mineria)
            OptHidrocarburos_Click(0);
        else
            OptMineria_Click(0);
        HabilitarEtiqueta(otra.pregunta, false);
        CerrarPregunta(otra.arreglo);
        SSTab3->setTabVisible(otra.pestana, false);
        SSTab3->setTabVisible(propia.pestana, true);
        BloqueoBeneficios();
        SSTab1->setTabEnabled(2, false);
        // Box 142 stays open (with its value) only while an annex has reinvestment amounts.
        if (!bCargando && !estado::gbReinversion)
            CerrarCaja(142);
    }
    // The annex answers are part of the return: a change by the user asks to be saved.
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::optArrastreMin_Click(int index)
{
    sRespuesta[444] = index == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::optArrastreHid_Click(int index)
{
    optArrastreMin_Click(index);
}

// The choice is confirmed whenever it is made while the buttons are shown, also from code.
void Frm917::OptArrastre2005_Click(int index)
{
    sRespuesta[880] = index == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (!bCargando)
        AlgunCambio = true;
    auto& a = opcion(QStringLiteral("OptArrastre2005"));
    if (!a(0).Visible())
        return;
    win::MsgBox(QString::fromUtf8("Usted está optando por el sistema de arrastre ")
            + (a(0).Value() ? QStringLiteral("A") : QStringLiteral("B")),
        win::vbInformation | win::vbOKOnly, Caption());
}

} // namespace returnform
