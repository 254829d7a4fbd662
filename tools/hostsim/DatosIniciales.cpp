/*
 * Builds the fixed seed rows of a host database (taxpayers, users, error texts and catalogue
 * parameters) as function-local static lists, and writes the missing ones into CONT, CLAVES, ERROR
 * and PARAM. SembrarDatosIniciales walks each list inside one transaction and hands every row to
 * agregarSiFalta. That helper looks the row up by its key columns and inserts it only when it is
 * absent, so running the seeding again adds nothing already there. Catalogue texts are
 * fixed-position strings built by Posiciones. RucValido and TextoEnv947 stand apart: one checks a
 * taxpayer number, the other renders the table-list file from TablasDeclaracion.
 */
#include "DatosIniciales.h"

#include "TablasHost.h"
#include "basic/Variant.h"
#include "jet/Database.h"
#include "jet/Transaction.h"

#include <utility>

namespace hostsim {
namespace {

// A fixed-position text: each field starts at its 1-based position; the gaps and the
// tail up to `ancho` are blanks.
QString Posiciones(std::initializer_list<std::pair<int, QString>> campos, int ancho)
{
    // The text starts as ancho blanks, and replace writes each field over the blanks at its
    // offset. A field longer than the gap before the next one is cut, because the later field
    // overwrites its tail. A field that runs past ancho makes the text longer than ancho.
    QString s(ancho, u' ');
    for (const auto& [pos, valor] : campos)
        s.replace(pos - 1, valor.size(), valor);
    return s;
}

Parametro Departamento(const char* cod, const char* nombre)
{
    // leftJustified pads the name to 26 characters but never cuts a longer one, so the text is at
    // least 26 wide.
    return {"030", cod, QString::fromUtf8(nombre).leftJustified(26), "000"};
}
Parametro Provincia(const char* cod, const char* nombre)
{
    // The name has positions 1 to 26 only. A longer name is overwritten from position 27 by the
    // first zero field, so a 30-letter name keeps its first 26 letters.
    return {"031", cod, Posiciones({{1, QString::fromUtf8(nombre)}, {27, "0000000000"}, {38, "0000000000"}}, 47),
            "000"};
}
Parametro Distrito(const char* cod, const char* nombre)
{
    // As in Provincia, the name keeps at most 31 characters before the field at 32 overwrites the
    // rest.
    return {"001", cod,
            Posiciones({{1, QString::fromUtf8(nombre)}, {32, "0013"}, {37, "03"}, {40, "03"}, {43, "05"},
                        {46, "......"}, {53, "0011"}, {60, "0000000000"}, {71, "0000000000"}},
                       80),
            "000"};
}
Parametro DocumentoOnp(const char* cod, const char* largo, const char* corto)
{
    // largo has 31 places before corto starts at 32, and corto has 12 before the field at 44. The
    // last field ends exactly at the width of 130.
    return {"044", cod,
            Posiciones({{1, largo}, {32, corto}, {44, "2"}, {46, "08"}, {49, "111110"}, {56, "03"},
                        {59, "1111111111111111111111101101100101111001110"}, {126, "1"}, {128, "5"}, {130, "1"}},
                       130),
            "000"};
}

} // namespace

// The list is built once, at the first call. Every call returns a reference to that same list.
const QList<Contribuyente>& ContribuyentesIniciales()
{
    // Each row exercises one filter of the taxpayer lists: the normal case, a name too
    // long for the combo, another user's taxpayer, a RUC of the wrong length, a DNI.
    static const QList<Contribuyente> filas{
        {6, "20100047218", 0, QString::fromUtf8("Compañía Minera Señor de Luren S.A."), kUsuarioSistema},
        {6, "20500123452", 0,
         QString::fromUtf8("Distribuidora O'Higgins y Asociados del Perú - Importaciones S.A.C."), kUsuarioSistema},
        {6, "10407112348", 0, QString::fromUtf8("Núñez D'Ángelo María Inés"), kUsuarioSistema},
        {6, "20601778891", 0, QString::fromUtf8("Transportes Ñandú E.I.R.L."), kUsuarioAdmin},
        {6, "2044455566", 0, QString::fromUtf8("Empresa con RUC Incompleto S.A."), kUsuarioSistema},
        {1, "40711234", 0, QString::fromUtf8("José Pérez Muñoz"), kUsuarioSistema},
    };
    return filas;
}

const QList<Clave>& ClavesIniciales()
{
    // There are two users, one per tipo value. The taxpayers above name only these two constants,
    // so each of them points at a seeded user.
    static const QList<Clave> filas{{kUsuarioSistema, "1"}, {kUsuarioAdmin, "0"}};
    return filas;
}

const QList<TextoError>& ErroresIniciales()
{
    // Rows are keyed by CodError when seeded, so each code is added once. The order of the list is
    // not code order.
    static const QList<TextoError> filas{
        {"0008", QString::fromUtf8("Debe ingresar el apellido paterno y el nombre.")},
        {"0039", QString::fromUtf8("Debe seleccionar un código de ubigeo.")},
        {"0876", QString::fromUtf8("El codigo de cuenta no es válido")},
        {"0881", QString::fromUtf8("No se ingresa sumas del mayor para esta cuenta")},
        {"0885", QString::fromUtf8("Los valores ingresados deben ser numéricos")},
        {"0983", QString::fromUtf8("Los valores ingresados deben ser positivos")},
        {"0980", QString::fromUtf8("Se debe ingresar números enteros sin decimales")},
        {"0984", QString::fromUtf8("El ingreso de los valores deben tener como máximo trece(13) números enteros")},
        {"0981", QString::fromUtf8("Solo considere las cuentas con información")},
    };
    return filas;
}

const QList<Parametro>& ParametrosIniciales()
{
    // The lambda runs once, on the first call, and its result initialises the static list.
    static const QList<Parametro> filas = [] {
        QList<Parametro> p;
        // Departments and provinces of every district decsetup loads, plus Lima.
        for (auto [c, n] : {std::pair{"08", "CUSCO"}, {"10", "HUANUCO"}, {"15", "LIMA"}, {"16", "LORETO"},
                            {"17", "MADRE DE DIOS"}, {"21", "PUNO"}, {"23", "TACNA"}, {"24", "TUMBES"},
                            {"25", "UCAYALI"}})
            p += Departamento(c, n);
        // Each province code begins with the two digits of a department listed above. PARAM is
        // keyed by number and argument together, so the same code under "030" and "031" gives
        // separate rows.
        for (auto [c, n] : {std::pair{"0809", "LA CONVENCION"}, {"1001", "HUANUCO"}, {"1501", "LIMA"},
                            {"1601", "MAYNAS"}, {"1605", "REQUENA"}, {"1702", "MANU"}, {"2112", "SANDIA"},
                            {"2304", "TARATA"}, {"2402", "CONTRALMIRANTE VILLAR"}, {"2501", "CORONEL PORTILLO"}})
            p += Provincia(c, n);
        // Only these two districts are seeded, both under province 1501 and department 15.
        p += Distrito("150101", "LIMA");
        p += Distrito("150122", "MIRAFLORES");
        // This single row under "004" has an empty correl, unlike the "000" of every other seeded
        // parameter.
        p += {"004", "00", Posiciones({{1, "NINGUNO"}, {38, "NINGUNO"}, {50, "15 1 2 3 110"}}, 61), ""};
        // Road and zone types: abbreviation in 1-3, name from 6; code 12 has the name from 1.
        for (auto [c, f] : {std::pair{"01", "AV.  AVENIDA"}, {"02", "JR.  JIRON"}, {"03", "CAL  CALLE"},
                            {"04", "PJE  PASAJE"}, {"12", "OTROS"}})
            p += {"058", c, f, "000"};
        for (auto [c, f] : {std::pair{"01", "URB  URBANIZACION"}, {"02", "P.J  PUEBLO JOVEN"}, {"12", "OTROS"}})
            p += {"059", c, f, "000"};
        // Countries; 9589 is the one the foreign-party dialogs leave out.
        for (auto [c, n] : {std::pair{"9013", "ALEMANIA"}, {"9097", "BOLIVIA"}, {"9105", "BRASIL"},
                            {"9211", "CHILE"}, {"9239", "ECUADOR"}, {"9249", "ESTADOS UNIDOS"},
                            {"9589", "PERU"}})
            p += {"976", c, QString::fromLatin1(n).leftJustified(45), "000"};
        // decsetup only updates these two; they must exist for its update to land.
        p += DocumentoOnp("97", "TRABAJADOR ESPECIAL ONP S.VAL.", "TRAB. ONP(S)");
        // Both rows share the layout from DocumentoOnp and differ only in code and names.
        p += DocumentoOnp("98", "TRABAJADOR ESPECIAL ONP", "TRAB. ONP");
        return p;
    }();
    return filas;
}

const QStringList& TablasDeclaracion()
{
    // The list holds 37 names. Its order sets the numbers TextoEnv947 writes, so inserting a name
    // shifts every later line.
    static const QStringList nombres{
        "CAB", "DET", "ACTA", "F915GNDOMRRTA", "F915CASEF", "F915MOV_IME", "F915MOVDA_IME", "F941MINERIA",
        "F923OPERFIN", "F915PEREXTRA", "F915REGALIAS", "F915SOCIOS", "F921DISLEG", "F941ADMINH", "F941DEMINH",
        "F923DESUSO", "F923OTRAS", "F923REOEMP", "F925ADICDEDUC", "F929DONAC", "F915DETVAR", "F921HIDROCAR",
        "F929CREDITOS", "F915MERMAS", "F915DESMEDROS", "F945GASREP", "F945DETBAS", "F947VEHIC", "F947EXPORTA",
        "F947ALQUILER", "F947OTRGAS", "F947COLCAB", "F947COLDET", "F947NODOMIC", "F947GASINV", "F947BALANCE",
        "F947RTAFTEEXT"};
    return nombres;
}

QString TextoEnv947()
{
    QString texto;
    int n = 0;
    for (const QString& t : TablasDeclaracion()) {
        ++n;
        // arg(n) fills every %1 and then arg(t) fills every %2. With n counting from 1, the first
        // line reads 1|CAB|HCAB|CAB|1|1|0|0|0|0|0|0|0| followed by CR LF.
        texto += QStringLiteral("%1|%2|H%2|%2|%1|1|0|0|0|0|0|0|0|\r\n").arg(n).arg(t);
    }
    return texto;
}

bool RucValido(const QString& ruc)
{
    static const int pesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    // Length and digit checks come first, so digitValue below only ever sees digits; a ten-digit
    // number is rejected here.
    if (ruc.size() != 11)
        return false;
    for (QChar c : ruc)
        if (c < u'0' || c > u'9')
            return false;
    int suma = 0;
    // Example 20100047218: 2·5 + 1·3 + 4·5 + 7·4 + 2·3 + 1·2 = 69. Then 69 mod 11 = 3 and 11 - 3 =
    // 8, which matches the last digit.
    for (int i = 0; i < 10; ++i)
        suma += ruc[i].digitValue() * pesos[i];
    int digito = 11 - suma % 11;
    // A remainder of 1 gives 10 and a remainder of 0 gives 11; both are folded to a single digit.
    if (digito == 10)
        digito = 0;
    else if (digito == 11)
        digito = 1;
    return ruc[10].digitValue() == digito;
}

namespace {

// Inserts one row unless a row with the same key exists. Every value is bound.
bool agregarSiFalta(jet::Database& db, const QString& tabla, const QStringList& columnasClave,
                    const QStringList& columnas, const QList<basic::Variant>& valores)
{
    // Every key column must also appear in columnas, because its value is picked from valores by
    // that column's position.
    QStringList condicion;
    QList<basic::Variant> valoresClave;
    for (const QString& c : columnasClave) {
        condicion += c + QStringLiteral("=?");
        valoresClave += valores[columnas.indexOf(c)];
    }
    // Table and column names go into the SQL text, and only values are bound. The callers shown
    // pass literal names.
    const auto existe = db.Lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, condicion.join(" AND ")),
                                  valoresClave);
    // A row whose key is already present is left as stored, even when its other columns differ
    // from the seed.
    if (existe.toLong() > 0)
        return false;
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabla, columnas.join(", "), QStringList(columnas.size(), QStringLiteral("?")).join(", ")),
               valores, jet::dbFailOnError);
    // true is counted as 1 by the caller.
    return true;
}

} // namespace

int SembrarDatosIniciales(jet::Database& db)
{
    int agregadas = 0;
    // All four lists are written inside one transaction, which is committed only after the last
    // row.
    jet::Transaction tx(db);
    // The bool results add as 0 or 1, so agregadas counts inserted rows; a second run on the same
    // database returns 0. tipDoc is bound as a byte value.
    for (const Contribuyente& c : ContribuyentesIniciales())
        agregadas += agregarSiFalta(db, "CONT", {"Tip_doc_d", "Doc_id_d"},
                                    {"Tip_doc_d", "Doc_id_d", "Tipo_Ingreso", "Nombre", "Usuario"},
                                    {basic::Variant::fromByte(uint8_t(c.tipDoc)), c.ruc, c.tipoIngreso, c.nombre,
                                     c.usuario});
    for (const Clave& c : ClavesIniciales())
        agregadas += agregarSiFalta(db, "CLAVES", {"Usuario"}, {"Usuario", "tipo"}, {c.usuario, c.tipo});
    for (const TextoError& e : ErroresIniciales())
        agregadas += agregarSiFalta(db, "ERROR", {"CodError"}, {"CodError", "DescError"}, {e.codigo, e.texto});
    // PARAM rows are looked up by number and argument together.
    for (const Parametro& p : ParametrosIniciales())
        agregadas += agregarSiFalta(db, "PARAM", {"Numero", "Argumento"},
                                    {"Numero", "Argumento", "Funcion", "Correl_param"},
                                    {p.numero, p.argumento, p.funcion, p.correl});
    tx.commit();
    return agregadas;
}

} // namespace hostsim
