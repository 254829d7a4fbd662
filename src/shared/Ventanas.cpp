#include "shared/Ventanas.h"

#include "platform/controls/BarradeEstadoQAF.h"
#include "platform/ui/ColocacionDeCajas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"

#include <QPointer>
#include <QScreen>
#include <cmath>

namespace shared
{

namespace
{

QPointer<QWidget>& principal()
{
    static QPointer<QWidget> p;
    return p;
}

QPointer<controls::BarradeEstadoQAF>& barra()
{
    static QPointer<controls::BarradeEstadoQAF> b;
    return b;
}

// The frame's client size in twips (a kit form reports it so; another widget by pixels).
void tamanoTwips(const QWidget& w, int& ancho, int& alto)
{
    if (auto* f = qobject_cast<const ui::Form*>(&w)) {
        ancho = f->Width();
        alto = f->Height();
    } else {
        ancho = ui::twips(w.width());
        alto = ui::twips(w.height());
    }
}

void centrar(const QWidget& marco, ui::Form& form)
{
    int anchoMarco = 0, altoMarco = 0;
    tamanoTwips(marco, anchoMarco, altoMarco);
    const PosicionTwips p = PosicionCentrada(anchoMarco, altoMarco, form.Width(), form.Height());
    // Screen positions are whole pixels: the half twip of the top goes there.
    form.Move(int(p.left), int(std::floor(p.top)));
}

} // namespace

void EstablecerVentanaPrincipal(QWidget* ventana, controls::BarradeEstadoQAF* b)
{
    principal() = ventana;
    barra() = b;
}

QWidget* VentanaPrincipal()
{
    return principal();
}
controls::BarradeEstadoQAF* BarraEstadoPrincipal()
{
    return barra();
}

PosicionTwips PosicionCentrada(int anchoMarco, int altoMarco, int ancho, int alto)
{
    return { std::floor((anchoMarco - ancho) / 2.0), (altoMarco - alto) / 2.0 };
}

void CentrarForm(ui::Form& form)
{
    if (QWidget* p = principal())
        centrar(*p, form);
}

void CentrarEnMDI(const QWidget& marco, ui::Form& form)
{
    centrar(marco, form);
}

void CentrarSobre(const QRect& marco, QWidget& ventana)
{
    if (const QScreen* pantalla = ventana.screen())
        ventana.move(
            ui::EsquinaCentrada(ventana.frameGeometry().size(), marco.center(), pantalla->availableGeometry()));
}

void UbicarForm(ui::Form& form, int16_t left, int16_t top, int16_t height, int16_t width)
{
    form.setWindowState(Qt::WindowNoState);
    form.Move(left, top);
    form.setHeight(height);
    form.setWidth(width);
}

void BarraEstado(const QString& ruc, const QString& nombre, const QString& periodo, const QString& formulario)
{
    controls::BarradeEstadoQAF* b = barra();
    if (!b)
        return;
    b->setEsruc(1);
    b->setNumdoc(ruc);
    b->setRazonsocial(nombre);
    b->setPeriodo_ejercicio(periodo);
    b->setFormulario(formulario);
}

} // namespace shared
