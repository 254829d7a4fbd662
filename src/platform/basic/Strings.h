#pragma once

#include <QByteArray>
#include <QString>

namespace basic {

// The runtime's text functions. They count characters, not bytes;
// positions are 1-based. A negative length or a start below 1 is error 5.

enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };

QString Mid(const QString& s, int start, int length = -1); // length -1: to the end
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
int Len(const QString& s);

// Only blanks (code 32) are removed; tabs and line ends stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString UCase(const QString& s);
QString LCase(const QString& s);

// Position of `find` in `s` from `start`, 0 when absent. An empty `find` gives
// `start` (0 when start is past the end of s).
int InStr(const QString& s, const QString& find, CompareMethod compare = vbBinaryCompare);
int InStr(int start, const QString& s, const QString& find, CompareMethod compare = vbBinaryCompare);
int InStrRev(const QString& s, const QString& find, int start = -1, CompareMethod compare = vbBinaryCompare);
// -1, 0 or 1.
int StrComp(const QString& a, const QString& b, CompareMethod compare = vbBinaryCompare);

QString Space(int count);
QString String(int count, QChar c);
QString String(int count, const QString& s); // the first character of s; "" is error 5
QString String(int count, int charCode);     // a Windows-1252 code

// The result starts at `start` (the part before it is dropped);
// count -1 replaces every occurrence.
QString Replace(const QString& expression, const QString& find, const QString& replaceWith, int start = 1,
                int count = -1, CompareMethod compare = vbBinaryCompare);

QString StrReverse(const QString& s);

// Windows-1252 character codes (0..255). Chr outside that range is error 5; Asc of
// "" is error 5; a character with no Windows-1252 code gives 63 ("?").
QChar Chr(int code);
int Asc(const QString& s);
int Asc(QChar c);

// Whole texts to and from Windows-1252 bytes; unmappable characters become "?".
QByteArray ToWindows1252(const QString& s);
QString FromWindows1252(const QByteArray& bytes);

} // namespace basic
