// Opening a return while the database is locked by another program or the disk is full, from
// the menu as the user does it: the failure is shown as the return window shows its failures
// (its caption, the error's number and text), no window is left half open, no transaction or
// lock stays behind, and once the database is free the same return opens.
#include "ListasAnexosRoad.h"

#include "assistants/FrmAnexo128.h"
#include "platform/jet/JetError.h"
#include "platform/ui/CommandButton.h"
#include "support/DiscoLleno.h"

#include <QApplication>
#include <optional>

namespace roads
{
namespace
{

using Bloqueo = std::function<void()>; // lifts the block it was returned by

class AperturaFallidaRoad : public ListasAnexosRoad
{
protected:
    // A stored return of kRuc: an income and one monthly payment, so that opening it copies rows.
    void guardar()
    {
        nueva([this](Frm917& f) {
            identificacion(f);
            clic(&f.txtValor(481));
            u.reemplazar(&f.txtValor(481), QStringLiteral("236500"));
            u.tecla(Qt::Key_Tab);
            modales.expectWindow<assistants::FrmAnexo128>([this](assistants::FrmAnexo128& a) {
                u.reemplazar(&a.TxtUtilSaldo(1), QStringLiteral("1000"));
                u.clic(a.CmdGrabar);
            });
            clic(&f.txtValor(128));
            u.tecla(Qt::Key_Return);
            u.clic(f.CmdGrabar);
            u.clic(f.CmdCancelar);
        });
        ASSERT_EQ(modales.remaining(), 0u);
    }
    // The program's connection opened anew, as the program opens it but with a short wait for
    // locks (and on the full-disk file system while one lives).
    void reconectar()
    {
        jet::OpenOptions o;
        o.busyTimeoutMs = 200;
        shared::UsarBaseDatos(jet::Database::open(ws.dbPath(), o));
    }
    // Another program holds the write lock.
    Bloqueo bloquear()
    {
        auto otra = std::shared_ptr<jet::Database>(jet::Database::open(ws.dbPath()));
        otra->ExecuteRaw(QStringLiteral("BEGIN IMMEDIATE"));
        return [otra] { otra->ExecuteRaw(QStringLiteral("ROLLBACK")); };
    }
    Bloqueo llenarDisco()
    {
        disco.emplace();
        reconectar();
        disco->llenar(true);
        return [this] { disco->llenar(false); };
    }
    // True when another program can take the write lock at once.
    bool sinBloqueo()
    {
        jet::OpenOptions o;
        o.busyTimeoutMs = 0;
        auto otra = jet::Database::open(ws.dbPath(), o);
        try {
            otra->ExecuteRaw(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (const jet::JetError&) {
            return false;
        }
        otra->ExecuteRaw(QStringLiteral("ROLLBACK"));
        return true;
    }
    static bool ventanaVisible()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<Frm917*>(w) && w->isVisible())
                return true;
        return false;
    }
    // What a failed opening must show and leave.
    void fallida(int numero)
    {
        ASSERT_EQ(cajas.count(), 1u) << "one message";
        const support::ShownBox& b = cajas.last();
        EXPECT_EQ(b.title.toStdString(),
            " 947 Declaración Pago Anual Impuesto a la Renta 2015 3ra. Categoría e ITF - v 1.0");
        EXPECT_EQ(b.icon, win::vbCritical);
        EXPECT_TRUE(b.text.startsWith(QString::fromUtf8("No se pudo abrir la declaración")))
            << b.text.toStdString();
        EXPECT_TRUE(b.text.contains(QStringLiteral("\nError Número : %1\n").arg(numero)))
            << b.text.toStdString();
        EXPECT_FALSE(ventanaVisible()) << "no half-built window";
        EXPECT_EQ(shared::db().TransactionDepth(), 0) << "no open transaction";
        cajas.clear();
    }

    std::optional<support::DiscoLleno> disco;
};

TEST_F(AperturaFallidaRoad, ALockedDatabaseOrAFullDiskIsShownAndTheReturnOpensOnceFree)
{
    guardar();
    struct Caso {
        const char* nombre;
        std::function<Bloqueo()> bloquear;
        int numero;
    };
    const Caso casos[] = {
        { "locked", [this] { return bloquear(); }, 3218 },
        { "full disk", [this] { return llenarDisco(); }, 3026 },
    };
    reconectar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas.clear();
        Bloqueo liberar = c.bloquear();

        // The list's Modificar fails, then opens the same return once the database is free.
        modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
        modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
            u.clic(&l.CmdOpciones(0));
            fallida(c.numero);
            EXPECT_TRUE(l.isEnabled() && l.isVisible()) << "the list stays usable";
            EXPECT_EQ(l.grdContrib->RowCount(), 1);

            liberar();
            EXPECT_TRUE(sinBloqueo()) << "the failed opening holds no lock";
            modales.expectWindow<Frm917>([this](Frm917& f) {
                EXPECT_EQ(f.txtValor(481).Text(), QStringLiteral("236,500"));
                EXPECT_EQ(f.txtValor(128).Text(), QStringLiteral("(1,000)"));
                u.clic(f.CmdCancelar);
            });
            u.clic(&l.CmdOpciones(0));
            EXPECT_EQ(cajas.count(), 0u);
            u.clic(&l.CmdOpciones(1));
        });
        u.menu(w.get(), QStringLiteral("mnuModificar"));
        EXPECT_EQ(modales.remaining(), 0u);
    }
}

// A new return is opened the same way: refused with the window's message while another program
// holds the lock, opened once it lets go.
TEST_F(AperturaFallidaRoad, ANewReturnOnALockedDatabaseIsShownAndOpensOnceFree)
{
    reconectar();
    Bloqueo liberar = bloquear();
    modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
    u.menu(w.get(), QStringLiteral("mnuNueva"));
    fallida(3218);
    EXPECT_TRUE(w->isEnabled());

    liberar();
    EXPECT_TRUE(sinBloqueo());
    nueva([this](Frm917& f) { u.clic(f.CmdCancelar); });
    EXPECT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(cajas.count(), 0u);
}

} // namespace
} // namespace roads
