// The two answers that decide whether the income tax applies at all: total exoneration
// (OptTipoCont) and unaffected income (OptInafectacion). A "Si" answers the other regime
// questions "No" and closes them; the unaffected "Si" also closes the tax, credit and debt tabs
// and most complementary lists. Both end by recomputing the tax, which is "0" under either "Si".
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::ConectarExoneracion()
{
    ConectarOpciones({ { "OptTipoCont", &Frm917::OptTipoCont_Click },
        { "OptInafectacion", &Frm917::OptInafectacion_Click } });
    ConectarMineria();
}

// Each name-handler pair binds that option array's Click to the member function. The member
// pointer is copied into the lambda, so the initializer list need not outlive the call.
void Frm917::ConectarOpciones(std::initializer_list<std::pair<const char*, ManejadorOpcion>> opciones)
{
    for (const auto& [arreglo, manejador] : opciones)
        opcion(QString::fromLatin1(arreglo)).on(&ui::OptionButton::Click, [this, m = manejador](int i) {
            (this->*m)(i);
        });
}

// Runs the option's Click handler directly without changing its value. It does nothing when the
// index has no button or the button has no handler.
void Frm917::EjecutarClick(const char* arreglo, int indice)
{
    if (ui::OptionButton* o = opcion(QString::fromLatin1(arreglo)).find(indice); o && o->Click)
        o->Click();
}

void Frm917::HabilitarPregunta(const char* arreglo, bool activa)
{
    for (auto& [i, o] : opcion(QString::fromLatin1(arreglo)))
        o->setEnabled(activa);
}

// All options of the array are cleared before it is disabled, so the question ends with neither
// answer marked.
void Frm917::CerrarPregunta(const char* arreglo)
{
    for (auto& [i, o] : opcion(QString::fromLatin1(arreglo)))
        o->setValue(false);
    HabilitarPregunta(arreglo, false);
}

void Frm917::HabilitarEtiqueta(int n, bool activa)
{
    if (ui::Label* l = Label1.find(n))
        l->setEnabled(activa);
}

// Shows and enables SSTab2's tab 4 only when "Si" alone is marked for the domicile and "No" alone
// for each listed question. It never hides the tab, so callers hide it themselves.
void Frm917::PestanaAmazoniaSiLibre(std::initializer_list<const char*> preguntas)
{
    bool libre = OpcionMarcada("OptDomiciliado", 1) && !OpcionMarcada("OptDomiciliado", 0);
    for (const char* p : preguntas)
        libre = libre && OpcionMarcada(p, 0) && !OpcionMarcada(p, 1);
    if (!libre)
        return;
    SSTab2->setTabVisible(4, true);
    SSTab2->setTabEnabled(4, true);
}

// Box 113 is emptied when box 804 is stored as "1" or the stability agreement is answered "Si",
// never during a load.
void Frm917::VaciarImpuestoConvenio()
{
    const bool convenio = sRespuesta.value(804) == QLatin1String("1") || OpcionMarcada("OptConvEstab", 1);
    if (convenio && !bCargando)
        txtValor(113).setText(QString());
}

void Frm917::AbrirPreguntasRegimen()
{
    HabilitarPregunta("OptDonaciones", true);
    HabilitarEtiqueta(39, true);
    HabilitarPregunta("OptConvEstab", true);
    // The agreement question comes back with no answer marked, not with its last answer.
    for (auto& [i, o] : opcion(QStringLiteral("OptConvEstab")))
        o->setValue(false);
    frame(QStringLiteral("Frame14")).setEnabled(true);
    HabilitarPregunta("OptBeneficiosTrib", true);
    frame(QStringLiteral("Frame15")).setEnabled(true);
}

// Each question's own "No" runs in full (with its deletions) before it is cleared and closed.
void Frm917::AnularPreguntasRegimen()
{
    EjecutarClick("OptDonaciones", 0);
    CerrarPregunta("OptDonaciones");
    HabilitarEtiqueta(39, false);
    OptConvEstab_Click(0);
    CerrarPregunta("OptConvEstab");
    frame(QStringLiteral("Frame14")).setEnabled(false);
    OptBeneficiosTrib_Click(0);
    CerrarPregunta("OptBeneficiosTrib");
    frame(QStringLiteral("Frame15")).setEnabled(false);
}

// Index 0 and 1 choose the branch. Any other index still recomputes the tax and marks the return
// changed.
void Frm917::OptTipoCont_Click(int index)
{
    if (index == 0)
        ExoneracionNo();
    else if (index == 1)
        ExoneracionSi();
    Calcular113();
    AlgunCambio = true;
}

void Frm917::ExoneracionNo()
{
    sRespuesta[803] = QStringLiteral("0");
    HabilitarEtiqueta(28, false);
    PintarFondo(*cboBaseLegalExonera, ColorBoton());
    cboBaseLegalExonera->setEnabled(false);
    cboBaseLegalExonera->setListIndex(-1);
    HabilitarEtiqueta(15, false);
    VaciarImpuestoConvenio();
    PestanaAmazoniaSiLibre({ "OptBeneficiosTrib", "OptConvEstab", "OptInafectacion" });
    HabilitarPregunta("OptInafectacion", true);
    AbrirPreguntasRegimen();
}

void Frm917::ExoneracionSi()
{
    sRespuesta[803] = QStringLiteral("1");
    HabilitarEtiqueta(28, true);
    PintarFondo(*cboBaseLegalExonera, Qt::white);
    cboBaseLegalExonera->setEnabled(true);
    SSTab2->setTabVisible(4, false);
    // Selecting "No" runs InafectacionNo when the selection changes. The question is then cleared
    // and closed.
    opcion(QStringLiteral("OptInafectacion"))(0).setValue(true);
    CerrarPregunta("OptInafectacion");
    AnularPreguntasRegimen();
    // The tab is hidden again and also disabled after the handlers above, so it ends closed
    // whatever they did.
    SSTab2->setTabVisible(4, false);
    SSTab2->setTabEnabled(4, false);
    frame(QStringLiteral("FrameArrastre2005")).hide();
    // During a load, box 610 keeps its stored value.
    if (!bCargando)
        txtValor(610).setText(QStringLiteral("0"));
}

void Frm917::OptInafectacion_Click(int index)
{
    if (index == 0)
        InafectacionNo();
    else if (index == 1)
        InafectacionSi();
    Calcular113();
    AlgunCambio = true;
}

void Frm917::InafectacionNo()
{
    sRespuesta[217] = QStringLiteral("0");
    HabilitarEtiqueta(33, false);
    PintarFondo(*cboBaseLegalInafecta, ColorBoton());
    cboBaseLegalInafecta->setEnabled(false);
    cboBaseLegalInafecta->setListIndex(-1);
    HabilitarEtiqueta(34, false);
    CerrarCaja(222);
    VaciarImpuestoConvenio();
    PestanaAmazoniaSiLibre({ "OptBeneficiosTrib", "OptConvEstab", "OptTipoCont" });
    AbrirCaja(144);
    HabilitarPregunta("OptTipoCont", true);
    frame(QStringLiteral("Frame12")).setEnabled(true);
    AbrirPreguntasRegimen();
    SSTab2->setTabEnabled(5, true);
    HabilitarPregunta("OptITF", true);
    for (int t : { 2, 3, 4 })
        SSTab1->setTabEnabled(t, true);
    for (int t : { 1, 2, 3, 4, 7, 8, 9 })
        SSTab4->setTabEnabled(t, true);
}

void Frm917::InafectacionSi()
{
    HabilitarEtiqueta(33, true);
    PintarFondo(*cboBaseLegalInafecta, Qt::white);
    cboBaseLegalInafecta->setEnabled(true);
    // The "No" branch reopens box 144 with AbrirCaja.
    CerrarCaja(144);
    sRespuesta[217] = QStringLiteral("1");
    // Reorganisation "No" runs once directly and once more when its selection changes.
    EjecutarClick("OptReorganizacion", 0);
    opcion(QStringLiteral("OptReorganizacion"))(0).setValue(true);
    EjecutarClick("OptItan", 0);
    SSTab2->setTabEnabled(5, false);
    SSTab2->setTabEnabled(4, false);
    // ExoneracionNo reopens the regime questions through AbrirPreguntasRegimen.
    // AnularPreguntasRegimen must come after it to close them again; in the other order they would
    // stay open.
    OptTipoCont_Click(0);
    CerrarPregunta("OptTipoCont");
    frame(QStringLiteral("Frame12")).setEnabled(false);
    AnularPreguntasRegimen();
    // The handler runs directly first. Setting the value may run it again, but only if the
    // selection changes.
    OptITF_Click(0);
    OptITF(0).setValue(true);
    HabilitarPregunta("OptITF", false);
    SSTab1->setTabEnabled(2, false);
    SSTab1->setTabEnabled(3, false);
    // Each emptied box runs its own change handling.
    for (int16_t n : { 137, 138, 139, 505, 146, 180 })
        txtValor(n).setText(QString());
    SSTab1->setTabEnabled(4, false);
    for (int t : { 1, 2, 3, 4, 7, 8, 9 })
        SSTab4->setTabEnabled(t, false);
    // The tab is closed once more at the end, because the handlers run above may have shown it.
    SSTab2->setTabVisible(4, false);
    SSTab2->setTabEnabled(4, false);
}

} // namespace returnform
