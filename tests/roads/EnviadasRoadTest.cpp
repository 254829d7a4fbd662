// The road of sent returns: a stored return sent twice by the host stand-in shows both sends in
// Declaraciones Enviadas; one is opened read-only to register its order number, one correlative
// is deleted, and a send is recovered over a changed stored return, or, when the copy fails half
// way, nothing changes.
#include "IdentificacionRoad.h"

#include "Generar.h"
#include "assistants/frmListDetDonaciones.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/jet/TableDef.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/TabStrip.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/FrmRecuperar.h"
#include "support/Pantalla.h"

#include <QAction>
#include <QDateTime>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <map>

namespace roads
{
namespace
{

using shell::FrmContAbrirEnv;
using shell::FrmRecuperar;

const QString kRegistrado = QString::fromUtf8("El número de orden fue registrado satisfactoriamente.");
const QString kRecuperado = QString::fromUtf8("Se termino de recuperar la información satisfactoriamente.");
const QString kNoRecuperado = QString::fromUtf8("No se recupero la información.");

jet::Database& db()
{
    return shared::db();
}

// Every row of the return key in a table, as sorted lines of its fields (but `sin`).
QStringList filas(const QString& tabla, const QString& sin = {})
{
    const jet::TableDef def = db().GetTableDef(tabla);
    QStringList columnas;
    for (const jet::FieldDef& f : def.fields)
        if (f.name.compare(sin, Qt::CaseInsensitive) != 0)
            columnas << f.name;
    QStringList out;
    for (const auto& r : db().QueryRaw(
             QStringLiteral("SELECT %1 FROM %2 WHERE DOC_ID_D=?").arg(columnas.join(u','), tabla), { kRuc })) {
        QStringList campos;
        for (const basic::Variant& v : r)
            campos << (v.isNull() ? QStringLiteral("<null>") : v.text());
        out << campos.join(u'|');
    }
    out.sort();
    return out;
}

// The stored tables envio_t lists for the form, in its order.
QStringList tablasEnvio()
{
    QStringList out;
    for (const auto& r : db().QueryRaw(
             QStringLiteral("SELECT tabla_o FROM envio_t WHERE formulario='0947' AND upper(tabla_o)<>'CONTROL'")))
        out << r[0].text().trimmed();
    return out;
}

// Rows of every listed stored table (the header without its state, which recovery sets).
std::map<QString, QStringList> guardada()
{
    std::map<QString, QStringList> out;
    for (const QString& t : tablasEnvio())
        out[t] = filas(t, t == QLatin1String("CAB") ? QStringLiteral("estado") : QString());
    return out;
}

class Enviadas : public IdentificacionRoad
{
protected:
    void SetUp() override
    {
        IdentificacionRoad::SetUp();
        // A stored return: header, two boxes and a partner.
        db().Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, estado, cNumero) "
                                    "VALUES (6, ?, '2015', '0947', 0, '123456')"),
            { kRuc });
        const char* casillas[][2] = { { "359", "100000" }, { "481", "500000" } };
        for (const auto& c : casillas)
            db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                                        "I_VALOR, idcasilla, cNumero) VALUES (6, ?, '2015', '0947', ?, ?, '01', "
                                        "'111111')"),
                { kRuc, QString::fromLatin1(c[0]), QString::fromLatin1(c[1]) });
        db().Execute(QStringLiteral("INSERT INTO F915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                    "tipo_socio, tipo_doc_socio, nro_doc_socio, porcentaje) VALUES (6, ?, "
                                    "'2015', '0947', '01', 1, '1', '100')"),
            { kRuc });
    }

    // The host stand-in sends the stored return; the send time orders the list.
    QString enviar(int minuto)
    {
        const auto r = hostsim::GenerarDeclaracion(
            db(), { kRuc }, QDateTime(QDate(2016, 3, 20), QTime(10, minuto)));
        return r.correl;
    }

    static QStringList correlativos(const FrmContAbrirEnv& l)
    {
        QStringList out;
        for (int i = 0; i < l.grdContrib->RowCount(); ++i)
            out << l.grdContrib->Columns(7).CellText(i);
        return out;
    }

    // A click on row `fila` of the list.
    void elegirFila(FrmContAbrirEnv& l, int fila)
    {
        ui::DataGrid* g = l.grdContrib;
        u.clicEn(g->viewport(), g->visualRect(g->model()->index(fila, 0)).center());
        EXPECT_EQ(g->Row(), fila);
    }


    static int filasDe(const QString& tabla, const QString& correl)
    {
        return db()
            .Lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D=? AND CORREL=?").arg(tabla),
                { kRuc, correl })
            .toLong();
    }

    // Declaraciones Enviadas > Recuperar on the send `correl`: the dialog's script runs with
    // the overwrite question answered Yes; the list is closed afterwards.
    void recuperar(const QString& correl, std::function<void(FrmRecuperar&)> guion)
    {
        modales.expectWindow<FrmContAbrirEnv>([&](FrmContAbrirEnv& l) {
            EXPECT_EQ(l.Caption(), QStringLiteral("Recuperar Declaraciones Enviadas"));
            EXPECT_TRUE(l.CmdOpciones(2).isVisible()) << "Visualizar in the recovery mode";
            elegirFila(l, int(correlativos(l).indexOf(correl)));
            u.clic(&l.CmdOpciones(0));
            EXPECT_TRUE(l.isEnabled());
            u.clic(&l.CmdOpciones(1));
        });
        modales.expectWindow<FrmRecuperar>(std::move(guion));
        u.menu(w.get(), QStringLiteral("Recuperar"));
        EXPECT_EQ(modales.remaining(), 0u);
        EXPECT_FALSE(shared::gbRecuperar) << "the flag holds only while the list is open";
    }
};

TEST_F(Enviadas, DosEnviosSeListanYUnoSeAbreSoloParaElNumeroDeOrden)
{
    EXPECT_EQ(enviar(0), QStringLiteral("001"));
    EXPECT_EQ(enviar(5), QStringLiteral("002"));
    // The toolbar's "Num. Orden" stands for the register command and is usable.
    QAction* numOrden = nullptr;
    for (QAction* a : w->tlbMenu->actions())
        if (a->toolTip() == QLatin1String("Num. Orden"))
            numOrden = a;
    ASSERT_TRUE(numOrden);
    EXPECT_TRUE(numOrden->isEnabled());

    QString control;
    modales.expectWindow<FrmContAbrirEnv>([&](FrmContAbrirEnv& l) {
        EXPECT_EQ(l.Caption(), QString::fromUtf8("Registrar número de orden"));
        EXPECT_FALSE(l.CmdOpciones(2).isVisible());
        // Both sends, the newest first.
        ASSERT_EQ(correlativos(l), (QStringList { QStringLiteral("002"), QStringLiteral("001") }));
        EXPECT_EQ(l.grdContrib->Columns(5).CellText(0), QStringLiteral("20/03/2016"));
        elegirFila(l, 1);
        control = l.grdContrib->Columns(6).Text();
        u.clic(&l.CmdOpciones(0));
        // Back in the list: enabled again, the number shown in "N. Orden" of that send only.
        EXPECT_TRUE(l.isEnabled());
        EXPECT_EQ(l.grdContrib->Columns(4).CellText(1), QStringLiteral("4321"));
        EXPECT_EQ(l.grdContrib->Columns(4).CellText(0), QString());
        u.clic(&l.CmdOpciones(1));
    });
    modales.expectWindow<Frm917>([&](Frm917& f) {
        EXPECT_TRUE(f.bHistorico);
        EXPECT_EQ(f.sCorrel, QStringLiteral("001"));
        EXPECT_EQ(f.sNumControl, control);
        // The boxes a user can reach, page by page, take no typing.
        int probadas = 0;
        for (int pagina = 0; pagina < f.SSTab1->Tabs(); ++pagina) {
            if (!f.SSTab1->TabVisible(pagina) || !f.SSTab1->TabEnabled(pagina))
                continue;
            if (f.SSTab1->Tab() != pagina)
                u.pestana(*f.SSTab1, f.SSTab1->TabCaption(pagina));
            for (int16_t n : Frm917::ListaCasillas()) {
                ui::TextBox& caja = f.txtValor(n);
                if (!test::Usuario::inalcanzable(&caja).isEmpty())
                    continue;
                const QString antes = caja.Text();
                // The donations box opens its register, read-only for a sent return.
                if (n == 227)
                    modales.expectWindow<assistants::frmListDetDonaciones>([&](assistants::frmListDetDonaciones& l) {
                        EXPECT_TRUE(l.bHistorico);
                        u.cerrar(&l);
                    });
                u.escribir(&caja, QStringLiteral("9"));
                EXPECT_EQ(caja.Text(), antes) << "box " << n;
                ++probadas;
            }
        }
        EXPECT_GT(probadas, 0);
        mostrar(&f.TxtNumOrdenE(0));
        u.reemplazar(&f.TxtNumOrdenE(0), QStringLiteral("4321"));
        cajas.clear();
        u.clic(f.CmdGrabar);
        EXPECT_EQ(cajas.count() ? cajas.last().text : QString(), kRegistrado);
    });
    u.menu(w.get(), QStringLiteral("mnuRegistrar"));
    EXPECT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(basic::CStr(db().Lookup(QStringLiteral("SELECT NORDEN FROM HCAB WHERE CORREL='001'"))),
        QStringLiteral("4321"));
    EXPECT_TRUE(db().Lookup(QStringLiteral("SELECT NORDEN FROM HCAB WHERE CORREL='002'")).isNull());
}

TEST_F(Enviadas, EliminarUnCorrelativoDejaElOtroYLaGuardada)
{
    enviar(0);
    enviar(5);
    const auto antes = guardada();
    const QStringList tablas = { QStringLiteral("HCAB"), QStringLiteral("HDET"), QStringLiteral("HF915SOCIOS") };
    for (const QString& t : tablas)
        ASSERT_GT(filasDe(t, QStringLiteral("002")), 0) << t.toStdString();

    for (int respuesta : { int(win::vbNo), int(win::vbYes) }) {
        modales.expectWindow<FrmContAbrirEnv>([&](FrmContAbrirEnv& l) {
            EXPECT_EQ(l.Caption(), QStringLiteral("Eliminar Declaraciones Enviadas"));
            elegirFila(l, int(correlativos(l).indexOf(QStringLiteral("002"))));
            cajas.clear();
            cajas.answer(respuesta);
            u.clic(&l.CmdOpciones(0));
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, QString::fromUtf8("¿Confirma que va a eliminar la declaración seleccionada?"));
            EXPECT_EQ(cajas.last().defaultAnswer, win::vbNo);
            EXPECT_EQ(correlativos(l).size(), respuesta == win::vbYes ? 1 : 2);
            u.clic(&l.CmdOpciones(1));
        });
        u.menu(w.get(), QStringLiteral("mnuEliminar1"));
    }
    for (const QString& t : tablas) {
        EXPECT_EQ(filasDe(t, QStringLiteral("002")), 0) << t.toStdString();
        EXPECT_GT(filasDe(t, QStringLiteral("001")), 0) << t.toStdString();
    }
    EXPECT_EQ(guardada(), antes);
}

TEST_F(Enviadas, RecuperarDevuelveLaGuardadaFilaPorFila)
{
    const auto enviada = guardada();
    enviar(0);
    // The stored return changes after the send: a box changed, one added, the partner gone.
    db().Execute(QStringLiteral("UPDATE DET SET I_VALOR='7' WHERE CASILLA='359'"));
    db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, "
                                "idcasilla, cNumero) VALUES (6, ?, '2015', '0947', '401', '3', '01', '1')"),
        { kRuc });
    db().Execute(QStringLiteral("DELETE FROM F915SOCIOS"));
    ASSERT_NE(guardada(), enviada);

    recuperar(QStringLiteral("001"), [&](FrmRecuperar& d) {
        EXPECT_EQ(d.TxtRuc->Text(), kRuc);
        EXPECT_EQ(d.TxtFechaE->Text(), QStringLiteral("20/03/2016"));
        cajas.clear();
        cajas.answer(win::vbYes);
        u.clic(d.CmdGrabar);
        ASSERT_EQ(cajas.count(), 2u);
        EXPECT_EQ(cajas.boxes()[0].title, QStringLiteral("Recuperar"));
        EXPECT_EQ(cajas.last().text, kRecuperado);
        u.clic(d.CmdCancelar);
    });
    EXPECT_EQ(guardada(), enviada);
    EXPECT_EQ(basic::CStr(db().Lookup(QStringLiteral("SELECT estado FROM CAB WHERE DOC_ID_D=?"), { kRuc })),
        QStringLiteral("9"));
    EXPECT_EQ(filasDe(QStringLiteral("HDET"), QStringLiteral("001")), 2) << "the send stays";
}

// The list shows the RUC, order number, date and control number whole, and the recovery
// dialog the company's name from its start and whole.
TEST_F(Enviadas, LaListaYLaRecuperacionMuestranSusTextosEnteros)
{
    enviar(0);
    const QString nombre = QString::fromUtf8(
        "COMPAÑÍA MINERA DE LOS ANDES DEL SUR Y DEL NORTE SOCIEDAD ANÓNIMA ABIERTA CON NOMBRE LARGO");
    db().Execute(QStringLiteral("UPDATE HCAB SET NORDEN='1234567890' WHERE DOC_ID_D=?"), { kRuc });
    db().Execute(QStringLiteral("UPDATE CONT SET NOMBRE=? WHERE DOC_ID_D=?"), { nombre, kRuc });
    modales.expectWindow<FrmContAbrirEnv>([&](FrmContAbrirEnv& l) {
        EXPECT_EQ(l.grdContrib->Columns(4).CellText(0), QStringLiteral("1234567890"));
        // Only the long name may be cut in its column; the recovery dialog shows it whole. Every
        // column is in view without scrolling.
        for (const QString& c : test::TextosCortados(l))
            EXPECT_TRUE(c.contains(QStringLiteral("column 1]"))) << c.toStdString();
        EXPECT_EQ(l.grdContrib->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(test::FueraDePantalla(l), QStringList());
        elegirFila(l, 0);
        u.clic(&l.CmdOpciones(0));
        u.clic(&l.CmdOpciones(1));
    });
    modales.expectWindow<FrmRecuperar>([&](FrmRecuperar& d) {
        EXPECT_EQ(d.TxtRazon->Text(), nombre);
        EXPECT_EQ(d.TxtRazon->cursorPosition(), 0) << "shown from its start";
        EXPECT_EQ(test::TextosCortados(d), QStringList());
        EXPECT_EQ(test::FueraDePantalla(d), QStringList());
        u.clic(d.CmdCancelar);
    });
    u.menu(w.get(), QStringLiteral("Recuperar"));
    EXPECT_EQ(modales.remaining(), 0u);
}

TEST_F(Enviadas, VisualizarSoloMuestraLaEnviada)
{
    enviar(0);
    modales.expectWindow<FrmContAbrirEnv>([&](FrmContAbrirEnv& l) {
        elegirFila(l, 0);
        u.clic(&l.CmdOpciones(2));
        u.clic(&l.CmdOpciones(1));
    });
    modales.expectWindow<Frm917>([&](Frm917& f) {
        EXPECT_TRUE(f.bHistorico);
        EXPECT_FALSE(f.CmdGrabar->isEnabled());
        EXPECT_FALSE(f.CmdValidar->isEnabled());
        EXPECT_FALSE(f.TxtNumOrdenE(0).isEnabled());
        u.clic(f.CmdCancelar);
    });
    u.menu(w.get(), QStringLiteral("Recuperar"));
    EXPECT_EQ(modales.remaining(), 0u);
    EXPECT_TRUE(db().Lookup(QStringLiteral("SELECT NORDEN FROM HCAB")).isNull());
}

TEST_F(Enviadas, UnaFallaAMitadDejaAmbasComoEstaban)
{
    enviar(0);
    db().Execute(QStringLiteral("UPDATE DET SET I_VALOR='7' WHERE CASILLA='359'"));
    db().Execute(QStringLiteral("DELETE FROM F915SOCIOS"));
    // The sent twin of the last listed table is gone: the copy fails after the header and the
    // boxes have been replaced.
    const QStringList listadas = tablasEnvio();
    ASSERT_GT(listadas.indexOf(QStringLiteral("DET")), -1);
    ASSERT_LT(listadas.indexOf(QStringLiteral("DET")), listadas.size() - 1);
    db().DropTable(QLatin1Char('H') + listadas.last());
    const auto antes = guardada();
    const QStringList hdet = filas(QStringLiteral("HDET"));

    recuperar(QStringLiteral("001"), [&](FrmRecuperar& d) {
        cajas.clear();
        cajas.answer(win::vbYes);
        u.clic(d.CmdGrabar);
        ASSERT_EQ(cajas.count(), 2u);
        EXPECT_TRUE(cajas.last().text.startsWith(kNoRecuperado)) << cajas.last().text.toStdString();
        u.clic(d.CmdCancelar);
    });
    EXPECT_EQ(guardada(), antes);
    EXPECT_EQ(filas(QStringLiteral("HDET")), hdet);
    EXPECT_EQ(db().TransactionDepth(), 0);
}

} // namespace
} // namespace roads
