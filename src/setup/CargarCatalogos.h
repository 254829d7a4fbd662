#pragma once

#include "setup/SetupDb.h"

#include <QString>

#include <cstdint>

namespace setup {

// The catalogue rows of PARAM, the report catalogue Reportes and the table list envio_t.
//
// CargarCatalogos writes, in this order: catalogues 996, 992, 845 and 880; the nine report
// codes; the deletes of six district codes; the districts, province 1607 and the other
// catalogues (see CatalogData.h); then the table list from tmp/env947.txt under SysPath.
// Entries are updated where they exist and inserted where they don't (two of catalogue
// 044 are only updated), so a second run leaves the same rows. Every value goes into its
// statement as a bound parameter. A failed statement is handled by SetupDb::EjecutarDDL
// and the load goes on; a missing table list or a malformed line of it is shown through
// win::MsgBox, counted with SetupDb::reportarFallo, and the rest of the list is loaded.
// An error of an existence query (a table missing) propagates to the caller.
// The database stays open: the caller owns it.
void CargarCatalogos(SetupDb& s);

bool ExisteParametro(SetupDb& s, const QString& numero, const QString& argumento);
// Updates Funcion and Correl_param of the entry when it exists, else inserts it.
void GrabarParam(SetupDb& s, const QString& numero, const QString& argumento, const QString& funcion,
                 const QString& correlParam);
// Updates Funcion and Correl_param of the entry when it exists; does nothing otherwise.
void ActualizarParam(SetupDb& s, const QString& numero, const QString& argumento,
                     const QString& funcion, const QString& correlParam);

bool ExisteReporte(SetupDb& s, const QString& codigo);
// Updates DescRep when the code exists, else inserts the row with 1 in the third column.
void GrabarReporte(SetupDb& s, const QString& codigo, const QString& titulo);

// One line of the table list: thirteen fields, each ended by "|".
struct LineaEnvio {
    QString tablaO;   // field 2, trimmed
    QString tablaD;   // field 3 as it stands; an empty field becomes one blank
    QString tablaExt; // field 4, trimmed
    uint8_t indice = 0, obliga = 0, cTipDocD = 0; // fields 5-7: whole numbers 0-255
    double cDocIdD = 0, cFormulario = 0, cPeriodo = 0, cEstado = 0, cEnvio = 0, cSemana = 0;
};

// Splits and converts one line; text after the thirteenth "|" is ignored. Throws
// basic::RuntimeError 5 when the line has fewer than thirteen "|", 13 when a number field
// is not a number and 6 when one of fields 5-7 is outside 0-255.
LineaEnvio LeerLineaEnvio(const QString& linea);

// True when envio_t holds a row of form "0947" with that tabla_o.
bool ExisteEnvio(SetupDb& s, const QString& tabla);

// Loads SysPath + "tmp/env947.txt" into envio_t, one row per line, up to the first line
// that is empty or holds only blanks.
void CargarListaTablas(SetupDb& s);

} // namespace setup
