// The account dialog opened from the tab: the derived fields by the kind of the account, what
// Aceptar writes, and what choosing another account or Salir leave alone.
#include "BalanceFixture.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

using trialbalance::frmDetalleBalance;

namespace
{

// The sixteen fields of the dialog, "|"-joined.
QString campos(const frmDetalleBalance& d)
{
    QStringList out;
    for (int n = 0; n < 16; ++n)
        out << d.Campo(n).Text();
    return out.join(QLatin1Char('|'));
}

} // namespace

class DetalleBalanceTest : public BalanceTest
{
protected:
    // Makes `codigo` the grid's current row and opens "&Detalle" with `guion`.
    void detalle(const QString& codigo, std::function<void(frmDetalleBalance&)> guion)
    {
        ui::DataGrid& g = f->grid(QStringLiteral("grdBalanceAPP"));
        const int c = g.Columns(QStringLiteral("codigo")).ColIndex();
        int encontrada = -1;
        for (int r = 0; r < g.RowCount() && encontrada < 0; ++r)
            if (g.Columns(c).CellText(r) == codigo)
                encontrada = r;
        ASSERT_GE(encontrada, 0) << codigo.toStdString();
        g.setRow(encontrada);
        modales.expectWindow<frmDetalleBalance>(std::move(guion));
        f->cmdDetalleBalance_Click();
    }
    static QString unidos(const QStringList& l)
    {
        return l.join(QLatin1Char('|')).replace(QStringLiteral("<null>"), QString());
    }
};

TEST_F(DetalleBalanceTest, LosCamposDerivadosSiguenElTipoDeCuenta)
{
    // A chart-less account has no kind: only the IFRS pair is open.
    db().ExecuteRaw(
        QStringLiteral("INSERT INTO TMPF947BALANCE (codigo, descrip) VALUES ('ZZZ', 'Sin plan')"));
    f->lista(QStringLiteral("grdBalanceAPP")).dta->Refresh();

    struct Caso {
        const char* codigo;
        std::vector<std::pair<int, const char*>> tecleado; // field n (0-15), text
        const char* campos; // the sixteen fields after typing
        std::vector<int> cerrados; // fields left disabled
    };
    const Caso casos[] = {
        { "101", { { 0, "100" }, { 2, "50" }, { 3, "30" } }, "100||50|30|150|30|120|0|||120|0||||",
            { 4, 5, 6, 7, 10, 11, 12, 13 } },
        // Transfers move a debit balance to the liabilities side.
        { "102", { { 0, "100" }, { 9, "150" } }, "100||||100|0|100|0||150|0|50||||", { 12, 13 } },
        { "6011", { { 2, "10" }, { 3, "40" } }, "||10|40|10|40|0|30|||||0|30||", { 0, 1, 10, 11 } },
        { "ZZZ", { { 14, "7" } }, "||||||||||||||7|", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 } },
    };
    for (const Caso& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        detalle(codigo, [&](frmDetalleBalance& d) {
            EXPECT_EQ(basic::Trim(d.cboCuentas->Text().left(6)), codigo);
            for (const auto& [n, t] : c.tecleado)
                d.Campo(n).setText(QString::fromLatin1(t));
            EXPECT_EQ(campos(d), QString::fromLatin1(c.campos)) << c.codigo;
            for (int n : c.cerrados)
                EXPECT_FALSE(d.Campo(n).Enabled()) << c.codigo << " field " << n;
            EXPECT_TRUE(d.Campo(14).Enabled());
            const int antes = d.cboCuentas->ListIndex();
            d.CmdGrabar->setValue(true);
            // Aceptar moves on to the next account, or stays on the last one.
            EXPECT_EQ(d.cboCuentas->ListIndex(), std::min(antes + 1, d.iNumCuentas() - 1));
            d.cmdCerrar->setValue(true);
        });
        EXPECT_EQ(unidos(fila(codigo)), QString::fromLatin1(c.campos)) << c.codigo;
    }
    // The tab's sums follow what the dialog wrote.
    EXPECT_EQ(boxes(), QStringLiteral("0/70/30/0"));

    // Reopened, the dialog shows what was stored.
    detalle(QStringLiteral("101"), [](frmDetalleBalance& d) {
        EXPECT_EQ(campos(d), QStringLiteral("100||50|30|150|30|120|0|||120|0||||"));
        d.cmdCerrar->setValue(true);
    });
}

TEST_F(DetalleBalanceTest, SinAceptarNadaSeGuarda)
{
    const QStringList antes = volcar(QStringLiteral("TMPF947BALANCE"));
    detalle(QStringLiteral("101"), [](frmDetalleBalance& d) {
        d.txtSaldoIni(0).setText(QStringLiteral("500"));
        // Another account: the amounts typed are dropped.
        d.cboCuentas->setListIndex(d.cboCuentas->ListIndex() + 1);
        EXPECT_EQ(d.txtSaldoIni(0).Text(), QString());
        d.txtSaldoIni(0).setText(QStringLiteral("600"));
        d.cmdCerrar->setValue(true);
    });
    EXPECT_EQ(volcar(QStringLiteral("TMPF947BALANCE")), antes);
}

TEST_F(DetalleBalanceTest, AceptarEnLaUltimaCuentaSeQuedaEnElla)
{
    const QString ultima
        = texto(db().QueryRaw(QStringLiteral("SELECT max(codigo) FROM TMPF947BALANCE"))[0][0]);
    detalle(ultima, [&](frmDetalleBalance& d) {
        ASSERT_EQ(d.cboCuentas->ListIndex(), d.iNumCuentas() - 1);
        d.Campo(14).setText(QStringLiteral("5"));
        d.CmdGrabar->setValue(true);
        EXPECT_EQ(d.cboCuentas->ListIndex(), d.iNumCuentas() - 1);
        EXPECT_EQ(d.Campo(14).Text(), QStringLiteral("5"));
        d.cmdCerrar->setValue(true);
    });
    EXPECT_EQ(fila(ultima).at(14), QStringLiteral("5"));
}

// With the chart loaded, the account list grows no wider than what it shows: the code and the
// description, never the amounts and the kind that its items carry after them. The dialog fits
// the screen with Aceptar and Salir in it.
TEST_F(DetalleBalanceTest, ConElPlanCargadoCabeEnLaPantalla)
{
    db().ExecuteRaw(QStringLiteral("UPDATE TMPF947BALANCE SET saldos_ini_d = '999999999999', "
                                   "mov_ejerci_h = '123456789' WHERE codigo = '101'"));
    detalle(QStringLiteral("101"), [](frmDetalleBalance& d) {
        EXPECT_GT(d.iNumCuentas(), 100);
        EXPECT_EQ(test::FueraDePantalla(d), QStringList());
        const QString visto = d.cboCuentas->ShownText(d.cboCuentas->ListIndex());
        EXPECT_TRUE(visto.startsWith(QStringLiteral("101"))) << visto.toStdString();
        EXPECT_FALSE(visto.contains(QStringLiteral("999999999999"))) << visto.toStdString();
        EXPECT_TRUE(d.cboCuentas->List(d.cboCuentas->ListIndex()).contains(QStringLiteral("999999999999")));
        d.cmdCerrar->setValue(true);
    });
}
