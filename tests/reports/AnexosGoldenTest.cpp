// The annex part of the return report ("Con Anexos"), byte for byte against
// tests/golden/reports, and the order of its pages under each chart.

#include "ReporteGolden.h"

#include "reports/PaginasAnexos.h"
#include "reports/TrabajoImpresion.h"
#include "support/ScriptedMessages.h"

#include "basic/Strings.h"

#include <QFile>

namespace
{

class AnexosGolden : public ReporteGolden, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AnexosGolden, ReporteIgualAlGolden)
{
    support::ScriptedMessages mensajes;
    const QString caso = QString::fromLatin1(GetParam());
    compararConGolden(caso, imprimir(caso));
    EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.boxes().front();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casos, AnexosGolden, ::testing::Values(
    "anexos-completa",      // chart 2, every annex filled once: 13-digit, negative and zero amounts, a 29.60 rate
    "anexos-plan1-vacia",   // chart 1 with nothing stored: only the fixed pages, blank amounts, totals of 0
    "anexos-en-el-limite",  // every list at its page break (50 and 51 rows, 4 and 2 blocks a page)
    "anexos-enviada",       // sent return 002 beside 001 and the stored return
    "anexos-nulos"),        // Nulls in every annex table print blank and the report goes on
    NombreDeCaso);
// clang-format on

} // namespace

namespace
{

// The first bold text of every page of the annex part (after its portrait tag), in order;
// pages without one (continuations) are left out.
QStringList TitulosAnexos(const QByteArray& reporte)
{
    const QStringList lineas = basic::FromWindows1252(reporte).split(QStringLiteral("\r\n"));
    const qsizetype inicio = lineas.lastIndexOf(QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
    QStringList titulos;
    QString pagina;
    for (qsizetype i = inicio; i >= 0 && i < lineas.size(); ++i) {
        const QStringList c = lineas[i].split(u'|');
        if (c.size() < 8 || c[0] != u"pPos" || c[4] != u"True" || c[6] == pagina)
            continue;
        pagina = c[6];
        titulos << c[3].left(c[3].indexOf(u'(') > 0 ? c[3].indexOf(u'(') : c[3].size()).trimmed();
    }
    return titulos;
}

class OrdenAnexos : public ReporteGolden
{
};

// The routines run in the driver's order: the additions and deductions with their bases,
// lists, losses and split; the asset pages of the chart and the monthly payments; the
// counterparties of the chart's boxes; the box details; the concession annexes.
TEST_F(OrdenAnexos, PlanEmpresarialYPlanRevisado)
{
    support::ScriptedMessages mensajes;
    const QStringList comunes {
        QStringLiteral("I.-  ASISTENTE DE LA CASILLA 103"),
        QStringLiteral("DETALLE DE LA CASILLA 103 - EXCESO DE REMUNERACIONES DEL DIRECTORIO"),
        QStringLiteral("DETALLE DE LA CASILLA 103 - EXCESO DE GASTOS RECREATIVOS"),
        QStringLiteral("II.-  ASISTENTE DE LA CASILLA 105"),
        QStringLiteral("III.- DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 103"),
        QStringLiteral("IV.-DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 105"),
        QStringLiteral("V.-  ASISTENTE DE LA CASILLA 108"),
        QStringLiteral("VI.- ASISTENTE DE LA CASILLA 461"),
    };
    const QStringList pagos { QStringLiteral("XI .-  ASISTENTE DE LA CASILLA 126"),
        QStringLiteral("XII.-  ASISTENTE DE LA CASILLA 128"), QStringLiteral("ASISTENTE DE LA CASILLA 131") };
    const QStringList concesiones { QStringLiteral("Anexo de Hidrocarburos"),
        QStringLiteral("Anexo de Minería"), QStringLiteral("ADICIONES CONCESION :UEA-77"),
        QStringLiteral("DEDUCCIONES CONCESION :UEA-77"),
        QStringLiteral("DISTRIBUCIÓN LEGAL DE LA RENTA: CONCESIÓN UEA-77"),
        QStringLiteral("OTRAS ADICIONES Y DEDUCCIONES DE MINERIA E HIDROCARBUROS") };
    const QStringList empresarial = comunes
        + QStringList { QStringLiteral("IX.-  ASISTENTE DE LA CASILLA 380"),
              QStringLiteral("IX.-  ASISTENTE DE LA CASILLA 381"),
              QStringLiteral("IX.-  ASISTENTE DE LA CASILLA 382"),
              QStringLiteral("X .-  ASISTENTE DE LA CASILLA 383") }
        + pagos
        + QStringList { QStringLiteral("Anexo Casilla  361"), QStringLiteral("Anexo Casilla  404"),
              QStringLiteral("Anexo Casilla 123"), QStringLiteral("Anexo Casilla 136"),
              QStringLiteral("Anexo Casilla 125") }
        + concesiones;
    EXPECT_EQ(TitulosAnexos(imprimir(QStringLiteral("anexos-completa"))), empresarial);

    // Chart 1: boxes 317 and 328, and the counterparties of boxes 301..337 only.
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM DET"));
    shared::db().ExecuteRaw(QStringLiteral("UPDATE F915CASEF SET Casilla='337' WHERE Casilla='404'"));
    shared::db().ExecuteRaw(QStringLiteral("UPDATE F915CASEF SET Casilla='303' WHERE Casilla='361'"));
    casilla(QStringLiteral("870"), QStringLiteral("1"));
    reports::gbConAnexos = true;
    ASSERT_EQ(reports::pImprimirReporte(), reports::ResultadoImpresion::Completo);
    QFile f(rutaReporte());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList revisado = comunes
        + QStringList { QStringLiteral("IX.-  ASISTENTE DE LA CASILLA 317"),
              QStringLiteral("X .-  ASISTENTE DE LA CASILLA 328") }
        + pagos
        + QStringList { QStringLiteral("Anexo Casilla  303"), QStringLiteral("Anexo Casilla  337"),
              QStringLiteral("Anexo Casilla 123"), QStringLiteral("Anexo Casilla 136"),
              QStringLiteral("Anexo Casilla 125") }
        + concesiones;
    EXPECT_EQ(TitulosAnexos(f.readAll()), revisado);
    EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.boxes().front();
}

// The captions of the additions print their description on as many lines as its length
// asks (cut at 100, or at 90 and 180 from 200 characters on, inside a word too), then their
// legal basis; "Otros" has an empty basis line.
TEST(CaptionsAdiciones, LineasDeLaDescripcionYBaseLegal)
{
    reports::pCargaTextosAdiciones();
    const auto lineas = [](int k) { return reports::LineasCaption(reports::gaTextoRep[size_t(k)]); };
    EXPECT_EQ(lineas(39).size(), 4);
    EXPECT_TRUE(lineas(39)[0].endsWith(QStringLiteral("en tant")));
    EXPECT_TRUE(lineas(39)[1].startsWith(QStringLiteral("o signifique")));
    const QStringList dosLineas { QStringLiteral(
                                      "Gastos por la diferencia entre el valor nominal del crédito "
                                      "originado entre vinculados y el"),
        QStringLiteral("valor de transferencia a 3ros. que asuman el riesgo crediticio del deudor."),
        QStringLiteral("Base Legal: inciso s) del artículo 44º del TUO de la Ley del Impuesto a la Renta") };
    EXPECT_EQ(lineas(35), dosLineas);
    const QStringList otros { QStringLiteral("Otros"), QString() };
    EXPECT_EQ(lineas(46), otros);
    // "Base" starts the legal basis only as written: "base" inside a description does not.
    const QStringList minuscula { QStringLiteral("Sobre la base imponible"),
        QStringLiteral("Base Legal: art. 1") };
    EXPECT_EQ(
        reports::LineasCaption(QStringLiteral("Sobre la base imponible   Base Legal: art. 1")), minuscula);
}

} // namespace
