// The donations question (box 227 and its register) and the reorganisation question (type, date
// and box 278 with its register). "Si" opens the box for its register; "No" removes the
// register's rows at once: the donations' stored detail boxes in DET and every working row, the
// reorganisation's working rows of box 278.
#include "returnform/Frm917.h"

#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

// The mask of an empty date.
const QString kFechaVacia = QStringLiteral("__/__/____");

} // namespace

void Frm917::ConectarDonaciones()
{
    opcion(QStringLiteral("OptDonaciones")).on(&ui::OptionButton::Click, [this](int i) {
        OptDonaciones_Click(i);
    });
    opcion(QStringLiteral("OptReorganizacion")).on(&ui::OptionButton::Click, [this](int i) {
        OptReorganizacion_Click(i);
    });
    mkeFechaReorganiza->LostFocus = [this] { mkeFechaReorganiza_LostFocus(); };
    // The type and the date are answers of the return as much as the question is.
    mkeFechaReorganiza->Change = [this] { MarcaCambioRespuesta(); };
    cboTipoReorganizacion->Click = [this] { MarcaCambioRespuesta(); };
}

void Frm917::OptDonaciones_Click(int index)
{
    if (index == 1) {
        AbreCasillaRespuesta(227, ColorCian());
        HabilitarEtiqueta(37, true);
    } else if (index == 0) {
        ui::TextBox& c = txtValor(227);
        PintarFondo(c, ColorBoton());
        c.setEnabled(false);
        c.setText(QString());
        // The register's detail boxes of the stored return (DET 250-264 and 510-519) go with the
        // next save, in its transaction, even if "Si" is answered again before it: leaving
        // without saving keeps the stored return whole.
        HabilitarEtiqueta(37, false);
        // The working table holds the open return only.
        (void)shared::EjecutarSQL(QStringLiteral("DELETE * FROM TMPF929DONAC"));
        m_donacionesVaciadas = true;
    } else {
        return;
    }
    MarcaCambioRespuesta();
}

void Frm917::OptReorganizacion_Click(int index)
{
    if (index == 1) {
        AbreCasillaRespuesta(278, ColorCian());
        mkeFechaReorganiza->setEnabled(true);
        PintarFondo(*mkeFechaReorganiza, Qt::white);
        cboTipoReorganizacion->setEnabled(true);
        PintarFondo(*cboTipoReorganizacion, Qt::white);
        for (int n : { 63, 64, 65 })
            HabilitarEtiqueta(n, true);
    } else if (index == 0) {
        ui::TextBox& c = txtValor(278);
        c.setEnabled(false);
        c.setText(QString());
        PintarFondo(c, ColorBoton());
        (void)shared::EjecutarSQL(
            QStringLiteral("DELETE * FROM TMPF915DETVAR WHERE casilla=?"), { QStringLiteral("278") });
        mkeFechaReorganiza->setEnabled(false);
        PintarFondo(*mkeFechaReorganiza, ColorBoton());
        mkeFechaReorganiza->setText(kFechaVacia);
        cboTipoReorganizacion->setEnabled(false);
        PintarFondo(*cboTipoReorganizacion, ColorBoton());
        cboTipoReorganizacion->setListIndex(-1);
        for (int n : { 63, 64, 65 })
            HabilitarEtiqueta(n, false);
    }
    MarcaCambioRespuesta();
}

} // namespace returnform
