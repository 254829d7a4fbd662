/*
 * Builds runtime errors that carry a number alongside their text. The one-argument constructor
 * looks up the number's standard text in a fixed table and hands it to the two-argument
 * constructor. That constructor stores both the number and the text, and passes the text on as the
 * std::runtime_error message. Handlers can therefore branch on number() and show description().
 */
#include "basic/RuntimeError.h"

#include <QHash>

namespace basic {

namespace {

struct ErrorText {
    int number;
    const char* text;
};

// The texts of the runtime's trappable errors, as stored messages and logs show them.
constexpr ErrorText kErrorTexts[] = {
    {3, "Return without GoSub"},
    {5, "Invalid procedure call or argument"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {10, "This array is fixed or temporarily locked"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {16, "Expression too complex"},
    {17, "Can't perform requested operation"},
    {18, "User interrupt occurred"},
    {20, "Resume without error"},
    {28, "Out of stack space"},
    {35, "Sub or Function not defined"},
    {48, "Error in loading DLL"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {74, "Can't rename with different drive"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable or With block variable not set"},
    {92, "For loop not initialized"},
    {93, "Invalid pattern string"},
    {94, "Invalid use of Null"},
};

} // namespace

// The text is kept twice: as a QString for description() and converted to std::string for what(),
// so both kinds of caller see the same message.
RuntimeError::RuntimeError(int number, const QString& description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(description)
{
}

// standardText runs before the base class is built, so a number with no table entry still gets a
// text rather than an empty message.
RuntimeError::RuntimeError(int number)
    : RuntimeError(number, standardText(number))
{
}

// Linear scan over the table. Numbers not listed, such as 1000 or any user-chosen code, get the
// generic application-defined text instead of raising anything.
QString RuntimeError::standardText(int number)
{
    for (const auto& e : kErrorTexts)
        if (e.number == number)
            return QString::fromLatin1(e.text);
    return QStringLiteral("Application-defined or object-defined error");
}

} // namespace basic
