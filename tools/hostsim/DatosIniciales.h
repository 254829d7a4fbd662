#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace jet {
class Database;
}

namespace hostsim {

// The rows a fresh host database holds before decsetup runs: taxpayers, users, error
// texts and the catalogues the programs read but decsetup does not load.

inline constexpr auto kUsuarioSistema = "CONTADOR"; // SysUser of a new workspace (type "1")
inline constexpr auto kUsuarioAdmin = "ADMIN";      // a second user of type "0"

struct Contribuyente {
    int tipDoc;
    QString ruc;
    int tipoIngreso;
    QString nombre;
    QString usuario;
};
struct Clave {
    QString usuario;
    QString tipo;
};
struct TextoError {
    QString codigo;
    QString texto;
};
struct Parametro {
    QString numero;
    QString argumento;
    QString funcion;
    QString correl;
};

const QList<Contribuyente>& ContribuyentesIniciales();
const QList<Clave>& ClavesIniciales();
const QList<TextoError>& ErroresIniciales();
const QList<Parametro>& ParametrosIniciales();

// The 37 stored tables of a return, in the order of the table-list file.
const QStringList& TablasDeclaracion();
// The table-list file tmp/env947.txt: one line per table, CR LF, as decsetup reads it.
QString TextoEnv947();

// RUC check: 11 digits, weights 5 4 3 2 7 6 5 4 3 2 over the first ten, check digit
// 11 - (sum mod 11) with 10 giving 0 and 11 giving 1.
bool RucValido(const QString& ruc);

// Adds the seed rows that are missing (by key); rows that exist are left untouched.
// Returns how many rows it added.
int SembrarDatosIniciales(jet::Database& db);

} // namespace hostsim
