#pragma once

#include "jet/TableDef.h"

#include <QString>
#include <QStringList>

namespace jet
{

class Database;

// Table definitions kept beside SQLite's own: the Jet type, size and rules of each column
// in __jet_columns, the primary key's name in __jet_tables. From a definition it makes
// the SQLite table: text columns COLLATE NOCASE, one named CHECK constraint per rule
// ("jet:<error number>:<field>", so a refused row carries the engine's number), and
// triggers that store Yes/No values as -1/0 and a date at midnight as the day, for the writes
// of other tools (the program's connections run no triggers; see Database). Rules and triggers
// use SQLite's own functions only, so that any SQLite tool can check the file
// (PRAGMA integrity_check) and write it.
class Schema
{
public:
    static void ensureMetadata(Database& db);
    static QStringList tableNames(Database& db);
    // Case-insensitive; the stored spelling when found, empty otherwise.
    static QString physicalName(Database& db, const QString& name);
    static bool read(Database& db, const QString& name, TableDef& out);

    static void create(Database& db, const TableDef& def);
    static void drop(Database& db, const QString& name);
    // Replaces a table by one of another definition, keeping its rows in column order
    // (columns of the new definition not in the old are Null). All or nothing.
    static void rebuild(Database& db, const TableDef& oldDef, const TableDef& newDef);

    // Tables made by earlier versions: their rules or triggers are not those this version
    // makes from their definitions (they may call a function the program registers on its
    // connection, which no other SQLite tool can, or refuse a date form the rules now take).
    static QStringList tablesOfEarlierRules(Database& db);
    // Rebuilds each of them from its definition, in one transaction: all or nothing. The
    // number of tables rebuilt.
    static int rebuildTablesOfEarlierRules(Database& db);

    static QString createSql(const TableDef& def, const QString& physical);
    static QStringList triggerSql(const TableDef& def);
    // The UPDATE that brings every Yes/No and date value of the table to its stored form, as
    // the triggers do row by row for other tools; empty when the table has no such column.
    static QString storedFormSql(const TableDef& def);
};

} // namespace jet
