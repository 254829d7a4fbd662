// Golden folders of every import kind: the file in (entrada.txt), the working rows, counts and
// messages out (salida.txt) and the error report (reporte.PRN), byte for byte.
#include "GoldenImportacion.h"
#include "ImportacionFixture.h"

#include "shared/DetalleAsistentes.h"

namespace
{

// Runs every import kind in kCasos against its golden folder. For each case, entrada.txt becomes
// the import file and the named dialog runs through the fixture's importar. A text rendering of
// the run (result, label counts, messages, viewer calls and stored rows) must then equal
// salida.txt, and the error report's bytes must equal reporte.PRN. A case's filas query picks the
// rows written; an empty query writes the 9×9 asset-class grid instead.
struct Caso {
    const char* carpeta;
    const char* dialogo;
    const char* texto1; // the box an assistant passes
    QList<basic::Variant> extras;
    const char* archivo; // the file name after 0947 and the RUC
    const char* filas; // the rows to compare; empty: the asset-class grid
};

// clang-format off
const Caso kCasos[] = {
    {"gastos", "frmImportarGastoPresent", "", {QString(), "3"}, "GASTOSREP.TXT",
        "SELECT tipo_doc, nro_doc, semana, des_razon, mto_anual, cNumero FROM TMPF945GASREP ORDER BY nro_doc"},
    {"exportaciones", "frmImportarGastoPresent", "", {QString(), "5"}, "EXPORTACIONES.TXT",
        "SELECT num_dam, num_factura, fec_embarque, mto_dam, mto_factura, cNumero FROM TMPF947EXPORTA "
        "ORDER BY num_dam, num_factura"},
    {"activos317", "frmImportarGastoPresent", "317", {QString(), "6"}, "317.TXT", ""},
    {"depreciacion328", "frmImportarGastoPresent", "328", {QString(), "7"}, "328.TXT", ""},
    {"mensual128", "frmImportarGastoPresent", "128", {QString(), "8"}, "128.TXT",
        "SELECT per_pag, saluti, compen, pago_iean, pago_iean_r, otrcre, pago_r, tipo_asist, factor FROM TMPACTA "
        "ORDER BY tipo_asist, per_pag"},
    {"mensual131", "frmImportarGastoPresent", "131", {QString(), "9"}, "131.TXT",
        "SELECT per_pag, saluti, tipo_asist, factor FROM TMPACTA ORDER BY tipo_asist, per_pag"},
    {"alquileres", "frmImportarGastoPresent", "", {QString(), "11"}, "ALQUILERES.TXT",
        "SELECT * FROM TMPF947ALQUILER ORDER BY correl_pred"},
    {"socios", "frmImportarSocios", "", {"3"}, "SOCIOS.txt",
        "SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, porcentaje, "
        "fec_cosnt_socio, cNumero FROM TMPF915SOCIOS ORDER BY tipo_socio, nro_doc_socio"},
    {"contrapartes301", "frasiscasillasefimp", "", {"301"}, "301.TXT",
        "SELECT casilla, tipo_doc, nro_doc, tipo_des, des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, "
        "des_razon, saldo, cNumero FROM TMPF915CASEF ORDER BY tipo_doc, nro_doc"},
};
// clang-format on

class ImportacionDoradaTest : public ImportacionTest
{
protected:
    // Builds the salida.txt text in a fixed order: result, labels, each message, each viewer call,
    // then the rows. An empty result is written as "<vacio>", so a missing result still leaves a
    // line to compare.
    QString salida(const Caso& c, const basic::Variant& r)
    {
        QStringList out;
        out << QStringLiteral("resultado: ") + (r.isEmpty() ? QStringLiteral("<vacio>") : r.toString());
        out << QStringLiteral("etiquetas: ") + etiquetas;
        for (const QString& m : mensajes.texts())
            out << QStringLiteral("mensaje: ") + m;
        for (const QString& v : vistas)
            out << QStringLiteral("vista: ") + v;
        out << QStringLiteral("filas:");
        // Tests only the first character: an empty query text selects the grid branch.
        if (*c.filas)
            out << filas(QString::fromUtf8(c.filas));
        else
            for (int f = 1; f <= 9; ++f) {
                // The grid is read as rows 1–9 by columns 1–9 of gaImporta; an empty cell still
                // yields its "|" separator, so each line keeps nine fields.
                QStringList celdas;
                for (int k = 1; k <= 9; ++k)
                    celdas << shared::gaImporta(f, k);
                out << celdas.join(u'|');
            }
        // The trailing newline ends the last line too, so salida.txt must end with one.
        return out.join(u'\n') + u'\n';
    }
};

TEST_F(ImportacionDoradaTest, CadaTipoDejaSusFilasYSuReporte)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.carpeta);
        const QString caso = QString::fromLatin1(c.carpeta);
        // Only TMPACTA is emptied between cases. mensual128 and mensual131 both store into it, so
        // without this the 131 case would also list 128's rows.
        shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPACTA"));
        mensajes.clear();
        vistas.clear();
        // The golden input is written unchanged, with no line-ending or encoding conversion, under
        // 0947, the RUC and the case's file name.
        bytes(QString::fromLatin1(c.archivo), LeerGolden(caso, QStringLiteral("entrada.txt")));
        const basic::Variant r = importar(QString::fromLatin1(c.dialogo), QString::fromLatin1(c.texto1),
            c.extras, QString::fromLatin1(c.archivo));
        CompararGolden(caso, QStringLiteral("salida.txt"), salida(c, r).toUtf8());
        // Reads the report named by the run's result kept in ultima, so it must follow importar.
        CompararGolden(caso, QStringLiteral("reporte.PRN"), reporte());
    }
}

} // namespace
