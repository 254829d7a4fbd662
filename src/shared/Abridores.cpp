/*
 * Holds one opener per window kind in function-local statics that start empty and are filled by
 * the Establecer calls, plus one ReservaVentana that keeps a return window built ahead. Each Abrir
 * function copies its opener and calls it, or throws error 429 naming the window when none was
 * set. The return window's factory, refill, readiness check and taking all act on that one shared
 * reserve.
 */
#include "shared/Abridores.h"

#include "basic/RuntimeError.h"
#include "shared/ReservaVentana.h"

namespace shared
{

namespace
{

AbridorDeclaracion& declaracion()
{
    static AbridorDeclaracion a;
    return a;
}
ReservaVentana& reservaDeclaracion()
{
    static ReservaVentana r;
    return r;
}
AbridorImpresion& impresion()
{
    static AbridorImpresion a;
    return a;
}
AbridorVistaReporte& vista()
{
    static AbridorVistaReporte a;
    return a;
}

// Error 429 with the window's name in its text; because it never returns, the opener call that
// follows each check runs only with a set opener.
[[noreturn]] void sinVentana(const char* nombre)
{
    throw basic::RuntimeError(
        429, QStringLiteral("ActiveX component can't create object: %1").arg(QString::fromLatin1(nombre)));
}

} // namespace

void EstablecerAbridorDeclaracion(AbridorDeclaracion abridor)
{
    declaracion() = std::move(abridor);
}
void PrepararVentanaDeclaracion(QObject* duenio)
{
    reservaDeclaracion().Activar(duenio);
}

std::unique_ptr<ui::Form> TomarVentanaDeclaracion()
{
    return reservaDeclaracion().Tomar();
}

bool VentanaDeclaracionPreparada()
{
    return reservaDeclaracion().Lista();
}

namespace detalle_abridores
{
void EstablecerFabricaDeclaracion(std::function<std::unique_ptr<ui::Form>()> fabrica)
{
    reservaDeclaracion().setFabrica(std::move(fabrica));
}
void ReponerVentanaDeclaracion()
{
    reservaDeclaracion().Reponer();
}
} // namespace detalle_abridores

void EstablecerAbridorImpresion(AbridorImpresion abridor)
{
    impresion() = std::move(abridor);
}
void EstablecerAbridorVistaReporte(AbridorVistaReporte abridor)
{
    vista() = std::move(abridor);
}

void AbrirDeclaracion(int16_t iAccion, const QList<basic::Variant>& aDatos)
{
    // Copied before the call, so an opener replaced while its window is open keeps running from
    // this copy.
    const AbridorDeclaracion a = declaracion();
    if (!a)
        sinVentana("Frm917");
    a(iAccion, aDatos);
}

void AbrirImpresion(bool bHistorico)
{
    const AbridorImpresion a = impresion();
    if (!a)
        sinVentana("FrmTipPrnR");
    a(bHistorico);
}

void AbrirVistaReporte(const QString& sArchivo, const QString& sModo)
{
    const AbridorVistaReporte a = vista();
    if (!a)
        sinVentana("frmPreview");
    a(sArchivo, sModo);
}

} // namespace shared
