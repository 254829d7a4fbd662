#include "imports/ConvertirExcelATexto.h"

#include "platform/basic/RuntimeError.h"
#include "platform/office/LibroXls.h"
#include "shared/core/Globals.h"

#include <QRegularExpression>
#include <vector>

namespace imports
{

namespace
{

using office::Celda;
using office::TipoCelda;

// How one field of a line is taken from its cell.
enum class Regla {
    Texto, // the cell's text without blanks around it
    Primeros, // its first k characters, then without blanks
    Ubigeo, // as Primeros (6); a number cell keeps the leading zeros of a six-digit code
    Monto, // an amount as its plain decimal text, or empty
    Mes, // a month written mm/yyyy becomes yyyymm
    IndicadorYTexto, // two fields: whether the row names a business, then the cell's text
};

struct Campo {
    Regla regla;
    char columna; // the sheet's column letter
    int largo = 0; // k of Primeros
};

struct Formato {
    const char* nombre;
    const char* rango;
    std::vector<Campo> campos;
    int largoMinimo; // a line is kept when it is longer than this
    enum class Inicio { Nada, NumeroFila, MesFila } inicio = Inicio::Nada;
    bool siempre = false; // every row of the range is kept
};

Campo T(char c) { return { Regla::Texto, c }; }
Campo P(char c, int k) { return { Regla::Primeros, c, k }; }
Campo M(char c) { return { Regla::Monto, c }; }

std::vector<Campo> Montos(char desde, char hasta)
{
    std::vector<Campo> campos;
    for (char c = desde; c <= hasta; ++c)
        campos.push_back(M(c));
    return campos;
}

const std::vector<Formato>& Formatos()
{
    static const std::vector<Formato> formatos = [] {
        std::vector<Formato> f;
        f.push_back({ "1", "A4:h104", { P('A', 2), P('B', 2), T('C'), T('D'), T('E'), P('F', 4), T('G'), T('H') }, 8 });
        f.push_back({ "3", "A4:C65535", { T('A'), T('B'), M('C') }, 3 });
        f.push_back({ "4", "A4:h65535",
            { P('A', 2), T('B'), { Regla::IndicadorYTexto, 'C' }, T('D'), T('E'), T('F'), M('G') }, 9 });
        f.push_back({ "5", "A4:h65535", { T('A'), T('B'), M('C'), T('D'), M('E') }, 5 });
        f.push_back({ "6", "B6:j14", Montos('B', 'J'), 11, Formato::Inicio::NumeroFila });
        std::vector<Campo> siete = Montos('B', 'I');
        siete.push_back(M('K'));
        f.push_back({ "7", "B6:l14", siete, 11, Formato::Inicio::NumeroFila });
        std::vector<Campo> ocho { T('B') };
        for (const Campo& c : Montos('C', 'G'))
            ocho.push_back(c);
        f.push_back({ "8", "B4:j19", ocho, 10, Formato::Inicio::MesFila, true });
        f.push_back({ "9", "A4:B16", { { Regla::Mes, 'A' }, M('B') }, 8 });
        f.push_back({ "11", "A4:R65535",
            { P('A', 2), T('B'), M('C'), P('D', 2), P('E', 2), T('F'), { Regla::Ubigeo, 'G', 6 }, P('H', 2), T('I'),
                P('J', 2), T('K'), T('L'), T('M'), T('N'), T('O'), T('P'), T('Q'), T('R') },
            18 });
        return f;
    }();
    return formatos;
}

// Blanks are spaces; a text without blanks loses the spaces around it.
QString SinBlancos(const QString& s)
{
    qsizetype i = 0;
    qsizetype j = s.size();
    while (i < j && s[i] == u' ')
        ++i;
    while (j > i && s[j - 1] == u' ')
        --j;
    return s.mid(i, j - i);
}

// An amount written in a text cell: an optional sign, digits (in groups of three after the
// first when a comma separates thousands) and an optional point with decimals. Anything else
// ("1500abc", "12-3") is not an amount.
QString MontoDeTexto(const QString& texto)
{
    static const QRegularExpression forma(
        QStringLiteral("^([+-]?)(\\d{1,3}(?:,\\d{3})+|\\d+)?(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return QString();
    QString digitos = m.captured(2);
    digitos.remove(u',');
    const double valor = (digitos + u'.' + m.captured(3) + u'0').toDouble();
    return office::TextoNumero(m.captured(1) == u"-" ? -valor : valor);
}

QString Monto(const Celda& c)
{
    if (c.tipo == TipoCelda::Numero)
        return office::TextoNumero(c.numero);
    if (c.tipo != TipoCelda::Texto)
        return QString();
    return MontoDeTexto(SinBlancos(c.texto));
}

QString Mes(const Celda& c)
{
    if (c.tipo == TipoCelda::Fecha)
        return c.fecha.toString(QStringLiteral("yyyyMM"));
    const QString t = SinBlancos(c.texto);
    return t.right(4) + t.left(2);
}

QString Ubigeo(const Celda& c)
{
    if (c.tipo == TipoCelda::Numero && c.numero >= 0 && c.numero < 1000000 && c.numero == static_cast<int>(c.numero))
        return QStringLiteral("%1").arg(static_cast<int>(c.numero), 6, 10, QLatin1Char('0'));
    return SinBlancos(c.texto.left(6));
}

// The two fields of the name column of a counterparty: "0" when the row gives only a business
// name (F) and no personal names (C, D, E), "1" otherwise, then the paternal surname; a row of
// document type "99" carries "0" and the first two characters of C.
QString IndicadorYTexto(const std::vector<Celda>& fila, int desde)
{
    const auto texto = [&](char col) { return SinBlancos(fila[col - 'A' - desde].texto); };
    if (texto('A').left(2) == u"99")
        return QStringLiteral("0|") + SinBlancos(fila['C' - 'A' - desde].texto.left(2)) + u'|';
    const bool soloRazon = !texto('F').isEmpty() && texto('C').isEmpty() && texto('D').isEmpty() && texto('E').isEmpty();
    return QString(soloRazon ? u'0' : u'1') + u'|' + texto('C') + u'|';
}

QString Linea(const Formato& formato, const std::vector<Celda>& fila, int desde, int filaRango)
{
    QString linea;
    if (formato.inicio == Formato::Inicio::NumeroFila)
        linea = QString::number(filaRango) + u'|';
    if (formato.inicio == Formato::Inicio::MesFila) {
        const int anio = shared::gsPeriodo.toInt() + (filaRango > 12 ? 1 : 0);
        const int mes = filaRango > 12 ? filaRango - 12 : filaRango;
        linea = QStringLiteral("%1%2|").arg(anio).arg(mes, 2, 10, QLatin1Char('0'));
    }
    for (const Campo& campo : formato.campos) {
        const Celda& c = fila[campo.columna - 'A' - desde];
        switch (campo.regla) {
        case Regla::Texto:
            linea += SinBlancos(c.texto);
            break;
        case Regla::Primeros:
            linea += SinBlancos(c.texto.left(campo.largo));
            break;
        case Regla::Ubigeo:
            linea += Ubigeo(c);
            break;
        case Regla::Monto:
            linea += Monto(c);
            break;
        case Regla::Mes:
            linea += Mes(c);
            break;
        case Regla::IndicadorYTexto:
            linea += IndicadorYTexto(fila, desde);
            continue; // carries its own separators
        }
        linea += u'|';
    }
    return linea;
}

bool SeGuarda(const Formato& formato, const QString& linea, const std::vector<Celda>& fila, int desde)
{
    if (formato.siempre)
        return true;
    if (linea.size() <= formato.largoMinimo)
        return false;
    if (formato.nombre == QLatin1String("4") && linea.startsWith(QLatin1String("||")))
        return false;
    if (formato.nombre == QLatin1String("5") && fila['A' - 'A' - desde].texto.toUpper() == u"TOTAL")
        return false;
    return true;
}

} // namespace

namespace
{

const Formato& FormatoDe(const QString& formato)
{
    for (const Formato& candidato : Formatos())
        if (formato == QLatin1String(candidato.nombre))
            return candidato;
    throw basic::RuntimeError(5);
}

} // namespace

QString RangoFormato(const QString& formato, bool* soloUsadas)
{
    const Formato& f = FormatoDe(formato);
    if (soloUsadas)
        *soloUsadas = !f.siempre;
    return QString::fromLatin1(f.rango);
}

QStringList ConvertirCeldas(const QString& formato, const office::Celdas& celdas)
{
    const Formato& f = FormatoDe(formato);
    const office::Rango rango = office::Rango::Leer(QString::fromLatin1(f.rango));
    const int desde = rango.columnaInicial - 1;
    const size_t columnas = size_t(rango.columnaFinal - rango.columnaInicial + 1);
    QStringList lineas;
    for (size_t i = 0; i < celdas.size() && i < size_t(rango.filaFinal - rango.filaInicial + 1); ++i) {
        std::vector<Celda> fila = celdas[i];
        fila.resize(columnas); // a short row reads as empty cells
        const QString linea = Linea(f, fila, desde, static_cast<int>(i) + 1);
        if (SeGuarda(f, linea, fila, desde))
            lineas << linea;
    }
    return lineas;
}

QStringList ConvertirExcelATexto(
    const QString& rutaLibro, const QString& formato, const office::LibroXls::Espera& esperando)
{
    bool soloUsadas = false;
    const office::Rango rango = office::Rango::Leer(RangoFormato(formato, &soloUsadas));
    return ConvertirCeldas(formato, office::LibroXls(rutaLibro).LeerRango(rango, soloUsadas, esperando));
}

} // namespace imports
