#pragma once

// A fresh workspace with the assistants registered, their dialogs opened through the
// dispatcher as their openers do, and readers of the tables they write.
#include "assistants/RegistrarAsistentes.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <QStringList>
#include <functional>

class AsistenteTest : public ConBaseCompartida
{
protected:
    static inline const QString kRuc = QStringLiteral("20100000001");
    using Filas = QList<QStringList>;

    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        assistants::RegistrarAsistentes();
    }

    // Opens `nombre` as the return window does; `script` works the dialog of type F.
    template <class F>
    basic::Variant abrir(const QString& nombre, std::function<void(F&)> script, int16_t accion = 0,
        const QString& texto1 = {}, const QString& texto2 = {}, const QList<basic::Variant>& extras = {},
        bool historico = false)
    {
        modal.expectWindow<F>(std::move(script));
        return shared::AbrirDetalle(kRuc, accion, nombre, texto1, texto2, historico,
            historico ? QStringLiteral("001") : QString(), extras);
    }

    // Every row the query returns, each value as text (Null as "<null>").
    static Filas filas(const QString& sql, const QList<basic::Variant>& p = {})
    {
        Filas out;
        for (const auto& fila : shared::db().QueryRaw(sql, p)) {
            QStringList l;
            for (const auto& v : fila)
                l << (v.isNull() ? QStringLiteral("<null>") : basic::CStr(v));
            out << l;
        }
        return out;
    }
    // per_pag, saluti, factor of the TMPACTA rows of a kind.
    static Filas acta(const char* tipo)
    {
        return filas(
            QStringLiteral("SELECT per_pag, saluti, factor FROM TMPACTA WHERE tipo_asist=? ORDER BY per_pag"),
            { QString::fromLatin1(tipo) });
    }
    static void mes(const char* perPag, const char* tipo, const char* saluti)
    {
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, factor) VALUES (?,?,?,1)"),
            { QString::fromLatin1(perPag), QString::fromLatin1(tipo), QString::fromLatin1(saluti) });
    }
    // CASILLA and I_VALOR of the taxpayer's DET rows, by box.
    static Filas det()
    {
        return filas(
            QStringLiteral("SELECT CASILLA, I_VALOR FROM DET WHERE DOC_ID_D=? ORDER BY CASILLA"), { kRuc });
    }
    static QStringList cabeceras()
    {
        QStringList out;
        for (const auto& f : filas(QStringLiteral("SELECT cNumero FROM CAB WHERE DOC_ID_D=?"), { kRuc }))
            out << f.at(0);
        return out;
    }
    // A trigger that makes the next write matching `cuando` on `tabla` fail.
    static void fallarAlInsertar(const char* tabla, const char* cuando)
    {
        shared::db().ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON %1 WHEN %2 "
                                               "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                                    .arg(QString::fromLatin1(tabla), QString::fromLatin1(cuando)));
    }

    support::ScriptedModal modal;
    support::ScriptedMessages mensajes;
};
