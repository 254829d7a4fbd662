// Fixed-asset boxes of the balance sheet rebuilt from the movement rows of their assistants.
#include "CalculosFixture.h"

namespace
{

// A movement row of the open return (cost or depreciation table), of the sent twin when a
// correlative is given; an empty closing balance is stored Null.
void movimiento(const char* tabla, const char* casilla, const char* clase, const char* saldoFin,
    const char* correl = nullptr)
{
    QString sql
        = QStringLiteral("INSERT INTO %1%2 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, %3casilla, "
                         "claseact, SaldoFin) VALUES (6, ?, '2015', '0947', 1, %4?, ?, ?)")
              .arg(correl ? QStringLiteral("H") : QString(), QString::fromLatin1(tabla),
                  correl ? QStringLiteral("correl, ") : QString(),
                  correl ? QStringLiteral("?, ") : QString());
    QList<basic::Variant> v { kRucPrueba };
    if (correl)
        v << QString::fromLatin1(correl);
    v << QString::fromLatin1(casilla) << QString::fromLatin1(clase)
      << (*saldoFin ? basic::Variant(QString::fromLatin1(saldoFin)) : basic::Variant::null());
    shared::db().Execute(sql, v);
}

} // namespace

// Newer chart: any change of its asset boxes rebuilds 380, 381, 382 and 383.
TEST_F(CalculosTest, ActivoFijoDelPlanEmpresarial)
{
    marcar("OptPlan", 2);
    teclear(359, QStringLiteral("5"));
    for (int n : { 380, 381, 382, 383 })
        EXPECT_EQ(caja(n), "") << n;

    movimiento("F915MOV_IME", "382", "1", "10000");
    movimiento("F915MOV_IME", "382", "3", "2500");
    movimiento("F915MOV_IME", "380", "2", "1,234,567");
    movimiento("F915MOV_IME", "381", "9", "");
    movimiento("F915MOVDA_IME", "383", "1", "800");
    movimiento("F915MOVDA_IME", "383", "4", "199.5");
    movimiento("F915MOVDA_IME", "382", "1", "777");
    teclear(359, QStringLiteral("6"));
    EXPECT_EQ(caja(382), "12,500");
    EXPECT_EQ(caja(380), "1,234,567");
    EXPECT_EQ(caja(381), "0");
    EXPECT_EQ(caja(383), "(1,000)");
}

// Older chart: boxes 317 and 328; an empty closing balance still shows the box.
TEST_F(CalculosTest, ActivoFijoDelPlanRevisado)
{
    marcar("OptPlan", 1);
    movimiento("F915MOVDA_IME", "328", "2", "");
    movimiento("F915MOV_IME", "317", "5", "4,000");
    movimiento("F915MOV_IME", "317", "10", "9999");
    teclear(300, QStringLiteral("1"));
    EXPECT_EQ(caja(317), "4,000");
    EXPECT_EQ(caja(328), "(0)");
    // The newer chart's boxes are not touched while the older chart is chosen.
    movimiento("F915MOV_IME", "382", "1", "50");
    teclear(300, QStringLiteral("2"));
    EXPECT_EQ(caja(382), "");
}

TEST_F(CalculosTest, ActivoFijoDeUnaDeclaracionEnviada)
{
    marcar("OptPlan", 2);
    movimiento("F915MOV_IME", "382", "1", "70");
    movimiento("F915MOV_IME", "382", "1", "300", "002");
    movimiento("F915MOV_IME", "382", "2", "9000", "001");
    f->bHistorico = true;
    f->sCorrel = QStringLiteral("002");
    teclear(360, QStringLiteral("1"));
    EXPECT_EQ(caja(382), "300");
}
