/*
 * Describes the detail list for a box as a FrmListaDetalle definition and picks that definition
 * when the form loads. kModos holds each mode's captions, and Definicion turns one mode into a
 * DefinicionLista. Modes "1" and "2" read TMPF923OTRAS; every other mode reads TMPF929CREDITOS,
 * filtered by box. The constructor starts with the catch-all definition, and Form_Load swaps in
 * the one for sCasilla, so sCasilla must be set before the form loads. In modes "1" and "2",
 * Condicion and ExtrasRegistro add the annex, concession or lot and kind. RegistrarCreditos copies
 * the opening arguments into the list and its record dialog.
 */
#include "assistants/frmLstDetalleCredReinvers.h"

#include "assistants/frmDetalleCredReinversIng.h"
#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"

#include <vector>

namespace assistants
{

namespace
{

// One mode's texts. DefinicionDe matches casilla against the trimmed box. When parentesis is set,
// the result format wraps the total in parentheses.
struct Modo {
    const char* casilla;
    const char* titulo;
    const char* marco;
    const char* etiqueta;
    const char* encabezado;
    bool parentesis; // the credit boxes hand their total back between parentheses
};

// DefinicionDe indexes its built definitions by position in this array, so the order must stay as
// it is. The matching loop skips the last entry, so the catch-all has to stay last.
const Modo kModos[] = {
    { "136", "Detalle de la casilla 136 - Crédito por Reinversiones", "Detalle de Créditos por Reinversiones",
        "Total Monto Crédito :", "Monto", true },
    { "125", "Detalle de la casilla 125 - Otros créditos sin derecho a devolución",
        "Detalle de Créditos sin Derecho a Devolución", "Total Monto Crédito :", "Monto", true },
    { "129", "Detalle de la casilla 129 - Otros créditos con derecho a devolución",
        "Detalle de Créditos con Derecho a Devolución", "Total Monto Crédito :", "Monto", true },
    { "546", "Asistente de la casilla Otras Adiciones", "Detalle de Otras Adiciones",
        "Total Otras Adiciones:", "Monto Adición", false },
    { "554", "Asistente de la casilla Otras Deducciones", "Detalle de Otras Deducciones",
        "Total Otras Deducciones:", "Monto Deducción", false },
    { "1", "Otras Adiciones", "Otras Adiciones", "Total Otras Adiciones:", "Monto Adición", false },
    { "2", "Otras Deducciones", "Otras Deducciones", "Total Otras Deducciones:", "Monto Deducción", false },
    // Any other box: the credits' table without captions of its own.
    { "", "", "", "Total Monto Crédito :", "Monto", false },
};

// Compares after trimming, so " 2 " counts as mode "2". These two modes keep their rows per
// concession or lot in TMPF923OTRAS.
bool DeConcesionLote(const QString& casilla)
{
    const QString c = basic::Trim(casilla);
    return c == QLatin1String("1") || c == QLatin1String("2");
}

// Modes "1" and "2" get no box column. Their rows are narrowed by Condicion instead, through
// annex, concession or lot and kind.
DefinicionLista Definicion(const Modo& m)
{
    const bool otras = DeConcesionLote(QString::fromLatin1(m.casilla));
    DefinicionLista d {
        .titulo = m.titulo,
        .marco = m.marco,
        .tabla = otras ? "TMPF923OTRAS" : "TMPF929CREDITOS",
        .columnaCasilla = otras ? nullptr : "casilla",
        .columnas = {
            { "tip_norma", "Tipo de norma", 2200 },
            { "num_norma", "Número", 1500 },
            { "anho_norma", "Año", 700 },
            { "art_norma", "Artículo", 900 },
            { "mto_credito", m.encabezado, 1500, "#,###,###,##0" },
        },
        .catalogos = { { "tip_norma", "833", 1, 25, true } },
        .claves = { { "tip_norma", TipoClave::Numero }, { "num_norma", TipoClave::Texto } },
        .columnaMonto = "mto_credito",
        .etiquetaTotal = m.etiqueta,
        .dialogo = "frmDetalleCredReinversIng",
        .ayuda = 1051,
        .formatoResultado = m.parentesis ? "(###,###,###,##0)" : "###,###,###,##0",
    };
    // Rows in the credit tables are keyed by year and article as well as type and number.
    // Concession rows are keyed by type and number only.
    if (!otras)
        d.claves.insert(
            d.claves.end(), { { "anho_norma", TipoClave::Texto }, { "art_norma", TipoClave::Texto } });
    return d;
}

const DefinicionLista& DefinicionDe(const QString& casilla)
{
    // This vector is built once, on the first call. Entry i comes from kModos[i].
    static const std::vector<DefinicionLista> definiciones = [] {
        std::vector<DefinicionLista> v;
        for (const Modo& m : kModos)
            v.push_back(Definicion(m));
        return v;
    }();
    const QString c = basic::Trim(casilla);
    // The loop stops before the catch-all. For example, "129" returns entry 2, while "999" or an
    // empty box falls through to back(), which is the untitled credits table.
    for (size_t i = 0; i + 1 < std::size(kModos); ++i)
        if (c == QLatin1String(kModos[i].casilla))
            return definiciones[i];
    return definiciones.back();
}

} // namespace

// Starts with the catch-all definition, since sCasilla is not known yet. lblTotal refers to the
// same control as txtTotal.
frmLstDetalleCredReinvers::frmLstDetalleCredReinvers(QWidget* parent)
    : FrmListaDetalle(DefinicionDe(QString()), parent)
    , lblTotal(txtTotal)
{
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
}

bool frmLstDetalleCredReinvers::EsConcesionLote() const
{
    return DeConcesionLote(sCasilla);
}

void frmLstDetalleCredReinvers::Form_Load()
{
    // Trimming here means that Condicion, ExtrasRegistro and the record dialog all see the trimmed
    // box. UsarDefinicion has to run before the base Form_Load, so that the base loads the right
    // table and columns.
    sCasilla = basic::Trim(sCasilla);
    UsarDefinicion(DefinicionDe(sCasilla));
    FrmListaDetalle::Form_Load();
}

// A concession's or lot's rows: its annex number too, so that a concession and a lot with the
// same number keep their rows apart.
QString frmLstDetalleCredReinvers::Condicion(QList<basic::Variant>& parametros) const
{
    if (!EsConcesionLote())
        return FrmListaDetalle::Condicion(parametros);
    // The parameters follow the order of the placeholders. For example, box "2", annex "3" and lot
    // "L5" append 3, "L5" and 2.
    const QString w = CondicionDeclaracion(parametros);
    parametros << basic::Val(sNumAnexo) << sNumLote_Con << basic::Val(sCasilla);
    return w + QStringLiteral(" AND nro_anexo=? AND num_conc_lote=? AND tip_adi_ded=?");
}

// A new record gets four empty norm extras. An existing record gets the texts of the current row's
// keys. The concession extras take positions 4 to 6, which are the positions RegistrarCreditos
// reads.
QList<basic::Variant> frmLstDetalleCredReinvers::ExtrasRegistro(bool nuevo) const
{
    QList<basic::Variant> extras;
    // A concession's rows have no year or article: those come empty.
    for (const char* campo : { "tip_norma", "num_norma", "anho_norma", "art_norma" })
        extras << (nuevo ? QString() : TextoClave({ campo, TipoClave::Texto }));
    if (EsConcesionLote())
        extras << sNumAnexo << sNumLote_Con << sTipo;
    return extras;
}

void RegistrarCreditos()
{
    shared::RegistrarDetalle<frmLstDetalleCredReinvers>(
        QStringLiteral("frmAnexo136"),
        [](frmLstDetalleCredReinvers& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // The list takes its box from the second text, untrimmed; Form_Load trims it. The
            // concession fields are read only for boxes "1" and "2".
            f.sCasilla = a.sTexto2;
            if (DeConcesionLote(a.sTexto2)) {
                f.sNumAnexo = a.extraTexto(0);
                f.sNumLote_Con = a.extraTexto(1);
                f.sTipo = a.extraTexto(2);
            }
        },
        [](frmLstDetalleCredReinvers& f) { return basic::Variant(f.sTotal); });
    shared::RegistrarDetalle<frmDetalleCredReinversIng>(
        QStringLiteral("frmDetalleCredReinversIng"),
        [](frmDetalleCredReinversIng& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // The record dialog takes its box from the first text. Extras 0 to 3 are the norm
            // fields, in the order ExtrasRegistro sends them.
            f.sCasilla = a.sTexto1;
            f.sTipoNorma = a.extraTexto(0);
            f.sNumNorma = a.extraTexto(1);
            f.sAnhoNorma = a.extraTexto(2);
            f.sArticNorma = a.extraTexto(3);
            if (DeConcesionLote(a.sTexto1)) {
                f.sNumAnexo = a.extraTexto(4);
                f.sNumLote_Con = a.extraTexto(5);
                f.sTipo = a.extraTexto(6);
            }
        },
        [](frmDetalleCredReinversIng&) { return basic::Variant(QString()); });
}

} // namespace assistants
