#include "jet/TableDef.h"

#include "jet/JetError.h"

namespace jet
{

int TableDef::indexOf(const QString& field) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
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
