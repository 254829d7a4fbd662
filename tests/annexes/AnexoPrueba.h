#pragma once

// The fixture of the annex record dialogs opened through the dispatcher over a fresh
// workspace, as their lists open them: today fixed (in the middle of the period unless the
// fixture says otherwise), modal windows and message boxes scripted, a user driver, and the
// return's rows of a table written and read back as text. With DUMP set in the environment,
// the rows and messages the tests read are printed as they are read.
#include "annexes/DialogoRegistro.h"
#include "annexes/RegistrarAnexos.h"
#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "jet/Database.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ImpresionQt.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QDateTime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace anexos_prueba
{

inline const QString kRuc = QStringLiteral("20100047218");
inline const QString kOtro = QStringLiteral("20601778891");
inline const QString kTercero = QStringLiteral("20130371281");

inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// One refused record: what is changed from a good one, the message, the field that gets the
// focus (nullptr: not checked, the focus stays).
struct Rechazo {
    std::function<void()> cambiar;
    const char* mensaje;
    QWidget* foco;
};

class AnexoPrueba : public ConBaseCompartida
{
protected:
    // `hoy` invalid: the machine's clock.
    explicit AnexoPrueba(QDateTime hoy = QDateTime(QDate(2015, 6, 15), QTime(10, 0)))
        : m_hoy(std::move(hoy))
    {
    }

    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
        if (m_hoy.isValid())
            basic::Clock::setFixed(m_hoy);
    }
    void TearDown() override
    {
        basic::Clock::reset();
        ConBaseCompartida::TearDown();
    }

    // Opens the dialog registered as `nombre` as a list does and runs `script` in it.
    template <class D>
    void abrir(const char* nombre, int16_t accion, const QString& correl, const QList<basic::Variant>& extras,
        std::function<void(D&)> script)
    {
        modal.expectWindow<D>(std::move(script));
        shared::AbrirDetalle(kRuc, accion, QString::fromLatin1(nombre), QString(), QString(), false, correl, extras);
        EXPECT_EQ(modal.remaining(), 0u);
    }

    // Each case from a good record (`bueno` fills it): Grabar shows exactly its message, with
    // the error icon and the dialog's caption, and the focus where it says.
    void rechazos(annexes::DialogoRegistro& d, const std::function<void()>& bueno, const std::vector<Rechazo>& casos)
    {
        for (const Rechazo& c : casos) {
            bueno();
            c.cambiar();
            cajas.clear();
            usuario.clic(d.CmdGrabar);
            ASSERT_EQ(cajas.count(), 1u) << c.mensaje;
            EXPECT_EQ(cajas.last().text, u8(c.mensaje));
            EXPECT_EQ(cajas.last().icon, win::vbCritical) << c.mensaje;
            EXPECT_EQ(cajas.last().title, d.Caption()) << c.mensaje;
            if (c.foco)
                EXPECT_EQ(QApplication::focusWidget(), c.foco)
                    << c.mensaje << ": focus on "
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        }
    }

    // The dialog closed by Salir, answering No to the question when it comes.
    void salirSinGrabar(annexes::DialogoRegistro& d)
    {
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    }

    // Grabar refuses the record with exactly `mensaje` (error icon, the dialog's caption) and
    // the focus on the field named `foco` (nullptr: anywhere).
    void refusa(ui::Form& d, QWidget* grabar, const char* mensaje, const char* foco)
    {
        cajas.clear();
        usuario.clic(grabar);
        ASSERT_GE(cajas.count(), 1u) << mensaje;
        EXPECT_EQ(cajas.last().text, u8(mensaje));
        EXPECT_EQ(cajas.last().icon, win::vbCritical) << mensaje;
        EXPECT_EQ(cajas.last().title, d.Caption()) << mensaje;
        if (foco)
            EXPECT_EQ(this->foco(), QString::fromLatin1(foco)) << mensaje;
    }

    // The return's rows of `sql` (its one parameter is the RUC), columns joined by "|", Null
    // as `nulo`; dates as stored (ISO text).
    static QStringList filas(const char* sql, const char* nulo = "<null>")
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QString::fromLatin1(sql), { kRuc })) {
            QStringList c;
            for (const auto& v : r)
                c << (v.isNull() ? QString::fromLatin1(nulo) : basic::CStr(v));
            out << c.join(QLatin1Char('|'));
        }
        if (std::getenv("DUMP"))
            std::fprintf(stderr, "ROWS: %s\n", qPrintable(out.join(QStringLiteral(" // "))));
        return out;
    }
    // A working row of the return: the return key, then the columns given.
    static void insertar(const char* tabla, const char* columnas, const QList<basic::Variant>& valores)
    {
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        QList<basic::Variant> p { kRuc };
        p << valores;
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) "
                           "VALUES (6, ?, '2015', '0947'%3)")
                .arg(QString::fromLatin1(tabla), QString::fromLatin1(columnas), marcas),
            p);
    }
    // A stored row as the dialogs write it: the return key, cnumero "000000", the columns given.
    static void fila(const char* tabla, const char* columnas, const QList<basic::Variant>& valores)
    {
        QList<basic::Variant> v { QStringLiteral("000000") };
        v << valores;
        insertar(tabla, qPrintable(QStringLiteral("cnumero, ") + QString::fromLatin1(columnas)), v);
    }
    // A statement with the RUC bound first, then `p`.
    static void ejecutar(const char* sql, const QList<basic::Variant>& p = {})
    {
        QList<basic::Variant> todos { kRuc };
        todos << p;
        shared::db().ExecuteRaw(QString::fromUtf8(sql), todos);
    }
    // The messages shown since the last clear, in order.
    QStringList mensajes() const
    {
        QStringList out;
        for (const auto& b : cajas.boxes())
            out << b.text;
        if (std::getenv("DUMP"))
            std::fprintf(stderr, "MSGS: %s\n", qPrintable(out.join(QStringLiteral(" // "))));
        return out;
    }
    // The name of the field with the focus ("" when none).
    static QString foco()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Types a date's digits into a masked box from its start.
    void fecha(ui::MaskedEdit* m, const QString& digitos)
    {
        usuario.clic(m);
        usuario.tecla(Qt::Key_Home);
        usuario.teclear(digitos);
    }

    // The item of the combo that begins (or, with `alFinal`, ends) with `texto`, selected by code.
    static void elegir(ui::ComboBox* cb, const QString& texto, bool alFinal = false)
    {
        for (int i = 0; i < cb->ListCount(); ++i)
            if (alFinal ? basic::Trim(cb->List(i)).endsWith(texto) : cb->List(i).startsWith(texto)) {
                cb->setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << texto.toStdString();
    }

    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario usuario;

private:
    QDateTime m_hoy;
};

// The dialogs whose checks are run on a day after the tax year.
class RegistroPrueba : public AnexoPrueba
{
protected:
    RegistroPrueba()
        : AnexoPrueba(QDateTime(QDate(2016, 3, 9), QTime(10, 0)))
    {
    }
};

// One dialog class D, opened without a correlative on the machine's day; Null read as "NULL";
// combos chosen by the user.
template <class D> class RegistroFixture : public AnexoPrueba
{
protected:
    RegistroFixture()
        : AnexoPrueba(QDateTime())
    {
    }

    void abrir(const char* nombre, int16_t accion, const QList<basic::Variant>& extras,
        std::function<void(D&)> script)
    {
        AnexoPrueba::abrir<D>(nombre, accion, QString(), extras, std::move(script));
    }
    static QStringList filas(const char* sql) { return AnexoPrueba::filas(sql, "NULL"); }
    // Picks, as the user does, the first item of `combo` holding `texto`.
    void elegir(ui::ComboBox* combo, const QString& texto)
    {
        for (int i = 0; i < combo->ListCount(); ++i)
            if (combo->List(i).contains(texto)) {
                u.elegir(combo, combo->List(i));
                return;
            }
        ADD_FAILURE() << "no item " << texto.toStdString();
    }

    test::Usuario& u = usuario;
};

} // namespace anexos_prueba

namespace registro = anexos_prueba;
using anexos_prueba::RegistroPrueba;
using anexos_prueba::u8;
inline const QString& kRucDeclarante = anexos_prueba::kRuc;
