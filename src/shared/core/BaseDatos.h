#pragma once

#include <functional>

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace shared {

// Settings and database access of the program: QZ000.INI, the one connection to the
// return database, action statements with the system's error message, and the small
// reads of the host's user and error tables.

// Reads section "Options" of QZ000.INI (in the Windows folder) into gsSysPath,
// gsRutaTmp, gsBaseDatos, gsRutaRpt and gsUsuario (each value trimmed; a missing file
// or key gives empty texts) and makes gsSysPath the current folder. A SysPath that names
// no existing folder throws basic::RuntimeError 76 (path not found) after the settings
// are read.
void LeerIni();

// Writes SystemDB (gsSysPath + "QZ000.MDW") to QZ000.INI, then opens gsBaseDatos shared
// and makes it shared::db(). On failure shows the connection error under the title
// "Error de Conección" and ends the program (TerminarPrograma(1)); returns false only
// when the installed end handler returns (tests). No account is used.
bool AbrirBaseDatos();

// Runs one action statement on the open database with option dbInconsistent (rows that
// break a rule are skipped, the others kept). Values go in `parametros`, bound to the
// "?" of the text. On a failure of the statement it shows "Error Número : " + number +
// line feed + description under "Error al Ejecutar Sentencia SQL" (stop icon) and
// returns false, so the caller does not go on as if it had run.
[[nodiscard]] bool EjecutarSQL(const QString& sql, const QList<basic::Variant>& parametros = {});

// Runs `accion`; when it fails with a database or runtime error, shows that error as
// EjecutarSQL does and returns false (the caller's transaction guard has rolled back).
[[nodiscard]] bool IntentarSQL(const std::function<void()>& accion);

// Deletes one return's rows (TIP_DOC_D 6, the RUC, period and form) from `tabla`, or
// every row when the name starts with "TMP" in any case (a working table). The table
// must exist in the database (else jet error 3078); failures reach the caller.
void BorrarDeclaracionTabla(const QString& tabla, const QString& ruc, const QString& periodo,
                            const QString& formulario);

// The type of gsUsuario in CLAVES ("0" sees every taxpayer); "1" when it has no row.
QString TipoUsuario();

// DescError of ERROR for the code formatted "0000"; empty when there is none.
QString ObtenerError(int16_t codigo);

// Whether a key handler's action asks for "Enter as Tab": exactly "TAB", case
// included. The widget layer moves the focus inside the program's own window.
bool EsEnviarTab(const QString& accion);

} // namespace shared
