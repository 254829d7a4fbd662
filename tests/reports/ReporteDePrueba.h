#pragma once

#include "reports/core/EscritorReporte.h"

#include <QString>

// Writes a report file of `hojas` pages as the print job would: the font tag, page 0
// portrait with a title, rectangle and text on every page, the pages from `primeraApaisada`
// on opened as a landscape listing, then the page-count and colour tags.
inline void EscribirReporteDePrueba(const QString& ruta, int hojas, int primeraApaisada = 1000)
{
    using namespace reports;
    gsDestino = kDestinoArchivo;
    AbrirArchivoReporte(ruta);
    pEscribeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    for (int16_t p = 0; p < hojas; ++p) {
        if (p > 0)
            pEscribePos(0, 0, "pNuevaHoja", false, 8, p);
        if (p == primeraApaisada)
            pEscribeLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
        pEscribePos(300, 350, QStringLiteral("Página %1").arg(p + 1), true, 10, p);
        pEscribeCuadro(150, 300, 6000, 570, p);
        pEscribePos(300, 620, QStringLiteral("   columna"), false, 8, p);
    }
    pEscribeLinea(QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(hojas));
    pEscribeLinea(QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
    CerrarArchivoReporte();
}
