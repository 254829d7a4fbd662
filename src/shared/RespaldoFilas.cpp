#include "shared/RespaldoFilas.h"

#include "jet/Database.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "shared/core/Globals.h"

#include <QHash>
#include <utility>
#include <vector>

namespace shared
{

namespace
{

struct Respaldo {
    QString clave;
    CopiaFilas copia;
};

std::vector<Respaldo>& respaldos()
{
    static std::vector<Respaldo> r;
    return r;
}

} // namespace

CopiaFilas CopiaFilas::Tomar(
    const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros)
{
    CopiaFilas c;
    c.m_tabla = tabla;
    c.m_condicion = condicion;
    c.m_parametros = parametros;
    auto rs
        = db().OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + condicion,
            jet::dbOpenSnapshot, parametros);
    for (int i = 0; i < rs->FieldCount(); ++i)
        c.m_columnas << rs->Fields(i).Name();
    while (!rs->IsEOF()) {
        QList<basic::Variant> fila;
        for (int i = 0; i < rs->FieldCount(); ++i)
            fila << rs->Fields(i).Value();
        c.m_filas << fila;
        rs->MoveNext();
    }
    rs->Close();
    return c;
}

void CopiaFilas::Reponer() const
{
    if (m_tabla.isEmpty())
        return;
    jet::Database& base = db();
    base.Execute(
        QStringLiteral("DELETE FROM ") + m_tabla + QStringLiteral(" WHERE ") + m_condicion, m_parametros);
    if (m_filas.isEmpty())
        return;
    QStringList marcas;
    for (int i = 0; i < m_columnas.size(); ++i)
        marcas << QStringLiteral("?");
    const QString insertar = QStringLiteral("INSERT INTO ") + m_tabla + QStringLiteral(" (")
        + m_columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(','))
        + QLatin1Char(')');
    for (const auto& fila : m_filas)
        base.Execute(insertar, fila);
}

void RespaldarFilas(const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros)
{
    // The same rows are known by their table, their condition and its values.
    QString clave = tabla + QChar(0x1f) + condicion;
    for (const basic::Variant& v : parametros)
        clave += QChar(0x1f) + (v.isNull() ? QStringLiteral("<null>") : v.text());
    for (const Respaldo& r : respaldos())
        if (r.clave == clave)
            return;
    respaldos().push_back({ clave, CopiaFilas::Tomar(tabla, condicion, parametros) });
}

void DeshacerRespaldos()
{
    if (respaldos().empty())
        return;
    jet::Transaction t(db());
    for (auto it = respaldos().rbegin(); it != respaldos().rend(); ++it)
        it->copia.Reponer();
    t.commit();
    respaldos().clear();
}

void OlvidarRespaldos()
{
    respaldos().clear();
}

bool HayRespaldos()
{
    return !respaldos().empty();
}

} // namespace shared
