#pragma once

#include "IdentificacionCompleta.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Screen.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QFile>
#include <map>
#include <memory>
#include <set>
#include <vector>

// The return window with its sections of recorded checks replaced by a script: each section
// records that it ran and fails the checks queued for it, through the window's own DatoMal.
class Frm917Guionado : public returnform::Frm917
{
public:
    std::map<int, std::vector<QString>> fallos; // section -> messages of its failing checks
    std::vector<int> recorridas;

protected:
    bool seccion(int k, const QString& modo)
    {
        recorridas.push_back(k);
        for (const QString& m : fallos[k]) {
            shared::gsMensaje = m;
            if (DatoMal(modo))
                return true;
        }
        return false;
    }
    bool ValidaTelefonoCorreo(const QString& m) override { return seccion(1, m); }
    bool ValidaRectificacion(const QString& m) override { return seccion(2, m); }
    bool ValidaIdentificacion(const QString& m) override { return seccion(3, m); }
    bool ValidaMineriaHidrocarburos(const QString& m) override { return seccion(4, m); }
    bool ValidaReorganizacionItan(const QString& m) override { return seccion(5, m); }
    bool ValidaDomicilioAmazonia(const QString& m) override { return seccion(6, m); }
    bool ValidaBalancePerdidas(const QString& m) override { return seccion(7, m); }
    bool ValidaEstadosFinancieros(const QString& m) override { return seccion(8, m); }
    bool ValidaRentaDeudaITF(const QString& m) override { return seccion(9, m); }
};

// The real window with only the sections of recorded checks in `activas` running (1 to 9);
// the others record nothing, so that Mens.txt holds the lines of the sections under test.
class Frm917Secciones : public returnform::Frm917
{
public:
    explicit Frm917Secciones(std::set<int> secciones)
        : activas(std::move(secciones))
    {
    }
    std::set<int> activas;

protected:
    bool ValidaTelefonoCorreo(const QString& m) override
    {
        return activas.count(1) && Frm917::ValidaTelefonoCorreo(m);
    }
    bool ValidaRectificacion(const QString& m) override
    {
        return activas.count(2) && Frm917::ValidaRectificacion(m);
    }
    bool ValidaIdentificacion(const QString& m) override
    {
        return activas.count(3) && Frm917::ValidaIdentificacion(m);
    }
    bool ValidaMineriaHidrocarburos(const QString& m) override
    {
        return activas.count(4) && Frm917::ValidaMineriaHidrocarburos(m);
    }
    bool ValidaReorganizacionItan(const QString& m) override
    {
        return activas.count(5) && Frm917::ValidaReorganizacionItan(m);
    }
    bool ValidaDomicilioAmazonia(const QString& m) override
    {
        return activas.count(6) && Frm917::ValidaDomicilioAmazonia(m);
    }
    bool ValidaBalancePerdidas(const QString& m) override
    {
        return activas.count(7) && Frm917::ValidaBalancePerdidas(m);
    }
    bool ValidaEstadosFinancieros(const QString& m) override
    {
        return activas.count(8) && Frm917::ValidaEstadosFinancieros(m);
    }
    bool ValidaRentaDeudaITF(const QString& m) override
    {
        return activas.count(9) && Frm917::ValidaRentaDeudaITF(m);
    }
};

// A new return in the scripted window, shown and active, with the first taxpayer chosen and
// the return marked as rectifying none.
class ValidacionTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        shared::giErrorValida = 0;
        shared::gsNombreArchivo.clear();
        f = std::make_unique<Frm917Guionado>();
        f->iAccion = 0;
        f->Show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        ui::DoEvents();
        ASSERT_GT(f->CmbRuc->ListCount(), 0);
        f->CmbRuc->setListIndex(0);
        f->OptRectifica(0).setValue(true);
        mensajes.clear();
    }
    void TearDown() override
    {
        f->hide();
        f.reset();
        ConBaseCompartida::TearDown();
    }

    QString mens() const { return ws.sysPath() + QStringLiteral("Mens.txt"); }
    QByteArray bytesMens() const
    {
        QFile a(mens());
        return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray("<missing>");
    }
    void escribirMens(const QByteArray& b) const
    {
        QFile a(mens());
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(b);
    }
    // Chooses the representative's document type by its two-digit code ("" the blank item).
    void tipoRepresentante(const QString& codigo)
    {
        auto& c = *f->cboTipDocRepLegal;
        for (int i = 0; i < c.ListCount(); ++i)
            if (basic::Trim(basic::Left(c.List(i), 2)) == codigo) {
                c.setListIndex(i);
                return;
            }
        FAIL() << "no document type " << codigo.toStdString();
    }

    support::ScriptedMessages mensajes;
    std::unique_ptr<Frm917Guionado> f;
};
