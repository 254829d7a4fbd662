// The box rows a save writes: value rules, box classes, control codes, and which boxes of the
// list a rectification stores.
#include "GrabarFixture.h"

#include <gtest/gtest.h>

namespace
{

const QString kNinguna = QStringLiteral("<none>");

TEST_F(GrabarTest, ValorDeCasillaSegunSuRegla)
{
    struct Caso {
        const char* casilla;
        const char* valor;
        const char* guardado;
    };
    const Caso casos[] = {
        { "100", "1,234", "1234" },
        { "101", "(1,234)", "-1234" },
        { "103", "0012", "12" },
        { "105", "E", "E" },
        { "106", "12.6", "13" },
        { "207", "0012", "0012" }, // raw: as handed over
        { "226", " 12 34", " 12 34" },
        { "110", "   ", "<none>" },
        { "111", "\t", "<none>" },
        { "113", "\n", "<none>" },
        { "120", "\r", "<none>" },
        { "123", "________", "<none>" },
        { "124", " ________ ", "<none>" },
    };
    for (const Caso& c : casos) {
        const bool escrita = f->GrabaCasilla(QString::fromLatin1(c.casilla), QString::fromLatin1(c.valor),
            QStringLiteral(" ") + kRuc, QStringLiteral("2015 "));
        EXPECT_EQ(escrita, QLatin1String(c.guardado) != kNinguna) << c.casilla;
        EXPECT_EQ(valorDET(QString::fromLatin1(c.casilla)), QString::fromLatin1(c.guardado)) << c.casilla;
    }
}

TEST_F(GrabarTest, UnaFilaPorCasillaYUnValorVacioNoBorra)
{
    const QString p = QStringLiteral("2015");
    f->GrabaCasilla(QStringLiteral("100"), QStringLiteral("5"), kRuc, p);
    f->GrabaCasilla(QStringLiteral("100"), QStringLiteral("7"), kRuc, p);
    EXPECT_FALSE(f->GrabaCasilla(QStringLiteral("100"), QStringLiteral("  "), kRuc, p));
    f->GrabaCasilla(QStringLiteral("180"), QStringLiteral("1"), kRuc, p);
    f->GrabaCasilla(QStringLiteral("181"), QStringLiteral("1"), kRuc, p);
    const auto filas = filasDET();
    EXPECT_EQ(filas.size(), 3);
    EXPECT_EQ(filas.value(QStringLiteral("100")).value(0), QStringLiteral("7"));
    EXPECT_EQ(filas.value(QStringLiteral("100")).value(1), QStringLiteral("01"));
    EXPECT_EQ(filas.value(QStringLiteral("180")).value(1), QStringLiteral("05"));
    EXPECT_EQ(filas.value(QStringLiteral("181")).value(1), QStringLiteral("05"));
}

TEST_F(GrabarTest, CasillaDeLaFechaDelFormulario)
{
    f->GrabaCasillaCodigo(QStringLiteral("0947"), kRuc, QStringLiteral("2015"));
    f->GrabaCasillaCodigo(QStringLiteral("9999"), kRuc, QStringLiteral("2015"));
    const auto filas = filasDET();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas.value(QStringLiteral("790")).value(0), QStringLiteral("31/03/2016"));
}

// A small new return saved: rows that depend on nothing but what the test typed and answered,
// with their control codes worked out by hand. The key and box columns sum as numbers:
// 6 + 20100047218 + 2015 + 947 = 20100050186, plus the box number, plus the value when it is a
// number; idcasilla "01" folds to 1*48 + 2*49 = 146.
TEST_F(GrabarTest, FilasDeUnaDeclaracionPequena)
{
    preparar();
    // The donations question left unanswered, as when the window does not ask it.
    desmarcar("OptDonaciones");
    f->opcion(QStringLiteral("OptDonaciones"))(0).setEnabled(false);
    teclear(359, QStringLiteral("1,000"));
    teclear(401, QStringLiteral("1,000")); // the liabilities balance the assets
    ASSERT_TRUE(f->Grabar());

    struct Fila {
        const char* casilla;
        const char* valor;
        const char* cnumero;
    };
    const Fila esperadas[] = {
        { "002", "20100047218", "406146" }, // 20100050186 + 2 + 20100047218
        { "005", "0", "191146" },
        { "007", "2015", "208146" }, // + 7 + 2015
        { "359", "1000", "545146" }, // + 359 + 1000
        { "721", "1.0", "908146" }, // + 721 + 1
        { "790", "31/03/2016", "976146" }, // not a number: + 790
        { "801", "   Compañía Min", "987146" },
        { "805", "0", "991146" },
        { "870", "2", "058146" }, // 20100051058
        { "871", "0", "057146" },
        { "878", "0", "064146" },
    };
    const auto filas = filasDET();
    for (const Fila& e : esperadas) {
        const QStringList fila = filas.value(QString::fromLatin1(e.casilla));
        ASSERT_EQ(fila.size(), 3) << e.casilla;
        EXPECT_EQ(fila[0], QString::fromUtf8(e.valor)) << e.casilla;
        EXPECT_EQ(fila[1], QStringLiteral("01")) << e.casilla;
        EXPECT_EQ(fila[2], QString::fromLatin1(e.cnumero)) << e.casilla;
    }
    // Unanswered questions store nothing.
    EXPECT_FALSE(filas.contains(QStringLiteral("819")));
    EXPECT_FALSE(filas.contains(QStringLiteral("580")));
    EXPECT_EQ(mensajes.last().text,
        QString::fromUtf8("Toda la información de la declaración fue grabada satisfactoriamente."));
}

// Which boxes of the list a save stores, by the rectification answer and its two scopes.
TEST_F(GrabarTest, MatrizDeRectificacion)
{
    struct Caso {
        bool rectifica;
        int renta, itf;
        bool grabaRenta, grabaITF;
        const char* concepto;
    };
    const Caso casos[] = {
        { false, 0, 0, true, true, "0" }, { true, 1, 1, true, true, "11" }, { true, 0, 1, false, true, "01" },
        { true, 1, 0, true, false, "10" },
        { true, 2, 1, false, false, "11" }, // a grey scope stores none of the list
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.concepto);
        reiniciar();
        elegir(kRuc);
        marcar("OptITF", 1);
        marcar("OptPlan", 2);
        marcar("OptRectifica", c.rectifica ? 1 : 0);
        f->ChkRenta->setValue(c.renta);
        f->ChkITF->setValue(c.itf);
        teclear(359, QStringLiteral("1,000"));
        teclear(155, QStringLiteral("500"));
        ASSERT_TRUE(f->Grabar());
        EXPECT_EQ(valorDET(QStringLiteral("359")), c.grabaRenta ? QStringLiteral("1000") : kNinguna);
        EXPECT_EQ(valorDET(QStringLiteral("155")), c.grabaITF ? QStringLiteral("500") : kNinguna);
        EXPECT_EQ(valorDET(QStringLiteral("871")), QString::fromLatin1(c.concepto));
        EXPECT_EQ(valorDET(QStringLiteral("005")), c.rectifica ? QStringLiteral("1") : QStringLiteral("0"));
        // An income-only rectification empties the ITF boxes of the window.
        EXPECT_EQ(caja(155).isEmpty(), c.renta == 1 && c.itf == 0);
    }
}

TEST_F(GrabarTest, RectificacionSinConceptoNoGraba)
{
    elegir(kRuc);
    marcar("OptITF", 0);
    marcar("OptPlan", 2);
    marcar("OptRectifica", 1);
    teclear(359, QStringLiteral("1,000"));
    EXPECT_FALSE(f->Grabar());
    EXPECT_EQ(mensajes.last().text, QString::fromUtf8("Ingrese el concepto que está rectificando"));
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);
    EXPECT_TRUE(filasDET().isEmpty());
    EXPECT_TRUE(volcar(QStringLiteral("CAB")).isEmpty());
}

TEST_F(GrabarTest, ServicioDelContadorDecideLasCasillas290y291)
{
    for (int servicio : { 0, 1, 2 }) {
        SCOPED_TRACE(servicio);
        reiniciar();
        preparar();
        if (servicio)
            marcar("optServicio", servicio);
        else
            desmarcar("optServicio");
        teclear(291, QStringLiteral("1,500"));
        ASSERT_TRUE(f->Grabar());
        EXPECT_EQ(valorDET(QStringLiteral("291")), servicio == 2 ? QStringLiteral("1500") : kNinguna);
        EXPECT_EQ(valorDET(QStringLiteral("215")),
            servicio == 0 ? kNinguna : (servicio == 1 ? QStringLiteral("1") : QStringLiteral("0")));
    }
}

} // namespace
