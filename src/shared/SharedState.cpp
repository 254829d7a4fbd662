#include "shared/SharedState.h"

namespace shared
{

bool gbUbigeoDetalle = false;
QString gsZonaUbigeo;
QString gsCodUbigeo;
QString gsUbigeoDetCodigo;
QString gsUbigeoDetTexto;
QString gsNombreArchivo;
QString gsMensaje;
int giErrorValida = 0;
QString gsAccionConsist;
QString gsCasillaAnexo;
QString gsNoDomRuc;
QString gsNoDomTipoDoc;
QString gsNoDomNroDoc;
QString gsNoDomTipRenta;
QString gsNoDomPais;

} // namespace shared
