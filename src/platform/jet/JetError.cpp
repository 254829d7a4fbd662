/*
 * Maps engine error numbers to their standard message texts and builds JetError exceptions from
 * them. The numbered constructor looks up the text with standardText, substitutes the arguments
 * for its "|" placeholders with fill, and passes the result to the verbatim constructor. That
 * constructor stores the number and description and formats what() as "number: description". A
 * number missing from the table does not fail: it gets a generic reserved-error text that already
 * has the number filled in.
 */
#include "jet/JetError.h"

#include <QHash>

namespace jet
{

namespace
{

// The engine's texts; "|" stands for the name or value the engine puts in.
const QHash<int, QString>& texts()
{
    // Built once, on the first call, as a function-local static; every later lookup shares this
    // table.
    static const QHash<int, QString> t = {
        { 3001, "Invalid argument." },
        { 3010, "Table '|' already exists." },
        { 3011,
            "The Microsoft Jet database engine could not find the object '|'. Make sure the object exists "
            "and that you spell its name and the path name correctly." },
        { 3020, "Update or CancelUpdate without AddNew or Edit." },
        { 3021, "No current record." },
        { 3022,
            "The changes you requested to the table were not successful because they would create duplicate "
            "values in the index, primary key, or relationship. Change the data in the field or fields that "
            "contain duplicate data, remove the index, or redefine the index to permit duplicate entries and "
            "try again." },
        { 3024, "Could not find file '|'." },
        { 3026, "Not enough space on disk." },
        { 3027, "Cannot update. Database or object is read-only." },
        { 3051,
            "The Microsoft Jet database engine cannot open the file '|'. It is already opened exclusively by "
            "another user, or you need permission to view its data." },
        { 3058, "Index or primary key cannot contain a Null value." },
        { 3061, "Too few parameters. Expected |." },
        { 3070,
            "The Microsoft Jet database engine does not recognize '|' as a valid field name or expression." },
        { 3075, "Syntax error (missing operator) in query expression '|'." },
        { 3078,
            "The Microsoft Jet database engine cannot find the input table or query '|'. Make sure it exists "
            "and that its name is spelled correctly." },
        { 3085, "Undefined function '|' in expression." },
        { 3127,
            "The INSERT INTO statement contains the following unknown field name: '|'. Make sure you have "
            "typed the name correctly, and try the operation again." },
        { 3129, "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'." },
        { 3134, "Syntax error in INSERT INTO statement." },
        { 3144, "Syntax error in UPDATE statement." },
        { 3163,
            "The field is too small to accept the amount of data you attempted to add. Try inserting or "
            "pasting less data." },
        { 3167, "Record is deleted." },
        { 3218, "Could not update; currently locked." },
        { 3265, "Item not found in this collection." },
        { 3283, "Primary key already exists." },
        { 3290, "Syntax error in CREATE TABLE statement." },
        { 3292, "Syntax error in field definition." },
        { 3293, "Syntax error in ALTER TABLE statement." },
        { 3295, "Syntax error in DROP TABLE or DROP INDEX." },
        { 3314,
            "The field '|' cannot contain a Null value because the Required property for this field is set "
            "to True. Enter a value in this field." },
        { 3315, "Field '|' cannot be a zero-length string." },
        { 3343, "Unrecognized database format '|'." },
        { 3349, "Numeric field overflow." },
        { 3360, "Query is too complex." },
        { 3371, "Can't find table or constraint." },
        { 3376, "Table '|' does not exist." },
        { 3380, "Field '|' already exists in table '|'." },
        { 3421, "Data type conversion error." },
        { 3464, "Data type mismatch in criteria expression." },
    };
    return t;
}

// Copies the text character by character, replacing the placeholders from left to right.
QString fill(QString text, const QStringList& args)
{
    QString out;
    int next = 0;
    for (QChar c : text) {
        // Each "|" takes the next argument; once the arguments run out, any remaining "|" adds
        // nothing, and surplus arguments are ignored. Example: 3380 with args {"Name"} gives
        // "Field 'Name' already exists in table ''."
        if (c == QLatin1Char('|') && next < args.size())
            out += args.at(next++);
        else if (c == QLatin1Char('|'))
            out += QString();
        else
            out += c;
    }
    return out;
}

} // namespace

// Returns the raw template, so callers still see the "|" markers; only the unknown-number fallback
// comes back already filled.
QString JetError::standardText(int number)
{
    const auto it = texts().constFind(number);
    if (it != texts().constEnd())
        return it.value();
    // replace() substitutes every "|", and this template has exactly one. For 9999 the result is
    // "Reserved error (9999); there is no message for this error.", which fill then copies
    // unchanged because no "|" is left.
    return QStringLiteral("Reserved error (|); there is no message for this error.")
        .replace(QLatin1Char('|'), QString::number(number));
}

// Delegates to the verbatim constructor, so both paths store the number and description in the
// same way.
JetError::JetError(int number, const QStringList& args)
    : JetError(number, fill(standardText(number), args), true)
{
}

// The bool argument is never read; it only selects this overload, which takes the description as
// given.
JetError::JetError(int number, const QString& description, bool)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(description).toStdString())
    , m_number(number)
    , m_description(description)
{
}

} // namespace jet
