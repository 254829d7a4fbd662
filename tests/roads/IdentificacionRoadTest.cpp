// The road of a new return answered by a user: every identification question clicked, every tab
// reached by its header, the income statement typed, saved with Grabar; reopened through
// Modificar it shows the same answers and the same enabled, locked and visible states; a change
// then closed by the title bar asks to save.
#include "IdentificacionRoad.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "shell/FrmContAbrir.h"

#include <QMap>

#include <map>
#include <string>
#include <typeinfo>

namespace roads
{
namespace
{

const QString kGrabadaConInconsistencias = QString::fromUtf8(
    "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser "
    "enviada a ZUVAN.");
const QString kPreguntaGuardar = QString::fromUtf8("¿La declaración ha sido modificada, desea guardar los cambios?");

// What a user sees of the identification: per option button, check box, combo, box and question
// caption, its value, own enabled state, lock and whether it is shown; per sub-tab, shown and
// enabled. The taxpayer fields differ by kind of return and are left out.
using Estado = std::map<std::string, std::string>;

Estado estadoIdentificacion(Frm917& f)
{
    QMap<QString, QString> e;
    QWidget* pagina = f.SSTab1->page(0);
    const auto estado = [](const QWidget* w) {
        return QStringLiteral("%1 %2").arg(ui::OwnEnabled(w) ? "on" : "off", w->isHidden() ? "hidden" : "shown");
    };
    QMap<QString, int> cuenta; // unnamed controls by their class, in the layout's order
    for (QWidget* w : pagina->findChildren<QWidget*>()) {
        if (w == f.CmbRuc || f.CmbRuc->isAncestorOf(w) || w == f.TxtNumRuc || w == f.TxtRazon)
            continue;
        const QString clase = QString::fromLatin1(typeid(*w).name());
        const QString nombre
            = w->objectName().isEmpty() ? QStringLiteral("%1 #%2").arg(clase).arg(cuenta[clase]++) : w->objectName();
        if (auto* o = dynamic_cast<ui::OptionButton*>(w))
            e[nombre] = QStringLiteral("%1 %2").arg(o->Value()).arg(estado(w));
        else if (auto* c = dynamic_cast<ui::CheckBox*>(w))
            e[nombre] = QStringLiteral("%1 %2").arg(c->Value()).arg(estado(w));
        else if (auto* c = dynamic_cast<ui::ComboBox*>(w))
            e[nombre] = QStringLiteral("\"%1\" %2").arg(c->currentText(), estado(w));
        else if (auto* t = dynamic_cast<ui::TextBox*>(w))
            e[nombre] = QStringLiteral("\"%1\" %2 %3").arg(t->Text(), estado(w), t->isReadOnly() ? "locked" : "open");
        else if (dynamic_cast<ui::Label*>(w) || dynamic_cast<ui::Frame*>(w) || dynamic_cast<ui::CommandButton*>(w))
            e[nombre] = estado(w);
    }
    for (int i = 0; i < f.SSTab2->Tabs(); ++i)
        e[QStringLiteral("SSTab2 tab %1").arg(i)]
            = QStringLiteral("%1 %2").arg(f.SSTab2->TabVisible(i) ? "shown" : "hidden",
                f.SSTab2->TabEnabled(i) ? "on" : "off");
    for (int i = 0; i < f.SSTab1->Tabs(); ++i)
        e[QStringLiteral("SSTab1 tab %1").arg(i)]
            = QStringLiteral("%1 %2").arg(f.SSTab1->TabVisible(i) ? "shown" : "hidden",
                f.SSTab1->TabEnabled(i) ? "on" : "off");
    Estado out;
    for (auto it = e.cbegin(); it != e.cend(); ++it)
        out[it.key().toStdString()] = it.value().toStdString();
    return out;
}

void compararEstados(const Estado& antes, const Estado& despues)
{
    EXPECT_EQ(antes.size(), despues.size());
    for (const auto& [nombre, valor] : antes) {
        const auto it = despues.find(nombre);
        EXPECT_EQ(it == despues.end() ? std::string("(missing)") : it->second, valor) << nombre;
    }
}

class IdentificacionRoadTest : public IdentificacionRoad
{
protected:
    // Every tab of `tabs` that a user can reach, by its header, then back to the first one.
    void recorrer(ui::TabStrip& tabs, const std::function<void(int)>& dentro = {})
    {
        for (int i = 0; i < tabs.Tabs(); ++i) {
            if (!tabs.TabVisible(i) || !tabs.TabEnabled(i))
                continue;
            u.pestana(tabs, tabs.TabCaption(i));
            EXPECT_EQ(tabs.Tab(), i) << tabs.objectName().toStdString() << " tab " << i;
            if (dentro)
                dentro(i);
        }
    }

    // The identification answered question by question.
    void contestar(Frm917& f)
    {
        contribuyente(f);
        responder(f, DatosGenerales, "OptRectifica", 0);
        responder(f, DatosGenerales, "OptITF", 0);
        responder(f, DatosGenerales, "OptActEco", 0);
        responder(f, Colaboracion, "OptColab", 0);
        responder(f, Exoneracion, "OptTipoCont", 0);
        responder(f, Exoneracion, "OptInafectacion", 0);
        responder(f, Exoneracion, "OptDonaciones", 0);
        responder(f, Exoneracion, "OptConvEstab", 0);
        // Without a stability agreement the currency questions stay closed.
        EXPECT_FALSE(f.opcion("OptContMonExt")(0).Enabled());
        EXPECT_FALSE(f.opcion("OptDecPagMonExt")(1).Enabled());
        // A benefit chosen, then given up: its heading and combo close again.
        responder(f, Exoneracion, "OptBeneficiosTrib", 1);
        ASSERT_GT(f.cboBeneficiosTrib->count(), 1);
        u.elegir(f.cboBeneficiosTrib, f.cboBeneficiosTrib->itemText(1));
        responder(f, Exoneracion, "OptBeneficiosTrib", 0);
        EXPECT_FALSE(f.Label1(9).Enabled());
        EXPECT_FALSE(f.cboBeneficiosTrib->Enabled());
        EXPECT_FALSE(f.txtValor(216).Enabled());
        if (f.SSTab2->TabVisible(Mineria)) {
            responder(f, Mineria, "OptMineria", 0);
            responder(f, Mineria, "OptHidrocarburos", 0);
        }
        if (f.SSTab2->TabVisible(Amazonia)) {
            responder(f, Amazonia, "OptLeyAmazonia", 0);
            responder(f, Amazonia, "OptUbicAmazonia", 0);
        }
        responder(f, Reorganizacion, "OptReorganizacion", 0);
        responder(f, Reorganizacion, "OptItan", 1);
        responder(f, Reorganizacion, "OptItanAnexo", 1);
        u.clic(&f.chkItanPagos(0));
        EXPECT_EQ(f.chkItanPagos(0).Value(), ui::vbChecked);
        // The transfer-pricing sub-tab is not offered in this period: the window hides it.
        EXPECT_FALSE(f.SSTab2->TabVisible(Precios));
    }

    // The income statement typed into the boxes a user types in.
    void estadoResultados(Frm917& f)
    {
        u.pestana(*f.SSTab1, f.SSTab1->TabCaption(1));
        u.pestana(*f.SSTab3, f.SSTab3->TabCaption(2));
        const std::pair<int, const char*> montos[]
            = { { 462, "2000" }, { 464, "300000" }, { 468, "10000" }, { 469, "20000" }, { 472, "5000" } };
        for (auto [n, monto] : montos)
            u.escribir(&f.txtValor(n), QString::fromLatin1(monto));
        u.clic(&f.txtValor(462)); // leaves the last box, then 462 for another tab
        u.pestana(*f.SSTab1, f.SSTab1->TabCaption(0));
    }
};

TEST_F(IdentificacionRoadTest, NuevaContestadaConClicsSeGrabaYVuelveIgual)
{
    Estado antes;
    QMap<int, QString> casillas;
    nueva([&](Frm917& f) {
        contestar(f);
        // Every tab by its header; leaving the identification runs its check, which passes.
        cajas.clear();
        recorrer(*f.SSTab2);
        recorrer(*f.SSTab1, [&](int i) {
            if (i == 1)
                recorrer(*f.SSTab3);
            if (i == 5) {
                recorrer(*f.SSTab4, [&](int j) {
                    if (j == 7)
                        recorrer(*f.SSTab6);
                    if (j == 8)
                        recorrer(*f.SSTab7);
                    if (j == 13)
                        recorrer(*f.sTabInvestigacion);
                });
            }
        });
        for (const auto& b : cajas.boxes())
            EXPECT_NE(b.icon, win::vbCritical) << b;
        estadoResultados(f);
        irA(f, DatosGenerales);
        for (int n : { 462, 463, 464, 466, 468, 469, 470, 472, 484 })
            casillas[n] = f.txtValor(n).Text();
        EXPECT_FALSE(casillas[463].isEmpty()) << "net sales follow the discounts";
        antes = estadoIdentificacion(f);

        cajas.clear();
        u.clic(f.CmdGrabar);
        ASSERT_GE(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, kGrabadaConInconsistencias);
        EXPECT_FALSE(f.AlgunCambio);
        u.clic(f.CmdCancelar);
    });
    ASSERT_EQ(modales.remaining(), 0u);
    const auto filas = [](const char* tabla) {
        return basic::CStr(shared::db().Lookup(
                               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D=?").arg(QLatin1String(tabla)),
                               { kRuc }))
            .toInt();
    };
    EXPECT_EQ(filas("CAB"), 1);
    EXPECT_GT(filas("DET"), 0);
    EXPECT_EQ(basic::CStr(shared::db().Lookup(QStringLiteral("SELECT ESTADO FROM CAB WHERE DOC_ID_D=?"), { kRuc })),
        QStringLiteral("9"));

    // Modificar: the stored list holds the return; it opens as it was saved.
    modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
    modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
        ASSERT_EQ(l.grdContrib->Columns(0).CellText(0), kRuc);
        u.clic(&l.CmdOpciones(0));
        u.clic(&l.CmdOpciones(1));
    });
    modales.expectWindow<Frm917>([&](Frm917& f) {
        irA(f, DatosGenerales);
        compararEstados(antes, estadoIdentificacion(f));
        for (auto it = casillas.cbegin(); it != casillas.cend(); ++it)
            EXPECT_EQ(f.txtValor(it.key()).Text().toStdString(), it.value().toStdString()) << "box " << it.key();
        EXPECT_FALSE(f.AlgunCambio);

        // A change, then the title bar's close: the save question, answered No.
        responder(f, Reorganizacion, "OptItanAnexo", 0);
        cajas.clear();
        cajas.answer(win::vbNo);
        u.cerrar(&f);
        ASSERT_GE(cajas.count(), 1u);
        EXPECT_EQ(cajas.boxes().front().text, kPreguntaGuardar);
        EXPECT_FALSE(f.isVisible());
    });
    u.menu(w.get(), QStringLiteral("mnuModificar"));
    EXPECT_EQ(modales.remaining(), 0u);
}

} // namespace
} // namespace roads
