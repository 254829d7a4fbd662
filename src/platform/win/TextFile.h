#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace win {

// Text files in Windows-1252 with CR LF line ends, as the host integrator reads and writes them. A
// file written for the user to open in another program is UTF-8, still with CR LF
// (Encoding::Utf8), and is read back the same way.
// File names are found on disk in any case (FindFile.h). Failures are RuntimeErrors
// with the runtime's numbers: 53 a file to read is missing, 76 its folder is missing,
// 75 the file cannot be opened or written, 55 the file is already open in this
// program, 62 a line read past the end, 52 an operation on a closed file.
class TextFile {
public:
    enum class Mode { Input, Output, Append };
    enum class Encoding { Windows1252, Utf8 };

    // Opens at once (Output empties or creates the file; Append creates it).
    TextFile(const QString& path, Mode mode, Encoding encoding = Encoding::Windows1252);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Input: one line without its end (CR LF, LF or CR). 62 past the last line.
    QString readLine();
    bool atEnd() const; // EOF: no line left to read

    // Output/Append: the text as is, or the text and CR LF.
    void write(const QString& text);
    void writeLine(const QString& text = QString());

    void close();
    bool isOpen() const;
    const QString& path() const { return m_path; }

    // ---- whole files

    // The lines of a file (a final line end adds no empty line).
    static QStringList readLines(const QString& path, Encoding encoding = Encoding::Windows1252);
    static QString readAll(const QString& path, Encoding encoding = Encoding::Windows1252);
    // The lines of an import file, read as ImportFile reads them (a file that is not text is
    // RuntimeError 5, NotTextFile).
    static QStringList readImportLines(const QString& path);
    // Each line followed by CR LF; the file is created or emptied first.
    static void writeLines(
        const QString& path, const QStringList& lines, Encoding encoding = Encoding::Windows1252);
    // The text with every bare LF written as CR LF.
    static void writeAll(const QString& path, const QString& text);
    static void appendLines(const QString& path, const QStringList& lines);

    // The file a path names in any case, to be read: 53 when it is missing, 76 when its folder is,
    // 75 when it is a folder.
    static QString pathForReading(const QString& path);

    // Splits a text into lines at CR LF, LF or CR; a final line end adds no line.
    static QStringList splitLines(const QString& text);

private:
    QString m_path;
    Mode m_mode;
    Encoding m_encoding;
    std::unique_ptr<QFile> m_file;
    QByteArray m_buffer; // Input: the whole content
    qsizetype m_pos = 0;
};

} // namespace win
