// Saving the trial balance: every working row under the return key, then the chart's result
// row from boxes 240 to 243; reopened, the amounts come back and the result row does not.
#include "BalanceFixture.h"

#include "returnform/AbrirDeclaracionPrueba.h"

TEST_F(BalanceTest, SeGuardaConSuFilaDeResultadoYVuelveAlReabrir)
{
    // Answering "Si" turns the trial balance on, which is what makes Grabar write its rows.
    preparar();
    marcar("OptActEco", 1);
    poner(QStringLiteral("101"), QStringLiteral("saldos_ini_d"), QStringLiteral("300"));
    poner(QStringLiteral("101"), QStringLiteral("cuenta_bal_a"), QStringLiteral("300"));
    poner(QStringLiteral("6011"), QStringLiteral("result_nat_g"), QStringLiteral("40"));
    // The four boxes are recomputed from the working table; 300 from account 101's balance and 40
    // from account 6011's result give 0/300/40/0.
    f->TotalizaBalance();
    ASSERT_EQ(boxes(), QStringLiteral("0/300/40/0"));
    ASSERT_TRUE(f->Grabar()) << (mensajes.count() ? mensajes.last().text.toStdString() : std::string());

    // Counts rows for the return's key: the value is bound from kRuc and read through CDbl.
    const auto cuenta = [](const char* sql) {
        return int(basic::CDbl(db().QueryRaw(QString::fromLatin1(sql), { kRuc })[0][0]));
    };
    const int trabajo
        = int(basic::CDbl(db().QueryRaw(QStringLiteral("SELECT count(*) FROM TMPF947BALANCE"))[0][0]));
    // Each working row is saved, plus the result row, hence one more.
    EXPECT_EQ(cuenta("SELECT count(*) FROM F947BALANCE WHERE DOC_ID_D = ?"), trabajo + 1);
    EXPECT_EQ(fila(QStringLiteral("101"), QStringLiteral("F947BALANCE")), fila(QStringLiteral("101")));
    const auto resultado
        = db().QueryRaw(QStringLiteral("SELECT cuenta_bal_a, cuenta_bal_p, result_nat_p, result_nat_g, "
                                       "saldos_ini_d, indica, cnumero, TIP_DOC_D, PERIODO, FORMULARIO "
                                       "FROM F947BALANCE WHERE DOC_ID_D = ? AND codigo = '89'"),
            { kRuc });
    ASSERT_EQ(resultado.size(), 1);
    // The result row carries the four box amounts in the same order as the boxes.
    EXPECT_EQ(texto(resultado[0][0]) + u'/' + texto(resultado[0][1]) + u'/' + texto(resultado[0][2]) + u'/'
            + texto(resultado[0][3]),
        QStringLiteral("0/300/40/0"));
    EXPECT_TRUE(resultado[0][4].isNull());
    EXPECT_TRUE(resultado[0][5].isNull());
    // Every saved row needs a cnumero; this one must have six characters.
    EXPECT_EQ(texto(resultado[0][6]).size(), 6);
    EXPECT_EQ(texto(resultado[0][7]) + texto(resultado[0][8]) + texto(resultado[0][9]),
        QStringLiteral("620150947"));
    EXPECT_EQ(
        cuenta("SELECT count(*) FROM F947BALANCE WHERE DOC_ID_D = ? AND (cnumero IS NULL OR cnumero = '')"),
        0);

    // Reopened: the stored amounts over the chart, the result row left out.
    f.reset();
    // The working table is emptied, so anything that shows up after reopening must come from
    // F947BALANCE.
    db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF947BALANCE"));
    auto g = AbrirDeclaracionPrueba(1, kRuc);
    EXPECT_EQ(fila(QStringLiteral("101")).at(0), QStringLiteral("300"));
    EXPECT_EQ(fila(QStringLiteral("6011")).at(13), QStringLiteral("40"));
    // Code 89 is saved but not loaded back; fila reports the missing row as "<no row>".
    EXPECT_EQ(fila(QStringLiteral("89")).at(0), QStringLiteral("<no row>"));
    EXPECT_EQ(g->txtValor(241).Text(), QStringLiteral("300"));

    // Answered "No": the stored trial balance goes and nothing is written.
    mensajes.clear();
    // Switching the option to index 0 ("No") and then saving removes the stored trial balance.
    g->opcion(QStringLiteral("OptActEco"))(0).setValue(true);
    g->Grabar();
    EXPECT_EQ(cuenta("SELECT count(*) FROM F947BALANCE WHERE DOC_ID_D = ?"), 0);
}

TEST_F(BalanceTest, SinMontosSeGuardaConSuFilaDeResultadoVacia)
{
    // Answered "Si" before any amount or total: boxes 240 to 243 still empty.
    preparar();
    marcar("OptActEco", 1);
    // The boxes are blanked so the result row is built from empty amounts.
    for (int n = 240; n <= 243; ++n)
        f->txtValor(n).setText(QString());
    ASSERT_TRUE(f->Grabar()) << (mensajes.count() ? mensajes.last().text.toStdString() : std::string());
    const auto resultado = db().QueryRaw(QStringLiteral("SELECT cuenta_bal_a, cuenta_bal_p, result_nat_p, "
                                                        "result_nat_g FROM F947BALANCE WHERE DOC_ID_D = ? AND "
                                                        "codigo = '89'"),
        { kRuc });
    ASSERT_EQ(resultado.size(), 1);
    // Empty boxes are saved as NULL, not as zero.
    for (const auto& v : resultado[0])
        EXPECT_TRUE(v.isNull());
}
