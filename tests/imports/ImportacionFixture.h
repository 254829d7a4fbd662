#pragma once

#include "imports/DialogoImportacion.h"
#include "imports/RegistrarImportaciones.h"

#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Label.h"
#include "reports/core/DialectoReporte.h"
#include "shared/Abridores.h"
#include "shared/AbrirDetalle.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline const QString kRuc = QStringLiteral("20100047218");
// Two other taxpayers' RUCs, as the counterparties of import lines.
inline const QString kOtro = QStringLiteral("20601778891");
inline const QString kTercero = QStringLiteral("20130371281");

// A fresh workspace whose database is open, the importers registered, the clock fixed, a
// folder to put import files in, the report viewer replaced by a recorder, and helpers that run
// an importer as its opener does and read back its report and the working rows.
class ImportacionTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        imports::RegistrarImportaciones();
        basic::Clock::setFixed(QDateTime(QDate(2016, 3, 15), QTime(10, 20, 30)));
        shared::EstablecerAbridorVistaReporte(
            [this](const QString& archivo, const QString& modo) { vistas << archivo + u'|' + modo; });
    }
    void TearDown() override
    {
        shared::EstablecerAbridorVistaReporte({});
        basic::Clock::reset();
        ConBaseCompartida::TearDown();
    }

    // Writes the import file `nombre` (after 0947 and the RUC) into the folder: the lines
    // joined by CR LF and ended by one, in Windows-1252; or the raw bytes.
    QString archivo(const QString& nombre, const QStringList& lineas)
    {
        QByteArray b = basic::ToWindows1252(lineas.join(QStringLiteral("\r\n")));
        if (!lineas.isEmpty())
            b += "\r\n";
        return bytes(nombre, b);
    }
    QString bytes(const QString& nombre, const QByteArray& contenido)
    {
        const QString ruta = carpeta.filePath(QStringLiteral("0947") + kRuc + nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return ruta;
    }

    // Opens the importer `nombre` through the dispatcher as its opener does, points it at the
    // folder, chooses the file whose name ends with `elegido` (none when empty), lets `durante`
    // act, clicks Aceptar and then Salir if the dialog is still open. Returns the dispatcher's
    // result; `ultima` keeps the run's outcome and the counts the labels show.
    basic::Variant importar(const QString& nombre, const QString& texto1, const QList<basic::Variant>& extras,
        const QString& elegido, std::function<void(imports::DialogoImportacion&)> durante = {})
    {
        modal.expectWindow<imports::DialogoImportacion>([&](imports::DialogoImportacion& d) {
            d.DirDirectorio->setPath(carpeta.path());
            for (int i = 0; i < d.flFiles->ListCount(); ++i)
                if (!elegido.isEmpty() && d.flFiles->List(i).endsWith(elegido, Qt::CaseInsensitive))
                    d.flFiles->setListIndex(i);
            if (durante)
                durante(d);
            d.cmdTransferir->setValue(true);
            ultima = d.Ultima();
            etiquetas = d.lblTransferidos->Caption() + u'/' + d.lblModificados->Caption() + u'/'
                + d.lblRechazados->Caption();
            if (d.isVisible())
                d.cmCancelar->setValue(true);
        });
        const basic::Variant r
            = shared::AbrirDetalle(kRuc, 1, nombre, texto1, QString(), false, QString(), extras);
        EXPECT_EQ(modal.remaining(), 0u);
        return r;
    }
    basic::Variant anexo(const QString& tipo, const QString& elegido, const QString& casilla = QString())
    {
        return importar(QStringLiteral("frmImportarGastoPresent"), casilla, { QString(), tipo }, elegido);
    }

    // The report file of the last run, as bytes, and its positioned texts in order.
    QByteArray reporte() const
    {
        QFile f(shared::gsRutaRpt + u'/' + ultima.reporte);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
    QStringList textos() const
    {
        QStringList out;
        for (const QString& l : basic::FromWindows1252(reporte()).split(QStringLiteral("\r\n")))
            if (const auto r = reports::LeerLineaReporte(l); r.tipo == reports::LineaReporte::Tipo::Pos)
                out << r.texto;
        return out;
    }
    // The message lines of the report (the seven header lines of each page left out).
    QStringList mensajesReporte() const
    {
        QStringList out;
        const QStringList t = textos();
        for (int i = 0; i < t.size(); ++i)
            if (i % 50 >= 7)
                out << t.at(i);
        return out;
    }

    // Rows of a query, each as its values joined by "|" (no value as "").
    static QStringList filas(const QString& sql, const QList<basic::Variant>& params = {})
    {
        QStringList out;
        for (const auto& fila : shared::db().QueryRaw(sql, params)) {
            QStringList v;
            for (const auto& x : fila)
                v << (x.isNull() ? QString() : x.toString());
            out << v.join(u'|');
        }
        return out;
    }
    static double cuenta(const QString& tabla)
    {
        return shared::db()
            .QueryRaw(QStringLiteral("SELECT count(*) FROM ") + tabla)
            .first()
            .first()
            .toDouble();
    }

    QTemporaryDir carpeta;
    support::ScriptedMessages mensajes;
    support::ScriptedModal modal;
    QStringList vistas;
    imports::Resultado ultima;
    QString etiquetas;
};
