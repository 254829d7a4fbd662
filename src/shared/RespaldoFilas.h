#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace shared
{

// A copy of the rows of one table that match a condition, taken now and put back later
// exactly as they were (every column, in the table's order).
class CopiaFilas
{
public:
    CopiaFilas() = default;
    // Reads the rows of `tabla` that match `condicion` (Jet SQL after WHERE, values bound
    // to its "?" from `parametros`) on shared::db(). Failures reach the caller.
    static CopiaFilas Tomar(
        const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros);
    // Deletes the rows that match the condition now and inserts the copies again. Runs in
    // the caller's transaction; failures reach the caller.
    void Reponer() const;
    int Filas() const { return int(m_filas.size()); }

private:
    QString m_tabla;
    QString m_condicion;
    QList<basic::Variant> m_parametros;
    QStringList m_columnas;
    QList<QList<basic::Variant>> m_filas;
};

// Stored rows that the box assistants rewrite while the return is open (the box rows of
// their detail in DET, which have no working twin). The first rewrite of a range under a
// given `clave` since the return window opened the return or last saved it keeps a copy of
// the stored rows; later rewrites of the same range keep the first copy.
//  - The return window's save makes the rewritten rows part of the return: OlvidarRespaldos.
//  - Leaving the return without saving puts the copies back (ReponerRespaldos), so the
//    stored return is as it was before the assistants ran.
void RespaldarFilas(const QString& clave, const QString& tabla, const QString& condicion,
    const QList<basic::Variant>& parametros);
// Puts every copy back, the latest first, in one transaction, and forgets them. Failures
// reach the caller (nothing is put back then, and the copies are kept).
void ReponerRespaldos();
void OlvidarRespaldos();
bool HayRespaldos();

} // namespace shared
