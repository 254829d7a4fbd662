#pragma once

// The fixture of the identification roads: the main window, the user driver, scripted modal
// windows and message boxes, and the moves a user makes on the return window (a tab by its
// header, a question by its option, a box by typing into it).
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"
#include "support/VentanasRegistradas.h"
#include "support/Workspace.h"

#include "annexes/RegistrarAnexos.h"
#include "assistants/RegistrarAsistentes.h"
#include "platform/ui/TabStrip.h"
#include "returnform/Frm917.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shell/Dialog_Inicial.h"
#include "shell/MDIFrm.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace roads
{

using returnform::Frm917;

inline const QString kRuc = QStringLiteral("20100047218");

// The identification sub-tabs, by SSTab2 index.
enum SubPestana { DatosGenerales = 0, Colaboracion, Exoneracion, Mineria, Amazonia, Reorganizacion, Precios };

class IdentificacionRoad : public test::WorkspaceTest
{
protected:
    support::VentanasRegistradas ventanasRegistradas;

    void SetUp() override
    {
        shared::EstablecerFinPrograma([](int) {});
        shared::gsPeriodo = QStringLiteral("2015");
        shared::gsFormulario = QStringLiteral("0947");
        shared::LeerIni();
        returnform::RegistrarFrm917();
        assistants::RegistrarAsistentes();
        annexes::RegistrarAnexos();
        w = std::make_unique<shell::MDIFrm>();
        w->FinPrograma = [] {};
        w->Show();
    }
    void TearDown() override
    {
        w.reset();
        shared::CerrarBaseDatos();
        shared::EstablecerFinPrograma(nullptr);
    }

    // Menu Nueva: the start hint is accepted and `guion` works the return window.
    void nueva(std::function<void(Frm917&)> guion)
    {
        modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
        modales.expectWindow<Frm917>(std::move(guion));
        u.menu(w.get(), QStringLiteral("mnuNueva"));
    }

    // The identification tab and its sub-tab `sub`, each by its header when not already there.
    void irA(Frm917& f, int sub)
    {
        if (f.SSTab1->Tab() != 0)
            u.pestana(*f.SSTab1, f.SSTab1->TabCaption(0));
        if (f.SSTab2->Tab() != sub)
            u.pestana(*f.SSTab2, f.SSTab2->TabCaption(sub));
    }
    void mostrar(QWidget* w) { u.mostrar(w); }
    // Answers a question by a click on its option.
    void responder(Frm917& f, int sub, const char* arreglo, int indice)
    {
        irA(f, sub);
        u.clic(&f.opcion(QString::fromLatin1(arreglo))(indice));
    }
    // The taxpayer of a new return, from the list of CmbRuc.
    void contribuyente(Frm917& f, const QString& ruc = kRuc)
    {
        irA(f, DatosGenerales);
        u.elegir(f.CmbRuc, ruc, true);
    }

    std::unique_ptr<shell::MDIFrm> w;
    support::ScriptedMessages cajas;
    support::ScriptedModal modales;
    test::Usuario u;
};

} // namespace roads
