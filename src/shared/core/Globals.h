#pragma once

#include "shared/core/cUtilitario.h"

#include <QString>
#include <functional>
#include <memory>

namespace jet {
class Database;
}

namespace shared {

// State that every part of the program shares, alive for the whole run.
extern QString gsPeriodo;    // period of the return, "2015" (set by the main window's load)
extern QString gsFormulario; // form code, "0947"
extern QString gsSysPath;    // SysPath of QZ000.INI, trimmed; expected to end with "/"
extern QString gsRutaTmp;    // gsSysPath + "TMP/"
extern QString gsBaseDatos;  // DBPath + DBName: the database file
extern QString gsRutaRpt;    // gsSysPath + "RPT" (no trailing separator)
extern QString gsUsuario;    // SysUser, trimmed; empty when missing
extern QString gsSql;        // a buffer callers may build statements in; nothing here writes it
// True only while the recovery command's sent-returns list is open (set by the main window);
// the return window opened from it then only shows the return.
extern bool gbRecuperar;

// The utility component, alive from start to exit.
extern cUtilitario goUtil;

// The open return database. db() throws basic::RuntimeError 91 (object variable not
// set) when none is open.
jet::Database& db();
bool HayBaseDatos();
// Installs an already open database as the program's (tests, and programs that open
// their own connection); the previous one is closed.
void UsarBaseDatos(std::unique_ptr<jet::Database> base);
// Closes and releases the database (the exit command).
void CerrarBaseDatos();
// True when a database is open and answers a trivial query.
bool BaseDatosResponde();

// What ends the program when the database cannot be opened. The default leaves the
// process at once with status 1; tests install their own.
using FinPrograma = std::function<void(int estado)>;
void EstablecerFinPrograma(FinPrograma fin);
void TerminarPrograma(int estado);

} // namespace shared
