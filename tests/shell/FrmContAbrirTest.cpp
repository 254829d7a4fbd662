/*
 * Tests FrmContAbrir, the list of stored returns from which one is opened for change or deleted.
 * SetUp stores one CAB row for each of the three workspace taxpayers; abrir sets the mode in
 * iOpcion (1 to modify, 3 to delete) before showing the form, rucs reads the first grid column and
 * elegir moves the grid to a taxpayer's row. ScriptedMessages records every message box and gives
 * the answers a test queues, and most tests end by checking that none was shown. EliminarTest
 * fills every stored-return table for two taxpayers, plus a sent copy, to check that a delete is
 * whole, limited to one taxpayer and undone when it fails.
 */
#include "DeclaracionDePrueba.h"
#include "EntornoShell.h"
#include "support/ScriptedMessages.h"

#include "platform/basic/Strings.h"
#include "platform/win/MsgBox.h"
#include "shared/Abridores.h"
#include "shell/EliminarDeclaracion.h"
#include "shell/FrmContAbrir.h"
#include "support/Pantalla.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace
{

using namespace shelltest;

class FrmContAbrirTest : public EntornoShell
{
protected:
    void SetUp() override
    {
        EntornoShell::SetUp();
        // Each taxpayer gets a CAB row for the default period "2015", which is what the list
        // shows.
        for (const QString& ruc : { kRucMinera, kRucNunez, kRucNandu })
            GrabarFilas(db(), { QStringLiteral("CAB") }, ruc);
    }

    std::unique_ptr<shell::FrmContAbrir> abrir(int16_t opcion)
    {
        auto f = std::make_unique<shell::FrmContAbrir>();
        // The mode is set before Show, which loads the form and fills its list for that mode.
        f->iOpcion = opcion;
        f->Show();
        return f;
    }

    static QStringList rucs(const shell::FrmContAbrir& f)
    {
        QStringList out;
        for (int i = 0; i < f.grdContrib->RowCount(); ++i)
            out << f.grdContrib->Columns(0).CellText(i);
        return out;
    }

    static void elegir(shell::FrmContAbrir& f, const QString& ruc)
    {
        // An ASSERT inside a void helper ends only the helper, so when the RUC is not listed the
        // calling test still runs on with the grid row unchanged.
        const int fila = rucs(f).indexOf(ruc);
        ASSERT_GE(fila, 0) << ruc.toStdString();
        f.grdContrib->setRow(fila);
    }

    support::ScriptedMessages cajas;
};

TEST_F(FrmContAbrirTest, ListaLasDeclaracionesQueElUsuarioPuedeVer)
{
    struct Caso {
        QString usuario;
        QStringList esperados;
    };
    // Expected lists follow the grid's order, here the RUC text ascending ("104…" before "2010…"
    // before "2060…"). CONTADOR sees its two taxpayers, ADMIN all three; an unknown user and a
    // name holding a quote and an OR clause both see nothing, so the name is not pasted into SQL.
    const Caso casos[] = {
        { QStringLiteral("CONTADOR"), { kRucNunez, kRucMinera } },
        { QStringLiteral("ADMIN"), { kRucNunez, kRucMinera, kRucNandu } },
        { QStringLiteral("NADIE"), {} }, // without a CLAVES row: filtered as type "1"
        { QStringLiteral("X' OR '1'='1"), {} }, // a name is a value, never SQL
    };
    for (const Caso& c : casos) {
        shared::gsUsuario = c.usuario;
        auto f = abrir(1);
        EXPECT_EQ(rucs(*f), c.esperados) << c.usuario.toStdString();
        // Each list is unloaded before the next user's is built.
        f->Unload();
    }
    EXPECT_EQ(cajas.count(), 0u);
}

TEST_F(FrmContAbrirTest, CaptionsSegunElModo)
{
    auto m = abrir(1);
    EXPECT_EQ(m->Caption(), QStringLiteral("Modificar Declaraciones"));
    EXPECT_EQ(m->CmdOpciones(0).Caption(), QStringLiteral("&Modificar"));
    EXPECT_EQ(m->Label1(0).Caption(), QStringLiteral("Seleccione la Declaración que desea modificar :"));
    auto e = abrir(3);
    EXPECT_EQ(e->Caption(), QStringLiteral("Eliminar Declaraciones"));
    EXPECT_EQ(e->CmdOpciones(0).Caption(), QStringLiteral("&Eliminar"));
    EXPECT_EQ(e->Label1(0).Caption(), QStringLiteral("Seleccione la Declaración que desea eliminar :"));
    // Only the delete mode's help context is checked here.
    EXPECT_EQ(e->HelpContextID, 1039);
}

TEST_F(FrmContAbrirTest, ModificarAbreLaVentanaDeDeclaracionConLaElegida)
{
    QList<QPair<int16_t, QList<basic::Variant>>> abiertas;
    // The opener is replaced by one that records each call, so modifying is checked without a
    // return window being built.
    shared::EstablecerAbridorDeclaracion([&](int16_t accion, const QList<basic::Variant>& datos) {
        abiertas.append({ accion, datos });
    });
    auto f = abrir(1);
    elegir(*f, kRucMinera);
    f->CmdOpciones(0).setValue(true);
    shared::EstablecerAbridorDeclaracion(nullptr);

    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(abiertas[0].first, 1);
    // The opener gets action 1 and three values: the RUC, the company name from CONT and false.
    ASSERT_EQ(abiertas[0].second.size(), 3);
    EXPECT_EQ(abiertas[0].second[0].text(), kRucMinera);
    EXPECT_EQ(abiertas[0].second[1].text(), QString::fromUtf8("Compañía Minera Señor de Luren S.A."));
    EXPECT_FALSE(abiertas[0].second[2].toBool());
    // The list stays on the return that was opened.
    EXPECT_EQ(f->grdContrib->Columns(0).Text(), kRucMinera);
    EXPECT_EQ(cajas.count(), 0u);
}

TEST_F(FrmContAbrirTest, ListaVaciaNoHaceNada)
{
    // With CAB emptied the list is empty in both modes; neither the action button nor a double
    // click may open anything or show a box.
    db().Execute(QStringLiteral("DELETE * FROM CAB"));
    bool abierta = false;
    shared::EstablecerAbridorDeclaracion([&](int16_t, const QList<basic::Variant>&) { abierta = true; });
    for (int16_t opcion : { int16_t(1), int16_t(3) }) {
        auto f = abrir(opcion);
        f->CmdOpciones(0).setValue(true);
        // The double-click handler is called only when one is set, since calling an empty
        // std::function would throw.
        if (f->grdContrib->DblClick)
            f->grdContrib->DblClick();
    }
    shared::EstablecerAbridorDeclaracion(nullptr);
    EXPECT_FALSE(abierta);
    EXPECT_EQ(cajas.count(), 0u);
}

class EliminarTest : public FrmContAbrirTest
{
protected:
    void SetUp() override
    {
        FrmContAbrirTest::SetUp();
        // CAB already holds the rows written by the base SetUp, so it is left out here to keep one
        // row per table and taxpayer.
        QStringList sinCab = shell::TablasDeclaracionGuardada();
        sinCab.removeAll(QStringLiteral("CAB"));
        // Only two taxpayers get the full set; the third keeps just its CAB row.
        for (const QString& ruc : { kRucMinera, kRucNunez })
            GrabarFilas(db(), sinCab, ruc);
        // A sent copy of the return, which deleting the stored one must leave.
        GrabarFilas(db(), { QStringLiteral("HCAB"), QStringLiteral("HDET") }, kRucMinera);
    }

    // Rows of the return in every stored table.
    QList<int> filasPorTabla(const QString& ruc)
    {
        QList<int> out;
        // A table that does not exist counts as -1, so a dropped table is told apart from an
        // emptied one; the list follows the order of TablasDeclaracionGuardada.
        for (const QString& t : shell::TablasDeclaracionGuardada())
            out << (db().TableExists(t) ? ContarFilas(db(), t, ruc) : -1);
        return out;
    }
};

TEST_F(EliminarTest, BorraLaDeclaracionDeTodasLasTablasGuardadas)
{
    // The table list is fixed at 37 names, so a table added to or removed from it shows up here.
    EXPECT_EQ(shell::TablasDeclaracionGuardada().size(), 37);
    const QList<int> otraAntes = filasPorTabla(kRucNunez);
    auto f = abrir(3);
    elegir(*f, kRucMinera);
    // The confirmation is answered yes before the button is pressed, since the box appears during
    // that press.
    cajas.answer(win::vbYes);
    f->CmdOpciones(0).setValue(true);

    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_EQ(cajas.last().text,
        QString::fromUtf8("¿Confirma que va a eliminar la declaración de\r\n\r\n"
                          "Compañía Minera Señor de Luren S.A.?"));
    EXPECT_EQ(cajas.last().title, QStringLiteral("Eliminar Declaraciones"));
    EXPECT_EQ(cajas.last().buttons, win::vbYesNo);
    EXPECT_EQ(cajas.last().icon, win::vbQuestion);
    // The confirmation defaults to "No", so pressing Enter on it keeps the return.
    EXPECT_EQ(cajas.last().defaultAnswer, win::vbNo);

    // Every one of the 37 tables loses the chosen taxpayer's rows, while the other taxpayer's
    // counts and the sent copy in HCAB and HDET stay as they were.
    EXPECT_EQ(filasPorTabla(kRucMinera), QList<int>(37, 0));
    EXPECT_EQ(filasPorTabla(kRucNunez), otraAntes);
    EXPECT_EQ(ContarFilas(db(), QStringLiteral("HCAB"), kRucMinera), 1);
    EXPECT_EQ(ContarFilas(db(), QStringLiteral("HDET"), kRucMinera), 1);
    EXPECT_EQ(rucs(*f), QStringList { kRucNunez });
}

TEST_F(EliminarTest, ResponderNoNoCambiaNada)
{
    auto f = abrir(3);
    elegir(*f, kRucMinera);
    cajas.answer(win::vbNo);
    f->CmdOpciones(0).setValue(true);
    // Answering no leaves one row in each of the 37 tables and both taxpayers in the list.
    EXPECT_EQ(filasPorTabla(kRucMinera), QList<int>(37, 1));
    EXPECT_EQ(rucs(*f).size(), 2);
}

TEST_F(EliminarTest, UnaFallaAMitadDejaLaDeclaracionEntera)
{
    // F923DESUSO comes after CAB, DET and ACTA: those deletes must be undone.
    db().DropTable(QStringLiteral("F923DESUSO"));
    auto f = abrir(3);
    elegir(*f, kRucMinera);
    cajas.answer(win::vbYes);
    f->CmdOpciones(0).setValue(true);

    // Two boxes: the confirmation, then the error box whose text starts with the error number.
    ASSERT_EQ(cajas.count(), 2u);
    EXPECT_TRUE(cajas.last().text.startsWith(QStringLiteral("3078\n"))) << cajas.last().text.toStdString();
    EXPECT_EQ(cajas.last().title, QStringLiteral("Error"));
    EXPECT_EQ(cajas.last().buttons, win::vbOKOnly);
    // The dropped table counts -1 and is skipped; every other table must still hold its one row.
    for (int n : filasPorTabla(kRucMinera))
        if (n != -1)
            EXPECT_EQ(n, 1);
    EXPECT_EQ(rucs(*f).size(), 2);
    // A depth of 0 shows that the failed delete did not leave a transaction open on the shared
    // database.
    EXPECT_EQ(db().TransactionDepth(), 0);
}

TEST_F(FrmContAbrirTest, UnaListaQueNoSePuedeLlenarAvisaUnaVezYDejaSalir)
{
    // Without CAB the list cannot be filled; the form must report it, at most once for each
    // attempt, and still let the user leave.
    db().DropTable(QStringLiteral("CAB"));
    auto f = abrir(1); // load and first activation both try to fill
    ASSERT_GE(cajas.count(), 1u);
    const size_t vistas = cajas.count();
    EXPECT_LE(vistas, 2u); // once per attempt, never a loop
    EXPECT_EQ(cajas.last().title, QStringLiteral("Error"));
    EXPECT_EQ(f->grdContrib->RowCount(), 0);
    // The second button closes the list without another box.
    f->CmdOpciones(1).setValue(true);
    EXPECT_FALSE(f->Loaded());
    EXPECT_EQ(cajas.count(), vistas);
}

TEST_F(FrmContAbrirTest, UnNombreNuloSeLeeVacio)
{
    // The name is passed as a bound parameter, as is the RUC below.
    db().Execute(QStringLiteral("UPDATE CONT SET Nombre=Null WHERE Doc_id_d=?"), { kRucMinera });
    QList<basic::Variant> datos;
    shared::EstablecerAbridorDeclaracion([&](int16_t, const QList<basic::Variant>& d) { datos = d; });
    auto f = abrir(1);
    elegir(*f, kRucMinera);
    f->CmdOpciones(0).setValue(true);
    shared::EstablecerAbridorDeclaracion(nullptr);
    ASSERT_EQ(datos.size(), 3);
    // A null name reaches the opener as an empty string instead of failing the read or showing a
    // box.
    EXPECT_EQ(datos[1].text(), QString());
    EXPECT_EQ(cajas.count(), 0u);
}

// A long company name shows whole beside every other column, with nothing to scroll.
TEST_F(FrmContAbrirTest, UnNombreLargoSeVeEnteroConSuRuc)
{
    // The long name, which also holds an apostrophe, must show uncut with no horizontal scrolling
    // and no part of the form off the screen.
    db().Execute(QStringLiteral("UPDATE CONT SET Nombre=? WHERE Doc_id_d=?"),
        { QString::fromUtf8("Distribuidora O'Higgins y Asociados del Perú - Importaciones S.A.C."), kRucMinera });
    auto f = abrir(1);
    EXPECT_EQ(test::TextosCortados(*f), QStringList());
    EXPECT_EQ(f->grdContrib->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(test::FueraDePantalla(*f), QStringList());
    f->Unload();
}

} // namespace
