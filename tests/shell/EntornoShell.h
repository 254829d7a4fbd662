#pragma once

#include "support/VentanasRegistradas.h"
#include "support/Workspace.h"

#include "platform/jet/Database.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace shelltest
{

// A fresh workspace made the program's: settings read, its database open as shared::db(),
// period and form set as the main window sets them. A program end (a failed open) is recorded
// instead of leaving the test.
class EntornoShell : public test::WorkspaceTest
{
protected:
    support::VentanasRegistradas ventanasRegistradas;

    void SetUp() override
    {
        shared::EstablecerFinPrograma([this](int estado) { finPrograma = estado; });
        shared::gsPeriodo = QStringLiteral("2015");
        shared::gsFormulario = QStringLiteral("0947");
        shared::LeerIni();
        shared::UsarBaseDatos(ws.openDb());
    }
    void TearDown() override
    {
        shared::CerrarBaseDatos();
        shared::EstablecerFinPrograma(nullptr);
    }
    jet::Database& db() { return shared::db(); }

    int finPrograma = -1;
};

// Taxpayers of the workspace: two of user CONTADOR (type "1"), one of ADMIN (type "0").
inline const QString kRucMinera = QStringLiteral("20100047218");
inline const QString kRucNunez = QStringLiteral("10407112348");
inline const QString kRucNandu = QStringLiteral("20601778891");

} // namespace shelltest
