// The identification-tab check met by a user: a new return answered but for one question; a
// click on another tab's header brings the identification back with that question's message;
// the user answers it there (it must be open to a click) and the tab is left.
#include "IdentificacionRoad.h"

#include "platform/win/MsgBox.h"

#include <functional>
#include <vector>

namespace roads
{
namespace
{

class ValidaPestanaRoad : public IdentificacionRoad
{
public:
    using Paso = std::function<void(ValidaPestanaRoad&, Frm917&)>;

    void si(Frm917& f, int sub, const char* arreglo) { responder(f, sub, arreglo, 1); }
    void no(Frm917& f, int sub, const char* arreglo) { responder(f, sub, arreglo, 0); }
    // The first item of a combo that is not blank.
    void primero(Frm917& f, int sub, ui::ComboBox* c)
    {
        irA(f, sub);
        for (int i = 0; i < c->count(); ++i)
            if (!c->itemText(i).trimmed().isEmpty()) {
                u.elegir(c, c->itemText(i));
                return;
            }
        ADD_FAILURE() << "empty combo " << c->objectName().toStdString();
    }
    void check(Frm917& f, int sub, ui::CheckBox* c)
    {
        irA(f, sub);
        u.clic(c);
    }
    // A click on the header of the financial-statements tab.
    void salir(Frm917& f) { u.pestana(*f.SSTab1, f.SSTab1->TabCaption(1)); }
    using IdentificacionRoad::cajas;
    using IdentificacionRoad::contribuyente;
};

using T = ValidaPestanaRoad;

// The questions a new return leaves open, each answered "No" (the taxpayer: chosen).
const std::vector<std::pair<const char*, T::Paso>> kBase = {
    { "ruc", [](T& t, Frm917& f) { t.contribuyente(f); } },
    { "itf", [](T& t, Frm917& f) { t.no(f, DatosGenerales, "OptITF"); } },
    { "donaciones", [](T& t, Frm917& f) { t.no(f, Exoneracion, "OptDonaciones"); } },
    { "beneficios", [](T& t, Frm917& f) { t.no(f, Exoneracion, "OptBeneficiosTrib"); } },
    { "reorganizacion", [](T& t, Frm917& f) { t.no(f, Reorganizacion, "OptReorganizacion"); } },
    { "itan", [](T& t, Frm917& f) { t.no(f, Reorganizacion, "OptItan"); } },
};

struct Fila {
    const char* que;
    const char* sinContestar; // the base answer left out ("" none)
    T::Paso antes; // answers given after the base ones
    QString mensaje;
    int subpestana; // where the check brings the user back (-1: the sub-tab is left as it is)
    T::Paso contestar;
};

TEST_F(ValidaPestanaRoad, CadaPreguntaSinContestarSeAvisaYSeContestaAhi)
{
    const T::Paso nada = [](T&, Frm917&) {};
    const std::vector<Fila> filas = {
        // Without a taxpayer the other sub-tabs refuse a click: their questions wait for it.
        { "taxpayer", "ruc", nada, "Debe seleccionar un Contribuyente.", DatosGenerales,
            [](T& t, Frm917& f) {
                t.contribuyente(f);
                for (const auto& [nombre, paso] : kBase)
                    if (QLatin1String(nombre) != QLatin1String("ruc") && QLatin1String(nombre) != QLatin1String("itf"))
                        paso(t, f);
            } },
        { "15% question", "itf", nada,
            "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en "
            "efectivo o Medios de Pago.",
            -1, [](T& t, Frm917& f) { t.no(f, DatosGenerales, "OptITF"); } },
        { "donations", "donaciones", nada,
            QString::fromUtf8("Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo "
                              "dispuesto en el literal x) del artículo 37° del TUO del Impuesto a la Renta."),
            Exoneracion, [](T& t, Frm917& f) { t.si(f, Exoneracion, "OptDonaciones"); t.no(f, Exoneracion, "OptDonaciones"); } },
        { "tax benefits", "beneficios", nada, "Indique si esta acogido o no a Beneficios Tributarios", Exoneracion,
            [](T& t, Frm917& f) { t.no(f, Exoneracion, "OptBeneficiosTrib"); } },
        { "benefit heading", "beneficios", [](T& t, Frm917& f) { t.si(f, Exoneracion, "OptBeneficiosTrib"); },
            "Selecciones el rubro del beneficio.", Exoneracion,
            [](T& t, Frm917& f) { t.primero(f, Exoneracion, f.cboBeneficiosTrib); } },
        { "exoneration legal basis", "", [](T& t, Frm917& f) { t.si(f, Exoneracion, "OptTipoCont"); },
            "Seleccione la base legal.", Exoneracion,
            [](T& t, Frm917& f) { t.primero(f, Exoneracion, f.cboBaseLegalExonera); } },
        { "reorganisation", "reorganizacion", nada,
            "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2015.",
            Reorganizacion, [](T& t, Frm917& f) { t.no(f, Reorganizacion, "OptReorganizacion"); } },
        { "ITAN return", "itan", nada,
            "Indicar si presentado el Formulario Virtual - QAF 909 del Impuesto Temporal a los Activos Netos - ITAN.",
            Reorganizacion, [](T& t, Frm917& f) { t.no(f, Reorganizacion, "OptItan"); } },
        { "ITAN annex", "itan", [](T& t, Frm917& f) { t.si(f, Reorganizacion, "OptItan"); },
            QString::fromUtf8("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos "
                              "Netos - ITAN ( D.S.N° 025-2005 EF)."),
            Reorganizacion, [](T& t, Frm917& f) { t.no(f, Reorganizacion, "OptItanAnexo"); } },
        { "ITAN payments", "itan",
            [](T& t, Frm917& f) {
                t.si(f, Reorganizacion, "OptItan");
                t.si(f, Reorganizacion, "OptItanAnexo");
            },
            "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.",
            Reorganizacion, [](T& t, Frm917& f) { t.check(f, Reorganizacion, &f.chkItanPagos(1)); } },
    };
    for (const Fila& fila : filas) {
        SCOPED_TRACE(fila.que);
        nueva([&](Frm917& f) {
            const bool sinContribuyente = QLatin1String(fila.sinContestar) == QLatin1String("ruc");
            for (const auto& [nombre, paso] : kBase)
                if (QLatin1String(nombre) != QLatin1String(fila.sinContestar)
                    && (!sinContribuyente || QLatin1String(nombre) == QLatin1String("itf")))
                    paso(*this, f);
            fila.antes(*this, f);

            cajas.clear();
            salir(f);
            std::vector<std::string> avisos; // the check's messages
            for (const auto& b : cajas.boxes())
                if (b.icon == win::vbCritical)
                    avisos.push_back(b.text.toStdString());
            EXPECT_EQ(avisos, std::vector<std::string> { fila.mensaje.toStdString() });

            EXPECT_EQ(f.SSTab1->Tab(), 0);
            if (fila.subpestana >= 0)
                EXPECT_EQ(f.SSTab2->Tab(), fila.subpestana);

            fila.contestar(*this, f);
            cajas.clear();
            salir(f);
            EXPECT_EQ(f.SSTab1->Tab(), 1);
            for (const auto& b : cajas.boxes())
                EXPECT_NE(b.icon, win::vbCritical) << b;

            cajas.answer(win::vbNo); // leaving: not saved
            u.clic(f.CmdCancelar);
        });
    }
    EXPECT_EQ(modales.remaining(), 0u);
}

} // namespace
} // namespace roads
