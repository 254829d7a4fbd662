/*
 * Runs the counterparty import of one financial-statement box. It names the box's file from the
 * return and the box, builds the CasEF import kind for them, and words the closing message from
 * the run's count.
 */
#include "imports/frmImportarCasEF.h"

#include "imports/TiposPropios.h"

#include "platform/win/MsgBox.h"
#include "shared/core/Globals.h"

namespace imports
{

frmImportarCasEF::frmImportarCasEF(QWidget* parent)
    : DialogoImportacion(parent)
{
}

void frmImportarCasEF::Form_Load()
{
    setCaption(QStringLiteral("Importar Detalle de Casilla ") + sCasilla);
    DialogoImportacion::Form_Load();
}

QString frmImportarCasEF::NombreArchivo(bool libro) const
{
    return shared::gsFormulario + sRuc + sCasilla + (libro ? QStringLiteral(".xls") : QStringLiteral(".TXT"));
}

std::unique_ptr<TipoImportacion> frmImportarCasEF::CrearTipo()
{
    return CrearTipoCasEF(sRuc, sCasilla);
}

// Only a run that added a counterparty says so.
QString frmImportarCasEF::MensajeCarga(const Conteo& conteo, int& icono) const
{
    // The exclamation icon is set even when the text is empty and no message is meant.
    icono = win::vbExclamation;
    return conteo.agregados > 0 ? QStringLiteral("Carga satisfactoria.") : QString();
}

} // namespace imports
