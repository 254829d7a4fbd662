#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace jet {
class Database;
struct TableDef;
}

namespace hostsim {

// Jet column kinds used by the host integrator's tables. Jet DDL's INTEGER is the
// 32-bit Long, which is what "integer" means for these tables.
enum class TipoHost { Byte, Integer, Double, Date, Text };

struct ColumnaHost {
    QString nombre;
    TipoHost tipo;
    int tamano = 0; // text only
};

// One table of the host integrator's database: columns in physical order (several
// programs read them by position) and its primary key, created as "PrimaryKey"
// (the name decsetup expects to find on ACTA and HACTA); an empty key means none.
struct TablaHost {
    QString nombre;
    QList<ColumnaHost> columnas;
    QStringList clave;
};

// The thirteen host tables, in creation order.
const QList<TablaHost>& TablasHost();
const TablaHost* BuscarTablaHost(const QString& nombre); // case-insensitive; nullptr if unknown

// The Jet definition of one table: key columns required, every other column accepting
// Null and (text) the empty text, key named "PrimaryKey".
jet::TableDef DefinicionJet(const TablaHost& t);

// Creates every host table that the database lacks (found in any case) and lets every
// non-key column take Null and the empty text. Existing tables are left as they are.
// Returns the names of the tables it created.
QStringList CrearTablasHost(jet::Database& db);

} // namespace hostsim
