// The trial-balance tab of the return window: the chart at opening, the sums into boxes 240
// to 243, "&Eliminar", the question of "&Importar" and the guard of "&Detalle".
#include "BalanceFixture.h"

#include "returnform/AbrirDeclaracionPrueba.h"
#include "returnform/EstadoDeclaracion.h"

TEST_F(BalanceTest, UnaDeclaracionNuevaTieneElPlanDosSinCuentaDeResultadoYTodoEnCero)
{
    EXPECT_FALSE(f->frame(QStringLiteral("FraPlan")).Enabled());
    EXPECT_TRUE(f->OptPlan(2).Value());
    EXPECT_EQ(returnform::estado::gsPlan, QStringLiteral("2"));

    QStringList codigos;
    for (const auto& r : db().QueryRaw(QStringLiteral("SELECT codigo FROM TMPF947BALANCE ORDER BY rowid")))
        codigos << texto(r[0]);
    const auto chart = db().QueryRaw(
        QStringLiteral("SELECT count(*) FROM F925BALCUEN WHERE plan = '2' AND formulario = '0947'"));
    EXPECT_EQ(codigos.size() + 1, int(basic::CDbl(chart[0][0])));
    EXPECT_FALSE(codigos.contains(QStringLiteral("89")));
    QStringList ordenados = codigos;
    ordenados.sort();
    EXPECT_EQ(codigos, ordenados);

    EXPECT_EQ(f->grid(QStringLiteral("grdBalanceAPP")).Columns(QStringLiteral("saldos_ini_d")).FooterText(),
        QStringLiteral("0"));
    // Right after the load, before a taxpayer is chosen (which empties the boxes), the result
    // boxes read 0.
    f.reset();
    auto g = AbrirDeclaracionPrueba(0, QString());
    for (int n = 240; n <= 243; ++n)
        EXPECT_EQ(g->txtValor(n).Text(), QStringLiteral("0")) << n;
}

TEST_F(BalanceTest, LasCasillasDelResultadoSalenDeLasSumasDeCadaPar)
{
    struct Caso {
        const char* activo;
        const char* pasivo;
        const char* perdidas;
        const char* ganancias;
        const char* casillas;
    };
    const Caso casos[] = {
        { "1500", "1000", "800", "300", "0/500/0/500" },
        { "1000", "1500", "300", "800", "500/0/500/0" },
        { "700", "700", "", "", "0/0/0/0" },
    };
    for (const Caso& c : casos) {
        // Spread over two accounts: the sums, not single rows, decide.
        poner(QStringLiteral("101"), QStringLiteral("cuenta_bal_a"), QString::fromLatin1(c.activo));
        poner(QStringLiteral("102"), QStringLiteral("cuenta_bal_p"), QString::fromLatin1(c.pasivo));
        poner(QStringLiteral("6011"), QStringLiteral("result_nat_p"), QString::fromLatin1(c.perdidas));
        poner(QStringLiteral("6012"), QStringLiteral("result_nat_g"), QString::fromLatin1(c.ganancias));
        f->TotalizaBalance();
        EXPECT_EQ(boxes(), QString::fromLatin1(c.casillas)) << c.activo << " " << c.pasivo;
        EXPECT_EQ(
            f->grid(QStringLiteral("grdBalanceAPP")).Columns(QStringLiteral("cuenta_bal_a")).FooterText(),
            QString::fromLatin1(c.activo));
    }
}

TEST_F(BalanceTest, EliminarPreguntaYDejaElPlanSinMontos)
{
    poner(QStringLiteral("101"), QStringLiteral("cuenta_bal_a"), QStringLiteral("900"));
    f->TotalizaBalance();
    const QStringList antes = volcar(QStringLiteral("TMPF947BALANCE"));

    mensajes.answer(win::vbNo);
    f->CmdEliminar_Click();
    EXPECT_EQ(mensajes.last().text,
        QString::fromUtf8("¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n"));
    EXPECT_EQ(mensajes.last().defaultAnswer, win::vbNo);
    EXPECT_EQ(volcar(QStringLiteral("TMPF947BALANCE")), antes);
    EXPECT_EQ(boxes(), QStringLiteral("0/900/0/0"));

    mensajes.answer(win::vbYes);
    f->CmdEliminar_Click();
    EXPECT_EQ(fila(QStringLiteral("101")).at(10), QStringLiteral("<null>"));
    EXPECT_EQ(boxes(), QStringLiteral("0/0/0/0"));
    EXPECT_EQ(f->grid(QStringLiteral("grdBalanceAPP")).Columns(QStringLiteral("cuenta_bal_a")).FooterText(),
        QStringLiteral("0"));
    EXPECT_EQ(volcar(QStringLiteral("TMPF947BALANCE")).size(), antes.size());
}

TEST_F(BalanceTest, ImportarPreguntaSoloCuandoYaHayBalance)
{
    // No amounts yet: the import opens at once.
    modales.expectAndClose();
    f->cmdImportar_Click();
    EXPECT_EQ(mensajes.count(), 0u);

    // A second import in the same window asks, even when the first changed nothing.
    mensajes.answer(win::vbNo);
    f->cmdImportar_Click();
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text,
        QString::fromUtf8(
            "La información del balance de comprobación se modificará. ¿Desea procesar el archivo?"));
    EXPECT_EQ(mensajes.last().title, QStringLiteral("Confirmar"));
    EXPECT_EQ(mensajes.last().defaultAnswer, win::vbNo);
    EXPECT_EQ(modales.opened().size(), 1u);

    // After a confirmed "&Eliminar" the question goes away again.
    mensajes.answer(win::vbYes);
    f->CmdEliminar_Click();
    mensajes.clear();
    modales.expectAndClose();
    f->cmdImportar_Click();
    EXPECT_EQ(mensajes.count(), 0u);
}

TEST_F(BalanceTest, DetalleSinFilaActualLoDice)
{
    db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF947BALANCE"));
    f->lista(QStringLiteral("grdBalanceAPP")).dta->Refresh();
    f->cmdDetalleBalance_Click();
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, QStringLiteral("Tiene que seleccionar el registro a modificar."));
    EXPECT_EQ(mensajes.last().title, QStringLiteral("Error"));
    // With no rows "&Eliminar" asks nothing.
    f->CmdEliminar_Click();
    EXPECT_EQ(mensajes.count(), 1u);
}

// A stored return opens with its stored amounts laid over the chart, and their sums in the
// footers and boxes 240 to 243; an account missing from the chart and the result row add nothing.
TEST_F(BalanceTest, UnaDeclaracionGuardadaAbreConLasSumasDeSusMontos)
{
    db().Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES (6, ?, '2015', "
                                "'0947')"),
        { kRuc });
    db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                                "VALUES (6, ?, '2015', '0947', '870', '2')"),
        { kRuc });
    const std::tuple<const char*, const char*, const char*> guardadas[] = {
        { "101", "cuenta_bal_a", "1500" },
        { "102", "cuenta_bal_p", "1000" },
        { "999999", "cuenta_bal_a", "5000" }, // not in the chart
        { "89", "result_nat_p", "7" }, // the result row, written from the boxes on saving
    };
    for (const auto& [codigo, columna, monto] : guardadas)
        db().Execute(QStringLiteral("INSERT INTO F947BALANCE (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, codigo, %1) "
                                    "VALUES (6, ?, '2015', '0947', ?, ?)")
                         .arg(QLatin1String(columna)),
            { kRuc, QString::fromLatin1(codigo), QString::fromLatin1(monto) });
    f.reset();
    f = AbrirDeclaracionPrueba(1, kRuc);
    EXPECT_TRUE(f->OptPlan(2).Value());
    EXPECT_EQ(fila(QStringLiteral("101")).at(10), QStringLiteral("1500"));
    const ui::DataGrid& g = f->grid(QStringLiteral("grdBalanceAPP"));
    EXPECT_EQ(g.Columns(QStringLiteral("cuenta_bal_a")).FooterText(), QStringLiteral("1500"));
    EXPECT_EQ(g.Columns(QStringLiteral("cuenta_bal_p")).FooterText(), QStringLiteral("1000"));
    EXPECT_EQ(g.Columns(QStringLiteral("result_nat_p")).FooterText(), QStringLiteral("0"));
    EXPECT_EQ(boxes(), QStringLiteral("0/500/0/0"));
}
