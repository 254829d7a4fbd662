#pragma once

#include "imports/CicloImportacion.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <memory>

namespace imports
{

// The kinds of the annex importer: "3" representation expenses (TMPF945GASREP), "5" exports
// (TMPF947EXPORTA), "6" and "7" the asset-class grids of the fixed-asset and depreciation
// assistants (the shared grid gaImporta), "8" and "9" the monthly grids of boxes 128 and 131
// (TMPACTA kinds "4" and "9"), "11" rentals (TMPF947ALQUILER).
struct DatosTipo {
    QString tipo;
    int campos = 0;
    QString finArchivo; // "GASTOSREP", "EXPORTACIONES", "ALQUILERES"; empty: the box
    QString caption; // the dialog's caption; empty: by the box
};
// The kind's row, or nullptr for a kind outside the table.
const DatosTipo* DatosDeTipo(const QString& tipo);

// The annex import kind `tipo` of the return `ruc` (`casilla` the assistant's box for kinds 6
// to 9); nullptr for a kind outside the table.
std::unique_ptr<TipoImportacion> CrearTipoAnexo(
    const QString& tipo, const QString& ruc, const QString& casilla);

// Shared pieces of the kinds' checks and storing.
namespace anexos
{
// The return key condition, for its four bound values (Clave()).
QString CondicionClave();
QList<basic::Variant> Clave(const QString& ruc);
// A text left-aligned in exactly `ancho` characters.
QString Col(const QString& texto, int ancho);
// A stored text value: empty text as no value.
basic::Variant Valor(const QString& texto);
// A dd/mm/yyyy text as a date value (empty: no value).
basic::Variant Fecha(const QString& texto);
// An amount field as it is stored (TextoImporte); a stored text that does not fit the amount
// column is a problem of the line, named by `nombre` ("El importe de gasto"), and clears `ok`.
void ImporteCabe(QString& campo, const QString& nombre, ReporteLinea& reporte, bool& ok);
// The checks' verdict on a date text: dd/mm/yyyy between `desde` and `hasta`, both included.
bool FechaValida(const QString& texto, const QString& desde, const QString& hasta);

// What every annex kind shares: its row of the kind table, the return and the box, the report
// format of the kind.
class TipoAnexoBase : public TipoImportacion
{
public:
    TipoAnexoBase(const DatosTipo& datos, QString ruc, QString casilla);
    int Campos() const override { return m_datos.campos; }
    FormatoReporte Formato() const override;
    // Field 1 in 14 characters and field 2 in 20 (kinds 5 to 9).
    QString Columnas(const QStringList& campos) const override;

protected:
    const DatosTipo& m_datos;
    QString m_ruc;
    QString m_casilla;
};

std::unique_ptr<TipoImportacion> CrearActivos(const DatosTipo& d, const QString& ruc, const QString& casilla);
std::unique_ptr<TipoImportacion> CrearMensual(const DatosTipo& d, const QString& ruc, const QString& casilla);
std::unique_ptr<TipoImportacion> CrearAlquileres(
    const DatosTipo& d, const QString& ruc, const QString& casilla);
} // namespace anexos

} // namespace imports
