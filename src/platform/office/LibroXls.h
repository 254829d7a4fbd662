#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace office
{

// What a worksheet cell holds, as the reader tells it.
enum class TipoCelda {
    Vacia,
    Texto, // a text cell: its text unchanged
    Numero, // a number: `numero`, and `texto` its plain decimal text
    Fecha, // a date or date and time: `fecha`, and `texto` dd/mm/yyyy
    Hora, // a time of day: `texto` hh:mm:ss
};

struct Celda {
    TipoCelda tipo = TipoCelda::Vacia;
    QString texto; // the cell's value as text ("" for an empty cell)
    double numero = 0;
    QDate fecha;
};

// A block of cells, row by row, both counted from the block's top left cell.
using Celdas = std::vector<std::vector<Celda>>;

// A range written as a spreadsheet writes it ("A4:h104"): columns by letters in any case,
// rows from 1.
struct Rango {
    int filaInicial = 1;
    int columnaInicial = 1;
    int filaFinal = 1;
    int columnaFinal = 1;

    // Throws basic::RuntimeError 5 for a text that is not a range.
    static Rango Leer(const QString& texto);
};

// A .xls workbook opened read-only. Nothing in it is ever run or followed (formulas are read as
// their last stored values, links to other files are never opened) and the file is never written.
// Opening a file that is missing, unreadable, not a workbook or protected by a password throws
// basic::RuntimeError.
class LibroXls
{
public:
    explicit LibroXls(const QString& ruta);
    ~LibroXls();
    LibroXls(const LibroXls&) = delete;
    LibroXls& operator=(const LibroXls&) = delete;

    // The cells of a range of the first worksheet, in one read. Cells outside the sheet's used
    // area are empty.
    Celdas LeerRango(const Rango& rango) const;

    // The number of rows of the first worksheet's used area.
    int Filas() const { return static_cast<int>(m_filas); }

private:
    Celda LeerCelda(unsigned fila, unsigned short columna) const;

    const void* m_libro = nullptr;
    QString m_ruta;
    unsigned m_filas = 0;
    unsigned short m_columnas = 0;
};

// The plain decimal text of a number: no thousands separator, no exponent, a minus sign when
// negative, decimals only when there is a fraction (the shortest that reads back the same).
QString TextoNumero(double valor);

} // namespace office
