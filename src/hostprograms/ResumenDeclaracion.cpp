#include "hostprograms/ResumenDeclaracion.h"

#include "hostprograms/ArchivosNuevos.h"
#include "hostprograms/ErrorTexto.h"
#include "hostprograms/SalidaTexto.h"
#include "hostprograms/TextoResumen.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "jet/Transaction.h"
#include "shared/core/Spool.h"
#include "win/TextFile.h"

#include <QFile>
#include <optional>
#include <utility>

namespace hostprograms
{

namespace
{

const QString CodigoReporte = QStringLiteral("VQN070");

// The name the positioned report stands for while it is written, before it has its number.
QString reporteSinNumero(const DestinoResumen& destino)
{
    return destino.rutaReportes + CodigoReporte + QStringLiteral(".PRN");
}

// How messages name the positioned report before it has its number: no file holds that name.
QString nombreReporteSinNumero(const DestinoResumen& destino)
{
    return QStringLiteral("el nuevo reporte numerado de ") + destino.rutaReportes;
}

QList<basic::Variant> claveCabecera(const LineaComando& l)
{
    return { l.tipoDocNumero(), l.numeroDocRecortado(), PeriodoClave(l.periodo), l.formulario };
}

QString AbrevDocumento(jet::Database& db, double tipo)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento=?"),
        jet::dbOpenSnapshot, { basic::GeneralNumber(tipo) });
    if (rs->IsEOF())
        return QStringLiteral("RUC");
    return basic::Trim(basic::Mid(rs->Fields(0).Value().text(), 32, 12));
}

QString NombreBanco(jet::Database& db, const QString& codigo)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='004' AND Argumento=?"),
        jet::dbOpenSnapshot, { codigo });
    if (rs->IsEOF())
        return QString();
    return basic::Trim(basic::Mid(rs->Fields(0).Value().text(), 38, 12));
}

QString NombreContribuyente(jet::Database& db, double tipo, const QString& numero)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT Nombre FROM CONT WHERE Tip_doc_d=? AND Doc_id_d=?"),
        jet::dbOpenSnapshot, { tipo, basic::Trim(numero) });
    if (rs->IsEOF())
        return QString();
    return basic::Trim(rs->Fields(0).Value().text());
}

std::optional<QString> columnaPago(jet::Recordset& rs, const QString& nombre)
{
    const basic::Variant v = rs.Fields(nombre).Value();
    if (v.isNull())
        return std::nullopt;
    return v.text();
}

bool rectifica(const basic::Variant& v)
{
    if (v.isNull() || basic::Trim(v.text()).isEmpty())
        return false;
    return basic::CDbl(v) != 0;
}

// The four amounts of boxes 146, 180, 165 and 181. A box without a row, or with an
// empty value, shows 0; a value that is not an amount fails the read.
void leerMontos(jet::Database& db, const LineaComando& l, DatosResumen& d)
{
    auto rs
        = db.OpenRecordset(QStringLiteral("SELECT CASILLA, I_VALOR FROM DET WHERE Tip_doc_d=? AND Doc_id_d=? "
                                          "AND PERIODO=? AND Formulario=? AND (CASILLA='146' or "
                                          "CASILLA='180' or CASILLA='165' or CASILLA='181')"),
            jet::dbOpenSnapshot, claveCabecera(l));
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const basic::Variant valor = rs->Fields(1).Value();
        if (valor.isNull() || basic::Trim(valor.text()).isEmpty())
            continue;
        const QString casilla = rs->Fields(0).Value().text();
        if (!basic::IsNumeric(valor))
            throw basic::RuntimeError(13,
                QStringLiteral("el valor \"%1\" de la casilla %2 no es un monto").arg(valor.text(), casilla));
        const double monto = basic::CDbl(basic::CCur(valor));
        switch (int(basic::Val(casilla))) {
        case 146:
            d.renta = monto;
            break;
        case 180:
            d.rentaPagada = monto;
            break;
        case 165:
            d.itf = monto;
            break;
        case 181:
            d.itfPagado = monto;
            break;
        default:
            break;
        }
    }
}

// The return's header row and its amounts; nullopt when the return is not stored.
std::optional<DatosResumen> leerDeclaracion(jet::Database& db, const LineaComando& l)
{
    auto cab
        = db.OpenRecordset(QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? "
                                          "AND Formulario=?"),
            jet::dbOpenSnapshot, claveCabecera(l));
    if (cab->IsEOF())
        return std::nullopt;
    DatosResumen d;
    PagoResumen& p = d.pago;
    p.efectivo = columnaPago(*cab, QStringLiteral("Efectivo"));
    p.cheque = columnaPago(*cab, QStringLiteral("Cheque"));
    p.banco = basic::Trim(cab->Fields(QStringLiteral("bcolibrad")).Value().text());
    p.numeroCheque = basic::Trim(cab->Fields(QStringLiteral("nrocheque")).Value().text());
    p.rectifica = rectifica(cab->Fields(QStringLiteral("Rectifica")).Value());
    leerMontos(db, l, d);
    return d;
}

// Records the failure being handled, worded after `que`.
void anotarFalla(ResultadoResumen& r, const QString& que)
{
    r.fallas << QStringLiteral("%1: %2").arg(que, textoDeError(std::current_exception()));
}

// Runs one step of the summary; a failure is recorded and the run goes on.
template <typename F> bool paso(ResultadoResumen& r, const QString& que, F&& accion)
{
    try {
        accion();
        return true;
    } catch (...) {
        anotarFalla(r, que);
        return false;
    }
}

} // namespace

void GrabarTraza(const QString& archivo, const QString& texto)
{
    win::TextFile::appendLines(archivo, { texto });
}

ResultadoResumen GenerarResumen(
    jet::Database& db, const LineaComando& linea, const DestinoResumen& destino, SalidaTexto& salida)
{
    ResultadoResumen r;
    r.momento = basic::Now();
    const QDateTime& ahora = r.momento;
    const QString consulta = TextoConsultaCabecera(linea);
    std::optional<DatosResumen> datos;
    // Each pass appends the query to the trace; a trace that cannot be written is said once.
    bool trazaFallida = false;
    const auto trazar = [&] {
        try {
            GrabarTraza(destino.archivoTraza, consulta);
        } catch (...) {
            if (!std::exchange(trazaFallida, true))
                anotarFalla(r, QStringLiteral("No se pudo escribir la traza"));
        }
    };

    // Pass 1: the positioned report, which takes its number once it is whole.
    const bool conArchivo = paso(r, QStringLiteral("No se pudo crear el reporte posicionado"),
        [&] { salida.abrir(reporteSinNumero(destino), nombreReporteSinNumero(destino)); });
    trazar();
    paso(r, QStringLiteral("No se pudo leer la declaración"), [&] {
        datos = leerDeclaracion(db, linea);
        r.declaracionLeida = true;
    });
    // The names of the lines, each looked up on its own: a missing register or catalogue is
    // named as such, and leaves only its own value empty.
    if (datos) {
        const double tipo = linea.tipoDocNumero();
        paso(r, QStringLiteral("No se pudo leer el tipo de documento"),
            [&] { datos->abrevDocumento = AbrevDocumento(db, tipo); });
        paso(r, QStringLiteral("No se pudo leer el nombre del contribuyente"),
            [&] { datos->nombre = NombreContribuyente(db, tipo, linea.numeroDoc); });
        const PagoResumen& p = datos->pago;
        if (p.cheque && !basic::Trim(*p.cheque).isEmpty())
            paso(r, QStringLiteral("No se pudo leer el banco"),
                [&] { datos->pago.nombreBanco = NombreBanco(db, p.banco); });
    }
    if (conArchivo) {
        paso(r, QStringLiteral("No se pudo escribir el reporte posicionado"), [&] {
            if (datos) {
                for (const QString& l : CabeceraResumen(ahora) + CuerpoPosicionado(linea, *datos, ahora))
                    salida.escribirLinea(l);
            }
            salida.cerrar();
        });
    }

    // Pass 2: the flow text under the summary key, which the host integrator receives.
    r.clave = linea.claveResumen();
    const QString flujo = destino.rutaReportes + r.clave + QStringLiteral(".PRN");
    trazar();
    paso(r, QStringLiteral("No se pudo escribir el resumen %1").arg(flujo), [&] {
        salida.abrir(flujo);
        if (datos) {
            for (const QString& l : LineasFlujo(linea, *datos, ahora))
                salida.escribirLinea(l);
        }
        salida.cerrar();
    });
    r.declaracionHallada = datos.has_value();
    return r;
}

QString RegistrarReporte(jet::Database& db, const LineaComando& linea, const DestinoResumen& destino,
    ArchivosNuevos& nuevos, const QDateTime& momento)
{
    const QString sinNumero = reporteSinNumero(destino);
    nuevos.bajarAlDisco(sinNumero);
    jet::Transaction registro(db);
    const QString archivo = shared::RegistrarSpoolEn(
        db, CodigoReporte, linea.tipoDoc, linea.numeroDoc, destino.usuarioSistema, momento);
    const QString enLugar = nuevos.ponerEnLugarComo(sinNumero, archivo);
    try {
        registro.commit();
    } catch (...) {
        QFile::remove(enLugar);
        throw;
    }
    return enLugar;
}

} // namespace hostprograms
