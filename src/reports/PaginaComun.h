#pragma once

#include "basic/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace jet
{
class Recordset;
}

namespace reports
{

// Small pieces shared by the form pages and the annex listings of the return report.
// Every text goes through the report writer; the pages never open the file themselves.

// The cheque number of the printed return, set with gsBancoRep by fCargaPago.
extern QString gsChequeRep;

// The payment of the printed return, from its header row (CAB, or HCAB of the
// correlative): true when it was paid by cheque, that is when the row holds a bank code
// that is neither Null, nor one blank, nor empty; then gsBancoRep and gsChequeRep hold
// the bank code and the cheque number. Also sets gbHistRep from the print menu's choice.
bool fCargaPago();
// The short name of a bank (catalogue 004, characters 38 to 49, trimmed); "" when the
// catalogue has no such code.
QString GetBanco(const QString& codigo);
// The liabilities of the balance sheet, from the given text y and rectangle top.
void pImprimePasivo(int16_t y, int16_t top);

// The stored text of a box of the printed return ("" when the return has no row).
QString ValorCasilla(int casilla);

// A box as an amount: "###,###,###,##0;(###,###,###,##0)", right-aligned in 16
// characters, or 17 when the stored text starts with a negative number (the closing
// parenthesis takes the extra column). An empty or non-numeric text passes unchanged.
QString TextoMonto(const QString& valor);

// "SI" when the value is exactly "1", "NO" otherwise.
QString SiNo(const QString& valor);

// Fitting to a column of characters through the utility component.
QString Izq(const QString& texto, int ancho); // left-aligned, blanks on the right
QString Der(const QString& texto, int ancho); // right-aligned, blanks on the left; a longer text whole
QString Relleno(const QString& texto, int ancho); // completed with blanks on the right

// One text and one rectangle on a page, not bold and size 8 unless told.
void Texto(int x, int y, const QString& texto, int pagina, bool negrita = false, int tamano = 8);
void Cuadro(int x1, int y1, int x2, int y2, int pagina);
void NuevaHoja(int pagina);
// The orientation tag of the sheets that follow: landscape or portrait.
void Etiqueta(bool horizontal);

// The running position of a page: the text y and the top of the row's rectangles, which
// always stands 50 twips above the text.
struct Posicion {
    int y = 350;
    int top = 300;
    int pagina = 0;
    void avanzar(int dy = 270)
    {
        y += dy;
        top += dy;
    }
    void inicioHoja()
    {
        y = 350;
        top = 300;
    }
};

// A row of the identification and complementary pages: the caption at x 300 framed
// from 150 to 11000, then by kind the box number at 8550 in its cell 8500..8900 and the
// value (or answer) at `xValor` in its cell 8900..11000. A null `valor` writes no value
// text while its cell is still drawn.
void FilaCaption(const Posicion& p, const QString& caption, bool negrita = false, int tamano = 8);
void CeldaNumero(const Posicion& p, int casilla);
void CeldaValor(const Posicion& p, const QString* valor, int xValor = 9000);

// The rows of the identification and complementary pages, written one under the other.
struct FilaFormulario {
    enum Clase { Encabezado, Respuesta, Casilla, Nombre, Descripcion };
    Clase clase;
    QString caption;
    int casilla = 0; // Casilla: the number printed at 8550
    std::optional<QString> valor; // the value text as printed; none writes no value text
    bool negrita = false; // Encabezado
    int tamano = 8;
};
// Writes each row at the position and advances 270 after it.
void EscribirFilas(Posicion& p, const std::vector<FilaFormulario>& filas);

// Column values of an annex row. Null gives the empty text everywhere, so that a row
// with a missing value prints blank instead of ending the report.
QString CampoTexto(jet::Recordset& rs, const QString& campo);
bool CampoNulo(jet::Recordset& rs, const QString& campo);
QString CampoFormato(jet::Recordset& rs, const QString& campo, const QString& patron);
// A date column as dd/mm/yyyy ("" for Null).
QString CampoFecha(jet::Recordset& rs, const QString& campo);

// The rows of one return in an annex table: the stored table, or its sent twin ("H" and
// the name) with the correlative when the report is of a sent return. The return key
// and the correlative are bound parameters; `extra` is a fixed condition of the caller
// (no values of the user).
std::unique_ptr<jet::Recordset> AbrirFilasDeclaracion(
    const QString& tabla, const QString& extra = QString(), const QString& orden = QString());

} // namespace reports
