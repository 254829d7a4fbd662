// The three legal-basis combos of the exoneration sub-tab. "Otros - Especifique" opens the
// free-text box beside its combo; any other choice, the blank one included, closes and
// empties it. The tax-benefit combo also decides the income-tax rate, whether the Amazon
// sub-tab is offered and, for the border-zone benefit, whether "Zona 2" can be chosen.
#include "returnform/Frm917.h"

#include "platform/basic/Strings.h"

namespace returnform
{

namespace
{

QString CodigoCombo(const ui::ComboBox& c)
{
    return basic::Trim(basic::Right(c.Text(), 10));
}

} // namespace

void Frm917::cboBaseLegalExonera_Click()
{
    const QString codigo = CodigoCombo(*cboBaseLegalExonera);
    if (codigo == QLatin1String("5")) {
        EtiquetasRegimen({ 15 }, true);
        AbrirTexto(txtValor(216));
        EtiquetasRegimen({ 71 }, false);
    } else {
        EtiquetasRegimen({ 15 }, false);
        CerrarTexto(txtValor(216));
        EtiquetasRegimen({ 71 }, codigo != QLatin1String("3"));
    }
    // The legal basis is a stored answer (box 210).
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::cboBaseLegalInafecta_Click()
{
    const bool otros = CodigoCombo(*cboBaseLegalInafecta) == QLatin1String("6");
    EtiquetasRegimen({ 34 }, otros);
    if (otros)
        AbrirTexto(txtValor(222));
    else
        CerrarTexto(txtValor(222));
    // The legal basis is a stored answer (box 221).
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::cboBeneficiosTrib_Click()
{
    const QString codigo = CodigoBeneficio();
    const bool otros = codigo == QLatin1String("9");
    EtiquetasRegimen({ 36 }, otros);
    if (otros)
        AbrirTexto(txtValor(201));
    else
        CerrarTexto(txtValor(201));

    // The agrarian and aquaculture benefits exclude the Amazon regime.
    if (codigo == QLatin1String("1") || codigo == QLatin1String("2"))
        PestanaAmazonia(false);
    else if (PestanaAmazoniaLibre())
        PestanaAmazonia(true);

    Calcular113();
    if (codigo == QLatin1String("3"))
        Zona2SegunBeneficio();
    if (!bCargando)
        RefrescarPor();
    AlgunCambio = true;
}

void Frm917::Zona2SegunBeneficio()
{
    ui::OptionButton& zona2 = opcion(QStringLiteral("OptZona"))(1);
    if (CodigoBeneficio() == QLatin1String("3") && OpcionMarcada("OptLeyAmazonia", 1)
        && OpcionMarcada("OptDomFiscal", 1)) {
        zona2.setValue(false);
        zona2.setEnabled(false);
    } else {
        zona2.setEnabled(true);
    }
}

} // namespace returnform
