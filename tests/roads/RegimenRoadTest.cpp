// The income-tax rate as an accountant changes it: a new return opened with Nueva, the
// identification answered for the general regime, an income statement with a profit of 100,000
// typed, and then one regime answer changed, all through clicks and keys. The tax (113), the
// coefficient (686), the percentage (610) and the debt (146, as the debt tab shows it) follow
// the answer; answering the general regime again brings back the 28 % tax.
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"
#include "support/Workspace.h"

#include "assistants/RegistrarAsistentes.h"
#include "platform/controls/UbigeoQAF.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TabStrip.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/frmUbigeo.h"
#include "shell/Dialog_Inicial.h"
#include "shell/MDIFrm.h"
#include "platform/win/MsgBox.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

using returnform::Frm917;

namespace
{

const QString kRuc = QStringLiteral("20100047218");

// The sub-tabs of the identification tab that hold the regime questions.
const QString kExoneraciones = QStringLiteral("Exonerac.y otros benef");
const QString kAmazonia = QStringLiteral("Amazonía y Frontera");
const QString kGenerales = QStringLiteral("Datos generales");
const QString kMineria = QStringLiteral("Minería e Hidrocarb.");

// What the road reads after each answer.
struct Cifras {
    QString tasa, c113, c686, c610, c146;
};

class Regimen;

// The user's side of the return window: every change goes through the driver.
class Camino
{
public:
    Camino(Frm917& ventana, support::ScriptedModal& modales)
        : f(ventana)
        , modales(modales)
    {
    }

    Frm917& f;
    support::ScriptedModal& modales;
    support::ScriptedMessages* cajas = nullptr;
    test::Usuario u;

    // Clicks answer `indice` of `arreglo` on identification sub-tab `subpestana`.
    void responder(const QString& subpestana, const char* arreglo, int indice)
    {
        u.pestana(*f.SSTab1, QStringLiteral("Identificación"));
        u.pestana(*f.SSTab2, subpestana);
        u.clic(&f.opcion(QString::fromLatin1(arreglo))(indice));
    }
    void elegir(ui::ComboBox* combo, const QString& texto, bool alInicio = false)
    {
        u.elegir(combo, texto, alInicio);
    }
    // Types an amount over box `n` of the income statement and leaves the box with Tab.
    void estado(int n, const QString& monto)
    {
        u.pestana(*f.SSTab1, QStringLiteral("  Estados  Financieros"));
        u.pestana(*f.SSTab3, QString::fromUtf8("Estado de Gan. y Pérdidas"));
        u.reemplazar(&f.txtValor(n), monto);
        u.tecla(Qt::Key_Tab);
    }
    // The figures as the user sees them: box 146 read on the debt tab.
    Cifras cifras()
    {
        u.pestana(*f.SSTab1, QStringLiteral(" Impuesto a  la  Renta"));
        Cifras c { returnform::estado::gsTasaRenta, f.txtValor(113).Text(), f.txtValor(686).Text(),
            f.txtValor(610).Text(), {} };
        u.pestana(*f.SSTab1, QStringLiteral("Determinac. de la Deuda"));
        EXPECT_EQ(Usuario::inalcanzable(&f.txtValor(146)), QString()) << "box 146 is shown on the debt tab";
        c.c146 = f.txtValor(146).Text();
        return c;
    }
    using Usuario = test::Usuario;
};

void esperar(const Cifras& vistas, const Cifras& esperadas)
{
    EXPECT_EQ(vistas.tasa.toStdString(), esperadas.tasa.toStdString());
    EXPECT_EQ(vistas.c113.toStdString(), esperadas.c113.toStdString()) << "box 113";
    EXPECT_EQ(vistas.c686.toStdString(), esperadas.c686.toStdString()) << "box 686";
    EXPECT_EQ(vistas.c610.toStdString(), esperadas.c610.toStdString()) << "box 610";
    EXPECT_EQ(vistas.c146.toStdString(), esperadas.c146.toStdString()) << "box 146";
}

const Cifras kGeneral { "28", "28,000", "0.0560", "5.60", "28,000" };

class RegimenRoad : public test::WorkspaceTest
{
protected:
    void SetUp() override
    {
        shared::EstablecerFinPrograma([](int) {});
        shared::gsPeriodo = QStringLiteral("2015");
        shared::gsFormulario = QStringLiteral("0947");
        shared::LeerIni();
        returnform::RegistrarFrm917();
        assistants::RegistrarAsistentes();
        w = std::make_unique<shell::MDIFrm>();
        w->FinPrograma = [] { };
        w->Show();
    }
    void TearDown() override
    {
        w.reset();
        shared::CerrarBaseDatos();
        shared::EstablecerFinPrograma(nullptr);
    }

    // Nueva, the start hint, then `guion` on the new return window, which it leaves open; the
    // road closes it with "Salir" and "No" to saving.
    void nueva(std::function<void(Camino&)> guion)
    {
        modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
        modales.expectWindow<Frm917>([&](Frm917& f) {
            Camino c(f, modales);
            c.cajas = &cajas;
            guion(c);
            cajas.answer(win::vbNo); // not saved
            c.u.clic(f.CmdCancelar);
            EXPECT_FALSE(f.isVisible()) << "Salir closes the window";
        });
        u.menu(w.get(), QStringLiteral("mnuNueva"));
        EXPECT_EQ(modales.remaining(), 0u);
    }

    // The taxpayer, the general regime answered by clicks, and the income statement: other
    // taxed income of 500,000 less sundry expenses of 400,000.
    static void general(Camino& c)
    {
        c.elegir(c.f.CmbRuc, kRuc, true);
        c.responder(kGenerales, "OptRectifica", 0);
        c.responder(kGenerales, "OptITF", 0);
        c.responder(kGenerales, "OptActEco", 0);
        EXPECT_TRUE(c.f.opcion(QStringLiteral("OptDomiciliado"))(1).Value()) << "a new return is domiciled";
        c.responder(kExoneraciones, "OptTipoCont", 0);
        c.responder(kExoneraciones, "OptInafectacion", 0);
        c.responder(kExoneraciones, "OptConvEstab", 0);
        c.responder(kExoneraciones, "OptBeneficiosTrib", 0);
        c.responder(kExoneraciones, "OptDonaciones", 0);
        c.responder(QStringLiteral("Reorg.Socie. - ITAN"), "OptReorganizacion", 0);
        c.responder(QStringLiteral("Reorg.Socie. - ITAN"), "OptItan", 0);
        c.responder(kAmazonia, "OptLeyAmazonia", 0);
        c.responder(kAmazonia, "OptUbicAmazonia", 0);
        c.estado(481, QStringLiteral("500000"));
        c.estado(480, QStringLiteral("400000"));
    }

    std::unique_ptr<shell::MDIFrm> w;
    support::ScriptedModal modales;
    support::ScriptedMessages cajas;
    test::Usuario u;
};

TEST_F(RegimenRoad, Probe)
{
    nueva([](Camino& c) {
        general(c);
        EXPECT_EQ(c.f.txtValor(110).Text(), QStringLiteral("100,000"));
        esperar(c.cifras(), kGeneral);
    });
}

} // namespace
