#pragma once

// The fixture of the annex record dialogs opened through the dispatcher over a fresh
// workspace, as their lists open them: today is fixed in the middle of the period, message
// boxes are scripted, and the return's rows of a table are read back as text.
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
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

// Texts in failure messages as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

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
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
        basic::Clock::setFixed(QDateTime(QDate(2015, 6, 15), QTime(10, 0)));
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

    // The return's rows of `sql` (its one parameter is the RUC), columns joined by "|"; dates
    // as stored (ISO text).
    static QStringList filas(const char* sql)
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QString::fromLatin1(sql), { kRuc })) {
            QStringList c;
            for (const auto& v : r)
                c << (v.isNull() ? QStringLiteral("<null>") : basic::CStr(v));
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    // A stored row: the return key, then the columns given.
    static void fila(const char* tabla, const char* columnas, const QList<basic::Variant>& valores)
    {
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        QList<basic::Variant> p { kRuc };
        p << valores;
        shared::db().ExecuteRaw(QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, cnumero, %2) "
                                               "VALUES (6, ?, '2015', '0947', '000000'%3)")
                                    .arg(QString::fromLatin1(tabla), QString::fromLatin1(columnas), marcas),
            p);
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
};

} // namespace anexos_prueba
