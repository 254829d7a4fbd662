/*
 * Reads the leading number of a field once, in LeerNumero, and every other helper here answers
 * from that one reading: its value, whether it covers the whole text, or its normalized decimal
 * form. LeerNumero skips leading blanks, then reads an optional sign, ASCII digits and an optional
 * point with decimals. TextoNumero goes the other way and prints a double as plain decimal text to
 * 15 significant digits through basic::DecimalText.
 */
#include "imports/Numeros.h"

#include "platform/basic/DecimalText.h"

#include <cmath>

namespace imports
{

Numero LeerNumero(const QString& texto)
{
    Numero n;
    int i = 0;
    const int largo = int(texto.size());
    while (i < largo && texto.at(i) == u' ')
        ++i;
    bool negativo = false;
    if (i < largo && (texto.at(i) == u'-' || texto.at(i) == u'+')) {
        negativo = texto.at(i) == u'-';
        ++i;
    }
    // isDigit alone also accepts digits of other scripts, so the test below 128 keeps the reading
    // to 0-9.
    const auto esDigito = [&](int k) { return texto.at(k).isDigit() && texto.at(k).unicode() < 128; };
    const int inicio = i;
    while (i < largo && esDigito(i))
        ++i;
    QString entero = texto.mid(inicio, i - inicio);
    QString fraccion;
    if (i < largo && texto.at(i) == u'.') {
        ++i;
        const int dec = i;
        while (i < largo && esDigito(i))
            ++i;
        fraccion = texto.mid(dec, i - dec);
    }
    // A bare sign or point ("-", ".") holds no digit, so the result keeps its defaults: empieza
    // false, valor 0, decimal "0".
    if (entero.isEmpty() && fraccion.isEmpty())
        return n;
    n.empieza = true;
    // The value is parsed from the digits and point only, and the sign is applied after: "-12.50x"
    // gives -12.5.
    n.valor = texto.mid(inicio, i - inicio).toDouble() * (negativo ? -1 : 1);
    while (entero.startsWith(u'0'))
        entero.remove(0, 1);
    while (fraccion.endsWith(u'0'))
        fraccion.chop(1);
    // Zero loses its sign: "-0.00" strips to an empty integer part and fraction, so decimal is
    // "0", not "-0".
    const bool cero = entero.isEmpty() && fraccion.isEmpty();
    n.decimal = (negativo && !cero ? QStringLiteral("-") : QString())
        + (entero.isEmpty() ? QStringLiteral("0") : entero)
        + (fraccion.isEmpty() ? QString() : u'.' + fraccion);
    int fin = i;
    while (fin < largo && texto.at(fin) == u' ')
        ++fin;
    // Trailing blanks still count as complete: "12  " is complete, "12a" is not.
    n.completo = fin == largo;
    return n;
}

double ValorNumerico(const QString& texto)
{
    return LeerNumero(texto).valor;
}

bool EsTextoNumerico(const QString& texto)
{
    return LeerNumero(texto).completo;
}

bool EsEntero(const QString& texto)
{
    const Numero n = LeerNumero(texto);
    // A text with no leading number counts as 0, which is whole.
    if (!n.empieza)
        return true;
    return n.completo && n.valor == std::floor(n.valor);
}

bool SoloDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString TextoNumero(double valor)
{
    return basic::DecimalText::fromDouble(valor, 15).plain();
}

QString TextoImporte(const QString& texto)
{
    return texto.isEmpty() ? QString() : LeerNumero(texto).decimal;
}

QString MensajeImporteLargo(const QString& campo)
{
    return campo + QString::fromUtf8(" no puede tener más de %1 caracteres.").arg(kAnchoImporte);
}

QString CodigoJuzgado(const QString& texto)
{
    const Numero n = LeerNumero(texto);
    return n.empieza ? TextoNumero(n.valor) : texto;
}

} // namespace imports
