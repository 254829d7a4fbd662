// Amounts of every import kind against the width of the column they are stored in: the longest
// that fits is stored as its digits, a longer one is a rejected line whose report names the field
// while the file's other line is stored, and an amount written in exponent form is never taken.
#include "ImportacionFixture.h"

#include "shared/DetalleAsistentes.h"

#include <functional>

namespace
{

const QString kDoce(12, u'|');

struct Campo {
    const char* nombre;
    const char* dialogo;
    const char* texto1;
    QList<basic::Variant> extras;
    const char* archivo;
    QString linea; // "%1" where the amount goes
    QString otra; // a good line of the same file
    int ancho; // the longest amount the kind takes
    QString mensajeLargo; // the end of the report line of a longer one
    std::function<QString()> guardado; // what the line left stored ("" when nothing)
    std::function<QString()> otraGuardada;
};

QString valor(const QString& sql)
{
    const auto f = shared::db().QueryRaw(sql);
    return f.isEmpty() || f.first().first().isNull() ? QString() : f.first().first().toString();
}

std::function<QString()> columna(const char* sql)
{
    return [s = QString::fromUtf8(sql)] { return valor(s); };
}

std::function<QString()> celda(int fila, int col)
{
    return [=] { return shared::gaImporta(fila, col); };
}

class ImportesTest : public ImportacionTest
{
};

TEST_F(ImportesTest, CadaImporteCabeEnSuColumnaOLaLineaSeRechaza)
{
    const QList<basic::Variant> anexo3 { QString(), "3" };
    const QList<basic::Variant> anexo5 { QString(), "5" };
    const QString largo = QString::fromUtf8(" no puede tener más de 15 caracteres.");
    // clang-format off
    const Campo campos[] = {
        {"gasto", "frmImportarGastoPresent", "", anexo3, "GASTOSREP.TXT",
            kOtro + "|Andina|%1|", kTercero + "|Sur|10|", 15, "El importe de gasto" + largo,
            columna("SELECT mto_anual FROM TMPF945GASREP WHERE nro_doc = '20601778891'"),
            columna("SELECT mto_anual FROM TMPF945GASREP WHERE nro_doc = '20130371281'")},
        {"exportacion: DAM", "frmImportarGastoPresent", "", anexo5, "EXPORTACIONES.TXT",
            "01/01/2015|123456789012345678|%1|123|10|", "02/01/2015|123456789012345679|20|124|20|", 15,
            "El importe de la DAM" + largo,
            columna("SELECT mto_dam FROM TMPF947EXPORTA WHERE num_factura = '00000123'"),
            columna("SELECT mto_dam FROM TMPF947EXPORTA WHERE num_factura = '00000124'")},
        {"exportacion: factura", "frmImportarGastoPresent", "", anexo5, "EXPORTACIONES.TXT",
            "01/01/2015|123456789012345678|10|123|%1|", "02/01/2015|123456789012345679|20|124|20|", 15,
            "El importe de la factura" + largo,
            columna("SELECT mto_factura FROM TMPF947EXPORTA WHERE num_factura = '00000123'"),
            columna("SELECT mto_factura FROM TMPF947EXPORTA WHERE num_factura = '00000124'")},
        {"317: campo 2", "frmImportarGastoPresent", "317", {QString(), "6"}, "317.TXT",
            "1|%1|0|0|0|0|0|0|0|0|", "2|5|0|0|0|0|0|0|0|0|", 15, "El importe del campo 2" + largo,
            celda(1, 1), celda(2, 1)},
        {"328: campo 9", "frmImportarGastoPresent", "328", {QString(), "7"}, "328.TXT",
            "1|0|0|0|0|0|0|0|%1|0|", "2|0|0|0|0|0|0|0|5|0|", 15, "El importe del campo 9" + largo,
            celda(1, 8), celda(2, 8)},
        {"128: campo 2", "frmImportarGastoPresent", "128", {QString(), "8"}, "128.TXT",
            "201503|%1||||||", "201504|5||||||", 15, "El importe del campo 2" + largo,
            columna("SELECT saluti FROM TMPACTA WHERE per_pag = '201503'"),
            columna("SELECT saluti FROM TMPACTA WHERE per_pag = '201504'")},
        {"128: campo 7", "frmImportarGastoPresent", "128", {QString(), "8"}, "128.TXT",
            "201503||||||%1|", "201504||||||5|", 15, "El importe del campo 7" + largo,
            columna("SELECT pago_r FROM TMPACTA WHERE per_pag = '201503'"),
            columna("SELECT pago_r FROM TMPACTA WHERE per_pag = '201504'")},
        {"131", "frmImportarGastoPresent", "131", {QString(), "9"}, "131.TXT",
            "201503|%1|", "201504|5|", 15, "El importe del campo 2" + largo,
            columna("SELECT saluti FROM TMPACTA WHERE per_pag = '201503'"),
            columna("SELECT saluti FROM TMPACTA WHERE per_pag = '201504'")},
        {"alquiler", "frmImportarGastoPresent", "", {QString(), "11"}, "ALQUILERES.TXT",
            "6|" + kOtro + "|%1|1|1|ABC|" + kDoce, "6|" + kTercero + "|500|1|1|XYZ|" + kDoce, 15,
            "El monto del alquiler" + largo,
            columna("SELECT mto_alquiler FROM TMPF947ALQUILER WHERE nro_doc = '20601778891'"),
            columna("SELECT mto_alquiler FROM TMPF947ALQUILER WHERE nro_doc = '20130371281'")},
        {"contraparte: saldo", "frasiscasillasefimp", "", {"301"}, "301.TXT",
            "6|" + kOtro + "|0||||Andina|%1|", "6|" + kTercero + "|0||||Sur|50000|", 12,
            QString::fromUtf8("El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas"),
            columna("SELECT saldo FROM TMPF915CASEF WHERE nro_doc = '20601778891'"),
            columna("SELECT saldo FROM TMPF915CASEF WHERE nro_doc = '20130371281'")},
    };
    // clang-format on
    for (const Campo& c : campos) {
        const QString mayor(c.ancho, u'9');
        const struct {
            const char* nombre;
            QString importe;
            QString guardado; // empty: the line is rejected
        } importes[] = {
            { "el mas largo que cabe", mayor, mayor },
            { "un digito mas", QString(c.ancho + 1, u'9'), QString() },
            { "20 digitos", QStringLiteral("99999999999999999999"), QString() },
            { "1e20", QStringLiteral("1e20"), QString() },
        };
        for (const auto& i : importes) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + i.nombre);
            for (const char* t :
                { "TMPF945GASREP", "TMPF947EXPORTA", "TMPACTA", "TMPF947ALQUILER", "TMPF915CASEF" })
                shared::db().ExecuteRaw(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
            mensajes.clear();
            archivo(QString::fromLatin1(c.archivo), { c.linea.arg(i.importe), c.otra });
            importar(QString::fromLatin1(c.dialogo), QString::fromLatin1(c.texto1), c.extras,
                QString::fromLatin1(c.archivo));
            ASSERT_TRUE(ultima.completa) << (mensajes.count() ? mensajes.last().text.toStdString() : "");
            EXPECT_EQ(c.guardado(), i.guardado);
            EXPECT_FALSE(c.otraGuardada().isEmpty());
            EXPECT_EQ(ultima.conteo.agregados, i.guardado.isEmpty() ? 1 : 2);
            EXPECT_EQ(ultima.conteo.rechazados, i.guardado.isEmpty() ? 1 : 0);
            const QStringList reporte = mensajesReporte();
            if (i.guardado.isEmpty()) {
                ASSERT_FALSE(reporte.isEmpty());
                if (i.importe != QLatin1String("1e20"))
                    EXPECT_TRUE(reporte.last().endsWith(c.mensajeLargo)) << reporte.last().toStdString();
            } else {
                EXPECT_TRUE(reporte.isEmpty()) << reporte.join(u'\n').toStdString();
            }
        }
    }
}

// Amounts are stored as the digits of the number written: no leading zeros or sign, no
// decimals of zero; so a line written with more characters than the column still fits.
TEST_F(ImportesTest, UnImporteSeGuardaConSusDigitos)
{
    archivo("GASTOSREP.TXT", { kOtro + "|Andina|+000000000000000000001500.00|" });
    anexo("3", "GASTOSREP.TXT");
    EXPECT_EQ(valor("SELECT mto_anual FROM TMPF945GASREP"), "1500");
    archivo("128.TXT", { "201503|-0000000000000000000012|00|||||" });
    anexo("8", "128.TXT", "128");
    EXPECT_EQ(valor("SELECT saluti || '/' || compen FROM TMPACTA"), "-12/0");
}

// The depreciation's percentage (field 3 of box 328) is no amount: it is kept as written, however
// many decimals it has, while it is at most 100.
TEST_F(ImportesTest, ElPorcentajeDeLaDepreciacionNoEsUnImporte)
{
    archivo("328.TXT", { "1|0|25.12345678901234567|0|0|0|0|0|0|0|" });
    anexo("7", "328.TXT", "328");
    EXPECT_EQ(shared::gaImporta(1, 2), "25.12345678901234567");
    EXPECT_EQ(ultima.conteo.rechazados, 0);
}

} // namespace
