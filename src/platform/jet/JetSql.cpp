/*
 * Translates one Jet SQL statement into SQLite SQL together with metadata that lets the caller run
 * it and write values back. A Translator tokenizes the text and run dispatches on the first word.
 * CREATE, ALTER and DROP become structured table descriptions without SQL text. SELECT, INSERT,
 * UPDATE and DELETE go through walk, which copies clause words and rewrites every expression
 * through a recursive-descent chain from orExpr down to primary. While walking, the translator
 * records the target table, a SELECT INTO name, insert columns, value slots (offsets into the
 * output text), the end of the select list and an aggregate flag. For plain SELECTs, findBaseTable
 * then rescans the tokens to find the one table an updatable query reads.
 */
#include "jet/JetSql.h"

#include "jet/JetError.h"
#include "jet/SqlLexer.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

namespace jet
{

namespace
{

// Words that end an expression and shape the statement around it.
bool isClauseWord(const QString& upper)
{
    // walk tests this set before it tries to read an expression, so any of these words ends the
    // current expression. The only exception is LEFT or RIGHT followed by "(", which is read as a
    // function call.
    static const QSet<QString> words
        = { "SELECT", "FROM", "WHERE", "GROUP", "BY", "HAVING", "ORDER", "ASC", "DESC", "AS", "ON", "INNER",
              "OUTER", "JOIN", "FULL", "CROSS", "UNION", "ALL", "DISTINCT", "DISTINCTROW", "TOP", "INTO",
              "VALUES", "SET", "INSERT", "UPDATE", "DELETE", "LIMIT", "PERCENT", "LEFT", "RIGHT" };
    return words.contains(upper);
}

// FIRST and LAST have no SQLite counterpart; functionCall maps them to min and max.
bool isAggregate(const QString& upper)
{
    return upper == "SUM" || upper == "COUNT" || upper == "MIN" || upper == "MAX" || upper == "AVG"
        || upper == "FIRST" || upper == "LAST";
}

// Functions of the runtime library registered under jet_ names (SqlFunctions.cpp).
const QHash<QString, QString>& functionMap()
{
    // Keys are upper case because functionCall receives the name already uppercased. The "$"
    // variants map to the same function, and names not listed here pass through lowercased.
    static const QHash<QString, QString> m = { { "VAL", "jet_val" }, { "MID", "jet_mid" },
        { "MID$", "jet_mid" }, { "LEFT", "jet_left" }, { "LEFT$", "jet_left" }, { "RIGHT", "jet_right" },
        { "RIGHT$", "jet_right" }, { "LEN", "jet_len" }, { "TRIM", "jet_trim" }, { "TRIM$", "jet_trim" },
        { "LTRIM", "jet_ltrim" }, { "RTRIM", "jet_rtrim" }, { "UCASE", "jet_ucase" },
        { "UCASE$", "jet_ucase" }, { "LCASE", "jet_lcase" }, { "LCASE$", "jet_lcase" },
        { "FORMAT", "jet_format" }, { "FORMAT$", "jet_format" }, { "CHR", "jet_chr" }, { "CHR$", "jet_chr" },
        { "ASC", "jet_asc" }, { "ABS", "jet_abs" }, { "INT", "jet_int" }, { "FIX", "jet_fix" },
        { "CSTR", "jet_cstr" }, { "CDBL", "jet_cdbl" }, { "CINT", "jet_cint" }, { "CLNG", "jet_clng" },
        { "CCUR", "jet_ccur" }, { "CDATE", "jet_cdate" }, { "DATEVALUE", "jet_cdate" }, { "STR", "jet_str" },
        { "STR$", "jet_str" }, { "INSTR", "jet_instr" }, { "SPACE", "jet_space" },
        { "REPLACE", "jet_replace" }, { "ISNUMERIC", "jet_isnumeric" }, { "ISDATE", "jet_isdate" },
        { "YEAR", "jet_year" }, { "MONTH", "jet_month" }, { "DAY", "jet_day" }, { "DATE", "jet_date" },
        { "NOW", "jet_now" }, { "DATESERIAL", "jet_dateserial" }, { "ROUND", "jet_round" },
        { "SGN", "jet_sgn" }, { "STRING", "jet_string" } };
    return m;
}

// Holds the token stream, the cursor and the facts collected during one translation. Nothing is
// reset after run, so each instance translates its text once, which is how translate uses it.
class Translator
{
public:
    explicit Translator(const QString& text)
        : m_text(text)
        , m_toks(SqlLexer::tokenize(text))
    {
    }

    JetStatement run();

private:
    // Per-statement state, passed to walk by value, so a subquery starts from a fresh Level and
    // cannot alter the enclosing one. top is -1 when no TOP was given, and top0 marks the
    // outermost statement.
    struct Level {
        bool select = false;
        bool seenFrom = false;
        int top = -1;
        bool top0 = false; // level 0
    };

    // The index is clamped to the last token, so lookahead near the end keeps returning that token
    // instead of reading past the vector.
    const Token& peek(int ahead = 0) const
    {
        const int i = qMin(m_i + ahead, int(m_toks.size()) - 1);
        return m_toks[i];
    }
    // The cursor stops at the last token, so repeated calls at the end keep returning it and the
    // End checks in the loops still see it.
    const Token& next()
    {
        const Token& t = m_toks[m_i];
        if (m_i < int(m_toks.size()) - 1)
            ++m_i;
        return t;
    }
    // Matches Ident tokens only, so a QIdent token is never taken for a keyword.
    bool isWord(const Token& t, const char* w) const
    {
        return t.type == Token::Ident && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool atWord(const char* w, int ahead = 0) const { return isWord(peek(ahead), w); }
    void expectWord(const char* w)
    {
        if (!atWord(w))
            fail();
        next();
    }
    void expect(Token::Type type)
    {
        if (peek().type != type)
            fail();
        next();
    }
    // Reports the syntax error number chosen for the current statement kind, with the whole
    // statement text as its placeholder argument. Texts without "|", such as 3134, simply ignore
    // that argument.
    [[noreturn]] void fail() const { throw JetError(m_syntaxError, QStringList { m_text }); }

    QString walk(bool nested, Level level);
    QString name(); // a table or column name, quoted for SQLite when needed
    QString rawName(); // the name as written (for DDL and metadata)
    QString expr() { return orExpr(); }
    QString orExpr();
    QString andExpr();
    QString notExpr();
    QString cmpExpr();
    QString catExpr();
    QString addExpr();
    QString modExpr();
    QString idivExpr();
    QString mulExpr();
    QString unaryExpr();
    QString powExpr();
    QString primary();
    QString functionCall(const QString& fname);
    QString parenthesized();

    void ddlCreate(JetStatement& st);
    void ddlAlter(JetStatement& st);
    FieldDef columnDef(JetStatement& st);
    QStringList nameList();
    void findBaseTable(JetStatement& st);

    QString m_text;
    std::vector<Token> m_toks;
    int m_i = 0;
    int m_depth = 0;
    // Only walk, orExpr and the NOT and unary prefixes count here, and each nested parenthesis
    // passes through walk and orExpr once. With the limit of 256 this gives 2 + 2n for n nested
    // parentheses, so 128 levels already raise 3360.
    int m_nest = 0; // recursive descents under way, bounded so that no text exhausts the stack

    // Counts one recursive descent for its scope; past the bound the statement is refused.
    struct Nest {
        // The destructor also runs during exception unwinding, so the count stays correct when a
        // nested parse throws.
        explicit Nest(Translator& t)
            : m_t(t)
        {
            if (++m_t.m_nest > kMaxNest)
                throw JetError(errQueryTooComplex);
        }
        ~Nest() { --m_t.m_nest; }
        Translator& m_t;
    };
    static constexpr int kMaxNest = 256;
    // Defaults to the expression syntax error; run switches it to the CREATE, ALTER, DROP, INSERT
    // or UPDATE numbers as appropriate.
    int m_syntaxError = errSyntaxInExpression;
    JetStatement::Kind m_kind = JetStatement::Kind::Select;
    // Set by DISTINCT, GROUP BY, HAVING, UNION or an aggregate function outside parentheses;
    // findBaseTable then reports no base table.
    bool m_topAggregate = false;
    // Length of the output text at the first FROM of the outermost select list, so
    // st.sql.left(selectListEnd) is "SELECT ..." without its FROM clause. It is -1 when no such
    // FROM was seen.
    int m_selectListEnd = -1;
    // Set only by SELECT ... INTO, whose target name is left out of the generated SQL.
    QString m_into;
    // The table named by INSERT INTO, UPDATE or DELETE FROM, as written in the statement.
    QString m_target;
    // Values written by an INSERT or UPDATE (see ValueSlot).
    QStringList m_insertColumns;
    // Each slot records where one written value sits in the generated SQL (start and length),
    // keyed either by column name or by position when no column list was given.
    QList<ValueSlot> m_slots;
    int m_selectItem = -1; // item of the INSERT's select list being read; -1 past a "*"
    bool m_itemRead = false; // its value already read
    bool m_starItem = false; // a "*" in the INSERT's select list
    void slot(const QString& out, const QString& value, const QString& column, int position);
    void valuesList(QString& out);
};

// A name that starts with a letter or "_", contains only letters, digits and "_", and is not an
// SQLite keyword stays bare. Anything else is double-quoted with inner quotes doubled. Examples:
// Order Date becomes "Order Date", and Order becomes "Order" because ORDER is a keyword.
QString quoteName(const QString& n)
{
    bool plain = !n.isEmpty() && (n[0].isLetter() || n[0] == QLatin1Char('_'));
    for (QChar c : n)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            plain = false;
    if (plain) {
        const QByteArray u = n.toUtf8();
        if (!sqlite3_keyword_check(u.constData(), int(u.size())))
            return n;
    }
    QString e = n;
    e.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + e + QLatin1Char('"');
}

// Embedded quotes are doubled, so O'Brien becomes 'O''Brien'. Date tokens go through here too and
// end up as text literals.
QString quoteString(const QString& s)
{
    QString e = s;
    e.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + e + QLatin1Char('\'');
}

// Puts a space between pieces, except at the start, after "(", and before ")" or ",". Empty pieces
// are dropped. Example: "SELECT", "a", ",", "b" gives "SELECT a, b".
void append(QString& out, const QString& piece)
{
    if (piece.isEmpty())
        return;
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('(')) && piece != QLatin1String(")")
        && piece != QLatin1String(","))
        out += QLatin1Char(' ');
    out += piece;
}

// The value just appended at the end of `out`.
void Translator::slot(const QString& out, const QString& value, const QString& column, int position)
{
    ValueSlot v;
    v.start = int(out.size() - value.size());
    v.length = int(value.size());
    // A negative position means an UPDATE SET, where the column is named. Otherwise the position
    // is used directly when there is no insert column list, or mapped through that list. A value
    // beyond the list, such as the third one in INSERT INTO t (a, b) VALUES (1, 2, 3), gets no
    // slot.
    if (position < 0)
        v.column = column;
    else if (m_insertColumns.isEmpty())
        v.position = position;
    else if (position < m_insertColumns.size())
        v.column = m_insertColumns.at(position);
    if (!v.column.isEmpty() || v.position >= 0)
        m_slots << v;
}

// VALUES (a, b, ...)[, (...)]: each value in its slot.
void Translator::valuesList(QString& out)
{
    append(out, QStringLiteral("VALUES"));
    while (true) {
        expect(Token::LParen);
        append(out, QStringLiteral("("));
        for (int i = 0;; ++i) {
            const QString v = expr();
            // Written with += rather than append, so no space follows "(" and the slot offset is
            // exactly the end of out.
            out += v;
            slot(out, v, QString(), i);
            if (peek().type != Token::Comma)
                break;
            next();
            out += QStringLiteral(", ");
        }
        expect(Token::RParen);
        out += QLatin1Char(')');
        if (peek().type != Token::Comma)
            break;
        next();
        out += QLatin1Char(',');
    }
}

// The first token must be a word or "(", or else 3129 is raised. The DDL branches fill the
// statement's structured fields and leave sql empty.
JetStatement Translator::run()
{
    JetStatement st;
    const Token& first = peek();
    if (first.type != Token::Ident && first.type != Token::LParen)
        throw JetError(errInvalidSql);
    const QString w = first.text.toUpper();
    if (w == "CREATE") {
        m_syntaxError = errSyntaxCreateTable;
        ddlCreate(st);
        return st;
    }
    if (w == "ALTER") {
        m_syntaxError = errSyntaxAlterTable;
        ddlAlter(st);
        return st;
    }
    if (w == "DROP") {
        m_syntaxError = errSyntaxDropTable;
        next();
        expectWord("TABLE");
        st.kind = JetStatement::Kind::DropTable;
        st.table = rawName();
        // An optional ";" may follow, but nothing else: any extra token is a syntax error.
        if (peek().type == Token::Semi)
            next();
        if (peek().type != Token::End)
            fail();
        return st;
    }
    // A statement that opens with "(" is treated as a parenthesized SELECT.
    if (w == "SELECT" || first.type == Token::LParen)
        m_kind = JetStatement::Kind::Select;
    else if (w == "INSERT") {
        m_kind = JetStatement::Kind::Insert;
        m_syntaxError = errSyntaxInsert;
    } else if (w == "UPDATE") {
        m_kind = JetStatement::Kind::Update;
        m_syntaxError = errSyntaxUpdate;
    } else if (w == "DELETE")
        m_kind = JetStatement::Kind::Delete;
    else
        throw JetError(errInvalidSql);

    Level top;
    // Only the outermost Level has top0, which enables INTO, VALUES slots, select-item tracking
    // and the aggregate flag.
    top.top0 = true;
    st.sql = walk(false, top);
    st.kind = m_kind;
    st.table = m_target;
    if (m_kind == JetStatement::Kind::Insert || m_kind == JetStatement::Kind::Update)
        st.valueSlots = m_slots;
    // True for INSERT ... SELECT with a "*" item: the values a "*" stands for are unknown here, so
    // the slots do not cover every inserted value.
    st.valuesBeyondSlots = m_kind == JetStatement::Kind::Insert && m_starItem;
    // A SELECT INTO overrides the kind, and the table becomes the INTO name.
    if (!m_into.isEmpty()) {
        st.kind = JetStatement::Kind::SelectInto;
        st.table = m_into;
    }
    if (st.kind == JetStatement::Kind::Select) {
        st.selectListEnd = m_selectListEnd;
        findBaseTable(st);
    }
    return st;
}

// The generic statement walker: clause words are copied (with the Jet-only ones
// rewritten), everything between them is read as an expression.
QString Translator::walk(bool nested, Level level)
{
    const Nest nest(*this);
    QString out;
    while (true) {
        const Token& t = peek();
        if (t.type == Token::End)
            break;
        if (t.type == Token::Semi) {
            next();
            if (peek().type != Token::End)
                fail();
            break;
        }
        if (t.type == Token::RParen) {
            if (!nested)
                fail();
            break;
        }
        if (t.type == Token::Comma) {
            next();
            append(out, QStringLiteral(","));
            // Commas advance the select-item counter only within the outermost select list, before
            // its FROM, and only until a "*" item has turned tracking off.
            if (level.top0 && level.select && !level.seenFrom && m_selectItem >= 0) {
                ++m_selectItem;
                m_itemRead = false;
            }
            continue;
        }
        // LEFT( and RIGHT( are excluded here so that they fall through to expr and become function
        // calls.
        if (t.type == Token::Ident && isClauseWord(t.text.toUpper())
            && !((isWord(t, "LEFT") || isWord(t, "RIGHT")) && peek(1).type == Token::LParen)) {
            const QString w = next().text.toUpper();
            if (w == "SELECT") {
                level.select = true;
                if (level.top0) {
                    m_selectItem = 0;
                    m_itemRead = false;
                }
                append(out, QStringLiteral("SELECT"));
                while (true) {
                    // DISTINCTROW and ALL are dropped. DISTINCT is kept but makes the query not
                    // updatable. TOP n is held back so it can be emitted as LIMIT. Example: SELECT
                    // TOP 5 * FROM t ORDER BY a gives "SELECT * FROM t ORDER BY a LIMIT 5".
                    if (atWord("DISTINCTROW") || atWord("ALL")) {
                        next();
                    } else if (atWord("DISTINCT")) {
                        next();
                        append(out, QStringLiteral("DISTINCT"));
                        if (level.top0)
                            m_topAggregate = true; // not updatable
                    } else if (atWord("TOP")) {
                        next();
                        if (peek().type != Token::Number)
                            fail();
                        level.top = next().text.toInt();
                        // TOP n PERCENT has no translation and is refused.
                        if (atWord("PERCENT"))
                            fail();
                    } else {
                        break;
                    }
                }
            } else if (w == "DELETE") {
                append(out, QStringLiteral("DELETE"));
                m_syntaxError = errSyntaxInExpression;
                // The "*" of DELETE * FROM t and DELETE t.* FROM t is dropped without being
                // emitted, and the table after FROM becomes the target.
                if (peek().type == Token::Op && peek().text == "*")
                    next();
                else if (peek().type == Token::Ident && peek(1).type == Token::Dot
                    && peek(2).type == Token::Op && peek(2).text == "*") {
                    next();
                    next();
                    next();
                }
                expectWord("FROM");
                append(out, QStringLiteral("FROM"));
                m_target = rawName();
                append(out, quoteName(m_target));
            } else if (w == "INTO") {
                // An INTO inside a select list before FROM is SELECT INTO. It is allowed only at
                // the outer level, and its name is kept out of the SQL so the text stays a plain
                // SELECT.
                if (level.select && !level.seenFrom) {
                    if (!level.top0)
                        fail();
                    m_into = rawName(); // SELECT ... INTO t FROM ...
                } else {
                    append(out, QStringLiteral("INTO"));
                    m_target = rawName();
                    append(out, quoteName(m_target));
                    // The optional column list of INSERT INTO is recorded so that slots can map
                    // value positions to column names.
                    if (peek().type == Token::LParen) {
                        next();
                        QStringList cols;
                        while (true) {
                            m_insertColumns << rawName();
                            cols << quoteName(m_insertColumns.last());
                            if (peek().type == Token::Comma) {
                                next();
                                continue;
                            }
                            expect(Token::RParen);
                            break;
                        }
                        append(out, QLatin1Char('(') + cols.join(QStringLiteral(", ")) + QLatin1Char(')'));
                    }
                }
            } else if (w == "UPDATE") {
                append(out, QStringLiteral("UPDATE"));
                m_target = rawName();
                append(out, quoteName(m_target));
            } else if (w == "SET") {
                append(out, QStringLiteral("SET"));
                while (true) {
                    QString col = rawName();
                    // For a qualified column, only the last part is kept; t.col = 1 is written as
                    // col = 1.
                    while (peek().type == Token::Dot) { // SET t.col = ...: SQLite wants col
                        next();
                        col = rawName();
                    }
                    if (!(peek().type == Token::Op && peek().text == "="))
                        fail();
                    next();
                    const QString v = expr();
                    append(out, quoteName(col) + QStringLiteral(" = ") + v);
                    if (level.top0)
                        slot(out, v, col, -1);
                    if (peek().type != Token::Comma)
                        break;
                    next();
                    append(out, QStringLiteral(","));
                }
            } else if (w == "VALUES" && level.top0 && m_kind == JetStatement::Kind::Insert) {
                valuesList(out);
            } else if (w == "FROM") {
                // The select-list end is recorded only once, so the second SELECT of a UNION does
                // not move it.
                if (level.select && !level.seenFrom && level.top0 && m_selectListEnd < 0)
                    m_selectListEnd = int(out.size());
                level.seenFrom = true;
                append(out, QStringLiteral("FROM"));
            } else if (w == "GROUP" || w == "UNION" || w == "HAVING") {
                if (level.top0)
                    m_topAggregate = true;
                // UNION starts a new select list, so its FROM is tracked again.
                if (w == "UNION")
                    level.seenFrom = false;
                append(out, w);
            } else if (w == "AS") {
                append(out, QStringLiteral("AS"));
                // The word after AS is read as a name, quoted if needed, not as an expression.
                append(out, name());
            } else {
                append(out, w);
            }
            continue;
        }
        const QString e = expr();
        append(out, e);
        // The item's value is its first expression (a name after it is its alias).
        if (m_kind == JetStatement::Kind::Insert && level.top0 && level.select && !level.seenFrom
            && m_selectItem >= 0 && !m_itemRead) {
            m_itemRead = true;
            // A "*" or "t.*" item turns slot tracking off for the rest of the list.
            if (e == QLatin1String("*") || e.endsWith(QLatin1String(".*"))) {
                m_selectItem = -1; // the columns a "*" stands for are not known here
                m_starItem = true;
            } else
                slot(out, e, QString(), m_selectItem);
        }
    }
    if (level.top >= 0)
        append(out, QStringLiteral("LIMIT ") + QString::number(level.top));
    return out;
}

QString Translator::rawName()
{
    const Token& t = peek();
    // Accepts any word, keywords included, as well as quoted identifiers.
    if (t.type != Token::Ident && t.type != Token::QIdent)
        fail();
    next();
    return t.text;
}

QString Translator::name()
{
    return quoteName(rawName());
}

QString Translator::orExpr()
{
    const Nest nest(*this);
    QString l = andExpr();
    // OR, AND and NOT are each wrapped in parentheses, so SQLite keeps the grouping the parser
    // chose. Example: a OR b AND c gives "(a OR (b AND c))".
    while (atWord("OR")) {
        next();
        l = QStringLiteral("(%1 OR %2)").arg(l, andExpr());
    }
    return l;
}

QString Translator::andExpr()
{
    QString l = notExpr();
    while (atWord("AND")) {
        next();
        l = QStringLiteral("(%1 AND %2)").arg(l, notExpr());
    }
    return l;
}

QString Translator::notExpr()
{
    if (atWord("NOT")) {
        const Nest nest(*this);
        next();
        return QStringLiteral("(NOT %1)").arg(notExpr());
    }
    return cmpExpr();
}

// Comparisons of text ignore case, as the engine's did: the right operand carries
// COLLATE NOCASE, which decides the comparison whatever the left side is.
QString Translator::cmpExpr()
{
    QString l = catExpr();
    while (true) {
        const Token& t = peek();
        if (t.type == Token::Op
            && (t.text == "=" || t.text == "<>" || t.text == "<" || t.text == ">" || t.text == "<="
                || t.text == ">=" || t.text == "!=")) {
            // "!=" is normalized to "<>". Comparisons chain from left to right. Example: a = 'x'
            // gives "(a = ('x') COLLATE NOCASE)".
            QString op = next().text;
            if (op == QLatin1String("!="))
                op = QStringLiteral("<>");
            l = QStringLiteral("(%1 %2 (%3) COLLATE NOCASE)").arg(l, op, catExpr());
            continue;
        }
        bool negate = false;
        int ahead = 0;
        // The NOT of NOT LIKE, NOT IN and NOT BETWEEN is skipped by moving the cursor and applied
        // afterwards around the whole test. Example: x NOT IN (1, 2) gives "(NOT ((x) COLLATE
        // NOCASE IN (1, 2)))".
        if (atWord("NOT") && (atWord("LIKE", 1) || atWord("IN", 1) || atWord("BETWEEN", 1))) {
            negate = true;
            ahead = 1;
        }
        if (atWord("LIKE", ahead)) {
            m_i += ahead;
            next();
            l = QStringLiteral("jet_like(%1, %2)").arg(l, catExpr());
        } else if (ahead == 0 && atWord("IS")) {
            next();
            bool isNot = false;
            if (atWord("NOT")) {
                next();
                isNot = true;
            }
            expectWord("NULL");
            l = QStringLiteral("(%1 IS %2NULL)").arg(l, isNot ? QStringLiteral("NOT ") : QString());
            continue;
        } else if (atWord("IN", ahead)) {
            m_i += ahead;
            next();
            // The list is read as a nested statement, so it may be either a value list or a
            // subquery.
            if (peek().type != Token::LParen)
                fail();
            l = QStringLiteral("((%1) COLLATE NOCASE IN %2)").arg(l, parenthesized());
        } else if (atWord("BETWEEN", ahead)) {
            m_i += ahead;
            next();
            const QString lo = catExpr();
            expectWord("AND");
            const QString hi = catExpr();
            l = QStringLiteral("((%1) COLLATE NOCASE BETWEEN %2 AND %3)").arg(l, lo, hi);
        } else {
            return l;
        }
        if (negate)
            l = QStringLiteral("(NOT %1)").arg(l);
    }
}

// a & b & c: each part as the engine's text (Null as "").
QString Translator::catExpr()
{
    QString l = addExpr();
    if (!(peek().type == Token::Op && peek().text == "&"))
        return l;
    // "&" binds more loosely than + and -, so a & b + c gives "(jet_cat(a) || jet_cat((b + c)))".
    QStringList parts { QStringLiteral("jet_cat(%1)").arg(l) };
    while (peek().type == Token::Op && peek().text == "&") {
        next();
        parts << QStringLiteral("jet_cat(%1)").arg(addExpr());
    }
    return QLatin1Char('(') + parts.join(QStringLiteral(" || ")) + QLatin1Char(')');
}

QString Translator::addExpr()
{
    QString l = modExpr();
    while (peek().type == Token::Op && (peek().text == "+" || peek().text == "-")) {
        const QString op = next().text;
        l = QStringLiteral("(%1 %2 %3)").arg(l, op, modExpr());
    }
    return l;
}

QString Translator::modExpr()
{
    QString l = idivExpr();
    // MOD and "\" become function calls, because SQLite's own % and / do not behave the same way.
    while (atWord("MOD")) {
        next();
        l = QStringLiteral("jet_mod(%1, %2)").arg(l, idivExpr());
    }
    return l;
}

QString Translator::idivExpr()
{
    QString l = mulExpr();
    while (peek().type == Token::Op && peek().text == "\\") {
        next();
        l = QStringLiteral("jet_idiv(%1, %2)").arg(l, mulExpr());
    }
    return l;
}

QString Translator::mulExpr()
{
    QString l = unaryExpr();
    while (peek().type == Token::Op && (peek().text == "*" || peek().text == "/")) {
        const QString op = next().text;
        const QString r = unaryExpr();
        // "/" divides as reals: SQLite would cut 5/2 to 2.
        l = op == "*" ? QStringLiteral("(%1 * %2)").arg(l, r)
                      : QStringLiteral("(%1 / CAST(%2 AS REAL))").arg(l, r);
    }
    return l;
}

QString Translator::unaryExpr()
{
    // A sign binds more loosely than "^", so -2^2 gives "(-jet_pow(2, 2))".
    if (peek().type == Token::Op && peek().text == "-") {
        const Nest nest(*this);
        next();
        return QStringLiteral("(-%1)").arg(unaryExpr());
    }
    if (peek().type == Token::Op && peek().text == "+") {
        const Nest nest(*this);
        next();
        return unaryExpr();
    }
    return powExpr();
}

QString Translator::powExpr()
{
    QString l = primary();
    while (peek().type == Token::Op && peek().text == "^") {
        next();
        l = QStringLiteral("jet_pow(%1, %2)").arg(l, primary());
    }
    return l;
}

QString Translator::parenthesized()
{
    expect(Token::LParen);
    // m_depth counts open parentheses, so an aggregate inside any parenthesized group, including a
    // subquery, does not mark the outer query as an aggregate.
    ++m_depth;
    // A nested walk gets a fresh Level without top0, so a TOP inside becomes a LIMIT within the
    // parentheses and a SELECT INTO there fails.
    Level inner;
    const QString body = walk(true, inner);
    --m_depth;
    expect(Token::RParen);
    return QLatin1Char('(') + body + QLatin1Char(')');
}

QString Translator::primary()
{
    const Token& t = peek();
    switch (t.type) {
    case Token::Number:
        next();
        return t.text;
    case Token::String:
        next();
        return quoteString(t.text);
    case Token::Date:
        next();
        return quoteString(t.text);
    case Token::Param:
        next();
        // Each parameter becomes a positional "?" placeholder.
        return QStringLiteral("?");
    case Token::LParen:
        return parenthesized();
    case Token::QIdent: {
        QString n = quoteName(next().text);
        while (peek().type == Token::Dot) {
            next();
            if (peek().type == Token::Op && peek().text == "*") {
                next();
                return n + QStringLiteral(".*");
            }
            n += QLatin1Char('.') + name();
        }
        return n;
    }
    case Token::Op:
        if (t.text == "*") {
            next();
            return QStringLiteral("*");
        }
        fail();
    case Token::Ident: {
        const QString up = t.text.toUpper();
        if (up == "NULL") {
            next();
            return QStringLiteral("NULL");
        }
        // Booleans are the engine's numbers: True is -1 and False is 0.
        if (up == "TRUE") {
            next();
            return QStringLiteral("-1");
        }
        if (up == "FALSE") {
            next();
            return QStringLiteral("0");
        }
        // A word directly followed by "(" is a function call, checked before the keyword test
        // below, so LEFT( or INSTR( is never rejected as a keyword.
        if (peek(1).type == Token::LParen) {
            if (up == "EXISTS") {
                next();
                return QStringLiteral("EXISTS ") + parenthesized();
            }
            next();
            return functionCall(up);
        }
        // Operator and clause words cannot stand as bare column names.
        if (isClauseWord(up) || up == "AND" || up == "OR" || up == "NOT" || up == "LIKE" || up == "IS"
            || up == "IN" || up == "BETWEEN" || up == "MOD")
            fail();
        QString n = name();
        // Each part of a dotted name is quoted on its own, and "t.*" is kept as is.
        while (peek().type == Token::Dot) {
            next();
            if (peek().type == Token::Op && peek().text == "*") {
                next();
                return n + QStringLiteral(".*");
            }
            n += QLatin1Char('.') + name();
        }
        return n;
    }
    default:
        fail();
    }
}

QString Translator::functionCall(const QString& fname)
{
    expect(Token::LParen);
    QStringList args;
    QString distinct;
    // A leading DISTINCT is read for any function but kept only for aggregates.
    if (atWord("DISTINCT")) {
        next();
        distinct = QStringLiteral("DISTINCT ");
    }
    if (peek().type != Token::RParen) {
        while (true) {
            args << expr();
            if (peek().type == Token::Comma) {
                next();
                continue;
            }
            break;
        }
    }
    expect(Token::RParen);
    if (isAggregate(fname)) {
        if (m_depth == 0)
            m_topAggregate = true;
        // Example: First(x) gives "min(x)", and Count(DISTINCT y) gives "count(DISTINCT y)".
        const QString sqliteName = fname == "FIRST" ? QStringLiteral("min")
            : fname == "LAST"                       ? QStringLiteral("max")
                                                    : fname.toLower();
        return sqliteName + QLatin1Char('(') + distinct + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (fname == "IIF") {
        if (args.size() != 3)
            fail();
        return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(args[0], args[1], args[2]);
    }
    if (fname == "ISNULL") {
        if (args.size() != 1)
            fail();
        return QStringLiteral("(CASE WHEN %1 IS NULL THEN -1 ELSE 0 END)").arg(args[0]);
    }
    // Nz(x) gives "coalesce(x, '')". With a second argument, that argument replaces the empty
    // string.
    if (fname == "NZ") {
        if (args.isEmpty() || args.size() > 2)
            fail();
        return QStringLiteral("coalesce(%1, %2)")
            .arg(args[0], args.size() == 2 ? args[1] : QStringLiteral("''"));
    }
    const auto it = functionMap().constFind(fname);
    // Names not in the map pass through lowercased, so SQLite's own functions still work.
    const QString sqliteName = it != functionMap().constEnd() ? it.value() : fname.toLower();
    return sqliteName + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// An updatable query reads one table: "SELECT ... FROM t [AS] [alias] [WHERE ...] [ORDER BY ...]"
// without aggregates, DISTINCT, GROUP BY or UNION.
void Translator::findBaseTable(JetStatement& st)
{
    // Runs only when the outermost select list reached a FROM.
    if (st.selectListEnd < 0)
        return;
    int depth = 0;
    int fromAt = -1;
    // Finds the first FROM at parenthesis depth 0 in the raw tokens, so a FROM inside a subquery
    // of the select list is skipped.
    for (int i = 0; i < int(m_toks.size()); ++i) {
        const Token& t = m_toks[i];
        if (t.type == Token::LParen)
            ++depth;
        else if (t.type == Token::RParen)
            --depth;
        else if (depth == 0 && isWord(t, "FROM")) {
            fromAt = i;
            break;
        }
    }
    if (fromAt < 0)
        return;
    auto isName = [&](int k) {
        return m_toks[k].type == Token::QIdent
            || (m_toks[k].type == Token::Ident && !isClauseWord(m_toks[k].text.toUpper())
                && !isWord(m_toks[k], "WHERE"));
    };
    // The tables of the FROM list and their aliases: "t [AS] a" items between commas/joins.
    for (int k = fromAt + 1, d = 0; k < int(m_toks.size()) && m_toks[k].type != Token::End;) {
        if (d == 0 && isName(k)) {
            QString table = m_toks[k].text;
            QString alias = table;
            ++k;
            if (isWord(m_toks[k], "AS"))
                ++k;
            if (isName(k) && !isWord(m_toks[k], "ON")) {
                alias = m_toks[k].text;
                ++k;
            }
            st.fromTables << qMakePair(table, alias);
        }
        while (m_toks[k].type != Token::End) {
            const Token& t = m_toks[k];
            if (t.type == Token::LParen)
                ++d;
            else if (t.type == Token::RParen)
                --d;
            else if (d == 0 && (t.type == Token::Comma || isWord(t, "JOIN"))) {
                ++k;
                break;
            } else if (d == 0
                && (isWord(t, "WHERE") || isWord(t, "GROUP") || isWord(t, "ORDER") || isWord(t, "HAVING")
                    || isWord(t, "UNION"))) {
                k = int(m_toks.size()) - 1;
                break;
            }
            ++k;
        }
        if (m_toks[k].type == Token::End)
            break;
    }
    // The base table is set only for non-aggregate queries whose FROM holds a single table.
    // Example: FROM Orders o WHERE ... gives Orders with alias o, while FROM a, b or a JOIN stops
    // here with none.
    if (m_topAggregate)
        return;
    int i = fromAt + 1;
    if (!isName(i))
        return;
    const QString table = m_toks[i].text;
    QString alias = table;
    ++i;
    if (isWord(m_toks[i], "AS"))
        ++i;
    if (isName(i) && !isWord(m_toks[i], "ORDER") && !isWord(m_toks[i], "GROUP")) {
        alias = m_toks[i].text;
        ++i;
    }
    const Token& after = m_toks[i];
    if (!(after.type == Token::End || after.type == Token::Semi || isWord(after, "WHERE")
            || isWord(after, "ORDER")))
        return;
    st.baseTable = table;
    st.baseAlias = alias;
}

QStringList Translator::nameList()
{
    // Reads "(a, b, ...)" as names written as is; at least one name is required.
    expect(Token::LParen);
    QStringList names;
    while (true) {
        names << rawName();
        if (peek().type == Token::Comma) {
            next();
            continue;
        }
        expect(Token::RParen);
        return names;
    }
}

FieldDef Translator::columnDef(JetStatement& st)
{
    FieldDef f;
    f.name = rawName();
    const Token& typeTok = peek();
    // Column definition errors raise 3292 directly instead of the statement's syntax error.
    if (typeTok.type != Token::Ident)
        throw JetError(errSyntaxFieldDef);
    next();
    int size = 0;
    if (peek().type == Token::LParen) {
        next();
        if (peek().type != Token::Number)
            throw JetError(errSyntaxFieldDef);
        // A size is read for any type, but typeFromWord keeps it only for text columns.
        size = next().text.toInt();
        expect(Token::RParen);
    }
    if (!JetSql::typeFromWord(typeTok.text, size, f))
        throw JetError(errSyntaxFieldDef);
    while (true) {
        // NOT NULL makes the column required, and a bare NULL is accepted and ignored. A
        // column-level PRIMARY KEY makes the key this single column, named PrimaryKey unless a
        // CONSTRAINT name is given.
        if (atWord("NOT") && atWord("NULL", 1)) {
            next();
            next();
            f.required = true;
        } else if (atWord("NULL")) {
            next();
        } else if (atWord("CONSTRAINT")) {
            next();
            const QString cname = rawName();
            expectWord("PRIMARY");
            expectWord("KEY");
            st.definition.primaryKeyName = cname;
            st.definition.primaryKey = QStringList { f.name };
        } else if (atWord("PRIMARY")) {
            next();
            expectWord("KEY");
            st.definition.primaryKeyName = QStringLiteral("PrimaryKey");
            st.definition.primaryKey = QStringList { f.name };
        } else {
            break;
        }
    }
    return f;
}

void Translator::ddlCreate(JetStatement& st)
{
    next();
    expectWord("TABLE");
    st.kind = JetStatement::Kind::CreateTable;
    st.table = rawName();
    st.definition.name = st.table;
    expect(Token::LParen);
    while (true) {
        // A table-level key takes a list of columns. When several keys are given, the last one
        // wins.
        if (atWord("CONSTRAINT")) {
            next();
            const QString cname = rawName();
            expectWord("PRIMARY");
            expectWord("KEY");
            st.definition.primaryKeyName = cname;
            st.definition.primaryKey = nameList();
        } else if (atWord("PRIMARY") && atWord("KEY", 1)) {
            next();
            next();
            st.definition.primaryKeyName = QStringLiteral("PrimaryKey");
            st.definition.primaryKey = nameList();
        } else {
            st.definition.fields << columnDef(st);
        }
        if (peek().type == Token::Comma) {
            next();
            continue;
        }
        expect(Token::RParen);
        break;
    }
    if (peek().type == Token::Semi)
        next();
    // A table must define at least one column, and nothing may follow the closing ")" except an
    // optional ";".
    if (peek().type != Token::End || st.definition.fields.isEmpty())
        fail();
}

void Translator::ddlAlter(JetStatement& st)
{
    next();
    expectWord("TABLE");
    st.table = rawName();
    if (atWord("ADD")) {
        next();
        if (atWord("CONSTRAINT")) {
            next();
            st.kind = JetStatement::Kind::AddPrimaryKey;
            st.constraintName = rawName();
            expectWord("PRIMARY");
            expectWord("KEY");
            st.columns = nameList();
        } else if (atWord("PRIMARY")) {
            next();
            expectWord("KEY");
            st.kind = JetStatement::Kind::AddPrimaryKey;
            st.constraintName = QStringLiteral("PrimaryKey");
            st.columns = nameList();
        } else {
            if (atWord("COLUMN"))
                next();
            st.kind = JetStatement::Kind::AddColumn;
            // The column is read into a scratch statement, so a PRIMARY KEY modifier in ADD COLUMN
            // is parsed but does not reach st.
            JetStatement scratch;
            st.definition.fields << columnDef(scratch);
        }
    } else if (atWord("DROP")) {
        next();
        expectWord("CONSTRAINT");
        st.kind = JetStatement::Kind::DropConstraint;
        st.constraintName = rawName();
    } else {
        fail();
    }
    if (peek().type == Token::Semi)
        next();
    if (peek().type != Token::End)
        fail();
}

} // namespace

bool JetSql::typeFromWord(const QString& word, int size, FieldDef& out)
{
    // Type words match without regard to case. COUNTER and AUTOINCREMENT map to dbLong just like
    // LONG.
    static const QHash<QString, int> types = { { "BYTE", dbByte }, { "TINYINT", dbByte },
        { "INTEGER1", dbByte }, { "SHORT", dbInteger }, { "SMALLINT", dbInteger }, { "INTEGER2", dbInteger },
        { "INTEGER", dbLong }, { "INT", dbLong }, { "LONG", dbLong }, { "INTEGER4", dbLong },
        { "COUNTER", dbLong }, { "AUTOINCREMENT", dbLong }, { "SINGLE", dbSingle }, { "REAL", dbSingle },
        { "FLOAT4", dbSingle }, { "IEEESINGLE", dbSingle }, { "DOUBLE", dbDouble }, { "FLOAT", dbDouble },
        { "FLOAT8", dbDouble }, { "NUMBER", dbDouble }, { "NUMERIC", dbDouble }, { "IEEEDOUBLE", dbDouble },
        { "CURRENCY", dbCurrency }, { "MONEY", dbCurrency }, { "DATE", dbDate }, { "DATETIME", dbDate },
        { "TIME", dbDate }, { "TIMESTAMP", dbDate }, { "TEXT", dbText }, { "VARCHAR", dbText },
        { "CHAR", dbText }, { "CHARACTER", dbText }, { "STRING", dbText }, { "ALPHANUMERIC", dbText },
        { "NVARCHAR", dbText }, { "NCHAR", dbText }, { "MEMO", dbMemo }, { "LONGTEXT", dbMemo },
        { "LONGCHAR", dbMemo }, { "NOTE", dbMemo }, { "YESNO", dbBoolean }, { "BIT", dbBoolean },
        { "LOGICAL", dbBoolean }, { "LOGICAL1", dbBoolean }, { "BOOLEAN", dbBoolean } };
    const auto it = types.constFind(word.toUpper());
    if (it == types.constEnd())
        return false;
    out.type = it.value();
    // A text column without a size gets 255, and a size above 255 or below 0 is refused. Every
    // other type gets size 0, whatever was given. Example: TEXT(300) fails and TEXT gives 255.
    if (out.type == dbText) {
        if (size < 0 || size > 255)
            return false;
        out.size = size > 0 ? size : 255;
    } else {
        out.size = 0;
    }
    // Both flags start out false; columnDef sets required afterwards when it reads NOT NULL.
    out.required = false;
    out.allowZeroLength = false;
    return true;
}

JetStatement JetSql::translate(const QString& jetSql)
{
    // A fresh Translator per call, because its state is not reset between runs.
    Translator t(jetSql);
    return t.run();
}

} // namespace jet
