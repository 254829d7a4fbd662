/*
 * Builds the database fixture used by the core tests: a new database file in the fixture's folder,
 * installed through UsarBaseDatos, with the session globals set and a fixed set of tables created.
 * Helpers build field definitions, create tables with an optional primary key, insert rows by
 * position, and pad or place text in fixed-width strings. insertar binds one value per column in
 * table order, so the column lists here fix the order in which tests pass values.
 */
#include "BaseDePrueba.h"

#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "shared/core/Globals.h"

void BaseDePrueba::SetUp()
{
    // An ASSERT in SetUp returns from it at once, leaving no database when the folder is not
    // valid.
    ASSERT_TRUE(dir.isValid());
    jet::OpenOptions opciones;
    opciones.create = true;
    shared::UsarBaseDatos(jet::Database::open(rutaBase(), opciones));
    shared::gsPeriodo = QStringLiteral("2015");
    shared::gsFormulario = QStringLiteral("0947");
    shared::gsUsuario = QStringLiteral("USR1");
    // The trailing slash means paths joined onto it need no separator.
    shared::gsSysPath = dir.path() + QLatin1Char('/');

    // Byte-typed number fields, used for the document type columns.
    const auto byte = [](const QString& n) { return numero(n, jet::dbByte); };
    tabla("PARAM", {texto("Numero", 3), texto("Argumento", 20), texto("Funcion", 255), texto("Correl_param", 3)},
          {"Numero", "Argumento"});
    tabla("CLAVES", {texto("Usuario", 50), texto("tipo", 1)}, {"Usuario"});
    tabla("ERROR", {texto("CodError", 4), texto("DescError", 255)}, {"CodError"});
    tabla("CONT", {byte("Tip_doc_d"), texto("Doc_id_d", 15), numero("Tipo_Ingreso", jet::dbLong), texto("Nombre", 100),
                   texto("Usuario", 50)},
          {"Tip_doc_d", "Doc_id_d"});
    // No key list is given, so the table gets no primary key.
    tabla("SPOOL", {texto("CodRep", 6), texto("Secuencia", 6), texto("Archivo", 12), numero("Fecha", jet::dbDate),
                    texto("Usuario", 255), texto("TIP_DOC_D", 2), texto("Doc_id_d", 15)});
    // The key on DET makes a duplicate row fail, which the EjecutarSQL tests rely on.
    tabla("DET", {byte("TIP_DOC_D"), texto("DOC_ID_D", 15), texto("PERIODO", 6), texto("FORMULARIO", 4),
                  texto("CASILLA", 3), texto("I_VALOR", 50), texto("idcasilla", 2), texto("cNumero", 6)},
          {"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "CASILLA"});
    tabla("HDET", {byte("TIP_DOC_D"), texto("DOC_ID_D", 15), texto("PERIODO", 6), texto("FORMULARIO", 4),
                   texto("CORREL", 3), texto("CASILLA", 3), texto("I_VALOR", 50), texto("idcasilla", 2),
                   numero("estado", jet::dbLong), texto("cNumero", 6)},
          {"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "CORREL", "CASILLA"});
    tabla("F947BALANCE", {byte("tip_doc_d"), texto("doc_id_d", 15), texto("periodo", 6), texto("formulario", 4),
                          texto("cod_cuenta", 10), texto("cnumero", 6)});
    tabla("HF947BALANCE", {byte("tip_doc_d"), texto("doc_id_d", 15), texto("periodo", 6), texto("formulario", 4),
                           texto("correl", 3), texto("cod_cuenta", 10), texto("cnumero", 6)});
    tabla("TMPF947BALANCE", {byte("tip_doc_d"), texto("doc_id_d", 15), texto("periodo", 6), texto("formulario", 4),
                             texto("cod_cuenta", 10), texto("cnumero", 6)});
    tabla("TMPF915SOCIOS", {byte("tip_doc_d"), texto("doc_id_d", 15), texto("periodo", 6), texto("formulario", 4),
                            texto("porcentaje", 6)});
    tabla("TMPF947COLCAB", {texto("cod_contrato", 10), texto("des_contrato", 100)});
    tabla("TMPF947GASINV", {numero("correl_proyecto", jet::dbLong)});
    tabla("TMPF947ALQUILER", {numero("correl_pred", jet::dbLong), texto("cod_ubigeo", 6)});
    tabla("TMPF929CREDITOS", {texto("casilla", 3), texto("art_norma", 5)});
}

// Closes the shared database after each test.
void BaseDePrueba::TearDown() { shared::CerrarBaseDatos(); }

QString BaseDePrueba::rutaBase() const { return dir.filePath(QStringLiteral("BDQAF.MDB")); }

jet::FieldDef BaseDePrueba::texto(const QString& nombre, int largo)
{
    jet::FieldDef f;
    f.name = nombre;
    f.type = jet::dbText;
    f.size = largo;
    // Text fields accept empty strings.
    f.allowZeroLength = true;
    return f;
}

jet::FieldDef BaseDePrueba::numero(const QString& nombre, int tipo)
{
    jet::FieldDef f;
    f.name = nombre;
    f.type = tipo;
    f.size = 0;
    return f;
}

void BaseDePrueba::tabla(const QString& nombre, std::initializer_list<jet::FieldDef> campos, const QStringList& clave)
{
    jet::TableDef def;
    def.name = nombre;
    def.fields = QList<jet::FieldDef>(campos);
    // A key is defined only when columns are given, and it is always named PrimaryKey.
    if (!clave.isEmpty()) {
        def.primaryKeyName = QStringLiteral("PrimaryKey");
        def.primaryKey = clave;
    }
    shared::db().CreateTable(def);
}

void BaseDePrueba::insertar(const QString& tabla, const QList<basic::Variant>& valores)
{
    QStringList marcas;
    // One "?" per value, so values must match the table's columns in count and order.
    for (qsizetype i = 0; i < valores.size(); ++i)
        marcas << QStringLiteral("?");
    shared::db().Execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marcas.join(QLatin1Char(','))), valores,
                         jet::dbFailOnError);
}

void BaseDePrueba::param(const QString& numero, const QString& argumento, const QString& funcion, int largo)
{
    QString f = funcion;
    // Pads funcion with blanks up to largo; a longer text is stored whole, not cut.
    if (f.size() < largo)
        f += QString(largo - f.size(), QLatin1Char(' '));
    // Correl_param is always "000".
    insertar(QStringLiteral("PARAM"), {numero, argumento, f, QStringLiteral("000")});
}

QString BaseDePrueba::posiciones(int largo, std::initializer_list<std::pair<int, QString>> piezas)
{
    // Positions are 1-based and each piece overwrites as many blanks as it has characters: largo
    // 10 with {3, "AB"} gives two blanks, "AB" and six blanks.
    QString s(largo, QLatin1Char(' '));
    for (const auto& [pos, texto] : piezas)
        s.replace(pos - 1, texto.size(), texto);
    return s;
}
