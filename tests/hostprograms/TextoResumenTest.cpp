// The lines of the summary for the forms of payment and amounts a header row can hold.
#include "hostprograms/TextoResumen.h"

#include <gtest/gtest.h>
#include <optional>

using namespace hostprograms;

namespace
{

// One fixed moment passed to every builder, so the text never depends on the clock.
const QDateTime kAhora(QDate(2016, 3, 15), QTime(9, 5, 7));

LineaComando linea()
{
    // Period "201500" ends in "00", so the flow shows it as the year alone, the PERIODO line that
    // lineasDePago looks for.
    return LineaComando::cortar(QStringLiteral("0620100047218    09472015001NC000123"));
}

// The flow lines between PERIODO and RECTIFICATORIA.
QStringList lineasDePago(const DatosResumen& d)
{
    const QStringList todas = LineasFlujo(linea(), d, kAhora);
    // If the PERIODO line is missing, indexOf gives -1 and desde becomes 0, so the slice starts at
    // the top; the loop then stops at the first RECTIFICATORIA line or at the end.
    const int desde = todas.indexOf(QStringLiteral("PERIODO        : 2015")) + 1;
    int hasta = desde;
    while (hasta < todas.size() && !todas[hasta].startsWith(QLatin1String("RECTIFICATORIA")))
        ++hasta;
    return todas.mid(desde, hasta - desde);
}

TEST(TextoResumen, PaymentLinesFollowTheFilledColumns)
{
    const QString efectivo = QStringLiteral("FORMA DE PAGO  : EFECTIVO");
    const QStringList cheque { QStringLiteral("FORMA DE PAGO  : CHEQUE"),
        QStringLiteral("BANCO          : 09 - SCOTIABANK"), QStringLiteral("NUMERO CHEQUE  : 4567") };
    struct Caso {
        const char* que;
        std::optional<QString> efectivo, cheque;
        QStringList esperado;
    };
    // A value that is empty or one blank counts as unfilled: both unfilled give cash, both filled
    // give cash then the cheque lines, and a null beside a blank gives no payment line at all.
    const QList<Caso> casos {
        { "cash filled, cheque blank", QStringLiteral("500"), QStringLiteral(" "), { efectivo } },
        { "cheque filled, cash blank", QStringLiteral(" "), QStringLiteral("500"), cheque },
        { "both blank: cash by default", QStringLiteral(""), QStringLiteral(" "), { efectivo } },
        { "both filled: cash first", QStringLiteral("1"), QStringLiteral("2"),
            QStringList { efectivo } + cheque },
        { "one Null and the other blank: no payment line", std::nullopt, QStringLiteral(" "), {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        DatosResumen d;
        d.abrevDocumento = QStringLiteral("RUC");
        d.pago.efectivo = c.efectivo;
        d.pago.cheque = c.cheque;
        // The cheque lines show the bank as its code, a dash and this name, and then the cheque
        // number.
        d.pago.banco = QStringLiteral("09");
        d.pago.nombreBanco = QStringLiteral("SCOTIABANK");
        d.pago.numeroCheque = QStringLiteral("4567");
        EXPECT_EQ(lineasDePago(d), c.esperado);
    }
}

TEST(TextoResumen, BothPaymentLinesShareTheirPlaceInThePositionedFile)
{
    DatosResumen d;
    d.pago.efectivo = QStringLiteral("1");
    d.pago.cheque = QStringLiteral("2");
    d.pago.banco = QStringLiteral("77"); // a bank the catalogue lacks
    const QStringList cuerpo = CuerpoPosicionado(linea(), d, kAhora);
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("pPos|300|2500|FORMA DE PAGO   : EFECTIVO|False|10|0|")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("pPos|300|2500|FORMA DE PAGO   : CHEQUE|False|10|0|")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("pPos|300|2750|BANCO           : 77 - |False|10|0|")));
}

TEST(TextoResumen, AmountsAreGroupedRightAlignedAndNeverCut)
{
    DatosResumen d;
    d.renta = 1000;
    d.itf = 234;
    d.rentaPagada = 123456789012345.0; // wider than its column
    const QStringList flujo = LineasFlujo(linea(), d, kAhora);
    // TOTAL is renta plus itf, 1000+234 = 1,234, grouped with commas; the paid amount, wider than
    // its column, follows with no gap in both rows rather than being cut.
    EXPECT_TRUE(flujo.contains(QStringLiteral("TOTAL             1,234123,456,789,012,345")));
    EXPECT_TRUE(flujo.contains(QStringLiteral("Renta             1,000123,456,789,012,345")));
}

TEST(TextoResumen, PeriodKeyAndPeriodShown)
{
    // A period ending in "00" keys and shows as its year; a monthly one keys as given and shows as
    // MM/YYYY.
    EXPECT_EQ(PeriodoClave(QStringLiteral("201500")), QStringLiteral("2015"));
    EXPECT_EQ(PeriodoClave(QStringLiteral("201512")), QStringLiteral("201512"));
    EXPECT_EQ(PeriodoMostrado(QStringLiteral("201500")), QStringLiteral("2015"));
    EXPECT_EQ(PeriodoMostrado(QStringLiteral("201512")), QStringLiteral("12/2015"));
    // The header query uses the type as a number (6, not "06"), the number without blanks, the
    // period key and the form.
    EXPECT_EQ(TextoConsultaCabecera(linea()),
        QStringLiteral(
            "SELECT * FROM CAB WHERE Tip_doc_d=6 AND Doc_id_d='20100047218'  AND PERIODO='2015' AND "
            "Formulario='0947'"));
}

} // namespace
