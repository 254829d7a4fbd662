#pragma once

#include <QString>

namespace shared {

// The utility component: text filling, date ranges, document and RUC checks, key
// filters for the text boxes, the error box, the order-number check and the
// precondition asked before bulk file and recovery operations. One instance lives in
// goUtil for the whole run. Nothing here touches widgets: the error box goes through
// win::MsgBox, whose presenter the program (or a test) installs.
//
// Key filters take the code of the pressed key (Windows-1252, 0-255) and return the
// code to keep, or 0 to drop the key. The character sets are:
//  - FiltraNumero: digits, Backspace (8); "." only when `decimal`. Enter, "-" and
//    everything else refused.
//  - FiltraAlfanumerico: ASCII letters, digits, Backspace; a blank too when
//    `conEspacio`; "-" too when `conGuion`.
//  - FiltraNombre: letters (ASCII, accented vowels, Ñ/ñ, Ü/ü), digits, blank,
//    Backspace, "." "-" "'" "&". Callers narrow it further.
//  - FiltraDescripcion: every printable character (32-255) and Backspace, except
//    "|", the field separator of the import files.
//  - ValidaCaracter: a person's name (`persona` true): the FiltraNombre set without
//    "&"; a business name or an e-mail address (`persona` false): the FiltraNombre
//    set plus "," "/" "(" ")" "@" "_" "#" "+" ":" ";" "°". Backspace passes both.
class cUtilitario {
public:
    // True when the path names an existing file (not a folder). A name given in
    // another case than on disk is found too, as the files' names are given in either case.
    bool ExisteArchivo(const QString& path) const;

    // The public rule of the taxpayer number: 11 digits, a valid two-digit prefix
    // (10, 15, 16, 17, 20), and a check digit in position 11 equal to
    // 11 - (sum of the first ten digits weighted 5 4 3 2 7 6 5 4 3 2, mod 11),
    // where 10 gives 0 and 11 gives 1. Blanks around the number are not accepted.
    bool ValidaRuc(const QString& ruc) const;

    // Exactly `width` characters: text left-aligned (a longer text keeps its first
    // `width` characters) or right-aligned (a longer text keeps its last `width`).
    QString CompletarDerecha(const QString& text, int width) const;
    QString CompletarIzquierda(const QString& text, int width) const;
    // The same with a fill character (the first character of `fill`; a blank when
    // `fill` is empty).
    QString CompletarDerechaCon(const QString& text, int width, const QString& fill) const;
    QString CompletarIzquierdaCon(const QString& text, int width, const QString& fill) const;

    // True when from <= date <= to, all three complete dd/mm/yyyy dates. Any text that
    // is not such a date (empty, the mask "__/__/____", 31/02/2015) gives false.
    bool FechaEnRango(const QString& date, const QString& from, const QString& to) const;

    // Digits only, at least one.
    bool ValidaNumerico(const QString& text, int = 0, int = 0, int = 0) const;
    // A document number of a type that is not digits-only: at least one character,
    // each an ASCII letter, a digit or "-", and at least one letter or digit.
    bool ValidaAlfanumerico(const QString& text, int = 0, int = 0) const;

    int FiltraNumero(int key, bool decimal = false, int = 0, int = 0) const;
    int FiltraAlfanumerico(int key, bool conEspacio = false, bool conGuion = false) const;
    int FiltraDescripcion(int key, int = 0, int = 0) const;
    int FiltraNombre(int key) const;
    // Returns the key itself when acceptable (so it can take the key's place), else 0.
    int ValidaCaracter(int key, bool persona) const;
    // True when every character of the text passes ValidaCaracter (an empty text does).
    bool ValidaCaracteres(const QString& text, bool persona) const;

    // Shows `text` in a modal error box (stop icon, OK button) titled `title`.
    // Returns 1 (the OK answer); callers do not read it.
    int MensajeError(const QString& text, const QString& title = QStringLiteral("Error"), int = 1, int = 1,
                     int = 1) const;

    // The order number belongs to a sent return when the return has a control number
    // (digits, after trimming), the first part is a whole number of 1 to 10 digits
    // other than zero, and the second part is empty or 1 to 15 digits. The host
    // integrator issues order numbers in that form; a text with letters, blanks
    // inside or a zero order is refused.
    bool ValidaNumeroOrden(const QString& control, const QString& parte1, const QString& parte2) const;

    // The precondition of the trial-balance listing and import and of the recovery of
    // a sent return: the return database is open and answers, and the system folder
    // (gsSysPath) exists. Anything else answers false, and the caller stops silently.
    bool PuedeContinuar() const;
};

} // namespace shared
