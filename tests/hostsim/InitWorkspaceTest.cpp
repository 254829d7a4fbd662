/*
 * Checks that InitWorkspace builds a workspace folder: the host tables in the jet database with
 * their column order, types and keys, the INI options, the tmp and report folders, the table list
 * file and the seed rows. Most tests run it on a fresh QTemporaryDir with ejecutarSetup off and
 * then read the results back through jet::Database and win::GetPrivateProfileString. The
 * WorkspaceInit tests instead use a workspace the fixture has already set up. huella snapshots
 * every file's bytes plus each table's definition and a hash of its rows, so two snapshots compare
 * equal only if a run moved nothing. Other tests damage a workspace by dropping a table, deleting
 * a seed row or truncating the list file, and check that a second run restores exactly what was
 * lost.
 */
#include "DatosIniciales.h"
#include "InitWorkspace.h"
#include "TablasHost.h"
#include "jet/Database.h"
#include "support/Workspace.h"
#include "win/ProfileString.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hostsim;

namespace {

// Column order of each host table, written out again here (not taken from the code's
// table), so that a slip in either shows.
struct Esperada {
    // Table name as passed to TableExists, GetTableDef and BuscarTablaHost.
    const char* tabla;
    // Space-separated column names in their declared order, split by lista.
    const char* columnas;
    // Space-separated primary key columns; an empty string means the table has no key, and the
    // test then skips the key-name check.
    const char* clave;
};
// Thirteen entries, the count InitWorkspace must report in tablasCreadas; SPOOL is the only one
// with an empty key.
const Esperada kEsperadas[] = {
    {"CAB", "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO fec_pro bcolibrad nrocheque cheque Efectivo estado rectifica "
            "CONTROL cNumero",
     "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO"},
    {"DET", "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CASILLA I_VALOR idcasilla cNumero",
     "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CASILLA"},
    {"ACTA", "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO per_pag saluti compen otrcre pago_r pago_iean pago_iean_r "
             "tipo_asist factor cNumero",
     "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO per_pag tipo_asist"},
    {"HCAB", "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CORREL fec_pro bcolibrad nrocheque cheque Efectivo estado "
             "rectifica CONTROL NORDEN FEC_ENV cNumero",
     "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CORREL"},
    {"HDET", "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CORREL CASILLA I_VALOR idcasilla estado cNumero",
     "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CORREL CASILLA"},
    {"HACTA", "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CORREL per_pag saluti compen otrcre pago_r pago_iean "
              "pago_iean_r tipo_asist factor cNumero",
     "TIP_DOC_D DOC_ID_D PERIODO FORMULARIO CORREL per_pag tipo_asist"},
    {"CONT", "Tip_doc_d Doc_id_d Tipo_Ingreso Nombre Usuario", "Tip_doc_d Doc_id_d"},
    {"CLAVES", "Usuario tipo", "Usuario"},
    {"ERROR", "CodError DescError", "CodError"},
    {"SPOOL", "CodRep Secuencia Archivo Fecha Usuario TIP_DOC_D Doc_id_d", ""},
    {"PARAM", "Numero Argumento Funcion Correl_param", "Numero Argumento"},
    {"Reportes", "CodRep DescRep Activo", "CodRep"},
    {"envio_t", "formulario tabla_o tabla_d tabla_ext indice obliga c_tip_doc_d c_doc_id_d c_Formulario c_periodo "
                "c_estado c_envio c_semana",
     "formulario tabla_o"},
};

// Field names of a table definition in their stored order, ready to compare with a lista result.
QStringList nombres(const QList<jet::FieldDef>& campos)
{
    QStringList n;
    for (const auto& f : campos)
        n << f.name;
    return n;
}

// SkipEmptyParts makes an empty literal give an empty list, which is how SPOOL's empty key
// compares equal to a table with no primaryKey.
QStringList lista(const char* texto)
{
    return QString::fromLatin1(texto).split(u' ', Qt::SkipEmptyParts);
}

// Everything a run could change: each file's bytes (the database as its tables' rows
// and definitions, since SQLite rewrites pages freely).
QMap<QString, QByteArray> huella(const QString& raiz, const QString& dbPath)
{
    QMap<QString, QByteArray> h;
    // Walks every regular file below raiz, descending into subfolders.
    QDirIterator it(raiz, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Any path beginning with dbPath is left out of the byte comparison, because the database
        // file's pages can change while its content stays the same; the tables are fingerprinted
        // below instead.
        if (f.startsWith(dbPath))
            continue;
        QFile file(f);
        file.open(QIODevice::ReadOnly);
        h[f] = file.readAll();
    }
    auto db = jet::Database::open(dbPath);
    for (const QString& t : db->TableNames()) {
        const jet::TableDef def = db->GetTableDef(t);
        // Each table's entry starts with its key name and key columns, then one segment per field
        // with name, type, size, required and allowZeroLength, so any definition change alters the
        // value.
        QByteArray fila = (def.primaryKeyName + u':' + def.primaryKey.join(u',')).toUtf8();
        for (const auto& f : def.fields)
            fila += QStringLiteral("|%1 %2 %3 %4 %5").arg(f.name).arg(f.type).arg(f.size).arg(f.required).arg(f.allowZeroLength).toUtf8();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // Rows are sorted by the first two columns so that the order in which storage returns them
        // does not enter the hash.
        for (const auto& row : db->QueryRaw(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2").arg(t)))
            for (const auto& v : row)
                hash.addData((v.isNull() ? QStringLiteral("<null>") : v.text() + u'\x1f').toUtf8());
        // The table: prefix keeps table entries apart from the file-path entries in the same map.
        h[QStringLiteral("table:") + t] = fila + hash.result().toHex();
    }
    return h;
}

} // namespace

using WorkspaceInit = test::WorkspaceTest;

TEST(InitWorkspace, CreatesEveryHostTableWithItsColumnsInOrderTypesAndKey)
{
    QTemporaryDir dir;
    // With ejecutarSetup off, the run must report exactly the thirteen host tables of kEsperadas.
    const auto r = InitWorkspace(dir.path(), {.ejecutarSetup = false});
    EXPECT_EQ(r.tablasCreadas.size(), 13);

    auto db = jet::Database::open(RutasWorkspace(dir.path()).dbPath());
    for (const Esperada& e : kEsperadas) {
        SCOPED_TRACE(e.tabla);
        // An ASSERT returns from the whole test, so a missing table also hides the checks for
        // every table listed after it.
        ASSERT_TRUE(db->TableExists(e.tabla));
        const jet::TableDef def = db->GetTableDef(e.tabla);
        EXPECT_EQ(nombres(def.fields), lista(e.columnas));
        EXPECT_EQ(def.primaryKey, lista(e.clave));
        // Tests the first character of the key string, so tables with an empty key skip the
        // key-name check.
        if (*e.clave)
            EXPECT_EQ(def.primaryKeyName, "PrimaryKey");
        // Types and sizes as the code's table declares them, read back through the layer.
        const TablaHost* t = BuscarTablaHost(e.tabla);
        ASSERT_NE(t, nullptr);
        // DefinicionJet turns the declared TablaHost into a jet::TableDef, the same shape
        // GetTableDef reads back, so the two can be compared field by field.
        const jet::TableDef declarada = DefinicionJet(*t);
        // Fields are matched by position; the column-order check above already ties those
        // positions to kEsperadas.
        for (int i = 0; i < def.fields.size(); ++i) {
            EXPECT_EQ(def.fields[i].type, declarada.fields[i].type) << def.fields[i].name.toStdString();
            EXPECT_EQ(def.fields[i].size, declarada.fields[i].size) << def.fields[i].name.toStdString();
        }
    }
    // A few stated types and widths, transcribed.
    EXPECT_EQ(db->GetTableDef("CAB").Fields("TIP_DOC_D").type, jet::dbByte);
    EXPECT_EQ(db->GetTableDef("CAB").Fields("DOC_ID_D").size, 15);
    EXPECT_EQ(db->GetTableDef("HCAB").Fields("CORREL").size, 3);
    EXPECT_EQ(db->GetTableDef("HCAB").Fields("NORDEN").type, jet::dbDouble);
    EXPECT_EQ(db->GetTableDef("HCAB").Fields("FEC_ENV").type, jet::dbDate);
    EXPECT_EQ(db->GetTableDef("CAB").Fields("estado").type, jet::dbLong);
    EXPECT_EQ(db->GetTableDef("envio_t").Fields("indice").type, jet::dbByte);
    EXPECT_EQ(db->GetTableDef("SPOOL").Fields("TIP_DOC_D").size, 2);
}

TEST(InitWorkspace, NonKeyColumnsTakeNullAndEmptyTextWhileKeysRefuseNull)
{
    QTemporaryDir dir;
    InitWorkspace(dir.path(), {.ejecutarSetup = false});
    auto db = jet::Database::open(RutasWorkspace(dir.path()).dbPath());
    // The bare header of an assistant: key and cNumero only; rectifica may be "".
    db->Execute("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, cNumero, rectifica) "
                "VALUES (6, ?, '2015', '0947', '0', '')",
                {"20100047218"}, jet::dbFailOnError);
    // The row's fec_pro was never given and stays NULL, while rectifica holds empty text, so
    // neither column is required nor refuses zero length.
    EXPECT_EQ(db->Lookup("SELECT COUNT(*) FROM CAB WHERE fec_pro IS NULL AND rectifica=''").toLong(), 1);
    // A positional insert into PARAM where the last column, Correl_param, is empty text.
    db->Execute("INSERT INTO PARAM VALUES ('999', 'X', 'F', '')", jet::dbFailOnError);
    // SPOOL has no key, so it takes a row naming only CodRep and an empty Usuario.
    db->Execute("INSERT INTO SPOOL (CodRep, Usuario) VALUES ('VQN069', '')", jet::dbFailOnError);
    // Usuario is the key of CLAVES, so a NULL there must make Execute throw under dbFailOnError.
    EXPECT_THROW(db->Execute("INSERT INTO CLAVES (Usuario, tipo) VALUES (NULL, '1')", jet::dbFailOnError),
                 std::exception);
}

TEST(InitWorkspace, WritesIniFoldersTableListAndSeeds)
{
    QTemporaryDir dir;
    const auto r = InitWorkspace(dir.path(), {.ejecutarSetup = false});
    const RutasWorkspace w(dir.path());
    // SysPath and DBPath both name sysPath, so the programs look for the database in the system
    // folder.
    EXPECT_EQ(win::GetPrivateProfileString("Options", "SysPath", "", w.iniPath()), w.sysPath());
    EXPECT_EQ(win::GetPrivateProfileString("Options", "DBPath", "", w.iniPath()), w.sysPath());
    EXPECT_EQ(win::GetPrivateProfileString("Options", "DBName", "", w.iniPath()), w.dbName());
    EXPECT_EQ(win::GetPrivateProfileString("Options", "SysUser", "", w.iniPath()), "CONTADOR");
    // For these three keys only presence is checked; their values are not pinned.
    for (const char* k : {"SysVersion", "SysMenu", "SystemDB"})
        EXPECT_FALSE(win::GetPrivateProfileString("Options", k, "", w.iniPath()).isEmpty()) << k;
    EXPECT_TRUE(QFileInfo(w.tmpDir()).isDir());
    EXPECT_TRUE(QFileInfo(w.rptDir()).isDir());

    // The table list, reached under the lower-case spelling decsetup uses: 37 CR LF lines.
    QFile env(w.sysPath() + "tmp/env947.txt");
    ASSERT_TRUE(env.open(QIODevice::ReadOnly));
    const QByteArray bytes = env.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 37);
    // With equal counts of CR LF and LF, every line break is CR LF and none is a bare LF.
    EXPECT_EQ(bytes.count('\n'), 37);
    // Only the first and last lines are pinned; the count above covers the rest.
    EXPECT_TRUE(bytes.startsWith("1|CAB|HCAB|CAB|1|1|0|0|0|0|0|0|0|\r\n"));
    EXPECT_TRUE(bytes.endsWith("37|F947RTAFTEEXT|HF947RTAFTEEXT|F947RTAFTEEXT|37|1|0|0|0|0|0|0|0|\r\n"));

    auto db = jet::Database::open(w.dbPath());
    // The seed name carries an apostrophe and non-ASCII letters, so it only matches if seeding
    // quoted and encoded the text intact.
    EXPECT_EQ(db->Lookup("SELECT Nombre FROM CONT WHERE Doc_id_d='20500123452'").text(),
              QString::fromUtf8("Distribuidora O'Higgins y Asociados del Perú - Importaciones S.A.C."));
    EXPECT_EQ(db->Lookup("SELECT tipo FROM CLAVES WHERE Usuario='contador'").text(), "1");
    EXPECT_EQ(db->Lookup("SELECT tipo FROM CLAVES WHERE Usuario='ADMIN'").text(), "0");
    EXPECT_EQ(db->Lookup("SELECT DescError FROM ERROR WHERE CodError='0039'").text(),
              QString::fromUtf8("Debe seleccionar un código de ubigeo."));
    // Each of these PARAM catalogues must hold at least one seeded row.
    for (const char* cat : {"058", "059", "976", "030", "031", "001"})
        EXPECT_GT(db->Lookup("SELECT COUNT(*) FROM PARAM WHERE Numero=?", {cat}).toLong(), 0) << cat;
    // One catalogue value is pinned whole, including its inner run of 24 spaces, so seeding must
    // neither trim nor collapse blanks.
    const QString onp = db->Lookup("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento='97'").text();
    EXPECT_EQ(onp, QStringLiteral("TRABAJADOR ESPECIAL ONP S.VAL. TRAB. ONP(S)2 08 111110 03 "
                                  "1111111111111111111111101101100101111001110")
                       + QString(24, u' ') + QStringLiteral("1 5 1"));
    EXPECT_GT(r.filasSembradas, 0);
}

TEST_F(WorkspaceInit, SetupLoadsTheTableListAndEveryListedTableHasItsSentTwin)
{
    // The fixture's workspace has already run setup, so envio_t already holds the table list.
    auto db = ws.openDb();
    auto rs = db->OpenRecordset("SELECT tabla_o, tabla_d FROM envio_t WHERE formulario='0947'", jet::dbOpenSnapshot);
    QStringList listadas;
    for (; !rs->IsEOF(); rs->MoveNext())
        listadas << rs->Fields(0).Value().text();
    // 37, the same count as the lines of env947.txt.
    EXPECT_EQ(listadas.size(), 37);
    // Every declaration table must be listed, must exist, must carry the four key columns and must
    // have an H-prefixed twin with CORREL, the way CAB pairs with HCAB.
    for (const QString& t : TablasDeclaracion()) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(listadas.contains(t));
        ASSERT_TRUE(db->TableExists(t));
        ASSERT_TRUE(db->TableExists("H" + t));
        const auto def = db->GetTableDef(t);
        for (const char* k : {"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO"})
            EXPECT_GE(def.indexOf(k), 0) << k;
        EXPECT_GE(db->GetTableDef("H" + t).indexOf("CORREL"), 0);
    }
}

TEST_F(WorkspaceInit, SecondInitChangesNothingAndKeepsEditedValues)
{
    // A value the user changed must survive a second init.
    win::WritePrivateProfileString("Options", "SysUser", "ADMIN", ws.iniPath());
    // This also edits a seeded row, which a second round of seeding would overwrite.
    ws.openDb()->Execute("UPDATE CONT SET Nombre='Otro nombre' WHERE Doc_id_d='20100047218'");
    // The fingerprint is taken after both edits, so a second init that rewrote either one would
    // change it.
    const auto antes = huella(ws.root(), ws.dbPath());

    const auto r = InitWorkspace(ws.root());
    // On failure the message prints the created folders, created tables and written INI keys, to
    // show what the run changed.
    EXPECT_FALSE(r.cambioAlgo()) << r.carpetasCreadas.join(' ').toStdString() << r.tablasCreadas.join(' ').toStdString()
                                 << r.clavesIniEscritas.join(' ').toStdString();
    EXPECT_EQ(huella(ws.root(), ws.dbPath()), antes);
    EXPECT_EQ(win::GetPrivateProfileString("Options", "SysUser", "", ws.iniPath()), "ADMIN");
}

TEST(InitWorkspace, CompletesAWorkspaceThatLostATableWithoutTouchingTheRest)
{
    QTemporaryDir dir;
    InitWorkspace(dir.path(), {.ejecutarSetup = false});
    const RutasWorkspace w(dir.path());
    {
        auto db = jet::Database::open(w.dbPath());
        // Dropping CLAVES loses its seeded users as well; the delete removes one taxpayer and
        // leaves the rest of CONT.
        db->DropTable("CLAVES");
        db->Execute("DELETE FROM CONT WHERE Doc_id_d='20601778891'");
    }
    // With the list file removed, the second run has to write it again.
    QFile::remove(w.tmpDir() + "env947.txt");
    const auto r = InitWorkspace(dir.path(), {.ejecutarSetup = false});
    // Only the dropped table is created; every other table already exists.
    EXPECT_EQ(r.tablasCreadas, QStringList{"CLAVES"});
    EXPECT_TRUE(r.envioEscrito);
    EXPECT_EQ(r.filasSembradas, 1 + int(ClavesIniciales().size())); // the lost taxpayer and the users
}

// A table list left empty or cut short by a killed run is written again, and the setup
// that found no tables in it runs again.
TEST(InitWorkspace, RepairsAnEmptyOrCutTableList)
{
    // Each case gets its own QTemporaryDir, so the second case starts from nothing.
    for (const QByteArray& dejado : {QByteArray(), QByteArray("1|CAB|HCAB|CA")}) {
        QTemporaryDir dir;
        const RutasWorkspace w(dir.path());
        // Before the run, only the tmp folder and the damaged file exist.
        QDir().mkpath(w.tmpDir());
        QFile f(w.tmpDir() + "env947.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dejado);
        f.close();

        // The run must rewrite the file as TextoEnv947 and load its 37 rows into envio_t.
        const auto r = InitWorkspace(dir.path());
        EXPECT_TRUE(r.envioEscrito);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Converted with toLatin1 so it compares against the raw bytes read back.
        EXPECT_EQ(f.readAll(), TextoEnv947().toLatin1());
        f.close();
        EXPECT_EQ(jet::Database::open(w.dbPath())
                      ->Lookup("SELECT COUNT(*) FROM envio_t WHERE formulario='0947'")
                      .toLong(),
                  37);
    }
}

// A workspace under folders named in Cyrillic and Chinese: every path the programs read
// back from QZ000.INI is the folder itself.
TEST(InitWorkspace, WorkspacesUnderFoldersInAnyLanguage)
{
    for (const QString& nombre : {QStringLiteral("Пользователь"), QStringLiteral("用户")}) {
        QTemporaryDir base;
        // Neither the named folder nor the ws folder under it exists yet, so InitWorkspace has to
        // create the whole path.
        const QString dir = base.path() + u'/' + nombre + QStringLiteral("/ws");
        InitWorkspace(dir, {.ejecutarSetup = false});
        const RutasWorkspace w(dir);
        EXPECT_EQ(win::GetPrivateProfileString("Options", "SysPath", "", w.iniPath()), w.sysPath());
        EXPECT_EQ(win::GetPrivateProfileString("Options", "DBPath", "", w.iniPath()), w.sysPath());
        // SystemDB only has to start with sysPath; its file name is not checked.
        EXPECT_TRUE(win::GetPrivateProfileString("Options", "SystemDB", "", w.iniPath()).startsWith(w.sysPath()));
    }
}

TEST(InitWorkspace, AnEmptyFolderNameIsRefused)
{
    // Both a null string and a string of blanks throw runtime_error, so blanks count as empty.
    EXPECT_THROW(InitWorkspace(QString()), std::runtime_error);
    EXPECT_THROW(InitWorkspace(QStringLiteral("  ")), std::runtime_error);
}
