#pragma once

// The fixture of the annex record dialogs: a fresh workspace, the dialogs registered, the
// dispatcher opening one as the return window's list does, and the user driver. With DUMP set
// in the environment, the rows and messages the tests read are printed as they are read.
#include "annexes/RegistrarAnexos.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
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

namespace registro
{

inline const QString kRuc = QStringLiteral("20100047218");

inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

template <class D> class RegistroFixture : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
    }

    // Opens the dialog registered as `nombre` through the dispatcher and works it with `script`.
    void abrir(const char* nombre, int16_t accion, const QList<basic::Variant>& extras, std::function<void(D&)> script)
    {
        modal.expectWindow<D>(std::move(script));
        shared::AbrirDetalle(kRuc, accion, QString::fromLatin1(nombre), QString(), QString(), false, QString(), extras);
        EXPECT_EQ(modal.remaining(), 0u);
    }
    // Types a date's digits into a masked box from its start.
    void fecha(ui::MaskedEdit* m, const QString& digitos)
    {
        u.clic(m);
        u.tecla(Qt::Key_Home);
        u.teclear(digitos);
    }
    // Picks the item of `combo` that begins with `inicio`, or the one holding it anywhere.
    void elegir(ui::ComboBox* combo, const QString& texto)
    {
        for (int i = 0; i < combo->ListCount(); ++i)
            if (combo->List(i).contains(texto)) {
                u.elegir(combo, combo->List(i));
                return;
            }
        ADD_FAILURE() << "no item " << texto.toStdString();
    }
    // The rows of a query with the RUC bound, each as its columns joined by "|".
    static QStringList filas(const char* sql)
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QString::fromLatin1(sql), { kRuc })) {
            QStringList c;
            for (const auto& v : r)
                c << (v.isNull() ? QStringLiteral("NULL") : basic::CStr(v));
            out << c.join(QLatin1Char('|'));
        }
        if (getenv("DUMP"))
            fprintf(stderr, "ROWS: %s\n", qPrintable(out.join(QStringLiteral(" // "))));
        return out;
    }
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
        if (getenv("DUMP"))
            fprintf(stderr, "MSGS: %s\n", qPrintable(out.join(QStringLiteral(" // "))));
        return out;
    }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario u;
};

} // namespace registro
