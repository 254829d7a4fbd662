#include "shared/core/Catalogo.h"

#include "basic/Conversions.h"
#include "jet/Database.h"
#include "jet/JetError.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace shared {

namespace {

// The first column of the first row as text ("" for Null), or nothing when no row.
std::optional<QString> primerTexto(const QString& sql, const QList<basic::Variant>& params)
{
    auto rs = db().OpenRecordset(sql, jet::dbOpenSnapshot, params);
    if (rs->IsEOF())
        return std::nullopt;
    return rs->Fields(0).Value().text();
}

bool hayFila(const QString& sql, const QList<basic::Variant>& params)
{
    auto rs = db().OpenRecordset(sql, jet::dbOpenSnapshot, params);
    return !rs->IsEOF();
}

// Funcion of a catalogue row, or nothing.
std::optional<QString> funcion(const QString& numero, const QString& argumento)
{
    return primerTexto(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero=? AND Argumento=?"), {numero, argumento});
}

// Characters from 1-based `inicio`, as Mid does.
QString mid(const QString& s, int inicio, int largo) { return s.mid(inicio - 1, largo); }

bool digitoNoCero(const QString& s, int posicion)
{
    const QString c = mid(s, posicion, 1);
    return !c.isEmpty() && c.at(0).isDigit() && c.at(0) != QLatin1Char('0');
}

// The text of a number's value without leading zeros or blanks ("06" gives "6").
QString textoNumerico(const QString& s) { return basic::GeneralNumber(basic::Val(s)); }

} // namespace

QString DescDocumento(const QString& tipo, uint8_t forma)
{
    const QString sql = forma == 1
                            ? QStringLiteral("SELECT mid(Funcion,1,30) as DescDoc FROM PARAM WHERE Numero='044' AND Argumento=?")
                            : QStringLiteral("SELECT mid(Funcion,32,11) as DescDoc FROM PARAM WHERE Numero='044' AND Argumento=?");
    return primerTexto(sql, {tipo.trimmed()}).value_or(QString());
}

bool TipoDocPermitido(const QString& tipo, int16_t posicion)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("2") || t == QLatin1String("3"))
        return false;
    const auto f = funcion(QStringLiteral("044"), t);
    if (!f)
        return false;
    return posicion <= 0 || mid(*f, posicion, 1) == QLatin1String("1");
}

bool ExisteParam(const QString& numero, const QString& codigo)
{
    return hayFila(QStringLiteral("SELECT Argumento FROM PARAM WHERE Numero=? AND Argumento=?"),
                   {numero, codigo.trimmed()});
}

QString FuncionParam(const QString& numero, const QString& codigo, int16_t largo, int16_t inicio)
{
    const auto f = funcion(numero, codigo);
    if (!f)
        return QString();
    const QString pieza = mid(*f, inicio, largo);
    if (numero == QLatin1String("044") && pieza.trimmed() == QLatin1String("OTROS"))
        return QString();
    return pieza;
}

bool ValidarNumeroDoc(const QString& tipo, const QString& numero)
{
    if (tipo.trimmed().isEmpty() || numero.trimmed().isEmpty())
        return false;
    const auto f = funcion(QStringLiteral("044"), textoNumerico(tipo.trimmed()));
    if (!f)
        return false;
    const int maximo = static_cast<int>(basic::Val(mid(*f, 46, 2)));
    const int largo = static_cast<int>(numero.trimmed().size());
    const bool largoBien = digitoNoCero(*f, 130) ? largo == maximo : largo <= maximo;
    // The character check runs whatever the length gave, on the number as typed.
    const bool caracteresBien =
        digitoNoCero(*f, 128) ? goUtil.ValidaNumerico(numero) : goUtil.ValidaAlfanumerico(numero);
    return largoBien && caracteresBien;
}

QString FuncionRucIncorporada()
{
    QString f(130, QLatin1Char(' '));
    auto poner = [&f](int posicion, const QString& texto) { f.replace(posicion - 1, texto.size(), texto); };
    poner(1, QStringLiteral("REG. UNICO DE CONTRIBUYENTES"));
    poner(32, QStringLiteral("RUC"));
    poner(46, QStringLiteral("11"));
    poner(49, QStringLiteral("000110"));
    poner(56, QStringLiteral("01"));
    poner(59, QStringLiteral("000001000001100111011111"));
    poner(126, QStringLiteral("0"));
    poner(128, QStringLiteral("5"));
    poner(130, QStringLiteral("0"));
    return f;
}

Consulta ConsultaContribuyentes(const QString& /*formulario*/)
{
    const QString f = funcion(QStringLiteral("044"), QStringLiteral("6")).value_or(FuncionRucIncorporada());
    QString sql = QStringLiteral(" SELECT * FROM CONT  WHERE Tip_doc_d=6 ");
    if (basic::Val(mid(f, 46, 2)) == 11 && basic::Val(mid(f, 130, 1)) == 1)
        sql += QStringLiteral(" AND len(trim(Doc_id_d))=11 ");
    Consulta c;
    if (TipoUsuario() != QLatin1String("0")) {
        sql += QStringLiteral(" AND Usuario =? Order by Tip_doc_d, doc_id_d ");
        c.parametros.append(gsUsuario);
    } else {
        sql += QStringLiteral(" ORDER BY Tip_doc_d, doc_id_d ");
    }
    c.sql = sql;
    return c;
}

QString UITVigente()
{
    auto rs = db().OpenRecordset(QStringLiteral("SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS UIT FROM PARAM "
                                                "WHERE numero='404' AND MID(ARGUMENTO,1,4)<=? "
                                                "order by MID(ARGUMENTO,1,4), ARGUMENTO"),
                                 jet::dbOpenSnapshot, {gsPeriodo});
    if (rs->IsEOF())
        return QString();
    rs->MoveLast();
    return basic::GeneralNumber(basic::Val(rs->Fields(QStringLiteral("UIT")).Value().text()));
}

QString NombreDepartamento(const QString& codUbigeo)
{
    const auto f = funcion(QStringLiteral("030"), codUbigeo.left(2));
    return f ? mid(*f, 1, 25).trimmed() : QString();
}

QString NombreProvincia(const QString& codUbigeo)
{
    const auto f = funcion(QStringLiteral("031"), codUbigeo.left(4));
    return f ? mid(*f, 1, 30).trimmed() : QString();
}

QString NombreDistrito(const QString& codUbigeo)
{
    const auto f = funcion(QStringLiteral("001"), codUbigeo);
    return f ? mid(*f, 1, 30).trimmed() : QString();
}

QString TextoUbigeo(const QString& codUbigeo)
{
    if (codUbigeo.trimmed().isEmpty())
        return QString();
    auto parte = [](const QString& numero, const QString& codigo, int largo) {
        const auto f = funcion(numero, codigo);
        if (!f)
            throw jet::JetError(jet::errNoCurrentRecord);
        return mid(*f, 1, largo).trimmed();
    };
    return parte(QStringLiteral("030"), codUbigeo.left(2), 26) + QLatin1Char('-') +
           parte(QStringLiteral("031"), codUbigeo.left(4), 26) + QLatin1Char('-') +
           parte(QStringLiteral("001"), codUbigeo, 31);
}

} // namespace shared
