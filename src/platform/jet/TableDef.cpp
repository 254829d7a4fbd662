#include "jet/TableDef.h"

#include "jet/JetError.h"

namespace jet
{

// Case folding maps one code unit to one, so names of other lengths are never compared.
bool sameFieldName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

int TableDef::indexOf(const QString& field) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (sameFieldName(fields.at(i).name, field))
            return i;
    return -1;
}

int TableDef::indexOf(const QString& field, int hint) const
{
    if (hint >= 0 && hint < fields.size() && sameFieldName(fields.at(hint).name, field))
        return hint;
    return indexOf(field);
}

const FieldDef& TableDef::Fields(const QString& field) const
{
    const int i = indexOf(field);
    if (i < 0)
        throw JetError(errItemNotFound);
    return fields.at(i);
}

const FieldDef& TableDef::Fields(int index) const
{
    if (index < 0 || index >= fields.size())
        throw JetError(errItemNotFound);
    return fields.at(index);
}

} // namespace jet
