#include "imports/Numeros.h"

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
    const int inicio = i;
    while (i < largo && texto.at(i).isDigit() && texto.at(i).unicode() < 128)
        ++i;
    int digitos = i - inicio;
    if (i < largo && texto.at(i) == u'.') {
        ++i;
        const int dec = i;
        while (i < largo && texto.at(i).isDigit() && texto.at(i).unicode() < 128)
            ++i;
        digitos += i - dec;
    }
    if (digitos == 0)
        return n;
    n.empieza = true;
    n.valor = texto.mid(inicio, i - inicio).toDouble() * (negativo ? -1 : 1);
    int fin = i;
    while (fin < largo && texto.at(fin) == u' ')
        ++fin;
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
    return QString::number(valor, 'g', 15);
}

QString CodigoJuzgado(const QString& texto)
{
    const Numero n = LeerNumero(texto);
    return n.empieza ? TextoNumero(n.valor) : texto;
}

} // namespace imports
