/*
 * Runs the partners import of the return. The file is the prefix, the RUC and SOCIOS, and the
 * import kind gets sRegActuales by reference, so a committed run leaves the new count there.
 */
#include "imports/frmImportarSocios.h"

#include "imports/TiposPropios.h"

#include "platform/win/MsgBox.h"
#include "shared/core/Globals.h"

namespace imports
{

frmImportarSocios::frmImportarSocios(QWidget* parent)
    : DialogoImportacion(parent)
{
    setCaption(QStringLiteral("Importar Detalle de Socios"));
}

QString frmImportarSocios::NombreArchivo(bool libro) const
{
    return shared::gsFormulario + sRuc
        + (libro ? QStringLiteral("SOCIOS.xls") : QStringLiteral("SOCIOS.txt"));
}

std::unique_ptr<TipoImportacion> frmImportarSocios::CrearTipo()
{
    return CrearTipoSocios(sRuc, sRegActuales);
}

QString frmImportarSocios::MensajeCarga(const Conteo&, int& icono) const
{
    icono = win::vbInformation;
    return QStringLiteral("Carga satisfactoria ");
}

} // namespace imports
