#include "shared/core/BaseDatos.h"

#include "basic/Format.h"
#include "basic/RuntimeError.h"
#include "jet/Database.h"
#include "jet/JetError.h"
#include "shared/core/Globals.h"
#include "win/MsgBox.h"
#include "win/ProfileString.h"

#include <QDir>
#include <QFileInfo>

namespace shared {

namespace {

const QString kIni = QStringLiteral("QZ000.INI");
const QString kSeccion = QStringLiteral("Options");

QString leerClave(const QString& clave)
{
    return win::GetPrivateProfileString(kSeccion, clave, QString(), kIni).trimmed();
}

QString mensajeConexion(int numero, const QString& descripcion)
{
    if (numero == jet::errLocked)
        return QStringLiteral(" 3051- Base esta bloqueda");
    return descripcion + QLatin1Char('\n') + QLatin1Char(' ') + QString::number(numero);
}

} // namespace

void LeerIni()
{
    gsSysPath = leerClave(QStringLiteral("SysPath"));
    gsRutaTmp = gsSysPath + QStringLiteral("TMP/");
    gsBaseDatos = leerClave(QStringLiteral("DBPath"));
    gsBaseDatos += leerClave(QStringLiteral("DBName"));
    gsRutaRpt = gsSysPath + QStringLiteral("RPT");
    gsUsuario = leerClave(QStringLiteral("SysUser"));
    // Relative names the program uses resolve under the system folder. A missing file
    // leaves SysPath empty, which is reported by the database open, not here.
    if (!gsSysPath.isEmpty() && !QDir::setCurrent(gsSysPath))
        throw basic::RuntimeError(76);
}

bool AbrirBaseDatos()
{
    // The host integrator reads the workgroup file's place from here; a failed write
    // goes unnoticed, as nothing of this program depends on it.
    win::WritePrivateProfileString(kSeccion, QStringLiteral("SystemDB"), gsSysPath + QStringLiteral("QZ000.MDW"),
                                   kIni);
    int numero = 0;
    QString descripcion;
    try {
        if (gsBaseDatos.isEmpty())
            throw jet::JetError(jet::errFileNotFound, QStringList{gsBaseDatos});
        UsarBaseDatos(jet::Database::open(gsBaseDatos));
        return true;
    } catch (const jet::JetError& e) {
        numero = e.number();
        descripcion = e.description();
    } catch (const basic::RuntimeError& e) {
        numero = e.number();
        descripcion = e.description();
    }
    win::MsgBox(mensajeConexion(numero, descripcion), win::vbOKOnly, QStringLiteral("Error de Conección"));
    TerminarPrograma(1);
    return false;
}

bool EjecutarSQL(const QString& sql, const QList<basic::Variant>& parametros)
{
    return IntentarSQL([&] { db().Execute(sql, parametros, jet::dbInconsistent); });
}

bool IntentarSQL(const std::function<void()>& accion)
{
    int numero = 0;
    QString descripcion;
    try {
        accion();
        return true;
    } catch (const jet::JetError& e) {
        numero = e.number();
        descripcion = e.description();
    } catch (const basic::RuntimeError& e) {
        numero = e.number();
        descripcion = e.description();
    }
    win::MsgBox(QStringLiteral("Error Número : ") + QString::number(numero) + QLatin1Char('\n') + descripcion,
                win::vbOKOnly | win::vbCritical, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    return false;
}

void BorrarDeclaracionTabla(const QString& tabla, const QString& ruc, const QString& periodo,
                            const QString& formulario)
{
    // The name is joined into the statement, so it must be one of the database's tables.
    auto& base = db();
    if (!base.TableExists(tabla))
        throw jet::JetError(jet::errNoSuchInputTable, QStringList{tabla});
    const QString nombre = base.GetTableDef(tabla).Name();
    if (tabla.left(3).toUpper() == QLatin1String("TMP")) {
        base.Execute(QStringLiteral("DELETE * FROM %1").arg(nombre), jet::dbInconsistent);
        return;
    }
    base.Execute(QStringLiteral("DELETE * FROM %1 WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?")
                     .arg(nombre),
                 {ruc, periodo, formulario}, jet::dbInconsistent);
}

QString TipoUsuario()
{
    auto rs = db().OpenRecordset(QStringLiteral("SELECT * FROM CLAVES WHERE Usuario=?"), jet::dbOpenSnapshot,
                                 {gsUsuario});
    if (rs->IsEOF())
        return QStringLiteral("1");
    return rs->Fields(QStringLiteral("tipo")).Value().text();
}

QString ObtenerError(int16_t codigo)
{
    const QString clave = basic::Format(basic::Variant::fromInteger(codigo), QStringLiteral("0000"));
    auto rs = db().OpenRecordset(QStringLiteral("SELECT * FROM ERROR WHERE CodError=?"), jet::dbOpenSnapshot, {clave});
    if (rs->IsEOF())
        return QString();
    return rs->Fields(QStringLiteral("DescError")).Value().text();
}

bool EsEnviarTab(const QString& accion) { return accion == QLatin1String("TAB"); }

} // namespace shared
