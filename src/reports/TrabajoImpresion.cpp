#include "reports/TrabajoImpresion.h"

#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "reports/EstadoReporte.h"
#include "reports/OrdenSecciones.h"
#include "reports/core/LectorReporte.h"
#include "shared/core/Globals.h"
#include "shell/ErrorComando.h"
#include "win/TextFile.h"

#include <QCoreApplication>

namespace reports
{

namespace
{

// The job's message for an error number; "" for the cases that close without one.
QString mensajeDe(const shell::DatosError& d)
{
    switch (d.numero) {
    case 53:
    case 55:
    case 2055:
        return QString();
    case 20545:
        return QStringLiteral("La Impresión ha sido Cancelada.");
    case 482:
        return QStringLiteral("No existe una impresora seleccionada.Verifique.");
    case 380:
        return QStringLiteral("No Existe Información a Imprimir.Verifique.");
    default:
        return QStringLiteral("Error Técnico : (") + QString::number(d.numero) + QStringLiteral(") ")
            + d.descripcion;
    }
}

// After a failure: the file says so (when it can still be written) and is closed, so the
// next job can open its own.
void cerrarIncompleto()
{
    try {
        pEscribeLinea(LineaIncompleto(QStringLiteral("Impresión")));
    } catch (const std::exception&) {
        // The file could not take the mark either; closing it is all that is left.
    }
    try {
        CerrarArchivoReporte();
    } catch (const std::exception&) {
        giArchivoRep.reset();
    }
}

} // namespace

QString MensajeFalloImpresion(const std::exception& e)
{
    return mensajeDe(shell::LeerError(e));
}

void pGenerarArchivoReporte(bool& incompleto)
{
    giPagina = 0;
    AbrirArchivoReporte(shared::gsRutaRpt + QLatin1Char('/') + gsNombreArchivo);
    pEscribeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    const QString fallida = pPrepararReporte();
    incompleto = !fallida.isEmpty();
    if (incompleto)
        pEscribeLinea(LineaIncompleto(fallida));
    const int16_t hojas = giTotalHojas > 1 ? int16_t(giPagina + 1) : int16_t(1);
    pEscribeLinea(QStringLiteral("<!nHojas!>") + QString::number(hojas) + QStringLiteral("<!/nHojas!>"));
    pEscribeLinea(QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
    giNroHojasRep = hojas;
    CerrarArchivoReporte();
    ui::setMousePointer(ui::vbDefault);
    QCoreApplication::processEvents();
}

ResultadoImpresion pImprimirReporte()
{
    ui::setMousePointer(ui::vbHourglass);
    try {
        bool incompleto = false;
        pGenerarArchivoReporte(incompleto);
        ui::setMousePointer(ui::vbDefault);
        return incompleto ? ResultadoImpresion::Incompleto : ResultadoImpresion::Completo;
    } catch (const std::exception& e) {
        const QString mensaje = MensajeFalloImpresion(e);
        ui::setMousePointer(ui::vbDefault);
        if (!mensaje.isEmpty())
            win::MsgBox(mensaje, win::vbCritical, kTituloImpresion);
        cerrarIncompleto();
        return ResultadoImpresion::Fallido;
    }
}

} // namespace reports
