// The hydrocarbon block window opened through the dispatcher as the block list opens it, over a
// fresh workspace, worked with real keys: its computed boxes, the loss-system choice, each
// validation message, the duplicate block numbers and what leaving an unsaved block removes.
#include "annexes/DetAdicionesMH.h"
#include "annexes/DetDeduccionesMH.h"
#include "annexes/RegistrarAnexos.h"
#include "annexes/frmDetalleHidrocarburos.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <map>

namespace
{

using annexes::frmDetalleHidrocarburos;
using Ventana = frmDetalleHidrocarburos;

const QString kRuc = QStringLiteral("20100047218");

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class HidrocarburosTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
    }

    // Opens the window as the block list does: a new block after `listados` blocks, or the
    // stored block `lote`; REI and other contracts usable unless told otherwise.
    void abrir(int16_t accion, const QString& anexo, const QString& lote, std::function<void(Ventana&)> script,
        bool rei = true, bool otros = true)
    {
        modal.expectWindow<Ventana>(std::move(script));
        shared::AbrirDetalle(kRuc, accion, QStringLiteral("frmDetalleHidrocarburos"), QString(), QString(), false,
            QString(), { anexo, lote, rei ? QStringLiteral("1") : QStringLiteral("0"),
                           otros ? QStringLiteral("1") : QStringLiteral("0") });
        EXPECT_EQ(modal.remaining(), 0u);
    }
    void nuevo(std::function<void(Ventana&)> script, bool rei = true, bool otros = true)
    {
        abrir(1, QStringLiteral("0"), QString(), std::move(script), rei, otros);
    }

public:
    // Types into box i (replacing what it holds) and leaves it with Tab.
    void escribir(Ventana& v, int i, const QString& texto)
    {
        usuario.reemplazar(&v.TxtValor(i), texto);
        usuario.tecla(Qt::Key_Tab);
    }
    void fecha(ui::MaskedEdit* m, const QString& digitos)
    {
        usuario.reemplazar(m, digitos);
        usuario.tecla(Qt::Key_Tab);
    }
    // A block that passes every check: profit 1,000 taxed at 30 %.
    void valido(Ventana& v, const QString& lote)
    {
        escribir(v, 0, lote);
        escribir(v, 1, QStringLiteral("LOTE DE PRUEBA"));
        escribir(v, 5, QStringLiteral("1000"));
        escribir(v, 6, QStringLiteral("600"));
        escribir(v, 7, QStringLiteral("400"));
        escribir(v, 8, QStringLiteral("1000"));
        escribir(v, 25, QStringLiteral("30"));
    }

protected:
    void insertarLote(const QString& lote, int anexo, const QString& columnas = QString(),
        const QList<basic::Variant>& valores = {})
    {
        QList<basic::Variant> p { kRuc, anexo, lote };
        p << valores;
        QString marcas;
        for (int k = 0; k < valores.size(); ++k)
            marcas += QStringLiteral(", ?");
        shared::db().ExecuteRaw(QStringLiteral("INSERT INTO TMPF921HIDROCAR (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                               "nro_anexo, nro_lote%1) VALUES (6, ?, '2015', '0947', ?, ?%2)")
                                    .arg(columnas, marcas),
            p);
    }
    void insertarDetalle(const QString& tabla, const QString& numero, int anexo = 1)
    {
        QString extra = tabla == QLatin1String("TMPF923OTRAS") ? QStringLiteral(", tip_adi_ded, tip_norma, num_norma")
                                                               : QString();
        QString valores = tabla == QLatin1String("TMPF923OTRAS") ? QStringLiteral(", 1, 1, 'N1'") : QString();
        shared::db().ExecuteRaw(QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, nro_anexo, "
                                               "num_conc_lote%2) VALUES (6, ?, '2015', '0947', ?, ?%3)")
                                    .arg(tabla, extra, valores),
            { kRuc, anexo, numero });
    }
    static int contar(const QString& tabla, const QString& numero)
    {
        const QString col = tabla == QLatin1String("TMPF921HIDROCAR") ? QStringLiteral("nro_lote")
                                                                      : QStringLiteral("num_conc_lote");
        return basic::CInt(shared::db()
                               .QueryRaw(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D = ? AND %2 = ?")
                                             .arg(tabla, col),
                                   { kRuc, numero })
                               .first()
                               .first());
    }
    static QString columna(const QString& lote, const QString& col)
    {
        const auto r = shared::db().QueryRaw(
            QStringLiteral("SELECT %1 FROM TMPF921HIDROCAR WHERE DOC_ID_D = ? AND nro_lote = ?").arg(col), { kRuc, lote });
        if (r.isEmpty())
            return QStringLiteral("<no row>");
        return r.first().first().isNull() ? QStringLiteral("<null>") : basic::CStr(r.first().first());
    }

public:
    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario usuario;
};

TEST_F(HidrocarburosTest, TypedAmountsGiveTheResultTaxableIncomeNetIncomeAndTax)
{
    struct Caso {
        const char* nombre;
        std::map<int, const char*> cajas; // typed, in index order
        const char* adiciones; // typed into the additions assistant ("" none)
        const char* deducciones;
        const char* c15;
        const char* c16;
        const char* c20;
        const char* c21;
        const char* c24;
        const char* c27;
    };
    const Caso casos[] = {
        { "profit, REI, earlier losses and Amazon", { { 8, "5000" }, { 9, "1000" }, { 10, "500" }, { 11, "300" },
              { 13, "800" }, { 22, "1000" }, { 23, "500" }, { 25, "30" } },
            "", "", "4,000", "(0)", "4,000", "(0)", "2,500", "750" },
        { "a loss of its own", { { 8, "1000" }, { 9, "400" }, { 13, "700" }, { 25, "30" } }, "", "", "0", "(100)", "0",
            "(100)", "0", "0" },
        { "negative REI and other contracts", { { 8, "2000" }, { 12, "500" }, { 17, "300" }, { 25, "10" } }, "", "",
            "1,500", "(0)", "1,200", "(0)", "1,200", "120" },
        { "deductions beyond the profit and additions", { { 8, "500" }, { 25, "30" } }, "200", "800", "500", "(0)",
            "0", "(100)", "0", "0" },
        { "additions and deductions", { { 8, "1000" }, { 25, "28.5" } }, "200", "100", "1,000", "(0)", "1,100",
            "(0)", "1,100", "314" },
        { "the minimum tax above the tax", { { 8, "1000" }, { 25, "30" }, { 26, "350" } }, "", "", "1,000", "(0)",
            "1,000", "(0)", "1,000", "350" },
        { "the minimum tax below the tax", { { 8, "1000" }, { 25, "30" }, { 26, "250" } }, "", "", "1,000", "(0)",
            "1,000", "(0)", "1,000", "300" },
        { "no rate: the minimum tax", { { 8, "1000" }, { 26, "40" } }, "", "", "1,000", "(0)", "1,000", "(0)",
            "1,000", "40" },
        // The tax's fraction: a half rounds up, less than a half down.
        { "a half unit of tax rounds up", { { 8, "50" }, { 25, "5" } }, "", "", "50", "(0)", "50", "(0)", "50", "3" },
        { "less than a half unit rounds down", { { 8, "49" }, { 25, "5" } }, "", "", "49", "(0)", "49", "(0)", "49",
            "2" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo([&](Ventana& v) {
            escribir(v, 0, QStringLiteral("L1"));
            for (const auto& [i, t] : c.cajas)
                escribir(v, i, QString::fromLatin1(t));
            for (const auto& [i, monto] : { std::pair { 18, c.adiciones }, std::pair { 19, c.deducciones } }) {
                if (!*monto)
                    continue;
                if (i == 18)
                    modal.expectWindow<annexes::DetAdicionesMH>([&](annexes::DetAdicionesMH& d) {
                        usuario.reemplazar(&d.txtmonto(16), QString::fromLatin1(monto));
                        usuario.clic(d.CmdGrabar);
                    });
                else
                    modal.expectWindow<annexes::DetDeduccionesMH>([&](annexes::DetDeduccionesMH& d) {
                        usuario.reemplazar(&d.txtmonto(4), QString::fromLatin1(monto));
                        usuario.clic(d.CmdGrabar);
                    });
                usuario.clic(&v.TxtValor(i));
                usuario.tecla(Qt::Key_Return);
            }
            EXPECT_EQ(v.TxtValor(15).Text(), QString::fromLatin1(c.c15));
            EXPECT_EQ(v.TxtValor(16).Text(), QString::fromLatin1(c.c16));
            EXPECT_EQ(v.TxtValor(20).Text(), QString::fromLatin1(c.c20));
            EXPECT_EQ(v.TxtValor(21).Text(), QString::fromLatin1(c.c21));
            EXPECT_EQ(v.TxtValor(24).Text(), QString::fromLatin1(c.c24));
            EXPECT_EQ(v.TxtValor(27).Text(), QString::fromLatin1(c.c27));
            cajas.answer(win::vbNo);
            usuario.clic(v.CmdCancelar);
        });
    }
    // Leaving each new block unsaved took its detail rows with it.
    EXPECT_EQ(contar(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L1")), 0);
    EXPECT_EQ(contar(QStringLiteral("TMPF941DEMINH"), QStringLiteral("L1")), 0);
}

TEST_F(HidrocarburosTest, TheLossSystemIsOfferedOnlyAsTheAgreementAndTheLossesAllow)
{
    struct Caso {
        const char* nombre;
        const char* vigencia; // digits typed into the validity date
        const char* plazo;
        const char* ventas; // box 8
        const char* costo; // box 9
        const char* previas; // box 22
        bool ofrecido;
    };
    const Caso casos[] = {
        { "recent agreement, a loss of its own", "31122003", "", "100", "200", "", true },
        { "recent agreement, a loss and earlier losses", "31122003", "", "100", "200", "50", false },
        { "recent agreement, no loss", "31122003", "", "300", "200", "", false },
        { "old agreement ending this year, earlier losses", "15062000", "15", "1000", "", "100", true },
        { "old agreement ending next year", "15062000", "16", "1000", "", "100", false },
        { "old agreement ending last year", "15062000", "14", "1000", "", "100", false },
        { "old agreement ending this year, a loss of its own", "15062000", "15", "100", "200", "", true },
        { "old agreement ending this year, neither loss", "15062000", "15", "1000", "", "", false },
        // Earlier losses alone reach the old-agreement rule, before any result was computed.
        { "old agreement, earlier losses and no result yet", "15062000", "15", "", "", "100", true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo([&](Ventana& v) {
            EXPECT_FALSE(v.fraSistema->isEnabled()) << "a new block starts without the choice";
            escribir(v, 0, QStringLiteral("L1"));
            fecha(v.mkeFecVigencia, QString::fromLatin1(c.vigencia));
            if (*c.plazo)
                escribir(v, 4, QString::fromLatin1(c.plazo));
            if (*c.ventas)
                escribir(v, 8, QString::fromLatin1(c.ventas));
            if (*c.costo)
                escribir(v, 9, QString::fromLatin1(c.costo));
            if (*c.previas)
                escribir(v, 22, QString::fromLatin1(c.previas));
            EXPECT_EQ(v.fraSistema->isEnabled(), c.ofrecido);
            EXPECT_EQ(v.optSistema(1).isEnabled(), c.ofrecido);
            cajas.answer(win::vbNo);
            usuario.clic(v.CmdCancelar);
        });
    }
}

TEST_F(HidrocarburosTest, AWithdrawnChoiceUnsetsTheOptionAndAnImpossibleDateIsRefusedAtOnce)
{
    nuevo([&](Ventana& v) {
        escribir(v, 0, QStringLiteral("L1"));
        escribir(v, 4, QStringLiteral("15"));
        fecha(v.mkeFecVigencia, QStringLiteral("15062000"));
        escribir(v, 8, QStringLiteral("1000"));
        escribir(v, 22, QStringLiteral("100"));
        ASSERT_TRUE(v.fraSistema->isEnabled());
        usuario.clic(&v.optSistema(1));
        EXPECT_TRUE(v.optSistema(1).Value());

        escribir(v, 4, QStringLiteral("14"));
        EXPECT_FALSE(v.fraSistema->isEnabled());
        EXPECT_FALSE(v.optSistema(1).Value());

        escribir(v, 4, QStringLiteral("15"));
        ASSERT_TRUE(v.fraSistema->isEnabled());
        cajas.clear();
        usuario.reemplazar(v.mkeFecVigencia, QStringLiteral("31022010"));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("La Fecha no es Válida."));
        EXPECT_EQ(cajas.last().title, QStringLiteral("Hidrocarburos - Anexo"));
        EXPECT_TRUE(v.fraSistema->isEnabled()) << "an impossible date leaves the choice as it was";
        EXPECT_EQ(QApplication::focusWidget(), v.mkeFecVigencia);
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
}

TEST_F(HidrocarburosTest, SignedTotalsRatesAndTheExclusiveReiBoxes)
{
    nuevo([&](Ventana& v) {
        // Equity: 500, then a minus sign put in front; a second one refused.
        usuario.reemplazar(&v.TxtValor(7), QStringLiteral("500-"));
        EXPECT_EQ(v.TxtValor(7).Text(), QStringLiteral("-500"));
        usuario.teclear(QStringLiteral("-"));
        EXPECT_EQ(v.TxtValor(7).Text(), QStringLiteral("-500"));
        usuario.tecla(Qt::Key_Tab);
        EXPECT_EQ(v.TxtValor(7).Text(), QStringLiteral("(500)"));

        // The rate: at most three digits before the point, two after it.
        usuario.reemplazar(&v.TxtValor(25), QStringLiteral("2851"));
        EXPECT_EQ(v.TxtValor(25).Text(), QStringLiteral("285"));
        usuario.reemplazar(&v.TxtValor(25), QStringLiteral("28.5.1"));
        EXPECT_EQ(v.TxtValor(25).Text(), QStringLiteral("28.51"));
        usuario.reemplazar(&v.TxtValor(25), QStringLiteral("28.5"));
        usuario.tecla(Qt::Key_Tab);
        EXPECT_EQ(v.TxtValor(25).Text(), QStringLiteral("28.50"));

        // Typing into REI positive while REI negative holds an amount: Yes keeps the typed box.
        escribir(v, 12, QStringLiteral("70"));
        cajas.clear();
        cajas.answer(win::vbYes);
        usuario.reemplazar(&v.TxtValor(11), QStringLiteral("5"));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("Las casillas REI del ejercicio positivo y REI del ejercicio negativo son "
                                        "excluyentes.\n¿Desea registrar información en la casilla REI del ejercicio "
                                        "positivo?."));
        EXPECT_EQ(cajas.last().buttons, win::vbYesNo);
        EXPECT_EQ(v.TxtValor(11).Text(), QStringLiteral("5"));
        EXPECT_EQ(v.TxtValor(12).Text(), QString());
        // No empties the typed box and moves to the other one.
        usuario.tecla(Qt::Key_Tab);
        cajas.answer(win::vbNo);
        usuario.reemplazar(&v.TxtValor(12), QStringLiteral("7"));
        EXPECT_EQ(cajas.count(), 2u);
        EXPECT_EQ(v.TxtValor(12).Text(), QString());
        EXPECT_EQ(v.TxtValor(11).Text(), QStringLiteral("5"));
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtValor(11));
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
}

TEST_F(HidrocarburosTest, EachFailingRecordShowsItsMessageAndNothingIsWritten)
{
    struct Caso {
        const char* mensaje;
        std::function<void(HidrocarburosTest&, Ventana&)> estropear;
        const char* foco; // objectName, "" when the focus stays
    };
    const auto caja = [](int i, const char* t) {
        return [i, t](HidrocarburosTest& f, Ventana& v) { f.escribir(v, i, QString::fromLatin1(t)); };
    };
    const auto enFecha = [](bool vigencia, const char* t) {
        return [vigencia, t](HidrocarburosTest& f, Ventana& v) {
            f.fecha(vigencia ? v.mkeFecVigencia : v.mkeFecFirma, QString::fromLatin1(t));
        };
    };
    const Caso casos[] = {
        { "Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción del Lote en "
          "Exploración y/o Explotación o Actividad.",
            caja(1, ""), "TxtValor(0)" },
        { "La Fecha de firma del contrato no es Válida", enFecha(false, "31022010"), "" },
        { "La Fecha de firma del contrato no es válida ", enFecha(false, "01012016"), "" },
        { "La Fecha de firma del contrato no es válida ", enFecha(false, "0101"), "" },
        { "La Fecha de vigencia del contrato no es Válida", enFecha(true, "30022013"), "" },
        { "La Fecha de vigencia No es Válida ", enFecha(true, "31121949"), "" },
        { "La Fecha de vigencia del contrato no es válida ", enFecha(true, "15"), "" },
        { "La fecha de vigencia debe ser mayor a la de firma.", enFecha(true, "01012010"), "" },
        { "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.", caja(4, "0"), "TxtValor(4)" },
        { "Debe registrar Información en el Estado de Ganancias y Pérdidas.", caja(8, ""), "" },
        { "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible.",
            caja(23, "201"), "" },
        { "Debe registrar la tasa del impuesto a la renta aplicada.", caja(25, ""), "TxtValor(25)" },
        { "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100", caja(25, "100.5"),
            "TxtValor(25)" },
        { "Debe registrar Activo, pasivo y patrimonio.", caja(6, ""), "TxtValor(5)" },
        { "El Activo debe ser igual al pasivo más patrimonio.", caja(6, "601"), "TxtValor(5)" },
        // Profit 100 against a loss of other contracts of 150: total loss 50.
        { "La Pérdida de otros contratos o activid. Relacionada no puede ser mayor S/. 100",
            [](HidrocarburosTest& f, Ventana& v) {
                f.escribir(v, 8, QStringLiteral("100"));
                f.escribir(v, 17, QStringLiteral("150"));
            },
            "TxtValor(17)" },
        // Profit 100, other contracts 50 and deductions 200: a total loss of 150.
        { "Debe considerar las pérdidas de otros contratos o activid. Relacionadas como cero S/. 0.00",
            [](HidrocarburosTest& f, Ventana& v) {
                f.escribir(v, 8, QStringLiteral("100"));
                f.escribir(v, 17, QStringLiteral("50"));
                f.modal.expectWindow<annexes::DetDeduccionesMH>([&f](annexes::DetDeduccionesMH& d) {
                    f.usuario.reemplazar(&d.txtmonto(4), QStringLiteral("200"));
                    f.usuario.clic(d.CmdGrabar);
                });
                f.usuario.dobleClic(&v.TxtValor(19));
            },
            "TxtValor(17)" },
    };
    nuevo([&](Ventana& v) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensaje);
            valido(v, QStringLiteral("L1"));
            fecha(v.mkeFecFirma, QStringLiteral("01012012"));
            fecha(v.mkeFecVigencia, QStringLiteral("01012012"));
            escribir(v, 4, QStringLiteral("20"));
            escribir(v, 17, QString());
            escribir(v, 23, QString());
            c.estropear(*this, v);
            cajas.clear();
            usuario.clic(v.CmdGrabar);
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, u8(c.mensaje));
            EXPECT_EQ(cajas.last().icon, win::vbCritical);
            EXPECT_EQ(cajas.last().title, QStringLiteral("Hidrocarburos - Anexo"));
            if (*c.foco)
                EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.foco));
        }
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
    EXPECT_EQ(contar(QStringLiteral("TMPF921HIDROCAR"), QStringLiteral("L1")), 0);
}

TEST_F(HidrocarburosTest, EdgesThatPass)
{
    // Both dates empty, an empty term, an investment of exactly 20 %, a rate of 100, a negative
    // equity balancing the assets: saved.
    nuevo([&](Ventana& v) {
        valido(v, QStringLiteral("L1"));
        escribir(v, 6, QStringLiteral("1200"));
        usuario.reemplazar(&v.TxtValor(7), QStringLiteral("200-"));
        escribir(v, 23, QStringLiteral("200"));
        escribir(v, 25, QStringLiteral("100"));
        cajas.clear();
        usuario.clic(v.CmdGrabar);
        EXPECT_EQ(cajas.count(), 0u) << (cajas.count() ? cajas.last().text.toStdString() : "");
        usuario.clic(v.CmdCancelar);
    });
    EXPECT_EQ(columna(QStringLiteral("L1"), QStringLiteral("mto_tot_patrim")), QStringLiteral("-200"));
    EXPECT_EQ(columna(QStringLiteral("L1"), QStringLiteral("mto_imp_renta")), QStringLiteral("800"));
    EXPECT_EQ(columna(QStringLiteral("L1"), QStringLiteral("fec_firma_conv")), QStringLiteral("<null>"));
}

} // namespace
