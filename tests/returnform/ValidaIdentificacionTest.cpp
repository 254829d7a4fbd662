// The identification checks of the whole-return validation, run in the real window on a new
// return: each case spoils (or keeps) one answer of an otherwise consistent identification tab
// and looks for its line in Mens.txt.
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/ui/Screen.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QFile>
#include <QSignalBlocker>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Builds message texts from UTF-8 literals, since many of them carry accented letters. ASCII
// inputs such as phone numbers and dates go through QString::fromLatin1 instead.
QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// Each test gets a new Frm917 window, shown and active, with the first RUC selected and every
// identification answer set by consistente(). Tests then spoil one answer and read the listing
// that ValidaDeclaracion writes.
class ValidaIdentificacionTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Resets the shared error counter before each test, so a count left by earlier work cannot
        // leak in. The strict-mode test expects it to still be 0 after its runs.
        shared::giErrorValida = 0;
        f = std::make_unique<returnform::Frm917>();
        f->iAccion = 0;
        f->Show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        // Lets pending window events run before the RUC list is inspected.
        ui::DoEvents();
        // An empty RUC list would make setListIndex(0) meaningless. ASSERT_GT in SetUp stops the
        // test here instead of letting it run on a window with no taxpayer.
        ASSERT_GT(f->CmbRuc->ListCount(), 0);
        // The selected RUC is what RucClave() later reads when insertar keys its rows.
        f->CmbRuc->setListIndex(0);
        consistente();
        // Clears whatever mensajes gathered while the window was opened and prepared, so tests
        // start from an empty record.
        mensajes.clear();
    }
    void TearDown() override
    {
        // The window is hidden and destroyed before the base class tears down its shared state.
        f->hide();
        f.reset();
        ConBaseCompartida::TearDown();
    }

    // Sets member i of the named option array to true, which answers that question with the i-th
    // choice.
    void marcar(const char* arreglo, int i) { f->opcion(QString::fromLatin1(arreglo))(i).setValue(true); }
    void desmarcar(const char* arreglo)
    {
        // Clears every member of the array, leaving the question unanswered; the "sin respuesta"
        // cases rely on this.
        for (auto& [i, o] : f->opcion(QString::fromLatin1(arreglo)))
            o->setValue(false);
    }
    // Toggles one member's enabled state. The cases show that a question whose first option is
    // disabled is not asked, so leaving it unanswered gives no line.
    void habilitar(const char* arreglo, int i, bool on)
    {
        f->opcion(QString::fromLatin1(arreglo))(i).setEnabled(on);
    }

    // Every identification question answered so that none of its checks fails.
    void consistente()
    {
        // Index 0 of OptRectifica needs no rectified concept; the rectification cases switch to
        // index 1.
        f->OptRectifica(0).setValue(true);
        // Index 0 answers each of these questions without opening follow-up ones. Cases that pick
        // index 1 (for example OptConvEstab) open the order-number, currency and mining checks.
        for (const char* o : { "OptActEco", "OptBeneficiosTrib", "OptTipoCont", "OptInafectacion", "OptDonaciones",
                 "OptConvEstab", "OptContMonExt", "OptReorganizacion", "OptItan" })
            marcar(o, 0);
        marcar("OptDecPagMonExt", 1);
        marcar("OptDomiciliado", 1);
        // The ITAN annex is left unanswered with its first option disabled, so it is not asked.
        // "anexo sin respuesta" re-enables that option to make the check fire.
        desmarcar("OptItanAnexo");
        habilitar("OptItanAnexo", 0, false);
        // Hiding tab 4 keeps the Amazonía checks out of the listing; "pestanna oculta" relies on
        // this.
        f->SSTab2->setTabVisible(4, false);
    }

    // The lines of Mens.txt after a listing run.
    QStringList listar()
    {
        // Mode "0" validates the whole return and writes every failing line to Mens.txt in the
        // system path. The strict mode "2" is used only in the last test.
        f->ValidaDeclaracion(QStringLiteral("0"));
        QFile a(ws.sysPath() + QStringLiteral("Mens.txt"));
        // An unreadable file yields a one-entry list. Expected-present messages then fail and
        // expected-absent ones pass.
        if (!a.open(QIODevice::ReadOnly))
            return { QStringLiteral("<missing>") };
        // The file is decoded as Latin-1 and split on CRLF. RemoveAll then drops empty entries,
        // such as the one after the final line break.
        QStringList l = QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"));
        l.removeAll(QString());
        return l;
    }

    // Prepending in reverse leaves the parameters as RucClave, gsPeriodo, gsFormulario, then the
    // caller's. That matches the ? order DOC_ID_D, PERIODO, FORMULARIO, cod_contrato…; for the
    // header of C1 the list becomes {ruc, periodo, formulario, "C1"}.
    void insertar(const QString& sql, QList<basic::Variant> params)
    {
        params.prepend(shared::gsFormulario);
        params.prepend(shared::gsPeriodo);
        params.prepend(f->RucClave());
        shared::db().Execute(sql, params);
    }

    // One table row: a trace label, the change applied to the consistent window, the exact line
    // looked for, and whether it must appear.
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString mensaje;
        bool presente;
    };
    // Runs each case from a fresh consistente(), lists, and checks presence of the whole line. On
    // failure it prints the full listing plus cells 131, 279 and 506, which the ITAN cases depend
    // on.
    void correr(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos) {
            // Failures inside the loop are tagged with the case name, since all cases share one
            // EXPECT.
            SCOPED_TRACE(c.nombre);
            // Restores the option answers before each case, because the previous case may have
            // cleared or changed them.
            consistente();
            c.preparar();
            const QStringList l = listar();
            // contains() compares whole lines, so trailing spaces in the expected texts must match
            // exactly.
            EXPECT_EQ(l.contains(c.mensaje), c.presente)
                << l.join(QLatin1Char('\n')).toStdString() << "\n131=" << f->txtValor(131).Text().toStdString()
                << " 279=" << f->txtValor(279).Text().toStdString() << " 506=" << f->txtValor(506).Text().toStdString();
            // Undo what the case changed that consistente() does not restore.
            f->TxtTelefono->setText(QString());
            // Text fields and these option arrays are not touched by consistente(), so a case's
            // edits would carry into the next one without this reset.
            f->txtmail->setText(QString());
            for (const char* o : { "OptColab", "OptMineria", "OptHidrocarburos", "OptLeyAmazonia",
                     "OptUbicAmazonia", "OptDomFiscal", "OptZona" })
                desmarcar(o);
            // Clears every numbered cell a case may set, from the order number 224 to the ITAN
            // amounts.
            for (int n : { 224, 228, 238, 275, 276, 277, 278, 279, 131, 506 })
                f->txtValor(n).setText(QString());
        }
    }

    // Declared before f, so f is destroyed first if TearDown did not already reset it.
    support::ScriptedMessages mensajes;
    std::unique_ptr<returnform::Frm917> f;
};

// Shared by several tests. kCorreo keeps its trailing space because listing lines are matched
// whole.
const QString kTelefono = u("Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia");
const QString kTelefonoCero = u("Identificación-Datos Generales : El teléfono no puede ser cero");
const QString kCorreo = u("Identificación-Datos Generales : Ingrese correctamente el correo electrónico ");

TEST_F(ValidaIdentificacionTest, UnaIdentificacionConsistenteNoDaLineas)
{
    // A consistent tab may still produce lines from other sections. Only lines starting with
    // "Identificación" or naming casilla 279 are forbidden.
    for (const QString& l : listar())
        EXPECT_FALSE(l.startsWith(u("Identificación")) || l.contains(QStringLiteral("casilla 279")))
            << l.toStdString();
}

TEST_F(ValidaIdentificacionTest, TelefonoCorreoYRectificacion)
{
    // Both helpers return a closure that sets the text only when correr runs the case, after
    // consistente().
    const auto tel = [this](const char* t) { return [this, t] { f->TxtTelefono->setText(QString::fromLatin1(t)); }; };
    const auto mail = [this](const char* t) { return [this, t] { f->txtmail->setText(QString::fromLatin1(t)); }; };
    const QString rectif = u("Identificación-Rectificatoria : Indique el concepto que está rectificando. ");
    correr({
        { "telefono de 5", tel("12345"), kTelefono, true },
        { "telefono de 6", tel("123456"), kTelefono, false },
        { "telefono vacio", tel(""), kTelefono, false },
        { "seis ceros", tel("000000"), kTelefonoCero, true },
        { "telefono valido", tel("4411234"), kTelefonoCero, false },
        { "sin arroba", mail("correo.pe"), kCorreo, true },
        { "arroba al inicio", mail("@correo.pe"), kCorreo, true },
        { "arroba al final", mail("correo@"), kCorreo, true },
        { "punto al final", mail("a@b."), kCorreo, true },
        { "dominio corto", mail("ana@b.pe"), kCorreo, true },
        { "correo valido", mail("ana@correo.com.pe"), kCorreo, false },
        { "rectifica sin concepto",
            [this] {
                // Rectifying with neither Renta nor ITF checked asks for the concept.
                f->OptRectifica(1).setValue(true);
                f->ChkRenta->setValue(ui::vbUnchecked);
                f->ChkITF->setValue(ui::vbUnchecked);
            },
            rectif, true },
        { "rectifica renta",
            [this] {
                f->OptRectifica(1).setValue(true);
                // Checking Renta alone is enough to satisfy the concept question.
                f->ChkRenta->setValue(ui::vbChecked);
            },
            rectif, false },
    });
}

TEST_F(ValidaIdentificacionTest, UnCorreoMalFormadoDaUnaSolaLinea)
{
    // "@x" breaks more than one address rule, yet the count shows the email check reports a single
    // line.
    f->txtmail->setText(QStringLiteral("@x"));
    EXPECT_EQ(listar().count(kCorreo), 1);
}

TEST_F(ValidaIdentificacionTest, PreguntasDeIdentificacion)
{
    const QString pre = u("Identificación - Exoneraciones y convenios : ");
    // This text carries no section prefix; it is matched as a whole listing line like the others.
    const QString actEco = u("Indique si ha obtenido ingresos al 31 de diciembre del 2015 iguales o superiores a S/. "
                             "1'155,000 (300 UIT) y se encuentra obligado a declarar el Balance de Comprobación "
                             "según la Resolución de Varendia que aprueba el presente formulario.");
    const QString convenio = pre
        + u("Registre correctamente el número de orden del formulario con el que comunicó el Convenio de "
            "Estabilidad.");
    // Answers "Si" to the stability agreement and fills order-number cell 224. The cases bracket
    // the accepted length: 8 and 10 digits pass, 7 and 11 are flagged.
    const auto c224 = [this](const char* t) {
        return [this, t] {
            marcar("OptConvEstab", 1);
            f->txtValor(224).setText(QString::fromLatin1(t));
        };
    };
    // Unanswered benefits produce two different lines, so both texts are checked in separate
    // cases.
    correr({
        { "balance sin respuesta", [this] { desmarcar("OptActEco"); }, actEco, true },
        { "colaboracion sin contratos", [this] { marcar("OptColab", 1); },
            u("Identificación - Contratos de colaboración : Si ha seleccionado Si a la pregunta ¿Forma parte de un "
              "contrato de colaboración empresarial sin contabilidad independiente?, debe registrar los contratos "
              "de colaboración empresarial."),
            true },
        { "beneficios sin respuesta", [this] { desmarcar("OptBeneficiosTrib"); },
            u("Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios Tributarios "),
            true },
        { "beneficios sin respuesta, segundo texto", [this] { desmarcar("OptBeneficiosTrib"); },
            pre + u("Indique si esta acogido o no a Beneficios Tributarios."), true },
        { "beneficios deshabilitados",
            [this] {
                desmarcar("OptBeneficiosTrib");
                // With the first option disabled, the unanswered benefits question is not
                // reported.
                habilitar("OptBeneficiosTrib", 0, false);
            },
            pre + u("Indique si esta acogido o no a Beneficios Tributarios."), false },
        { "exoneracion sin respuesta", [this] { desmarcar("OptTipoCont"); },
            pre + u("Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal."), true },
        { "exonerado sin base legal",
            [this] {
                marcar("OptTipoCont", 1);
                // Index -1 leaves the combo with no selection, so the exemption has no legal
                // basis.
                f->cboBaseLegalExonera->setListIndex(-1);
            },
            pre + u("Seleccione la base legal de la Exoneración."), true },
        { "inafectacion sin respuesta", [this] { desmarcar("OptInafectacion"); },
            pre + u("Indicar si está Inafecto al Impuesto a la Renta por alguna norma legal."), true },
        { "inafecto sin base legal",
            [this] {
                marcar("OptInafectacion", 1);
                // Same as the exemption case, for the non-subjection legal basis.
                f->cboBaseLegalInafecta->setListIndex(-1);
            },
            pre + u("Seleccione la base legal de inafectación."), true },
        { "donaciones sin respuesta", [this] { desmarcar("OptDonaciones"); },
            pre + u("Indicar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal "
                    "x) del artículo 37° del TUO del Impuesto a la Renta."),
            true },
        { "convenio sin respuesta", [this] { desmarcar("OptConvEstab"); },
            pre + u("Indique si tiene o no convenio de estabilidad."), true },
        { "orden de 7", c224("1234567"), convenio, true },
        { "orden de 8", c224("12345678"), convenio, false },
        { "orden de 10", c224("1234567890"), convenio, false },
        { "orden de 11", c224("12345678901"), convenio, true },
        // The currency questions are asked once opened (the agreement's "Si" opens the first, its
        // own "Si" the second); closed, they are not.
        { "moneda extranjera cerrada", [this] { desmarcar("OptContMonExt"); },
            pre + u("Indique si está autorizado a llevar Contabilidad en Moneda Extranjera."), false },
        { "moneda extranjera sin respuesta",
            [this] {
                marcar("OptConvEstab", 1);
                // The first currency question is asked only once the agreement is "Si"; "moneda
                // extranjera cerrada" shows it is skipped otherwise.
                desmarcar("OptContMonExt");
            },
            pre + u("Indique si está autorizado a llevar Contabilidad en Moneda Extranjera."), true },
        { "declaraciones en moneda cerrada", [this] { desmarcar("OptDecPagMonExt"); },
            pre + u("Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera."),
            false },
        { "declaraciones en moneda sin respuesta",
            [this] {
                marcar("OptConvEstab", 1);
                // The second currency question needs both the agreement and the first currency
                // answer set to "Si".
                marcar("OptContMonExt", 1);
                desmarcar("OptDecPagMonExt");
            },
            pre + u("Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera."),
            true },
        { "beneficio sin rubro",
            [this] {
                marcar("OptBeneficiosTrib", 1);
                // Benefits answered "Si" with no rubro selected.
                f->cboBeneficiosTrib->setListIndex(-1);
            },
            pre + u("Selecciones el rubro del beneficio."), true },
    });
}

TEST_F(ValidaIdentificacionTest, ContratosDeColaboracionSumanCien)
{
    // Header rows use document type 6 and week 1; cod_contrato comes from the last parameter.
    const QString cab = QStringLiteral("INSERT INTO TMPF947COLCAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                                       "cod_contrato) VALUES (6, ?, ?, ?, 1, ?)");
    const QString det = QStringLiteral("INSERT INTO TMPF947COLDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                                       "cod_contrato, tipo_doc, nro_doc, tipo, por_participacion) VALUES (6, ?, ?, ?, 1, ?, 6, ?, '01', ?)");
    // C1 sums 33.33+33.33+33.34 = 100 and passes. C2 sums 50+49.99 = 99.99 and is flagged. C3 has
    // no participants, so its sum is 0 and it is flagged.
    const struct {
        const char* codigo;
        std::vector<const char*> partes;
    } contratos[] = {
        { "C1", { "33.33", "33.33", "33.34" } },
        { "C2", { "50", "49.99" } },
        { "C3", {} },
    };
    for (const auto& c : contratos) {
        insertar(cab, { QString::fromLatin1(c.codigo) });
        int n = 0;
        // nro_doc numbers the participants 1, 2, 3 within each contract.
        for (const char* p : c.partes)
            insertar(det, { QString::fromLatin1(c.codigo), QString::number(++n), QString::fromLatin1(p) });
    }
    const auto msg = [](const char* c) {
        return u("Identificación - Contrato de colaboración : Para el contrato ") + QString::fromLatin1(c)
            + u(" el Porcentaje de participación debe ser 100% ");
    };
    const QStringList l = listar();
    EXPECT_FALSE(l.contains(msg("C1")));
    // Exactly one line per failing contract, not one per participant.
    EXPECT_EQ(l.count(msg("C2")), 1);
    EXPECT_EQ(l.count(msg("C3")), 1);
}

TEST_F(ValidaIdentificacionTest, MineriaEHidrocarburos)
{
    const QString pre = u("Identificación - Minería e Hidrocarburos : ");
    // Cell 224 holds a valid 8-digit order number, so the agreement's own order check stays silent
    // while mining checks run.
    const auto convenio = [this] {
        marcar("OptConvEstab", 1);
        f->txtValor(224).setText(QStringLiteral("12345678"));
    };
    // Mining "No", hydrocarbons "Si" and cells 275–277 filled, so only the hydrocarbon cell rules
    // apply.
    const auto hidro = [this, convenio](const char* a, const char* b, const char* c) {
        return [=, this] {
            convenio();
            marcar("OptMineria", 0);
            marcar("OptHidrocarburos", 1);
            f->txtValor(275).setText(QString::fromLatin1(a));
            f->txtValor(276).setText(QString::fromLatin1(b));
            f->txtValor(277).setText(QString::fromLatin1(c));
        };
    };
    // "sin convenio no se pregunta" shows the mining questions exist only under a "Si" agreement.
    correr({
        { "sin respuesta", convenio, pre + u("Indique si tiene concesiones mineras o hidrocarburos."), true },
        { "sin convenio no se pregunta", [] {}, pre + u("Indique si tiene concesiones mineras o hidrocarburos."),
            false },
        { "solo hidrocarburos No",
            [=, this] {
                convenio();
                marcar("OptHidrocarburos", 0);
            },
            pre + u("Indique si tiene concesiones mineras. "), true },
        { "solo mineria No",
            [=, this] {
                convenio();
                marcar("OptMineria", 0);
            },
            pre + u("Indique si tiene concesiones de hidrocarburos. "), true },
        { "mineria sin 228",
            [=, this] {
                convenio();
                marcar("OptMineria", 1);
                marcar("OptHidrocarburos", 0);
            },
            pre + u("Registre información en la casilla 228 ."), true },
        { "228 sin concesiones",
            [=, this] {
                convenio();
                marcar("OptMineria", 1);
                marcar("OptHidrocarburos", 0);
                f->txtValor(228).setText(QStringLiteral("2"));
                // With 228 = 2 and 238 = 0, the line reports the 2 concessions that still need
                // registering.
                f->txtValor(238).setText(QStringLiteral("0"));
            },
            pre + u("Debe registrar las concesiones sin convenio  2"), true },
        { "hidrocarburos incompletos", hidro("1", "", "0"),
            pre + u("Registre información en las casillas 275, 276 y 277."), true },
        { "hidrocarburos en cero", hidro("0", "0", "0"),
            pre + u("El valor de la suma de las casillas 275, 276 y 277  debe ser mayor a 0."), true },
        { "hidrocarburos sin contratos", hidro("1", "0", "0"),
            pre + u("Debe registrar el mismo número de contratos señalados en las casillas 275, 276 y 277 :  1"),
            true },
    });
}

// ValidaPer_Ann checks the month and the year against "2015" but not the day. 31/02/2015 and
// 00/05/2015 pass, while month 00 or 13 and any other year fail.
TEST_F(ValidaIdentificacionTest, AnnoDeLaFechaDeReorganizacion)
{
    const struct {
        const char* fecha;
        bool valida;
    } casos[] = {
        { "", false }, { "01/01/2015", true }, { "31/12/2015", true }, { "31/12/2014", false },
        { "01/01/2016", false }, { "00/00/0000", false }, { "01/00/2015", false }, { "01/13/2015", false },
        { "31/02/2015", true }, { "00/05/2015", true },
    };
    for (const auto& c : casos) {
        f->mkeFechaReorganiza->setText(QString::fromLatin1(c.fecha));
        // The check reads the text of the masked box it is given, so the date is set on the box
        // first.
        EXPECT_EQ(f->ValidaPer_Ann(*f->mkeFechaReorganiza, QStringLiteral("2015")), c.valida) << c.fecha;
    }
}

TEST_F(ValidaIdentificacionTest, ReorganizacionEItan)
{
    const QString pre = u("Identificación - Reorganización de Sociedades / ITAN : ");
    const QString fecha = pre + u("Registre la fecha de reorganización correctamente.");
    // Answers reorganization "Si", picks the first type if the combo has any, and sets the date
    // and cell 278.
    const auto reorg = [this](const char* d, const char* c278) {
        return [this, d, c278] {
            marcar("OptReorganizacion", 1);
            // Guarded because setListIndex(0) on an empty list would not select a type.
            if (f->cboTipoReorganizacion->ListCount() > 0)
                f->cboTipoReorganizacion->setListIndex(0);
            f->mkeFechaReorganiza->setText(QString::fromLatin1(d));
            f->txtValor(278).setText(QString::fromLatin1(c278));
        };
    };
    // Makes the annex question askable and answers index 0, then writes amounts 506, 131 and 279.
    const auto itan = [this](const char* c506, const char* c131, const char* c279) {
        return [=, this] {
            habilitar("OptItanAnexo", 0, true);
            marcar("OptItanAnexo", 0);
            // The amounts as a stored return shows them, without the window's own recalculation.
            for (auto [n, t] : { std::pair { 506, c506 }, { 131, c131 }, { 279, c279 } }) {
                // The blocker lives for one loop iteration, so signals resume before the next cell
                // is set.
                const QSignalBlocker sin(&f->txtValor(n));
                f->txtValor(n).setText(QString::fromLatin1(t));
            }
        };
    };
    const QString igual131 = u("El valor de la casilla 279 debe ser igual a la casilla 131.");
    const QString cero = u("El valor de la casilla 279 debe ser 0 .");
    // The full validation rejects 29/02/2015 even though ValidaPer_Ann checks only month and year.
    // Answering inafectación "Si" suppresses the date line.
    correr({
        { "reorganizacion sin respuesta", [this] { desmarcar("OptReorganizacion"); },
            pre + u("Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2015"),
            true },
        { "fecha fuera del anno", reorg("31/12/2014", "2"), fecha, true },
        { "fecha siguiente anno", reorg("01/01/2016", "2"), fecha, true },
        { "fecha no existe", reorg("29/02/2015", "2"), fecha, true },
        { "fecha vacia", reorg("", "2"), fecha, true },
        { "primer dia", reorg("01/01/2015", "2"), fecha, false },
        { "ultimo dia", reorg("31/12/2015", "2"), fecha, false },
        { "278 en cero", reorg("01/01/2015", "0"),
            pre + u("Registre las empresas participantes en la reorganización."), true },
        { "inafecto no pregunta", [=, this] { reorg("", "")(); marcar("OptInafectacion", 1); }, fecha, false },
        { "itan sin respuesta", [this] { desmarcar("OptItan"); },
            pre + u("Indicar si presentado el Formulario Virtual - QAF 909 del Impuesto Temporal a los Activos Netos "
                    "- ITAN."),
            true },
        { "itan deshabilitado",
            [this] {
                desmarcar("OptItan");
                // Disabled like benefits, the unanswered ITAN question is not reported.
                habilitar("OptItan", 0, false);
            },
            pre + u("Indicar si presentado el Formulario Virtual - QAF 909 del Impuesto Temporal a los Activos Netos "
                    "- ITAN."),
            false },
        { "anexo sin respuesta", [this] { habilitar("OptItanAnexo", 0, true); },
            pre + u("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - "
                    "ITAN ( D.S.N° 025-2005 EF)."),
            true },
        { "279 vacia", itan("", "", ""),
            u("Créditos contra el Imp. a la Renta - Casilla 279 : Registre el Saldo de Itan NO aplicado como "
              "Crédito."),
            true },
        { "506 vacia, 279 igual a 131", itan("", "5,000", "5,000"), igual131, false },
        { "506 vacia, 279 distinta", itan("", "5,000", "4,000"), igual131, true },
        { "506 mayor, 279 en cero", itan("8,000", "5,000", "0"), cero, false },
        { "506 mayor, 279 no cero", itan("8,000", "5,000", "1"), cero, true },
        { "131 mayor, 279 vacia", itan("3,000", "5,000", ""),
            u("El valor de la casilla 279 debe ser igual a la casilla 506 - 131 :  2000"), true },
        { "131 mayor, 279 la diferencia", itan("3,000", "5,000", "2,000"),
            u("El valor de la casilla 279 debe ser igual a la casilla 506 - 131 :  2000"), false },
        { "anexo Si sin uso de pagos",
            [this] {
                habilitar("OptItanAnexo", 1, true);
                marcar("OptItanAnexo", 1);
                f->chkItanPagos(0).setValue(ui::vbUnchecked);
                // Annex index 1 requires at least one of the two payment-use checks to be ticked.
                f->chkItanPagos(1).setValue(ui::vbUnchecked);
            },
            pre + u("Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - "
                    "ITAN."),
            true },
    });
}

TEST_F(ValidaIdentificacionTest, DomicilioYAmazonia)
{
    const QString pre = u("Identificación-Régimen de la Amazonía y Frontera : ");
    // Shows or hides tab 4, answers location with index 1, enables Frame21 and empties the
    // registry and asset boxes. correr does not reset those boxes, so this clears them itself.
    const auto amazonia = [this](bool tab) {
        f->SSTab2->setTabVisible(4, tab);
        marcar("OptUbicAmazonia", 1);
        f->frame(QStringLiteral("Frame21")).setEnabled(true);
        for (ui::TextBox* t : { f->TxtOfReg, f->TxtFicha, f->TxtFolio, f->TxtAsiento, f->TxtActFijAmazonia })
            t->setText(QString());
    };
    const QString domFiscal = pre
        + u("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene "
            "su administración y contabilidad.");
    // The two location messages differ by one accent, so they are checked as distinct lines.
    correr({
        { "domicilio sin respuesta", [this] { desmarcar("OptDomiciliado"); },
            u("Identificación- Datos generales : Indique la condición de domicilio."), true },
        { "rectificacion del ITF solo",
            [this] {
                desmarcar("OptDomiciliado");
                f->OptRectifica(1).setValue(true);
                f->ChkRenta->setValue(ui::vbUnchecked);
                // A rectification covering only ITF skips the domicile question.
                f->ChkITF->setValue(ui::vbChecked);
            },
            u("Identificación- Datos generales : Indique la condición de domicilio."), false },
        { "domicilio fiscal sin respuesta", [=] { amazonia(true); }, domFiscal, true },
        { "pestanna oculta", [=] { amazonia(false); }, domFiscal, false },
        { "oficina registral", [=] { amazonia(true); },
            pre + u("Ingrese la oficina registral de registros publicos"), true },
        { "activos fijos", [=] { amazonia(true); },
            pre + u("Ingrese el monto de activos fijos ubicados en la amazonía"), true },
        { "domicilio fiscal No",
            [=, this] {
                amazonia(true);
                // Fiscal domicile "No" does not ask for the registry folio.
                marcar("OptDomFiscal", 0);
            },
            pre + u("Ingrese el folio de registros publicos"), false },
        { "sin zona",
            [=, this] {
                amazonia(true);
                habilitar("OptDomFiscal", 0, true);
                habilitar("OptDomFiscal", 1, true);
                // Both domicile options are enabled and "Si" chosen, which opens the zone
                // question.
                marcar("OptDomFiscal", 1);
            },
            pre + u("Indique la zona a la que corresponde la ubicación de su domicilio."), true },
        { "zona sin ubigeo",
            [=, this] {
                amazonia(true);
                marcar("OptZona", 0);
                // A zone answered without ubigeo.
                f->TxtUbigeo->setText(QString());
            },
            pre + u("Registre el Ubigeo"), true },
        { "ubicacion sin respuesta",
            [this] {
                f->SSTab2->setTabVisible(4, true);
                // Tab shown and Frame21 enabled but location left unanswered.
                f->frame(QStringLiteral("Frame21")).setEnabled(true);
            },
            pre + u("Señale si esta ubicado en la amazonía"), true },
        { "ley sin respuesta",
            [this] {
                f->SSTab2->setTabVisible(4, true);
                // Location answered with index 0 while the law question stays open.
                marcar("OptUbicAmazonia", 0);
            },
            pre + u("Señale si esta ubicado en la amazonia"), true },
    });
}

// Mode "2" returns false and leaves in gsMensaje only the first failing identification line,
// without counting errors. "123" is a short phone, so kTelefono wins over the bad address and the
// unanswered balance question.
TEST_F(ValidaIdentificacionTest, EstrictoSeDetieneEnLaPrimeraDeLaSeccion)
{
    f->TxtTelefono->setText(QStringLiteral("123"));
    f->txtmail->setText(QStringLiteral("@x"));
    desmarcar("OptActEco");
    EXPECT_FALSE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_EQ(shared::gsMensaje, kTelefono);
    EXPECT_EQ(shared::giErrorValida, 0);

    // An empty phone is not flagged, so the address becomes the first failure.
    f->TxtTelefono->setText(QString());
    EXPECT_FALSE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_EQ(shared::gsMensaje, kCorreo);
}

} // namespace
