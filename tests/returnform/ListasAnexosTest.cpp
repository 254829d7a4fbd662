// The annex lists of the return window: their commands (what they pass to the dialogs, their
// guards, deleting by the current row's keys), the yes/no questions that open and empty them,
// and the non-domiciled payments with their total.
#include "CalculosFixture.h"

#include "platform/basic/Conversions.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "shared/SharedState.h"

#include <gtest/gtest.h>

namespace
{

using basic::Variant;

// The expected messages and captions contain accented letters, so literals are read as UTF-8.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Tests the annex lists' command buttons against working tables filled by hand. Dialogs are
// replaced by recorders, and message boxes are scripted through `mensajes`.
class ListasAnexos : public CalculosTest
{
protected:
    // Clears the script after the base setup, so messages shown while setting up are not counted
    // by the tests.
    void SetUp() override
    {
        CalculosTest::SetUp();
        mensajes.clear();
    }
    // A stand-in dialog under `nombre` that records what it was given and runs `accion`.
    void registrar(const QString& nombre, std::function<void(const shared::ArgumentosDetalle&)> accion = {})
    {
        // Registers an opener under the dialog's name. Each call is recorded before `accion` runs,
        // and the opener returns an empty string.
        shared::RegistrarAbridorDetalle(nombre, [this, accion](const shared::ArgumentosDetalle& a) {
            // Recording comes first, so `llamadas` keeps click order even when `accion` writes
            // rows.
            llamadas.push_back(a);
            if (accion)
                accion(a);
            // The value returned to the form is always an empty string.
            return Variant(QString());
        });
    }
    // Working rows: the return key, then the columns given.
    void fila(const char* tabla, const QString& columnas, const QList<Variant>& valores)
    {
        // Each value gets ", ?", with the comma leading because the key columns come before the
        // given ones.
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        // The first bound value is the RUC for DOC_ID_D. The document type, period and form are
        // literals in the SQL.
        QList<Variant> p { kRucPrueba };
        p << valores;
        // Table and column names are placed into the text. Values are bound.
        shared::db().ExecuteRaw(QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) "
                                               "VALUES (6, ?, '2015', '0947'%3)")
                                    .arg(QString::fromLatin1(tabla), columnas, marcas),
            p);
    }
    // Makes the form read the list again from its working table, after rows are written behind its
    // back.
    void refrescar(const char* grd) { f->RefrescarLista(QString::fromLatin1(grd)); }
    // Clicks a button of the grid's command array. In these tests 0 is Nuevo, 1 Modificar, 2
    // Eliminar, and 3 Importar on the rentals.
    void clic(const char* grd, int i) { f->comandos(QString::fromLatin1(grd))(i).Click(); }
    // Sets the grid's current row, which is the row Modificar and Eliminar act on.
    void filaActual(const char* grd, int r) { f->grid(QString::fromLatin1(grd)).setRow(r); }
    // Reads one column of a table, sorted by that column, so results compare as fixed lists.
    static QStringList columna(const char* tabla, const char* col)
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(
                 QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(QString::fromLatin1(col), QString::fromLatin1(tabla))))
            out << basic::CStr(r[0]);
        return out;
    }

    // Scripted message boxes. Each test queues the answer a question gets, then reads what was
    // shown.
    support::ScriptedMessages mensajes;
    std::vector<shared::ArgumentosDetalle> llamadas;
};

// The guards of Modificar and Eliminar on empty lists: the messages of each list, or nothing.
TEST_F(ListasAnexos, EmptyListsAnswerWithTheirOwnMessagesOrNothing)
{
    // One button on an empty list, and the single message it should show.
    struct Caso {
        const char* grd;
        int boton;
        // nullptr means the click must show no message at all.
        const char* mensaje; // nullptr: nothing is shown
        // nullptr here means the title is the window's caption.
        const char* titulo;
    };
    // The same grid can answer differently per button. grdMermas warns on Eliminar but stays
    // silent on Modificar.
    const Caso casos[] = {
        { "grdMermas", 2, "Tiene que seleccionar registro a eliminar.", "Error" },
        { "grdAlquileres", 2, "No existen registros para eliminar.", "Error" },
        { "grdVehiculos", 2, "No existen datos para eliminar.", "Error" },
        { "grdAdmistOperaciones", 2, "Tiene que seleccionar el registro a eliminar.", "Error" },
        { "grdColabEmpresarial", 1, "No existen datos para modificar.", "Error" },
        { "grdgastosPresent", 2, "No existen datos para modificar.", "Error" },
        { "grdPricipalesSocios", 1, " No existen registros para modificar", nullptr },
        { "grdMermas", 1, nullptr, nullptr },
        { "grdDesmedros", 1, nullptr, nullptr },
        { "grdExportaciones", 1, nullptr, nullptr },
        { "grdDirecto", 1, nullptr, nullptr },
        { "grdAdmistOperaciones", 1, nullptr, nullptr },
    };
    // The mermas dialog is registered, so a click that opens it would show up in `llamadas`.
    registrar(QStringLiteral("frmDetalleMermas"));
    for (const Caso& c : casos) {
        // Cleared per case, so each click's messages are counted alone.
        mensajes.clear();
        clic(c.grd, c.boton);
        if (!c.mensaje) {
            EXPECT_EQ(mensajes.count(), 0u) << c.grd;
            continue;
        }
        // Asserted, so last() is never read when nothing was shown.
        ASSERT_EQ(mensajes.count(), 1u) << c.grd;
        EXPECT_EQ(mensajes.last().text, u8(c.mensaje)) << c.grd;
        EXPECT_EQ(mensajes.last().title, c.titulo ? QString::fromLatin1(c.titulo) : f->Caption()) << c.grd;
    }
    // No guard let a click on an empty list reach a dialog.
    EXPECT_TRUE(llamadas.empty()) << "no dialog opened";
}

TEST_F(ListasAnexos, CommandsWhoseDialogIsNotInThisVersionSaySo)
{
    // Each of these buttons answers only with the not-available message.
    for (auto [grd, boton] : { std::pair { "grdMermas", 0 }, std::pair { "grdAlquileres", 3 },
             std::pair { "grdgastosPresent", 0 }, std::pair { "grdGastos", 0 } }) {
        mensajes.clear();
        clic(grd, boton);
        ASSERT_EQ(mensajes.count(), 1u) << grd;
        EXPECT_EQ(mensajes.last().text, u8("Esta opción aún no está disponible en esta versión.")) << grd;
    }
}

// What Nuevo and Modificar hand to the dialog: the action, the correlative and the extras.
TEST_F(ListasAnexos, NuevoAndModificarPassTheRowsKeysToTheDialog)
{
    // The existing rental's correl_pred is 4, so the first Nuevo should pass 4 + 1 = 5.
    fila("TMPF947ALQUILER", QStringLiteral("correl_pred, tipo_doc, nro_doc, tip_bien"),
        { 4, 6, QStringLiteral("20601778891"), 1 });
    refrescar("grdAlquileres");
    // A kind-2 operation, correlative 7. Its keys come back as the Modificar extras.
    fila("TMPF923OPERFIN", QStringLiteral("ind_tipo_oper, correl_cont, tip_documento, num_documento"),
        { 2, 7, 6, QStringLiteral("20130371281") });
    refrescar("grdAdmistOperaciones");
    registrar(QStringLiteral("frmDetalleAlquileres"), [this](const shared::ArgumentosDetalle& a) {
        if (a.iAccion == 1) // the dialog adds its row under the correlative it was given
            fila("TMPF947ALQUILER", QStringLiteral("correl_pred, tipo_doc, nro_doc, tip_bien"),
                { a.sCorrel.toInt(), 1, QStringLiteral("4444444") + a.sCorrel, 1 });
    });
    registrar(QStringLiteral("frmOperacFinancieras"));

    // Five calls in order: two rentals Nuevo, rentals Modificar on row 0, operations Modificar on
    // row 0, operations Nuevo.
    clic("grdAlquileres", 0);
    clic("grdAlquileres", 0);
    filaActual("grdAlquileres", 0);
    clic("grdAlquileres", 1);
    filaActual("grdAdmistOperaciones", 0);
    clic("grdAdmistOperaciones", 1);
    clic("grdAdmistOperaciones", 0);

    ASSERT_EQ(llamadas.size(), 5u);
    // Turns the extra arguments into texts for comparison.
    auto extras = [](const shared::ArgumentosDetalle& a) {
        QStringList out;
        for (int i = 0; i < a.aExtras.size(); ++i)
            out << a.extraTexto(i);
        return out;
    };
    EXPECT_EQ(llamadas[0].iAccion, 1);
    // 4 is the largest correl_pred, plus 1.
    EXPECT_EQ(llamadas[0].sCorrel, QStringLiteral("5")) << "the largest correl_pred plus 1";
    EXPECT_EQ(llamadas[1].sCorrel, QStringLiteral("6")) << "counting the row the first Nuevo added";
    EXPECT_EQ(llamadas[2].iAccion, 2);
    // Modificar passes the row's own correlative rather than a new one.
    EXPECT_EQ(llamadas[2].sCorrel, QStringLiteral("4"));
    // The rentals Modificar extras are the row's tipo_doc and nro_doc.
    EXPECT_EQ(extras(llamadas[2]), (QStringList { QStringLiteral("6"), QStringLiteral("20601778891") }));
    // The operations Modificar extras are kind, correlative, document type and number.
    EXPECT_EQ(extras(llamadas[3]),
        (QStringList { QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("20130371281") }));
    // Nuevo on the operations passes only its kind, 2, and leaves the other three extras empty.
    EXPECT_EQ(extras(llamadas[4]), (QStringList { QStringLiteral("2"), QString(), QString(), QString() }));
    EXPECT_EQ(llamadas[0].sRuc, kRucPrueba);
}

// Eliminar deletes exactly the current row, by its keys as bound values: a key with a quote,
// a row that shares its document with another, the other kind of financial operation.
TEST_F(ListasAnexos, EliminarDeletesTheCurrentRowByItsKeysOnly)
{
    // A key holding a quote. Deleting must still match it exactly.
    const QString quote = QStringLiteral("O'BRIEN-1");
    // Two damages share document and court and differ only in num_corr_desm. Deleting row 0 must
    // leave correlative 2.
    fila("TMPF915DESMEDROS", QStringLiteral("num_corr_desm, ind_destruccion, tip_documento, num_documento, id_juzg_paz"),
        { 1, 2, 1, quote, QStringLiteral("J1") });
    fila("TMPF915DESMEDROS", QStringLiteral("num_corr_desm, ind_destruccion, tip_documento, num_documento, id_juzg_paz"),
        { 2, 2, 1, quote, QStringLiteral("J1") });
    refrescar("grdDesmedros");
    // Two operations that differ only in kind. Deleting kind 1 from grdOperAdministradas must
    // leave kind 2.
    for (int kind : { 1, 2 })
        fila("TMPF923OPERFIN", QStringLiteral("ind_tipo_oper, correl_cont, tip_documento, num_documento"),
            { kind, 1, 6, QStringLiteral("20130371281") });
    refrescar("grdOperAdministradas");

    filaActual("grdDesmedros", 0);
    // Answering No leaves both rows. The question must default to No.
    mensajes.answer(win::vbNo);
    clic("grdDesmedros", 2);
    EXPECT_EQ(columna("TMPF915DESMEDROS", "num_corr_desm").size(), 2) << "No deletes nothing";
    EXPECT_EQ(mensajes.last().text, u8("Desea eliminar los datos del desmedro ?"));
    EXPECT_EQ(mensajes.last().defaultAnswer, win::vbNo);

    filaActual("grdDesmedros", 0);
    // The Yes answer deletes only the current row.
    mensajes.answer(win::vbYes);
    clic("grdDesmedros", 2);
    EXPECT_EQ(columna("TMPF915DESMEDROS", "num_corr_desm"), QStringList { QStringLiteral("2") });
    // The list is read again after the delete, so it shows one row.
    EXPECT_EQ(f->FilasLista(QStringLiteral("grdDesmedros")), 1) << "the list is read again";

    filaActual("grdOperAdministradas", 0);
    mensajes.answer(win::vbYes);
    clic("grdOperAdministradas", 2);
    // Only the kind-2 row is left, though both rows share correlative and document.
    EXPECT_EQ(columna("TMPF923OPERFIN", "ind_tipo_oper"), QStringList { QStringLiteral("2") });
}

TEST_F(ListasAnexos, DeletingAContractTakesItsParticipants)
{
    // Two contracts. Contract 1 has two participants and contract 2 has one.
    fila("TMPF947COLCAB", QStringLiteral("semana, cod_contrato, des_contrato"), { 0, QStringLiteral("1"), QStringLiteral("UNO") });
    fila("TMPF947COLCAB", QStringLiteral("semana, cod_contrato, des_contrato"), { 0, QStringLiteral("2"), QStringLiteral("DOS") });
    for (auto [contrato, doc] : { std::pair { "1", "20601778891" }, std::pair { "1", "20130371281" },
             std::pair { "2", "20601778891" } })
        fila("TMPF947COLDET", QStringLiteral("semana, cod_contrato, tipo_doc, nro_doc, tipo"),
            { 0, QString::fromLatin1(contrato), 6, QString::fromLatin1(doc), QStringLiteral("1") });
    refrescar("grdColabEmpresarial");
    // Deleting contract 1 must also remove its participants from TMPF947COLDET.
    filaActual("grdColabEmpresarial", 0);
    mensajes.answer(win::vbYes);
    clic("grdColabEmpresarial", 2);
    EXPECT_EQ(columna("TMPF947COLCAB", "cod_contrato"), QStringList { QStringLiteral("2") });
    // Only contract 2's participant remains.
    EXPECT_EQ(columna("TMPF947COLDET", "cod_contrato"), QStringList { QStringLiteral("2") });
}

// "No" to a question whose list holds rows asks first: No keeps the rows and puts "Si" back,
// Yes empties the list (only its own kind of financial operation) and closes it.
TEST_F(ListasAnexos, AnsweringNoOffersToEmptyTheList)
{
    // One row of each kind, both shown before the question is answered.
    for (int kind : { 1, 2 })
        fila("TMPF923OPERFIN", QStringLiteral("ind_tipo_oper, correl_cont, tip_documento, num_documento"),
            { kind, 1, 6, QStringLiteral("20130371281") });
    refrescar("grdOperAdministradas");
    refrescar("grdAdmistOperaciones");
    // Answering Si opens the list's commands.
    marcar("OptOperFinAdmin", 1);
    EXPECT_TRUE(f->comandos(QStringLiteral("grdOperAdministradas"))(0).Enabled());

    // No to the question keeps the rows and puts Si back.
    mensajes.answer(win::vbNo);
    marcar("OptOperFinAdmin", 0);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, u8("Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán "
                                       "los registros. ¿Desea continuar?"));
    EXPECT_EQ(marcada("OptOperFinAdmin"), 1);
    // Eliminar stays enabled, because the list is still open.
    EXPECT_TRUE(f->comandos(QStringLiteral("grdOperAdministradas"))(2).Enabled());
    EXPECT_EQ(columna("TMPF923OPERFIN", "ind_tipo_oper").size(), 2);

    // Yes empties only kind 1, then disables the commands and the grid.
    mensajes.answer(win::vbYes);
    marcar("OptOperFinAdmin", 0);
    EXPECT_EQ(columna("TMPF923OPERFIN", "ind_tipo_oper"), QStringList { QStringLiteral("2") });
    EXPECT_EQ(f->FilasLista(QStringLiteral("grdOperAdministradas")), 0);
    EXPECT_FALSE(f->comandos(QStringLiteral("grdOperAdministradas"))(0).Enabled());
    EXPECT_FALSE(f->grid(QStringLiteral("grdOperAdministradas")).Enabled());
}

TEST_F(ListasAnexos, NoOnAnEmptyListAsksNothingAndTheVehiclesCloseTheirBoxes)
{
    // Si opens box 876. A value typed there, and box 877's opening, come before the No.
    marcar("optAutos", 1);
    teclear(876, QStringLiteral("100"));
    EXPECT_TRUE(f->txtValor(877).Enabled());
    // The lists are empty, so neither No asks anything. The vehicles' No empties and locks 876.
    marcar("optAutos", 0);
    marcar("OptRegalias", 1);
    marcar("OptRegalias", 0);
    EXPECT_EQ(mensajes.count(), 0u);
    EXPECT_EQ(caja(876), QString());
    EXPECT_FALSE(f->txtValor(876).Enabled());
    EXPECT_FALSE(f->comandos(QStringLiteral("grdVehiculos"))(0).Enabled());
    EXPECT_FALSE(f->comandos(QStringLiteral("grdRegalias"))(1).Enabled());
}

// The non-domiciled payments: the total follows the rows; Eliminar removes the current row only.
TEST_F(ListasAnexos, NonDomiciledTotalAndDelete)
{
    // Two payments, 1200 and 800, for a total of 2,000.
    for (auto [doc, monto] : { std::pair { "A1", "1200" }, std::pair { "B2", "800" } })
        fila("TMPF947NODOMIC", QStringLiteral("Semana, tipo_doc, nro_doc, tip_renta, cod_pais, mto_no_retencion"),
            { 0, QStringLiteral("07"), QString::fromLatin1(doc), QStringLiteral("01"), QStringLiteral("9249"),
                QString::fromLatin1(monto) });
    // Clears the taxpayer choice, then selects the entry starting with the test RUC, so the
    // selection is a change from none.
    f->CmbRuc->setListIndex(-1);
    for (int i = 0; i < f->CmbRuc->ListCount(); ++i)
        if (f->CmbRuc->List(i).startsWith(kRucPrueba))
            f->CmbRuc->setListIndex(i);
    refrescar("grdGastos");
    // Calling the row-change handler recomputes the total, shown with a thousands separator.
    f->grdGastos_RowColChange();
    EXPECT_EQ(f->txtTotalNoSujeto->Text(), QStringLiteral("2,000"));
    EXPECT_TRUE(f->AlgunCambio) << "a row change marks the return";

    // Deleting row 0 leaves B2 and a total of 800.
    filaActual("grdGastos", 0);
    mensajes.answer(win::vbYes);
    clic("grdGastos", 2);
    EXPECT_EQ(columna("TMPF947NODOMIC", "nro_doc"), QStringList { QStringLiteral("B2") });
    EXPECT_EQ(f->txtTotalNoSujeto->Text(), QStringLiteral("800"));

    filaActual("grdGastos", 0);
    mensajes.answer(win::vbYes);
    clic("grdGastos", 2);
    // After the last row goes, the total is empty, not 0.
    EXPECT_EQ(f->txtTotalNoSujeto->Text(), QString()) << "no rows: empty, not 0";
    mensajes.clear();
    // On the now-empty list, Modificar and Eliminar return without a message.
    clic("grdGastos", 1);
    clic("grdGastos", 2);
    EXPECT_EQ(mensajes.count(), 0u) << "an empty list ends Modificar and Eliminar silently";
}

} // namespace

// What a list's command writes is the return's unsaved change (leaving then offers to save);
// a command that writes nothing (a dialog left without accepting, a delete answered No)
// changes nothing.
TEST_F(ListasAnexos, ACommandThatWritesAListMarksTheReturnChanged)
{
    // A damage row, so Eliminar has something to ask about.
    fila("TMPF915DESMEDROS", QStringLiteral("num_corr_desm, ind_destruccion, tip_documento, num_documento, id_juzg_paz"),
        { 1, 2, 1, QStringLiteral("D1"), QStringLiteral("J1") });
    refrescar("grdDesmedros");
    bool acepta = false;
    registrar(QStringLiteral("frmDetalleAlquileres"), [&](const shared::ArgumentosDetalle& a) {
        if (acepta)
            fila("TMPF947ALQUILER", QStringLiteral("correl_pred, tipo_doc, nro_doc, tip_bien"),
                { a.sCorrel.toInt(), 1, QStringLiteral("44444444"), 1 });
    });

    // Nuevo with nothing written, then a delete answered No. Neither should mark the return.
    f->AlgunCambio = false;
    clic("grdAlquileres", 0);
    filaActual("grdDesmedros", 0);
    mensajes.answer(win::vbNo);
    clic("grdDesmedros", 2);
    EXPECT_FALSE(f->AlgunCambio);

    // The same Nuevo now adds a row and must mark the return.
    acepta = true;
    clic("grdAlquileres", 0);
    EXPECT_TRUE(f->AlgunCambio) << "a row added through Nuevo";

    // Reset, so only the accepted delete can set the flag.
    f->AlgunCambio = false;
    filaActual("grdDesmedros", 0);
    mensajes.answer(win::vbYes);
    clic("grdDesmedros", 2);
    EXPECT_TRUE(f->AlgunCambio) << "a row deleted";
}

// Importar of a list and the trial balance's commands (Detalle, Importar, Eliminar): each marks
// the return changed when it wrote to the working tables, and only then.
TEST_F(ListasAnexos, ImportsAndTheTrialBalancesCommandsMarkTheReturnChangedWhenTheyWrite)
{
    ui::DataGrid& balance = f->grid(QStringLiteral("grdBalanceAPP"));
    ASSERT_GT(balance.RowCount(), 0) << "the chart of accounts is in the trial balance";
    const QString cuenta = balance.Columns(QStringLiteral("codigo")).CellText(0);
    bool escribe = false;
    registrar(QStringLiteral("frmImportarGastoPresent"), [&](const shared::ArgumentosDetalle&) {
        if (escribe)
            fila("TMPF947ALQUILER", QStringLiteral("correl_pred, tipo_doc, nro_doc, tip_bien"),
                { 9, 1, QStringLiteral("44444444"), 1 });
    });
    // The update keys on sTexto1, the account code the Detalle dialog receives.
    registrar(QStringLiteral("frmDetalleBalance"), [&](const shared::ArgumentosDetalle& a) {
        if (escribe)
            shared::db().ExecuteRaw(
                QStringLiteral("UPDATE TMPF947BALANCE SET saldos_ini_d = '5' WHERE codigo = ?"),
                { a.sTexto1 });
    });
    registrar(QStringLiteral("frmTransferencia"), [&](const shared::ArgumentosDetalle&) {
        if (escribe)
            shared::db().ExecuteRaw(
                QStringLiteral("UPDATE TMPF947BALANCE SET mov_ejerci_d = '7' WHERE codigo = ?"), { cuenta });
    });
    // The question a command asks first: none, one answered Yes (the file is processed either
    // way), or one whose answer decides (Yes writes, No does nothing).
    enum class Pregunta { Ninguna, Si, Decide };
    // A command, how to click it, and the question it asks first.
    struct Comando {
        const char* nombre;
        std::function<void()> clic;
        Pregunta pregunta;
    };
    const Comando comandos[] = {
        { "Importar of the rentals", [&] { clic("grdAlquileres", 3); }, Pregunta::Ninguna },
        { "Detalle of the trial balance",
            [&] {
                balance.setRow(0);
                f->cmdDetalleBalance->Click();
            },
            Pregunta::Ninguna },
        { "Importar of the trial balance", [&] { f->CmdImportar->Click(); }, Pregunta::Si },
        { "Eliminar of the trial balance", [&] { f->CmdEliminar->Click(); }, Pregunta::Decide },
    };
    // Each command runs twice: writing nothing, then writing.
    for (const Comando& c : comandos) {
        for (bool escribir : { false, true }) {
            SCOPED_TRACE(std::string(c.nombre) + (escribir ? ", writing" : ", writing nothing"));
            // Flag, change marker and script are reset before every run.
            escribe = escribir;
            f->AlgunCambio = false;
            mensajes.clear();
            // Importar of the trial balance is always answered Yes. Eliminar is answered Yes only
            // in the writing run.
            if (c.pregunta == Pregunta::Si)
                mensajes.answer(win::vbYes);
            else if (c.pregunta == Pregunta::Decide)
                mensajes.answer(escribir ? win::vbYes : win::vbNo);
            c.clic();
            // Only the question-asking commands show a message.
            EXPECT_EQ(mensajes.count(), c.pregunta == Pregunta::Ninguna ? 0u : 1u);
            EXPECT_EQ(f->AlgunCambio, escribir);
        }
    }
}
