#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <functional>

namespace jet
{
class Database;
}

namespace setup
{

// The open database of a decsetup run, its system folder, and the statement runner
// with the run's error policy. Steps of the run use it for every statement they send.
class SetupDb
{
public:
    // Works on an already open database; sysPath is the system folder and ends with "/".
    SetupDb(jet::Database& db, const QString& sysPath);

    jet::Database& db();
    const QString& sysPath() const; // ends with "/"

    // Executes with option 16. Passes over 3010, 3281, 3283, 3372, 3375, 3377, 3378;
    // any other failure is shown through win::MsgBox ("Error al Ejecutar Sentencia SQL")
    // and counted. Never throws a database error: the caller goes on with its next statement.
    void EjecutarDDL(const QString& sql);
    void EjecutarDDL(const QString& sql, const QList<basic::Variant>& params);
    // Runs a schema change made through the database layer's own calls under the same
    // error policy as EjecutarDDL.
    void EjecutarAccion(const std::function<void()>& accion);

    // True when the database holds a table whose upper-cased name equals upperName
    // exactly (the argument is not converted: pass it in upper case).
    bool ExisteTabla(const QString& upperName);

    // Failures shown by EjecutarDDL (or reported by a step through reportarFallo) so far
    // in this run; a run that showed any ends with a non-zero exit status.
    int fallosMostrados() const { return m_fallos; }
    // A step reports a failure of its own (already shown to the user).
    void reportarFallo() { ++m_fallos; }
    // Shows a failed statement's box ("Error Número : ", number, line feed, description,
    // titled "Error al Ejecutar Sentencia SQL") and counts it.
    void MostrarError(int numero, const QString& descripcion);
    // Shows a message of the run under the critical icon and counts it as a failure.
    void MostrarFallo(const QString& texto);

private:
    jet::Database& m_db;
    QString m_sysPath;
    int m_fallos = 0;
};

void CargarPlanCuentas(SetupDb&); // provided by CargarPlanCuentas.h
void CargarPlanCuentas2(SetupDb&); // idem
void CargarCatalogos(SetupDb&); // provided by CargarCatalogos.h

// The run order: the rebuilding of tables whose rules call the program's own SQL functions
// (files of earlier versions; one transaction), the table steps, the relaxing of field rules,
// the indexes of the report register SPOOL, the chart of accounts and the catalogues. Each
// step runs in its own transaction; inside the table steps each table (made with its key),
// TMPACTA and each re-keying of ACTA/HACTA is a unit of its own that a shown failure rolls
// back alone. The chart and the catalogue steps are rolled back whole when any of their
// statements shows a failure.
void ActualizarBaseDatos(SetupDb&);

// The whole program: reads QZ000.INI from the Windows folder, opens the database,
// runs ActualizarBaseDatos and returns the process exit status (0 only when every
// step went through without a shown failure).
int RunSetup();

} // namespace setup
