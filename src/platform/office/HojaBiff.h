#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace office
{

// One cell as the workbook's reader process reports it: its FreeXL cell type (FREEXL_CELL_*), its
// number, and its text in UTF-8 (a date as yyyy-mm-dd, a date and time as yyyy-mm-dd hh:mm:ss,
// a time as hh:mm:ss).
struct CeldaBiff {
    unsigned char tipo = 0;
    double numero = 0;
    std::string texto;
};

// The first worksheet of a .xls workbook (the 97 and later format) read straight from the file.
// It stands beside FreeXL, which reads a text of the shared-text table that runs on over several
// records of the file (every text of more than about 8,000 bytes does; a cell holds up to 32,767
// characters) cut short, with the texts after it out of step, or fails on the workbook: here such
// a text is read whole.
struct HojaBiff {
    unsigned filas = 0; // the used rows and columns, from the sheet's dimensions
    unsigned short columnas = 0;
    std::map<std::pair<unsigned, unsigned>, CeldaBiff> celdas; // (row, column) from 0
};

// No value when the file is not a workbook this reader follows (an older format, an encrypted
// workbook, a damaged file).
//
// Plain C++ on bytes, without Qt: it runs in the workbook reader's child process.
std::optional<HojaBiff> LeerHojaBiff(const std::vector<unsigned char>& archivo);

// The bytes of a file, or no value when it cannot be read.
std::optional<std::vector<unsigned char>> LeerBytes(const char* ruta);

} // namespace office
