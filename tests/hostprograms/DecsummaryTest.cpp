// decsummary started as a process on a workspace with a stored return.
#include "AyudaProgramas.h"

#include "support/Workspace.h"

#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>
#include <future>

using namespace hostprogtest;

namespace {

// A return paid by cheque with a bank of the catalogue, rectifying, with amounts.
void grabarDeclaracionCheque(jet::Database& db, const QString& periodo = QStringLiteral("2015"))
{
    grabarDeclaracion(db,
                      {{QStringLiteral("bcolibrad"), QStringLiteral("09")},
                       {QStringLiteral("nrocheque"), QStringLiteral(" 00045678 ")},
                       {QStringLiteral("cheque"), QStringLiteral("1234")},
                       {QStringLiteral("Efectivo"), QStringLiteral(" ")},
                       {QStringLiteral("estado"), 0},
                       {QStringLiteral("rectifica"), QStringLiteral("1")}},
                      {{QStringLiteral("146"), QStringLiteral("1000")},
                       {QStringLiteral("165"), QStringLiteral("234")},
                       {QStringLiteral("180"), QStringLiteral("1234")},
                       {QStringLiteral("181"), QStringLiteral("-5")},
                       {QStringLiteral("100"), QStringLiteral("999")}},
                      periodo);
}

QString clave(const QString& periodo = QStringLiteral("201500")) { return QStringLiteral("0947") + periodo + QStringLiteral("1NC000123"); }

class DecsummaryTest : public test::WorkspaceTest {
protected:
    std::unique_ptr<jet::Database> db = ws.openDb();

    QStringList filasSpool()
    {
        QStringList filas;
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM SPOOL ORDER BY Archivo"), jet::dbOpenSnapshot);
        for (; !rs->IsEOF(); rs->MoveNext())
            filas << QStringList{rs->Fields(QStringLiteral("CodRep")).Value().text(),
                                 rs->Fields(QStringLiteral("Secuencia")).Value().text(),
                                 rs->Fields(QStringLiteral("Archivo")).Value().text(),
                                 rs->Fields(QStringLiteral("Fecha")).Value().text(),
                                 rs->Fields(QStringLiteral("Usuario")).Value().text(),
                                 rs->Fields(QStringLiteral("TIP_DOC_D")).Value().text(),
                                 rs->Fields(QStringLiteral("Doc_id_d")).Value().text()}
                         .join(u'|');
        return filas;
    }
};

// The three report files and the host's copy, byte for byte, for an annual return
// paid by cheque and a monthly one paid in cash without amounts.
TEST_F(DecsummaryTest, WritesTheSummaryFilesOfAStoredReturn)
{
    struct Caso {
        const char* nombre;
        QString periodoLinea;
        std::function<void(jet::Database&)> grabar;
    };
    const QList<Caso> casos{
        {"cheque-anual", QStringLiteral("201500"), [](jet::Database& d) { grabarDeclaracionCheque(d); }},
        {"efectivo-mensual", QStringLiteral("201512"),
         [](jet::Database& d) {
             grabarDeclaracion(d,
                               {{QStringLiteral("bcolibrad"), QStringLiteral(" ")},
                                {QStringLiteral("Efectivo"), QStringLiteral("500")},
                                {QStringLiteral("cheque"), QStringLiteral(" ")}},
                               {}, QStringLiteral("201512"));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        test::Workspace w;
        {
            auto d = w.openDb();
            caso.grabar(*d);
        }
        const Corrida c = ejecutar(w, QStringLiteral("decsummary"), {lineaComando(caso.periodoLinea)});
        EXPECT_EQ(c.estado, 0) << c.error.toStdString();
        EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
        const QString k = clave(caso.periodoLinea);
        compararConGolden(QLatin1String(caso.nombre), QStringLiteral("posicionado.PRN"),
                          leerArchivo(w.rptDir() + QStringLiteral("00000001.PRN")));
        compararConGolden(QLatin1String(caso.nombre), QStringLiteral("flujo.PRN"),
                          leerArchivo(w.rptDir() + k + QStringLiteral(".PRN")));
        compararConGolden(QLatin1String(caso.nombre), QStringLiteral("resumen.txt"),
                          leerArchivo(w.rptDir() + k + QStringLiteral(".txt")));
        // The host integrator's copy is the converted file itself.
        EXPECT_EQ(leerArchivo(w.tmpDir() + k + QStringLiteral(".TXT")),
                  leerArchivo(w.rptDir() + k + QStringLiteral(".txt")));
    }
}

} // namespace
