#include "setup/SetupDb.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "win/MsgBox.h"

namespace setup
{

namespace
{

// Numbers a statement may end with when it meets what an earlier run left in place
// (a table or a key that already exists, and their kin): passed over without a word.
bool PasadoPorAlto(int numero)
{
    switch (numero) {
    case 3010:
    case 3281:
    case 3283:
    case 3372:
    case 3375:
    case 3377:
    case 3378:
        return true;
    default:
        return false;
    }
}

} // namespace

SetupDb::SetupDb(jet::Database& db, const QString& sysPath)
    : m_db(db)
    , m_sysPath(sysPath)
{
}

jet::Database& SetupDb::db()
{
    return m_db;
}

const QString& SetupDb::sysPath() const
{
    return m_sysPath;
}

void SetupDb::EjecutarDDL(const QString& sql)
{
    EjecutarDDL(sql, {});
}

void SetupDb::EjecutarDDL(const QString& sql, const QList<basic::Variant>& params)
{
    EjecutarAccion([&] { m_db.Execute(sql, params, jet::dbInconsistent); });
}

void SetupDb::EjecutarAccion(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const jet::JetError& e) {
        if (!PasadoPorAlto(e.number()))
            MostrarError(e.number(), e.description());
    }
}

bool SetupDb::ExisteTabla(const QString& upperName)
{
    const QStringList nombres = m_db.TableNames(); // read afresh: tables made earlier in the run count
    for (const QString& n : nombres)
        if (n.toUpper() == upperName)
            return true;
    return false;
}

void SetupDb::MostrarError(int numero, const QString& descripcion)
{
    ++m_fallos;
    win::MsgBox(QStringLiteral("Error Número : ") + QString::number(numero) + QChar(10) + descripcion,
        win::vbCritical | win::vbOKOnly, QStringLiteral("Error al Ejecutar Sentencia SQL"));
}

void SetupDb::MostrarFallo(const QString& texto)
{
    ++m_fallos;
    win::MsgBox(texto, win::vbCritical | win::vbOKOnly, QStringLiteral("Error al Ejecutar Sentencia SQL"));
}

} // namespace setup
