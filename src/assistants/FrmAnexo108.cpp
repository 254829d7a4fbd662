/*
 * Runs the box-108 dialog: a grid of loss balances and compensations per year of origin, built
 * from kAnios. Form_Load reads the stored DET or HDET rows into the grid and the system option,
 * then disables boxes for history mode or when no system is chosen. optsisAnt_Click opens and
 * closes boxes for the chosen system. Recalcular runs on every box change to refresh both totals
 * and the lock state of each compensation. CmdGrabar_Click validates, writes through Grabar in one
 * transaction, then hands the system and the compensation total back.
 */
#include "assistants/FrmAnexo108.h"

#include "assistants/CajaMonto.h"
#include "assistants/CasillasAsistente.h"
#include "assistants/PiezasAsistente.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/RespaldoFilas.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <iterator>

namespace assistants
{

namespace
{

// Edit format, used to read box text as a number; kVista is the format the boxes display.
const QString kEdicion = QStringLiteral("#########0");
const QString kVista = QStringLiteral("#,###,###,##0");

// One year of origin: its balance box and its compensation box, by grid index and box number.
struct Anio {
    int anio;
    int saldo;
    int16_t casillaSaldo;
    int compensacion;
    int16_t casillaCompensacion;
};
// The TxtMonto keys run 0–8 and 9–17 as two blocks for 2002–2010, then alternate balance and
// compensation from 18 to 25 for 2011–2014, so each of the 26 indices is used once.
const Anio kAnios[] = {
    { 2002, 0, 881, 9, 885 },
    { 2003, 1, 882, 10, 886 },
    { 2004, 2, 883, 11, 887 },
    { 2005, 3, 884, 12, 888 },
    { 2006, 4, 889, 13, 890 },
    { 2007, 5, 891, 14, 892 },
    { 2008, 6, 893, 15, 894 },
    { 2009, 7, 896, 16, 897 },
    { 2010, 8, 898, 17, 899 },
    { 2011, 18, 861, 19, 862 },
    { 2012, 20, 863, 21, 864 },
    { 2013, 22, 865, 23, 866 },
    { 2014, 24, 867, 25, 868 },
};
// Used as an index into kAnios: Valida starts its per-year checks here under system A, and Grabar
// splits its writing order here.
constexpr int kPrimeroA = 9; // system A works from 2011, the tenth year

// Box rows of the grid; box 895 lies between them and belongs to none.
const QString kRango = QStringLiteral(
    " AND ((VAL(CASILLA) >= 881 AND VAL(CASILLA) <= 894) OR (VAL(CASILLA) >= 896 AND VAL(CASILLA) <= 899)"
    " OR (VAL(CASILLA) >= 861 AND VAL(CASILLA) <= 868)");
// The three ? take the trimmed RUC, gsPeriodo and gsFormulario, in that order; the document type
// is fixed at 6.
const QString kCondicion = QStringLiteral("DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");
const QString kClave = QStringLiteral(" WHERE ") + kCondicion;

const QString kMensajeVacio = QString::fromUtf8(
    "Deberá ingresar información en todas las casillas. En caso no tener información que registrar, "
    "consigne cero (0)");
const QString kMensaje2002 = QString::fromUtf8(
    "El saldo de las pérdidas del ejercicio 2002 no puede ser compensado luego de transcurrido cuatro (4) "
    "ejercicios posteriores a su generación, consigne 0. ");
const QString kMensajeRenta = QString::fromUtf8(
    "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)");

// Turns a box number into the decimal text GrabaCasillaAsistente takes.
QString Tres(int n)
{
    return QString::number(n);
}

} // namespace

FrmAnexo108::FrmAnexo108(QWidget* parent)
    : ui::Form(parent)
    , TxtMonto(QStringLiteral("TxtMonto"))
    , optsisAnt(QStringLiteral("optsisAnt"))
{
    // The controls exist from construction, so the opener can set members and Form_Load can fill
    // the boxes.
    construir();
}

void FrmAnexo108::construir()
{
    setCaption(QString::fromUtf8("Asistente de Cálculo de Casilla 108"));
    setControlBox(false);

    auto* sistema = new ui::Frame(this);
    sistema->setCaption(QString::fromUtf8("Sistema de arrastre de pérdidas del periodo anterior"));
    auto* ls = new QHBoxLayout(sistema);
    // Option 0 is A and option 1 is B; SistemaA, Sistema and Form_Load all rely on this order.
    for (int i = 0; i < 2; ++i) {
        auto* o = new ui::OptionButton(sistema);
        o->setCaption(i == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        optsisAnt.add(i, o);
        ls->addWidget(o);
    }
    ls->addStretch(1);

    fraDeduccion = new ui::Frame(this);
    auto* grid = new QGridLayout(fraDeduccion);
    grid->setVerticalSpacing(2);
    grid->addWidget(Etiqueta(fraDeduccion, QStringLiteral("Ejercicio")), 0, 0);
    lblSaldo = Etiqueta(fraDeduccion, QString());
    grid->addWidget(lblSaldo, 0, 1);
    grid->addWidget(Etiqueta(fraDeduccion, QString::fromUtf8("Compensación de Pérdidas")), 0, 2);
    const FormatoMonto formato { kEdicion, 10, kVista, 13 };
    int fila = 1;
    for (const Anio& a : kAnios) {
        grid->addWidget(Etiqueta(fraDeduccion, QString::number(a.anio)), fila, 0);
        // Each year adds its balance box in column 1 and its compensation box in column 2. Their
        // keys follow kAnios, so they are not added in index order (0, 9, 1, 10, ...).
        for (int indice : { a.saldo, a.compensacion }) {
            auto* t = CajaMonto(fraDeduccion);
            PrepararCajaMonto(*t, formato);
            TxtMonto.add(indice, t);
            grid->addWidget(t, fila, indice == a.saldo ? 1 : 2);
        }
        ++fila;
    }
    grid->addWidget(Etiqueta(fraDeduccion, QStringLiteral("Total")), fila, 0);
    TxtTotal = CajaMonto(fraDeduccion);
    TxtTotalCP = CajaMonto(fraDeduccion);
    // The two totals are written only by Recalcular, so they are disabled and shown in the button
    // colour.
    for (auto* t : { TxtTotal, TxtTotalCP }) {
        t->setEnabled(false);
        Pintar(*t, ColorBoton());
    }
    grid->addWidget(TxtTotal, fila, 1);
    grid->addWidget(TxtTotalCP, fila, 2);

    auto* botones = FilaBotones(this, CmdGrabar, cmdCancelar);

    auto* l = new QVBoxLayout(this);
    auto* titulo = Etiqueta(this, QStringLiteral("DETERMINACION DE LA PERDIDA COMPENSABLE"));
    titulo->setAlignment(Qt::AlignHCenter);
    l->addWidget(titulo);
    l->addWidget(sistema);
    l->addWidget(fraDeduccion);
    l->addLayout(botones);

    // This also fires when Form_Load or optsisAnt_Click sets box text, so totals and locks follow
    // every programmatic fill.
    TxtMonto.on(&ui::TextBox::Change, [this](int) { Recalcular(); });
    optsisAnt.on(&ui::OptionButton::Click, [this](int i) { optsisAnt_Click(i); });
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCancelar->Click = [this] {
        // The wait pointer set here is put back by Form_Unload.
        setMousePointer(11);
        Unload();
    };
}

bool FrmAnexo108::SistemaA() const
{
    return optsisAnt(0).Value();
}

QString FrmAnexo108::Sistema() const
{
    return optsisAnt(1).Value() ? QStringLiteral("1") : SistemaA() ? QStringLiteral("0") : QString();
}

double FrmAnexo108::Monto(int indice) const
{
    return ValorMonto(TxtMonto(indice).Text(), kEdicion);
}

void FrmAnexo108::Form_Load()
{
    setMousePointer(11);
    lblSaldo->setCaption(QString::fromUtf8(" Saldo de pérdidas  al 31/12/") + shared::gsPeriodo);

    // Parameter order follows kClave; for a sent return CORREL is appended to match the extra
    // condition.
    QList<basic::Variant> parametros { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario };
    QString sql = QStringLiteral("SELECT * FROM ")
        + (bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET")) + kClave;
    if (bHistorico) {
        sql += QStringLiteral(" AND CORREL=?");
        parametros << sCorrel;
    }
    auto rs = shared::db().OpenRecordset(
        sql + kRango + QStringLiteral(" OR VAL(CASILLA) = 781)"), jet::dbOpenSnapshot, parametros);
    // Taken before the loop moves the cursor; a return with no rows at all gets every box set to 0
    // below.
    const bool sinFilas = rs->IsEOF();
    while (!rs->IsEOF()) {
        // CASILLA is text; Val reads it as a number, so "0881" matches 881.
        const int casilla = int(basic::Val(TextoCampo(rs->Fields(QStringLiteral("CASILLA")).Value())));
        const QString valor = TextoCampo(rs->Fields(QStringLiteral("I_VALOR")).Value());
        // Any value other than "1" or "0" leaves both options unchecked, and the grid then stays
        // disabled below.
        if (casilla == 781) {
            if (valor == QLatin1String("1"))
                optsisAnt(1).setValue(true);
            else if (valor == QLatin1String("0"))
                optsisAnt(0).setValue(true);
        }
        // Each row is checked against every year; a box number not in kAnios fills nothing.
        for (const Anio& a : kAnios) {
            if (casilla == a.casillaSaldo)
                TxtMonto(a.saldo).setText(basic::Format(basic::Variant(valor), kVista));
            if (casilla == a.casillaCompensacion)
                TxtMonto(a.compensacion).setText(basic::Format(basic::Variant(valor), kVista));
        }
        rs->MoveNext();
    }
    rs->Close();

    // Outside history mode, blank boxes show "0"; in history mode, blanks stay blank. Each setText
    // also runs Recalcular.
    if (!bHistorico)
        for (auto& [i, caja] : TxtMonto)
            if (sinFilas || basic::Trim(caja->Text()).isEmpty())
                caja->setText(QStringLiteral("0"));
    // Disables and greys the indices from desde to hasta inclusive; 0 to 25 covers every box.
    const auto apagar = [this](int desde, int hasta) {
        for (int i = desde; i <= hasta; ++i) {
            TxtMonto(i).setEnabled(false);
            Pintar(TxtMonto(i), ColorBoton());
        }
    };
    if (bHistorico) {
        apagar(0, 25);
        fraDeduccion->setEnabled(false);
        CmdGrabar->hide();
    }
    // With no system chosen every box stays off until an option is clicked; optsisAnt_Click then
    // enables the frame and the boxes.
    if (!optsisAnt(0).Value() && !optsisAnt(1).Value())
        apagar(0, 25);
    // Under A the 2002–2010 compensations (9–17) only get the button colour here; their enabled
    // state stays as set above.
    if (SistemaA())
        for (int i = 9; i <= 17; ++i)
            Pintar(TxtMonto(i), ColorBoton());
    HelpContextID = 1069;
    setMousePointer(0);
}

void FrmAnexo108::Form_Unload(int&)
{
    setMousePointer(0);
}

void FrmAnexo108::optsisAnt_Click(int index)
{
    fraDeduccion->setEnabled(true);
    const auto poner = [this](int i, bool abierta) {
        TxtMonto(i).setEnabled(abierta);
        Pintar(TxtMonto(i), abierta ? ColorBlanco() : ColorBoton());
    };
    // A loss for the period (107 not zero) closes the 2011–2014 compensations (19, 21, 23, 25)
    // under either system, and under B also those of 2002–2010.
    const bool conPerdida = sValor107 != 0;
    // System A keeps only 2011–2014 (18–25) open and blanks 0–17, dropping any 2002–2010 amounts.
    // Each blanking runs Recalcular through Change.
    if (index == 0) {
        for (int i = 0; i <= 25; ++i)
            poner(i, false);
        for (int i = 18; i <= 25; ++i)
            poner(i, true);
        if (conPerdida)
            for (int i : { 19, 21, 23, 25 })
                poner(i, false);
        for (int i = 0; i <= 17; ++i)
            TxtMonto(i).setText(QString());
    } else {
        for (int i = 0; i <= 25; ++i)
            poner(i, true);
        if (conPerdida)
            for (int i : { 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25 })
                poner(i, false);
    }
}

void FrmAnexo108::Recalcular()
{
    double saldos = 0;
    double compensado = 0;
    for (const Anio& a : kAnios) {
        saldos += Monto(a.saldo);
        compensado += Monto(a.compensacion);
    }
    TxtTotal->setText(basic::Format(basic::Variant(saldos), kVista));
    TxtTotalCP->setText(basic::Format(basic::Variant(compensado), kVista));

    // With net income in 106, the compensations stay editable, except under A for 2002–2010.
    // Without it, each compensation takes its balance's text and is locked: a balance of "5,000"
    // gives a compensation of "5,000".
    for (const Anio& a : kAnios) {
        ui::TextBox& caja = TxtMonto(a.compensacion);
        if (sValor106 != 0) {
            // Compensation keys 9–17 are exactly the 2002–2010 rows, so this picks the years A
            // does not carry.
            const bool deA = SistemaA() && a.compensacion <= 17;
            caja.setLocked(deA);
            Pintar(caja, deA ? ColorBoton() : ColorBlanco());
        } else {
            // No net income: nothing is compensated beyond the balance, which is taken whole.
            caja.setLocked(true);
            Pintar(caja, ColorBoton());
            caja.setText(TxtMonto(a.saldo).Text());
        }
    }
}

bool FrmAnexo108::Valida()
{
    const auto falla = [this](const QString& texto) {
        win::MsgBox(texto, win::vbCritical | win::vbOKOnly, Caption());
        setMousePointer(0);
    };
    // When the 2002–2006 balances (0–4) are all blank, Valida returns true with no other check.
    // After choosing A, which blanks 0–17, this is the path taken.
    bool vacios = true;
    for (int i = 0; i <= 4; ++i)
        vacios = vacios && basic::Trim(TxtMonto(i).Text()).isEmpty();
    if (vacios)
        return true;

    bool bien = true;
    // Years start at 2011 under A and at 2002 otherwise; the first blank balance or excessive
    // compensation shows one message and stops the loop.
    for (int k = SistemaA() ? kPrimeroA : 0; k < int(std::size(kAnios)); ++k) {
        const Anio& a = kAnios[k];
        if (basic::Trim(TxtMonto(a.saldo).Text()).isEmpty()) {
            falla(kMensajeVacio);
            bien = false;
            break;
        }
        if (Monto(a.compensacion) > Monto(a.saldo)) {
            falla(QString::fromUtf8("La Compensación de pérdidas consignadas para el año ")
                + QString::number(a.anio)
                + QString::fromUtf8(" no puede ser mayor que el saldo de pérdidas de dicho año "));
            bien = false;
            break;
        }
    }
    // Fails when the 2002 balance (index 0) is positive and the 2003 balance (index 1) is not.
    if (Monto(0) > 0 && !(Monto(1) > 0)) {
        falla(kMensaje2002);
        bien = false;
    }
    // Fails only when 106 is positive and 107 is not. For example, 106 = 1,000, a total of 1,200
    // and 107 = 0 fail. These last two checks do not stop early, so both messages can show.
    if (sValor106 > 0 && ValorMonto(TxtTotalCP->Text(), kEdicion) > sValor106 && !(sValor107 > 0)) {
        falla(kMensajeRenta);
        bien = false;
    }
    return bien;
}

void FrmAnexo108::Grabar()
{
    const QString ruc = basic::Trim(sRuc);
    const QList<basic::Variant> clave { ruc, shared::gsPeriodo, shared::gsFormulario };
    auto& db = shared::db();
    // Nothing is committed until the end; an exception from any step skips the commit and reaches
    // IntentarSQL in CmdGrabar_Click.
    jet::Transaction t(db);
    // The backup covers the same rows as the load, box 781 included, and is taken before anything
    // is deleted.
    shared::RespaldarFilas(
        QStringLiteral("DET"), kCondicion + kRango + QStringLiteral(" OR VAL(CASILLA) = 781)"), clave);
    if (iAccion == 0)
        AsegurarCabecera(sRuc);
    // Here kRango is closed by a bare parenthesis, without the box-781 clause, so the system row
    // is not deleted with the grid.
    db.Execute(QStringLiteral("DELETE FROM DET") + kClave + kRango + QLatin1Char(')'), clave);
    const auto graba = [this](int16_t casilla, int indice) {
        GrabaCasillaAsistente(Tres(casilla), TxtMonto(indice).Text(), sRuc, shared::gsPeriodo);
    };
    // 2002 to 2010 balances, then their compensations, then 2011 to 2014 row by row.
    for (int k = 0; k < kPrimeroA; ++k)
        graba(kAnios[k].casillaSaldo, kAnios[k].saldo);
    for (int k = 0; k < kPrimeroA; ++k)
        graba(kAnios[k].casillaCompensacion, kAnios[k].compensacion);
    for (int k = kPrimeroA; k < int(std::size(kAnios)); ++k) {
        graba(kAnios[k].casillaSaldo, kAnios[k].saldo);
        graba(kAnios[k].casillaCompensacion, kAnios[k].compensacion);
    }
    // No system chosen writes nothing and leaves a stored 781 as it was.
    GrabaCasillaAsistente(QStringLiteral("781"), Sistema(), sRuc, shared::gsPeriodo);
    // The header, the delete and every box write become permanent together.
    t.commit();
}

void FrmAnexo108::CmdGrabar_Click()
{
    setMousePointer(11);
    // Valida has already shown its messages and reset the pointer, so the dialog just stays open.
    if (!Valida())
        return;
    // A database failure is reported inside IntentarSQL; the dialog stays open and dTotal is left
    // as it was.
    if (!shared::IntentarSQL([this] { Grabar(); })) {
        setMousePointer(0);
        return;
    }
    IndAnexo108() = Sistema();
    // The compensation total is read back with the edit format, so "1,234" becomes 1234.
    dTotal = ValorMonto(TxtTotalCP->Text(), kEdicion);
    Unload();
}

} // namespace assistants
