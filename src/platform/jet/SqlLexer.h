#pragma once

#include <QString>
#include <vector>

namespace jet
{

struct Token {
    enum Type { End, Ident, QIdent, String, Number, Date, Param, Op, LParen, RParen, Comma, Dot, Semi };
    Type type = End;
    QString text; // names unquoted, strings unescaped, dates as ISO text
    int pos = 0;
};

// Splits Jet SQL into tokens: names ([bracketed] too), 'single' and "double" quoted
// strings, numbers, #date# literals (month/day/year as the engine read them, or ISO),
// ? parameters, operators and punctuation. Throws JetError 3075 on an unclosed literal.
class SqlLexer
{
public:
    static std::vector<Token> tokenize(const QString& sql);
    // "m/d/yyyy[ h:m[:s]]" or "yyyy-mm-dd[ ...]" to ISO text; empty when it is no date.
    static QString dateLiteralToIso(const QString& body);
};

} // namespace jet
