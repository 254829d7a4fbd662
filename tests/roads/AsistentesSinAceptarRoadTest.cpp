// An assistant left without accepting, as an accountant leaves one: the box's key opens it, an
// amount is typed over what it holds, then Cancelar (or the list's Salir) or the title bar's
// close box. Every box of the return window must then show exactly what it showed before, the
// box itself and every box computed from it. Aceptar, for its part, shows the new amount,
// deductions in parentheses.
#include "ListasAnexosRoad.h"

#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexoActivos.h"
#include "assistants/FrmAnexoLineas.h"
#include "assistants/FrmAnexoMensual.h"
#include "assistants/frmAdicDeduc.h"
#include "assistants/frmAsisCasillasEF.h"
#include "assistants/frmAsisCasillasEFIng.h"
#include "assistants/frmPerGan.h"
#include "assistants/frmPerGan2015.h"
#include "assistants/frmSaldoFavorEjercAnt.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/OptionButton.h"

#include <QApplication>
#include <map>

namespace roads
{
namespace
{

using namespace assistants;

using Cajas = std::map<int, QString>;

class AsistentesSinAceptarRoad : public ListasAnexosRoad
{
protected:
    // One assistant box: the answers that open it, the amount typed into its assistant, the
    // assistant's way out without accepting, and what the box shows after Aceptar.
    struct Caso {
        int casilla;
        std::function<void(Frm917&)> preparar;
        std::function<void()> aceptar; // queues the script: an amount typed, then Aceptar
        std::function<void()> salir; // queues the script: another amount typed, then Cancelar
        std::function<void()> cerrar; // queues the script: another amount typed, then the close box
        QString aceptada;
    };

    // A case for an assistant of type D: `escribir(d, monto)` types an amount into it, `aceptar`
    // and `salir` name its buttons. A list (`lista`) stores each row as it is typed: it is left
    // without typing anything.
    template <class D>
    Caso caso(int n, std::function<void(D&, const QString&)> escribir, std::function<QWidget*(D&)> aceptar,
        std::function<QWidget*(D&)> salir, const char* aceptada, std::function<void(Frm917&)> preparar = {},
        bool lista = false)
    {
        // The script of one opening: `monto` typed (none when empty), then `fin`.
        const auto guion = [this, escribir](const QString& monto, std::function<void(D&)> fin) {
            return [this, escribir, monto, fin] {
                modales.expectWindow<D>([escribir, monto, fin](D& d) {
                    if (!monto.isEmpty())
                        escribir(d, monto);
                    fin(d);
                });
            };
        };
        const auto otro
            = [lista](const char* monto) { return lista ? QString() : QString::fromLatin1(monto); };
        return { n, std::move(preparar),
            guion(QStringLiteral("3000"), [this, aceptar](D& d) { u.clic(aceptar(d)); }),
            guion(otro("777"), [this, salir](D& d) { u.clic(salir(d)); }),
            guion(otro("888"), [this](D& d) { u.cerrar(&d); }), QString::fromUtf8(aceptada) };
    }

    // The monthly assistants: the amount in month `fila`.
    template <class D>
    Caso mensual(int n, int fila, const char* aceptada, std::function<void(Frm917&)> preparar = {})
    {
        return caso<D>(
            n, [this, fila](D& d, const QString& m) { u.reemplazar(&d.TxtUtilSaldo(fila), m); },
            [](D& d) { return d.CmdGrabar; }, [](D& d) { return d.cmdCerrar; }, aceptada,
            std::move(preparar));
    }
    // The income details: the amount in the first line.
    template <class D> Caso detalleRenta(int n, const char* aceptada)
    {
        return caso<D>(
            n, [this](D& d, const QString& m) { u.reemplazar(&d.txtmonto(0), m); },
            [](D& d) { return d.CmdGrabar; }, [](D& d) { return d.CmdCancelar; }, aceptada);
    }
    // The asset grids: the opening balance of the first class.
    template <class D> Caso activos(int n, const char* aceptada)
    {
        return caso<D>(
            n,
            [this](D& d, const QString& m) { u.reemplazar(&d.Celdas(QStringLiteral("txtSaldoIni"))(1), m); },
            [](D& d) { return d.CmdGrabar; }, [](D& d) { return d.cmdCerrar; }, aceptada);
    }
    // The additions and deductions: a line's dialog, where the first mark is ticked and the
    // amount typed into its box, accepted into line `linea`.
    template <class D> Caso lineas(int n, int linea, const char* aceptada)
    {
        return caso<D>(
            n,
            [this, linea](D& a, const QString& m) {
                modales.expectWindow<frmAdicDeduc>([this, m](frmAdicDeduc& d) {
                    if (d.ChkElegir(1).Value() != ui::vbChecked)
                        u.clic(&d.ChkElegir(1));
                    u.reemplazar(&d.TxtMonto(1), m);
                    u.clic(d.CmdGrabar);
                });
                u.clic(&a.txtmonto(linea));
                u.tecla(Qt::Key_Return);
            },
            [](D& d) { return d.CmdGrabar; }, [](D& d) { return d.cmdCancelar; }, aceptada);
    }
    // A financial-statement box: one combined row of small balances, then the list's Salir.
    Caso estadoFinanciero(int n, const char* aceptada)
    {
        return caso<frmAsisCasillasEF>(
            n,
            [this](frmAsisCasillasEF& l, const QString& m) {
                modales.expectWindow<frmAsisCasillasEFIng>([this, m](frmAsisCasillasEFIng& d) {
                    u.elegir(d.cboDocumento, QStringLiteral("99"), true);
                    u.reemplazar(d.txtSaldo, m);
                    u.clic(&d.cmdAccion(0));
                    u.clic(&d.cmdAccion(1));
                });
                u.clic(&l.cmdAccion(0));
            },
            [](frmAsisCasillasEF& l) { return &l.cmdAccion(3); },
            [](frmAsisCasillasEF& l) { return &l.cmdAccion(3); }, aceptada, {}, true);
    }

    // Enter in box n; the assistant it opens takes the script queued before.
    void enter(Frm917& f, int n)
    {
        mostrar(&f.txtValor(n));
        u.clic(&f.txtValor(n));
        u.tecla(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(modales.remaining(), 0u) << "box " << n << " opens its assistant";
    }
    // The boxes as shown once the focus rests outside them (on the help line).
    Cajas cajasDe(Frm917& f)
    {
        u.clic(f.TxtAyuda);
        Cajas out;
        for (const auto& [n, c] : f.txtValor)
            out[n] = c->Text();
        return out;
    }
    // The boxes whose text differs, "n: before -> after".
    static QStringList cambios(const Cajas& antes, const Cajas& despues)
    {
        QStringList out;
        for (const auto& [n, t] : antes)
            if (despues.at(n) != t)
                out << QStringLiteral("%1: %2 -> %3").arg(n).arg(t, despues.at(n));
        return out;
    }
    // The income of the road: 236,500 in box 481, so that the tax (113) and the amount to pay
    // (146) follow every deduction and credit.
    void ingresos(Frm917& f)
    {
        identificacion(f);
        mostrar(&f.txtValor(481));
        u.reemplazar(&f.txtValor(481), QStringLiteral("236500"));
        u.tecla(Qt::Key_Tab);
    }
};

TEST_F(AsistentesSinAceptarRoad, CancelarOrTheCloseBoxLeavesEveryBoxAsItWas)
{
    const auto itan = [this](Frm917& f) {
        clic(&f.opcion(QStringLiteral("OptItan"))(1));
        clic(&f.opcion(QStringLiteral("OptItanAnexo"))(0));
    };
    const auto itanCredito = [this](Frm917& f) {
        clic(&f.opcion(QStringLiteral("OptItanAnexo"))(1));
        clic(&f.chkItanPagos(1));
    };
    std::vector<Caso> casos = {
        caso<frmPerGan>(
            486,
            [this](frmPerGan& d, const QString& m) {
                u.reemplazar(&d.txtmonto(0), m + QStringLiteral("0"));
                u.reemplazar(&d.txtmonto(3), QStringLiteral("2500"));
            },
            [](frmPerGan& d) { return d.CmdGrabar; }, [](frmPerGan& d) { return d.CmdCancelar; }, "(32,500)"),
        detalleRenta<frmPerGan>(477, "3,000"),
        detalleRenta<frmPerGan2015>(461, "3,000"),
        detalleRenta<frmPerGan2015>(473, "3,000"),
        detalleRenta<frmPerGan2015>(475, "3,000"),
        detalleRenta<frmPerGan2015>(476, "3,000"),
        mensual<FrmAnexo128>(128, 2, "(3,000)"),
        mensual<FrmAnexo130>(130, 2, "(3,000)"),
        caso<frmSaldoFavorEjercAnt>(
            127, [this](frmSaldoFavorEjercAnt& d, const QString& m) { u.reemplazar(&d.txtvalor(202), m); },
            [](frmSaldoFavorEjercAnt& d) { return &d.cmdAccion(0); },
            [](frmSaldoFavorEjercAnt& d) { return &d.cmdAccion(1); }, "(3,000)"),
        caso<FrmAnexo108>(
            108,
            [this](FrmAnexo108& d, const QString& m) {
                if (!d.optsisAnt(1).Value())
                    u.clic(&d.optsisAnt(1));
                u.reemplazar(&d.TxtMonto(24), QStringLiteral("20000"));
                u.reemplazar(&d.TxtMonto(25), m);
            },
            [](FrmAnexo108& d) { return d.CmdGrabar; }, [](FrmAnexo108& d) { return d.cmdCancelar; },
            "(3,000)"),
        lineas<FrmAnexo103>(103, 1, "3,000"),
        lineas<FrmAnexo105>(105, 0, "3,000"),
        activos<FrmAnexo317A>(380, "3,000"),
        activos<FrmAnexo328B>(383, "(3,000)"),
        estadoFinanciero(361, "3,000"),
        estadoFinanciero(367, "(3,000)"),
        mensual<FrmAnexo131>(131, 5, "(3,000)", itan),
        mensual<FrmAnexo126>(126, 2, "(3,000)", itanCredito),
    };
    nueva([&](Frm917& f) {
        ingresos(f);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.casilla);
            if (c.preparar)
                c.preparar(f);
            c.aceptar();
            enter(f, c.casilla);
            EXPECT_EQ(f.txtValor(c.casilla).Text(), c.aceptada) << "Aceptar shows the new amount";

            const Cajas antes = cajasDe(f);
            c.salir();
            enter(f, c.casilla);
            EXPECT_EQ(cambios(antes, cajasDe(f)), QStringList()) << "after Cancelar";
            c.cerrar();
            enter(f, c.casilla);
            EXPECT_EQ(cambios(antes, cajasDe(f)), QStringList()) << "after the close box";
        }
        cajas.answer(win::vbNo);
        u.clic(f.CmdCancelar);
    });
}

// A distribution of 10,000 and 2,500 leaves a tax of 62,720; Cancelar and the close box keep the
// deduction, and Aceptar of a new distribution recomputes the chain.
TEST_F(AsistentesSinAceptarRoad, BoxFourEightySixKeepsItsDeductionAndTheTax)
{
    nueva([&](Frm917& f) {
        ingresos(f);
        const auto cadena = [&f] {
            QStringList out;
            for (int n : { 486, 487, 113, 139, 505, 146 })
                out << f.txtValor(n).Text();
            return out;
        };
        const auto distribuir = [this](const char* primera, const char* cuarta) {
            modales.expectWindow<frmPerGan>([this, primera, cuarta](frmPerGan& d) {
                u.reemplazar(&d.txtmonto(0), QString::fromLatin1(primera));
                u.reemplazar(&d.txtmonto(3), QString::fromLatin1(cuarta));
                u.clic(d.CmdGrabar);
            });
        };
        distribuir("10000", "2500");
        enter(f, 486);
        const QStringList conDeduccion { "(12,500)", "224,000", "62,720", "62,720", "62,720", "62,720" };
        EXPECT_EQ(cadena(), conDeduccion);

        modales.expectWindow<frmPerGan>([this](frmPerGan& d) { u.clic(d.CmdCancelar); });
        enter(f, 486);
        EXPECT_EQ(cadena(), conDeduccion) << "after Cancelar";
        modales.expectWindow<frmPerGan>([this](frmPerGan& d) { u.cerrar(&d); });
        enter(f, 486);
        EXPECT_EQ(cadena(), conDeduccion) << "after the close box";
        EXPECT_EQ(f.ValorCasilla(486), -12500) << "read as the deduction it is";

        distribuir("", "");
        enter(f, 486);
        EXPECT_EQ(cadena(), QStringList({ "", "236,500", "66,220", "66,220", "66,220", "66,220" }));
        distribuir("1000", "");
        enter(f, 486);
        EXPECT_EQ(cadena(), QStringList({ "(1,000)", "235,500", "65,940", "65,940", "65,940", "65,940" }));
        cajas.answer(win::vbNo);
        u.clic(f.CmdCancelar);
    });
}

} // namespace
} // namespace roads
