#pragma once

#include "returnform/GrabarFixture.h"

#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "support/Pantalla.h"
#include "support/ScriptedModal.h"
#include "trialbalance/RegistrarBalance.h"
#include "trialbalance/frmDetalleBalance.h"
#include "trialbalance/frmTransferencia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A new return of kRuc in the real return window, with the trial-balance dialogs registered,
// the clock fixed, and helpers that read and write the working trial balance, write import
// files and run the import dialog.
class BalanceTest : public GrabarTest
{
protected:
    void SetUp() override
    {
        GrabarTest::SetUp();
        trialbalance::RegistrarBalance();
        shared::gsRutaTmp = ws.tmpDir();
        basic::Clock::setFixed(QDateTime(QDate(2016, 3, 15), QTime(10, 20, 30)));
        elegir(kRuc);
        mensajes.clear();
    }
    void TearDown() override
    {
        basic::Clock::reset();
        GrabarTest::TearDown();
    }

    // The sixteen amounts of a working row (Null as "<null>").
    static QStringList fila(const QString& codigo, const QString& tabla = QStringLiteral("TMPF947BALANCE"))
    {
        QStringList out;
        const auto filas
            = db().QueryRaw(QStringLiteral("SELECT saldos_ini_d, saldos_ini_h, mov_ejerci_d, mov_ejerci_h, "
                                           "suma_mayor_d, suma_mayor_h, saldo_deudor, saldo_acreed, "
                                           "tran_cance_d, tran_cance_h, cuenta_bal_a, cuenta_bal_p, "
                                           "result_nat_p, result_nat_g, impli_niif_d, impli_niif_h FROM %1 "
                                           "WHERE codigo = ?")
                                .arg(tabla),
                { codigo });
        if (filas.isEmpty())
            return { QStringLiteral("<no row>") };
        for (const auto& v : filas.first())
            out << (v.isNull() ? QStringLiteral("<null>") : texto(v));
        return out;
    }
    static void poner(const QString& codigo, const QString& columna, const QString& valor)
    {
        // An empty text is no value: the amount columns refuse zero-length text.
        db().ExecuteRaw(QStringLiteral("UPDATE TMPF947BALANCE SET %1 = ? WHERE codigo = ?").arg(columna),
            { valor.isEmpty() ? basic::Variant::null() : basic::Variant(valor), codigo });
    }
    QString boxes() const
    {
        return caja(240) + QLatin1Char('/') + caja(241) + QLatin1Char('/') + caja(242) + QLatin1Char('/')
            + caja(243);
    }

    // The import file of kRuc in `carpeta`, lines joined with CR LF (Windows-1252).
    static QString archivo(const QString& carpeta, const QStringList& lineas, bool finalConSalto = true)
    {
        const QString ruta = carpeta + QStringLiteral("/0947") + kRuc + QStringLiteral("2015.TXT");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray b = basic::ToWindows1252(lineas.join(QStringLiteral("\r\n")));
        if (finalConSalto && !lineas.isEmpty())
            b += "\r\n";
        f.write(b);
        return ruta;
    }
    QString errPath() const
    {
        return ws.rptDir() + QStringLiteral("0947") + kRuc + QStringLiteral("2015.Err");
    }

    // "&Importar" of the tab: the import dialog is pointed at `carpeta`, `durante` may act
    // before Aceptar, Aceptar runs, and Salir closes it (unless the run already closed it).
    void importar(const QString& carpeta, std::function<void(trialbalance::frmTransferencia&)> durante = {})
    {
        modales.expectWindow<trialbalance::frmTransferencia>([&](trialbalance::frmTransferencia& d) {
            d.DirDirectorio->setPath(carpeta);
            if (durante)
                durante(d);
            d.cmdTransferir->setValue(true);
            ultima = { d.Transferidos(), d.Rechazados(), d.Completa(), d.lblTransferidos->Caption(),
                d.lblRechazados->Caption() };
            if (d.isVisible())
                d.cmCancelar->setValue(true);
        });
        f->cmdImportar_Click();
    }
    struct Corrida {
        int transferidos = 0;
        int rechazados = 0;
        bool completa = false;
        QString lblTransferidos;
        QString lblRechazados;
    } ultima;

    support::ScriptedModal modales;
    QTemporaryDir carpeta;
};
