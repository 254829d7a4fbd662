// The seven detail tables of a save (copied from their working twins as they are, and back on
// reopening), the clearing of every stored annex of an ITF-only rectification, and failures
// in those steps that leave the database as it was.
#include "GrabarFixture.h"

#include "platform/jet/JetTypes.h"
#include "platform/jet/TableDef.h"

#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

const QString kOtro = QStringLiteral("20500123452");

// One row of a detail table after the return key: columns and values (SQL literals).
struct Detalle {
    const char* tabla;
    const char* columnas;
    const char* nueva; // the working row
    const char* vieja; // a row stored by an earlier save
};

const Detalle kDetalles[] = {
    { "F947COLCAB", "semana, cod_contrato, des_contrato, cnumero", "0, 'C1', 'CONTRATO', '123456'",
        "0, 'C0', 'VIEJO', '000000'" },
    { "F947COLDET", "semana, cod_contrato, tipo_doc, nro_doc, tipo, des_razon, por_participacion, cnumero",
        "0, 'C1', 6, '20600000005', '01', 'SOCIO', '50', '000000'",
        "0, 'C0', 6, '20600000013', '01', 'VIEJO', '10', '000000'" },
    { "F947ALQUILER", "correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, num_mes, cnumero",
        "1, 6, '20600000005', '1200', 1, '01', 12, '000000'",
        "7, 6, '20600000013', '1', 1, '01', 1, '000000'" },
    { "F947EXPORTA", "num_dam, num_factura, fec_embarque, mto_dam, mto_factura, cnumero",
        "'D1', 'F1', '2015-03-01', '10', '11', '000000'", "'D0', 'F0', '2015-01-01', '1', '1', '000000'" },
    { "F947GASINV",
        "correl_proyecto, tip_proyecto, ind_vinculo, ind_parte, num_ruc, des_razon, mto_total, cnumero",
        "1, 2, 1, 1, '20600000005', 'CENTRO', '5', '654321'",
        "9, 1, 1, 1, '20600000013', 'VIEJO', '1', '000000'" },
    { "F947NODOMIC", "Semana, tipo_doc, nro_doc, tip_renta, cod_pais, mto_no_retencion, cnumero",
        "0, '01', 'X1', '01', '0001', '9', '000000'", "0, '01', 'X0', '01', '0001', '1', '000000'" },
    { "F947RTAFTEEXT", "casilla, tip_doc_ext, doc_id_ext, cod_pais, mto_impuesto, cnumero",
        "123, 1, 'E1', '0002', '7', '000000'", "123, 1, 'E0', '0002', '1', '000000'" },
};

// The other stored annexes an ITF-only rectification empties.
const char* const kAnexosRenta[]
    = { "F915GNDOMRRTA", "F915CASEF", "F915MOV_IME", "F915MOVDA_IME", "F941MINERIA", "F923OPERFIN",
          "F915PEREXTRA", "F915REGALIAS", "F915SOCIOS", "ACTA", "F921DISLEG", "F925ADICDEDUC", "F941ADMINH",
          "F941DEMINH", "F923DESUSO", "F923OTRAS", "F923REOEMP", "F947VEHIC", "F947OTRGAS" };

class GrabarDetalles : public GrabarTest
{
protected:
    static void insertar(const QString& tabla, const char* columnas, const char* valores, const QString& ruc)
    {
        db().ExecuteRaw(QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) "
                                       "VALUES (6, ?, '2015', '0947', %3)")
                            .arg(tabla, QString::fromLatin1(columnas), QString::fromLatin1(valores)),
            { ruc });
    }
    // Working rows of the return, a stored row of an earlier save and one of another taxpayer.
    static void prepararDetalles()
    {
        for (const Detalle& d : kDetalles) {
            const QString t = QString::fromLatin1(d.tabla);
            insertar(QStringLiteral("TMP") + t, d.columnas, d.nueva, kRuc);
            insertar(t, d.columnas, d.vieja, kRuc);
            insertar(t, d.columnas, d.vieja, kOtro);
        }
    }
    // A table's rows of one taxpayer, every column as text, in storage order.
    static QStringList filas(const QString& tabla, const QString& ruc)
    {
        QStringList out;
        for (const auto& r :
            db().QueryRaw(QStringLiteral("SELECT * FROM \"%1\" WHERE DOC_ID_D = ? ORDER BY rowid").arg(tabla),
                { ruc })) {
            QStringList campos;
            for (const auto& v : r)
                campos << (v.isNull() ? QStringLiteral("<null>") : texto(v));
            out << campos.join(QLatin1Char('|'));
        }
        return out;
    }
    static QStringList todo()
    {
        QStringList out;
        for (const QString& t : db().TableNames())
            out << t << volcar(t);
        return out;
    }
    void rectificacionITF()
    {
        preparar();
        marcar("OptRectifica", 1);
        f->ChkRenta->setValue(ui::vbUnchecked);
        f->ChkITF->setValue(ui::vbChecked);
    }
};

TEST_F(GrabarDetalles, EachTableIsSavedAndReopenedRowForRow)
{
    preparar();
    prepararDetalles();
    QMap<QString, QStringList> trabajo;
    for (const Detalle& d : kDetalles)
        trabajo[QString::fromLatin1(d.tabla)]
            = filas(QStringLiteral("TMP") + QString::fromLatin1(d.tabla), kRuc);
    ASSERT_TRUE(f->Grabar());

    for (const Detalle& d : kDetalles) {
        const QString t = QString::fromLatin1(d.tabla);
        SCOPED_TRACE(d.tabla);
        ASSERT_EQ(trabajo[t].size(), 1);
        EXPECT_EQ(filas(t, kRuc), trabajo[t]) << "the working row as it is, its control code included";
        EXPECT_EQ(filas(t, kOtro).size(), 1) << "another taxpayer's row stays";
        db().ExecuteRaw(QStringLiteral("DELETE FROM TMP") + t);
    }

    f.reset();
    f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->sRazon = QStringLiteral("x");
    f->Load();
    for (const Detalle& d : kDetalles) {
        SCOPED_TRACE(d.tabla);
        EXPECT_EQ(filas(QStringLiteral("TMP") + QString::fromLatin1(d.tabla), kRuc),
            trabajo[QString::fromLatin1(d.tabla)]);
    }
}

// A rectification of the ITF alone stores no income-tax annex: the seven tables and every
// other stored annex of the return lose their rows, ACTA included; other taxpayers keep theirs.
TEST_F(GrabarDetalles, AnITFOnlyRectificationClearsTheStoredAnnexes)
{
    rectificacionITF();
    prepararDetalles();
    // One row a taxpayer: the return key and a value in each other key column.
    for (const char* t : kAnexosRenta) {
        const jet::TableDef def = db().GetTableDef(QString::fromLatin1(t));
        QStringList columnas { "TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO" };
        QStringList valores { "6", "?", "'2015'", "'0947'" };
        for (const QString& c : def.primaryKey)
            if (!columnas.contains(c, Qt::CaseInsensitive)) {
                columnas << c;
                const int tipo = def.Fields(c).Type();
                valores << (tipo == jet::dbText ? QStringLiteral("'1'")
                        : tipo == jet::dbDate   ? QStringLiteral("'2015-01-01'")
                                                : QStringLiteral("1"));
            }
        for (const QString& ruc : { kRuc, kOtro })
            db().ExecuteRaw(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(def.Name(), columnas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))),
                { ruc });
    }
    db().ExecuteRaw(QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, factor) "
                                   "VALUES ('201502', '4', '10', 1)"));
    ASSERT_TRUE(f->Grabar());

    QStringList tablas;
    for (const Detalle& d : kDetalles)
        tablas << QString::fromLatin1(d.tabla);
    for (const char* t : kAnexosRenta)
        tablas << QString::fromLatin1(t);
    for (const QString& t : tablas) {
        EXPECT_TRUE(filas(t, kRuc).isEmpty()) << t.toStdString();
        EXPECT_EQ(filas(t, kOtro).size(), 1) << t.toStdString();
    }
    EXPECT_EQ(filas(QStringLiteral("TMPF947COLCAB"), kRuc).size(), 1) << "the working tables are left alone";
}

// A failure at the last step of each kind (the last table copied; a clearing of an ITF-only
// rectification) leaves every table of the database as it was.
TEST_F(GrabarDetalles, AFailureLeavesTheDatabaseAsItWas)
{
    struct Caso {
        const char* nombre;
        bool soloITF;
        const char* disparador;
    };
    const Caso casos[] = {
        { "copy", false,
            "CREATE TEMP TRIGGER falla BEFORE INSERT ON F947RTAFTEEXT BEGIN SELECT RAISE(ABORT, 'x'); END" },
        { "clearing", true,
            "CREATE TEMP TRIGGER falla BEFORE DELETE ON F923REOEMP BEGIN SELECT RAISE(ABORT, 'x'); END" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reiniciar();
        if (c.soloITF)
            rectificacionITF();
        else
            preparar();
        prepararDetalles();
        db().ExecuteRaw(
            QStringLiteral("INSERT INTO F923REOEMP (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, casilla, "
                           "nro_ruc) VALUES (6, ?, '2015', '0947', '278', '20600000005')"),
            { kRuc });
        db().ExecuteRaw(QString::fromLatin1(c.disparador));
        const QStringList antes = todo();
        mensajes.clear();
        EXPECT_FALSE(f->Grabar());
        EXPECT_EQ(todo(), antes);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_TRUE(mensajes.last().text.startsWith(QString::fromUtf8("No se pudo grabar la declaración")));
        db().ExecuteRaw(QStringLiteral("DROP TRIGGER falla"));
        for (const Detalle& d : kDetalles)
            db().ExecuteRaw(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(d.tabla)));
        db().ExecuteRaw(QStringLiteral("DELETE FROM F923REOEMP"));
    }
}

} // namespace
