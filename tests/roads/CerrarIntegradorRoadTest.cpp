// The host's window closed while the decform it started holds a changed return: the window
// stays, says to close decform first, and decform keeps the change on screen; decform closed by
// its own close box asks about the change and saves it, and then the host's window closes.
//
// The decform started is this test program again (RegistrarHijo), running decform's start and
// main window with a user script: it opens the stored return, changes a box, and then does what
// the test tells it through files in a folder of the test's.
#include "IdentificacionRoad.h"

#include "Decform.h"
#include "HostMainWindow.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "shell/FrmContAbrir.h"
#include "support/Guardias.h"
#include "support/VariableDeEntorno.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace roads
{
namespace
{

constexpr char kVariableDecform[] = "DEC_PRUEBA_DECFORM";
constexpr int kCasilla = 464;
const QString kPregunta = QString::fromUtf8("¿La declaración ha sido modificada, desea guardar los cambios?");

// What the test and its decform say to each other: a file of the folder written whole (renamed
// into place) and taken by the one who reads it.
class Canal
{
public:
    explicit Canal(QString carpeta)
        : m_carpeta(std::move(carpeta))
    {
    }
    void enviar(const char* nombre, const QByteArray& texto) const
    {
        QSaveFile f(ruta(nombre));
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
            ADD_FAILURE() << "could not write " << ruta(nombre).toStdString();
    }
    // The text of `nombre` once it comes (within `ms`), taken; empty when it does not come.
    QByteArray recibir(const char* nombre, int ms) const
    {
        QByteArray texto;
        (void)QTest::qWaitFor(
            [&] {
                QFile f(ruta(nombre));
                if (!f.open(QIODevice::ReadOnly))
                    return false;
                texto = f.readAll();
                f.remove();
                return true;
            },
            ms);
        return texto;
    }

private:
    QString ruta(const char* nombre) const { return m_carpeta + u'/' + QString::fromLatin1(nombre); }

    QString m_carpeta;
};

shell::MDIFrm* ventanaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<shell::MDIFrm*>(w); m && m->isVisible())
            return m;
    return nullptr;
}

// decform with a user: Modificar opens the stored return and types over the box; then, told
// "informar", it says whether the return window is shown, the box's text and whether the return
// holds changes; told "cerrar" (or told nothing for a minute), it closes the return window by its
// close box, answers Sí to the question, and leaves by Salir. The messages shown are said last.
int DecformConUsuario()
{
    const Canal canal(qEnvironmentVariable(kVariableDecform));
    support::ScriptedMessages cajas;
    support::ScriptedModal modales;
    test::Usuario u;
    modales.expectWindow<shell::Dialog_Inicial>([&](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
    modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
        u.clic(&l.CmdOpciones(0));
        u.clic(&l.CmdOpciones(1));
    });
    modales.expectWindow<Frm917>([&](Frm917& f) {
        // The questions of the identification answered, which the stored return leaves open.
        for (const char* o : { "OptRectifica", "OptITF", "OptActEco", "OptTipoCont", "OptInafectacion",
                 "OptConvEstab", "OptBeneficiosTrib", "OptDonaciones", "OptReorganizacion", "OptItan",
                 "OptLeyAmazonia", "OptUbicAmazonia" }) {
            QWidget* opcion = &f.opcion(QString::fromLatin1(o))(0);
            u.mostrar(opcion);
            u.clic(opcion);
        }
        ui::TextBox& caja = f.txtValor(kCasilla);
        u.mostrar(&caja);
        u.reemplazar(&caja, QStringLiteral("250000"));
        u.tecla(Qt::Key_Tab);
        canal.enviar("estado", "cambiada");
        while (canal.recibir("orden", 60000) == "informar")
            canal.enviar("estado",
                QStringLiteral("%1|%2|%3").arg(f.isVisible()).arg(caja.Text()).arg(f.AlgunCambio).toUtf8());
        cajas.answer(win::vbYes);
        u.cerrar(&f);
    });
    QTimer::singleShot(0, [&] {
        shell::MDIFrm* principal = ventanaPrincipal();
        if (!principal) {
            ADD_FAILURE() << "decform's main window is not shown";
            QCoreApplication::exit(3);
            return;
        }
        u.menu(principal, QStringLiteral("mnuModificar"));
        u.menu(principal, QStringLiteral("mnuSalir"));
    });
    const int estado = apps::EjecutarDecform(*qApp);
    QStringList mensajes;
    for (const QString& t : cajas.texts())
        mensajes << t;
    canal.enviar("mensajes", mensajes.join(u'\n').toUtf8());
    return ::testing::UnitTest::GetInstance()->Failed() ? 2 : estado;
}

const bool registrado = [] {
    support::RegistrarHijo(kVariableDecform, DecformConUsuario);
    return true;
}();

class CerrarIntegrador : public test::WorkspaceTest
{
protected:
    void SetUp() override
    {
        auto db = ws.openDb();
        db->Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, estado, cNumero) "
                                   "VALUES (6, ?, '2015', '0947', 0, '123456')"),
            { kRuc });
        db->Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, "
                                   "idcasilla, cNumero) VALUES (6, ?, '2015', '0947', '464', -100000, '01', '111111')"),
            { kRuc });
        ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), m_programas.filePath("decform")));
    }

    QString casillaGrabada() const
    {
        return basic::CStr(ws.openDb()->Lookup(
            QStringLiteral("SELECT I_VALOR FROM DET WHERE DOC_ID_D=? AND CASILLA=?"), { kRuc, QString::number(kCasilla) }));
    }

    QTemporaryDir m_programas; // "decform" here is this program
    QTemporaryDir m_carpetaCanal;
    Canal canal { m_carpetaCanal.path() };

private:
    const support::VariableDeEntorno m_ruta { "PATH", QFile::encodeName(m_programas.path()) + ':' + qgetenv("PATH") };
    const support::VariableDeEntorno m_hijo { kVariableDecform, QFile::encodeName(m_carpetaCanal.path()) };
    // A window name of this process's own, so that no other stand-in is found.
    const support::VariableDeEntorno m_prefijo { "DEC_HOST_WINDOW_PREFIX",
        "cerrar-integrador-" + QByteArray::number(QCoreApplication::applicationPid()) + "-" };
};

TEST_F(CerrarIntegrador, TheWindowStaysWhileDecformHoldsAChangeWhichDecformSavesWhenItIsClosed)
{
    support::ScriptedMessages cajas;
    test::Usuario u;
    hostsim::HostMainWindow w(ws.root());
    w.show();
    u.boton(&w, QStringLiteral("Abrir decform"));
    ASSERT_EQ(canal.recibir("estado", 60000), "cambiada") << w.textoBitacora().toStdString();

    u.cerrar(&w);
    EXPECT_TRUE(w.isVisible()) << "the host's window closed under a running decform";
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_EQ(cajas.texts()[0],
        QString::fromUtf8("decform sigue abierto. Ciérrelo antes de cerrar esta ventana; si la declaración tiene "
                          "cambios sin grabar, decform le preguntará si desea guardarlos."));
    ASSERT_NE(w.procesoActual(), nullptr);
    EXPECT_EQ(w.procesoActual()->state(), QProcess::Running);
    canal.enviar("orden", "informar");
    EXPECT_EQ(canal.recibir("estado", 30000), "1|(250,000)|1") << "the change is still on screen";
    EXPECT_EQ(casillaGrabada(), QStringLiteral("-100000"));

    canal.enviar("orden", "cerrar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.procesoActual(); }, 60000)) << w.textoBitacora().toStdString();
    EXPECT_TRUE(w.textoBitacora().contains(QStringLiteral("decform terminó con estado 0"))) << w.textoBitacora().toStdString();
    EXPECT_TRUE(QString::fromUtf8(canal.recibir("mensajes", 5000)).split(u'\n').contains(kPregunta));
    EXPECT_EQ(casillaGrabada(), QStringLiteral("-250000")) << "saved through decform's question";

    u.cerrar(&w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(cajas.count(), 1u);
}

} // namespace
} // namespace roads
