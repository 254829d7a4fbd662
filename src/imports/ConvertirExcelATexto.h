#pragma once

#include <QString>
#include <QStringList>

#include "platform/office/LibroXls.h"

namespace imports
{

// Reads the first worksheet of a .xls workbook by an import layout ("1", "3" to "9", "11") and
// returns the lines a text import file of that layout would hold: every kept row of the
// layout's range as its fields, each followed by "|". The lines are made in memory; nothing is
// written beside the user's workbook. A missing or unreadable workbook, or an unknown layout,
// throws basic::RuntimeError; `esperando` serves the caller's window while the workbook is read
// and can stop the read (office::LibroXls::LeerRango).
QStringList ConvertirExcelATexto(
    const QString& rutaLibro, const QString& formato, const office::LibroXls::Espera& esperando = {});

// The range a layout reads ("A4:h104"), and whether rows past the sheet's used area can be left
// out (they never make a line, except in the layout that writes every row).
// Throws basic::RuntimeError 5 for an unknown layout.
QString RangoFormato(const QString& formato, bool* soloUsadas = nullptr);

// The lines of a layout from the cells of its range (row by row from the range's top left).
QStringList ConvertirCeldas(const QString& formato, const office::Celdas& celdas);

} // namespace imports
