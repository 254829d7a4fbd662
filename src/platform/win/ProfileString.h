#pragma once

#include <QString>

namespace win {

// Private profile strings (INI files such as QZ000.INI), read and written with the
// rules the programs relied on. The files are Windows-1252 text with CR LF line ends;
// a file holding a value that Windows-1252 cannot write (a folder named in Cyrillic)
// is written whole in UTF-8, which the reader recognises and undoes.

// The Windows folder, where QZ000.INI lives: $WINDIR when set, else ~/.config.
QString WindowsFolder();

// The path of a profile file: a bare name ("QZ000.INI") is taken in the Windows
// folder; any name is found on disk in any case.
QString ProfileFilePath(const QString& fileName);

// The value of `key` in `section` (both compared without case), with the blanks
// around it and one pair of enclosing quotes removed. A missing file, section or key
// gives `defaultValue` (without its trailing blanks). As through a buffer of
// `bufferSize` characters, at most bufferSize - 1 characters come back.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName, int bufferSize = 255);

// The value read as a whole number (its leading digits); defaultValue when absent.
int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& fileName);

// Sets one key, leaving every other line of the file as it was: the key's line is
// rewritten in place, a new key goes at the end of its section, a new section at
// the end of the file; a missing file is created. False when the file cannot be
// written (for example, its folder does not exist) or when a read would not give the value
// back (blanks around it and enclosing quotes aside, which a read removes): a NUL, CR or
// LF anywhere, "=" in the key, "]" in the section, or a key that an earlier one hides.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName);

} // namespace win
