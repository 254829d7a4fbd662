#pragma once

#include <QString>

namespace jet
{
class Database;
}

namespace hostprograms
{

// The key of one stored return as the queries select it.
struct ClaveDeclaracion {
    double tipoDoc = 0; // TIP_DOC_D, the numeric value of the document type field
    QString numeroDoc; // DOC_ID_D, trimmed
    QString periodo; // PERIODO
    QString formulario; // FORMULARIO
};

// Read-only queries on the stored tables of one return (CAB, DET, ACTA and the stored
// annex tables), as the pre-send check and the summary use them. Every value of the key
// goes in as a bound parameter; table and column names come only from the programs'
// own tables. Failures throw jet::JetError or basic::RuntimeError.
class DatosDeclaracion
{
public:
    DatosDeclaracion(jet::Database& db, ClaveDeclaracion clave);

    const ClaveDeclaracion& clave() const { return m_clave; }

    // True when CAB holds the header row of the return.
    bool existeCabecera() const;

    // The stored text of a box (DET.I_VALOR of CASILLA = box), "" when it has no row.
    QString casillaGrabada(const QString& casilla) const;

    // The number of the return's rows in a table.
    long cuentaFilas(const QString& tabla) const;

    // Sum of val() of a column over the return's rows whose column is neither empty
    // nor Null; 0 when no row qualifies.
    double sumaColumna(const QString& tabla, const QString& columna) const;

    // As sumaColumna, restricted to the rows of one box: F947RTAFTEEXT by casilla as a
    // number, F925ADICDEDUC by anexo, F929DONAC not at all, any other table by casilla.
    double sumaDetalleCasilla(const QString& tabla, const QString& columna, const QString& casilla) const;

    // Sum of the payment-assistant amounts of the return's ACTA rows of one type:
    // saluti for type '8', the six amounts for any other type; each amount read by its
    // leading number, Null as 0.
    double sumaActa(const QString& tipo) const;
    long cuentaActa(const QString& tipo) const;

private:
    QString condicionClave() const;

    jet::Database& m_db;
    ClaveDeclaracion m_clave;
};

} // namespace hostprograms
