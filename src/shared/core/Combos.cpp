#include "shared/core/Combos.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "jet/Database.h"
#include "jet/JetError.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <QRegularExpression>

namespace shared {

namespace {

QString mid(const QString& s, int inicio, int largo) { return s.mid(inicio - 1, largo); }

QString rellenar(const QString& s, int ancho) { return goUtil.CompletarDerecha(s, ancho); }

// A description counts as empty when its first 15 characters are blank.
QString descripcion(const QString& func) { return func.left(15).trimmed().isEmpty() ? QString() : func; }

// The order column of the two-column queries: 1 the code, 2 the description.
QString ordenPor(int columna) { return columna == 2 ? QStringLiteral("2") : QStringLiteral("1"); }

struct FilaParam {
    QString argumento;
    QString func;
};

// Argumento and the Funcion piece of every row of a catalogue, in the given order.
QList<FilaParam> filasParam(const QString& numero, int largo, int inicio, int columnaOrden)
{
    auto rs = db().OpenRecordset(QStringLiteral("SELECT Argumento, mid(Funcion,?,?) as Func FROM PARAM WHERE Numero=? "
                                                "ORDER BY ") +
                                     ordenPor(columnaOrden) + QStringLiteral(", 1"),
                                 jet::dbOpenSnapshot, {inicio, largo, numero});
    QList<FilaParam> filas;
    for (; !rs->IsEOF(); rs->MoveNext())
        filas.append({rs->Fields(0).Value().text(), rs->Fields(1).Value().text()});
    return filas;
}

// Jet's Like patterns: * any text, ? one character, # one digit, [..] and [!..] lists;
// compared without regard to case, as the engine did.
bool coincideLike(const QString& texto, const QString& patron)
{
    QString re;
    for (int i = 0; i < patron.size(); ++i) {
        const QChar c = patron.at(i);
        if (c == QLatin1Char('*'))
            re += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            re += QLatin1Char('.');
        else if (c == QLatin1Char('#'))
            re += QStringLiteral("[0-9]");
        else if (c == QLatin1Char('[')) {
            const int fin = patron.indexOf(QLatin1Char(']'), i + 1);
            if (fin < 0) {
                re += QRegularExpression::escape(patron.mid(i));
                break;
            }
            QString lista = patron.mid(i + 1, fin - i - 1);
            const bool negada = lista.startsWith(QLatin1Char('!'));
            if (negada)
                lista.remove(0, 1);
            lista.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(']'), QStringLiteral("\\]"));
            re += QLatin1Char('[') + (negada ? QStringLiteral("^") : QString()) + lista + QLatin1Char(']');
            i = fin;
        } else
            re += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression rx(QRegularExpression::anchoredPattern(re),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return rx.match(texto).hasMatch();
}

bool coincidePrefijo(const QString& item, const QString& valor, int n)
{
    return item.left(std::max(n, 0)).trimmed() == valor.trimmed();
}

bool coincideDerecha(const QString& item, const QString& valor, int n)
{
    return item.right(10).trimmed().left(std::max(n, 0)) == valor.trimmed();
}

int indiceSeleccion(const QStringList& items, const QString& valor, int n,
                    bool (*coincide)(const QString&, const QString&, int))
{
    if (items.isEmpty())
        return -1;
    for (int i = 0; i < items.size(); ++i)
        if (coincide(items.at(i), valor, n))
            return i;
    return static_cast<int>(items.size()) - 1;
}

} // namespace

QString ItemEnBlanco() { return QString(75, QLatin1Char(' ')); }

QStringList ItemsComboParam(const QString& numero, const QStringList& excluir, int largo, int inicio,
                            bool codigoAlFinal, bool primeroEnBlanco, int columnaOrden)
{
    QStringList items;
    if (primeroEnBlanco)
        items.append(ItemEnBlanco());
    for (const auto& fila : filasParam(numero, largo, inicio, columnaOrden)) {
        // Codes are compared as the engine compared them: without regard to case.
        if (excluir.contains(fila.argumento, Qt::CaseInsensitive))
            continue;
        const QString desc = descripcion(fila.func);
        items.append(codigoAlFinal ? rellenar(desc, 170) + fila.argumento
                                   : rellenar(fila.argumento, 15) + QString(5, QLatin1Char(' ')) + desc);
    }
    return items;
}

QStringList ItemsComboParamLike(const QString& numero, const QString& patron, int largo, int inicio,
                                bool primeroEnBlanco, int columnaOrden)
{
    QStringList items;
    if (primeroEnBlanco)
        items.append(ItemEnBlanco());
    for (const auto& fila : filasParam(numero, largo, inicio, columnaOrden))
        if (coincideLike(fila.argumento, patron))
            items.append(rellenar(fila.argumento, 12) + QString(5, QLatin1Char(' ')) + descripcion(fila.func));
    return items;
}

QStringList ItemsComboParamOrden(const QString& numero, int largo, int inicio)
{
    QStringList items;
    for (const auto& fila : filasParam(numero, largo, inicio, 1))
        items.append(fila.argumento + QLatin1Char(' ') + fila.func);
    return items;
}

QStringList ItemsComboFuncion(const QString& numero, const QString& valor, int inicio, int largo,
                              int filtroInicio, int filtroLargo, int& columnaOrden)
{
    if (columnaOrden == 0)
        columnaOrden = 2;
    QStringList items{QString()};
    auto rs = db().OpenRecordset(QStringLiteral("SELECT Argumento, mid(Funcion,?,?) as Func, Funcion FROM PARAM "
                                                "WHERE Numero=? ORDER BY ") +
                                     ordenPor(columnaOrden) + QStringLiteral(", 1"),
                                 jet::dbOpenSnapshot, {inicio, largo, numero});
    const bool porPieza = filtroInicio != 0 || filtroLargo != 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString argumento = rs->Fields(0).Value().text();
        const QString func = rs->Fields(1).Value().text();
        const QString completa = rs->Fields(2).Value().text();
        const bool entra = porPieza ? mid(completa, filtroInicio, filtroLargo).compare(valor, Qt::CaseInsensitive) == 0
                                    : coincideLike(completa, valor);
        if (!entra)
            continue;
        const QString desc = descripcion(func).isEmpty()
                                 ? QString()
                                 : (argumento == QLatin1String("12") ? mid(func, 1, 22) : mid(func, 6, 22));
        items.append(rellenar(argumento, 2) + QString(5, QLatin1Char(' ')) + desc);
    }
    return items;
}

QStringList ItemsComboTipoDoc(int posicionFlag, bool primeroEnBlanco, VarianteTipoDoc variante)
{
    QStringList items;
    if (primeroEnBlanco)
        items.append(ItemEnBlanco());
    const QString nombre = variante == VarianteTipoDoc::Abreviado ? QStringLiteral("mid(Funcion,32,11)")
                                                                  : QStringLiteral("mid(Funcion,1,30)");
    auto rs = db().OpenRecordset(QStringLiteral("SELECT trim(Argumento) as Codigo, ") + nombre +
                                     QStringLiteral(" as TipoDoc, mid(Funcion,46,2) as LenDoc, mid(Funcion,128,1) as "
                                                    "TipoDato, mid(Funcion,130,1) as TipoLongitud FROM PARAM "
                                                    "WHERE Numero='044' AND mid(Funcion,?,1)='1' "
                                                    "ORDER BY mid(Funcion,56,2), Argumento"),
                                 jet::dbOpenSnapshot, {posicionFlag});
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString codigo = basic::Format(rs->Fields(0).Value(), QStringLiteral("00"));
        if (codigo == QLatin1String("02") || codigo == QLatin1String("03"))
            continue;
        if (variante == VarianteTipoDoc::Sin07 && codigo == QLatin1String("07"))
            continue;
        items.append(codigo + QStringLiteral("  -  ") + rellenar(rs->Fields(1).Value().text(), 60) +
                     rs->Fields(2).Value().text().trimmed() + QLatin1Char(' ') + rs->Fields(3).Value().text().trimmed() +
                     QLatin1Char(' ') + rs->Fields(4).Value().text().trimmed());
    }
    return items;
}

QString NombreItemTipoDoc(const QString& item)
{
    QString nombre = mid(item, 8, 60);
    while (nombre.endsWith(QLatin1Char(' ')))
        nombre.chop(1);
    return nombre;
}

int IndiceSeleccionarCombo(const QStringList& items, const QString& valor, int n)
{
    return indiceSeleccion(items, valor, n, coincidePrefijo);
}

int IndiceSeleccionarComboDerecha(const QStringList& items, const QString& valor, int n)
{
    return indiceSeleccion(items, valor, n, coincideDerecha);
}

int AnchoDesplegable(int anchoCaracter, int caracteres) { return std::max(0, anchoCaracter * (caracteres - 2)); }

QList<ValorLista> ValoresTipoDocGrid()
{
    return ValoresParamGrid(QStringLiteral("044"), 32, 11, true);
}

QList<ValorLista> ValoresUbigeoGrid(const QString& tabla, const QSet<QString>& omitir)
{
    // The name is joined into the statement, so it must be one of the database's tables.
    if (!db().TableExists(tabla))
        throw jet::JetError(jet::errNoSuchInputTable, QStringList{tabla});
    const QString nombre = db().GetTableDef(tabla).Name();
    auto rs = db().OpenRecordset(
        QStringLiteral("SELECT DISTINCT cod_ubigeo FROM ") + nombre + QStringLiteral(" ORDER BY 1"),
        jet::dbOpenSnapshot);
    QList<ValorLista> valores;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString codigo = rs->Fields(0).Value().text();
        if (omitir.contains(codigo))
            continue;
        valores.append({basic::Variant(codigo), TextoUbigeo(codigo)});
    }
    return valores;
}

QList<ValorLista> ValoresParamGrid(const QString& numero, int inicio, int largo, bool valorNumerico)
{
    auto rs = db().OpenRecordset(QStringLiteral("SELECT Funcion, Argumento FROM PARAM WHERE Numero=? "
                                                "ORDER BY val(Argumento), Argumento"),
                                 jet::dbOpenSnapshot, {numero});
    QList<ValorLista> valores;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString argumento = rs->Fields(1).Value().text();
        const basic::Variant valor = valorNumerico ? basic::Variant(basic::Val(argumento)) : basic::Variant(argumento);
        valores.append({valor, mid(rs->Fields(0).Value().text(), inicio, largo)});
    }
    return valores;
}

} // namespace shared
