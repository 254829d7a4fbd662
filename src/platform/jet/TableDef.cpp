#include "jet/TableDef.h"

#include "jet/JetError.h"

namespace jet
{

int TableDef::indexOf(const QString& field) const
{
    // Case folding maps one code unit to one, so names of other lengths never match.
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.size() == field.size() && fields.at(i).name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TableDef::indexOf(const QString& field, int hint) const
{
    if (hint >= 0 && hint < fields.size() && fields.at(hint).name.size() == field.size()
        && fields.at(hint).name.compare(field, Qt::CaseInsensitive) == 0)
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
