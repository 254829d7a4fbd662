#include "shared/CatalogoUbigeo.h"

#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"

namespace shared
{

namespace
{

QList<controls::LugarUbigeo> lugares(const QString& numero, int largoCodigo, int largoNombre, int largoTexto)
{
    QList<controls::LugarUbigeo> out;
    auto rs = db().OpenRecordset(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ? ORDER BY Argumento"),
        jet::dbOpenSnapshot, { numero });
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString codigo = rs->Fields(0).Value().text().trimmed();
        if (codigo.size() != largoCodigo)
            continue; // not a code of this level
        const QString f = rs->Fields(1).Value().text();
        controls::LugarUbigeo l;
        l.codigo = codigo;
        l.nombre = f.left(largoNombre).trimmed();
        l.nombreTexto = f.left(largoTexto).trimmed();
        if (numero == QLatin1String("001")) {
            l.amazonia = f.mid(59, 10);
            l.frontera = f.mid(70, 10);
        }
        out << l;
    }
    return out;
}

} // namespace

controls::CatalogoUbigeo CargarCatalogoUbigeo()
{
    controls::CatalogoUbigeo c;
    c.departamentos = lugares(QStringLiteral("030"), 2, 25, 26);
    // A province row holds its name in positions 1-26 and zone flags from 27 on: the name
    // shown is cut at 26 so that no flag digits show after it.
    c.provincias = lugares(QStringLiteral("031"), 4, 26, 26);
    c.distritos = lugares(QStringLiteral("001"), 6, 30, 31);
    return c;
}

} // namespace shared
