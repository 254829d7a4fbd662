// deccheck started as a process on a workspace with a stored return.
#include "AyudaProgramas.h"

#include "support/Workspace.h"

#include "jet/Database.h"
#include "win/ProfileString.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace hostprogtest;

namespace
{

using Detalle = std::function<void(jet::Database&)>;
using V = basic::Variant;
// A UTF-8 literal as QString; the messages hold accented letters.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// Detail rows of the stored annex tables, each with the columns of its key filled.
Detalle vehiculos(int n)
{
    // Each row gets its own plate, P0, P1 and so on, so the rows differ in their key.
    return [n](jet::Database& db) {
        for (int i = 0; i < n; ++i)
            agregarFila(db, s("F947VEHIC"),
                { { s("semana"), 1 }, { s("cod_categ"), s("M1") }, { s("des_placa"), s("P%1").arg(i) } });
    };
}
// Concessions C0, C1 and so on, under annexes 0, 1 and so on; additions and deductions are stored
// as given, empty by default.
Detalle minas(int n, const QString& adiciones = {}, const QString& deducciones = {})
{
    return [=](jet::Database& db) {
        for (int i = 0; i < n; ++i)
            agregarFila(db, s("F941MINERIA"),
                { { s("nro_anexo"), i }, { s("nro_concesion"), s("C%1").arg(i) },
                    { s("mto_adiciones"), adiciones }, { s("mto_deduccione"), deducciones } });
    };
}
Detalle lotes(int n, const QString& adiciones = {}, const QString& deducciones = {})
{
    return [=](jet::Database& db) {
        for (int i = 0; i < n; ++i)
            agregarFila(db, s("F921HIDROCAR"),
                { { s("nro_anexo"), i }, { s("nro_lote"), s("L%1").arg(i) },
                    { s("mto_adiciones"), adiciones }, { s("mto_deduccione"), deducciones } });
    };
}
Detalle reorganizadas(int n)
{
    return [n](jet::Database& db) {
        for (int i = 0; i < n; ++i)
            agregarFila(db, s("F923REOEMP"),
                { { s("casilla"), s("278") }, { s("nro_ruc"), s("2000000000%1").arg(i) } });
    };
}
// One row per amount for box `casilla`, each with its own foreign document E0, E1 and so on.
Detalle impuestoExterior(int casilla, const QStringList& montos)
{
    return [=](jet::Database& db) {
        for (int i = 0; i < montos.size(); ++i)
            agregarFila(db, s("F947RTAFTEEXT"),
                { { s("casilla"), casilla }, { s("tip_doc_ext"), 1 }, { s("doc_id_ext"), s("E%1").arg(i) },
                    { s("cod_pais"), s("9589") }, { s("mto_impuesto"), montos[i] } });
    };
}
// One credit row per amount, under norms N0, N1 and so on.
Detalle creditos(const QString& casilla, const QStringList& montos)
{
    return [=](jet::Database& db) {
        for (int i = 0; i < montos.size(); ++i)
            agregarFila(db, s("F929CREDITOS"),
                { { s("casilla"), casilla }, { s("tip_norma"), 1 }, { s("num_norma"), s("N%1").arg(i) },
                    { s("anho_norma"), s("2015") }, { s("art_norma"), s("1") },
                    { s("mto_credito"), montos[i] } });
    };
}
Detalle adicionesDeducciones(const QString& anexo, const QString& monto)
{
    return [=](jet::Database& db) {
        agregarFila(db, s("F925ADICDEDUC"),
            { { s("anexo"), anexo }, { s("casilla"), s("001") }, { s("mto_adic_deduc"), monto } });
    };
}
Detalle saldoBalance(const QString& casilla, const QString& saldo)
{
    return [=](jet::Database& db) {
        agregarFila(db, s("F915CASEF"),
            { { s("semana"), 1 }, { s("Casilla"), casilla }, { s("tipo_doc"), 6 },
                { s("nro_doc"), s("D") + casilla }, { s("saldo"), saldo } });
    };
}
Detalle movimientoActivo(const QString& tabla, const QString& casilla, const QString& saldoFin)
{
    return [=](jet::Database& db) {
        agregarFila(db, tabla,
            { { s("semana"), 1 }, { s("casilla"), casilla }, { s("claseact"), s("01") },
                { s("SaldoFin"), saldoFin } });
    };
}
// One donation per amount, dated 1 May 2015 plus its index in days.
Detalle donaciones(const QStringList& montos)
{
    return [=](jet::Database& db) {
        for (int i = 0; i < montos.size(); ++i)
            agregarFila(db, s("F929DONAC"),
                { { s("tip_donacion"), 1 }, { s("tip_documento"), 6 },
                    { s("num_documento"), s("D%1").arg(i) },
                    { s("fec_donacion"), V::fromDate(QDate(2015, 5, 1 + i)) },
                    { s("mto_donacion"), montos[i] } });
    };
}
Detalle detalleMinero(const QString& tabla, const QString& columna, const QString& monto)
{
    return [=](jet::Database& db) {
        // The counter is static, so it keeps counting across all calls in the test process and
        // every row gets a new key K1, K2 and so on, even when two rows land in one return.
        static int lote = 0;
        agregarFila(db, tabla,
            { { s("nro_anexo"), 1 }, { s("num_conc_lote"), s("K%1").arg(++lote) }, { columna, monto } });
    };
}
// A monthly row of a payment assistant: the six amounts in their order.
Detalle mes(const QString& periodo, const QString& tipo, const QStringList& montos)
{
    return [=](jet::Database& db) {
        Valores v { { s("per_pag"), periodo }, { s("tipo_asist"), tipo } };
        const char* columnas[] = { "saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r" };
        // Amounts fill the columns in the order of `columnas`; a shorter list leaves the later
        // columns out of the row.
        for (int i = 0; i < montos.size(); ++i)
            v.append({ s(columnas[i]), montos[i] });
        agregarFila(db, s("ACTA"), v);
    };
}

// Vehicles of other returns: another taxpayer, another period, and the sent copy.
Detalle vehiculosDeOtrasDeclaraciones()
{
    // Three vehicles the check must ignore: a row for another RUC, a row for period 2014, and a
    // row in HF947VEHIC.
    return [](jet::Database& db) {
        const QString columnas = s("tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa");
        db.Execute(s("INSERT INTO F947VEHIC (%1) VALUES (6, '20500123452', '2015', '0947', 1, 'M1', 'X1')")
                       .arg(columnas));
        db.Execute(s("INSERT INTO F947VEHIC (%1) VALUES (6, ?, '2014', '0947', 1, 'M1', 'X2')").arg(columnas),
            { QString::fromLatin1(kRuc) });
        db.Execute(
            s("INSERT INTO HF947VEHIC (tip_doc_d, doc_id_d, periodo, formulario, semana, correl, cod_categ, "
              "des_placa) VALUES (6, ?, '2015', '0947', 1, '001', 'M1', 'X3')"),
            { QString::fromLatin1(kRuc) });
    };
}

// Runs the parts in order on the same database.
Detalle todo(const QList<Detalle>& partes)
{
    return [partes](jet::Database& db) {
        for (const Detalle& p : partes)
            p(db);
    };
}

// The expected messages begin at their ")", and each case puts its line number, "001", "002" and
// so on, in front.
QString generico(const char* casilla)
{
    return s(") El valor de la casilla %1 no coincide con el detalle.").arg(QLatin1String(casilla));
}
const QString kVehiculos
    = s(") El valor de la casilla Total de vehículos asignados a actividades de dirección no "
        "coincide con lo ingresado.");
const QString kMinas228y238
    = s(") Los valores de la casilla 228 y de la casilla 238 no coinciden con la cantidad de "
        "concesiones de mineria con convenio y sin convenio.");
const QString kMinas238
    = s(") El valor de la casilla 238 no coincide con la cantidad de concesiones de mineria con "
        "convenio.");
const QString kFalta238
    = s(") No ha ingresado la cantidad de concesiones de mineria con convenio en la casilla 238");
const QString kFalta228
    = s(") No ha ingresado la cantidad de concesiones de mineria sin convenio en la casilla 228");
const QString kReorganizadas
    = s(") El valor de la casilla 278 Cantidad de empresas participantes  no coincide con el "
        "detalle ingresado.");
const QString kRetenciones
    = s(") Las Retenciones renta de tercera categoría de la casilla 130 no coinciden con el "
        "detalle");
const QString kPagosCuenta
    = s(") Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle");
const QString kAdiciones = s(") El valor de la suma de las adiciones no coincide en la sección de minerías o "
                             "hidrocarburos.");
const QString kDeducciones
    = s(") El valor de la suma de las deducciones no coincide en la sección de minerías o "
        "hidrocarburos.");
const QString kLotes
    = s(") La suma de los valores de las casillas 275,276 y 277 no coincide con la cantidad de "
        "concesiones de hidrocarburos.");

// The name of the check's files in tmpDir(): type 06, the RUC unpadded, form 0947, period 201500
// and indicator 1, with no code.
const QString kClave = s("06201000472180947201500") + s("1");

class DeccheckTest : public test::WorkspaceTest
{
protected:
    // The fixture's own database on ws; the catalogue cases use a workspace of their own instead.
    std::unique_ptr<jet::Database> db = ws.openDb();
    QString rutaErr() const { return ws.tmpDir() + kClave + s(".ERR"); }
    QString rutaMarca() const { return ws.tmpDir() + kClave + s(".TXT"); }
    Corrida revisar() { return ejecutar(ws, s("deccheck"), { lineaComando() }); }
};

struct CasoChequeo {
    const char* que;
    QMap<QString, QString> casillas;
    Detalle detalle;
    // Each line is "NNN" plus the message, numbered from 001 in the order the checks write them.
    QStringList lineas; // the numbered lines after the heading; none: consistent
};

// Built once and kept, because the instantiation below reads it both for the range of indices and
// for the test names.
const std::vector<CasoChequeo>& casosChequeo()
{
    // Among the cases: rule A compares without signs, so −150 matches 100 + 50. Rule B compares
    // box 103 with its additions 600 plus the credits of box 546 (400), and box 105 with the
    // credits of 554. With 228 = 0 and 238 = 3, three rows pass and two fail. Option 822 = 1
    // without counts gives two lines, 238 before 228.
    static const std::vector<CasoChequeo> casos {
        { "no boxes and no details", {}, nullptr, {} },
        { "vehicles: empty box is not checked", {}, vehiculos(3), {} },
        { "vehicles: 0 against three rows", { { "877", "0" } }, vehiculos(3), { "001" + kVehiculos } },
        { "vehicles: the count matches", { { "877", "3" } }, vehiculos(3), {} },
        { "vehicles: rows of other returns do not count", { { "877", "1" } },
            todo({ vehiculos(1), vehiculosDeOtrasDeclaraciones() }), {} },
        { "mining: 2 without and 3 with agreement, four rows", { { "228", "2" }, { "238", "3" } }, minas(4),
            {} },
        { "mining: five rows", { { "228", "2" }, { "238", "3" } }, minas(5), { "001" + kMinas228y238 } },
        { "mining: none without agreement, three rows", { { "228", "0" }, { "238", "3" } }, minas(3), {} },
        { "mining: none without agreement, two rows", { { "228", "0" }, { "238", "3" } }, minas(2),
            { "001" + kMinas238 } },
        { "mining option Si without the counts", { { "822", "1" } }, nullptr,
            { "001" + kFalta238, "002" + kFalta228 } },
        { "mining option No without the counts", { { "822", "0" } }, nullptr, {} },
        { "reorganised companies: empty box, no rows", {}, nullptr, {} },
        { "reorganised companies: empty box, two rows", {}, reorganizadas(2), { "001" + kReorganizadas } },
        { "rule A: signs do not count", { { "123", "-150" } }, impuestoExterior(123, { "100", "50" }), {} },
        { "rule A: empty box with a negative detail", {}, impuestoExterior(123, { "-20" }), {} },
        { "rule A: empty box with a positive detail", {}, impuestoExterior(123, { "20" }),
            { "001" + generico("123") } },
        { "rule A: only the box's own rows count", { { "123", "100" } },
            todo({ impuestoExterior(123, { "100" }), impuestoExterior(124, { "50" }) }), {} },
        { "rule A: credits of box 136 differ", { { "136", "70" } }, creditos("136", { "30", "30" }),
            { "001" + generico("136") } },
        { "rule B: additions plus credits", { { "103", "1000" } },
            todo({ adicionesDeducciones("103", "600"), creditos("546", { "400" }) }), {} },
        { "rule B: empty box reads no credits", {}, creditos("546", { "400" }), {} },
        { "rule B: the box differs", { { "105", "900" } },
            todo({ adicionesDeducciones("105", "600"), creditos("554", { "400" }) }),
            { "001" + generico("105") } },
        { "rule B: empty box with additions", {}, adicionesDeducciones("103", "10"),
            { "001" + generico("103") } },
        { "rule C: donations rounded up to the box", { { "227", "1001" } },
            donaciones({ "500.30", "500.30" }), {} },
        { "rule C: donations rounded down", { { "227", "1001" } }, donaciones({ "500.20", "500.20" }),
            { "001" + generico("227") } },
        { "rule D: withholdings 0 without rows", { { "130", "0" } }, nullptr, {} },
        { "rule D: empty withholdings with a row of zeros", {}, mes("201501", "8", { "0", "0" }),
            { "001" + kRetenciones } },
        { "rule D: withholdings read saluti only", { { "130", "300" } }, mes("201501", "8", { "300", "999" }),
            {} },
        { "rule D: payments keep their sign", { { "128", "500" } }, mes("201501", "4", { "-200", "-300" }),
            { "001" + kPagosCuenta } },
        { "rule D: payments add the six amounts over the months", { { "128", "500" } },
            todo({ mes("201501", "4", { "100", "100", "", "100" }),
                mes("201502", "4", { "", "", "", "", "100", "100" }) }),
            {} },
        { "balance of the revised chart", { { "870", "1" }, { "301", "100" } }, saldoBalance("301", "90"),
            { "001" + generico("301") } },
        { "balance of the business chart never checks 301",
            { { "870", "2" }, { "301", "100" }, { "361", "5" } }, saldoBalance("301", "90"),
            { "001" + generico("361") } },
        { "balance with no chart chosen: asset movements", { { "380", "7" }, { "383", "8" } },
            todo({ movimientoActivo("F915MOV_IME", "380", "7"),
                movimientoActivo("F915MOVDA_IME", "383", "8") }),
            {} },
        { "mining additions detail matches the totals", { { "228", "0" }, { "238", "1" } },
            todo({ minas(1, "15"), detalleMinero("F941ADMINH", "mto_adicion_1", "10"),
                detalleMinero("F941ADMINH", "mto_adicion_44", "5") }),
            {} },
        { "mining additions detail differs", { { "228", "0" }, { "238", "1" } },
            todo({ minas(1, "14"), detalleMinero("F941ADMINH", "mto_adicion_44", "15") }),
            { "001" + kAdiciones } },
        { "hydrocarbon deductions and lots", { { "275", "1" }, { "276", "1" } },
            todo({ lotes(2, {}, "3"), detalleMinero("F941DEMINH", "mto_deduc_10", "5") }),
            { "001" + kDeducciones } },
        { "hydrocarbon lots against boxes 275 to 277", { { "275", "1" }, { "277", "1" } }, lotes(3),
            { "001" + kLotes } },
        { "credits of box 129", {}, creditos("129", { "1" }), { "001" + generico("129") } },
    };
    // Rule C rounds the sum: 500.30 + 500.30 = 1000.60 matches 1001, but 1000.40 does not. Rule D
    // keeps signs: −200 + −300 does not match 500, while 100 + 100 + 100 + 100 + 100 over two
    // months does.
    return casos;
}

class ChequeoDeCasillas : public ::testing::TestWithParam<size_t>
{
};

// Every check of the catalogue, passing and failing, with the lines it writes. Each
// case is a stored return of its own, checked by the program.
TEST_P(ChequeoDeCasillas, ChecksTheBoxAgainstItsDetail)
{
    // A fresh Workspace for each case, so every stored return starts from an empty database.
    const CasoChequeo& c = casosChequeo()[GetParam()];
    SCOPED_TRACE(c.que);
    test::Workspace w;
    {
        auto db = w.openDb();
        grabarDeclaracion(*db, {}, c.casillas);
        if (c.detalle)
            c.detalle(*db);
    }
    const Corrida r = ejecutar(w, s("deccheck"), { lineaComando() });
    EXPECT_EQ(r.estado, 0) << r.error.toStdString();
    const QString err = w.tmpDir() + kClave + s(".ERR");
    const QString marca = w.tmpDir() + kClave + s(".TXT");
    // A consistent return leaves neither the list nor the mark, and the program prints nothing.
    if (c.lineas.isEmpty()) {
        EXPECT_FALSE(QFile::exists(err));
        EXPECT_FALSE(QFile::exists(marca));
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        return;
    }
    // mid(4) skips the four heading lines of the list.
    EXPECT_EQ(lineasDe(err).mid(4), c.lineas);
    EXPECT_EQ(leerArchivo(marca), QByteArray("0947 ERROR\r\n"));
    EXPECT_EQ(r.error,
        s("Error en la información a enviar: Existen datos inconsistentes en la información a "
          "enviar. Revisar el archivo ")
            + err + u'\n');
}

INSTANTIATE_TEST_SUITE_P(Catalogo, ChequeoDeCasillas, ::testing::Range<size_t>(0, casosChequeo().size()),
    [](const ::testing::TestParamInfo<size_t>& info) {
        // Test names must be identifiers, so every other character becomes '_'; the index in front
        // keeps the names unique.
        std::string nombre;
        for (char ch : std::string(casosChequeo()[info.param].que))
            nombre += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return std::to_string(info.param) + "_" + nombre;
    });

// The inconsistency file of a return with three inconsistencies from different steps,
// byte for byte: heading with the date and time, then lines 001 to 003.
TEST_F(DeccheckTest, InconsistencyFileIsNumberedAcrossSteps)
{
    // Three failures: 877 = 1 with no vehicles, 130 = 10 against a saluti of 7, and 128 = 5 with
    // no type-4 month. The golden bytes hold the heading's date and time, which DEC_FIXED_NOW
    // fixes.
    grabarDeclaracion(*db, {}, { { "877", "1" }, { "130", "10" }, { "128", "5" } });
    mes("201503", "8", { "7" })(*db);
    const Corrida r = revisar();
    EXPECT_EQ(r.estado, 0) << r.error.toStdString();
    compararConGolden(s("inconsistencias"), kClave + s(".ERR"), leerArchivo(rutaErr()));
    EXPECT_EQ(leerArchivo(rutaMarca()), QByteArray("0947 ERROR\r\n"));
}

// A failed check leaves one mark however often it runs; a later passing check removes
// both the list and the mark, so the host integrator does not hold a consistent return
// back for an old failure.
TEST_F(DeccheckTest, MarkOfAFailedRunDoesNotSurviveAPassingRun)
{
    grabarDeclaracion(*db, {}, { { "877", "2" } });
    vehiculos(1)(*db);
    // Two failing runs: the mark must still be a single line, not one per run.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(revisar().estado, 0);
    EXPECT_EQ(lineasDe(rutaMarca()), QStringList { s("0947 ERROR") });

    // One vehicle row now matches box 877, so the next check passes.
    db->Execute(s("UPDATE DET SET I_VALOR='1' WHERE CASILLA='877'"));
    const Corrida r = revisar();
    EXPECT_EQ(r.estado, 0) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(rutaErr()));
    EXPECT_FALSE(QFile::exists(rutaMarca()));
}

// The check's folder cannot be flushed to the disk (a preloaded library fails its fsync), so what
// the run changed in it could come back after a power cut: the run fails and its message says
// what is in place. A failing check's new list and mark are in place; a passing check after it
// has deleted them.
TEST_F(DeccheckTest, AFolderThatCannotBeFlushedIsReportedWithWhatIsInPlace)
{
    // The pattern is the folder's canonical path, with links resolved, so it matches the path the
    // preloaded library sees.
    const QStringList carpeta { QFileInfo(ws.tmpDir()).canonicalFilePath() };
    const QString motivo
        = s("no se pudo grabar en el disco la carpeta %1: el disco no pudo leer o escribir los datos\n")
              .arg(QDir::cleanPath(ws.tmpDir()));
    grabarDeclaracion(*db, {}, { { "877", "2" } });
    vehiculos(1)(*db);
    // The failing check writes its list and mark but cannot flush the folder: exit status 1, Error
    // 75, and a message that the files remain created.
    Corrida r = ejecutarSinGrabar(ws, s("deccheck"), { lineaComando() }, carpeta);
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.error.toStdString(),
        (s("Error de Ejecución: Error 75\n") + motivo
            + s("Quedan creados los archivos %1, %2.\n").arg(rutaErr(), rutaMarca()))
            .toStdString());
    EXPECT_EQ(lineasDe(rutaErr()).mid(4), QStringList { s("001") + kVehiculos });
    EXPECT_EQ(leerArchivo(rutaMarca()), QByteArray("0947 ERROR\r\n"));

    db->Execute(s("UPDATE DET SET I_VALOR='1' WHERE CASILLA='877'"));
    // Now passing, the check deletes both files but again cannot flush the folder, so the message
    // says the files remain deleted.
    r = ejecutarSinGrabar(ws, s("deccheck"), { lineaComando() }, carpeta);
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.error.toStdString(),
        (s("Error de Ejecución: Error 75\n") + motivo
            + s("Quedan borrados los archivos %1, %2.\n").arg(rutaErr(), rutaMarca()))
            .toStdString());
    EXPECT_FALSE(QFile::exists(rutaErr()));
    EXPECT_FALSE(QFile::exists(rutaMarca()));

    // With nothing left to delete, a passing check changes nothing and has nothing to flush.
    r = ejecutarSinGrabar(ws, s("deccheck"), { lineaComando() }, carpeta);
    EXPECT_EQ(r.estado, 0) << r.error.toStdString();
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
}

// The disk fills while the list of a later run is written: the earlier run's list stays
// whole and nothing half-written is left, the mark still holds the return back, and the
// message names the failure without sending the user to a list of another run.
TEST_F(DeccheckTest, AListThatCannotBeWrittenLeavesTheEarlierListWhole)
{
    grabarDeclaracion(*db, {}, { { "877", "2" } });
    vehiculos(1)(*db);
    // The first run fails on 877 = 2 against one vehicle and leaves a list and a mark; `anterior`
    // records the folder byte for byte, hidden files included.
    ASSERT_EQ(revisar().estado, 0);
    const auto anterior = contenidoCarpeta(ws.tmpDir());
    ASSERT_FALSE(anterior.value(kClave + s(".ERR")).isEmpty());
    ASSERT_EQ(anterior.value(kClave + s(".TXT")), "0947 ERROR\r\n");

    // Thirteen balance boxes without their detail: a list of more than a kilobyte.
    db->Execute(s("UPDATE DET SET I_VALOR='1' WHERE CASILLA='877'"));
    for (const char* casilla :
        { "361", "362", "367", "364", "365", "404", "405", "407", "408", "380", "381", "382", "383" })
        agregarFila(*db, s("DET"),
            { { s("CASILLA"), QString::fromLatin1(casilla) }, { s("I_VALOR"), s("100") },
                { s("idcasilla"), s("01") }, { s("cNumero"), s("000000") } });
    constexpr qint64 limite = 700;
    // The whole settings file must fit under the limit, so that only the list's write runs into
    // it.
    ASSERT_LT(QFileInfo(ws.iniPath()).size(), limite); // the settings are rewritten whole
    const Corrida r = ejecutar(ws, s("deccheck"), { lineaComando() }, s("run"), limite);
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(r.error.contains(s("No se pudo escribir el archivo ") + rutaErr())) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains(s("Revisar el archivo"))) << r.error.toStdString();
    // The same files with the same bytes, so no half-written or hidden file is left behind.
    EXPECT_EQ(contenidoCarpeta(ws.tmpDir()), anterior);

    // With room on the disk the new list replaces the earlier one.
    EXPECT_EQ(revisar().estado, 0);
    EXPECT_GT(leerArchivo(rutaErr()).size(), limite);
    // Four heading lines plus one line per balance box.
    EXPECT_EQ(lineasDe(rutaErr()).size(), 4 + 13);
}

// A return that is not stored is not "consistent": the list says it is missing, the mark
// is left and the exit status says the check could not be done.
TEST_F(DeccheckTest, MissingReturnIsNeverConsistent)
{
    // Nothing was stored, so the database has no CAB or DET row for the key.
    const Corrida r = revisar();
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(lineasDe(rutaErr()).mid(4),
        QStringList { s("001) No existe la declaración grabada del formulario 0947 para el documento "
                        "20100047218 y el periodo 2015.") });
    EXPECT_EQ(leerArchivo(rutaMarca()), QByteArray("0947 ERROR\r\n"));
    EXPECT_TRUE(r.error.contains(s("No se pudo completar la revisión"))) << r.error.toStdString();
}

// A check whose detail cannot be read is reported as such; the others still run.
TEST_F(DeccheckTest, CheckThatCannotRunIsReportedAndTheOthersStillRun)
{
    // Three failures of different kinds: 877 = 4 with no vehicles, box 278 whose table is dropped
    // next, and a box 123 that holds "abc".
    grabarDeclaracion(*db, {}, { { "278", "1" }, { "877", "4" }, { "123", "abc" } });
    db->Execute(s("DROP TABLE F923REOEMP"));
    const Corrida r = revisar();
    EXPECT_EQ(r.estado, 1);
    const QStringList lineas = lineasDe(rutaErr()).mid(4);
    // Exit status 1 because two checks could not run; the vehicle line still comes first, then 278
    // and 123 in that order.
    ASSERT_EQ(lineas.size(), 3) << lineas.join(u'\n').toStdString();
    EXPECT_EQ(lineas[0], s("001") + kVehiculos);
    EXPECT_TRUE(lineas[1].startsWith(s("002) No se pudo verificar la casilla 278: Error 3078")))
        << lineas[1].toStdString();
    EXPECT_TRUE(lineas[2].startsWith(s("003) No se pudo verificar la casilla 123: Error 13")))
        << lineas[2].toStdString();
    EXPECT_EQ(leerArchivo(rutaMarca()), QByteArray("0947 ERROR\r\n"));
}

// SystemDB is written on every start, even when the database then cannot be opened.
TEST_F(DeccheckTest, WritesSystemDbEvenWhenTheDatabaseFailsToOpen)
{
    // A stale SystemDB and a database name that does not exist; the run must still rewrite
    // SystemDB to the workspace's QZ000.MDW.
    ASSERT_TRUE(win::WritePrivateProfileString(s("Options"), s("SystemDB"), s("viejo"), ws.iniPath()));
    ASSERT_TRUE(win::WritePrivateProfileString(s("Options"), s("DBName"), s("NOEXISTE.DB"), ws.iniPath()));
    const Corrida r = revisar();
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(r.error.startsWith(s("Error de Conección: "))) << r.error.toStdString();
    EXPECT_EQ(win::GetPrivateProfileString(s("Options"), s("SystemDB"), QString(), ws.iniPath()),
        ws.sysPath() + s("QZ000.MDW"));
    // A connection failure writes no list.
    EXPECT_FALSE(QFile::exists(rutaErr()));
}

} // namespace
