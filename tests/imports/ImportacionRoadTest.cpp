// A user's roads through the importers: from the return window's lists (a file with a bad line,
// its report read in the viewer, the line fixed and imported again; partners from a workbook),
// and from the assistants of boxes 317 and 128, whose grids take what the import stored.
#include "roads/IdentificacionRoad.h"

#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexoActivos.h"
#include "imports/RegistrarImportaciones.h"
#include "imports/frmImportarGastoPresent.h"
#include "imports/frmImportarSocios.h"
#include "jet/Database.h"
#include "platform/basic/Strings.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "reports/FrmTipPrnR.h"
#include "reports/frmPreview.h"
#include "shared/AbrirDetalle.h"
#include "shared/SharedState.h"
#include "support/LibroXlsPrueba.h"
#include "support/UsuarioEnDialogos.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace roads
{
namespace
{

const QString kRepresentacion = QStringLiteral("grdgastosPresent");
const QString kSocios = QStringLiteral("grdPricipalesSocios");

class ImportacionRoad : public IdentificacionRoad
{
protected:
    void SetUp() override
    {
        IdentificacionRoad::SetUp();
        imports::RegistrarImportaciones();
        reports::RegistrarReportes();
        ASSERT_TRUE(carpeta.isValid());
    }

    void clic(QWidget* w)
    {
        mostrar(w);
        u.clic(w);
    }
    void identificacion(Frm917& f)
    {
        contribuyente(f);
        for (const char* o : { "OptRectifica", "OptITF", "OptActEco", "OptTipoCont", "OptInafectacion",
                 "OptConvEstab", "OptBeneficiosTrib", "OptDonaciones", "OptReorganizacion", "OptItan" })
            clic(&f.opcion(QString::fromLatin1(o))(0));
    }
    static QStringList columna(Frm917& f, const QString& grd, const char* campo)
    {
        ui::DataGrid& g = f.grid(grd);
        QStringList out;
        for (int r = 0; r < g.RowCount(); ++r)
            out << g.Columns(QString::fromLatin1(campo)).CellText(r);
        return out;
    }
    void escribir(const QString& nombre, const QByteArray& contenido)
    {
        QFile a(carpeta.filePath(QStringLiteral("0947") + kRuc + nombre));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
        a.write(contenido);
    }

    // In the import dialog: the folder typed into its box, the file clicked, Aceptar.
    void elegirYAceptar(imports::DialogoImportacion& d, const QString& archivo)
    {
        test::ElegirCarpetaYArchivo(u, d, carpeta.path(), archivo);
        u.boton(&d, QStringLiteral("Aceptar"));
    }
    // The error report in the viewer: its first page read, then "Salir".
    void leerReporte()
    {
        modales.expectWindow<reports::frmPreview>([this](reports::frmPreview& v) {
            EXPECT_GE(v.iHojasCargadas, 1);
            u.boton(&v, QStringLiteral("Salir"));
        });
    }

    QTemporaryDir carpeta { QDir::homePath() + QStringLiteral("/importar-XXXXXX") };
};

TEST_F(ImportacionRoad, GastosConUnaLineaMalaCorregidaYSociosDesdeUnLibro)
{
    escribir(QStringLiteral("GASTOSREP.TXT"), "20601778891|Acme SAC|1200|\r\n20130371281|Beta SRL|15x0|\r\n");
    QString error;
    ASSERT_TRUE(
        test::EscribirLibroXls(carpeta.filePath(QStringLiteral("0947") + kRuc + QStringLiteral("SOCIOS.xls")),
            { { 4, 1, 'n', "2" }, { 4, 2, 'n', "6" }, { 4, 3, 't', "20601778891" }, { 4, 4, 't', "Acme SAC" },
                { 4, 7, 'n', "60" }, { 4, 8, 'd', "2010-01-15" }, { 5, 1, 'n', "1" }, { 5, 2, 'n', "1" },
                { 5, 3, 't', "12345678" }, { 5, 4, 't', "Perez Juan" }, { 5, 5, 'd', "1980-05-15" },
                { 5, 7, 'n', "40" }, { 5, 8, 'd', "2011-02-01" } },
            &error))
        << error.toStdString();

    nueva([&](Frm917& f) {
        identificacion(f);
        ui::ControlArray<ui::CommandButton>& gastos = f.comandos(kRepresentacion);

        // The file with a bad line: the good one is listed, the report shows the bad one.
        modales.expectWindow<imports::frmImportarGastoPresent>([&](imports::frmImportarGastoPresent& d) {
            leerReporte();
            elegirYAceptar(d, QStringLiteral("GASTOSREP.TXT"));
            EXPECT_FALSE(d.isVisible()) << "the representation-expenses import closes after Aceptar";
        });
        clic(&gastos(0));
        EXPECT_EQ(columna(f, kRepresentacion, "nro_doc"), QStringList { QStringLiteral("20601778891") });

        // The line fixed and the file imported again: the first line updates its row.
        escribir(
            QStringLiteral("GASTOSREP.TXT"), "20601778891|Acme SAC|1200|\r\n20130371281|Beta SRL|1500|\r\n");
        modales.expectWindow<imports::frmImportarGastoPresent>([&](imports::frmImportarGastoPresent& d) {
            leerReporte();
            elegirYAceptar(d, QStringLiteral("GASTOSREP.TXT"));
        });
        clic(&gastos(0));
        EXPECT_EQ(columna(f, kRepresentacion, "mto_anual"), (QStringList { "1200", "1500" }));

        // Partners from the workbook: a clean load, then Salir.
        cajas.clear();
        modales.expectWindow<imports::frmImportarSocios>([&](imports::frmImportarSocios& d) {
            elegirYAceptar(d, QStringLiteral("SOCIOS.xls"));
            EXPECT_EQ(cajas.last().text, QStringLiteral("Carga satisfactoria "));
            EXPECT_EQ(d.lblTransferidos->Caption(), QStringLiteral("2  Registros Adicionados."));
            u.boton(&d, QStringLiteral("Salir"));
        });
        clic(&f.comandos(kSocios)(3));
        EXPECT_EQ(columna(f, kSocios, "nro_doc_socio"), (QStringList { "20601778891", "12345678" }));
        EXPECT_EQ(modales.remaining(), 0u);

        cajas.answer(win::vbNo); // leave without saving
        u.boton(&f, QStringLiteral("Salir"));
    });
    EXPECT_EQ(modales.remaining(), 0u);
}

// Files from other programs: a UTF-8 file (with its byte-order mark) in which one line holds a
// byte that is not UTF-8, then a spreadsheet's "Unicode text" (UTF-16). The accents of every good
// line stand; only the line with the bad byte is rejected.
TEST_F(ImportacionRoad, UnByteMaloSoloRechazaSuLineaYElTextoUnicodeSeImporta)
{
    escribir(QStringLiteral("GASTOSREP.TXT"),
        "\xEF\xBB\xBF"
        "20601778891|Compa\xC3\xB1\xC3\xAD"
        "a Minera Se\xC3\xB1or|1200|\r\n"
        "20100113610|Andina \xA4 SAC|300|\r\n");
    nueva([&](Frm917& f) {
        identificacion(f);
        ui::ControlArray<ui::CommandButton>& gastos = f.comandos(kRepresentacion);
        modales.expectWindow<imports::frmImportarGastoPresent>([&](imports::frmImportarGastoPresent& d) {
            leerReporte();
            elegirYAceptar(d, QStringLiteral("GASTOSREP.TXT"));
        });
        clic(&gastos(0));
        EXPECT_EQ(columna(f, kRepresentacion, "des_razon"),
            QStringList { QString::fromUtf8("COMPAÑÍA MINERA SEÑOR") });

        escribir(QStringLiteral("GASTOSREP.TXT"),
            QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                .encode(QString::fromUtf8("20130371281|León Pérez|1500|\r\n")));
        modales.expectWindow<imports::frmImportarGastoPresent>(
            [&](imports::frmImportarGastoPresent& d) { elegirYAceptar(d, QStringLiteral("GASTOSREP.TXT")); });
        clic(&gastos(0));
        EXPECT_EQ(cajas.last().text, QStringLiteral("Carga satisfactoria"));
        EXPECT_EQ(columna(f, kRepresentacion, "des_razon"),
            (QStringList { QString::fromUtf8("COMPAÑÍA MINERA SEÑOR"), QString::fromUtf8("LEÓN PÉREZ") }));
        EXPECT_EQ(modales.remaining(), 0u);

        cajas.answer(win::vbNo); // leave without saving
        u.boton(&f, QStringLiteral("Salir"));
    });
    EXPECT_EQ(modales.remaining(), 0u);
}

// The assistants open the importer for their box and take what it stored: the asset classes
// of box 317 into the grid, the months of box 128 reloaded from the working table.
TEST_F(ImportacionRoad, LosAsistentesTomanLoImportado)
{
    escribir(QStringLiteral("317.TXT"), "3|900|100|0|0|0|0|0|50|0|\r\n");
    escribir(QStringLiteral("128.TXT"), "201507|800||||||\r\n");
    shared::gsCasillaAnexo = QStringLiteral("317");
    modales.expectWindow<assistants::FrmAnexo317A>([&](assistants::FrmAnexo317A& a) {
        modales.expectWindow<imports::frmImportarGastoPresent>([&](imports::frmImportarGastoPresent& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("Importar detalle de la casilla 317"));
            elegirYAceptar(d, QStringLiteral("317.TXT"));
            EXPECT_EQ(cajas.last().text, QStringLiteral("Carga satisfactoria"));
            u.boton(&d, QStringLiteral("Salir"));
        });
        u.clic(a.cmdImportar);
        EXPECT_EQ(a.Celdas("txtSaldoIni")(3).Text(), "900");
        EXPECT_EQ(a.Celdas("TxtRetVentas")(3).Text(), "(50)");
        u.clic(a.cmdCerrar);
    });
    shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmanexo317A"), QStringLiteral("317"),
        QStringLiteral("317"), false, QString());

    modales.expectWindow<assistants::FrmAnexo128>([&](assistants::FrmAnexo128& a) {
        modales.expectWindow<imports::frmImportarGastoPresent>([&](imports::frmImportarGastoPresent& d) {
            elegirYAceptar(d, QStringLiteral("128.TXT"));
            u.boton(&d, QStringLiteral("Salir"));
        });
        u.clic(a.CmdImportar);
        EXPECT_EQ(a.TxtUtilSaldo(7).Text(), "800");
        u.clic(a.CmdGrabar);
    });
    shared::AbrirDetalle(kRuc, 0, QStringLiteral("frmanexo128"), QString(), QString(), false, QString());
    EXPECT_EQ(modales.remaining(), 0u);
}

} // namespace
} // namespace roads
