// Opening of the return window on a real workspace: a new return, a stored return made by
// the test (CAB/DET/ACTA rows), a sent return of one correlative, and the stored-box rules.
#include "AbrirDeclaracionPrueba.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Variant.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/TableDef.h"
#include "shared/Abridores.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Workspace.h"

#include <cstdlib>

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using returnform::Frm917;

namespace
{

// kRuc is the return under test. Rows stored for kOtroRuc must never reach its window.
const QString kRuc = QStringLiteral("20100047218");
const QString kOtroRuc = QStringLiteral("20500123452");

class Apertura : public test::WorkspaceTest
{
protected:
    // Each test uses the workspace database as the shared one, with period 2015 and form 0947. The
    // ubigeo is cleared because loading a return holding box 812 sets it, which one test checks.
    void SetUp() override
    {
        shared::UsarBaseDatos(ws.openDb());
        shared::gsPeriodo = QStringLiteral("2015");
        shared::gsFormulario = QStringLiteral("0947");
        shared::gsUsuario = QStringLiteral("CONTADOR");
        shared::gsCodUbigeo.clear();
    }
    // The shared database is closed after each test, so the next test opens its own workspace
    // database.
    void TearDown() override { shared::CerrarBaseDatos(); }

    static jet::Database& db() { return shared::db(); }

    // Stores one detail row of a saved return, always for document type 6, period 2015 and form
    // 0947. The value is a Variant so that a Null can be stored.
    static void det(const QString& ruc, const QString& casilla, const basic::Variant& valor)
    {
        db().Execute(
            QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                           "VALUES (6, ?, '2015', '0947', ?, ?)"),
            { ruc, casilla, valor });
    }
    // Stores a detail row of a sent return, always for kRuc, keyed by its correlative.
    static void hdet(const QString& correl, const QString& casilla, const QString& valor)
    {
        db().Execute(
            QStringLiteral("INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, CASILLA, "
                           "I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?, ?)"),
            { kRuc, correl, casilla, valor });
    }
    // Stores a monthly row, with its factor fixed at 1.5. The bound values follow the column order
    // per_pag, saluti, tipo_asist.
    static void acta(const QString& ruc, const QString& mes, const QString& tipo, const QString& saluti)
    {
        db().Execute(
            QStringLiteral("INSERT INTO ACTA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, per_pag, saluti, "
                           "tipo_asist, factor) VALUES (6, ?, '2015', '0947', ?, ?, ?, 1.5)"),
            { ruc, mes, saluti, tipo });
    }
    // Stores a monthly row of a sent return, always with assistance type '4'.
    static void hacta(const QString& correl, const QString& mes, const QString& saluti)
    {
        db().Execute(
            QStringLiteral("INSERT INTO HACTA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, per_pag, "
                           "saluti, tipo_asist) VALUES (6, ?, '2015', '0947', ?, ?, ?, '4')"),
            { kRuc, correl, mes, saluti });
    }
    // The count comes back through Lookup as a Variant and is turned into a string, then into an
    // int.
    static int filas(const QString& tabla)
    {
        return basic::CStr(db().Lookup(QStringLiteral("SELECT COUNT(*) FROM ") + tabla)).toInt();
    }

    // A window opened as its opener does, loaded, then handed back for inspection.
    static std::unique_ptr<Frm917> abrir(int16_t accion, bool historico = false, const QString& correl = {})
    {
        return AbrirDeclaracionPrueba(accion, kRuc, historico, correl);
    }

    support::ScriptedMessages mensajes;
};

TEST_F(Apertura, NuevaDeclaracionDesdeElAbridor)
{
    // A working table holding rows of a previous return is emptied by the opening.
    db().Execute(
        QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist) VALUES ('201501', '9', '4')"));
    // The window type is registered before shared::AbrirDeclaracion is called with action 0 for a
    // new return.
    returnform::RegistrarFrm917();
    support::ScriptedModal modal;
    bool visto = false;
    // Every check runs inside the callback, while the modal window is shown. visto proves
    // afterwards that the callback ran.
    modal.expectWindow<Frm917>([&](Frm917& f) {
        visto = true;
        EXPECT_TRUE(
            f.Caption().startsWith(QString::fromUtf8(" 947 Declaración Pago Anual Impuesto a la Renta 2015 "
                                                     "3ra. Categoría e ITF - v 1.0")));
        // A new return offers three list entries with none selected, and no RUC key.
        EXPECT_EQ(f.CmbRuc->ListCount(), 3);
        EXPECT_EQ(f.CmbRuc->ListIndex(), -1);
        // The 11-digit RUC is followed by seven spaces, filling the first 18 characters of the
        // entry.
        EXPECT_EQ(f.CmbRuc->List(1).left(18), kRuc + QStringLiteral("       "));
        EXPECT_EQ(f.RucClave(), QString());
        // The RUC list stands in the RUC box's row, left of the name, not under it.
        const QRect lista(f.CmbRuc->mapTo(&f, QPoint(0, 0)), f.CmbRuc->size());
        const QRect razon(f.TxtRazon->mapTo(&f, QPoint(0, 0)), f.TxtRazon->size());
        EXPECT_LT(lista.right(), razon.left());
        EXPECT_LT(std::abs(lista.center().y() - razon.center().y()), razon.height());
        EXPECT_EQ(filas(QStringLiteral("TMPACTA")), 0);
        EXPECT_FALSE(f.existeFrame(QStringLiteral("nada")));
        EXPECT_FALSE(f.frame(QStringLiteral("fraNOrden")).isVisibleTo(&f));
        EXPECT_FALSE(f.AlgunCambio);
        // The 2015 UIT is 3850, so 300 UIT is 300 × 3850 = 1,155,000, the figure in the label's
        // caption.
        EXPECT_EQ(f.sUITPeriodo, QStringLiteral("3850"));
        EXPECT_TRUE(f.Label1(25).Caption().contains(
            QStringLiteral(" iguales o superiores a S/. 1,155,000 ( 300 UIT)")));
        EXPECT_FALSE(f.SSTab4->TabVisible(14));
        EXPECT_FALSE(f.SSTab3->TabVisible(3));
        EXPECT_EQ(f.CmbZona->List(0), QString(115, QLatin1Char(' ')));
        EXPECT_EQ(f.cboBaseLegalExonera->List(0), QString(75, QLatin1Char(' ')));
        EXPECT_EQ(f.FormaDePagoQAF1->formapago(), QStringLiteral("X"));
        // Every box of the list exists; the typed boxes of the empty new return are empty.
        EXPECT_EQ(f.txtValor.Count(), 207);
        for (int16_t n : Frm917::ListaCasillas())
            EXPECT_TRUE(f.txtValor.exists(n)) << n;
        for (int n : { 100, 103, 105, 207, 208, 359, 401 })
            EXPECT_TRUE(f.txtValor(n).Text().isEmpty()) << n;
        // Unloading ends the modal window, so AbrirDeclaracion can return and visto be checked.
        f.Unload();
    });
    shared::AbrirDeclaracion(0);
    EXPECT_TRUE(visto);
}

TEST_F(Apertura, DeclaracionGuardadaConCasillasRespuestasYFilasMensuales)
{
    // The bank code "01" and the Null cheque number come back through the payment form as "01" and
    // "".
    db().Execute(
        QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, bcolibrad, nrocheque) "
                       "VALUES (6, ?, '2015', '0947', '01', NULL)"),
        { kRuc });
    // Several rules meet here: 580 and 581 are joined and trimmed into the e-mail, 239 in yyyymmdd
    // shows as 30/06/2015, 330 "-500" shows as "(500)", and 871 "10" means a rectification of the
    // income part only.
    const std::pair<const char*, const char*> filasDet[] = { { "100", "1500" }, { "105", "-2000" }, { "547", "2000" },
        { "330", "-500" }, { "871", "10" }, { "803", "1" }, { "878", "1" }, { "580", "conta@ejemplo" },
        { "581", ".com.pe " }, { "239", "20150630" }, { "685", "1200" }, { "806", "123" }, { "120", "300" },
        { "812", "150101" }, { "814", "Ana" }, { "278", "Grupo S.A." } };
    for (const auto& [c, v] : filasDet)
        det(kRuc, QString::fromLatin1(c), QString::fromUtf8(v));
    det(kRuc, QStringLiteral("211"), basic::Variant::null()); // a Null value reads as ""
    acta(kRuc, QStringLiteral("201501"), QStringLiteral("4"), QStringLiteral("100"));
    acta(kRuc, QStringLiteral("201502"), QStringLiteral("4"), QStringLiteral("200"));
    // A monthly row of another RUC; it must not be copied, which leaves two rows in TMPACTA.
    acta(kOtroRuc, QStringLiteral("201501"), QStringLiteral("4"), QStringLiteral("999"));

    auto f = abrir(1);
    EXPECT_EQ(f->TxtNumRuc->Text(), kRuc);
    EXPECT_EQ(f->txtValor(100).Text(), QStringLiteral("1,500"));
    // Box 105 is rebuilt from its stored detail rows, without parentheses.
    EXPECT_EQ(f->txtValor(105).Text(), QStringLiteral("2,000"));
    EXPECT_EQ(f->txtValor(330).Text(), QStringLiteral("(500)"));
    EXPECT_EQ(f->txtValor(120).Text(), QStringLiteral("300"));
    EXPECT_EQ(f->txtValor(211).Text(), QString());
    EXPECT_EQ(f->txtValor(278).Text(), QStringLiteral("Grupo S.A."));
    EXPECT_TRUE(f->OptRectifica(1).Value());
    EXPECT_EQ(f->ChkRenta->Value(), 1);
    EXPECT_EQ(f->ChkITF->Value(), 0);
    EXPECT_TRUE(f->ChkRenta->Enabled());
    // Answers: kept by box and replayed into their questions.
    EXPECT_EQ(f->sRespuesta.value(803), QStringLiteral("1"));
    EXPECT_TRUE(f->opcion(QStringLiteral("OptTipoCont"))(1).Value());
    EXPECT_TRUE(f->OptITF(1).Value());
    // The rectification (871 "10") leaves the ITF part out: its boxes close at the end.
    EXPECT_FALSE(f->txtValor(155).Enabled());
    EXPECT_EQ(f->txtmail->Text(), QStringLiteral("conta@ejemplo.com.pe"));
    EXPECT_EQ(f->mkeFechaReorganiza->text(), QStringLiteral("30/06/2015"));
    EXPECT_EQ(f->gaDetalle2(464, 685), QStringLiteral("1200"));
    EXPECT_EQ(f->TxtNumOrdenE(1).Text(), QString()); // box 806 only for a sent return
    EXPECT_EQ(f->TxtUbigeo->Text(), QStringLiteral("150101"));
    EXPECT_EQ(shared::gsCodUbigeo, QStringLiteral("150101"));
    EXPECT_EQ(f->TxtNombreN->Text(), QStringLiteral("Ana"));
    EXPECT_EQ(f->FormaDePagoQAF1->codbanco(), QStringLiteral("01"));
    EXPECT_EQ(f->FormaDePagoQAF1->numcheque(), QString());
    EXPECT_FALSE(f->AlgunCambio);
    EXPECT_FALSE(f->Cargando());

    // Monthly rows of this return only, copied column by column.
    auto rs
        = db().OpenRecordset(QStringLiteral("SELECT per_pag, saluti, factor FROM TMPACTA ORDER BY per_pag"));
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(basic::CStr(rs->Fields(1).Value()), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(basic::CDbl(rs->Fields(2).Value()), 1.5);

    // Editing after the opening marks the return changed.
    f->txtValor(103).setText(QStringLiteral("7"));
    EXPECT_TRUE(f->AlgunCambio);
}

// The return window built ahead while the program waits opens a stored return as a new
// window does, and each opening has a window of its own: nothing of one return reaches the next.
TEST_F(Apertura, LaVentanaPreparadaAbreCadaDeclaracionComoUnaNueva)
{
    det(kRuc, QStringLiteral("100"), QStringLiteral("1500"));
    det(kOtroRuc, QStringLiteral("100"), QStringLiteral("700"));
    // One vehicle row, for kRuc only, so the grid shows 1 row for kRuc and 0 for kOtroRuc.
    db().Execute(QStringLiteral("INSERT INTO F947VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                                "cod_categ, des_placa, mto_adq, cod_condicion, cnumero) VALUES (6, ?, '2015', "
                                "'0947', 1, 'A2', 'P1', '25000', '1', '000001')"),
        { kRuc });
    returnform::RegistrarFrm917();
    support::ScriptedModal modal;
    QObject principal;
    shared::PrepararVentanaDeclaracion(&principal);
    // Runs a local event loop for 300 ms, so the window preparation can finish before each
    // opening.
    auto esperar = [] {
        QEventLoop bucle;
        QTimer::singleShot(300, &bucle, &QEventLoop::quit);
        bucle.exec();
    };
    const struct {
        QString ruc, casilla100;
        int vehiculos;
    } casos[] = { { kRuc, QStringLiteral("1,500"), 1 }, { kOtroRuc, QStringLiteral("700"), 0 } };
    for (const auto& c : casos) {
        esperar();
        ASSERT_TRUE(shared::VentanaDeclaracionPreparada()) << c.ruc.toStdString();
        modal.expectWindow<Frm917>([&](Frm917& f) {
            // Each window is tagged once it has been seen. If an opening reused an earlier window,
            // it would already carry the tag.
            EXPECT_FALSE(f.property("abierta").toBool()) << "a window of its own";
            f.setProperty("abierta", true);
            EXPECT_EQ(f.TxtNumRuc->Text(), c.ruc);
            EXPECT_EQ(f.txtValor(100).Text(), c.casilla100);
            EXPECT_EQ(f.grid(QStringLiteral("grdVehiculos")).RowCount(), c.vehiculos);
            EXPECT_FALSE(f.AlgunCambio);
            f.Unload();
        });
        shared::AbrirDeclaracion(1, { c.ruc, QStringLiteral("EMPRESA"), false });
    }
}

TEST_F(Apertura, DeclaracionSinFilasVaciaLasCasillasMenosLasDelActivo)
{
    // The window is built and loaded directly, for kOtroRuc, which has no stored rows in this
    // test.
    auto f = std::make_unique<Frm917>();
    f->txtValor(100).setText(QStringLiteral("5"));
    f->txtValor(360).setText(QStringLiteral("6"));
    f->iAccion = 1;
    f->sRuc = kOtroRuc;
    f->sRazon = QStringLiteral("X");
    f->Load();
    // Box 100 is emptied by the load, while box 360 keeps the text it had before.
    EXPECT_EQ(f->txtValor(100).Text(), QString());
    EXPECT_EQ(f->txtValor(360).Text(), QStringLiteral("6"));
    EXPECT_EQ(filas(QStringLiteral("TMPACTA")), 0);
}

TEST_F(Apertura, DeclaracionEnviadaDeUnCorrelativoEsDeSoloLectura)
{
    // Two sent headers. Each bank code is the last two characters of its correlative, and each
    // cheque number is ' 77 ', which the window trims to "77".
    for (const char* c : { "001", "002" })
        db().Execute(
            QStringLiteral("INSERT INTO HCAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, bcolibrad, "
                           "nrocheque) VALUES (6, ?, '2015', '0947', ?, ?, ' 77 ')"),
            { kRuc, QString::fromLatin1(c), QString::fromLatin1(c).right(2) });
    hdet(QStringLiteral("001"), QStringLiteral("100"), QStringLiteral("111"));
    hdet(QStringLiteral("002"), QStringLiteral("100"), QStringLiteral("222"));
    hdet(QStringLiteral("002"), QStringLiteral("806"), QStringLiteral("4455"));
    hdet(QStringLiteral("002"), QStringLiteral("878"), QStringLiteral("0"));
    hacta(QStringLiteral("001"), QStringLiteral("201501"), QStringLiteral("1"));
    hacta(QStringLiteral("002"), QStringLiteral("201503"), QStringLiteral("3"));

    // Opens correlative 002 as a sent return. Only its rows appear: box 100 shows "222", the order
    // number is 4455, and TMPACTA holds the single 201503 row.
    auto f = abrir(1, true, QStringLiteral("002"));
    EXPECT_EQ(f->txtValor(100).Text(), QStringLiteral("222"));
    EXPECT_EQ(f->TxtNumOrdenE(1).Text(), QStringLiteral("4455"));
    EXPECT_EQ(f->FormaDePagoQAF1->codbanco(), QStringLiteral("02"));
    EXPECT_EQ(f->FormaDePagoQAF1->numcheque(), QStringLiteral("77"));
    EXPECT_EQ(
        basic::CStr(db().Lookup(QStringLiteral("SELECT per_pag FROM TMPACTA"))), QStringLiteral("201503"));
    EXPECT_EQ(filas(QStringLiteral("TMPACTA")), 1);

    EXPECT_TRUE(f->frame(QStringLiteral("fraNOrden")).isVisibleTo(f.get()));
    EXPECT_TRUE(f->txtValor(100).Locked());
    // In a sent return, a box holding text is locked and painted in the button colour; box 103
    // stays unlocked and cyan, and box 278, with no text, is not cyan.
    EXPECT_EQ(Frm917::ColorFondo(f->txtValor(100)), Frm917::ColorBoton());
    EXPECT_FALSE(f->txtValor(103).Locked());
    EXPECT_EQ(Frm917::ColorFondo(f->txtValor(103)), Frm917::ColorCian());
    EXPECT_EQ(Frm917::ColorFondo(f->txtValor(278)), Frm917::ColorBoton()); // no text: not cyan
    EXPECT_FALSE(f->frame(QStringLiteral("Frame17")).Enabled());
    EXPECT_FALSE(f->OptRectifica(1).Enabled());
    EXPECT_FALSE(f->CmdValidar->Enabled());
    EXPECT_FALSE(f->comandos(QStringLiteral("grdDesuso"))(3).Enabled());
    // ITF answer "No": its boxes are emptied and closed.
    EXPECT_TRUE(f->OptITF(0).Value());
    EXPECT_FALSE(f->txtValor(155).Enabled());
    EXPECT_FALSE(f->txtValor(181).Enabled());
}

// The stored-box rules, one stored value at a time, on a window that has not been loaded.
TEST_F(Apertura, ReglasDeLasCasillasGuardadas)
{
    // Each case feeds one stored box code and value and expects the box's text. Box 105 is always
    // in parentheses, 146 drops the sign, 330 uses parentheses only when negative, 208 "0" shows
    // empty and 224 keeps its leading zeros.
    struct Caso {
        const char* casilla;
        const char* valor;
        int caja;
        const char* texto;
    };
    const Caso casos[] = {
        { "105", "-500", 105, "(500)" },
        { "105", "500", 105, "(500)" },
        { "146", "-500", 146, "500" },
        { "146", "500", 146, "500" },
        { "330", "-500", 330, "(500)" },
        { "330", "500", 330, "500" },
        { "330", "1234567", 330, "1,234,567" },
        { "208", "0", 208, "" },
        { "208", "20100047218", 208, "20100047218" },
        { "105", "", 105, "(0)" },
        { "224", "00012", 224, "00012" },
        { "113", "12345", 113, "12,345" },
        { "302", "abc", 302, "abc" },
        { "137", "2", 137, "2" },
    };
    // The rules alone: the recomputation chains of the boxes are detached.
    auto sinCadenas = [](Frm917& w) {
        // With every Change handler cleared, loading one box cannot recompute others, so each
        // expected text shows one rule alone.
        for (auto& [n, t] : w.txtValor)
            t->Change = nullptr;
    };
    Frm917 f;
    sinCadenas(f);
    for (const Caso& c : casos) {
        f.CargaCasilla(QString::fromLatin1(c.casilla), QString::fromLatin1(c.valor));
        EXPECT_EQ(f.txtValor(c.caja).Text(), QString::fromLatin1(c.texto)) << c.casilla << " " << c.valor;
    }
    // The last values loaded into 113 and 137 are also kept raw, without separators.
    EXPECT_EQ(f.sValor113, QStringLiteral("12345"));
    EXPECT_EQ(f.sValor137, QStringLiteral("2"));

    // Box 871: "0" is no rectification; otherwise "Si" and one check box per character.
    struct Rect {
        const char* valor;
        bool si;
        int renta, itf;
    };
    for (const Rect& r : { Rect { "0", false, 0, 0 }, Rect { "00", true, 0, 0 }, Rect { "10", true, 1, 0 },
             Rect { "01", true, 0, 1 }, Rect { "11", true, 1, 1 } }) {
        // Each value gets a fresh window, so a check box set by one case cannot carry into the
        // next.
        Frm917 g;
        sinCadenas(g);
        g.CargaCasilla(QStringLiteral("871"), QString::fromLatin1(r.valor));
        EXPECT_EQ(g.OptRectifica(1).Value(), r.si) << r.valor;
        EXPECT_EQ(g.OptRectifica(0).Value(), !r.si) << r.valor;
        EXPECT_EQ(g.ChkRenta->Value(), r.renta) << r.valor;
        EXPECT_EQ(g.ChkITF->Value(), r.itf) << r.valor;
    }

    // Detail boxes land in their parent's cell; box 656 is not loaded; 781 goes to the module.
    f.CargaCasilla(QStringLiteral("431"), QStringLiteral("9"));
    f.CargaCasilla(QStringLiteral("656"), QStringLiteral("9"));
    f.CargaCasilla(QStringLiteral("781"), QStringLiteral("1"));
    // Box 431 lands in gaDetalle1 at (476, 431), 656 leaves gaDetalle2 at (473, 656) empty, and
    // 781 "1" sets the module's gsIndAnexo108.
    EXPECT_EQ(f.gaDetalle1(476, 431), QStringLiteral("9"));
    EXPECT_EQ(f.gaDetalle2(473, 656), QString());
    EXPECT_EQ(returnform::estado::gsIndAnexo108, QStringLiteral("1"));
    // BorrarArray empties the detail cells that were filled above.
    f.BorrarArray();
    EXPECT_EQ(f.gaDetalle1(476, 431), QString());
}

TEST_F(Apertura, ValorDeCasillaYUIT)
{
    Frm917 f;
    // Parentheses mean negative, separators are dropped and blank reads as 0. Decimals are
    // rounded, with halves going up: 12.5 gives 13, 12.4 gives 12.
    const std::pair<const char*, double> casos[] = { { "(12,500)", -12500 }, { "12,500", 12500 }, { "0", 0 },
        { "   ", 0 }, { "12.6", 13 }, { "12.5", 13 }, { "12.4", 12 }, { "-500", -500 } };
    for (const auto& [t, v] : casos) {
        f.txtValor(164).setText(QString::fromLatin1(t));
        EXPECT_DOUBLE_EQ(f.ValorCasilla(164), v) << t;
    }
    // 2016 yields 3850 and 2003 yields nothing. With 2014's rows of PARAM number 404 deleted
    // (Jet's * wildcard), 2014 still yields 3700.
    f.ObtenerUIT(QStringLiteral("2016"));
    EXPECT_EQ(f.sUIT, QStringLiteral("3850"));
    f.ObtenerUIT(QStringLiteral("2003"));
    EXPECT_EQ(f.sUIT, QString());
    db().Execute(QStringLiteral("DELETE FROM PARAM WHERE numero='404' AND argumento LIKE '2014*'"));
    f.ObtenerUIT(QStringLiteral("2014"));
    EXPECT_EQ(f.sUIT, QStringLiteral("3700"));
    f.ObtenerRMV();
    EXPECT_EQ(f.sRMV, QString());
}

TEST_F(Apertura, CopiaDeUnaFamiliaDesdeLaTablaEnviadaSaltaCorrel)
{
    // The generic copier reads a sent family by position, skipping CORREL wherever it stands.
    const QString t = QStringLiteral("F947VEHIC");
    // The test is skipped when the workspace lacks the table or its sent copy.
    if (!db().TableExists(t) || !db().TableExists(QStringLiteral("H") + t))
        GTEST_SKIP() << "family tables not in this workspace";
    auto def = db().GetTableDef(QStringLiteral("H") + t);
    QStringList columnas;
    QList<basic::Variant> valores;
    QStringList marcas;
    // One value per column of the sent table: the key columns get this return's values, CORREL
    // gets "002", dates get 1 January 2015, text gets "1" and any other type gets 1.
    for (const auto& campo : def.fields) {
        columnas << campo.name;
        marcas << QStringLiteral("?");
        const QString n = campo.name.toUpper();
        if (n == QLatin1String("TIP_DOC_D"))
            valores << 6;
        else if (n == QLatin1String("DOC_ID_D"))
            valores << kRuc;
        else if (n == QLatin1String("PERIODO"))
            valores << QStringLiteral("2015");
        else if (n == QLatin1String("FORMULARIO"))
            valores << QStringLiteral("0947");
        else if (n == QLatin1String("CORREL"))
            valores << QStringLiteral("002");
        else if (campo.type == jet::dbDate)
            valores << basic::Variant::fromDate(QDate(2015, 1, 1));
        else if (campo.type == jet::dbText)
            valores << QStringLiteral("1");
        else
            valores << 1;
    }
    db().Execute(
        QStringLiteral("INSERT INTO H%1 (%2) VALUES (%3)").arg(t, columnas.join(','), marcas.join(',')),
        valores);
    Frm917 f;
    // In sent mode the copy takes only the rows of the chosen correlative: 002 gives one row in
    // TMPF947VEHIC. With 001 the count drops back to 0, so the earlier row is removed.
    f.bHistorico = true;
    f.sCorrel = QStringLiteral("002");
    f.pCopiaTabla(t, 1, kRuc);
    EXPECT_EQ(filas(QStringLiteral("TMP") + t), 1);
    f.sCorrel = QStringLiteral("001");
    f.pCopiaTabla(t, 1, kRuc);
    EXPECT_EQ(filas(QStringLiteral("TMP") + t), 0);
    // A table name carrying extra SQL makes the copier throw.
    EXPECT_THROW(f.pCopiaTabla(QStringLiteral("F947VEHIC; DROP TABLE CAB"), 1, kRuc), std::exception);
}

} // namespace
