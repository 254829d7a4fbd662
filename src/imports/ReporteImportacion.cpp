/*
 * Writes the error report page by page. Abrir registers the file in SPOOL and writes the first
 * header. Linea places each line at its row and, after fifty, starts a new page with its own
 * header. Cerrar, which the destructor also runs, closes the file once.
 */
#include "imports/ReporteImportacion.h"

#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "reports/core/EscritorReporte.h"
#include "shared/core/Globals.h"
#include "shared/core/Spool.h"

namespace imports
{

namespace
{
constexpr int kLineasPagina = 50;
}

ReporteImportacion::ReporteImportacion(FormatoReporte formato, QString ruc)
    : m_formato(std::move(formato))
    , m_ruc(std::move(ruc))
{
}

ReporteImportacion::~ReporteImportacion()
{
    // Cerrar checks m_abierto, so an explicit Cerrar before destruction does not close the file
    // twice.
    Cerrar();
}

void ReporteImportacion::Abrir()
{
    m_archivo = shared::RegistrarSpool(m_formato.codigo, 6, m_ruc);
    reports::AbrirArchivoReporte(shared::gsRutaRpt + QLatin1Char('/') + m_archivo);
    reports::gsDestino = reports::kDestinoArchivo;
    m_abierto = true;
    m_linea = 1;
    m_pagina = 0;
    Cabecera();
}

void ReporteImportacion::Cabecera()
{
    reports::pEscribeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    if (m_formato.conHojas)
        reports::pEscribeLinea(QStringLiteral("<!nHojas!>1<!/nHojas!>"));
    reports::pEscribeLinea(QStringLiteral("<!fontsize!>8<!/fontsize!>"));
    reports::pEscribeLinea(QStringLiteral("<!bold!>"));
    const basic::Variant ahora = basic::Variant::fromDate(basic::Now());
    // Pages count from 0 inside the object, so the header shows m_pagina + 1.
    Linea(basic::Format(ahora, QStringLiteral("dd/mm/yyyy")) + basic::Space(90) + QStringLiteral("Pag . ")
        + QString::number(m_pagina + 1));
    Linea(basic::Format(ahora, QStringLiteral("hh:mm:ss")));
    Linea(m_formato.titulo);
    Linea(QStringLiteral("RUC :") + m_ruc);
    Linea(QString());
    Linea(m_formato.titulos);
    Linea(m_formato.guiones);
    reports::pEscribeLinea(QStringLiteral("<!/bold!>"));
}

void ReporteImportacion::Linea(const QString& texto)
{
    if (!m_abierto)
        return;
    reports::pEscribePos(
        100, int16_t(270 * m_linea + 700), basic::Space(5) + texto, false, 8, int16_t(m_pagina));
    if (++m_linea > kLineasPagina) {
        reports::pEscribeNuevaHoja();
        ++m_pagina;
        m_linea = 1;
        Cabecera();
    }
}

void ReporteImportacion::Cerrar()
{
    if (!m_abierto)
        return;
    m_abierto = false;
    reports::CerrarArchivoReporte();
}

} // namespace imports
