#pragma once

#include <QDate>
#include <QString>
#include <functional>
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

// A read that the caller stopped (its window was closed or Salir pressed while the workbook was
// being read): the reader has been ended; nothing was read.
struct LecturaDetenida {
};

// A .xls workbook read read-only. Nothing in it is ever run or followed (formulas are read as
// their last stored values, links to other files are never opened) and the file is never written.
//
// The workbook is parsed in a child process, by FreeXL or, where FreeXL cannot read it or reads
// a long text cut short, by the program's own reader (HojaBiff.h): a damaged or crafted file can
// then at worst end that child, never the program holding the user's unsaved return. A child that
// ends without finishing its message (FreeXL faults on some valid workbooks as it opens them)
// leaves the workbook to a second child that runs the own reader alone. A workbook that is missing
// (53), unreadable, not a workbook, protected by a password, that stops its reader or that is not
// read within the time limit (a folder or file that does not answer) throws basic::RuntimeError
// 1004 with the reason. However the read ends, the child has ended and been waited for.
class LibroXls
{
public:
    static constexpr int kSegundosPlazo = 60;

    explicit LibroXls(const QString& ruta, int segundosPlazo = kSegundosPlazo);

    // While the child reads, `esperando` runs a few times a second (the caller serves its window
    // there); when it answers false the child is ended and LecturaDetenida thrown.
    using Espera = std::function<bool()>;

    // The cells of a range of the first worksheet, read at once. Cells outside the sheet's used
    // area are empty; with `soloUsadas` the rows past the used area are left out (the first row
    // of the range is always given).
    Celdas LeerRango(const Rango& rango, bool soloUsadas = false, const Espera& esperando = {}) const;

private:
    QString m_ruta;
    int m_segundosPlazo;
};

// The cells of a range from the message a workbook's reader process sends: its status, its
// rows and columns, then each cell. A message that is cut short or does not add up throws
// basic::RuntimeError 1004 (and the status, when it is an error number, that error).
Celdas DecodificarCeldas(const QByteArray& mensaje, const QString& ruta);

// A cell from its reader's FreeXL cell type, number and UTF-8 text, as the message carries it.
Celda DecodificarCelda(unsigned char tipo, double numero, const QByteArray& texto);

// The plain decimal text of a number: no thousands separator, no exponent, a minus sign when
// negative, decimals only when there is a fraction (the shortest that reads back the same).
QString TextoNumero(double valor);

} // namespace office
