// The identification-tab check met by a user: a new return answered but for one question; a
// click on another tab's header brings the identification back with that question's message;
// the user answers it there (it must be open to a click) and the tab is left, or, where the
// next question is one this road leaves unanswered, the check moves on to that one.
#include "IdentificacionRoad.h"

#include "platform/controls/UbigeoQAF.h"
#include "platform/win/MsgBox.h"
#include "shared/frmUbigeo.h"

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
        primeroDe(c);
    }
    void primeroDe(ui::ComboBox* c)
    {
        for (int i = 0; i < c->count(); ++i)
            if (!c->itemText(i).trimmed().isEmpty()) {
                u.elegir(c, c->itemText(i));
                return;
            }
        ADD_FAILURE() << "empty combo " << c->objectName().toStdString();
    }
    // The item whose code (the text's last ten characters) is `codigo`.
    void codigo(Frm917& f, int sub, ui::ComboBox* c, const char* codigo)
    {
        irA(f, sub);
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).right(10).trimmed() == QLatin1String(codigo)) {
                u.elegir(c, c->itemText(i));
                return;
            }
        ADD_FAILURE() << "no item of code " << codigo << " in " << c->objectName().toStdString();
    }
    void check(Frm917& f, int sub, ui::CheckBox* c)
    {
        irA(f, sub);
        u.clic(c);
    }
    // Types `texto` over a box of sub-tab `sub`.
    void escribir(Frm917& f, int sub, QWidget* caja, const char* texto)
    {
        irA(f, sub);
        u.reemplazar(caja, QString::fromUtf8(texto));
    }
    void casilla(Frm917& f, int sub, int n, const char* texto) { escribir(f, sub, &f.txtValor(n), texto); }
    // A place of the Amazon zone, chosen in the dialog of the "Ubigeo" button: the first
    // department, province and district.
    void ubigeo(Frm917& f)
    {
        irA(f, Amazonia);
        modales.expectWindow<shared::frmUbigeo>([this](shared::frmUbigeo& d) {
            controls::UbigeoQAF& g = *d.UbigeoQAF1;
            for (ui::ComboBox* lista : { &g.cboDepartamento(), &g.cboProvincia(), &g.cboDistrito() })
                primeroDe(lista);
            u.boton(&d, QStringLiteral("Aceptar"));
        });
        u.boton(&f, QStringLiteral("Ubigeo"));
        EXPECT_EQ(modales.remaining(), 0u);
        EXPECT_EQ(f.TxtUbigeo->Text().size(), 6) << "the chosen place is shown";
    }
    // A click on the header of the financial-statements tab.
    void salir(Frm917& f) { u.pestana(*f.SSTab1, f.SSTab1->TabCaption(1)); }
    using IdentificacionRoad::cajas;
    using IdentificacionRoad::contribuyente;
    using IdentificacionRoad::responder;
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
    // The check's next message once the question is answered, when the question after it
    // is one this road leaves unanswered ("" none: the tab is left).
    QString despues = {};
};

// "Si" to the stability agreement, with the number of the form that reported it.
void convenio(T& t, Frm917& f)
{
    t.si(f, Exoneracion, "OptConvEstab");
    t.casilla(f, Exoneracion, 224, "12345678");
}
// The agreement's remaining questions: no accounts in foreign currency, no hydrocarbon
// contracts (nor, then, mining concessions).
void restoDelConvenio(T& t, Frm917& f)
{
    t.no(f, Exoneracion, "OptContMonExt");
    t.no(f, Mineria, "OptHidrocarburos");
}

// "No" to the regimes that exclude the Amazon one, which offers its sub-tab; "No" to the
// agreement clears the benefit answer, so that is answered again.
void regimenGeneral(T& t, Frm917& f)
{
    for (const char* arreglo : { "OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib" })
        t.no(f, Exoneracion, arreglo);
}
// "Si" to the Amazon law, with the fiscal domicile in the Amazon.
void domicilioAmazonia(T& t, Frm917& f)
{
    regimenGeneral(t, f);
    t.si(f, Amazonia, "OptLeyAmazonia");
    t.si(f, Amazonia, "OptDomFiscal");
}

// The registry data of the Amazon regime in the order the check asks for them: the place
// through the "Ubigeo" button's dialog, the rest typed.
struct Registro {
    const char* que;
    const char* texto; // nullptr: the place
    QString mensaje;
};
const Registro kRegistro[] = {
    { "ubigeo", nullptr, QString::fromUtf8("Señale el ubigeo al que corresponde su zona.") },
    { "registry office", "Lima", QStringLiteral("Ingrese la oficina registral.") },
    { "tomo", "123", QStringLiteral("Ingrese el tomo o ficha.") },
    { "folio", "45", QStringLiteral("Ingrese el folio.") },
    { "asiento", "6", QStringLiteral("Ingrese el asiento.") },
    { "fixed assets", "80000", QStringLiteral("Monto de activos fijos al 31/12/2015 ubicados en la Amazonia.") },
};
void registrar(T& t, Frm917& f, size_t i)
{
    ui::TextBox* const cajas[]
        = { f.TxtUbigeo, f.TxtOfReg, f.TxtFicha, f.TxtFolio, f.TxtAsiento, f.TxtActFijAmazonia };
    if (kRegistro[i].texto)
        t.escribir(f, Amazonia, cajas[i], kRegistro[i].texto);
    else
        t.ubigeo(f);
}
// Zone 1 and the registry data but for item `salvo` (none when out of range).
void zonaYRegistro(T& t, Frm917& f, size_t salvo)
{
    t.responder(f, Amazonia, "OptZona", 0);
    for (size_t i = 0; i < std::size(kRegistro); ++i)
        if (i != salvo)
            registrar(t, f, i);
}

const QString kFechaReorganizacion = QString::fromUtf8("Registre la fecha de reorganización correctamente.");
// Box 278 opens the register of the participating companies, which this road leaves empty.
const QString kEmpresasReorganizacion = QString::fromUtf8("Registre las empresas participantes en la reorganización.");

TEST_F(ValidaPestanaRoad, CadaPreguntaSinContestarSeAvisaYSeContestaAhi)
{
    const T::Paso nada = [](T&, Frm917&) {};
    std::vector<Fila> filas = {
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

        // "Otros" of a legal basis or benefit opens a box the user must fill.
        { "exoneration basis Otros", "",
            [](T& t, Frm917& f) {
                t.si(f, Exoneracion, "OptTipoCont");
                t.codigo(f, Exoneracion, f.cboBaseLegalExonera, "5");
            },
            "Especifique Otros tipos de base legal.", Exoneracion,
            [](T& t, Frm917& f) { t.casilla(f, Exoneracion, 216, "Ley especial"); } },
        { "unaffected-income basis", "", [](T& t, Frm917& f) { t.si(f, Exoneracion, "OptInafectacion"); },
            "Seleccione la base legal.", Exoneracion,
            [](T& t, Frm917& f) { t.primero(f, Exoneracion, f.cboBaseLegalInafecta); } },
        { "unaffected-income basis Otros", "",
            [](T& t, Frm917& f) {
                t.si(f, Exoneracion, "OptInafectacion");
                t.codigo(f, Exoneracion, f.cboBaseLegalInafecta, "6");
            },
            "Especifique Otros tipos de base legal.", Exoneracion,
            [](T& t, Frm917& f) { t.casilla(f, Exoneracion, 222, "Ley especial"); } },
        { "benefit Otros", "beneficios",
            [](T& t, Frm917& f) {
                t.si(f, Exoneracion, "OptBeneficiosTrib");
                t.codigo(f, Exoneracion, f.cboBeneficiosTrib, "9");
            },
            "Especifique Otros rubros del beneficio.", Exoneracion,
            [](T& t, Frm917& f) { t.casilla(f, Exoneracion, 201, "Ley especial"); } },

        // The stability agreement: its form number of 8 to 10 characters, the currency
        // questions, then the mining and hydrocarbons sub-tab it opens.
        { "agreement form number", "", [](T& t, Frm917& f) { t.si(f, Exoneracion, "OptConvEstab"); },
            QString::fromUtf8("Registre correctamente el número de orden del formulario con el que comunicó el Convenio "
                              "de Estabilidad."),
            Exoneracion,
            [](T& t, Frm917& f) {
                t.casilla(f, Exoneracion, 224, "12345678");
                restoDelConvenio(t, f);
            } },
        { "agreement form number of 7", "",
            [](T& t, Frm917& f) {
                t.si(f, Exoneracion, "OptConvEstab");
                t.casilla(f, Exoneracion, 224, "1234567");
            },
            QString::fromUtf8("Registre correctamente el número de orden del formulario con el que comunicó el Convenio "
                              "de Estabilidad."),
            Exoneracion,
            [](T& t, Frm917& f) {
                t.casilla(f, Exoneracion, 224, "1234567890");
                restoDelConvenio(t, f);
            } },
        { "foreign-currency accounts", "", convenio,
            QString::fromUtf8("Indique si está autorizado a llevar Contabilidad en Moneda Extranjera."), Exoneracion,
            restoDelConvenio },
        { "currency of the return", "",
            [](T& t, Frm917& f) {
                convenio(t, f);
                t.si(f, Exoneracion, "OptContMonExt");
            },
            QString::fromUtf8("Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda "
                              "Extranjera."),
            Exoneracion,
            [](T& t, Frm917& f) {
                t.responder(f, Exoneracion, "OptDecPagMonExt", 2);
                t.no(f, Mineria, "OptHidrocarburos");
            } },
        { "mining or hydrocarbons", "",
            [](T& t, Frm917& f) {
                convenio(t, f);
                t.no(f, Exoneracion, "OptContMonExt");
            },
            "Indique si tiene concesiones mineras o hidrocarburos.", Mineria,
            [](T& t, Frm917& f) { t.no(f, Mineria, "OptHidrocarburos"); } },
        { "hydrocarbon boxes", "",
            [](T& t, Frm917& f) {
                convenio(t, f);
                t.no(f, Exoneracion, "OptContMonExt");
                t.si(f, Mineria, "OptHidrocarburos");
            },
            QString::fromUtf8("Registre información en las casillas 275, 276 y 277."), Mineria,
            [](T& t, Frm917& f) {
                for (int n : { 275, 276, 277 })
                    t.casilla(f, Mineria, n, "1");
            } },
        { "mining box", "",
            [](T& t, Frm917& f) {
                convenio(t, f);
                restoDelConvenio(t, f);
                t.si(f, Mineria, "OptMineria");
            },
            QString::fromUtf8("Registre información en la casillas 228."), Mineria,
            [](T& t, Frm917& f) { t.casilla(f, Mineria, 228, "1"); } },

        // The reorganisation's type and date; its participating companies (box 278) come next.
        { "reorganisation type", "reorganizacion", [](T& t, Frm917& f) { t.si(f, Reorganizacion, "OptReorganizacion"); },
            QString::fromUtf8("Debe seleccionar el tipo de Reorganización"), Reorganizacion,
            [](T& t, Frm917& f) { t.primero(f, Reorganizacion, f.cboTipoReorganizacion); }, kFechaReorganizacion },
        { "reorganisation date", "reorganizacion",
            [](T& t, Frm917& f) {
                t.si(f, Reorganizacion, "OptReorganizacion");
                t.primero(f, Reorganizacion, f.cboTipoReorganizacion);
            },
            kFechaReorganizacion, Reorganizacion,
            [](T& t, Frm917& f) { t.escribir(f, Reorganizacion, f.mkeFechaReorganiza, "15062015"); },
            kEmpresasReorganizacion },
        { "reorganisation date of another year", "reorganizacion",
            [](T& t, Frm917& f) {
                t.si(f, Reorganizacion, "OptReorganizacion");
                t.primero(f, Reorganizacion, f.cboTipoReorganizacion);
                t.escribir(f, Reorganizacion, f.mkeFechaReorganiza, "15062014");
            },
            kFechaReorganizacion, Reorganizacion,
            [](T& t, Frm917& f) { t.escribir(f, Reorganizacion, f.mkeFechaReorganiza, "15062015"); },
            kEmpresasReorganizacion },

        // The Amazon regime: the law or the location, the fiscal domicile, the zone. A new
        // return answers both first questions "No"; "Si" to one clears the other, which "No"
        // then opens unanswered.
        { "Amazon law", "",
            [](T& t, Frm917& f) {
                regimenGeneral(t, f);
                t.si(f, Amazonia, "OptUbicAmazonia");
                t.no(f, Amazonia, "OptUbicAmazonia");
            },
            QString::fromUtf8("Señale si tiene acogimiento a la ley de amazonía."), Amazonia,
            [](T& t, Frm917& f) { t.no(f, Amazonia, "OptLeyAmazonia"); } },
        { "Amazon location", "",
            [](T& t, Frm917& f) {
                regimenGeneral(t, f);
                t.si(f, Amazonia, "OptLeyAmazonia");
                t.no(f, Amazonia, "OptLeyAmazonia");
            },
            QString::fromUtf8("Señale si esta ubicado en la amazonía."), Amazonia,
            [](T& t, Frm917& f) { t.no(f, Amazonia, "OptUbicAmazonia"); } },
        { "fiscal domicile", "",
            [](T& t, Frm917& f) {
                regimenGeneral(t, f);
                t.si(f, Amazonia, "OptLeyAmazonia");
            },
            "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene "
            "su administración y contabilidad.",
            Amazonia, [](T& t, Frm917& f) { t.no(f, Amazonia, "OptDomFiscal"); } },
        { "zone", "", domicilioAmazonia, QString::fromUtf8("Señale la zona a la que corresponde su domicilio."),
            Amazonia, [](T& t, Frm917& f) { zonaYRegistro(t, f, std::size(kRegistro)); } },
    };
    // Each registry item of the Amazon regime left out in turn.
    for (size_t i = 0; i < std::size(kRegistro); ++i)
        filas.push_back({ kRegistro[i].que, "",
            [i](T& t, Frm917& f) {
                domicilioAmazonia(t, f);
                zonaYRegistro(t, f, i);
            },
            kRegistro[i].mensaje, Amazonia, [i](T& t, Frm917& f) { registrar(t, f, i); } });

    for (const Fila& fila : filas) {
        SCOPED_TRACE(fila.que);
        nueva([&](Frm917& f) {
            const bool sinContribuyente = QLatin1String(fila.sinContestar) == QLatin1String("ruc");
            for (const auto& [nombre, paso] : kBase)
                if (QLatin1String(nombre) != QLatin1String(fila.sinContestar)
                    && (!sinContribuyente || QLatin1String(nombre) == QLatin1String("itf")))
                    paso(*this, f);
            fila.antes(*this, f);

            // The check's messages shown by a click on another tab's header.
            const auto avisos = [&] {
                cajas.clear();
                salir(f);
                std::vector<std::string> vistos;
                for (const auto& b : cajas.boxes())
                    if (b.icon == win::vbCritical)
                        vistos.push_back(b.text.toStdString());
                return vistos;
            };
            EXPECT_EQ(avisos(), std::vector<std::string> { fila.mensaje.toStdString() });
            EXPECT_EQ(f.SSTab1->Tab(), 0);
            if (fila.subpestana >= 0)
                EXPECT_EQ(f.SSTab2->Tab(), fila.subpestana);

            fila.contestar(*this, f);
            if (fila.despues.isEmpty()) {
                EXPECT_EQ(avisos(), std::vector<std::string> {});
                EXPECT_EQ(f.SSTab1->Tab(), 1);
            } else {
                EXPECT_EQ(avisos(), std::vector<std::string> { fila.despues.toStdString() });
                EXPECT_EQ(f.SSTab1->Tab(), 0);
            }

            cajas.answer(win::vbNo); // leaving: not saved
            u.clic(f.CmdCancelar);
        });
    }
    EXPECT_EQ(modales.remaining(), 0u);
}

} // namespace
} // namespace roads
