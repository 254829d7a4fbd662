// The ITAN answers (return filed, annex filed, payments used as expense or credit) and the ITF
// regularisation answer: what each answer opens, locks and empties, the monthly assistant rows it
// deletes from TMPACTA, and what a reopened stored return shows.
#include "AbrirDeclaracionPrueba.h"
#include "CalculosFixture.h"

#include "platform/basic/Conversions.h"

#include <gtest/gtest.h>

#include <functional>

using returnform::Frm917;

namespace
{

class Itan : public CalculosTest
{
public:
    using CalculosTest::marcar;
    // One monthly row of each assistant kind behind the ITAN boxes (7: box 126, 9: box 131) and
    // of the payments on account (4), which no ITAN answer touches.
    void filasActa()
    {
        shared::db().Execute(QStringLiteral("DELETE FROM TMPACTA"));
        for (const char* tipo : { "4", "7", "9" })
            shared::db().Execute(
                QStringLiteral(
                    "INSERT INTO TMPACTA (per_pag, tipo_asist, saluti) VALUES ('201503', ?, '100')"),
                { QString::fromLatin1(tipo) });
    }
    // The assistant kinds left in TMPACTA, in order.
    static QString tiposActa()
    {
        QString out;
        for (const auto& r : shared::db().QueryRaw(
                 QStringLiteral("SELECT DISTINCT tipo_asist FROM TMPACTA ORDER BY tipo_asist")))
            out += basic::CStr(r[0]);
        return out;
    }
    bool cian(int n) const
    {
        const auto& c = f->txtValor(n);
        return c.Enabled() && Frm917::ColorFondo(c) == Frm917::ColorCian();
    }
    // The ITAN return answered "Si", its two assistant boxes holding values over their rows.
    void itanSi()
    {
        marcar("OptItan", 1);
        filasActa();
        for (int n : { 126, 131 })
            teclear(n, QStringLiteral("100"));
    }
    // Both ITAN questions answered, "Crédito" ticked under an annex "Si", the open boxes filled.
    void itanCompleto(int anexo)
    {
        marcar("OptItan", 1);
        marcar("OptItanAnexo", anexo);
        if (anexo == 1)
            f->chkItanPagos(1).setValue(ui::vbChecked);
        filasActa();
        for (int n : { 126, 131, 279 })
            if (f->txtValor(n).Enabled())
                teclear(n, QStringLiteral("100"));
    }
};

TEST_F(Itan, CadaRespuestaAbreCierraYBorraSusFilas)
{
    enum Estado { Cerrada, Cian, Blanca, Igual };
    struct Caso {
        const char* nombre;
        std::function<void(Itan&)> antes;
        std::function<void(Itan&)> responder;
        const char* tiposQuedan;
        Estado c126, c131, c279;
    };
    const Caso casos[] = {
        // "No" to the ITAN return removes both kinds whatever the annex answer was.
        { "itan no tras anexo si", [](Itan& t) { t.itanCompleto(1); },
            [](Itan& t) { t.marcar("OptItan", 0); }, "4", Cerrada, Cerrada, Cerrada },
        { "itan no tras anexo no", [](Itan& t) { t.itanCompleto(0); },
            [](Itan& t) { t.marcar("OptItan", 0); }, "4", Cerrada, Cerrada, Cerrada },
        // "Si" opens both assistant boxes and empties nothing.
        { "itan si", [](Itan& t) { t.filasActa(); }, [](Itan& t) { t.marcar("OptItan", 1); }, "479", Cian,
            Cian, Cerrada },
        // The annex answers each remove only their own kind; the other box keeps its value.
        { "anexo si", [](Itan& t) { t.itanSi(); }, [](Itan& t) { t.marcar("OptItanAnexo", 1); }, "47", Igual,
            Cerrada, Cerrada },
        { "anexo no", [](Itan& t) { t.itanSi(); }, [](Itan& t) { t.marcar("OptItanAnexo", 0); }, "49",
            Cerrada, Igual, Blanca },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        c.antes(*this);
        const QString antes126 = caja(126), antes131 = caja(131);
        f->AlgunCambio = false;
        c.responder(*this);
        EXPECT_EQ(tiposActa(), QString::fromLatin1(c.tiposQuedan));
        const std::tuple<int, Estado, QString> cajas[]
            = { { 126, c.c126, antes126 }, { 131, c.c131, antes131 }, { 279, c.c279, QString() } };
        for (auto [n, e, antes] : cajas) {
            switch (e) {
            case Cerrada:
                EXPECT_TRUE(cerradaVacia(n)) << n;
                break;
            case Cian:
                EXPECT_TRUE(cian(n)) << n;
                break;
            case Blanca:
                EXPECT_TRUE(abierta(n)) << n;
                break;
            case Igual:
                EXPECT_TRUE(cian(n)) << n;
                EXPECT_EQ(caja(n), antes) << n;
                EXPECT_FALSE(antes.isEmpty()) << n;
                break;
            }
        }
        EXPECT_TRUE(f->AlgunCambio);
    }
}

TEST_F(Itan, NoAlItanDejaElAnexoSinRespuestaYCerrado)
{
    itanCompleto(1);
    ASSERT_TRUE(f->opcion("OptItanAnexo")(1).isEnabled());
    ASSERT_TRUE(f->chkItanPagos(1).isEnabled());
    marcar("OptItan", 0);
    for (int i : { 0, 1 }) {
        EXPECT_FALSE(f->opcion("OptItanAnexo")(i).Value()) << i;
        EXPECT_FALSE(f->opcion("OptItanAnexo")(i).Enabled()) << i;
        EXPECT_EQ(f->chkItanPagos(i).Value(), ui::vbUnchecked) << i;
        EXPECT_FALSE(f->chkItanPagos(i).Enabled()) << i;
    }
    EXPECT_FALSE(f->Label1(68).Enabled());
    marcar("OptItan", 1);
    EXPECT_TRUE(f->Label1(68).Enabled());
    // Opened again, but not answered and without the payment check boxes.
    EXPECT_TRUE(f->opcion("OptItanAnexo")(0).isEnabled());
    EXPECT_FALSE(f->opcion("OptItanAnexo")(0).Value());
    EXPECT_FALSE(f->chkItanPagos(1).Enabled());
}

TEST_F(Itan, CreditoDecideLaCasilla126)
{
    struct Caso {
        const char* nombre;
        int gasto, credito; // values before the click
        int indice, nuevo; // the box clicked and its new value
        bool abierta;
    };
    const Caso casos[] = {
        { "gasto sin credito cierra", 0, 0, 0, 1, false },
        { "gasto con credito deja abierta", 0, 1, 0, 1, true },
        { "desmarcar credito cierra", 1, 1, 1, 0, false },
        { "marcar credito abre", 1, 0, 1, 1, true },
        { "desmarcar gasto sin credito", 1, 0, 0, 0, false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        marcar("OptItan", 1);
        marcar("OptItanAnexo", 1);
        f->chkItanPagos(0).setValue(c.gasto);
        f->chkItanPagos(1).setValue(c.credito);
        filasActa();
        if (f->txtValor(126).Enabled())
            teclear(126, QStringLiteral("100"));
        const QString antes = caja(126);
        f->chkItanPagos(c.indice).setValue(c.nuevo);
        if (c.abierta) {
            EXPECT_TRUE(cian(126));
            EXPECT_EQ(caja(126), antes);
            EXPECT_EQ(tiposActa(), QStringLiteral("479"));
        } else {
            EXPECT_TRUE(cerradaVacia(126));
            EXPECT_EQ(tiposActa(), QStringLiteral("49"));
        }
    }
}

TEST_F(Itan, RegularizacionDelITF)
{
    const std::initializer_list<int> abiertasSi { 155, 156, 163, 164, 143, 181 };
    marcar("OptRectifica", 0);
    marcar("OptITF", 1);
    EXPECT_TRUE(f->SSTab1->TabEnabled(6));
    for (int n : abiertasSi)
        EXPECT_TRUE(abierta(n)) << n;

    for (int n : { 155, 156, 163, 164, 143, 181 })
        teclear(n, QStringLiteral("10"));
    // The debt boxes emptied by "No" keep their state; the ITF boxes are locked.
    for (int n : { 161, 565, 165 }) {
        f->txtValor(n).setEnabled(true);
        teclear(n, QStringLiteral("5"));
    }
    f->AlgunCambio = false;
    marcar("OptITF", 0);
    EXPECT_FALSE(f->SSTab1->TabEnabled(6));
    for (int n : { 155, 156, 157, 158, 159, 160, 163, 164, 143, 181 })
        EXPECT_TRUE(cerradaVacia(n)) << n;
    for (int n : { 161, 565, 165 }) {
        EXPECT_EQ(caja(n), QString()) << n;
        EXPECT_TRUE(f->txtValor(n).Enabled()) << n;
    }
    EXPECT_TRUE(f->AlgunCambio);
}

TEST_F(Itan, SiAlITFFueraDelAlcanceDeLaRectificacionNoCambiaNada)
{
    marcar("OptITF", 0);
    marcar("OptRectifica", 1);
    f->ChkRenta->setValue(ui::vbChecked);
    marcar("OptITF", 1);
    EXPECT_FALSE(f->SSTab1->TabEnabled(6));
    for (int n : { 155, 156, 163, 164, 143, 181 })
        EXPECT_TRUE(cerradaVacia(n)) << n;
    // Ticking ITF brings the scope in: the answer given opens its part.
    f->ChkITF->setValue(ui::vbChecked);
    EXPECT_TRUE(f->SSTab1->TabEnabled(6));
    EXPECT_TRUE(abierta(155));
}

// A stored return opens with its ITAN answers replayed into the questions and their boxes.
TEST_F(Itan, DeclaracionGuardadaReabierta)
{
    struct Caso {
        const char* nombre;
        std::initializer_list<std::pair<int, const char*>> respuestas;
        int anexo; // selected annex answer, -1 none
        bool anexoHabilitado, credito126, abierta131, abierta279;
    };
    const Caso casos[] = {
        { "itan no", { { 824, "0" } }, -1, false, false, false, false },
        { "anexo no", { { 824, "1" }, { 825, "0" } }, 0, true, false, true, true },
        { "anexo si credito", { { 824, "1" }, { 825, "1" }, { 828, "1" } }, 1, true, true, false, false },
        { "anexo si gasto", { { 824, "1" }, { 825, "1" }, { 826, "1" }, { 828, "0" } }, 1, true, false, false,
            false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        shared::db().ExecuteRaw(QStringLiteral("DELETE FROM DET"));
        for (auto [caja, v] : c.respuestas)
            shared::db().Execute(
                QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                               "VALUES (6, ?, '2015', '0947', ?, ?)"),
                { kRucPrueba, QString::number(caja), QString::fromLatin1(v) });
        auto g = AbrirDeclaracionPrueba(1, kRucPrueba);
        auto& anexo = g->opcion("OptItanAnexo");
        EXPECT_EQ(anexo(0).Value(), c.anexo == 0);
        EXPECT_EQ(anexo(1).Value(), c.anexo == 1);
        EXPECT_EQ(anexo(0).Enabled(), c.anexoHabilitado);
        EXPECT_EQ(g->txtValor(126).Enabled(), c.credito126);
        EXPECT_EQ(g->txtValor(131).Enabled(), c.abierta131);
        EXPECT_EQ(g->txtValor(279).Enabled(), c.abierta279);
        EXPECT_EQ(g->chkItanPagos(1).Enabled(), c.anexo == 1);
        EXPECT_FALSE(g->AlgunCambio);
    }
}

} // namespace
