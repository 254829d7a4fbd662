/*
 * Implements the utility component as stateless const members over a few private helpers. The
 * helpers cover character classes on Windows-1252 codes, a strict dd/mm/yyyy parser, a digits-only
 * length check and the choice of fill character. ValidaCaracteres turns each character into its
 * key code and reuses ValidaCaracter, so a typed key and a pasted text obey one set. Among the
 * members, only MensajeError shows anything and only PuedeContinuar reads shared state: the system
 * path and the open database.
 */
#include "shared/core/cUtilitario.h"

#include "shared/core/Globals.h"
#include "win/MsgBox.h"
#include "win/FileNames.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <climits>
#include <optional>

namespace shared {

namespace {

// Backspace is accepted by every key filter, so the user can always delete.
constexpr int kBackspace = 8;

bool esDigito(int k) { return k >= '0' && k <= '9'; }
bool esLetraAscii(int k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

// Letters of Spanish names beyond ASCII, by their Windows-1252 codes.
bool esLetraAcentuada(int k)
{
    switch (k) {
    case 193: case 201: case 205: case 211: case 218: // Á É Í Ó Ú
    case 225: case 233: case 237: case 243: case 250: // á é í ó ú
    case 209: case 241:                               // Ñ ñ
    case 220: case 252:                               // Ü ü
        return true;
    default:
        return false;
    }
}

bool esLetra(int k) { return esLetraAscii(k) || esLetraAcentuada(k); }

bool enNombre(int k)
{
    return esLetra(k) || esDigito(k) || k == ' ' || k == kBackspace || k == '.' || k == '-' || k == '\'';
}

// The code a character of a text has as a key (Windows-1252 Latin range), -1 when the
// character cannot be typed as one key there.
int codigoTecla(QChar c)
{
    const ushort u = c.unicode();
    // Controls, the 127-159 block and anything above 255 cannot be typed as one Latin key, so a
    // text holding them fails ValidaCaracteres. From 160 to 255, the Unicode and Windows-1252
    // codes coincide.
    if (u < 32 || u > 255 || (u >= 127 && u < 160))
        return -1;
    return u;
}

std::optional<QDate> fechaCompleta(const QString& text)
{
    // The text is trimmed first, and the pattern fixes only the shape; QDate::isValid then rejects
    // days such as 30/02.
    static const QRegularExpression re(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool soloDigitos(const QString& s, int minLen, int maxLen)
{
    if (s.size() < minLen || s.size() > maxLen)
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QChar caracterRelleno(const QString& fill) { return fill.isEmpty() ? QLatin1Char(' ') : fill.at(0); }

} // namespace

bool cUtilitario::ExisteArchivo(const QString& path) const
{
    // A blank path is refused before the case-insensitive search runs.
    if (path.trimmed().isEmpty())
        return false;
    const QString found = win::FindFileAnyCase(path);
    // A name that resolves to a folder still gives false.
    return !found.isEmpty() && QFileInfo(found).isFile();
}

bool cUtilitario::ValidaRuc(const QString& ruc) const
{
    if (!soloDigitos(ruc, 11, 11))
        return false;
    static const QStringList prefijos = {QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("16"),
                                         QStringLiteral("17"), QStringLiteral("20")};
    if (!prefijos.contains(ruc.left(2)))
        return false;
    static const int pesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += (ruc.at(i).unicode() - '0') * pesos[i];
    // For 1012345678 followed by a check digit, the weighted sum is 5+0+3+4+21+24+25+24+21+16 =
    // 143. Since 143 mod 11 = 0, 11 - 0 = 11, which maps to 1, so 10123456781 passes.
    int digito = 11 - (suma % 11);
    if (digito == 10)
        digito = 0;
    else if (digito == 11)
        digito = 1;
    return ruc.at(10).unicode() - '0' == digito;
}

QString cUtilitario::CompletarDerecha(const QString& text, int width) const
{
    return CompletarDerechaCon(text, width, QStringLiteral(" "));
}

QString cUtilitario::CompletarIzquierda(const QString& text, int width) const
{
    return CompletarIzquierdaCon(text, width, QStringLiteral(" "));
}

QString cUtilitario::CompletarDerechaCon(const QString& text, int width, const QString& fill) const
{
    // A zero or negative width yields an empty text instead of a negative fill count.
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), caracterRelleno(fill));
}

QString cUtilitario::CompletarIzquierdaCon(const QString& text, int width, const QString& fill) const
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.right(width);
    // CompletarIzquierdaCon("42", 5, "0") pads three zeros in front and returns "00042".
    return QString(width - text.size(), caracterRelleno(fill)) + text;
}

bool cUtilitario::FechaEnRango(const QString& date, const QString& from, const QString& to) const
{
    const auto d = fechaCompleta(date);
    const auto a = fechaCompleta(from);
    const auto b = fechaCompleta(to);
    if (!d || !a || !b)
        return false;
    // QDate compares by calendar, not as text: 15/01/2016 lies after 31/12/2015 even though "15"
    // sorts before "31".
    return *a <= *d && *d <= *b;
}

bool cUtilitario::ValidaNumerico(const QString& text, int, int, int) const
{
    // The width and range arguments are ignored; only the digit test applies, at any length from
    // one.
    return soloDigitos(text, 1, INT_MAX);
}

bool cUtilitario::ValidaAlfanumerico(const QString& text, int, int) const
{
    // An empty text, or one of hyphens only, leaves this false and is refused.
    bool algunaLetraODigito = false;
    for (QChar c : text) {
        const int k = c.unicode();
        if (esLetraAscii(k) || esDigito(k))
            algunaLetraODigito = true;
        else if (k != '-')
            return false;
    }
    return algunaLetraODigito;
}

int cUtilitario::FiltraNumero(int key, bool decimal, int, int) const
{
    if (esDigito(key) || key == kBackspace || (decimal && key == '.'))
        return key;
    return 0;
}

int cUtilitario::FiltraAlfanumerico(int key, bool conEspacio, bool conGuion) const
{
    if (esLetraAscii(key) || esDigito(key) || key == kBackspace)
        return key;
    if ((conEspacio && key == ' ') || (conGuion && key == '-'))
        return key;
    return 0;
}

int cUtilitario::FiltraDescripcion(int key, int, int) const
{
    if (key == kBackspace)
        return key;
    if (key < 32 || key > 255 || key == 127 || key == '|')
        return 0;
    return key;
}

int cUtilitario::FiltraNombre(int key) const
{
    return enNombre(key) || key == '&' ? key : 0;
}

int cUtilitario::ValidaCaracter(int key, bool persona) const
{
    if (enNombre(key))
        return key;
    if (!persona) {
        static const QString extra = QStringLiteral("&,/()@_#+:;\u00B0");
        // QChar(key) for a code up to 255 is the Latin-1 character of that code, which is the same
        // character as in Windows-1252 for every character in the extra set.
        if (key > 0 && key <= 255 && extra.contains(QChar(key)))
            return key;
    }
    return 0;
}

bool cUtilitario::ValidaCaracteres(const QString& text, bool persona) const
{
    for (QChar c : text) {
        const int k = codigoTecla(c);
        // A -1 from codigoTecla means the character cannot be a key, so the text is refused
        // without consulting the filter.
        if (k < 0 || ValidaCaracter(k, persona) == 0)
            return false;
    }
    return true;
}

int cUtilitario::MensajeError(const QString& text, const QString& title, int, int, int) const
{
    // The trailing arguments are ignored: the box always has the OK button and the stop icon.
    win::MsgBox(text, win::vbOKOnly | win::vbCritical, title);
    return 1;
}

bool cUtilitario::ValidaNumeroOrden(const QString& control, const QString& parte1, const QString& parte2) const
{
    const QString c = control.trimmed();
    const QString p1 = parte1.trimmed();
    const QString p2 = parte2.trimmed();
    if (!soloDigitos(c, 1, INT_MAX))
        return false;
    // The digit test runs before toLongLong, so at most ten digits reach it and the conversion
    // cannot overflow. "0000" is digits but zero and is refused; "0012" reads as 12 and passes.
    if (!soloDigitos(p1, 1, 10) || p1.toLongLong() == 0)
        return false;
    return p2.isEmpty() || soloDigitos(p2, 1, 15);
}

bool cUtilitario::PuedeContinuar() const
{
    // The folder is checked first, so no query is sent when the path is blank or does not exist.
    if (gsSysPath.trimmed().isEmpty() || !QFileInfo(gsSysPath).isDir())
        return false;
    return BaseDatosResponde();
}

} // namespace shared
