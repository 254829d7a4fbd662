#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>

namespace shared {

// A query text with its bound parameters ("?" in the text, in order). Values from
// outside travel in `parametros`, never in `sql`.
struct Consulta {
    QString sql;
    QList<basic::Variant> parametros;
};

} // namespace shared
