// Boxes 128, 130, 126 and 131 rebuilt from the monthly assistant rows of TMPACTA.
#include "CalculosFixture.h"

#include "platform/basic/Variant.h"

#include <vector>

namespace
{

// One TMPACTA row: month, kind and the six amounts (nullptr or "" stores Null, as the table
// takes no zero-length text).
struct Mes {
    const char* per_pag;
    const char* tipo;
    std::array<const char*, 6> montos;
};

void insertar(const Mes& m)
{
    QList<basic::Variant> valores { QString::fromLatin1(m.per_pag), QString::fromLatin1(m.tipo) };
    for (const char* v : m.montos)
        valores << (v && *v ? basic::Variant(QString::fromLatin1(v)) : basic::Variant::null());
    shared::db().Execute(
        QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, compen, otrcre, pago_r, pago_iean, "
                       "pago_iean_r) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        valores);
}

struct CasoMensual {
    const char* nombre;
    int caja;
    std::vector<Mes> filas;
    const char* esperado;
};

const CasoMensual kCasos[] = {
    { "sin filas", 128, {}, "" },
    { "otra clase no cuenta", 128, { { "201501", "8", { "500" } } }, "" },
    { "montos en blanco", 128, { { "201501", "4", { "   ", "" } } }, "(0)" },
    { "seis columnas", 128, { { "201502", "4", { "100", " ", "50", "", "0", "25" } } }, "(175)" },
    { "enero a abril del siguiente", 128,
        { { "201601", "4", { "100" } }, { "201604", "4", { "200" } }, { "201605", "4", { "400" } },
            { "201412", "4", { "800" } } },
        "(300)" },
    { "redondeo y total negativo", 128, { { "201503", "4", { "12.6" } }, { "201504", "4", { "-53" } } },
        "(0)" },
    { "decimas suben", 130, { { "201503", "8", { "12.6" } } }, "(13)" },
    { "retenciones", 130,
        { { "201501", "8", { "1000" } }, { "201612", "8", { "7" } }, { "201507", "8", { "2500" } } },
        "(3,500)" },
    { "solo saluti", 130, { { "201501", "8", { "1000", "999" } } }, "(1,000)" },
    { "pagos contra el itan", 126, { { "201512", "7", { "1,200,000" } } }, "(1,200,000)" },
    { "itan sin enero ni febrero", 131, { { "201501", "9", { "300" } }, { "201502", "9", { "300" } } }, "" },
    { "itan de marzo a abril", 131,
        { { "201502", "9", { "300" } }, { "201503", "9", { "40" } }, { "201604", "9", { "60" } } }, "(100)" },
};

} // namespace

// Writing the box (as an assistant does when it returns) rebuilds it from the rows.
TEST_F(CalculosTest, CasillasDeLosAsistentesMensuales)
{
    for (const CasoMensual& c : kCasos) {
        shared::db().Execute(QStringLiteral("DELETE FROM TMPACTA"));
        for (const Mes& m : c.filas)
            insertar(m);
        teclear(c.caja, QStringLiteral("(999,999)"));
        EXPECT_EQ(caja(c.caja), c.esperado) << c.nombre;
    }
}

// The rebuilt boxes go on through the credits to the debt; a change of box 481 rebuilds
// boxes 128 and 126 from rows written meanwhile.
TEST_F(CalculosTest, PagosACuentaLleganALaDeuda)
{
    marcar("OptRectifica", 0);
    teclear(113, QStringLiteral("10,000"));
    insertar({ "201501", "4", { "1000", "500" } });
    insertar({ "201502", "8", { "2000" } });
    teclear(128, QStringLiteral("1"));
    teclear(130, QStringLiteral("1"));
    EXPECT_EQ(caja(128), "(1,500)");
    EXPECT_EQ(caja(130), "(2,000)");
    EXPECT_EQ(caja(506), "6,500");
    EXPECT_EQ(caja(146), "6,500");

    insertar({ "201503", "4", { "500" } });
    insertar({ "201503", "7", { "300" } });
    teclear(481, QStringLiteral("100"));
    EXPECT_EQ(caja(128), "(2,000)");
    EXPECT_EQ(caja(126), "(300)");
}
