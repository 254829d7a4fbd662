#include "shared/core/Correlativos.h"

#include "basic/Conversions.h"
#include "basic/RuntimeError.h"
#include "jet/Database.h"
#include "shared/core/Globals.h"

namespace shared {

namespace {

// The maximum of a one-row query as a 32-bit whole number (rounded), 0 for Null.
double siguiente(const QString& sql, const QList<basic::Variant>& params = {})
{
    const basic::Variant maximo = db().Lookup(sql, params);
    if (maximo.isNull() || maximo.isEmpty())
        return 1;
    return static_cast<double>(basic::CLng(maximo)) + 1;
}

} // namespace

double SiguienteCorrel(const QString& selector)
{
    if (selector == QLatin1String("1"))
        return siguiente(QStringLiteral("SELECT max(val(COD_CONTRATO)) as Correl FROM TMPF947COLCAB"));
    if (selector == QLatin1String("2"))
        return siguiente(QStringLiteral("SELECT max(correl_proyecto) as Correl FROM TMPF947GASINV"));
    if (selector == QLatin1String("3"))
        return siguiente(QStringLiteral("SELECT max(correl_pred) as Correl FROM TMPF947ALQUILER"));
    throw basic::RuntimeError(5);
}

double SiguienteCorrelCreditos(const QString& casilla)
{
    return siguiente(QStringLiteral("SELECT max(art_norma*1) as Correl FROM TMPF929CREDITOS where casilla=?"),
                     {casilla});
}

QString ValorCasillaDET(const QString& casilla, const QString& ruc, const QString& periodo,
                        const QString& formulario, bool historico, const QString& correl)
{
    std::unique_ptr<jet::Recordset> rs;
    if (historico)
        rs = db().OpenRecordset(QStringLiteral("SELECT i_valor FROM HDET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? "
                                               "AND FORMULARIO=? AND CORREL=? AND CASILLA=?"),
                                jet::dbOpenSnapshot, {ruc, periodo, formulario, correl, casilla});
    else
        rs = db().OpenRecordset(QStringLiteral("SELECT i_valor FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? "
                                               "AND FORMULARIO=? AND CASILLA=?"),
                                jet::dbOpenSnapshot, {ruc, periodo, formulario, casilla});
    if (rs->IsEOF())
        return QStringLiteral("0");
    return rs->Fields(0).Value().text();
}

} // namespace shared
