// The donations and reorganisation answers: "Si" opens the box of the register, "No" locks it and
// removes the register's working rows at once (the stored detail boxes of donations go with the
// save), and a reopened stored return shows its answers with their fields.
#include "AbrirDeclaracionPrueba.h"
#include "CalculosFixture.h"

#include "platform/basic/Conversions.h"

#include <gtest/gtest.h>

using returnform::Frm917;

namespace
{

class Donaciones : public CalculosTest
{
protected:
    static void det(const QString& ruc, const QString& periodo, int casilla, const QString& valor)
    {
        shared::db().Execute(
            QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                           "I_VALOR) VALUES (6, ?, ?, '0947', ?, ?)"),
            { ruc, periodo, QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0')), valor });
    }
    // The boxes of DET as "RUC/period/box", in order.
    static QStringList filasDET()
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QStringLiteral(
                 "SELECT DOC_ID_D, PERIODO, CASILLA FROM DET ORDER BY DOC_ID_D, PERIODO, CASILLA")))
            out << basic::CStr(r[0]) + QLatin1Char('/') + basic::CStr(r[1]) + QLatin1Char('/')
                    + basic::CStr(r[2]);
        return out;
    }
    static int filas(const QString& tabla, const QString& condicion = QStringLiteral("1=1"))
    {
        return int(basic::Val(
            shared::db().Lookup(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabla, condicion))));
    }
    void donacion(const QString& documento)
    {
        shared::db().Execute(
            QStringLiteral("INSERT INTO TMPF929DONAC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "tip_donacion, tip_documento, num_documento, fec_donacion, mto_donacion) VALUES "
                           "(6, ?, '2015', '0947', 1, 6, ?, '2015-03-01', '500')"),
            { kRucPrueba, documento });
    }
    void empresa(const char* casilla, const QString& ruc)
    {
        shared::db().Execute(
            QStringLiteral("INSERT INTO TMPF915DETVAR (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "casilla, nro_ruc, monto) VALUES (6, ?, '2015', '0947', ?, ?, '10')"),
            { kRucPrueba, QString::fromLatin1(casilla), ruc });
    }
    bool cian(int n) const
    {
        const auto& c = f->txtValor(n);
        return c.Enabled() && Frm917::ColorFondo(c) == Frm917::ColorCian();
    }
};

TEST_F(Donaciones, NoCierraLaCasillaYVaciaElRegistroDeTrabajo)
{
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM DET"));
    const QString otro = QStringLiteral("20999999991");
    // The detail boxes of this return and their neighbours, and the same boxes of other returns.
    for (int n : { 249, 250, 257, 264, 265, 509, 510, 519, 520, 227 })
        det(kRucPrueba, QStringLiteral("2015"), n, QStringLiteral("1"));
    det(otro, QStringLiteral("2015"), 250, QStringLiteral("1"));
    det(kRucPrueba, QStringLiteral("2014"), 510, QStringLiteral("1"));
    donacion(QStringLiteral("20100000001"));
    donacion(QStringLiteral("20100000002"));

    marcar("OptDonaciones", 1);
    EXPECT_TRUE(cian(227));
    EXPECT_TRUE(f->Label1(37).Enabled());
    teclear(227, QStringLiteral("1000"));
    f->AlgunCambio = false;

    const QStringList antes = filasDET();
    marcar("OptDonaciones", 0);
    // The stored detail boxes stay until the return is saved with this answer.
    EXPECT_EQ(filasDET(), antes);
    EXPECT_EQ(filas(QStringLiteral("TMPF929DONAC")), 0);
    EXPECT_TRUE(cerradaVacia(227));
    EXPECT_FALSE(f->Label1(37).Enabled());
    EXPECT_TRUE(f->AlgunCambio);

    // "Si" again opens the box but brings nothing back.
    marcar("OptDonaciones", 1);
    EXPECT_TRUE(cian(227));
    EXPECT_EQ(caja(227), QString());
    EXPECT_EQ(filasDET(), antes);
}

TEST_F(Donaciones, ReorganizacionSiAbreYNoVaciaSoloLaCasilla278)
{
    empresa("278", QStringLiteral("20100000001"));
    empresa("278", QStringLiteral("20100000002"));
    empresa("103", QStringLiteral("20100000003"));

    marcar("OptReorganizacion", 1);
    EXPECT_TRUE(cian(278));
    for (QWidget* w : std::initializer_list<QWidget*> { f->mkeFechaReorganiza, f->cboTipoReorganizacion }) {
        EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(Frm917::ColorFondo(*w), QColor(Qt::white));
    }
    for (int i : { 63, 64, 65 })
        EXPECT_TRUE(f->Label1(i).Enabled()) << i;
    ASSERT_GT(f->cboTipoReorganizacion->ListCount(), 1);
    f->cboTipoReorganizacion->setListIndex(1);
    f->mkeFechaReorganiza->setText(QStringLiteral("15/06/2015"));
    teclear(278, QStringLiteral("2"));
    f->AlgunCambio = false;

    marcar("OptReorganizacion", 0);
    EXPECT_EQ(filas(QStringLiteral("TMPF915DETVAR")), 1);
    EXPECT_EQ(filas(QStringLiteral("TMPF915DETVAR"), QStringLiteral("casilla='103'")), 1);
    EXPECT_TRUE(cerradaVacia(278));
    EXPECT_EQ(f->mkeFechaReorganiza->Text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(f->cboTipoReorganizacion->ListIndex(), -1);
    for (QWidget* w : std::initializer_list<QWidget*> { f->mkeFechaReorganiza, f->cboTipoReorganizacion }) {
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(Frm917::ColorFondo(*w), Frm917::ColorBoton());
    }
    for (int i : { 63, 64, 65 })
        EXPECT_FALSE(f->Label1(i).Enabled()) << i;
    EXPECT_TRUE(f->AlgunCambio);

    // Leaving the date runs nothing; typing it is a change of the return.
    marcar("OptReorganizacion", 1);
    f->AlgunCambio = false;
    ASSERT_TRUE(f->mkeFechaReorganiza->LostFocus);
    f->mkeFechaReorganiza->LostFocus();
    EXPECT_FALSE(f->AlgunCambio);
    f->mkeFechaReorganiza->setText(QStringLiteral("01/02/2015"));
    EXPECT_TRUE(f->AlgunCambio);
    f->AlgunCambio = false;
    f->cboTipoReorganizacion->setListIndex(1);
    EXPECT_TRUE(f->AlgunCambio);
}

TEST_F(Donaciones, DeclaracionGuardadaReabierta)
{
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM DET"));
    for (auto [n, v] : { std::pair { 819, "1" }, { 227, "1500" }, { 250, "1500" }, { 823, "1" },
             { 239, "20150615" }, { 278, "2" } })
        det(kRucPrueba, QStringLiteral("2015"), n, QString::fromLatin1(v));
    auto g = AbrirDeclaracionPrueba(1, kRucPrueba);
    EXPECT_TRUE(g->opcion("OptDonaciones")(1).Value());
    EXPECT_TRUE(g->txtValor(227).Enabled());
    EXPECT_FALSE(g->txtValor(227).Text().isEmpty());
    EXPECT_TRUE(g->opcion("OptReorganizacion")(1).Value());
    EXPECT_TRUE(g->mkeFechaReorganiza->isEnabled());
    EXPECT_EQ(g->mkeFechaReorganiza->Text(), QStringLiteral("15/06/2015"));
    EXPECT_TRUE(g->cboTipoReorganizacion->isEnabled());
    EXPECT_TRUE(g->txtValor(278).Enabled());
    EXPECT_FALSE(g->AlgunCambio);
    // The stored detail box stays while the answer is "Si".
    EXPECT_EQ(filasDET().count(kRucPrueba + "/2015/250"), 1);
}

// Opening a sent return whose donations answer is "No" replays that answer; the stored return of
// the same key keeps its donation detail boxes.
TEST_F(Donaciones, EnviadaConNoNoBorraLaDeclaracionGuardada)
{
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM DET"));
    for (int n : { 819, 250, 510 })
        det(kRucPrueba, QStringLiteral("2015"), n, QStringLiteral("1"));
    shared::db().Execute(QStringLiteral("INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, "
                                        "CASILLA, I_VALOR) VALUES (6, ?, '2015', '0947', '001', '819', '0')"),
        { kRucPrueba });
    auto g = AbrirDeclaracionPrueba(1, kRucPrueba, true, QStringLiteral("001"));
    ASSERT_TRUE(g->opcion("OptDonaciones")(0).Value());
    EXPECT_EQ(filasDET(),
        QStringList({ kRucPrueba + "/2015/250", kRucPrueba + "/2015/510", kRucPrueba + "/2015/819" }));
}

} // namespace
