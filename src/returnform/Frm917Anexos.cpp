// Annex working tables at opening: every family of the open return is emptied and refilled
// from its stored table (or, for a sent return, from its sent table with the window's
// correlative), the grids that show them are bound and their coded columns get their value
// lists. The key RUC, period, form and correlative always travel as bound parameters.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/RuntimeError.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "shared/Llenadores.h"
#include "shared/core/Direccion.h"
#include "shared/core/Globals.h"

namespace returnform
{

using basic::Variant;

namespace
{

// What the copy does beyond taking each working column from the source column of its name.
enum class Ajuste {
    Ninguno,
    Casef, // cNumero "000000" and the display name des_nom_razon
    Desmedros, // id_juzg_paz only for a destruction witnessed by a judge (2)
    CNumeroCero, // cNumero "000000"
};

QString texto(const Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

// Display name of a box counterparty: the company name, or "surnames, names" cut to 60
// (a missing part counts as empty).
const char* const kNombreContraparte
    = "IIf((tipo_des & '') = '0', des_razon, Left((des_apellido_p & '') & ' ' & (des_apellido_m & '') & ', ' "
      "& (des_nombres & ''), 60))";

// The witnessing judge is kept only for a destruction witnessed by a judge (2).
const char* const kJuezDesmedros = "IIf(Val(ind_destruccion & '') = 2, id_juzg_paz, ?)";

// A property's address as the printed rentals listing composes it from the address columns
// (Null as empty), outer blanks trimmed.
Variant DireccionPredio(const QList<Variant>& v)
{
    return Variant(basic::Trim(shared::ComponerDireccion([&v](int i) { return texto(v.value(i)); })));
}

// The rentals' rows with the kind followed by the good (sTip) and, for a property (kind 2),
// its address (des_direccion). The address is one function of the row, computed only for the
// rows read: a grid reads a page at a time.
QString FuenteAlquileres()
{
    shared::db().RegisterRowFunction("direccion_predio", DireccionPredio);
    QStringList tipos;
    QStringList columnas;
    for (const char* campo : shared::kCamposDireccion) {
        tipos << QString::number(jet::dbText);
        columnas << QString::fromLatin1(campo);
    }
    return QStringLiteral(
        "SELECT *,(tip_bien & des_bien) as sTip, IIf(tip_bien = 2, direccion_predio('%1', %2), '') "
        "as des_direccion FROM TMPF947ALQUILER")
        .arg(tipos.join(QLatin1Char(',')), columnas.join(QStringLiteral(", ")));
}

// The common copy: empty the working table and fill it from the return's rows in one
// statement. Columns are matched by name, so the sent table's CORREL (wherever it stands) is
// never copied and every later column lands where its stored twin would. A family is copied
// whole or not at all: a failure leaves its working table as it was.
void CopiaComun(const Frm917& f, const QString& tabla, const QString& ruc, Ajuste ajuste = Ajuste::Ninguno)
{
    jet::Database& db = shared::db();
    jet::Transaction transaccion(db);
    const QString trabajo = QStringLiteral("TMP") + tabla;
    const QString fuente = (f.bHistorico ? QStringLiteral("H") : QString()) + tabla;
    db.Execute(QStringLiteral("DELETE * FROM ") + trabajo, jet::dbInconsistent);

    const jet::TableDef destino = db.GetTableDef(trabajo);
    const jet::TableDef origen = db.GetTableDef(fuente);
    const bool cero = ajuste == Ajuste::Casef || ajuste == Ajuste::CNumeroCero;
    QList<Variant> parametros;
    QStringList columnas, valores;
    int siguiente = 0; // the stored table mostly has the working one's columns in its order
    for (const jet::FieldDef& campo : destino.fields) {
        const QString& n = campo.name;
        columnas << QLatin1Char('[') + n + QLatin1Char(']');
        if (ajuste == Ajuste::Casef && n.compare(QLatin1String("des_nom_razon"), Qt::CaseInsensitive) == 0) {
            valores << QString::fromLatin1(kNombreContraparte);
            continue;
        }
        const int en = origen.indexOf(n, siguiente);
        if (en < 0)
            throw basic::RuntimeError(3265, QStringLiteral("Item not found in this collection."));
        siguiente = en + 1;
        if (cero && n.compare(QLatin1String("cNumero"), Qt::CaseInsensitive) == 0)
            valores << QStringLiteral("'000000'");
        else if (ajuste == Ajuste::Desmedros && n.compare(QLatin1String("id_juzg_paz"), Qt::CaseInsensitive) == 0) {
            valores << QString::fromLatin1(kJuezDesmedros);
            parametros << Variant(QString());
        } else
            valores << QLatin1Char('[') + n + QLatin1Char(']');
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND "
                                 "PERIODO = ? AND FORMULARIO = ?")
                      .arg(trabajo, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), fuente);
    parametros << ruc << shared::gsPeriodo << shared::gsFormulario;
    if (f.bHistorico) {
        sql += QStringLiteral(" AND CORREL = ?");
        parametros << f.sCorrel;
    }
    db.Execute(sql, parametros);
    transaccion.commit();
}

// Binds a list's data control to a query on its working table. The refreshes of the
// designed sequence all reread the same rows; one refresh leaves the data control at the
// first row (where a record set opens; its count needs no trip to the last row) and the grid
// showing every row, as the sequence did.
void Enlazar(const Frm917& f, const QString& grid, const QString& registro)
{
    const Frm917::ListaAnexo& l = f.lista(grid);
    l.dta->setDatabase(&shared::db());
    l.dta->DatabaseName = shared::gsBaseDatos;
    l.dta->RecordSource = registro;
    l.dta->Parameters.clear();
    l.dta->Refresh();
}

// The catalogues read while the annexes are loaded: several grids show the same catalogue,
// which is read once an opening (nullptr outside the load).
QHash<QString, QList<shared::ValorLista>>* gCatalogos = nullptr;

template <class Leer> QList<shared::ValorLista> valoresCatalogo(const QString& clave, Leer leer)
{
    if (!gCatalogos)
        return leer();
    auto it = gCatalogos->constFind(clave);
    if (it == gCatalogos->cend())
        it = gCatalogos->insert(clave, leer());
    return *it;
}

void TipoDoc(const Frm917& f, const char* grid, const char* columna)
{
    shared::CargarValoresGrid(f.grid(QString::fromLatin1(grid)), QString::fromLatin1(columna),
        valoresCatalogo(QStringLiteral("tipodoc"), [] { return shared::ValoresTipoDocGrid(); }));
}

void Catalogo(const Frm917& f, const char* grid, const char* columna, const char* numero, int largo, bool numerico)
{
    const QString n = QString::fromLatin1(numero);
    shared::CargarValoresGrid(f.grid(QString::fromLatin1(grid)), QString::fromLatin1(columna),
        valoresCatalogo(QStringLiteral("%1/%2/%3").arg(n).arg(largo).arg(numerico),
            [&] { return shared::ValoresParamGrid(n, 1, largo, numerico); }));
}

// Sum of the income tax of the working rows of one family, shown grouped; "0" without rows.
QString TotalImpuesto(const QString& trabajo, const QString& ruc)
{
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT sum(val(mto_imp_renta & '')) as total FROM ")
            + trabajo + QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?"),
        jet::dbOpenSnapshot, { ruc, shared::gsPeriodo, shared::gsFormulario });
    QString total = QStringLiteral("0");
    if (!rs->IsEOF()) {
        const Variant v = rs->Fields(0).Value();
        total = basic::Format(v.isNull() ? Variant(0) : v, QStringLiteral("###,###,###,##0"));
    }
    rs->Close();
    return total;
}

} // namespace

void Frm917::CargarAnexos()
{
    const QString ruc = RucClave();
    QHash<QString, QList<shared::ValorLista>> catalogos;
    gCatalogos = &catalogos;
    struct Fin {
        ~Fin() { gCatalogos = nullptr; }
    } fin;
    AnexosDetalle(ruc);
    AnexosMineria(ruc);
    AnexosPropios(ruc);
}

// Box details, partners and losses.
void Frm917::AnexosDetalle(const QString& ruc)
{
    CopiaComun(*this, QStringLiteral("F915CASEF"), ruc, Ajuste::Casef);
    CopiaComun(*this, QStringLiteral("F929DONAC"), ruc);
    TipoDoc(*this, "grdAlquileres", "tipo_doc");

    CopiaComun(*this, QStringLiteral("F915SOCIOS"), ruc);
    Enlazar(*this, QStringLiteral("grdPricipalesSocios"), QStringLiteral("SELECT * FROM TMPF915SOCIOS"));
    TipoDoc(*this, "grdPricipalesSocios", "tipo_doc_socio");
    Catalogo(*this, "grdPricipalesSocios", "cod_pais", "976", 45, false);
    Catalogo(*this, "grdPricipalesSocios", "tipo_socio", "841", 30, false);

    CopiaComun(*this, QStringLiteral("F915MERMAS"), ruc);
    Enlazar(*this, QStringLiteral("grdMermas"), QStringLiteral("SELECT * FROM TMPF915MERMAS"));
    TipoDoc(*this, "grdMermas", "tip_documento");
    Catalogo(*this, "grdMermas", "ind_inf_tecnico", "838", 45, true);

    CopiaComun(*this, QStringLiteral("F915DESMEDROS"), ruc, Ajuste::Desmedros);
    Enlazar(*this, QStringLiteral("grdDesmedros"), QStringLiteral("SELECT * FROM TMPF915DESMEDROS"));
    TipoDoc(*this, "grdDesmedros", "tip_documento");
    Catalogo(*this, "grdDesmedros", "ind_destruccion", "839", 20, true);

    CopiaComun(*this, QStringLiteral("F915REGALIAS"), ruc);
    Enlazar(*this, QStringLiteral("grdRegalias"), QStringLiteral("SELECT * FROM TMPF915REGALIAS"));
    TipoDoc(*this, "grdRegalias", "tip_documento");

    CopiaComun(*this, QStringLiteral("F915PEREXTRA"), ruc);
    Enlazar(*this, QStringLiteral("grdPerdidasExtraord"), QStringLiteral("SELECT * FROM TMPF915PEREXTRA"));
    Catalogo(*this, "grdPerdidasExtraord", "ind_ident_juz", "836", 20, true);

    CopiaComun(*this, QStringLiteral("F921DISLEG"), ruc);
    CopiaComun(*this, QStringLiteral("F925ADICDEDUC"), ruc);
    CopiaComun(*this, QStringLiteral("F923OTRAS"), ruc);
    CopiaComun(*this, QStringLiteral("F923DESUSO"), ruc);
}

// Mining, hydrocarbons and financial operations (with the disuse grid, bound here).
void Frm917::AnexosMineria(const QString& ruc)
{
    CopiaComun(*this, QStringLiteral("F947OTRGAS"), ruc);

    Enlazar(*this, QStringLiteral("grdDesuso"), QStringLiteral("SELECT * FROM TMPF923DESUSO"));
    TipoDoc(*this, "grdDesuso", "tip_documento");
    Catalogo(*this, "grdDesuso", "cod_activo", "848", 45, true);

    CopiaComun(*this, QStringLiteral("F923REOEMP"), ruc);

    CopiaComun(*this, QStringLiteral("F941MINERIA"), ruc);
    Enlazar(*this, QStringLiteral("grdMineria"), QStringLiteral("SELECT * FROM TMPF941MINERIA"));
    txtTotalImpuestoRenta->setText(TotalImpuesto(QStringLiteral("TMPF941MINERIA"), sRuc));

    CopiaComun(*this, QStringLiteral("F921HIDROCAR"), ruc);
    Enlazar(*this, QStringLiteral("grdHidrocarburos"), QStringLiteral("SELECT * FROM TMPF921HIDROCAR"));
    txtTotalHidrocar->setText(TotalImpuesto(QStringLiteral("TMPF921HIDROCAR"), ruc));
    Reinversion();

    CopiaComun(*this, QStringLiteral("F941ADMINH"), ruc);
    CopiaComun(*this, QStringLiteral("F941DEMINH"), ruc);
    CopiaComun(*this, QStringLiteral("F915DETVAR"), ruc);

    CopiaComun(*this, QStringLiteral("F923OPERFIN"), ruc);
    Enlazar(*this, QStringLiteral("grdOperAdministradas"),
        QStringLiteral("SELECT * FROM TMPF923OPERFIN where ind_tipo_oper = 1"));
    TipoDoc(*this, "grdOperAdministradas", "tip_documento");
    Enlazar(*this, QStringLiteral("grdAdmistOperaciones"),
        QStringLiteral("SELECT * FROM TMPF923OPERFIN where ind_tipo_oper = 2"));
    TipoDoc(*this, "grdAdmistOperaciones", "tip_documento");

    CopiaComun(*this, QStringLiteral("F929CREDITOS"), ruc);
}

// Box 142 stays open only while a hydrocarbon block carries a reinvestment amount (any text,
// "0" included; Null and "" do not count).
void Frm917::Reinversion()
{
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT mto_rei_positi, mto_rei_negati FROM TMPF921HIDROCAR "
                                                        "WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND "
                                                        "FORMULARIO = ?"),
        jet::dbOpenSnapshot, { sRuc, shared::gsPeriodo, shared::gsFormulario });
    ui::TextBox& c142 = txtValor(142);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const Variant p = rs->Fields(0).Value();
        const Variant n = rs->Fields(1).Value();
        if ((!p.isNull() && !texto(p).isEmpty()) || (!n.isNull() && !texto(n).isEmpty())) {
            estado::gbReinversion = true;
            c142.setLocked(false);
            c142.setEnabled(true);
            PintarFondo(c142, Qt::white);
        }
    }
    rs->Close();
    if (!estado::gbReinversion) {
        c142.setText(QString());
        c142.setLocked(false);
        c142.setEnabled(false);
        PintarFondo(c142, ColorBoton());
    }
}

// The form's own annexes.
void Frm917::AnexosPropios(const QString& ruc)
{
    auto copiar = [this, &ruc](const char* tabla) {
        jet::Transaction transaccion(shared::db());
        pCopiaTabla(QString::fromLatin1(tabla), 1, ruc);
        transaccion.commit();
    };
    auto enlazar = [this](const char* grid, const QString& registro) {
        const ListaAnexo& l = lista(QString::fromLatin1(grid));
        shared::RefrescarGrid(*l.dta, registro, *l.grd);
    };
    copiar("F947COLCAB");
    enlazar("grdColabEmpresarial", "SELECT * FROM TMPF947COLCAB");
    copiar("F947COLDET");

    copiar("F947VEHIC");
    enlazar("grdVehiculos", "SELECT * FROM TMPF947VEHIC");
    Catalogo(*this, "grdVehiculos", "cod_condicion", "600", 19, true);

    copiar("F947ALQUILER");
    enlazar("grdAlquileres", FuenteAlquileres());
    shared::CargarUbigeoGrid(grid(QStringLiteral("grdAlquileres")), QStringLiteral("cod_ubigeo"),
        QStringLiteral("TMPF947ALQUILER"));
    Catalogo(*this, "grdAlquileres", "tip_via", "058", 19, false);
    Catalogo(*this, "grdAlquileres", "tip_zona", "059", 19, false);
    Catalogo(*this, "grdAlquileres", "des_bien", "602", 19, true);
    Catalogo(*this, "grdAlquileres", "des_bien", "603", 19, true);

    copiar("F947EXPORTA");
    enlazar("grdExportaciones", "SELECT * FROM TMPF947EXPORTA");

    copiar("F947GASINV");
    enlazar("grdDirecto", "SELECT * FROM TMPF947GASINV WHERE TIP_PROYECTO=1");
    enlazar("grdIndirecto", "SELECT * FROM TMPF947GASINV WHERE TIP_PROYECTO=2");

    copiar("F947RTAFTEEXT");
    TipoDoc(*this, "grdGastos", "tipo_doc");

    copiar("F947NODOMIC");
    Catalogo(*this, "grdGastos", "tip_via", "058", 19, false);
    Catalogo(*this, "grdGastos", "tip_zona", "059", 19, false);
    Catalogo(*this, "grdGastos", "tipo_doc", "605", 19, true);
    Catalogo(*this, "grdGastos", "cod_pais", "976", 19, true);
    enlazar("grdGastos", "SELECT * FROM TMPF947NODOMIC");

    CopiaComun(*this, QStringLiteral("F945GASREP"), ruc);
    Enlazar(*this, QStringLiteral("grdgastosPresent"), QStringLiteral("SELECT * FROM TMPF945GASREP"));
    CopiaComun(*this, QStringLiteral("F945DETBAS"), ruc);
    CopiaComun(*this, QStringLiteral("F915GNDOMRRTA"), ruc, Ajuste::CNumeroCero);
}

} // namespace returnform
