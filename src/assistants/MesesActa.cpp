/*
 * Reads and writes the monthly assistants' rows in TMPACTA, one row per payment month and kind.
 * PerPag turns a row number into the yyyymm key. The reader and the writer both bind that key,
 * with the kind as the second parameter, to the same SELECT. GrabarMesesActa clears the kind and
 * rewrites the given months inside one transaction.
 */
#include "assistants/MesesActa.h"

#include "assistants/CasillasAsistente.h"
#include "assistants/ControlesAsistente.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "shared/core/Globals.h"

namespace assistants
{

namespace
{
const QString kSelect = QStringLiteral("SELECT * FROM TMPACTA WHERE PER_PAG=? AND TIPO_ASIST=?");
}

QString PerPag(int r)
{
    // Rows 13-16 fall in the next year. With gsPeriodo "2023", row 14 gives year 2024 and month 2,
    // so the key is "202402" and the label "02 - 2024".
    const int anio = int(basic::Val(shared::gsPeriodo)) + (r > 12 ? 1 : 0);
    const int mes = r > 12 ? r - 12 : r;
    return QStringLiteral("%1%2").arg(anio, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

QString EtiquetaMes(int r)
{
    const QString clave = PerPag(r);
    return clave.right(2) + QStringLiteral(" - ") + clave.left(4);
}

std::optional<QHash<QString, QString>> LeerMesActa(const QString& tipo, int r, const QStringList& campos)
{
    auto rs = shared::db().OpenRecordset(kSelect, jet::dbOpenSnapshot, { PerPag(r), tipo });
    std::optional<QHash<QString, QString>> fila;
    if (!rs->IsEOF()) {
        fila.emplace();
        for (const QString& c : campos)
            fila->insert(c, TextoDe(rs->Fields(c).Value()));
    }
    rs->Close();
    return fila;
}

void GrabarMesesActa(const QString& tipo, bool cabecera, const QString& sRuc, const QList<MesActa>& meses)
{
    auto& db = shared::db();
    jet::Transaction t(db);
    if (cabecera)
        AsegurarCabecera(sRuc);
    // After this delete, the lookup below finds a row only when the same month is given twice in
    // meses. The later entry then edits that row.
    db.Execute(QStringLiteral("DELETE * FROM TMPACTA WHERE TIPO_ASIST=?"), { tipo });
    for (const MesActa& m : meses) {
        auto rs = db.OpenRecordset(kSelect, jet::dbOpenDynaset, { PerPag(m.fila), tipo });
        if (rs->IsEOF())
            rs->AddNew();
        else
            rs->Edit();
        rs->Fields(QStringLiteral("per_pag")) = PerPag(m.fila);
        for (const auto& [campo, valor] : m.valores)
            rs->Fields(campo) = valor;
        rs->Fields(QStringLiteral("tipo_asist")) = tipo;
        rs->Fields(QStringLiteral("factor")) = 1;
        rs->Update();
        rs->Close();
    }
    t.commit();
}

} // namespace assistants
