/*
 * Turns Jet SQL text into a flat list of tokens, choosing each token's kind by its first character
 * in one pass over the text. Date literals between # signs are rewritten to ISO text by
 * dateLiteralToIso. Any unclosed quote, bracket or date, a bad date, or a stray character throws a
 * syntax JetError carrying the whole text. The list always ends with a token that has only its
 * position set, to the text's length.
 */
#include "jet/SqlLexer.h"

#include "jet/JetError.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace jet
{

namespace
{

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

// The year-first form is tried before the month-first one. Either form fails, giving an empty
// text, when the day or time does not exist, e.g. "2/30/2020" or "1/2/2020 25:00".
QString SqlLexer::dateLiteralToIso(const QString& body)
{
    static const QRegularExpression us(QStringLiteral(
        "^\\s*(\\d{1,2})[/-](\\d{1,2})[/-](\\d{2,4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    static const QRegularExpression iso(QStringLiteral(
        "^\\s*(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    int y, m, d;
    QRegularExpressionMatch mt = iso.match(body);
    if (mt.hasMatch()) {
        y = mt.captured(1).toInt();
        m = mt.captured(2).toInt();
        d = mt.captured(3).toInt();
    } else {
        mt = us.match(body);
        if (!mt.hasMatch())
            return QString();
        m = mt.captured(1).toInt();
        d = mt.captured(2).toInt();
        y = mt.captured(3).toInt();
        // A one- or two-digit year below 30 lands in the 2000s, others in the 1900s: "3/4/29"
        // gives "2029-03-04" and "3/4/45" gives "1945-03-04"; a three-digit year such as 123 is
        // kept as it is.
        if (mt.captured(3).size() <= 2)
            y += y < 30 ? 2000 : 1900;
    }
    const QDate date(y, m, d);
    if (!date.isValid())
        return QString();
    QString out = date.toString(QStringLiteral("yyyy-MM-dd"));
    // An absent seconds group reads as 0. A time of midnight is left out, so "#1/2/2020 0:00#" and
    // "#1/2/2020#" both give "2020-01-02", the stored form of a date.
    if (!mt.captured(4).isEmpty()) {
        const QTime t(mt.captured(4).toInt(), mt.captured(5).toInt(), mt.captured(6).toInt());
        if (!t.isValid())
            return QString();
        if (t != QTime(0, 0))
            out += QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss"));
    }
    return out;
}

std::vector<Token> SqlLexer::tokenize(const QString& sql)
{
    std::vector<Token> out;
    const int n = int(sql.size());
    int i = 0;
    // bad() throws, so no branch goes on with a missing closing position.
    auto bad = [&]() { throw JetError(errSyntaxInExpression, QStringList { sql }); };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        // A name starts with a letter or underscore and may go on with letters, digits,
        // underscores and "$".
        if (isNameStart(c)) {
            int j = i;
            while (j < n && isNameChar(sql[j]))
                ++j;
            t.type = Token::Ident;
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('`');
            const int j = sql.indexOf(close, i + 1);
            if (j < 0)
                bad();
            t.type = Token::QIdent;
            t.text = sql.mid(i + 1, j - i - 1);
            i = j + 1;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote inside is written twice.
            QString text;
            int j = i + 1;
            while (true) {
                if (j >= n)
                    bad();
                // Both quote kinds delimit strings, and only the opening kind ends one: 'it''s'
                // gives it's, and "a'b" keeps its single quote.
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        text += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += sql[j++];
            }
            t.type = Token::String;
            t.text = text;
            i = j + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql[i + 1].isDigit())) {
            int j = i;
            while (j < n && sql[j].isDigit())
                ++j;
            if (j < n && sql[j] == QLatin1Char('.')) {
                ++j;
                while (j < n && sql[j].isDigit())
                    ++j;
            }
            if (j < n && (sql[j] == QLatin1Char('e') || sql[j] == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < n && (sql[k] == QLatin1Char('+') || sql[k] == QLatin1Char('-')))
                    ++k;
                if (k < n && sql[k].isDigit()) {
                    while (k < n && sql[k].isDigit())
                        ++k;
                    j = k;
                }
            }
            t.type = Token::Number;
            t.text = sql.mid(i, j - i);
            // The text is normalised: ".5" becomes "0.5" and "5." becomes "5".
            if (t.text.startsWith(QLatin1Char('.')))
                t.text.prepend(QLatin1Char('0'));
            if (t.text.endsWith(QLatin1Char('.')))
                t.text.chop(1);
            i = j;
        } else if (c == QLatin1Char('#')) {
            const int j = sql.indexOf(QLatin1Char('#'), i + 1);
            if (j < 0)
                bad();
            t.type = Token::Date;
            t.text = dateLiteralToIso(sql.mid(i + 1, j - i - 1));
            if (t.text.isEmpty())
                bad();
            i = j + 1;
        } else if (c == QLatin1Char('?')) {
            t.type = Token::Param;
            t.text = QStringLiteral("?");
            ++i;
        } else if (c == QLatin1Char('(')) {
            t.type = Token::LParen;
            t.text = c;
            ++i;
        } else if (c == QLatin1Char(')')) {
            t.type = Token::RParen;
            t.text = c;
            ++i;
        } else if (c == QLatin1Char(',')) {
            t.type = Token::Comma;
            t.text = c;
            ++i;
        } else if (c == QLatin1Char('.') || c == QLatin1Char('!')) {
            t.type = Token::Dot;
            t.text = QStringLiteral(".");
            ++i;
        } else if (c == QLatin1Char(';')) {
            t.type = Token::Semi;
            t.text = c;
            ++i;
        } else {
            // Two-character operators are checked before single ones, so "<=" is not split into
            // "<" and "=".
            const QString two = sql.mid(i, 2);
            t.type = Token::Op;
            if (two == QLatin1String("<>") || two == QLatin1String("<=") || two == QLatin1String(">=")
                || two == QLatin1String("!=")) {
                t.text = two;
                i += 2;
            } else if (QStringLiteral("=<>+-*/\\&^").contains(c)) {
                t.text = c;
                ++i;
            } else {
                bad();
            }
        }
        out.push_back(t);
    }
    // This final token lets readers of the list look one token ahead without checking its size.
    Token end;
    end.pos = n;
    out.push_back(end);
    return out;
}

} // namespace jet
