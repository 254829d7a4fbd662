#pragma once

// The box registers as a user meets them: a new return in the real window, a key in a box
// opens the register's list, its record dialog is opened from the list's commands, and what
// the list hands back lands in the box.
#include "../returnform/GrabarFixture.h"

#include "assistants/RegistrarAsistentes.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QStringList>
#include <functional>
#include <vector>

class RegistroCasillaTest : public GrabarTest
{
protected:
    void SetUp() override
    {
        GrabarTest::SetUp();
        assistants::RegistrarAsistentes();
        f->Show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        ui::DoEvents();
    }

    // Brings a control of the window into sight by its tab headers, as a user does.
    void mostrar(QWidget* c) { u.mostrar(c); }
    // A key typed in box n; the list it opens is worked by `guion`.
    template <class L> void enCasilla(int n, Qt::Key tecla, std::function<void(L&)> guion)
    {
        modal.expectWindow<L>(std::move(guion));
        mostrar(&f->txtValor(n));
        u.clic(&f->txtValor(n));
        u.tecla(tecla);
        ui::DoEvents();
        EXPECT_EQ(modal.remaining(), 0u)
            << "box " << n << " opens its register; shown: " << textos().join(QLatin1Char('/')).toStdString();
        // The window is active again once the register has closed, as on a desktop.
        QApplication::setActiveWindow(f.get());
        ui::DoEvents();
    }
    // The list's command `boton` opens the record dialog worked by `guion`.
    template <class R, class L> void registro(L& l, int boton, std::function<void(R&)> guion)
    {
        modal.expectWindow<R>(std::move(guion));
        u.clic(&l.cmdAccion(boton));
        EXPECT_EQ(modal.remaining(), 0u) << "the record dialog opened";
    }
    // Clicks row n of a list's grid.
    void fila(ui::DataGrid* g, int n)
    {
        int col = 0;
        while (col < g->ColumnCount() && !g->Columns(col).Visible())
            ++col;
        u.clicEn(g->viewport(), g->visualRect(g->model()->index(n, col)).center());
    }
    // The rows of a query, each as its columns joined by "|" (Null as "<null>").
    static QStringList filas(const char* sql, const QList<basic::Variant>& p = {})
    {
        QStringList out;
        for (const auto& r : db().QueryRaw(QString::fromUtf8(sql), p)) {
            QStringList c;
            for (const auto& v : r)
                c << (v.isNull() ? QStringLiteral("<null>") : basic::CStr(v));
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    // The texts of the message boxes shown so far.
    QStringList textos() const
    {
        QStringList out;
        for (const auto& b : mensajes.boxes())
            out << b.text;
        return out;
    }

    test::Usuario u;
    support::ScriptedModal modal;
};
