#pragma once

#include "jet/Database.h"
#include "shared/core/Globals.h"
#include "support/VentanasRegistradas.h"
#include "support/Workspace.h"

// A fresh workspace whose database is the program's open database, with the settings the
// main window's load leaves. The windows a test registers go with the test.
class ConBaseCompartida : public test::WorkspaceTest
{
protected:
    support::VentanasRegistradas ventanasRegistradas;

    void SetUp() override
    {
        shared::UsarBaseDatos(ws.openDb());
        shared::gsPeriodo = QStringLiteral("2015");
        shared::gsFormulario = QStringLiteral("0947");
        shared::gsSysPath = ws.sysPath();
        shared::gsBaseDatos = ws.dbPath();
        shared::gsRutaRpt = ws.sysPath() + QStringLiteral("RPT");
        shared::gsUsuario = QStringLiteral("CONTADOR");
    }
    void TearDown() override { shared::CerrarBaseDatos(); }
};
