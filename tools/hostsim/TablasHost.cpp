/*
 * Turns a compact text description of the host tables into column and key lists, then into jet
 * table definitions. construir parses kLayouts once, on the first call of TablasHost, expanding RK
 * into the four return-key columns with fixed types. DefinicionJet maps each TablaHost to a
 * jet::TableDef with required key columns and a primary key. CrearTablasHost creates, inside one
 * transaction, the tables the database lacks.
 */
#include "TablasHost.h"

#include "jet/Database.h"
#include "jet/Transaction.h"

#include <QRegularExpression>
#include <stdexcept>

namespace hostsim {
namespace {

// Layouts of the host integrator's tables. "RK" stands for the four return-key columns;
// "name:type" or "name:text(n)". Keys list column names ("RK" expands likewise).
struct Layout {
    const char* nombre;
    const char* columnas;
    const char* clave;
};

// These strings are joined to their neighbours by literal concatenation, so the spaces at the
// joins matter: a missing one fuses two items, and parseColumna then throws. PAGO_CAB serves CAB
// and HCAB, MONTOS_ACTA serves ACTA and HACTA.
#define PAGO_CAB "fec_pro:text(10) bcolibrad:text(2) nrocheque:text(20) cheque:text(15) " \
                 "Efectivo:text(15) estado:integer rectifica:text(1) CONTROL:text(10)"
#define MONTOS_ACTA "per_pag:text(6) saluti:text(15) compen:text(15) otrcre:text(15) pago_r:text(15) " \
                    "pago_iean:text(15) pago_iean_r:text(15) tipo_asist:text(1) factor:double"

// An empty key, as for SPOOL, gives a table with no primary key. HDET's key "RK CORREL CASILLA"
// expands to six columns.
const Layout kLayouts[] = {
    {"CAB", "RK " PAGO_CAB " cNumero:text(6)", "RK"},
    {"DET", "RK CASILLA:text(3) I_VALOR:text(50) idcasilla:text(2) cNumero:text(6)", "RK CASILLA"},
    {"ACTA", "RK " MONTOS_ACTA " cNumero:text(6)", "RK per_pag tipo_asist"},
    {"HCAB", "RK CORREL:text(3) " PAGO_CAB " NORDEN:double FEC_ENV:date cNumero:text(6)", "RK CORREL"},
    {"HDET", "RK CORREL:text(3) CASILLA:text(3) I_VALOR:text(50) idcasilla:text(2) estado:integer cNumero:text(6)",
     "RK CORREL CASILLA"},
    {"HACTA", "RK CORREL:text(3) " MONTOS_ACTA " cNumero:text(6)", "RK CORREL per_pag tipo_asist"},
    {"CONT", "Tip_doc_d:byte Doc_id_d:text(15) Tipo_Ingreso:integer Nombre:text(100) Usuario:text(50)",
     "Tip_doc_d Doc_id_d"},
    {"CLAVES", "Usuario:text(50) tipo:text(1)", "Usuario"},
    {"ERROR", "CodError:text(4) DescError:text(255)", "CodError"},
    {"SPOOL", "CodRep:text(6) Secuencia:text(6) Archivo:text(12) Fecha:date Usuario:text(255) "
              "TIP_DOC_D:text(2) Doc_id_d:text(15)", ""},
    {"PARAM", "Numero:text(3) Argumento:text(20) Funcion:text(255) Correl_param:text(3)", "Numero Argumento"},
    {"Reportes", "CodRep:text(6) DescRep:text(100) Activo:integer", "CodRep"},
    {"envio_t", "formulario:text(4) tabla_o:text(30) tabla_d:text(30) tabla_ext:text(30) indice:byte obliga:byte "
                "c_tip_doc_d:byte c_doc_id_d:double c_Formulario:double c_periodo:double c_estado:double "
                "c_envio:double c_semana:double", "formulario tabla_o"},
};

// This order is the column order at the start of every RK table.
const QStringList kClaveDeclaracion{"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO"};

QStringList expandir(const char* texto)
{
    QStringList out;
    // Empty parts are skipped, so extra spaces are harmless and the key "" yields an empty list.
    for (const QString& item : QString::fromLatin1(texto).split(u' ', Qt::SkipEmptyParts)) {
        if (item == u"RK")
            out += kClaveDeclaracion;
        else
            out += item;
    }
    return out;
}

ColumnaHost parseColumna(const QString& item)
{
    // An item must be exactly name:type, and text needs a size; anything else, such as "text" or
    // "long", throws invalid_argument out of the first TablasHost call.
    static const QRegularExpression re(QStringLiteral(R"(^(\w+):(byte|integer|double|date|text\((\d+)\))$)"));
    const auto m = re.match(item);
    if (!m.hasMatch())
        throw std::invalid_argument("bad host column item: " + item.toStdString());
    const QString tipo = m.captured(2);
    // Capture 3 holds a number only for text.
    if (tipo.startsWith(u"text"))
        return {m.captured(1), TipoHost::Text, m.captured(3).toInt()};
    if (tipo == u"byte")
        return {m.captured(1), TipoHost::Byte};
    if (tipo == u"integer")
        return {m.captured(1), TipoHost::Integer};
    if (tipo == u"double")
        return {m.captured(1), TipoHost::Double};
    return {m.captured(1), TipoHost::Date};
}

QList<TablaHost> construir()
{
    QList<TablaHost> tablas;
    for (const Layout& l : kLayouts) {
        TablaHost t{QString::fromLatin1(l.nombre), {}, expandir(l.clave)};
        for (const QString& item : expandir(l.columnas)) {
            // The four key names are typed here and never parsed, so they also get these types
            // when written bare without RK.
            if (kClaveDeclaracion.contains(item)) // return key: byte, text(15), text(6), text(4)
                t.columnas += item == u"TIP_DOC_D" ? ColumnaHost{item, TipoHost::Byte}
                            : item == u"DOC_ID_D"  ? ColumnaHost{item, TipoHost::Text, 15}
                            : item == u"PERIODO"   ? ColumnaHost{item, TipoHost::Text, 6}
                                                   : ColumnaHost{item, TipoHost::Text, 4};
            else
                t.columnas += parseColumna(item);
        }
        tablas += t;
    }
    return tablas;
}

int tipoJet(TipoHost t)
{
    switch (t) {
    case TipoHost::Byte: return jet::dbByte;
    case TipoHost::Integer: return jet::dbLong;
    case TipoHost::Double: return jet::dbDouble;
    case TipoHost::Date: return jet::dbDate;
    case TipoHost::Text: return jet::dbText;
    }
    // This is reached only for a value outside the enum.
    return jet::dbText;
}

} // namespace

const QList<TablaHost>& TablasHost()
{
    // The list is built once and never changes afterwards, so the pointers BuscarTablaHost returns
    // stay valid.
    static const QList<TablaHost> tablas = construir();
    return tablas;
}

const TablaHost* BuscarTablaHost(const QString& nombre)
{
    for (const TablaHost& t : TablasHost())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

jet::TableDef DefinicionJet(const TablaHost& t)
{
    jet::TableDef def;
    def.name = t.nombre;
    for (const ColumnaHost& c : t.columnas) {
        jet::FieldDef f;
        f.name = c.nombre;
        f.type = tipoJet(c.tipo);
        f.size = c.tipo == TipoHost::Text ? c.tamano : 0;
        // Key columns are required. Non-key text columns accept "", and key text columns do not.
        const bool enClave = t.clave.contains(c.nombre, Qt::CaseInsensitive);
        f.required = enClave;
        f.allowZeroLength = !enClave && c.tipo == TipoHost::Text;
        def.fields += f;
    }
    if (!t.clave.isEmpty()) {
        def.primaryKeyName = QStringLiteral("PrimaryKey");
        def.primaryKey = t.clave;
    }
    return def;
}

QStringList CrearTablasHost(jet::Database& db)
{
    QStringList creadas;
    jet::Transaction tx(db);
    for (const TablaHost& t : TablasHost()) {
        // An existing table is left as it is, even if its columns differ from the layout.
        if (db.TableExists(t.nombre))
            continue;
        db.CreateTable(DefinicionJet(t));
        creadas += t.nombre;
    }
    // The names are returned only after the whole set has been committed.
    tx.commit();
    return creadas;
}

} // namespace hostsim
