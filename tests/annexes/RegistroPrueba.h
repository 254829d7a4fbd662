#pragma once

// The fixture of the annex record dialogs: a fresh workspace with the dialogs registered, the
// clock fixed after the tax year, modal windows and message boxes scripted, a user driver.

#include "annexes/RegistrarAnexos.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/basic/DateTime.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

inline const QString kRucDeclarante = QStringLiteral("20100047218");

inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class RegistroPrueba : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
        basic::Clock::setFixed(QDateTime(QDate(2016, 3, 9), QTime(10, 0)));
    }
    void TearDown() override
    {
        basic::Clock::reset();
        ConBaseCompartida::TearDown();
    }

    // Opens the dialog `nombre` as a list does and runs `script` on it.
    template <class D>
    void abrir(const char* nombre, int16_t accion, const QString& correl, const QList<basic::Variant>& extras,
        std::function<void(D&)> script)
    {
        modal.expectWindow<D>(std::move(script));
        shared::AbrirDetalle(
            kRucDeclarante, accion, QString::fromLatin1(nombre), QString(), QString(), false, correl, extras);
        EXPECT_EQ(modal.remaining(), 0u);
    }
    // The return's rows of a query (its only parameter is the RUC), columns joined by "|".
    static QStringList filas(const char* sql)
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QString::fromLatin1(sql), { kRucDeclarante })) {
            QStringList c;
            for (const auto& v : r)
                c << (v.isNull() ? QStringLiteral("<null>") : basic::CStr(v));
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    // A working row of the return: the return key, then the columns given.
    static void insertar(const char* tabla, const char* columnas, const QList<basic::Variant>& valores)
    {
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        QList<basic::Variant> p { kRucDeclarante };
        p << valores;
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) "
                           "VALUES (6, ?, '2015', '0947'%3)")
                .arg(QString::fromLatin1(tabla), QString::fromLatin1(columnas), marcas),
            p);
    }
    // Grabar refuses the record with exactly `mensaje` (error icon, the dialog's caption) and
    // the focus on `foco` (nullptr: anywhere).
    void refusa(ui::Form& d, QWidget* grabar, const char* mensaje, const char* foco)
    {
        cajas.clear();
        usuario.clic(grabar);
        ASSERT_GE(cajas.count(), 1u) << mensaje;
        EXPECT_EQ(cajas.last().text, u8(mensaje));
        EXPECT_EQ(cajas.last().icon, win::vbCritical) << mensaje;
        EXPECT_EQ(cajas.last().title, d.Caption()) << mensaje;
        if (foco)
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                QString::fromLatin1(foco))
                << mensaje;
    }

    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario usuario;
};

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
