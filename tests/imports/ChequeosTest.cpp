// One line at a time against each kind's checks: the report lines it gets, in order, and whether
// it was stored. The golden folders carry the common cases; these are the edges.
#include "ImportacionFixture.h"

namespace
{

// One import case: which dialog runs with what arguments, which file it reads, the lines written
// to it, and what the last line must produce.
struct Linea {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* nombre;
    const char* dialogo;
    // First text argument to importar; empty for most kinds, and a box number such as 128 or 317
    // for others.
    const char* texto1;
    // Extra arguments passed to importar after texto1.
    QList<basic::Variant> extras;
    // Each line is written alone to this file before its import.
    const char* archivo;
    QStringList lineas; // the last one is judged; the ones before it are imported first
    QStringList mensajes; // the ends of the last line's report lines
    // True means the last import must reject no row; false means it must reject exactly one.
    bool aceptada;
};

// Adds nothing to ImportacionTest; it gives these tests their own fixture name.
class ChequeosTest : public ImportacionTest
{
};

TEST_F(ChequeosTest, CadaLineaConSusMensajes)
{
    const QString gr = QStringLiteral("GASTOSREP.TXT");
    // g and a hold the extra arguments shared by the expense cases and the rental cases.
    const QList<basic::Variant> g { QString(), "3" };
    const QList<basic::Variant> a { QString(), "11" };
    // Twelve pipes form the empty trailing fields of a rental line.
    const QString e12(12, u'|');
    // clang-format off
    const Linea casos[] = {
        {"gasto: RUC ya guardado con importe 0", "frmImportarGastoPresent", "", g, "GASTOSREP.TXT",
            {kOtro + "|Andina|10|", kOtro + "|Andina|0|"}, {"El importe de gasto debe ser mayor a cero."}, false},
        {"gasto: texto en el importe", "frmImportarGastoPresent", "", g, "GASTOSREP.TXT",
            {kOtro + "|Andina|abc|"}, {"El importe de gasto debe ser mayor a cero."}, false},
        {"exportacion: DAM de 17 digitos", "frmImportarGastoPresent", "", {QString(), "5"}, "EXPORTACIONES.TXT",
            {"01/01/2015|12345678901234567|1|1|1|"},
            {"La longitud del número de DAM debe ser de 18 caracteres numericos"}, false},
        {"128: mes 00 del periodo", "frmImportarGastoPresent", "128", {QString(), "8"}, "128.TXT",
            {"201500|1||||||"}, {"El periodo no es valido"}, false},
        {"128: abril del año siguiente", "frmImportarGastoPresent", "128", {QString(), "8"}, "128.TXT",
            {"201604|1||||||"}, {}, true},
        {"128: año posterior", "frmImportarGastoPresent", "128", {QString(), "8"}, "128.TXT",
            {"201701|1||||||"}, {"El periodo no es valido"}, false},
        {"131: importe vacio", "frmImportarGastoPresent", "131", {QString(), "9"}, "131.TXT",
            {"201503||"}, {"El importe  no es valido."}, false},
        {"317: fila 2.5 pasa y va a la fila 2", "frmImportarGastoPresent", "317", {QString(), "6"}, "317.TXT",
            {"2.5|1|1|1|1|1|1|1|1|1|"}, {}, true},
        {"alquiler: tipo 5", "frmImportarGastoPresent", "", a, "ALQUILERES.TXT",
            {"5|" + kOtro + "|1200|1|1|ABC|" + e12},
            {"El tipo de documento no es válido.", "El número de documento es inválido"}, false},
        {"alquiler: RUC de 10 digitos", "frmImportarGastoPresent", "", a, "ALQUILERES.TXT",
            {"6|2060177889|1200|1|1|ABC|" + e12}, {"El número de documento es inválido"}, false},
        {"alquiler: renta vacia", "frmImportarGastoPresent", "", a, "ALQUILERES.TXT",
            {"6|" + kOtro + "||1|1|ABC|" + e12}, {"El monto del alquiler debe ser un numero entero."}, false},
        {"alquiler: placa de 8", "frmImportarGastoPresent", "", a, "ALQUILERES.TXT",
            {"6|" + kOtro + "|1200|1|1|ABCD1234|" + e12}, {"El número de placa no puede ser de más de 7 caracteres."}, false},
        {"alquiler: tipo de bien 1x", "frmImportarGastoPresent", "", a, "ALQUILERES.TXT",
            {"6|" + kOtro + "|1200|1x|1|ABC|" + e12}, {"El tipo de bien debe ser 1, 2 o 3."}, false},
        {"alquiler: predio sin zona ni via", "frmImportarGastoPresent", "", a, "ALQUILERES.TXT",
            {"6|" + kOtro + "|1200|2|||150101||||||||||||"}, {"Debe ingresar la zona y/o  la vía."}, false},
        {"socio: tipo 4 con tipo de documento", "frmImportarSocios", "", {"0"}, "SOCIOS.txt",
            {"4|6|" + kOtro + "|Foreign||9249|10|01/01/2012|"}, {"No debe Registrar Tipo de documento."}, false},
        {"socio: 050 sin punto", "frmImportarSocios", "", {"0"}, "SOCIOS.txt",
            {"2|6|" + kOtro + "|Andina|||050|01/01/2012|"}, {"El Porcentaje debe tener máximo 2 decimales."}, false},
        {"socio: 100 entero pasa", "frmImportarSocios", "", {"0"}, "SOCIOS.txt",
            {"2|6|" + kOtro + "|Andina|||100|01/01/2012|"}, {}, true},
        {"socio: suma 95 y una linea de 10", "frmImportarSocios", "", {"0"}, "SOCIOS.txt",
            {"2|6|" + kOtro + "|Andina|||95|01/01/2012|", "2|6|20130371281|Sur|||10|01/01/2012|"},
            {"La sumatoria de los porcentajes ingresados de  todos los socios  supera el máximo permitido."}, false},
        {"socio: ya guardado con 100, se actualiza a 60", "frmImportarSocios", "", {"0"}, "SOCIOS.txt",
            {"2|6|" + kOtro + "|Andina|||100|01/01/2012|", "02|6|" + kOtro + "|Andina Nueva|||60|01/01/2012|"},
            {"Ya existe el tipo y número de documento. Se está actualizando el existente"}, true},
        {"contraparte: 11550 no supera 3 UIT", "frasiscasillasefimp", "", {"301"}, "301.TXT",
            {"6|" + kOtro + "|0||||Andina|11550|"}, {"El Saldo debe ser Mayor a 3 UIT"}, false},
        {"contraparte: 099 es el consolidado", "frasiscasillasefimp", "", {"301"}, "301.TXT",
            {"99||0|||||100|", "099||0|||||200|"},
            {"Ya existe el tipo y número de documento. Se está actualizando el existente"}, true},
        {"contraparte: tipo 1 con indicador 0", "frasiscasillasefimp", "", {"301"}, "301.TXT",
            {"1|12345678|0|Perez||Juan||20000|"}, {"Debe consignar Nombres"}, false},
    };
    // clang-format on
    for (const Linea& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Empties every temporary table the cases write to, so a row stored by one case cannot
        // trigger a duplicate or a total check in the next.
        for (const char* t : { "TMPF945GASREP", "TMPF947EXPORTA", "TMPACTA", "TMPF947ALQUILER",
                 "TMPF915SOCIOS", "TMPF915CASEF" })
            shared::db().ExecuteRaw(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        const QString nombre = QString::fromLatin1(c.dialogo);
        // Every line but the last is imported first, each through its own file and its own dialog
        // run.
        for (int i = 0; i + 1 < c.lineas.size(); ++i) {
            archivo(QString::fromLatin1(c.archivo), { c.lineas.at(i) });
            importar(nombre, QString::fromLatin1(c.texto1), c.extras, QString::fromLatin1(c.archivo));
        }
        // Messages are cleared only now, so the report examined below comes from the last line
        // alone.
        mensajes.clear();
        archivo(QString::fromLatin1(c.archivo), { c.lineas.last() });
        importar(nombre, QString::fromLatin1(c.texto1), c.extras, QString::fromLatin1(c.archivo));
        const QStringList reporte = mensajesReporte();
        // The counts must match exactly, so an extra message fails the case; the whole report is
        // printed on failure.
        ASSERT_EQ(reporte.size(), c.mensajes.size()) << reporte.join(u'\n').toStdString();
        for (int i = 0; i < reporte.size(); ++i)
            EXPECT_TRUE(reporte.at(i).endsWith(c.mensajes.at(i))) << reporte.at(i).toStdString();
        EXPECT_EQ(ultima.conteo.rechazados, c.aceptada ? 0 : 1);
    }
}

TEST_F(ChequeosTest, LoQueSeGuardaEsLoQueSeJuzgo)
{
    // A partner type written with one digit finds the stored two-digit row, and the update
    // replaces its percentage.
    archivo("SOCIOS.txt",
        { "02|6|" + kOtro + "|Andina|||70|01/01/2012|", "2|6|" + kOtro + "|Andina Dos|||80|01/01/2012|" });
    // Both lines go in one import, and the second replaces the row the first stored.
    importar(QStringLiteral("frmImportarSocios"), QString(), { "0" }, "SOCIOS.txt");
    // The stored tipo_socio keeps the first line's two-digit 02, the name is upper-cased, and the
    // percentage is the second line's 80.
    EXPECT_EQ(filas(QStringLiteral("SELECT tipo_socio, des_nom_razon, porcentaje FROM TMPF915SOCIOS")),
        QStringList { "02|ANDINA DOS|80" });

    // A 2.5 row goes to row 2 of the grid; a code 06 is stored as the document type 6.
    archivo("ALQUILERES.TXT", { "06|" + kOtro + "|1200|01|01|ABC|||||||||||||" });
    // Uses the annex code 11, the same extra argument the rental cases pass.
    anexo(QStringLiteral("11"), "ALQUILERES.TXT");
    // The 06 comes back as 6, and the 01 fields for tip_bien and des_bien as 1.
    EXPECT_EQ(filas(QStringLiteral("SELECT tipo_doc, tip_bien, des_bien FROM TMPF947ALQUILER")),
        QStringList { "6|1|1" });

    // Months of box 131 do not touch those of box 128, and the amount is stored as judged.
    shared::db().ExecuteRaw(
        QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist) VALUES ('201503', '77', '4')"));
    // The amount carries a leading plus sign.
    archivo("131.TXT", { "201503|+1500|" });
    anexo(QStringLiteral("9"), "131.TXT", QStringLiteral("131"));
    // The imported row gets tipo_asist 9, the annex code passed, saluti 1500 with the sign dropped
    // and factor 1; the row placed directly keeps its empty factor.
    EXPECT_EQ(
        filas(QStringLiteral("SELECT per_pag, saluti, tipo_asist, factor FROM TMPACTA ORDER BY tipo_asist")),
        (QStringList { "201503|77|4|", "201503|1500|9|1" }));
}

} // namespace
