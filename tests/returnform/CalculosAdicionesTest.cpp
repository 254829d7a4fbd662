// Boxes 103, 105 and 108 and the balance of earlier losses rebuilt from the stored detail
// boxes of their assistants, through the change of the income boxes.
#include "CalculosFixture.h"

using returnform::Frm917;

namespace
{

// One pass of the detail test: the stored rows as box and value, and the text boxes 103 and 105
// must then show, "" meaning the box stays empty.
struct CasoDetalle {
    const char* nombre;
    std::vector<std::pair<int, const char*>> filas;
    const char* c103;
    const char* c105;
};

// Boxes 520, 744, 590, 727, 742 and 746 feed 103, while 600, 743, 554 and 547 feed 105, so the
// range case gives 1+2+4 = 7 and 8; 519 and 747 feed neither. A stored zero still fills 103 with
// "0", 1,200+300+12.5 shows as "1,513", and a negative row is kept as it is.
const CasoDetalle kCasos[] = {
    { "sin filas", {}, "", "" },
    { "adiciones", { { 520, "1000" }, { 744, "500" } }, "1,500", "" },
    { "una adicion en cero", { { 590, "0" } }, "0", "" },
    { "deducciones", { { 600, "1200" }, { 743, "300" }, { 554, "12.5" } }, "", "1,513" },
    { "bordes de los rangos",
        { { 727, "1" }, { 742, "2" }, { 746, "4" }, { 547, "8" }, { 519, "16" }, { 747, "32" } }, "7", "8" },
    { "sin cota inferior", { { 520, "-2500" } }, "-2,500", "" },
};

} // namespace

TEST_F(CalculosTest, AdicionesYDeduccionesDesdeSusDetalles)
{
    for (const CasoDetalle& c : kCasos) {
        // Clearing DET keeps each case's rows from adding to the next one's.
        shared::db().Execute(QStringLiteral("DELETE FROM DET"));
        for (auto [casilla, valor] : c.filas)
            guardada(casilla, QString::fromLatin1(valor));
        // Emptying 100 first makes the following 10,000 a real change, so the chain rebuilds 103
        // and 105 in every case even though each case types the same text.
        teclear(100, QString());
        teclear(100, QStringLiteral("10,000"));
        EXPECT_EQ(caja(103), c.c103) << c.nombre;
        EXPECT_EQ(caja(105), c.c105) << c.nombre;
    }
    // They feed the net income: the last case adds -2,500 to 10,000.
    EXPECT_EQ(caja(106), "7,500");
}

TEST_F(CalculosTest, PerdidasCompensadasYSaldos)
{
    teclear(100, QStringLiteral("10,000"));
    // With no detail rows, 108 still shows a parenthesised zero and the balance shows "0", not
    // empty.
    EXPECT_EQ(caja(108), "(0)");
    EXPECT_EQ(f->TxtTotalSaldo->Text(), "0");
    // Before any loss rows exist, every entry of the earlier-loss map is false.
    for (auto [caja, marcada] : f->aPerdidaAnterior.asKeyValueRange())
        EXPECT_FALSE(marcada) << caja;

    const std::pair<int, const char*> filas[] = { { 885, "100" }, { 862, "50" }, { 881, "400" },
        { 861, "600" }, { 889, "700" }, { 863, "0" }, { 890, "1000" }, { 895, "5000" } };
    for (auto [casilla, valor] : filas)
        guardada(casilla, QString::fromLatin1(valor));
    // A new income text reruns the chain, which now reads the eight stored rows.
    teclear(100, QStringLiteral("20,000"));
    EXPECT_EQ(caja(108), "(1,150)");
    // The balance is 400+600+700 = 1,700, the rows of 881, 861 and 889, the three boxes the map
    // marks true.
    EXPECT_EQ(f->TxtTotalSaldo->Text(), "1700");
    // 110 is 20,000 less the 1,150 of box 108.
    EXPECT_EQ(caja(110), "18,850");
    EXPECT_EQ(f->aPerdidaAnterior.size(), 13);
    for (int c : { 881, 889, 861 })
        EXPECT_TRUE(f->aPerdidaAnterior.value(c)) << c;
    for (int c : { 863, 882, 885, 890, 895 })
        EXPECT_FALSE(f->aPerdidaAnterior.value(c)) << c;
}

// A sent return reads the box rows of its own correlative in HDET.
TEST_F(CalculosTest, DeclaracionEnviadaLeeSuCorrelativo)
{
    // Inserts a box row of a sent return into HDET, keyed by its correlative.
    const auto hdet = [](const char* correl, const char* casilla, const char* valor) {
        shared::db().Execute(
            QStringLiteral(
                "INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, CASILLA, I_VALOR) "
                "VALUES (6, ?, '2015', '0947', ?, ?, ?)"),
            { kRucPrueba, QString::fromLatin1(correl), QString::fromLatin1(casilla),
                QString::fromLatin1(valor) });
    };
    hdet("002", "520", "300");
    // Rows of correlative 001 carry 9,000, so any read of the wrong correlative would show in 103
    // or 108.
    hdet("001", "520", "9000");
    hdet("002", "886", "40");
    hdet("001", "886", "9000");
    // A row in the open return's detail; the expected 300 shows it is not added while the return
    // is a sent one.
    guardada(521, QStringLiteral("7"));
    // Both flags are set before the typing so that the recompute it runs reads HDET for
    // correlative 002.
    f->bHistorico = true;
    f->sCorrel = QStringLiteral("002");
    teclear(100, QStringLiteral("1,000"));
    EXPECT_EQ(caja(103), "300");
    EXPECT_EQ(caja(108), "(40)");
}

// Opening a stored return rebuilds the assistant boxes from its detail and monthly rows,
// whatever totals were stored beside them.
TEST_F(CalculosTest, DeclaracionGuardadaAbreConSusTotalesReconstruidos)
{
    // The header row makes the return exist, so Load with iAccion 1 opens it from storage.
    shared::db().Execute(
        QStringLiteral(
            "INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES (6, ?, '2015', '0947')"),
        { kRucPrueba });
    // The stored 103 of 999 must give way to 1,000+500 = 1,500; then 106 = 5,000+1,500 = 6,500,
    // 108 takes the 300 of 885, and 110 = 6,500−300 = 6,200.
    const std::pair<int, const char*> filas[]
        = { { 100, "5000" }, { 103, "999" }, { 520, "1000" }, { 744, "500" }, { 885, "300" }, { 128, "-1" } };
    for (auto [casilla, valor] : filas)
        guardada(casilla, QString::fromLatin1(valor));
    shared::db().Execute(
        QStringLiteral("INSERT INTO ACTA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, per_pag, saluti, otrcre, "
                       "tipo_asist) VALUES (6, ?, '2015', '0947', '201506', '250', '50', '4')"),
        { kRucPrueba });

    // A second form, apart from the fixture's, whose RUC must match the inserted rows for Load to
    // find them.
    Frm917 g;
    g.iAccion = 1;
    g.sRuc = kRucPrueba;
    g.sRazon = QStringLiteral("Empresa");
    g.Load();
    EXPECT_EQ(g.txtValor(103).Text(), "1,500");
    EXPECT_EQ(g.txtValor(106).Text(), "6,500");
    EXPECT_EQ(g.txtValor(108).Text(), "(300)");
    EXPECT_EQ(g.txtValor(110).Text(), "6,200");
    EXPECT_EQ(g.txtValor(128).Text(), "(300)");
}
