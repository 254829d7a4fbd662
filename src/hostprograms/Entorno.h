#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

namespace jet
{
class Database;
}

namespace hostprograms
{

// A message that would be a message box: its text, title and the box's buttons and
// icon (the win::MsgBox flags).
struct Mensaje {
    QString texto;
    QString titulo;
    int estilo = 0;
};

// A failure that ends the program before its work: the message to show.
class FallaInicio : public std::runtime_error
{
public:
    explicit FallaInicio(Mensaje m)
        : std::runtime_error("start-up failure")
        , mensaje(std::move(m))
    {
    }
    Mensaje mensaje;
};

// Settings of decsummary and deccheck from section "Options" of QZ000.INI and their
// open database.
struct Entorno {
    QString sysPath; // SysPath, trimmed; expected to end with "/"
    QString archivoBase; // ArchivoBase = DBPath & DBName
    QString rutaReportes; // SysPath & "RPT/"
    QString rutaTemporal; // SysPath & "TMP/"
    QString usuarioSistema; // SysUser
    std::unique_ptr<jet::Database> base;

    Entorno();
    ~Entorno();
    Entorno(Entorno&&) noexcept;
};

// LeerOpciones: reads the settings, makes SysPath the current folder and opens the
// database through ConectarBase. escribirSystemDB (deccheck) first writes SystemDB =
// SysPath & "QZ000.MDW" to QZ000.INI; a failed write is ignored. Throws FallaInicio when
// SysPath names no usable folder or the database cannot be opened ("3051- Base esta
// bloqueda" for a locked file, else the description, a line feed and the number, under
// "Error de Conección").
Entorno LeerOpciones(bool escribirSystemDB);

} // namespace hostprograms
