/*
 * Loads a golden case into the workspace database, runs the print job and compares the bytes of
 * the report with the stored file. imprimir resets the job globals and feeds each line of the
 * case's entrada.txt to instruccion inside one transaction. It commits, runs pImprimirReporte and
 * returns the file written under the fixed name 00000001.PRN. compararConGolden then either
 * rewrites reporte.PRN, when DEC_UPDATE_GOLDEN is 1, or reports the first line that differs.
 */
#include "ReporteGolden.h"

#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Transaction.h"
#include "reports/TrabajoImpresion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

QString carpetaGolden(const QString& caso)
{
    // DEC_SOURCE_DIR is a string literal joined at compile time, so cases are read from the source
    // tree.
    return QStringLiteral(DEC_SOURCE_DIR "/tests/golden/reports/") + caso + u'/';
}

basic::Variant valorDe(const QString& texto)
{
    // A lone "~" is the Null marker; any other text, an empty one included, is stored as a string.
    if (texto == QLatin1String("~"))
        return basic::Variant::null();
    return texto;
}

// "col=valor" pairs of a line (after the first field).
QList<QPair<QString, QString>> pares(const QStringList& campos, int desde)
{
    QList<QPair<QString, QString>> lista;
    for (int i = desde; i < campos.size(); ++i) {
        // Splits at the first "=", so a value may itself contain "=".
        const int igual = campos[i].indexOf(u'=');
        lista.append({ campos[i].left(igual), campos[i].mid(igual + 1) });
    }
    return lista;
}

void insertar(const QString& tabla, const QList<QPair<QString, QString>>& columnas)
{
    // The return's key comes first; the taxpayer literal is the same value as kRuc.
    QString nombres = QStringLiteral("TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO");
    QString marcas = QStringLiteral("6, ?, '2015', '0947'");
    QList<basic::Variant> valores { QStringLiteral("20100047218") };
    for (const auto& [col, val] : columnas) {
        nombres += QStringLiteral(", ") + col;
        marcas += QStringLiteral(", ?");
        valores << valorDe(val);
    }
    // Table and column names from entrada.txt are spliced into the SQL; only the values are bound.
    shared::db().Execute(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + nombres
            + QStringLiteral(") VALUES (") + marcas + u')',
        valores);
}

} // namespace

QString ReporteGolden::rutaReporte() const
{
    return shared::gsRutaRpt + QStringLiteral("/00000001.PRN");
}

void ReporteGolden::instruccion(const QString& linea)
{
    // imprimir passes each line already trimmed, so blank lines and comments are dropped before
    // any parsing.
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#'))
        return;
    // Example: "*3 F929DONAC|NUM=D{n}" runs this three times with NUM=D001, D002 and D003. The
    // expanded line goes back through this method, so it may itself be a repetition.
    static const QRegularExpression repeticion(QStringLiteral("^\\*(\\d+) (.*)$"));
    const auto m = repeticion.match(linea);
    if (m.hasMatch()) {
        const int n = m.captured(1).toInt();
        for (int i = 1; i <= n; ++i)
            instruccion(
                QString(m.captured(2))
                    .replace(QStringLiteral("{n}"), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))));
        return;
    }
    // The first field chooses the instruction; any name that is not one of the three keywords is
    // taken as a table name.
    const QStringList campos = linea.split(u'|');
    const QString orden = campos.first();
    if (orden == QLatin1String("trabajo")) {
        for (const auto& [clave, valor] : pares(campos, 1)) {
            // An unknown key fails the test, but the other keys on the same line are still
            // applied.
            if (clave == QLatin1String("razon"))
                reports::gsRazonSocial = valor;
            else if (clave == QLatin1String("enviada"))
                enviada(valor);
            else if (clave == QLatin1String("control"))
                reports::gsControlRep = valor;
            else if (clave == QLatin1String("anexos"))
                reports::gbConAnexos = valor == QLatin1String("1");
            else
                ADD_FAILURE() << "unknown job option " << clave.toStdString();
        }
    } else if (orden == QLatin1String("casillas")) {
        for (const auto& [c, v] : pares(campos, 1))
            casilla(c, valorDe(v));
    } else if (orden == QLatin1String("hcasillas")) {
        // campos[1] is the correlative, so the box pairs start at the third field.
        for (const auto& [c, v] : pares(campos, 2))
            casilla(c, valorDe(v), campos[1]);
    } else {
        insertar(orden, pares(campos, 1));
    }
}

QByteArray ReporteGolden::imprimir(const QString& caso)
{
    // These are reset before the file is read so that a trabajo line can override them; the file
    // name matches rutaReporte.
    reports::gsRazonSocial = razonSocial;
    reports::gsControlRep.clear();
    reports::gsNombreArchivo = QStringLiteral("00000001.PRN");
    QFile entrada(carpetaGolden(caso) + QStringLiteral("entrada.txt"));
    if (!entrada.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << entrada.fileName().toStdString();
        return {};
    }
    {
        // All rows share one transaction, committed after every line has run and before the job
        // reads the data.
        jet::Transaction filas(shared::db());
        for (const QString& linea : QString::fromUtf8(entrada.readAll()).split(u'\n'))
            instruccion(linea.trimmed());
        filas.commit();
    }
    const reports::ResultadoImpresion r = reports::pImprimirReporte();
    // A job that does not complete still has its file returned, so the comparison shows where it
    // stopped.
    EXPECT_EQ(r, reports::ResultadoImpresion::Completo) << caso.toStdString();
    QFile f(rutaReporte());
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no report file";
        return {};
    }
    return f.readAll();
}

void ReporteGolden::compararConGolden(const QString& caso, const QByteArray& real)
{
    const QString ruta = carpetaGolden(caso) + QStringLiteral("reporte.PRN");
    // In update mode the output is stored as the golden file and nothing is compared.
    if (qEnvironmentVariable("DEC_UPDATE_GOLDEN") == QLatin1String("1")) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(real);
        return;
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "golden file missing: " << ruta.toStdString()
                                             << " (create it on purpose with DEC_UPDATE_GOLDEN=1)";
    const QByteArray esperado = f.readAll();
    if (esperado == real)
        return;
    // Name the first line that differs rather than dumping whole reports.
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = real.split('\n');
    // The loop runs to the longer list and the shorter side reads "<end>", so a report that is
    // only shorter or longer is named at its first extra or missing line.
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<end>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<end>");
        if (x != y) {
            ADD_FAILURE() << caso.toStdString() << ": line " << i + 1
                          << " differs\n expected: " << basic::FromWindows1252(x).toStdString()
                          << "\n actual:   " << basic::FromWindows1252(y).toStdString();
            return;
        }
    }
}
