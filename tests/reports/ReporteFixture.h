/*
 * Gives report tests a workspace on the shared database whose print-job globals are reset before
 * each test to a stored, not sent, return of kRuc that is written to a file. Tests then call
 * enviada to switch the job to a sent correlative, and casilla or filas to put rows under the
 * return's key before running the job. casilla writes to DET or HDET; filas builds a table and its
 * H-prefixed twin the first time a test touches them and then inserts copies of one row.
 */
#pragma once

#include "jet/Database.h"
#include "reports/EstadoReporte.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"
#include "support/ConBaseCompartida.h"

#include <QString>

// A workspace whose database is the program's, with the job state of a stored return of
// taxpayer 20100047218 and nothing in its tables.
class ReporteFixture : public ConBaseCompartida
{
protected:
    static inline const QString kRuc = QStringLiteral("20100047218");

    // These are globals, so they are set here after the base setup to give each test the same
    // starting job whatever the previous test left in them.
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        shell::gbImpEnviadas = false;
        reports::gbHistRep = false;
        reports::gsRuc = kRuc;
        reports::gsCorrel.clear();
        reports::gbConAnexos = false;
        reports::gsDestino = reports::kDestinoArchivo;
    }

    void enviada(const QString& correl)
    {
        shell::gbImpEnviadas = true;
        reports::gbHistRep = true;
        reports::gsCorrel = correl;
    }

    // An empty correl writes a box row of the stored return to DET, and any other value writes it
    // to HDET under that correlative. Both rows carry document type 6, period 2015 and form 0947,
    // the key the other helpers write too.
    void casilla(const QString& numero, const basic::Variant& valor, const QString& correl = QString())
    {
        if (correl.isEmpty())
            shared::db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                                "CASILLA, I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?)"),
                { kRuc, numero, valor });
        else
            shared::db().Execute(QStringLiteral("INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                                "CORREL, CASILLA, I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?, ?)"),
                { kRuc, correl, numero, valor });
    }

    // Makes `tabla` (and its sent twin) a plain table of the return key and the given text
    // columns, without rules, and adds n rows of the return (of `correl` in the twin).
    void filas(const QString& tabla, int n, const QString& columnas = QString(),
        const QList<basic::Variant>& valores = {}, const QString& correl = QString())
    {
        // Example: columnas "CASILLA" gives ", CASILLA", so the table has six columns and the
        // insert names the same six.
        const QString extra = columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas;
        for (const QString& t : { tabla, QStringLiteral("H") + tabla }) {
            // A table is rebuilt the first time this test touches it even if it already exists, so
            // a shared-database table with other columns gives way to the plain one. Later calls
            // in the same test keep the rows already inserted.
            if (!shared::db().TableExists(t) || !m_hechas.contains(t)) {
                shared::db().ExecuteRaw(QStringLiteral("DROP TABLE IF EXISTS ") + t);
                shared::db().ExecuteRaw(QStringLiteral("CREATE TABLE ") + t
                    + QStringLiteral(" (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL") + extra
                    + QStringLiteral(")"));
                m_hechas << t;
            }
        }
        // Rows of a correlative go to the twin only; with an empty correl the rows go to the
        // stored table with the empty correl bound as CORREL.
        const QString destino = correl.isEmpty() ? tabla : QStringLiteral("H") + tabla;
        // One placeholder per value, so the caller keeps valores as long as the column list in
        // columnas.
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        // All n rows are identical: the tests that use this check counts of rows, not their
        // contents.
        for (int i = 0; i < n; ++i)
            shared::db().ExecuteRaw(QStringLiteral("INSERT INTO ") + destino
                    + QStringLiteral(" (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL") + extra
                    + QStringLiteral(") VALUES (6, ?, '2015', '0947', ?") + marcas + QStringLiteral(")"),
                QList<basic::Variant> { kRuc, correl } + valores);
    }

private:
    // Names already rebuilt in this test, plain and twin alike.
    QStringList m_hechas;
};
