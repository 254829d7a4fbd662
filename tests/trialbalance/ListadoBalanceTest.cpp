// The listing file of the tab ("Generar &Archivo"): fixed columns, accounts with amounts only.
#include "BalanceFixture.h"
#include "GoldenBalance.h"

TEST_F(BalanceTest, ElListadoEscribeLasCuentasConMontos)
{
    poner(QStringLiteral("101"), QStringLiteral("saldos_ini_d"), QStringLiteral("1500"));
    poner(QStringLiteral("101"), QStringLiteral("cuenta_bal_a"), QStringLiteral("1500"));
    poner(QStringLiteral("102"), QStringLiteral("mov_ejerci_h"), QStringLiteral("0")); // a lone "0" counts
    poner(QStringLiteral("6011"), QStringLiteral("impli_niif_h"), QStringLiteral("25"));
    poner(QStringLiteral("6011"), QStringLiteral("result_nat_g"), QStringLiteral("25"));
    poner(QStringLiteral("1041"), QStringLiteral("saldos_ini_d"), QStringLiteral("1234567890123456789"));
    ui::DataGrid& g = f->grid(QStringLiteral("grdBalanceAPP"));
    g.setRow(3);

    const QString ruta = ws.tmpDir() + QStringLiteral("QAF0947_") + kRuc + QStringLiteral(".txt");
    for (int vez = 0; vez < 2; ++vez) { // a second run replaces the file
        f->cmdArchivo_Click();
        CompararGolden(QStringLiteral("listado"), QStringLiteral("QAF0947_20100047218.txt"), LeerBytes(ruta));
    }
    // The user opens the listing in another program: UTF-8, with CR LF.
    EXPECT_TRUE(LeerBytes(ruta).contains(" Ajuste por adecuaci\xc3\xb3n o Implicancia NIIF"));
    EXPECT_TRUE(LeerBytes(ruta).contains("    P\xc3\xa9rdidas       Ganancias  \r\n"));
    ASSERT_EQ(mensajes.count(), 2u);
    EXPECT_EQ(mensajes.last().text,
        QString::fromUtf8("La declaración se encuentra en el directorio ") + ws.tmpDir()
            + QStringLiteral(" con el nombre: QAF0947_") + kRuc + QStringLiteral(".txt"));
    EXPECT_EQ(mensajes.last().icon, win::vbInformation);
    EXPECT_EQ(g.Row(), 3);
}
