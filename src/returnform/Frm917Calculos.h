#pragma once

// Number rules shared by the box calculations of the return window.
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"

#include <QString>
#include <cmath>

namespace returnform::calculos
{

// Result patterns of the box conventions.
inline const QString kConSigno = QStringLiteral("###,###,###,##0;(###,###,###,##0)");
inline const QString kConMenos = QStringLiteral("###,###,###,##0");
inline const QString kParentesis = QStringLiteral("(###,###,###,##0)");
inline const QString kParentesis138 = QStringLiteral("(####,###,###,##0)");
inline const QString kCoeficiente = QStringLiteral("###,###,###,##0.###0;(###,###,###,##0.###0)");
inline const QString kPorcentaje = QStringLiteral("##0.#0");

inline QString Fmt(double v, const QString& patron)
{
    return basic::Format(basic::Variant(v), patron);
}

// The box-reading rule: the shown amount ("1,234", "(1,234)", "-1234", "") rounded to a whole
// number by the format, then read from its leading characters.
inline double Monto(const QString& texto, const QString& patron = QStringLiteral("###########0"))
{
    return basic::Val(basic::Format(basic::Variant(texto), patron));
}

inline double Abs(double v)
{
    return std::fabs(v);
}

} // namespace returnform::calculos
