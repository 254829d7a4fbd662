#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace trialbalance
{

// The trial-balance text file of one return (form code, RUC and period in its name): one
// account a line, nine fields each ended by "|". The file is read once, when the object is
// made; the checks and the line tests work on that copy.
//
// Lines are tested one at a time (Validar); the accepted ones are kept, and Aplicar writes
// them all at once: it rebuilds TMPF947BALANCE with the chart of the return (gsFormulario,
// gsPlan) and fills the amounts of the accepted lines, in one transaction, so that a run that
// stops or fails before Aplicar, or whose Aplicar fails, leaves the working table as it was.
class ImportacionBalance
{
public:
    // Reads the whole file as an import file (win::ImportFile: a line ends at CR LF, LF or CR).
    // A missing file is error 53, a file that is not text error 5 (win::NotTextFile).
    explicit ImportacionBalance(const QString& archivo);

    // Every line holds exactly nine "|" (an empty line does not). An empty file passes. A line
    // with NUL characters is not judged here: Validar rejects it.
    bool CuentaPye() const;
    // Every line that is not blank ends with "|" once its blanks are trimmed (a line with NULs
    // aside).
    bool TerminanEnSeparador() const;
    int Lineas() const { return int(m_lineas.size()); }

    // The outcome of one line's test.
    struct Prueba {
        bool aceptada = false;
        QString sCodError; // the code of the failing test ("0876", "0881", ...)
        QString sDesError; // its text in the error report
        QString cuenta; // the account code the report names
    };
    // Tests line i field by field; the first failing field rejects the line. A line with NUL
    // characters is rejected whole, its report text naming its number (no error code). An
    // accepted line is kept for Aplicar.
    Prueba Validar(int i);
    // The text of an error code in the report.
    static QString TextoError(const QString& codigo);

    // Rebuilds the working table and writes the accepted lines, in file order (a later line of
    // the same account wins), in one transaction; an empty field is written as no value. A failure (a field
    // too long for its column, an amount beyond the currency range, a database error) rolls everything back
    // and is thrown to the caller.
    void Aplicar() const;

private:
    struct Aceptada {
        QString indica;
        std::array<QString, 10> f; // fields 1 to 9 as accepted (upper-cased, trimmed)
    };
    bool ValTransf(QString& dato, int posicion, Prueba& p, QString& indica) const;
    static bool MontoValido(const QString& dato, Prueba& p);
    static void EscribirFila(const Aceptada& a);

    QStringList m_lineas;
    std::vector<Aceptada> m_aceptadas;
};

} // namespace trialbalance
