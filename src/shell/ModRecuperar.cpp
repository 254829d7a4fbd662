#include "shell/ModRecuperar.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/TableDef.h"
#include "platform/jet/Transaction.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QRegularExpression>
#include <QStringList>

namespace shell
{

namespace
{

const QString kClave = QStringLiteral("DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");

bool mismoNombre(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The tables envio_t lists for the form, but CONTROL, in the order the table gives them. The
// names are data: each must be a plain identifier before it is joined into a statement.
QStringList tablasListadas(jet::Database& db, const QString& formulario)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT tabla_o FROM envio_t WHERE formulario=? AND ucase(tabla_o)<>'CONTROL'"),
        jet::dbOpenSnapshot, { formulario });
    QStringList tablas;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const basic::Variant v = rs->Fields(0).Value();
        const QString t = v.isNull() ? QString() : v.text().trimmed();
        if (!identificador.match(t).hasMatch())
            throw jet::JetError(jet::errNoSuchInputTable, QStringList { t });
        tablas << t;
    }
    rs->Close();
    return tablas;
}

// The stored table `tabla` takes the sent rows of the correlative: the column lists of an
// INSERT ... SELECT by the copy rules, with the header's estado bound as 9.
void copiarTabla(jet::Database& db, const QString& tabla, const QList<basic::Variant>& clave,
    const QString& correl)
{
    // GetTableDef fails (3265) on a table the database does not have: the copy stops there.
    const jet::TableDef guardada = db.GetTableDef(tabla);
    const jet::TableDef enviada = db.GetTableDef(QLatin1Char('H') + tabla);
    const bool cabecera = tabla == QLatin1String("CAB");

    db.Execute(QStringLiteral("DELETE * FROM ") + guardada.Name() + QStringLiteral(" WHERE ") + kClave, clave,
        jet::dbFailOnError);

    QStringList destino, origen;
    QList<basic::Variant> valores;
    for (const jet::FieldDef& f : enviada.fields) {
        if (mismoNombre(f.name, "CORREL") || (cabecera && mismoNombre(f.name, "CONTROL")))
            continue;
        const int i = guardada.indexOf(f.name);
        if (i < 0)
            continue; // a field of the sent table alone
        destino << guardada.fields[i].name;
        if (cabecera && mismoNombre(f.name, "ESTADO")) {
            origen << QStringLiteral("?");
            valores << basic::Variant(9);
        } else {
            origen << f.name;
        }
    }
    if (destino.isEmpty())
        return;
    valores << clave << basic::Variant(correl);
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 AND CORREL=?")
                   .arg(guardada.Name(), destino.join(QStringLiteral(", ")), origen.join(QStringLiteral(", ")),
                       enviada.Name(), kClave),
        valores, jet::dbFailOnError);
}

} // namespace

bool RecuperarDeclaracion(
    const QString& formulario, const QString& ruc, const QString& periodo, const QString& correl)
{
    jet::Database& db = shared::db();
    const QList<basic::Variant> clave { ruc.trimmed(), periodo, formulario };

    auto existente = db.OpenRecordset(QStringLiteral("SELECT * FROM CAB WHERE ") + kClave, jet::dbOpenDynaset, clave);
    const bool hay = !existente->IsEOF();
    existente->Close();
    if (hay
        && win::MsgBox(QString::fromUtf8("Periodo destino ya tiene una declaración activa. ¿Desea sobreescribirla?"),
               win::vbYesNo | win::vbQuestion | win::vbDefaultButton1, QStringLiteral("Recuperar"))
            != win::vbYes) {
        ui::setMousePointer(ui::vbDefault);
        return false;
    }

    jet::Transaction trans(db);
    for (const QString& tabla : tablasListadas(db, formulario))
        copiarTabla(db, tabla, clave, correl);
    trans.commit();
    return true;
}

} // namespace shell
