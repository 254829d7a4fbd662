// The ITAN questions (return filed, annex filed, payments used as expense or credit) and the ITF
// regularisation question. A "No" removes at once the monthly assistant rows of TMPACTA behind the
// ITAN boxes it locks; the stored ACTA rows follow when the return is saved.
#include "returnform/Frm917.h"

#include "shared/core/BaseDatos.h"

#include <QStringList>

namespace returnform
{

namespace
{

// Income-tax payments credited against the ITAN (box 126) and the ITAN payments (box 131).
constexpr const char* kActaCredito = "7";
constexpr const char* kActaItan = "9";

} // namespace

void Frm917::ConectarItan()
{
    opcion(QStringLiteral("OptItan")).on(&ui::OptionButton::Click, [this](int i) { OptItan_Click(i); });
    opcion(QStringLiteral("OptItanAnexo")).on(&ui::OptionButton::Click, [this](int i) {
        OptItanAnexo_Click(i);
    });
    chkItanPagos.on(&ui::CheckBox::Click, [this](int i) { chkItanPagos_Click(i); });
    OptITF.on(&ui::OptionButton::Click, [this](int i) { OptITF_Click(i); });
}

void Frm917::MarcaCambioRespuesta()
{
    if (!bCargando)
        AlgunCambio = true;
}

void Frm917::CierraCasillaRespuesta(int16_t n)
{
    ui::TextBox& c = txtValor(n);
    c.setText(QString());
    c.setEnabled(false);
    PintarFondo(c, ColorBoton());
}

void Frm917::AbreCasillaRespuesta(int16_t n, const QColor& fondo)
{
    ui::TextBox& c = txtValor(n);
    c.setEnabled(true);
    PintarFondo(c, fondo);
}

void Frm917::BorraActaRespuesta(std::initializer_list<const char*> tipos)
{
    QStringList condicion;
    QList<basic::Variant> valores;
    for (const char* t : tipos) {
        condicion << QStringLiteral("TIPO_ASIST=?");
        valores << basic::Variant(QString::fromLatin1(t));
    }
    (void)shared::EjecutarSQL(
        QStringLiteral("DELETE * FROM TMPACTA WHERE ") + condicion.join(QStringLiteral(" OR ")), valores);
}

void Frm917::OptItan_Click(int index)
{
    auto& anexo = opcion(QStringLiteral("OptItanAnexo"));
    if (index == 0) {
        HabilitarEtiqueta(68, false);
        for (int i : { 0, 1 })
            anexo(i).setEnabled(false);
        for (int i : { 0, 1 })
            anexo(i).setValue(false);
        for (int i : { 0, 1 })
            chkItanPagos(i).setEnabled(false);
        // Unticking raises the check box's own handler.
        for (int i : { 0, 1 })
            chkItanPagos(i).setValue(ui::vbUnchecked);
        CierraCasillaRespuesta(279);
        BorraActaRespuesta({ kActaCredito, kActaItan });
        CierraCasillaRespuesta(126);
        CierraCasillaRespuesta(131);
    } else if (index == 1) {
        HabilitarEtiqueta(68, true);
        for (int i : { 0, 1 })
            anexo(i).setEnabled(true);
        AbreCasillaRespuesta(126, ColorCian());
        AbreCasillaRespuesta(131, ColorCian());
    } else {
        return;
    }
    MarcaCambioRespuesta();
}

void Frm917::OptItanAnexo_Click(int index)
{
    if (index == 1) {
        CierraCasillaRespuesta(279);
        HabilitarEtiqueta(67, true);
        for (int i : { 0, 1 })
            chkItanPagos(i).setEnabled(true);
        BorraActaRespuesta({ kActaItan });
        CierraCasillaRespuesta(131);
    } else if (index == 0) {
        AbreCasillaRespuesta(279, Qt::white);
        HabilitarEtiqueta(67, false);
        for (int i : { 0, 1 })
            chkItanPagos(i).setEnabled(false);
        for (int i : { 0, 1 })
            chkItanPagos(i).setValue(ui::vbUnchecked);
        BorraActaRespuesta({ kActaCredito });
        CierraCasillaRespuesta(126);
        AbreCasillaRespuesta(131, ColorCian());
    } else {
        return;
    }
    MarcaCambioRespuesta();
}

// Both boxes decide on "Crédito" alone: ticking "Gasto" leaves box 126 as "Crédito" has it.
void Frm917::chkItanPagos_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    const int credito = chkItanPagos(1).Value();
    const bool abierta = index == 1 ? credito == ui::vbChecked : credito != ui::vbUnchecked;
    if (abierta) {
        AbreCasillaRespuesta(126, ColorCian());
    } else {
        // Runs on every closing click, also when the assistant left no rows.
        BorraActaRespuesta({ kActaCredito });
        CierraCasillaRespuesta(126);
    }
    MarcaCambioRespuesta();
}

// "Si" opens the ITF only when the return's scope covers it (no rectification, or one with "ITF"
// ticked); "No" locks the ITF boxes and empties the debt boxes without locking them.
void Frm917::OptITF_Click(int index)
{
    if (index == 0) {
        for (int16_t n : { 155, 156, 157, 158, 159, 160, 163, 164, 143 })
            CierraCasillaRespuesta(n);
        for (int16_t n : { 161, 565, 165 })
            txtValor(n).setText(QString());
        CierraCasillaRespuesta(181);
        SSTab1->setTabEnabled(6, false);
    } else if (index == 1) {
        if (AmbitoITF()) {
            SSTab1->setTabEnabled(6, true);
            for (int16_t n : { 155, 156, 163, 164, 143, 181 })
                AbreCasillaRespuesta(n, Qt::white);
        }
    } else {
        return;
    }
    MarcaCambioRespuesta();
}

} // namespace returnform
