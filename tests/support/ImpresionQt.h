#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Qt texts as text in failure messages; a list one item a line.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "\n" << l.join(QLatin1Char('\n')).toStdString();
}
