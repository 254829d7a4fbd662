// The income-tax rate as an accountant changes it: a new return opened with Nueva, the
// identification answered for the general regime, an income statement with a profit of 100,000
// typed, and then one regime answer changed, all through clicks and keys. The tax (113), the
// coefficient (686), the percentage (610) and the debt (146, as the debt tab shows it) follow
// the answer; answering the general regime again brings back the 28 % tax.
#include "IdentificacionRoad.h"

#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"
#include "support/Workspace.h"

#include "assistants/RegistrarAsistentes.h"
#include "platform/controls/UbigeoQAF.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TabStrip.h"
#include "platform/win/MsgBox.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/frmUbigeo.h"
#include "shell/Dialog_Inicial.h"
#include "shell/MDIFrm.h"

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

// Box 146 as read while the debt tab is closed: the marker, then the box's text.
const QString kCerrada = QStringLiteral("closed:");

// What the road reads after each answer.
struct Cifras {
    QString tasa, c113, c686, c610, c146;
};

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
    // The item whose code (the text's last ten characters) is `codigo`.
    void elegirCodigo(ui::ComboBox* combo, const QString& codigo)
    {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).right(10).trimmed() == codigo)
                return elegir(combo, combo->itemText(i));
        ADD_FAILURE() << "no item of code " << codigo.toStdString();
    }
    // The first item that is not blank.
    void elegirPrimero(ui::ComboBox* combo)
    {
        for (int i = 0; i < combo->count(); ++i)
            if (!combo->itemText(i).trimmed().isEmpty())
                return elegir(combo, combo->itemText(i));
        ADD_FAILURE() << "an empty list " << combo->objectName().toStdString();
    }
    // Types the tax over box 113 and leaves it with Tab.
    void impuesto(const QString& monto)
    {
        abrir(2, " Impuesto a  la  Renta");
        u.reemplazar(&f.txtValor(113), monto);
        u.tecla(Qt::Key_Tab);
    }
    // The general regime answered again: each regime question still open and not "No" is
    // answered "No", until none is left (a "No" reopens the questions its "Si" closed).
    void volverAlGeneral()
    {
        struct Pregunta {
            int pestana; // of the identification sub-tabs
            const char* arreglo;
        };
        const Pregunta preguntas[] = { { 2, "OptTipoCont" }, { 2, "OptInafectacion" }, { 2, "OptConvEstab" },
            { 2, "OptBeneficiosTrib" }, { 2, "OptDonaciones" }, { 4, "OptUbicAmazonia" },
            { 4, "OptLeyAmazonia" } };
        for (bool cambio = true; cambio;) {
            cambio = false;
            for (auto [pestana, arreglo] : preguntas) {
                ui::OptionButton& no = f.opcion(QString::fromLatin1(arreglo))(0);
                if (!no.Value() && no.isEnabled() && f.SSTab2->TabVisible(pestana)) {
                    responder(f.SSTab2->TabCaption(pestana), arreglo, 0);
                    cambio = cambio || no.Value();
                }
            }
        }
    }
    // Types an amount over box `n` of the income statement and leaves the box with Tab.
    void estado(int n, const QString& monto)
    {
        u.pestana(*f.SSTab1, QStringLiteral("  Estados  Financieros"));
        u.pestana(*f.SSTab3, QString::fromUtf8("Estado de Gan. y Pérdidas"));
        u.reemplazar(&f.txtValor(n), monto);
        u.tecla(Qt::Key_Tab);
    }
    // Clicks tab `indice` of the main tab set; a tab the program refuses fails with the
    // messages it showed.
    bool abrir(int indice, const char* caption)
    {
        const size_t antes = cajas->count();
        u.pestana(*f.SSTab1, QString::fromUtf8(caption));
        if (f.SSTab1->Tab() == indice)
            return true;
        std::string vistos;
        for (size_t i = antes; i < cajas->count(); ++i)
            vistos += " \"" + cajas->boxes()[i].text.toStdString() + "\"";
        ADD_FAILURE() << "the tab \"" << caption << "\" did not open; messages:" << vistos;
        return false;
    }
    // The figures as the user sees them: box 146 read on the debt tab (or marked closed).
    Cifras cifras()
    {
        if (f.SSTab1->TabEnabled(2))
            abrir(2, " Impuesto a  la  Renta");
        Cifras c { returnform::estado::gsTasaRenta, f.txtValor(113).Text(), f.txtValor(686).Text(),
            f.txtValor(610).Text(), {} };
        if (!f.SSTab1->TabEnabled(4)) {
            c.c146 = kCerrada + f.txtValor(146).Text();
            return c;
        }
        if (abrir(4, "Determinac. de la Deuda"))
            EXPECT_EQ(Usuario::inalcanzable(&f.txtValor(146)).toStdString(), "")
                << "box 146 is shown on the debt tab";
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

class RegimenRoad : public roads::IdentificacionRoad
{
protected:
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

};

// --- One row per regime that changes the rate: the answer a user changes on the general
// return, what the return shows after it and, where the user types the tax, after typing it.

struct Fila {
    const char* nombre;
    std::function<void(Camino&)> cambiar;
    Cifras tras; // after the change
    const char* impuesto; // typed into box 113 when the regime leaves it to the user, or nullptr
    Cifras tecleado; // after typing it and leaving the box
};

void PrintTo(const Fila& f, std::ostream* os)
{
    *os << f.nombre;
}

class RegimenRoadTabla : public RegimenRoad, public ::testing::WithParamInterface<Fila>
{
};

// "Si" to the tax benefit, then the benefit of catalogue code `codigo` in its combo.
std::function<void(Camino&)> beneficio(const char* codigo)
{
    return [codigo](Camino& c) {
        c.responder(kExoneraciones, "OptBeneficiosTrib", 1);
        c.elegirCodigo(c.f.cboBeneficiosTrib, QString::fromLatin1(codigo));
    };
}

// One Amazon question answered "Si", the fiscal domicile in the Amazon, the zone, and a place
// of that zone chosen in the dialog of the "Ubigeo" button.
std::function<void(Camino&)> amazonia(const char* pregunta, int zona)
{
    return [pregunta, zona](Camino& c) {
        c.responder(kAmazonia, pregunta, 1);
        c.responder(kAmazonia, "OptDomFiscal", 1);
        c.responder(kAmazonia, "OptZona", zona);
        c.modales.expectWindow<shared::frmUbigeo>([&c](shared::frmUbigeo& d) {
            controls::UbigeoQAF& g = *d.UbigeoQAF1;
            for (ui::ComboBox* lista : { &g.cboDepartamento(), &g.cboProvincia(), &g.cboDistrito() })
                c.elegirPrimero(lista);
            c.u.boton(&d, QStringLiteral("Aceptar"));
        });
        c.u.boton(&c.f, QStringLiteral("Ubigeo"));
        EXPECT_EQ(c.modales.remaining(), 0u);
        EXPECT_EQ(c.f.TxtUbigeo->Text().size(), 6) << "the chosen place is shown";
        const std::pair<ui::TextBox*, const char*> registro[]
            = { { c.f.TxtOfReg, "Lima" }, { c.f.TxtFicha, "123" }, { c.f.TxtFolio, "45" },
                  { c.f.TxtAsiento, "6" }, { c.f.TxtActFijAmazonia, "80000" } };
        for (auto [caja, texto] : registro)
            c.u.reemplazar(caja, QString::fromLatin1(texto));
    };
}

// "Si" to the stability agreement, with the number of the form that reported it and "No" to
// accounts in foreign currency.
void convenio(Camino& c)
{
    c.responder(kExoneraciones, "OptConvEstab", 1);
    c.u.reemplazar(&c.f.txtValor(224), QStringLiteral("12345678"));
    c.responder(kExoneraciones, "OptContMonExt", 0);
}

const Fila kFilas[] = {
    // Totally exonerated, with its legal basis: no tax, no coefficient, no debt.
    { "exonerado",
        [](Camino& c) {
            c.responder(kExoneraciones, "OptTipoCont", 1);
            c.elegirPrimero(c.f.cboBaseLegalExonera);
        },
        { "0", "0", "0", "0", "0" }, nullptr, {} },
    // Unaffected, with its legal basis: no tax; the debt tab closes and its boxes are emptied.
    { "inafecto",
        [](Camino& c) {
            c.responder(kExoneraciones, "OptInafectacion", 1);
            c.elegirPrimero(c.f.cboBaseLegalInafecta);
        },
        { "28", "0", "0.0000", "1.5", kCerrada }, nullptr, {} },
    // Agrarian 15 %, frontier 10 %.
    { "agrario", beneficio("1"), { "15", "15,000", "0.0300", "3.00", "15,000" }, nullptr, {} },
    { "frontera", beneficio("3"), { "10", "10,000", "0.0200", "2.00", "10,000" }, nullptr, {} },
    // "Otros": the tax is the user's; the computed one stays until it is typed over.
    { "beneficio_otros",
        [](Camino& c) {
            beneficio("9")(c);
            c.u.reemplazar(&c.f.txtValor(201), QStringLiteral("Ley 12345"));
        },
        { "28", "28,000", "0.0560", "5.60", "28,000" }, "14000",
        { "28", "14000", "0.0280", "2.80", "14,000" } },
    // The Amazon regime: 10 % in zone 1, 5 % in zone 2, either question.
    { "amazonia_zona1", amazonia("OptLeyAmazonia", 0), { "10", "10,000", "0.0200", "2.00", "10,000" },
        nullptr, {} },
    { "amazonia_zona2", amazonia("OptUbicAmazonia", 1), { "5", "5,000", "0.0100", "1.00", "5,000" }, nullptr,
        {} },
    // A stability agreement: the tax is emptied for the user to type.
    // A stability agreement, with the number of the form that reported it and its currency
    // answers: box 113 is emptied for the user to type the tax (the coefficient stays until the
    // user leaves the box; the percentage goes to "0").
    { "convenio",
        [](Camino& c) {
            convenio(c);
            c.responder(kMineria, "OptHidrocarburos", 0);
        },
        { "28", "", "0.0560", "0", "0" }, "14000", { "28", "14000", "0.0280", "2.80", "14,000" } },
    // Under the agreement, with the tax typed, mining concessions or hydrocarbon contracts: the
    // income-tax tab closes and the debt follows the tax of the concessions' or contracts' annex,
    // which has no rows yet, instead of box 113.
    { "mineria",
        [](Camino& c) {
            convenio(c);
            c.responder(kMineria, "OptHidrocarburos", 0);
            c.impuesto(QStringLiteral("14000"));
            c.responder(kMineria, "OptMineria", 1);
            c.u.reemplazar(&c.f.txtValor(228), QStringLiteral("1"));
        },
        { "28", "14000", "0.0280", "2.80", "0" }, nullptr, {} },
    { "hidrocarburos",
        [](Camino& c) {
            convenio(c);
            c.responder(kMineria, "OptHidrocarburos", 0);
            c.impuesto(QStringLiteral("14000"));
            c.responder(kMineria, "OptHidrocarburos", 1);
            for (int n : { 275, 276, 277 })
                c.u.reemplazar(&c.f.txtValor(n), QStringLiteral("1"));
        },
        { "28", "14000", "0.0280", "2.80", "0" }, nullptr, {} },
};

TEST_P(RegimenRoadTabla, ElImpuestoSigueALaRespuestaYVuelveAlGeneral)
{
    const Fila& fila = GetParam();
    nueva([&](Camino& c) {
        general(c);
        esperar(c.cifras(), kGeneral);
        {
            SCOPED_TRACE("after the change");
            fila.cambiar(c);
            esperar(c.cifras(), fila.tras);
        }
        if (fila.impuesto) {
            SCOPED_TRACE("after typing the tax");
            c.impuesto(QString::fromLatin1(fila.impuesto));
            esperar(c.cifras(), fila.tecleado);
        }
        SCOPED_TRACE("back to the general regime");
        c.volverAlGeneral();
        esperar(c.cifras(), kGeneral);
    });
}

// The domicile condition is not a question of this return: its frame stays hidden and a new
// return is domiciled, so the non-domiciled rate (the tax typed by the user) is out of a user's
// reach here.
TEST_F(RegimenRoad, LaCondicionDeDomicilioNoSePregunta)
{
    nueva([](Camino& c) {
        general(c);
        auto& domicilio = c.f.opcion(QStringLiteral("OptDomiciliado"));
        EXPECT_TRUE(domicilio(1).Value());
        EXPECT_NE(test::Usuario::inalcanzable(&domicilio(0)), QString());
        EXPECT_TRUE(c.f.frame(QStringLiteral("Frame8")).isHidden());
    });
}

INSTANTIATE_TEST_SUITE_P(Regimenes, RegimenRoadTabla, ::testing::ValuesIn(kFilas),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
