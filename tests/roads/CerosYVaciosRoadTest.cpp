// Every record dialog of the register and every import kind stores a record whose optional
// amounts are 0 and whose optional texts are empty: saved through the dialog's own button (or
// the import dialog's), with no database error, the row found in its table.
#include "annexes/DetAdicionesMH.h"
#include "annexes/DetDeduccionesMH.h"
#include "annexes/RegistrarAnexos.h"
#include "annexes/frmColabEmpresarial.h"
#include "annexes/frmDetVehiculos.h"
#include "annexes/frmDetalleAlquileres.h"
#include "annexes/frmDetalleDesmedros.h"
#include "annexes/frmDetalleDesuso.h"
#include "annexes/frmDetalleDirecto.h"
#include "annexes/frmDetalleExportaciones.h"
#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleHidrocarburos.h"
#include "annexes/frmDetalleMermas.h"
#include "annexes/frmDetalleMineras.h"
#include "annexes/frmDetalleRegalias.h"
#include "annexes/frmDetalleSocios.h"
#include "annexes/frmMinOtros.h"
#include "annexes/frmNoDomic.h"
#include "annexes/frmOperacFinancieras.h"
#include "annexes/frmPerdidasExtraord.h"
#include "annexes/frmcabEmpresarial.h"
#include "assistants/RegistrarAsistentes.h"
#include "assistants/frmAsisCasillasEF.h"
#include "assistants/frmAsisCasillasEFIng.h"
#include "assistants/frmDetEmpresasReorg.h"
#include "assistants/frmDetalleCredReinversIng.h"
#include "assistants/frmDetalleDonaciones.h"
#include "assistants/frmDetalleFuenteExt.h"
#include "assistants/frmListDetDonaciones.h"
#include "assistants/frmListaDetEmpReorg.h"
#include "assistants/frmLstDetFuenteExt.h"
#include "assistants/frmLstDetalleCredReinvers.h"
#include "imports/DialogoImportacion.h"
#include "imports/RegistrarImportaciones.h"
#include "imports/TiposAnexo.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "returnform/EstadoDeclaracion.h"
#include "shared/Abridores.h"
#include "shared/AbrirDetalle.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"
#include "support/UsuarioEnDialogos.h"
#include "trialbalance/Balance.h"
#include "trialbalance/RegistrarBalance.h"
#include "trialbalance/frmDetalleBalance.h"
#include "trialbalance/frmTransferencia.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace cerosyvacios
{

// Messages as one text, for failure messages.
std::string Unidos(const std::vector<QString>& textos)
{
    QStringList l(textos.begin(), textos.end());
    return l.join(QStringLiteral(" // ")).toStdString();
}

// kRuc is the RUC every dialog is opened with, the middle of every import file name and the value
// SetUp gives shared::gsNoDomRuc; kOtro is typed wherever a dialog asks for a third party's
// document number.
const QString kRuc = QStringLiteral("20100047218");
const QString kOtro = QStringLiteral("20601778891");

// Converts a UTF-8 literal, so typed names and expected messages with accented characters reach
// the widgets and the comparison unchanged.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// One record saved: how its dialog is opened (through the dispatcher, as its list or window
// opens it), what the user types and clicks in it, and the table its row lands in.
struct Caso {
    // Checked against shared::DetallesRegistrados() in the coverage part of the test, so it must
    // be the exact registered name.
    const char* nombre; // the name registered with the dispatcher
    const char* variante; // what sets this record apart from another of the same dialog
    // A table whose row count must grow across the case; nullptr skips that count, for cases whose
    // result is checked another way or not by count.
    const char* tabla;
    // Runs the whole interaction once: it registers the expected windows, opens the dialog and
    // drives it to the end.
    std::function<void()> abrir;
    // Joined by Unidos and compared with the messages recorded while abrir runs; left empty, a
    // case passes only if no message is shown at all.
    std::vector<QString> esperados = {}; // the messages the save shows (none but a confirmation)
    // Added to the coverage list next to nombre, so the inner dialog counts as covered by this
    // case.
    const char* dentro = nullptr; // the record dialog it opens, when it is a list or a contract
};

// The registered dialogs that store no record of their own: the box assistants, which compute a
// box from the amounts of its months or lines (stored as digits, or not at all), and the lists
// whose record dialogs are opened from them.
const char* const kSinRegistroPropio[] = { "frmAdicDeduc", "frmAdicDeducOtros", "frmAnexo103", "frmAnexo105",
    "frmAnexo108", "frmAnexo126", "frmAnexo127", "frmAnexo130", "frmAnexo131", "frmExesoRem", "frmanexo128",
    "frmanexo317A", "frmanexo328B", "frmpergan", "frmpergan2015" };

// Keeps the state all cases share: each case queues its dialogs on modal, the messages shown go to
// cajas, and import files are written to carpeta. Global values changed in SetUp are saved first
// and restored in TearDown in the reverse order.
class CerosYVacios : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Registers each group's dialogs with the dispatcher, so AbrirDetalle can find each name
        // used by casos() and DetallesRegistrados() lists them for the coverage check.
        annexes::RegistrarAnexos();
        imports::RegistrarImportaciones();
        assistants::RegistrarAsistentes();
        trialbalance::RegistrarBalance();
        // Saved before being overwritten so TearDown can put them back and later tests see the
        // values they had.
        planAntes = returnform::estado::gsPlan;
        noDomRucAntes = shared::gsNoDomRuc;
        returnform::estado::gsPlan = QStringLiteral("2");
        // Runs after gsPlan is set to "2", so the rebuild works with the plan the cases use.
        trialbalance::ReconstruirBalancePlan();
        shared::gsNoDomRuc = kRuc;
        // Fixes the clock at 9 March 2016 10:00, so any check against the current date sees the
        // same moment in every run.
        basic::Clock::setFixed(QDateTime(QDate(2016, 3, 9), QTime(10, 0)));
        // Replaces the report-view opener with one that does nothing, for the length of the test;
        // TearDown clears it again.
        shared::EstablecerAbridorVistaReporte([](const QString&, const QString&) {});
    }
    void TearDown() override
    {
        // Undoes SetUp's steps in reverse order, with the shared base torn down last.
        shared::EstablecerAbridorVistaReporte({});
        basic::Clock::reset();
        shared::gsNoDomRuc = noDomRucAntes;
        returnform::estado::gsPlan = planAntes;
        ConBaseCompartida::TearDown();
    }

    // Opens the dialog registered as `nombre` and runs `script` in it.
    template <class D>
    void abrir(const char* nombre, int16_t accion, const QString& texto1, const QString& correl,
        const QList<basic::Variant>& extras, std::function<void(D&)> script)
    {
        // Queued before AbrirDetalle because the dialog appears inside that call; when it shows,
        // the script drives it, and the queued entry is used up.
        modal.expectWindow<D>(std::move(script));
        // The second text is always empty here and the flag false; only the action, first text,
        // correlative and extras change between cases.
        shared::AbrirDetalle(
            kRuc, accion, QString::fromLatin1(nombre), texto1, QString(), false, correl, extras);
    }
    template <class D>
    Caso dialogo(const char* nombre, const char* variante, const char* tabla, int16_t accion,
        const QList<basic::Variant>& extras, std::function<void(D&)> script, const char* correl = "")
    {
        // Captures by value, so the case keeps its name, extras and script after dialogo returns;
        // the default correl "" becomes an empty QString.
        return { nombre, variante, tabla,
            [=, this] { abrir<D>(nombre, accion, QString(), QString::fromLatin1(correl), extras, script); } };
    }

    // The record dialog R of a box's register: the list L opened as its box opens it (the box in
    // `texto2` or in the first extra), Nuevo, what `script` types and saves, then the list's Salir.
    template <class L, class R>
    Caso registro(const char* nombre, const char* dentro, const char* variante, const char* tabla,
        const QString& texto2, const QList<basic::Variant>& extras, std::function<void(R&)> script)
    {
        return { nombre, variante, tabla,
            [=, this] {
                // Nested expectations: the record dialog R is queued from inside L's script, just
                // before the click that opens it, so L and R are met in the order they appear.
                modal.expectWindow<L>([=, this](L& l) {
                    // Needed because registro cases expect no messages, so anything L shows while
                    // opening would otherwise fail the comparison in the test body.
                    cajas.clear(); // what the list says on opening
                    modal.expectWindow<R>(script);
                    u.clic(&l.cmdAccion(0));
                    u.clic(&l.cmdAccion(3));
                });
                // Opened with action 1; the box travels in texto2 (for example "136" or "554") or
                // in the extras, as each call passes it.
                shared::AbrirDetalle(
                    kRuc, 1, QString::fromLatin1(nombre), QString(), texto2, false, QString(), extras);
            },
            {}, dentro };
    }

    void fecha(ui::MaskedEdit* m, const char* digitos) { test::EscribirFecha(u, m, digitos); }
    void elegir(ui::ComboBox* combo, const QString& texto) { test::ElegirQueContiene(u, combo, texto); }
    // Picks the item of `combo` whose code, at its end, is `codigo`.
    void elegirFinal(ui::ComboBox* combo, const char* codigo)
    {
        // Takes the first item whose trimmed text ends with the code; the trim lets an item with
        // trailing spaces still match, and with code "2" an item ending in "- 2" is chosen.
        for (int i = 0; i < combo->ListCount(); ++i)
            if (basic::Trim(combo->List(i)).endsWith(QString::fromLatin1(codigo))) {
                u.elegir(combo, combo->List(i));
                return;
            }
        // A missing item is reported but does not stop the script, so the save still runs and its
        // own results are checked too.
        ADD_FAILURE() << "no item " << codigo << " in " << combo->objectName().toStdString();
    }
    // Replaces the widget's whole text, rather than appending to it, with the UTF-8 text given.
    void escribir(QWidget* caja, const char* texto) { u.reemplazar(caja, u8(texto)); }

    // The import file `archivo` (after 0947 and the RUC) holding `lineas`, run through the import
    // dialog registered as `nombre` as its opener does.
    Caso importacion(const char* nombre, const char* variante, const char* tabla, const QString& texto1,
        const QList<basic::Variant>& extras, const char* archivo, const QStringList& lineas,
        const QString& aviso = QStringLiteral("Carga satisfactoria"))
    {
        return { nombre, variante, tabla,
            [=, this] {
                // The name is "0947", then kRuc, then archivo; for "317.TXT" it is "0947" + kRuc +
                // "317.TXT", placed in the fixture's temporary folder.
                const QString ruta
                    = carpeta.filePath(QStringLiteral("0947") + kRuc + QString::fromLatin1(archivo));
                QFile f(ruta);
                // Inside this void lambda a failed ASSERT only returns from it, so no dialog is
                // queued or opened; the missing message then fails the comparison in the test
                // body.
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // Lines are joined with CRLF and one more CRLF ends the last line; the text is
                // written as Windows-1252 bytes.
                f.write(basic::ToWindows1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
                f.close();
                modal.expectWindow<imports::DialogoImportacion>([=, this](imports::DialogoImportacion& d) {
                    test::ElegirCarpetaYArchivo(u, d, carpeta.path(), QString::fromLatin1(archivo));
                    u.clic(d.cmdTransferir);
                    // Every line of the file must be taken; the variant is printed with the count
                    // so a failure names its case.
                    EXPECT_EQ(d.Ultima().conteo.rechazados, 0) << variante;
                    // After the transfer the dialog may already have closed itself, so Cancelar is
                    // clicked only while it is still shown.
                    if (d.isVisible())
                        u.clic(d.cmCancelar);
                });
                shared::AbrirDetalle(
                    kRuc, 1, QString::fromLatin1(nombre), texto1, QString(), false, QString(), extras);
            },
            { aviso } };
    }

    // The amounts of a trial-balance account, "|"-joined (no value as "").
    static QString cuenta(const char* codigo)
    {
        // Reads the six amount columns of the account's first row in order; a NULL becomes "" and
        // anything else its string. For opening debit 100, year debit 0 and the rest NULL, it
        // gives "100||0|||".
        QStringList out;
        for (const auto& v :
            shared::db()
                .QueryRaw(QStringLiteral("SELECT saldos_ini_d, saldos_ini_h, mov_ejerci_d, mov_ejerci_h, "
                                         "impli_niif_d, impli_niif_h FROM TMPF947BALANCE WHERE codigo = ?"),
                    { QString::fromLatin1(codigo) })
                .value(0))
            out << (v.isNull() ? QString() : basic::CStr(v));
        return out.join(u'|');
    }

    static int filas(const char* tabla)
    {
        // The table name goes into the SQL through arg, not as a bound parameter; the single count
        // value is turned into an int.
        return basic::CInt(
            shared::db()
                .QueryRaw(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(tabla)))
                .value(0)
                .value(0));
    }

    // Builds the cases fresh; their lambdas capture this, so they must run while this fixture is
    // alive.
    std::vector<Caso> casos();

    // Holds the windows the cases expect, in order; remaining() tells how many were never shown.
    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario u;
    // Removed with the fixture, together with every import file written into it.
    QTemporaryDir carpeta;
    QString planAntes;
    QString noDomRucAntes;
};

std::vector<Caso> CerosYVacios::casos()
{
    using namespace annexes;
    // Two empty extras, the form many record dialogs are opened with.
    const QList<basic::Variant> dos { QString(), QString() };
    return {
        dialogo<frmDetVehiculos>("frmDetVehiculos", "owned, rent and repairs 0", "TMPF947VEHIC", 1, dos,
            [this](frmDetVehiculos& d) {
                // Sets the vehicle category through its option button before the rest is filled.
                u.clic(d.optCategVeh[1]);
                escribir(d.txtPlaca, "ABC-123");
                fecha(d.mkeFecIng, "15062015");
                elegir(d.cboCondicion, QStringLiteral("Propio"));
                escribir(d.txtcosto, "80000");
                elegir(d.cboActividad, QStringLiteral("Administraci"));
                // Boxes 1 to 5 take gastos[i-1], so txtmonto[1] and txtmonto[4] get "0": two zero
                // expenses stored beside non-zero ones.
                const char* gastos[] = { "0", "16000", "4000", "0", "6000" };
                for (int i = 1; i <= 5; ++i)
                    escribir(d.txtmonto[i], gastos[i - 1]);
                // Grabar stores the record and Cancelar closes the dialog; the messages from the
                // save are compared once abrir has returned.
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetVehiculos>("frmDetVehiculos", "every expense 0", "TMPF947VEHIC", 1, dos,
            [this](frmDetVehiculos& d) {
                u.clic(d.optCategVeh[3]);
                escribir(d.txtPlaca, "XYZ-9");
                fecha(d.mkeFecIng, "01022015");
                elegir(d.cboCondicion, QStringLiteral("Cedido"));
                escribir(d.txtcosto, "5000");
                elegir(d.cboActividad, QStringLiteral("Direcci"));
                // The second vehicle sets every expense box to "0", so a record with no expense at
                // all must still be stored.
                for (int i = 1; i <= 5; ++i)
                    escribir(d.txtmonto[i], "0");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleGastoPresentacion>("frmDetalleGastoPresentacion", "", "TMPF945GASREP", 1, dos,
            [this](frmDetalleGastoPresentacion& d) {
                // kOtro is already a QString, so it goes through u.reemplazar directly rather than
                // escribir, which takes a C string.
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtDesNomRazon, "EMPRESA SAC");
                escribir(d.txtgasto, "100");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleDesmedros>("frmDetalleDesmedros", "before a notary, no court", "TMPF915DESMEDROS",
            1, { "", "", "", "", "" },
            [this](frmDetalleDesmedros& d) {
                // The two desmedros variants pick the items ending in "1" and "2"; this one fills
                // a document and a name and no court, the next one a court and no document.
                elegirFinal(d.cboDestruccionEfectuada, "1");
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtNombres, "PEREZ JUAN");
                fecha(d.mkeFecComZuvan, "01032015");
                fecha(d.mkeFecDestrucc, "09032015");
                escribir(d.txtImporteDesmedro, "150");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleDesmedros>("frmDetalleDesmedros", "before a court, no notary", "TMPF915DESMEDROS",
            1, { "", "", "", "", "" },
            [this](frmDetalleDesmedros& d) {
                elegirFinal(d.cboDestruccionEfectuada, "2");
                escribir(d.txtJuzgado, "JUZGADO 1");
                fecha(d.mkeFecComZuvan, "01042015");
                fecha(d.mkeFecDestrucc, "09042015");
                escribir(d.txtImporteDesmedro, "150");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleRegalias>("frmDetalleRegalias", "", "TMPF915REGALIAS", 1, { "", "", "" },
            [this](frmDetalleRegalias& d) {
                fecha(d.mkeFecContrato, "01032015");
                elegir(d.cboTipoDoc, QStringLiteral("06"));
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtNomBeneficiario, "AUTOR UNO");
                escribir(d.txtMontoDevengado, "150");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmPerdidasExtraord>("frmPerdidasExtraord", "every answer No, no amount", "TMPF915PEREXTRA",
            1, { "" },
            [this](frmPerdidasExtraord& d) {
                // No TxtValor is typed here; the variant labels index 0 of each option group as
                // No, so every optional amount stays empty.
                fecha(d.mkePerdidaExtraord, "10032015");
                u.clic(&d.OptPerdidaExtraorIndem(0));
                u.clic(&d.OptPerdExtraorHInutil(0));
                u.clic(&d.OptPerdidaExtraorHecho(0));
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmPerdidasExtraord>("frmPerdidasExtraord", "one amount, the other empty", "TMPF915PEREXTRA",
            1, { "" },
            [this](frmPerdidasExtraord& d) {
                fecha(d.mkePerdidaExtraord, "11032015");
                // Only TxtValor[1] is typed and the third group is left untouched, so one amount
                // is stored and the other stays empty.
                u.clic(&d.OptPerdidaExtraorIndem(1));
                u.clic(&d.OptPerdExtraorHInutil(1));
                escribir(d.TxtValor[1], "300");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleDesuso>("frmDetalleDesuso", "", "TMPF923DESUSO", 1, { "", "", "", "" },
            [this](frmDetalleDesuso& d) {
                // Picks the item ending in "1", then fills every other box of the form but one
                // birth or end date.
                elegirFinal(d.cboInformeElabPor, "1");
                escribir(d.txtNumInforme, "INF-12");
                fecha(d.mkeFecInfTecnico, "01032015");
                elegir(d.cboTipoDoc, QStringLiteral("06"));
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtDesNomRazon, "ING PEREZ");
                escribir(d.txtNumColegiatura, "CIP-1");
                escribir(d.txtBien, "150");
                fecha(d.mkeFecDesuso, "10032015");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleSocios>("frmDetalleSocios", "a company: no birth date, no country", "TMPF915SOCIOS",
            1, { "", "", "" },
            [this](frmDetalleSocios& d) {
                // The partner type is chosen first, so the boxes the variant leaves out (birth
                // date, country) stay unfilled.
                elegir(d.cboTipoSocio240, QStringLiteral("Persona Juridica Domiciliado"));
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtNombre, "ACME SAC");
                escribir(d.txtPorcentaje, "10");
                fecha(d.MaskEdBox2, "01012010");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleMermas>("frmDetalleMermas", "by an organism: no registration number",
            "TMPF915MERMAS", 1, { "", "", "", "" },
            [this](frmDetalleMermas& d) {
                // The variant names this choice as the one that asks for no registration number,
                // so none is typed.
                elegir(d.cboInformeElabPor, QStringLiteral("Organismo"));
                escribir(d.txtNumInforme, "INF-1");
                fecha(d.mkeFecInfTecnico, "10032015");
                elegir(d.cboTipoDoc, QStringLiteral("06  -"));
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtDesNomRazon, "PERITOS SAC");
                escribir(d.txtMontoMerma, "2500");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleDirecto>(
            "frmDetalleDirecto", "direct, no dates", "TMPF947GASINV", 1, { "1", "" },
            [this](frmDetalleDirecto& d) {
                // Opened with extras {"1", ""} and correlative "1"; three amounts are typed and no
                // date box is touched.
                u.clic(&d.optVinculo(1));
                escribir(d.txtDesProyecto, "PROYECTO X");
                escribir(d.txtMonto[0], "100");
                escribir(d.txtMonto[1], "60");
                escribir(d.txtMonto[2], "40");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            },
            "1"),
        dialogo<frmDetalleExportaciones>("frmDetalleExportaciones", "", "TMPF947EXPORTA", 1, dos,
            [this](frmDetalleExportaciones& d) {
                fecha(d.mkeFecInfTecnico, "31122015");
                escribir(&d.txtNum(0), "118201540000123456");
                escribir(&d.txtNum(1), "1");
                escribir(&d.txtMontoMerma(0), "10");
                escribir(&d.txtMontoMerma(1), "10");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmOperacFinancieras>("frmOperacFinancieras", "no end date", "TMPF923OPERFIN", 1,
            { "1", "", "", "" },
            [this](frmOperacFinancieras& d) {
                u.elegir(d.cboTipoDoc, QStringLiteral("06"), true);
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtDesNomRazon, "ACME");
                fecha(d.mkeFecContrato, "01012015");
                // Option 1 of the term is chosen and no end date is typed, matching the variant.
                u.clic(&d.optPlazoDuracion(1));
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmDetalleAlquileres>(
            "frmDetalleAlquileres", "a movable good", "TMPF947ALQUILER", 1, dos,
            [this](frmDetalleAlquileres& d) {
                u.elegir(d.CmbTipDoc245, QStringLiteral("06"), true);
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtMontoAnual, "1200");
                // optbien(1) with a choice in cboMueble and a text in txtDes, saved under
                // correlative "1"; the predio variant below uses optbien(2) and correlative "2".
                u.clic(&d.optbien(1));
                u.elegir(d.cboMueble, QStringLiteral("1"), true);
                escribir(d.txtDes, "ABC123");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            },
            "1"),
        dialogo<frmDetalleAlquileres>(
            "frmDetalleAlquileres", "a predio with only its road and number", "TMPF947ALQUILER", 1, dos,
            [this](frmDetalleAlquileres& d) {
                u.elegir(d.CmbTipDoc245, QStringLiteral("06"), true);
                u.reemplazar(d.txtNumDoc, kOtro);
                escribir(d.txtMontoAnual, "1200");
                u.clic(&d.optbien(2));
                // Only TxtValor 106, 110 and 111 and cbocasilla 109 are filled; every other box of
                // the address stays empty.
                escribir(&d.TxtValor(106), "150122");
                u.elegir(&d.cbocasilla(109), QStringLiteral("01"), true);
                escribir(&d.TxtValor(110), "LARCO");
                escribir(&d.TxtValor(111), "345");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            },
            "2"),
        { "frmcabEmpresarial", "a contract and its participant", "TMPF947COLDET",
            [this] {
                // The contract header is opened with correlative "1", and the participant dialog
                // is queued before the header's button cmdColabEmp(0) is clicked; cmdColabEmp(3)
                // then follows.
                abrir<frmcabEmpresarial>("frmcabEmpresarial", 1, QString(), QStringLiteral("1"), { "" },
                    [this](frmcabEmpresarial& c) {
                        u.escribir(c.txtDescripcion, QStringLiteral("Consorcio Norte"));
                        modal.expectWindow<frmColabEmpresarial>([this](frmColabEmpresarial& d) {
                            u.elegir(d.cboTipoDoc, QStringLiteral("06"), true);
                            u.reemplazar(d.txtNumDoc, kOtro);
                            escribir(d.txtDesNomRazon, "CONSTRUCTORA SAC");
                            escribir(d.txtPorcentaje, "60");
                            u.clic(&d.Optipopart(0));
                            u.clic(d.CmdGrabar);
                            u.clic(d.CmdCancelar);
                        });
                        u.clic(&c.cmdColabEmp(0));
                        u.clic(&c.cmdColabEmp(3));
                    });
            },
            { u8("La información se grabó correctamente.") }, "frmColabEmpresarial" },
        dialogo<frmNoDomic>("frmNoDomic", "no zone, no km, block, interior, apartment or parcel",
            "TMPF947NODOMIC", 0, dos,
            [this](frmNoDomic& d) {
                elegir(d.CboTipDocND, QStringLiteral("01 "));
                escribir(d.txtNumDocND, "TIN9");
                // The item text includes its trailing spaces, passed as it stands to
                // test::ElegirQueContiene.
                elegir(d.cboTipoRenta, QStringLiteral("01          "));
                elegir(d.cboPais, QStringLiteral("CHILE"));
                escribir(d.txtNombre, "JOHN DOE");
                elegir(d.cboVia, QStringLiteral("AVENIDA"));
                escribir(d.txtVia, "LAS PALMAS");
                escribir(d.txtNumero, "12");
                escribir(d.txtSinRetencion, "20000");
                u.clic(d.CmdGrabar);
            }),
        dialogo<frmDetalleHidrocarburos>("frmDetalleHidrocarburos", "only what the checks ask",
            "TMPF921HIDROCAR", 1, { "0", "", "1", "1" },
            [this](frmDetalleHidrocarburos& v) {
                // This local cajas hides the fixture's message recorder of the same name inside
                // the lambda; each pair is a box index and its text.
                const std::pair<int, const char*> cajas[] = { { 0, "L1" }, { 1, "LOTE DE PRUEBA" },
                    { 5, "1000" }, { 6, "600" }, { 7, "400" }, { 8, "1000" }, { 25, "30" } };
                for (auto [i, t] : cajas) {
                    escribir(&v.TxtValor(i), t);
                    // A Tab after each box moves focus out of it before the next is typed; the
                    // mining case below types without it.
                    u.tecla(Qt::Key_Tab);
                }
                u.clic(v.CmdGrabar);
                u.clic(v.CmdCancelar);
            }),
        dialogo<frmDetalleMineras>("frmDetalleMineras", "only what the checks ask", "TMPF941MINERIA", 1,
            { "0", "", "1", false },
            [this](frmDetalleMineras& d) {
                // Includes a negative amount, -200 in box 7; the extras end with a bool false, not
                // a string.
                const std::pair<int, const char*> cajas[] = { { 0, "C1" }, { 1, "MINA UNO" }, { 5, "400" },
                    { 6, "600" }, { 7, "-200" }, { 8, "1000" }, { 24, "30" } };
                for (auto [i, t] : cajas)
                    escribir(&d.txtvalor(i), t);
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            }),
        dialogo<frmMinOtros>("frmMinOtros", "sales 0, one expense", "TMPF947OTRGAS", 1,
            { QString(), "2", "C7", "M" },
            [this](frmMinOtros& o) {
                // Sales typed as "0" next to a single expense of 1000, matching the variant.
                escribir(&o.TxtMonto(0), "0");
                escribir(&o.TxtMonto(1), "1000");
                u.clic(o.CmdGrabar);
            }),
        dialogo<DetAdicionesMH>("DetAdicionesMH", "one addition, another 0", "TMPF941ADMINH", 0,
            { "2", "C1", "M" },
            [this](DetAdicionesMH& d) {
                // Only boxes 16 and 28 are typed, one of them "0".
                escribir(&d.txtmonto(16), "1200");
                escribir(&d.txtmonto(28), "0");
                u.clic(d.CmdGrabar);
            }),
        dialogo<DetDeduccionesMH>("DetDeduccionesMH", "one deduction, another 0", "TMPF941DEMINH", 0,
            { "2", "L1", "H" },
            [this](DetDeduccionesMH& d) {
                escribir(&d.txtmonto(0), "0");
                escribir(&d.txtmonto(4), "1000");
                u.clic(d.CmdGrabar);
            }),
        registro<assistants::frmListaDetEmpReorg, assistants::frmDetEmpresasReorg>("frmAnexo278",
            "frmDetEmpresasReorg", "a company and a person with one surname", "TMPF923REOEMP", QString(), {},
            [this](assistants::frmDetEmpresasReorg& d) {
                // Two records in one session: a company by its RUC, then a person with only
                // txtNombre(1) and txtNombre(2); cmdAccion(0) stores each and cmdAccion(1) closes
                // the dialog.
                u.escribir(d.TxtNumDoc, QStringLiteral("20500123452"));
                escribir(d.TxtRazon, "EMPRESA UNO SA");
                u.clic(&d.cmdAccion(0));
                u.escribir(d.TxtNumDoc, QStringLiteral("10400000013"));
                escribir(&d.txtNombre(1), "RUIZ");
                escribir(&d.txtNombre(2), "ANA");
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            }),
        registro<assistants::frmLstDetFuenteExt, assistants::frmDetalleFuenteExt>("frmAnexo123",
            "frmDetalleFuenteExt", "", "TMPF947RTAFTEEXT", QString(), {},
            [this](assistants::frmDetalleFuenteExt& d) {
                u.elegir(d.CboTipDocND, QStringLiteral("07"), true);
                escribir(d.txtNumDocND, "P1");
                u.elegir(d.cboPais, QStringLiteral("CHILE"), true);
                escribir(d.TxtMtoImpuesto, "900");
                escribir(d.txtmtoAlicuota, "10");
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            }),
        registro<assistants::frmLstDetalleCredReinvers, assistants::frmDetalleCredReinversIng>("frmAnexo136",
            "frmDetalleCredReinversIng", "box 136, a credit", "TMPF929CREDITOS", QStringLiteral("136"), {},
            [this](assistants::frmDetalleCredReinversIng& d) {
                // Box 136 uses cboNorma, txtNumero and TxtMtoRetenido; the box 554 case below
                // drives a different set of controls in the same dialog.
                u.elegir(d.cboNorma, QStringLiteral("Ley"), true);
                escribir(d.txtNumero, "30296");
                escribir(d.TxtMtoRetenido, "700");
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            }),
        registro<assistants::frmLstDetalleCredReinvers, assistants::frmDetalleCredReinversIng>("frmAnexo136",
            "frmDetalleCredReinversIng",
            "box 554, permanent without a book base and temporal with equal bases", "TMPF929CREDITOS",
            QStringLiteral("554"), {},
            [this](assistants::frmDetalleCredReinversIng& d) {
                u.elegir(d.CboNorma1, QStringLiteral("Ley"), true);
                escribir(d.TxtNumero1, "1");
                // First record: only ChkElegir(1) with TxtMonto(1) 5000; second record:
                // ChkElegir(0) with both amounts 700.
                u.clic(&d.ChkElegir(1));
                escribir(&d.TxtMonto(1), "5000");
                u.clic(&d.cmdAccion(0));
                u.elegir(d.CboNorma1, QStringLiteral("Ley"), true);
                escribir(d.TxtNumero1, "2");
                u.clic(&d.ChkElegir(0));
                escribir(&d.TxtMonto(0), "700");
                escribir(&d.TxtMonto(1), "700");
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            }),
        registro<assistants::frmLstDetalleCredReinvers, assistants::frmDetalleCredReinversIng>("frmAnexo136",
            "frmDetalleCredReinversIng", "other deductions of a block", "TMPF923OTRAS", QStringLiteral("2"),
            { "2", "L1", "H" },
            [this](assistants::frmDetalleCredReinversIng& d) {
                // Opened with box "2" and extras {"2", "L1", "H"}; the row is counted in
                // TMPF923OTRAS, not in TMPF929CREDITOS.
                u.elegir(d.cboNorma, QStringLiteral("Ley"), true);
                escribir(d.txtNumero, "30296");
                escribir(d.TxtMtoRetenido, "700");
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            }),
        registro<assistants::frmListDetDonaciones, assistants::frmDetalleDonaciones>("frmAnexo227",
            "frmDetalleDonaciones", "no description", "TMPF929DONAC", QString(), {},
            [this](assistants::frmDetalleDonaciones& d) {
                // Picks the item ending in "3" and types no description, as the variant says.
                elegirFinal(d.cboDonacion, "3");
                u.reemplazar(d.txtNumRUC, QStringLiteral("20500123452"));
                escribir(d.txtNombres, "ASOCIACION UNO");
                fecha(d.mkeFecDonacion, "05052015");
                escribir(d.txtMontoDonacion, "10");
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            }),
        registro<assistants::frmAsisCasillasEF, assistants::frmAsisCasillasEFIng>("frasiscasillasef",
            "frasiscasillasefing", "box 361, a company and a person with one surname", "TMPF915CASEF",
            QString(), { "361", "Titulo : " },
            [this](assistants::frmAsisCasillasEFIng& d) {
                // Saves a company, then a person with one surname; the balance is typed again for
                // the second record.
                u.elegir(d.cboDocumento, QStringLiteral("06"), true);
                u.escribir(d.TxtNumDoc, QStringLiteral("20500123452"));
                escribir(d.TxtRazon, "CLIENTE SA");
                escribir(d.txtSaldo, "20000");
                u.clic(&d.cmdAccion(0));
                u.elegir(d.cboDocumento, QStringLiteral("01"), true);
                u.escribir(d.TxtNumDoc, QStringLiteral("12345678"));
                escribir(d.TxtApePat, "PEREZ");
                escribir(d.txtNombre1, "JUAN");
                escribir(d.txtSaldo, "20000");
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            }),
        // The trial balance has a row for every account of the chart: its dialog and its import
        // fill the amounts of one.
        { "frmDetalleBalance", "an opening debit, a movement of 0, the rest empty", nullptr,
            [this] {
                // No table is given because the account's row is already there, so its count would
                // not grow; cuenta checks the stored amounts instead.
                modal.expectWindow<trialbalance::frmDetalleBalance>(
                    [this](trialbalance::frmDetalleBalance& d) {
                        escribir(&d.Campo(0), "100");
                        escribir(&d.Campo(2), "0");
                        u.clic(d.CmdGrabar);
                        u.clic(d.cmdCerrar);
                    });
                shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmDetalleBalance"), QStringLiteral("0111"),
                    QString(), false, QString());
                // Campo(0) = 100 and Campo(2) = 0 come back as the first and third columns; the
                // four untouched ones stay NULL, giving "100||0|||".
                EXPECT_EQ(cuenta("0111"), QStringLiteral("100||0|||"));
            } },
        { "frmTransferencia", "an opening debit, a movement of 0, the rest empty", nullptr,
            [this] {
                // The name is "0947", then kRuc, then "2015.TXT"; the text is plain ASCII, so it
                // is written as bytes with no conversion.
                QFile f(carpeta.filePath(QStringLiteral("0947") + kRuc + QStringLiteral("2015.TXT")));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write("0112|1000||0||||||\r\n");
                f.close();
                modal.expectWindow<trialbalance::frmTransferencia>([this](trialbalance::frmTransferencia& d) {
                    // Its file list is fixed to the one file of the return.
                    test::ElegirCarpetaYArchivo(u, d, carpeta.path());
                    u.clic(d.cmdTransferir);
                    EXPECT_EQ(d.Rechazados(), 0);
                    if (d.isVisible())
                        u.clic(d.cmCancelar);
                });
                shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmTransferencia"), QStringLiteral("EMPRESA"),
                    QString(), false, QString());
                // The 1000 and the 0 of the file line come back in the first and third columns,
                // the empty fields as NULL: "1000||0|||".
                EXPECT_EQ(cuenta("0112"), QStringLiteral("1000||0|||"));
            },
            { u8("La importación fue satisfactoria.") } },
        importacion("frmImportarGastoPresent", "kind 3, representation expenses", "TMPF945GASREP", QString(),
            { QString(), "3" }, "GASTOSREP.TXT", { "20130371281|Distribuidora del Sur|1500|" }),
        importacion("frmImportarGastoPresent", "kind 5, exports", "TMPF947EXPORTA", QString(),
            { QString(), "5" }, "EXPORTACIONES.TXT", { "15/03/2015|123456789012345678|1000|123|1000|" }),
        importacion("frmImportarGastoPresent", "kind 6, asset classes of box 317", nullptr,
            QStringLiteral("317"), { QString(), "6" }, "317.TXT",
            { "3|100|0|0|0|0|0|0|0|0|", "4|||||||||0|" }),
        importacion("frmImportarGastoPresent", "kind 7, depreciation of box 328", nullptr,
            QStringLiteral("328"), { QString(), "7" }, "328.TXT",
            { "2|100|0|0|0|0|0|0|0|0|", "4|||||||||0|" }),
        importacion("frmImportarGastoPresent", "kind 8, the months of box 128", "TMPACTA",
            QStringLiteral("128"), { QString(), "8" }, "128.TXT",
            { "201501|100|0|0|0|0|0|", "201502|100||||||" }),
        importacion("frmImportarGastoPresent", "kind 9, the months of box 131", "TMPACTA",
            QStringLiteral("131"), { QString(), "9" }, "131.TXT", { "201501|0|" }),
        importacion("frmImportarGastoPresent", "kind 11, a movable good", "TMPF947ALQUILER", QString(),
            { QString(), "11" }, "ALQUILERES.TXT", { "6|20130371281|1200|1|1|abc123|||||||||||||" }),
        importacion("frmImportarGastoPresent", "kind 11, a predio with only its road", "TMPF947ALQUILER",
            QString(), { QString(), "11" }, "ALQUILERES.TXT",
            { "1|12345678|3000|2|||150101|||03|Arequipa|123|||||||" }),
        importacion("frmImportarSocios", "a company: no birth date, no country", "TMPF915SOCIOS", QString(),
            { "3" }, "SOCIOS.txt", { "2|6|20130371281|Comercial Andina|||40|01/02/2011|" },
            QStringLiteral("Carga satisfactoria ")),
        importacion("frasiscasillasefimp", "box 301, a company and a person with one surname", "TMPF915CASEF",
            QString(), { "301" }, "301.TXT",
            { "6|20601778891|0||||Comercial Andina SAC|50000|", "1|12345678|1|Perez||Juan||15000|" },
            QStringLiteral("Carga satisfactoria.")),
    };
}

TEST_F(CerosYVacios, CadaDialogoDeRegistroYCadaImportacionGuardanSusCerosYVacios)
{
    // First checks that every registered dialog and every import kind has a case, then runs each
    // case in order.
    const std::vector<Caso> todos = casos();
    // Every registered dialog has its record here, or stores none of its own.
    QStringList cubiertos;
    for (const Caso& c : todos)
        cubiertos << QString::fromLatin1(c.nombre) << QString::fromLatin1(c.dentro ? c.dentro : "");
    for (const char* n : kSinRegistroPropio)
        cubiertos << QString::fromLatin1(n);
    // A registered name is covered if it is a case's nombre or dentro, or is listed in
    // kSinRegistroPropio.
    for (const QString& n : shared::DetallesRegistrados())
        EXPECT_TRUE(cubiertos.contains(n)) << n.toStdString() << " saves no record in this test";
    // Every annex import kind has its file here.
    for (const char* tipo : { "3", "5", "6", "7", "8", "9", "11" }) {
        ASSERT_NE(imports::DatosDeTipo(QString::fromLatin1(tipo)), nullptr) << tipo;
        EXPECT_TRUE(std::any_of(todos.begin(), todos.end(),
            [&](const Caso& c) {
                return std::string(c.variante).starts_with(std::string("kind ") + tipo + ",");
            }))
            << "import kind " << tipo;
    }

    for (const Caso& c : todos) {
        SCOPED_TRACE(std::string(c.nombre) + " " + c.variante);
        // Counted before the case runs; without a table the count is not taken.
        const int antes = c.tabla ? filas(c.tabla) : 0;
        // Cleared before each case, so messages from an earlier case are never compared with this
        // one's.
        cajas.clear();
        c.abrir();
        // A window that was queued but never opened is still waiting here and fails the case.
        EXPECT_EQ(modal.remaining(), 0u);
        EXPECT_EQ(Unidos(cajas.texts()), Unidos(c.esperados));
        // Checked as a growth, not as exactly one more row, because several cases store two
        // records or import two lines.
        if (c.tabla)
            EXPECT_GT(filas(c.tabla), antes) << "no row stored in " << c.tabla;
    }
}

} // namespace cerosyvacios
