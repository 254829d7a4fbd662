#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace jet
{

// An error of the database layer, numbered and worded as the stored data and messages expect, so
// that callers can branch on number() (3022 duplicate key, 3051 locked, ...) and show
// description() in their messages. Every failure of the layer is thrown as a JetError.
class JetError : public std::runtime_error
{
public:
    // The standard text for the number, with "|" placeholders filled from args in order.
    explicit JetError(int number, const QStringList& args = {});
    JetError(int number, const QString& description, bool /*verbatim*/);

    int number() const { return m_number; }
    QString description() const { return m_description; }

    // The engine's text for a number with its "|" placeholders left unfilled.
    static QString standardText(int number);

private:
    int m_number;
    QString m_description;
};

// Numbers the layer raises (the engine's own).
enum JetErrorNumber {
    errInvalidArgument = 3001,
    errTableExists = 3010,
    errObjectNotFound = 3011,
    errUpdateWithoutEdit = 3020,
    errNoCurrentRecord = 3021,
    errDuplicateKey = 3022,
    errFileNotFound = 3024,
    errDiskFull = 3026,
    errReadOnly = 3027,
    errLocked = 3051,
    errNullInKey = 3058,
    errTooFewParameters = 3061,
    errUnknownField = 3070,
    errSyntaxInExpression = 3075,
    errNoSuchInputTable = 3078,
    errUndefinedFunction = 3085,
    errInvalidSql = 3129,
    errSyntaxInsert = 3134,
    errSyntaxUpdate = 3144,
    errFieldTooSmall = 3163,
    errRecordDeleted = 3167,
    errCurrentlyLocked = 3218,
    errItemNotFound = 3265,
    errPrimaryKeyExists = 3283,
    errSyntaxCreateTable = 3290,
    errSyntaxFieldDef = 3292,
    errSyntaxAlterTable = 3293,
    errSyntaxDropTable = 3295,
    errRequired = 3314,
    errZeroLength = 3315,
    errUnrecognizedFormat = 3343,
    errQueryTooComplex = 3360,
    errNumericOverflow = 3349,
    errNoTableOrConstraint = 3371,
    errTableMissing = 3376,
    errFieldExists = 3380,
    errDataConversion = 3421,
    errTypeMismatch = 3464,
};

} // namespace jet
