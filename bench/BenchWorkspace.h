#pragma once

// A fresh workspace opened as the program's database, with the globals the return window
// reads and message boxes answered by their default; everything is put back when it goes.
#include "InitWorkspace.h"
#include "jet/Database.h"
#include "platform/win/MsgBox.h"
#include "shared/core/Globals.h"

#include <QTemporaryDir>
#include <memory>

class BenchWorkspace
{
public:
    BenchWorkspace()
    {
        hostsim::InitWorkspace(m_dir.path());
        const hostsim::RutasWorkspace w(m_dir.path());
        qputenv("WINDIR", w.windowsDir().toLocal8Bit());
        shared::UsarBaseDatos(jet::Database::open(w.dbPath()));
        shared::gsPeriodo = QStringLiteral("2015");
        shared::gsFormulario = QStringLiteral("0947");
        shared::gsSysPath = w.sysPath();
        shared::gsBaseDatos = w.dbPath();
        shared::gsUsuario = QStringLiteral("CONTADOR");
    }
    ~BenchWorkspace() { shared::CerrarBaseDatos(); }
    BenchWorkspace(const BenchWorkspace&) = delete;
    BenchWorkspace& operator=(const BenchWorkspace&) = delete;

private:
    class SinMensajes : public win::MessagePresenter
    {
    public:
        int show(const win::MessageRequest& r) override { return r.defaultAnswer(); }
    };
    QTemporaryDir m_dir;
    win::ScopedMessagePresenter m_mensajes { std::make_shared<SinMensajes>() };
};
