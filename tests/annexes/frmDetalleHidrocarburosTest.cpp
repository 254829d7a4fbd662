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

} // namespace
