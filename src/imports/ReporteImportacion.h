#pragma once

#include <QString>
#include <QStringList>

namespace imports
{

// How the error report of an import kind looks.
struct FormatoReporte {
    QString codigo; // report code in SPOOL ("VQN074", ...)
    bool conHojas = true; // the header carries the "<!nHojas!>1<!/nHojas!>" tag
    QString titulo; // the title line, its leading blanks included
    QString titulos; // the line of column titles
    QString guiones; // the line of dashes under them
};

// The error report of one import run, a positioned report file in gsRutaRpt registered in
// SPOOL under the kind's code for the return's RUC (the number is taken in a write transaction,
// so two programs never share a file). Every page starts with the header (tags, date and page,
// time, title, RUC, an empty line, the column titles and dashes) on lines 1 to 7; a line is
// written five blanks in, at y = 700 + 270 × line; after line 50 comes the page break and the
// next page's header. The file stays, shown or not, and so does its SPOOL row.
class ReporteImportacion
{
public:
    ReporteImportacion(FormatoReporte formato, QString ruc);
    ~ReporteImportacion();
    ReporteImportacion(const ReporteImportacion&) = delete;
    ReporteImportacion& operator=(const ReporteImportacion&) = delete;

    // Registers the report, creates its file and writes the header of the first page. A failure
    // (database, file) is thrown and leaves no file open.
    void Abrir();
    // InsertaLineaRep: one line, then the page break and the next header after line 50.
    void Linea(const QString& texto);
    void Cerrar();

    // The registered file name ("00000013.PRN"), empty before Abrir.
    const QString& Archivo() const { return m_archivo; }

private:
    void Cabecera();

    FormatoReporte m_formato;
    QString m_ruc;
    QString m_archivo;
    int m_linea = 1;
    int m_pagina = 0;
    bool m_abierto = false;
};

} // namespace imports
