#pragma once

#include "basic/Variant.h"

#include <QString>

namespace jet
{

class Recordset;

// One column of a record set, bound to its record set's current record (or to the edit
// buffer while AddNew/Edit is in progress). Obtained from Recordset only; valid while the
// record set lives.
class Field
{
public:
    QString Name() const;
    int Type() const; // jet::DataType of the source column; for expressions, from the value kind
    int Size() const; // characters of a text column, else 0
    bool Required() const;
    bool AllowZeroLength() const;
    int OrdinalPosition() const { return m_index; }

    // Null for a Null column, Date for date columns (stored as ISO text), String for text.
    // Throws 3021 when there is no current record, 3167 when it was deleted.
    basic::Variant Value() const;
    // Only while AddNew/Edit is in progress (else 3020). The value is converted to the
    // column's type as the engine did: 3421 when it cannot be, 3163 when a text is too long.
    void setValue(const basic::Variant& v);
    Field& operator=(const basic::Variant& v)
    {
        setValue(v);
        return *this;
    }
    operator basic::Variant() const { return Value(); }

private:
    friend class Recordset;
    Field(Recordset* rs, int index)
        : m_rs(rs)
        , m_index(index)
    {
    }
    Recordset* m_rs;
    int m_index;
};

} // namespace jet
