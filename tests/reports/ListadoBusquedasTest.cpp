/*
 * Tests the lookups that turn stored codes into printed texts. Catalogue lookups run on the shared
 * database fixture: document type abbreviations, asset class names, the contract name of the
 * declaration being printed, and road and zone abbreviations. Fixed lookups need no database,
 * match their code exactly and return an empty string for any other code. NombreContrato reads the
 * globals gsRuc, gbHistRep and gsCorrel, which the contract test sets in that order and resets at
 * its end.
 */
#include "reports/ListadoBusquedas.h"
#include "reports/Listados.h"

#include "reports/EstadoReporte.h"
#include "support/ConBaseCompartida.h"

#include <gtest/gtest.h>

namespace
{

using namespace reports;

// One input code and its expected text; an empty expected text means the lookup finds nothing.
struct Caso {
    const char* entrada;
    const char* esperado;
};

class BusquedasCatalogo : public ConBaseCompartida
{
};

TEST_F(BusquedasCatalogo, TipoDeDocumentoPorSuFormaDeDosDigitos)
{
    // "6", "06" and " 6" all match the same entry, while "0" gives a fixed answer and "00" gives
    // nothing, so only catalogue codes are normalised to two digits.
    const Caso casos[] = {
        { "6", "RUC" },
        { "06", "RUC" },
        { " 6", "RUC" },
        { "1", "DNI" },
        { "7", "PASAPORTE" },
        { "5", "" }, // in the catalogue, not marked for the listings
        { "99", "CONSOLIDADO" },
        { "0", "OTROS" }, // neither is marked: fixed answers
        { "00", "" },
        { "", "" },
        { "X", "" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AbrevTipoDoc(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
}

TEST_F(BusquedasCatalogo, ClaseDeActivoCortadaA30)
{
    // "1" and "01" give the same name, cut at 30 characters; an unknown code gives a null string.
    EXPECT_EQ(NombreClaseActivo(QStringLiteral("1")), QStringLiteral("1. Ganado de trabajo y reprodu"));
    EXPECT_EQ(NombreClaseActivo(QStringLiteral("01")), QStringLiteral("1. Ganado de trabajo y reprodu"));
    EXPECT_EQ(NombreClaseActivo(QStringLiteral("77")), QString());
}

TEST_F(BusquedasCatalogo, ContratoDeLaDeclaracionImpresa)
{
    auto& db = shared::db();
    // %1 is the table, %2 an extra column placed before semana and %3 its value; the current table
    // takes neither, the history table takes CORREL '002'.
    const QString sql
        = QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2semana, "
                         "cod_contrato, des_contrato) VALUES (6, ?, '2015', '0947', %3 1, ?, ?)");
    // The stored name has blanks at both ends, which the lookup trims.
    db.Execute(sql.arg(QStringLiteral("F947COLCAB"), QString(), QString()),
        { QStringLiteral("20100047218"), QStringLiteral("C1"), QStringLiteral("  CONSORCIO NORTE ") });
    db.Execute(sql.arg(QStringLiteral("HF947COLCAB"), QStringLiteral("CORREL, "), QStringLiteral("'002',")),
        { QStringLiteral("20100047218"), QStringLiteral("C1"), QStringLiteral("CONSORCIO ENVIADO") });
    gsRuc = QStringLiteral("20100047218");
    // With gbHistRep false the current table is read; contract C2 has no row and gives an empty
    // string.
    gbHistRep = false;
    EXPECT_EQ(NombreContrato(QStringLiteral("C1")), QStringLiteral("CONSORCIO NORTE"));
    EXPECT_EQ(NombreContrato(QStringLiteral("C2")), QString());
    // With gbHistRep true the history row must also match gsCorrel: '002' finds it, '003' finds
    // nothing.
    gbHistRep = true;
    gsCorrel = QStringLiteral("002");
    EXPECT_EQ(NombreContrato(QStringLiteral("C1")), QStringLiteral("CONSORCIO ENVIADO"));
    gsCorrel = QStringLiteral("003");
    EXPECT_EQ(NombreContrato(QStringLiteral("C1")), QString());
    // Restores the current table for later tests.
    gbHistRep = false;
}

TEST_F(BusquedasCatalogo, AbreviaturasDeViaYZona)
{
    EXPECT_EQ(AbrevTipoVia(QStringLiteral("01")), QStringLiteral("AV."));
    EXPECT_EQ(AbrevTipoVia(QStringLiteral("03")), QStringLiteral("CAL"));
    EXPECT_EQ(AbrevTipoVia(QStringLiteral("12")), QStringLiteral("OTR"));
    EXPECT_EQ(AbrevTipoVia(QStringLiteral("99")), QString());
    EXPECT_EQ(AbrevTipoZona(QStringLiteral("02")), QStringLiteral("P.J"));
    EXPECT_EQ(AbrevTipoZona(QStringLiteral("99")), QString());
}

TEST(BusquedasFijas, TextosPorCodigoExacto)
{
    // A lookup function with one code and its expected text, so that several fixed lookups share
    // one loop.
    struct Fija {
        QString (*f)(const QString&);
        const char* codigo;
        const char* esperado;
    };
    // Matching is exact: "a3", "01" and " 1" find nothing, and texts keep their own blanks, as
    // "Predios " and " Distinto a predios"; B.13 and B.14 return the code itself.
    const Fija casos[] = {
        { TextoCategoriaVehiculo, "A2", "A2 : 1051 a 1500 cc" },
        { TextoCategoriaVehiculo, "A3", "A3 : 1501 a 2000 cc" },
        { TextoCategoriaVehiculo, "A4", "A4 : más de 2000 cc" },
        { TextoCategoriaVehiculo, "B.13", "B.13" },
        { TextoCategoriaVehiculo, "B.14", "B.14" },
        { TextoCategoriaVehiculo, "a3", "" },
        { TextoCategoriaVehiculo, "A5", "" },
        { TextoCondicionPropiedad, "1", "Propio" },
        { TextoCondicionPropiedad, "2", "Alquilado" },
        { TextoCondicionPropiedad, "3", "Cedido en uso" },
        { TextoCondicionPropiedad, "01", "" },
        { TextoTipoBien, "1", "Bien mueble" },
        { TextoTipoBien, "2", "Predios " },
        { TextoTipoBien, "3", " Distinto a predios" },
        { TextoTipoBien, " 1", "" },
        { TextoActividadVehiculo, "1", "Dirección" },
        { TextoActividadVehiculo, "2", "Administración" },
        { TextoActividadVehiculo, "3", "Representación" },
        { TextoActividadVehiculo, "4", "" },
    };
    for (const Fija& c : casos)
        EXPECT_EQ(c.f(QString::fromUtf8(c.codigo)), QString::fromUtf8(c.esperado)) << c.codigo;
}

TEST(BusquedasFijas, ClaseDeBienSegunSuTipo)
{
    // Class code, then type code: type 1 has classes 1 to 4, type 3 classes 1 and 2, and type 2
    // none.
    const char* casos[][3] = {
        { "1", "1", "Vehículos" },
        { "2", "1", "Naves" },
        { "3", "1", "Aeronaves" },
        { "4", "1", "Otros" },
        { "5", "1", "" },
        { "1", "3", "Concesión mínera" },
        { "2", "3", "Otros" },
        { "3", "3", "" },
        { "1", "2", "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoClaseBien(QString::fromUtf8(c[0]), QString::fromUtf8(c[1])), QString::fromUtf8(c[2]))
            << c[0] << "/" << c[1];
}

TEST(Rellenos, NuncaCortanYAgreganALoSumo80Blancos)
{
    // Padding adds blanks up to the width and never cuts a longer text; at most 80 blanks are
    // added, so "abc" padded to 100 has 83 characters.
    EXPECT_EQ(reports::RellenaDerecha(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    EXPECT_EQ(reports::RellenaIzquierda(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
    EXPECT_EQ(reports::RellenaDerecha(QStringLiteral("abcdef"), 3), QStringLiteral("abcdef"));
    EXPECT_EQ(reports::RellenaIzquierda(QStringLiteral("abc"), 100).size(), 83);
}

} // namespace
