#pragma once

#include <QString>

namespace imports
{

// How the import checks read a field as a number. A field arrives trimmed; the number is read
// from its start: an optional sign, digits, an optional point and decimals. The file's decimal
// point is "." and it has no thousands separator.
struct Numero {
    bool empieza = false; // the text begins with a number (at least one digit)
    bool completo = false; // the whole text is that number
    double valor = 0; // the number read (0 when the text begins with none)
    // The number read as plain decimal digits, exactly as written but for the form: no sign but
    // "-" (and none for zero), no leading zeros, no trailing decimal zeros ("+0150.50" 150.5).
    // "0" when the text begins with no number.
    QString decimal = QStringLiteral("0");
};
Numero LeerNumero(const QString& texto);

// The number the text begins with, 0 when none ("12abc" 12, "" 0).
double ValorNumerico(const QString& texto);
// The whole text reads as a number; an empty text does not.
bool EsTextoNumerico(const QString& texto);
// A whole number: a text that reads wholly as a number without a fraction, or one that does not
// begin with a number at all (it counts as 0). "12.5" and "1500abc" are not; "abc" and "" are.
bool EsEntero(const QString& texto);
// Digits only, at least one.
bool SoloDigitos(const QString& texto);
// The plain decimal text of a number (6, 12.5, -3), to 15 significant digits, never in
// exponent form.
QString TextoNumero(double valor);
// The text an amount field is stored as: empty stays empty, anything else the decimal digits of
// the number it begins with (Numero::decimal).
QString TextoImporte(const QString& texto);
// The amount columns of the working tables and of the assistants' grids: text of 15 characters.
constexpr int kAnchoImporte = 15;
// The report message of an amount whose stored text does not fit its column, naming the field
// ("El importe de gasto").
QString MensajeImporteLargo(const QString& campo);
// A code judged by its numeric value, as it is stored: the plain text of that value ("06" and
// "6x" give "6"), or the text unchanged when it does not begin with a number.
QString CodigoJuzgado(const QString& texto);

} // namespace imports
