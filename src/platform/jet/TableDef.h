#pragma once

#include "jet/JetTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace jet
{

// One column of a table as Jet defined it. size is the maximum number of characters of a
// dbText column (0 for other types). Jet DDL makes text columns with AllowZeroLength
// False and every column with Required False unless NOT NULL was written.
struct FieldDef {
    QString name;
    int type = dbText;
    int size = 255;
    bool required = false;
    bool allowZeroLength = false;

    QString Name() const { return name; }
    int Type() const { return type; }
    int Size() const { return size; }
    bool Required() const { return required; }
    bool AllowZeroLength() const { return allowZeroLength; }
};

// Whether two field names are one, without regard to case.
bool sameFieldName(const QString& a, const QString& b);

// A table: its columns in physical order (the order of CREATE TABLE, kept through every
// rebuild) and its primary key, if any (name such as "PK_ACTA" and key columns in order).
struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QString primaryKeyName; // empty when the table has no primary key
    QStringList primaryKey; // column names in key order

    QString Name() const { return name; }
    int FieldCount() const { return int(fields.size()); }
    // -1 when absent; the name is matched without regard to case.
    int indexOf(const QString& field) const;
    // The same, trying position `hint` first: a caller walking columns in the table's own
    // order finds each where it expects it.
    int indexOf(const QString& field, int hint) const;
    // Throws JetError 3265 when absent.
    const FieldDef& Fields(const QString& field) const;
    const FieldDef& Fields(int index) const;
    bool hasPrimaryKey() const { return !primaryKeyName.isEmpty() || !primaryKey.isEmpty(); }
};

// A change of the rules of one column (Database::SetFieldRules). A rule left unset is kept.
// AllowZeroLength only applies to text and memo columns; on other types it is ignored.
struct FieldRuleChange {
    QString field;
    std::optional<bool> required;
    std::optional<bool> allowZeroLength;
};

} // namespace jet
