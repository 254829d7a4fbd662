#pragma once

#include <QString>
#include <cstdint>

namespace reports
{

// The report-file dialect: one command or tag a line, CR LF, Windows-1252.
//
//   pPos|x|y|text|bold|size|page|        a text, top-left corner at (x, y) twips
//   pCuadro|x1|y1|x2|y2|page|            a rectangle
//   pPosVerti|x|y|text|bold|size|page|   a text drawn downwards, one character every 190 twips
//   pNuevaHoja                           a new sheet when printing
//   <!font!>…<!/font!>, <!nHojas!>…<!/nHojas!>, <!Color!>&H00BBGGRR&<!/Color!>,
//   <!Orientacion!>H|V<!/Orientacion!>   tags
//
// Text fields carry any text: "|", CR, LF, the "!" of a "<!" and the "&" of a "&#" are
// written as the character references "&#124;", "&#13;", "&#10;", "&#33;" and "&#38;",
// which the reader turns back. Any other text is written unchanged, so files whose texts
// hold none of them read and compare as before. The same protection keeps a text line of
// a flow-text file (decsummary) from being taken for a tag line.

inline const QString kNuevaHoja = QStringLiteral("pNuevaHoja");

// The text as a field of a command, and back.
QString ProtegerTexto(const QString& texto);
QString RestaurarTexto(const QString& campo);

// The lines of the commands. `negrita` is written as given ("True", "False", "false").
QString LineaPos(int x, int y, const QString& texto, const QString& negrita, int tamano, int pagina);
QString LineaPos(int x, int y, const QString& texto, bool negrita, int tamano, int pagina);
QString LineaCuadro(int x1, int y1, int x2, int y2, int pagina);

// One line of a report file as the reader sees it.
struct LineaReporte {
    enum class Tipo {
        Pos,
        Cuadro,
        PosVerti,
        NuevaHoja,
        Fuente,
        NumeroHojas,
        Color,
        Orientacion,
        Otra, // skipped: another tag or command, an empty line
        Ilegible, // a command whose fields cannot be read: skipped
    };
    Tipo tipo = Tipo::Otra;
    int16_t x = 0, y = 0, x2 = 0, y2 = 0; // x2/y2: the rectangle's second corner
    QString texto; // Pos/PosVerti: the text; tags: the value
    bool negrita = false;
    int16_t tamano = 0;
    int16_t pagina = 0;
};

// The command token of a line: characters from the start until the text read ends in
// "|" (dropped), "!>" or "aHoja", or the line ends; blanks trimmed.
QString TokenLinea(const QString& linea);

LineaReporte LeerLineaReporte(const QString& linea);

// The colour of a "<!Color!>" line as the reader gives it (the value without its last
// character, the closing "&"): "&H" and hexadecimal digits, 00BBGGRR or 800000nn for a
// system colour. False when it is not such a number.
bool LeerColor(const QString& valor, uint32_t& color);

} // namespace reports
