#pragma once

#include <QString>
#include <stdexcept>

namespace basic {

// A runtime error: its number and its text, so that callers
// can branch on the number as the error handlers do.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description);
    explicit RuntimeError(int number); // the standard text for that number

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

    static QString standardText(int number);

private:
    int m_number;
    QString m_description;
};

} // namespace basic
