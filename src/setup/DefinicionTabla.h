#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace setup
{

// One column of a table layout: its name as the statements spell it, the Jet type word
// (byte, integer, long, double, date, text) and, for text, its size.
struct ColumnaDef {
    QString nombre;
    QString tipo;
    int tamano = 0; // text only
    bool noNulo = false; // none of the layouts declares NOT NULL; kept for completeness

    bool operator==(const ColumnaDef&) const = default;
};

// One table: its name, its columns in their physical order and its primary key
// (constraint PK_<name>; an empty key means the table gets none).
struct TablaDef {
    QString nombre;
    QList<ColumnaDef> columnas;
    QStringList clave;

    QString nombreClave() const { return QStringLiteral("PK_") + nombre; }
    int indiceDe(const QString& columna) const; // case-insensitive, -1 when absent
};

// Parses a compact column list: blank-separated items "name:type" or "name:type(size)",
// "name_{1..44}:type" a numbered series of columns, and where the item "RK" stands for the four return-key
// columns and "RKP" for the same with the third spelled "Periodo". Throws std::invalid_argument on a
// malformed item.
QList<ColumnaDef> parseColumnas(const char* texto);
// Parses a key list: blank-separated column names, "RK"/"RKP" expanding as above.
QStringList parseClave(const char* texto);

// The statement that makes a table: CREATE TABLE with the columns in order and its named
// primary key. And the ALTER TABLE that adds the named key to a table that exists.
QString sqlCrearTabla(const TablaDef& t);
QString sqlAgregarClave(const TablaDef& t);

} // namespace setup
