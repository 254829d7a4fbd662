#include "shared/ImprimirInconsistencias.h"

#include "basic/DateTime.h"
#include "basic/Format.h"
#include "basic/RuntimeError.h"
#include "platform/ui/Printer.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "platform/win/TextFile.h"
#include "shared/SharedState.h"

#include <QScopeGuard>

namespace shared
{

namespace
{

const QString kFuente = QStringLiteral("Courier new");
constexpr int kPrimeraLinea = 1000;
constexpr int kInterlinea = 270;
// The frame's right side; a message stops a little short of it.
constexpr int kMarcoDerecho = 10000;
constexpr int kMargenTexto = 100;

void encabezado(const QString& fecha, const QString& hora)
{
    ImprimirTexto(400, 300, fecha, true, 8);
    ImprimirTexto(4500, 300, QStringLiteral("INCONSISTENCIAS DETECTADAS "), true, 8);
    ImprimirTexto(400, 570, hora, true, 8);
    ImprimirTexto(
        3500, 570, QStringLiteral("DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2006"), true, 8);
}

int16_t y(int linea)
{
    return int16_t(kPrimeraLinea + linea * kInterlinea);
}

// A message wider than the room left of the frame's right side is drawn condensed to that room,
// so that a long one neither crosses the frame nor runs off the sheet.
void imprimirMensaje(int16_t x, int16_t yy, const QString& texto)
{
    ui::Printer& p = ui::ThePrinter();
    p.setFontName(kFuente);
    p.setFontBold(false);
    p.setFontSize(8);
    const double ancho = p.TextWidth(texto);
    const double espacio = kMarcoDerecho - kMargenTexto - x;
    if (ancho > espacio)
        p.setFontStretch(espacio / ancho);
    // The printer object serves other printouts too: its glyphs go back to their own width,
    // also when the text could not be printed.
    const auto anchoNormal = qScopeGuard([&p] { p.setFontStretch(1); });
    ImprimirTexto(x, yy, texto, false, 8);
}

void mostrarFallo(const basic::RuntimeError& e)
{
    const int estilo = win::vbCritical;
    const QString titulo = QStringLiteral("Impresión");
    switch (e.number()) {
    case 55:
        return;
    case 380:
        win::MsgBox(QStringLiteral("No Existe Información a Imprimir.Verifique."), estilo, titulo);
        return;
    case 482:
        win::MsgBox(QStringLiteral("No existe una impresora seleccionada.Verifique."), estilo, titulo);
        return;
    case 20545:
        win::MsgBox(QStringLiteral("La Impresión ha sido Cancelada."), estilo, titulo);
        return;
    default:
        win::MsgBox(QStringLiteral("Error Técnico : (") + QString::number(e.number()) + QStringLiteral(") ")
                + e.description(),
            estilo, titulo);
    }
}

void imprimir()
{
    // Date and time go through their text forms, as the printout always showed them.
    const QDateTime ahora = basic::Now();
    const QString fecha = basic::DateText(
        basic::CDate(basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("dd/mm/yyyy"))));
    const QString hora = basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("hh:mm:ss"));

    win::TextFile archivo(gsNombreArchivo, win::TextFile::Mode::Input);
    encabezado(fecha, hora);
    int n = 0; // messages printed
    int enPagina = 0; // messages on the page in hand
    while (!archivo.atEnd()) {
        const QString linea = archivo.readLine();
        if (enPagina == kMensajesPorPagina) {
            // The page is full: close its frame and go on at the top of the next one.
            DibujarRecuadro(300, 720, kMarcoDerecho, y(kMensajesPorPagina));
            ui::ThePrinter().NewPage();
            encabezado(fecha, hora);
            enPagina = 0;
        }
        ++n;
        imprimirMensaje(
            400, y(enPagina), QStringLiteral(" ") + QString::number(n) + QStringLiteral(". ") + linea);
        ++enPagina;
    }
    if (enPagina == kMensajesPorPagina && n > 0) {
        DibujarRecuadro(300, 720, kMarcoDerecho, y(kMensajesPorPagina));
        ui::ThePrinter().NewPage();
        encabezado(fecha, hora);
        enPagina = 0;
    }
    ImprimirTexto(500, y(enPagina),
        QStringLiteral(" Inconsistencias Detectadas : ") + QStringLiteral(" ") + QString::number(n), false,
        8);
    DibujarRecuadro(300, 720, kMarcoDerecho, int16_t(y(enPagina) + kInterlinea));
    archivo.close();
    ui::ThePrinter().EndDoc();
}

} // namespace

void ImprimirTexto(int16_t x, int16_t yy, const QString& texto, bool negrita, int16_t tamano)
{
    ui::Printer& p = ui::ThePrinter();
    p.setFontName(kFuente);
    p.setFontBold(negrita);
    p.setFontSize(tamano);
    p.CurrentX = x;
    p.CurrentY = yy;
    p.Print(texto);
}

void DibujarRecuadro(int16_t izquierda, int16_t arriba, int16_t derecha, int16_t abajo)
{
    ui::Printer& p = ui::ThePrinter();
    p.setFontName(kFuente);
    p.DrawWidth = 1;
    p.Line(izquierda, arriba, izquierda, abajo);
    p.Line(derecha, arriba, derecha, abajo);
    p.Line(izquierda, arriba, derecha, arriba);
    p.Line(izquierda, abajo, derecha, abajo);
}

void ImprimirInconsistencias()
{
    ui::setMousePointer(ui::vbHourglass);
    try {
        imprimir();
    } catch (const basic::RuntimeError& e) {
        // Nothing of a failed printout reaches the printer.
        if (ui::ThePrinter().inDocument())
            ui::ThePrinter().KillDoc();
        ui::setMousePointer(ui::vbDefault);
        mostrarFallo(e);
        return;
    } catch (const std::exception& e) {
        if (ui::ThePrinter().inDocument())
            ui::ThePrinter().KillDoc();
        ui::setMousePointer(ui::vbDefault);
        mostrarFallo(basic::RuntimeError(0, QString::fromLocal8Bit(e.what())));
        return;
    }
    ui::setMousePointer(ui::vbDefault);
    ui::DoEvents();
}

} // namespace shared
