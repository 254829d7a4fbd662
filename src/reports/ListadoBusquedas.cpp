/*
 * Turns codes from the listings of the complementary information into printable texts. Some codes
 * are looked up in small tables written in the code, others in the PARAM catalogue rows of a given
 * Numero. Contract descriptions come from the printed return's own contract table. An unknown code
 * gives "".
 */
#include "reports/ListadoBusquedas.h"

#include "reports/EstadoReporte.h"

#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"

#include <initializer_list>
#include <utility>

namespace reports
{

namespace
{

using Par = std::pair<const char*, const char*>;

QString Buscar(const QString& codigo, std::initializer_list<Par> tabla)
{
    // A linear search for an exact match; the first matching pair wins, and "" is returned when
    // none matches.
    for (const Par& par : tabla)
        if (codigo == QString::fromUtf8(par.first))
            return QString::fromUtf8(par.second);
    return QString();
}

QString DosDigitos(const QString& codigo)
{
    // Codes are trimmed and formatted with "00", so "7" and "07" compare equal.
    return basic::Format(basic::Variant(basic::Trim(codigo)), QStringLiteral("00"));
}

// The first row of a catalogue whose code matches in two-digit form; `marca` > 0 asks
// for a "1" at that position of Funcion.
QString BuscarCatalogo(const char* numero, const QString& codigo, int inicio, int largo, int marca)
{
    auto rs
        = shared::db().OpenRecordset(QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero=?"),
            jet::dbOpenSnapshot, { QString::fromLatin1(numero) });
    const QString buscado = DosDigitos(codigo);
    QString resultado;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString funcion = rs->Fields(1).Value().text();
        // Mid is 1-based: with marca 82, only rows whose 82nd character of Funcion is "1" qualify.
        if (marca > 0 && basic::Mid(funcion, marca, 1) != QLatin1String("1"))
            continue;
        if (DosDigitos(rs->Fields(0).Value().text()) == buscado) {
            // The text is a slice of Funcion: inicio 32 and largo 11 take characters 32 to 42,
            // trimmed.
            resultado = basic::Trim(basic::Mid(funcion, inicio, largo));
            break;
        }
    }
    // The recordset is closed whether or not a row matched; with no match the result stays "".
    rs->Close();
    return resultado;
}

QString Abreviatura(const char* numero, const QString& codigo)
{
    const basic::Variant funcion
        = shared::db().Lookup(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero=? AND Argumento=?"),
            { QString::fromLatin1(numero), codigo });
    // The first three characters are kept, trimmed; with no row, the lookup is null and the result
    // is "".
    return funcion.isNull() ? QString() : basic::Trim(basic::Left(funcion.text(), 3));
}

} // namespace

QString AbrevTipoDoc(const QString& codigo)
{
    // Catalogue 044 is restricted to rows marked at position 82. The codes "99" and "0" replace
    // whatever the catalogue gave; the comparison is exact, so "00" is not replaced.
    QString resultado = BuscarCatalogo("044", codigo, 32, 11, 82);
    if (codigo == QLatin1String("99"))
        resultado = QStringLiteral("CONSOLIDADO");
    else if (codigo == QLatin1String("0"))
        resultado = QStringLiteral("OTROS");
    return resultado;
}

QString NombreClaseActivo(const QString& codigo)
{
    // Catalogue 848 is used unfiltered, taking characters 1 to 30.
    return BuscarCatalogo("848", codigo, 1, 30, 0);
}

QString NombreContrato(const QString& codigo)
{
    // The parameters follow CondicionRep's placeholders, with the contract code last, so this
    // lookup reads the H table for a sent return.
    QList<basic::Variant> parametros = ParametrosRep();
    parametros << codigo;
    const QString sql = QStringLiteral("SELECT des_contrato FROM ") + TablaRep(QStringLiteral("F947COLCAB"))
        + CondicionRep() + QStringLiteral(" AND cod_contrato=?");
    return basic::Trim(shared::db().Lookup(sql, parametros).text());
}

QString TextoCategoriaVehiculo(const QString& codigo)
{
    const QString rango = Buscar(
        codigo, { { "A2", "1051 a 1500 cc" }, { "A3", "1501 a 2000 cc" }, { "A4", "más de 2000 cc" } });
    if (!rango.isEmpty())
        return codigo + QStringLiteral(" : ") + rango;
    // B.13 and B.14 are printed as they stand; every other code gives "".
    return codigo == QLatin1String("B.13") || codigo == QLatin1String("B.14") ? codigo : QString();
}

QString TextoCondicionPropiedad(const QString& codigo)
{
    return Buscar(codigo, { { "1", "Propio" }, { "2", "Alquilado" }, { "3", "Cedido en uso" } });
}

QString TextoTipoBien(const QString& codigo)
{
    return Buscar(codigo, { { "1", "Bien mueble" }, { "2", "Predios " }, { "3", " Distinto a predios" } });
}

QString TextoClaseBien(const QString& clase, const QString& tipo)
{
    // A class's meaning depends on the asset type; only types "1" and "3" have classes, so any
    // other type gives "".
    if (tipo == QLatin1String("1"))
        return Buscar(
            clase, { { "1", "Vehículos" }, { "2", "Naves" }, { "3", "Aeronaves" }, { "4", "Otros" } });
    if (tipo == QLatin1String("3"))
        return Buscar(clase, { { "1", "Concesión mínera" }, { "2", "Otros" } });
    return QString();
}

QString TextoActividadVehiculo(const QString& codigo)
{
    return Buscar(codigo, { { "1", "Dirección" }, { "2", "Administración" }, { "3", "Representación" } });
}

QString AbrevTipoVia(const QString& codigo)
{
    return Abreviatura("058", codigo);
}

QString AbrevTipoZona(const QString& codigo)
{
    return Abreviatura("059", codigo);
}

} // namespace reports
