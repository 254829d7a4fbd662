/*
 * Turns the compact layout strings into column and key lists and writes the statements that make a
 * table or add its key. Column and key parsing share claveRetorno, so "RK" in a key list names
 * exactly the four columns that "RK" adds to a column list.
 */
#include "setup/DefinicionTabla.h"

#include <QRegularExpression>
#include <stdexcept>

namespace setup
{

namespace
{

// Always the same four columns in this order: tip_doc_d byte, doc_id_d text(15), periodo text(6),
// formulario text(4); only the spelling of the third changes.
QList<ColumnaDef> claveRetorno(bool periodoMayuscula)
{
    return {
        { QStringLiteral("tip_doc_d"), QStringLiteral("byte") },
        { QStringLiteral("doc_id_d"), QStringLiteral("text"), 15 },
        { periodoMayuscula ? QStringLiteral("Periodo") : QStringLiteral("periodo"), QStringLiteral("text"),
            6 },
        { QStringLiteral("formulario"), QStringLiteral("text"), 4 },
    };
}

QStringList items(const char* texto)
{
    return QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

int TablaDef::indiceDe(const QString& columna) const
{
    for (int i = 0; i < columnas.size(); ++i)
        if (columnas[i].nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<ColumnaDef> parseColumnas(const char* texto)
{
    static const QRegularExpression item(
        QStringLiteral("^(\\w+):(byte|integer|long|double|date|text)(?:\\((\\d+)\\))?$"));
    // Group 1 is the name before the braces, groups 2 and 3 are the bounds, and group 4 is the
    // ":type" tail copied onto each member.
    static const QRegularExpression serie(QStringLiteral("^(\\w+)\\{(\\d+)\\.\\.(\\d+)\\}(:.*)$"));
    QList<ColumnaDef> out;
    for (const QString& it : items(texto)) {
        if (it == QLatin1String("RK") || it == QLatin1String("RKP")) {
            out += claveRetorno(it == QLatin1String("RKP"));
            continue;
        }
        // "name_{1..44}:type" stands for name_1 .. name_44, all of one type.
        const auto r = serie.match(it);
        int desde = 1, hasta = 1;
        QString texto1 = it;
        if (r.hasMatch()) {
            desde = r.captured(2).toInt();
            hasta = r.captured(3).toInt();
        }
        for (int n = desde; n <= hasta; ++n) {
            // For "mto_deduc_{1..10}:text(15)" this yields mto_deduc_1 to mto_deduc_10, each
            // checked as a plain item; a lower bound above the upper yields no column.
            if (r.hasMatch())
                texto1 = r.captured(1) + QString::number(n) + r.captured(4);
            const auto m = item.match(texto1);
            const bool esTexto = m.hasMatch() && m.captured(2) == QLatin1String("text");
            // Text must carry a size and no other type may: "x:text" and "x:long(4)" both throw.
            if (!m.hasMatch() || esTexto != m.hasCaptured(3))
                throw std::invalid_argument("bad column item: " + it.toStdString());
            out.append({ m.captured(1), m.captured(2), esTexto ? m.captured(3).toInt() : 0 });
        }
    }
    return out;
}

QStringList parseClave(const char* texto)
{
    QStringList out;
    for (const QString& it : items(texto)) {
        if (it == QLatin1String("RK") || it == QLatin1String("RKP")) {
            for (const ColumnaDef& c : claveRetorno(it == QLatin1String("RKP")))
                out << c.nombre;
        } else {
            out << it;
        }
    }
    return out;
}

QString sqlCrearTabla(const TablaDef& t)
{
    QStringList cols;
    for (const ColumnaDef& c : t.columnas) {
        QString s = c.nombre + QLatin1Char(' ') + c.tipo;
        // Gives for example "doc_id_d text(15)"; other types carry no size.
        if (c.tipo == QLatin1String("text"))
            s += QStringLiteral("(%1)").arg(c.tamano);
        if (c.noNulo)
            s += QStringLiteral(" NOT NULL");
        cols << s;
    }
    // The key goes in the same statement: one schema change instead of a create and a
    // rebuild, with the same table as a result.
    if (!t.clave.isEmpty())
        cols << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                    .arg(t.nombreClave(), t.clave.join(QStringLiteral(", ")));
    // For a table T with columns a:byte and b:text(3) and key a: "CREATE TABLE T (a byte, b
    // text(3), CONSTRAINT PK_T PRIMARY KEY (a))".
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nombre, cols.join(QStringLiteral(", ")));
}

QString sqlAgregarClave(const TablaDef& t)
{
    return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)")
        .arg(t.nombre, t.nombreClave(), t.clave.join(QStringLiteral(", ")));
}

} // namespace setup
