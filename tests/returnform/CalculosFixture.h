#pragma once

#include <QSignalBlocker>

#include "jet/Database.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "shared/AbrirDetalle.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/Workspace.h"

#include <QApplication>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "IdentificacionCompleta.h"

// A new return opened in the real return window over a fresh workspace; boxes are typed by
// writing their text, which raises the box's change like a keystroke does.
inline const QString kRucPrueba = QStringLiteral("20100047218");

class CalculosTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        f = std::make_unique<returnform::Frm917>();
        f->iAccion = 0;
        f->Load();
        // The taxpayer chosen for the new return: the key of its stored assistant rows.
        f->sRuc = kRucPrueba;
    }
    void TearDown() override
    {
        f.reset();
        ConBaseCompartida::TearDown();
    }

public:
    void marcarPublico(const char* arreglo, int indice) { marcar(arreglo, indice); }
    void beneficioPublico(const QString& codigo) { beneficio(codigo); }

protected:
    QString caja(int n) const { return f->txtValor(n).Text(); }
    void teclear(int n, const QString& texto) { f->txtValor(n).setText(texto); }
    void marcar(const char* arreglo, int indice)
    {
        f->opcion(QString::fromLatin1(arreglo))(indice).setValue(true);
    }
    void desmarcar(const char* arreglo)
    {
        for (auto& [i, o] : f->opcion(QString::fromLatin1(arreglo)))
            o->setValue(false);
    }
    // Selects an option without running its handler: the state another answer left.
    void fijar(const char* arreglo, int indice)
    {
        ui::OptionButton& o = f->opcion(QString::fromLatin1(arreglo))(indice);
        const QSignalBlocker sinEvento(&o);
        o.setValue(true);
    }
    // Index of the selected option of an array, -1 for none.
    int marcada(const char* arreglo) const
    {
        for (auto& [i, o] : f->opcion(QString::fromLatin1(arreglo)))
            if (o->Value())
                return i;
        return -1;
    }
    // Chooses the benefit whose code (last ten characters, trimmed) is `codigo`.
    void beneficio(const QString& codigo)
    {
        auto& c = *f->cboBeneficiosTrib;
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i).right(10).trimmed() == codigo) {
                c.setListIndex(i);
                return;
            }
        FAIL() << "no benefit with code " << codigo.toStdString();
    }
    // The stored box row of an assistant's detail (DET of the open return); an empty value
    // deletes the row.
    void guardada(int casilla, const QString& valor)
    {
        const QString c = QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0'));
        shared::db().Execute(
            QStringLiteral("DELETE FROM DET WHERE DOC_ID_D=? AND CASILLA=?"), { kRucPrueba, c });
        if (!valor.isEmpty())
            shared::db().Execute(
                QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                               "VALUES (6, ?, '2015', '0947', ?, ?)"),
                { kRucPrueba, c, valor });
    }
    // A box that an assistant fills, as the assistant leaves it: its rows (one detail box of
    // 103, 105 or 108; one month of 126, 128, 130 or 131) hold the amount, then the total is
    // written into the box, which rebuilds it from those rows. An empty text removes the rows.
    void asistente(int n, const QString& texto)
    {
        const double monto = std::abs(returnform::calculos::Monto(texto));
        const QString importe = texto.isEmpty() ? QString() : QString::number(monto, 'f', 0);
        const std::pair<int, int> detalles[] = { { 103, 520 }, { 105, 547 }, { 108, 885 } };
        for (auto [caja, detalle] : detalles)
            if (caja == n)
                guardada(detalle, importe);
        const std::pair<int, const char*> tipos[]
            = { { 126, "7" }, { 128, "4" }, { 130, "8" }, { 131, "9" } };
        for (auto [caja, tipo] : tipos) {
            if (caja != n)
                continue;
            shared::db().Execute(
                QStringLiteral("DELETE FROM TMPACTA WHERE tipo_asist=?"), { QString::fromLatin1(tipo) });
            if (!importe.isEmpty())
                shared::db().Execute(
                    QStringLiteral(
                        "INSERT INTO TMPACTA (per_pag, tipo_asist, saluti) VALUES ('201503', ?, ?)"),
                    { QString::fromLatin1(tipo), importe });
        }
        teclear(n, texto);
    }
    // The answers that leaving the identification tab asks of a new return.
    void completarIdentificacion() { support::completarIdentificacion(*f, kRucPrueba); }
    bool abierta(int n) const
    {
        const auto& c = f->txtValor(n);
        return c.Enabled() && returnform::Frm917::ColorFondo(c) == QColor(Qt::white);
    }
    bool cerradaVacia(int n) const
    {
        const auto& c = f->txtValor(n);
        return !c.Enabled() && c.Text().isEmpty()
            && returnform::Frm917::ColorFondo(c) == returnform::Frm917::ColorBoton();
    }

    support::ScriptedMessages mensajes;
    std::unique_ptr<returnform::Frm917> f;
};

// The new return shown and active, with real focus, for tests of keys and focus. Assistants
// registered by the test go with it (ConBaseCompartida).
class VentanaActivaTest : public CalculosTest
{
protected:
    void SetUp() override
    {
        CalculosTest::SetUp();
        f->Show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        ui::DoEvents();
    }
    void TearDown() override
    {
        f->hide();
        CalculosTest::TearDown();
    }

    // Brings the tabs that hold box n to the front and puts the focus on it.
    ui::TextBox& enfocar(int n)
    {
        ui::TextBox& c = f->txtValor(n);
        enfocar(c);
        EXPECT_TRUE(c.hasFocus()) << "box " << n;
        return c;
    }
    // The same for any control of the window.
    void enfocar(QWidget& c)
    {
        ui::TraerAlFrente(c);
        c.setFocus(Qt::TabFocusReason);
        ui::DoEvents();
    }
};

// Ends the test program when a chain does not settle within the time given.
class Vigia
{
public:
    explicit Vigia(std::chrono::seconds limite)
        : m_hilo([this, limite] {
            std::unique_lock<std::mutex> l(m_m);
            if (!m_cv.wait_for(l, limite, [this] { return m_fin; })) {
                std::fputs("a change chain did not settle\n", stderr);
                std::_Exit(3);
            }
        })
    {
    }
    ~Vigia()
    {
        {
            std::lock_guard<std::mutex> l(m_m);
            m_fin = true;
        }
        m_cv.notify_all();
        m_hilo.join();
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_fin = false;
    std::thread m_hilo;
};
