/*
 * Writes and reads the lines of the report-file dialect. The writers build "token|field|…|" lines
 * and pass every text field through ProtegerTexto. The reader LeerLineaReporte splits off the
 * token with finToken and dispatches on it. Command fields are cut by campos, converted by
 * numero16 and booleano, and text is turned back by RestaurarTexto. Tag lines keep the text
 * between their opening and closing tags. A command whose fields cannot be converted comes back as
 * Ilegible instead of throwing, so one bad line never stops a whole file being read.
 */
#include "reports/core/DialectoReporte.h"

#include "basic/Conversions.h"

#include <cmath>
#include <limits>

namespace reports
{

namespace
{

const QString kSeparador = QStringLiteral("|");

struct Etiqueta {
    const char* apertura;
    const char* cierre;
    LineaReporte::Tipo tipo;
};

// The tags the reader knows; any other "<!…!>" token, such as the incomplete mark, falls through
// to Otra.
const Etiqueta kEtiquetas[] = {
    { "<!font!>", "<!/font!>", LineaReporte::Tipo::Fuente },
    { "<!nHojas!>", "<!/nHojas!>", LineaReporte::Tipo::NumeroHojas },
    { "<!Color!>", "<!/Color!>", LineaReporte::Tipo::Color },
    { "<!Orientacion!>", "<!/Orientacion!>", LineaReporte::Tipo::Orientacion },
};

// Where the token ends (the first character of the fields) and the token itself.
int finToken(const QString& linea, QString& token)
{
    // The prefix grows one character at a time, so the first stop wins. For "pPos|1|…" the stop is
    // at i = 5: the token is "pPos" and fields start at index 5. For "<!font!>Courier
    // New<!/font!>" the stop is at i = 8 with token "<!font!>".
    for (int i = 1; i <= linea.size(); ++i) {
        const QStringView leido = QStringView(linea).left(i);
        if (leido.endsWith(u'|')) {
            token = leido.chopped(1).toString().trimmed();
            return i;
        }
        if (leido.endsWith(u"!>") || leido.endsWith(u"aHoja")) {
            token = leido.toString().trimmed();
            return i;
        }
    }
    // No stop was met, so the whole line is the token and there are no fields.
    token = linea.trimmed();
    return int(linea.size());
}

// The fields after the token: each runs to the next "|"; the last may end the line.
QStringList campos(const QString& linea, int desde)
{
    // The trailing "|" every writer adds leaves an empty last piece. "1|2|x|True|10|0|" splits
    // into 7 pieces, and the 7th is dropped. A line with no fields gives one empty piece, which is
    // kept.
    QStringList lista = linea.mid(desde).split(u'|');
    if (lista.size() > 1 && lista.constLast().isEmpty())
        lista.removeLast();
    return lista;
}

bool numero16(const QString& texto, int16_t& valor)
{
    double d = 0;
    if (!basic::ParseLocaleNumber(texto, d) || !std::isfinite(d))
        return false;
    // A value is rounded with basic::Round and then range-checked. "12.6" becomes 13, and 40000
    // fails instead of wrapping.
    const double r = basic::Round(d);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return false;
    valor = int16_t(r);
    return true;
}

bool booleano(const QString& texto, bool& valor)
{
    const QString t = texto.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0) {
        valor = true;
        return true;
    }
    if (t.compare(u"false", Qt::CaseInsensitive) == 0) {
        valor = false;
        return true;
    }
    // Anything besides true/false is read as a number, and any nonzero value counts as bold, so
    // "-1" and "1" are both true.
    double d = 0;
    if (!basic::ParseLocaleNumber(t, d))
        return false;
    valor = d != 0;
    return true;
}

void leerTexto(LineaReporte& l, const QStringList& c)
{
    // The field order is x, y, text, bold, size, page. At least six fields are required and any
    // extra ones are ignored. The text is restored only once every number has been read.
    if (c.size() < 6 || !numero16(c[0], l.x) || !numero16(c[1], l.y) || !booleano(c[3], l.negrita)
        || !numero16(c[4], l.tamano) || !numero16(c[5], l.pagina)) {
        l.tipo = LineaReporte::Tipo::Ilegible;
        return;
    }
    l.texto = RestaurarTexto(c[2]);
}

void leerCuadro(LineaReporte& l, const QStringList& c)
{
    // The field order is x1, y1, x2, y2, page. Reading stops at the first field that fails, so
    // earlier fields may already be set when the line turns Ilegible.
    if (c.size() < 5 || !numero16(c[0], l.x) || !numero16(c[1], l.y) || !numero16(c[2], l.x2)
        || !numero16(c[3], l.y2) || !numero16(c[4], l.pagina))
        l.tipo = LineaReporte::Tipo::Ilegible;
}

} // namespace

QString ProtegerTexto(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    // "&" is protected only before "#", and "!" only after "<". Other characters pass unchanged,
    // so older files still compare equal. "a|b" becomes "a&#124;b", "&#" becomes "&#38;#", and
    // "<!x" becomes "<&#33;x".
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'|')
            r += QStringLiteral("&#124;");
        else if (c == u'\r')
            r += QStringLiteral("&#13;");
        else if (c == u'\n')
            r += QStringLiteral("&#10;");
        else if (c == u'&' && i + 1 < texto.size() && texto.at(i + 1) == u'#')
            r += QStringLiteral("&#38;");
        else if (c == u'!' && i > 0 && texto.at(i - 1) == u'<')
            r += QStringLiteral("&#33;");
        else
            r += c;
    }
    return r;
}

QString RestaurarTexto(const QString& campo)
{
    // A field without "&#" holds no reference and is returned as it stands.
    if (!campo.contains(u"&#"))
        return campo;
    QString r;
    r.reserve(campo.size());
    qsizetype i = 0;
    while (i < campo.size()) {
        if (campo.at(i) == u'&' && i + 1 < campo.size() && campo.at(i + 1) == u'#') {
            qsizetype j = i + 2;
            uint codigo = 0;
            // At most six digits are read, from i + 2 up to i + 7.
            while (j < campo.size() && j < i + 8 && campo.at(j).isDigit())
                codigo = codigo * 10 + uint(campo.at(j++).digitValue());
            // A reference is decoded only with at least one digit, a closing ";" and a code up to
            // 0xFFFF. Otherwise the "&" is copied and scanning goes on from the next character.
            // "&#38;#" gives "&#", which round-trips ProtegerTexto.
            if (j > i + 2 && j < campo.size() && campo.at(j) == u';' && codigo <= 0xFFFF) {
                r += QChar(char16_t(codigo));
                i = j + 1;
                continue;
            }
        }
        r += campo.at(i++);
    }
    return r;
}

QString LineaPos(int x, int y, const QString& texto, const QString& negrita, int tamano, int pagina)
{
    // The trailing separator after the page is expected by campos, which drops the empty piece it
    // leaves.
    return QStringLiteral("pPos|") + QString::number(x) + kSeparador + QString::number(y) + kSeparador
        + ProtegerTexto(texto) + kSeparador + negrita + kSeparador + QString::number(tamano) + kSeparador
        + QString::number(pagina) + kSeparador;
}

QString LineaPos(int x, int y, const QString& texto, bool negrita, int tamano, int pagina)
{
    return LineaPos(
        x, y, texto, negrita ? QStringLiteral("True") : QStringLiteral("False"), tamano, pagina);
}

QString LineaCuadro(int x1, int y1, int x2, int y2, int pagina)
{
    return QStringLiteral("pCuadro|") + QString::number(x1) + kSeparador + QString::number(y1) + kSeparador
        + QString::number(x2) + kSeparador + QString::number(y2) + kSeparador + QString::number(pagina)
        + kSeparador;
}

QString TokenLinea(const QString& linea)
{
    QString token;
    // The field start that finToken returns is not needed here.
    finToken(linea, token);
    return token;
}

LineaReporte LeerLineaReporte(const QString& linea)
{
    LineaReporte l;
    QString token;
    const int desde = finToken(linea, token);
    if (token == u"pPos") {
        l.tipo = LineaReporte::Tipo::Pos;
        leerTexto(l, campos(linea, desde));
    } else if (token == u"pPosVerti") {
        l.tipo = LineaReporte::Tipo::PosVerti;
        leerTexto(l, campos(linea, desde));
    } else if (token == u"pCuadro") {
        l.tipo = LineaReporte::Tipo::Cuadro;
        leerCuadro(l, campos(linea, desde));
    } else if (token == kNuevaHoja) {
        l.tipo = LineaReporte::Tipo::NuevaHoja;
    } else {
        for (const Etiqueta& e : kEtiquetas) {
            if (token != QLatin1String(e.apertura))
                continue;
            l.tipo = e.tipo;
            // When the closing tag is missing, the value runs to the end of the line.
            const qsizetype cierre = linea.indexOf(QLatin1String(e.cierre), desde);
            qsizetype fin = cierre < 0 ? linea.size() : cierre;
            if (e.tipo == LineaReporte::Tipo::Color)
                fin = qMax<qsizetype>(desde, fin - 1);
            l.texto = linea.mid(desde, fin - desde);
            break;
        }
    }
    return l;
}

bool LeerColor(const QString& valor, uint32_t& color)
{
    const QString v = valor.trimmed();
    // The length limit of 3 to 10 allows one to eight hex digits after "&H", which always fits a
    // uint32_t.
    if (!v.startsWith(u"&H", Qt::CaseInsensitive) || v.size() < 3 || v.size() > 10)
        return false;
    bool ok = false;
    const uint n = v.mid(2).toUInt(&ok, 16);
    if (!ok)
        return false;
    color = n;
    return true;
}

} // namespace reports
