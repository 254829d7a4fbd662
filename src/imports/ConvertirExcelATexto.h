#pragma once

#include <QString>
#include <QStringList>

namespace imports
{

// Reads the first worksheet of a .xls workbook by an import layout ("1", "3" to "9", "11") and
// returns the lines a text import file of that layout would hold: every kept row of the
// layout's range as its fields, each followed by "|". The lines are made in memory; nothing is
// written beside the user's workbook. A missing or unreadable workbook, or an unknown layout,
// throws basic::RuntimeError.
QStringList ConvertirExcelATexto(const QString& rutaLibro, const QString& formato);

} // namespace imports
