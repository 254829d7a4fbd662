#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

namespace controls
{
class BarradeEstadoQAF;
}
namespace ui
{
class Form;
}

namespace shared
{

// Window placement (twips) and the status bar of the main window.

// The main window and its status bar, registered by the main window's load. CentrarForm
// centres over that window; BarraEstado writes that bar. Either may be null (nothing to
// centre over: the window is left where it is; no bar: nothing is written).
void EstablecerVentanaPrincipal(QWidget* principal, controls::BarradeEstadoQAF* barra);
QWidget* VentanaPrincipal();
controls::BarradeEstadoQAF* BarraEstadoPrincipal();

// Where a window of size (ancho x alto) goes over a frame of (anchoMarco x altoMarco):
// left = half the difference rounded down (towards minus infinity), top = half the
// difference, not rounded. A window larger than the frame gets a negative position.
struct PosicionTwips {
    double left;
    double top;
};
PosicionTwips PosicionCentrada(int anchoMarco, int altoMarco, int ancho, int alto);

// Centres `form` over the registered main window (its size only, not its position: the main
// window stands at the top-left corner of the screen).
void CentrarForm(ui::Form& form);
// The same over the frame given.
void CentrarEnMDI(const QWidget& marco, ui::Form& form);
// Centres `ventana`'s frame over `marco` (a window's frame on the screen), kept inside the
// screen's available area: where a dialog opened over another one goes.
void CentrarSobre(const QRect& marco, QWidget& ventana);
// Restores the window to the normal state, then sets left, top, height and width.
void UbicarForm(ui::Form& form, int16_t left, int16_t top, int16_t height, int16_t width);

// Writes the status bar: esruc 1, then numdoc, razonsocial, periodo_ejercicio, formulario
// (each written even when unchanged).
void BarraEstado(
    const QString& ruc, const QString& nombre, const QString& periodo, const QString& formulario);

} // namespace shared
