#pragma once

#include <QString>

namespace shared
{

// Module state that the windows of decform exchange, alive for the whole run (the
// windowless part lives in shared/core/Globals.h).

// Geographic-code dialog (frmUbigeo). gbUbigeoDetalle picks its mode: false, zone mode
// (the return window: zone gsZonaUbigeo "1"/"2"/"", code in and out through gsCodUbigeo);
// true, detail mode (the non-domiciled and rentals dialogs: code and its text through
// gsUbigeoDetCodigo and gsUbigeoDetTexto).
extern bool gbUbigeoDetalle;
extern QString gsZonaUbigeo;
extern QString gsCodUbigeo;
extern QString gsUbigeoDetCodigo;
extern QString gsUbigeoDetTexto;

// The message file of the last validation (SysPath + "Mens.txt"), which the
// inconsistencies dialog shows and ImprimirInconsistencias prints.
extern QString gsNombreArchivo;
// Validation of the open return: the text of the failing check, 1 when a listing run wrote a
// message (else 0), and "A" once the inconsistencies dialog was accepted.
extern QString gsMensaje;
extern int giErrorValida;
extern QString gsAccionConsist;

// The box whose fixed-asset assistant is being opened ("317", "328", "380" to "383"), set by
// the return window just before it opens the assistant, read by the assistant.
extern QString gsCasillaAnexo;

// The payment to a non-domiciled person that the return window hands to its record dialog
// (frmNoDomic): the return's RUC, and the document type, number, income type and country of
// the row to change, written by the list's commands just before the dialog opens.
extern QString gsNoDomRuc;
extern QString gsNoDomTipoDoc;
extern QString gsNoDomNroDoc;
extern QString gsNoDomTipRenta;
extern QString gsNoDomPais;

} // namespace shared
