// Box value, UIT and minimum-wage look-ups, and the catalogue fillers of the window.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

namespace returnform
{

using basic::Variant;

namespace
{

// A null field reads as an empty string, so the callers never convert a null Variant.
QString texto(const Variant& v)
{
    return v.isNull() ? QString() : basic::CStr(v);
}

} // namespace

// Reads a box's shown text as a number; a blank or all-space box gives 0 without any formatting.
double Frm917::ValorCasilla(int16_t n) const
{
    const QString t = txtValor(n).Text();
    if (basic::Trim(t).isEmpty())
        return 0;
    // The format reads the shown amount (grouping, minus or parentheses) as a whole number;
    // Val then takes its leading number.
    return basic::Val(basic::Format(Variant(t), QStringLiteral("##############0")));
}

// Value of the latest year of a catalogue not after `anio`, as number text ("" when none).
QString Frm917::ObtenerValorCatalogo(const QString& numero, const QString& anio)
{
    // Only years up to anio, in ascending order of their four-character text. The parameters bind
    // numero, then anio.
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS VAL FROM PARAM WHERE numero=? AND "
                       "MID(ARGUMENTO,1,4)<= ? order by MID(ARGUMENTO,1,4)"),
        jet::dbOpenSnapshot, { numero, anio });
    QString valor;
    // Each row overwrites valor, so the latest year left wins. With rows for three consecutive
    // years and anio equal to the middle one, the middle year's value remains.
    while (!rs->IsEOF()) {
        // Val, then CStr, turns the text into its number, so a null or non-numeric value yields
        // "0". No row at all leaves valor empty.
        valor = basic::CStr(Variant(basic::Val(texto(rs->Fields(QStringLiteral("VAL")).Value()))));
        rs->MoveNext();
    }
    rs->Close();
    return valor;
}

void Frm917::ObtenerUIT(const QString& anio)
{
    // Catalogue 404 for the given year; ObtenerUITPeriodo reads the same catalogue for gsPeriodo.
    sUIT = ObtenerValorCatalogo(QStringLiteral("404"), anio);
}

void Frm917::ObtenerUITPeriodo()
{
    sUITPeriodo = ObtenerValorCatalogo(QStringLiteral("404"), shared::gsPeriodo);
}

void Frm917::ObtenerRMV()
{
    // Catalogue 982 for the return's period.
    sRMV = ObtenerValorCatalogo(QStringLiteral("982"), shared::gsPeriodo);
}

void Frm917::pCargaContribuyentes()
{
    const shared::Consulta c = shared::ConsultaContribuyentes(shared::gsFormulario);
    auto rs = shared::db().OpenRecordset(c.sql, jet::dbOpenSnapshot, c.parametros);
    while (!rs->IsEOF()) {
        // Only the first 11 characters of the document, trimmed; seven blanks separate it from the
        // name in the item.
        const QString ruc
            = basic::Trim(basic::Left(texto(rs->Fields(QStringLiteral("Doc_id_d")).Value()), 11));
        CmbRuc->AddItem(ruc + basic::Space(7) + texto(rs->Fields(QStringLiteral("Nombre")).Value()));
        rs->MoveNext();
    }
    rs->Close();
}

void Frm917::pCargaZonas()
{
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT argumento, funcion FROM PARAM WHERE numero='030' ; "), jet::dbOpenSnapshot);
    // A first item of 115 blanks gives the combo an empty choice.
    CmbZona->AddItem(basic::Space(115));
    while (!rs->IsEOF()) {
        const QString arg = texto(rs->Fields(QStringLiteral("argumento")).Value());
        const QString fun = texto(rs->Fields(QStringLiteral("funcion")).Value());
        // Up to 25 characters of the name, 100 blanks, then the argument, so the code ends the
        // item. IdentGuardada matches box 209 against each item's last two characters.
        CmbZona->AddItem(basic::Left(fun, 25) + basic::Space(100) + arg);
        rs->MoveNext();
    }
    rs->Close();
}

void Frm917::pCargaTipoDoc()
{
    // Ordered by the argument's numeric value, so 10 follows 9.
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("Select funcion,argumento From param Where numero='044' Order by val(argumento)"),
        jet::dbOpenDynaset);
    ui::GridColumn& col = grid(QStringLiteral("grdDistribucion")).Columns(QStringLiteral("tipo_doc"));
    while (!rs->IsEOF()) {
        const QString fun = texto(rs->Fields(QStringLiteral("funcion")).Value());
        // A row is offered only when character 88 of its function text is 1. Its caption is the 12
        // characters from position 32, and its stored value is the argument read as a number.
        if (basic::Mid(fun, 88, 1) == QLatin1String("1"))
            col.addValueItem(Variant(basic::Val(texto(rs->Fields(QStringLiteral("argumento")).Value()))),
                basic::Mid(fun, 32, 12));
        rs->MoveNext();
    }
    rs->Close();
}

} // namespace returnform
