/*
 * Shows twelve monthly bases in a grid with a read-only running total, reads them from
 * TMPF945DETBAS when the form loads, and writes or deletes them on Aceptar. kLinea is the row
 * filter that reading, writing and deleting all use, and each of them passes its five values in
 * the same order. m_totalGuardado is summed while loading and is what Cancelar hands back.
 * m_saliendo marks an exit that has already begun, so that Form_QueryUnload lets the Unload go
 * through.
 */
#include "assistants/frmExesoRem.h"

#include "assistants/PiezasAsistente.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/EnviarTab.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace assistants
{

namespace
{

// Month m (1 to 12) takes its label from index m - 1.
const char* const kMeses[] = { "ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO",
    "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE" };

// TIP_DOC_D is fixed at 6, so callers bind only the five values that follow: RUC, period, form,
// cas_adi and cas_det, in that order.
const QString kLinea
    = QStringLiteral("TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND CAS_ADI=? AND CAS_DET=?");

// The key columns of a new monthly row, in the order of the key; Semana last.
const QStringList kColumnas { QStringLiteral("Doc_id_d"), QStringLiteral("periodo"),
    QStringLiteral("Formulario"), QStringLiteral("cas_adi"), QStringLiteral("cas_det"),
    QStringLiteral("Semana") };

} // namespace

frmExesoRem::frmExesoRem(QWidget* parent)
    : ui::Form(parent)
    , TxtMontoBase(QStringLiteral("TxtMontoBase"))
{
    // The grid, the buttons and the event wiring are all built here, before the opener sets the
    // public fields that Form_Load reads.
    construir();
}

void frmExesoRem::construir()
{
    setCaption(QStringLiteral("Detalle de la Casilla 103"));
    lbltitulo = Etiqueta(this, QString());
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(Etiqueta(this, QStringLiteral("MES")), 0, 0);
    grid->addWidget(Etiqueta(this, QStringLiteral("BASE CONTABLE")), 0, 1);
    // Control-array index m is grid row m, so row 0 holds the headings and row 13 the total.
    for (int m = 1; m <= 12; ++m) {
        grid->addWidget(Etiqueta(this, QString::fromLatin1(kMeses[m - 1])), m, 0);
        auto* t = CajaMonto(this);
        t->setPasteGuard(true);
        TxtMontoBase.add(m, t);
        grid->addWidget(t, m, 1);
    }
    grid->addWidget(Etiqueta(this, QStringLiteral("TOTAL")), 13, 0);
    TxtTotal = CajaMonto(this);
    TxtTotal->setEnabled(false);
    Pintar(*TxtTotal, ColorBoton());
    grid->addWidget(TxtTotal, 13, 1);

    auto* botones = FilaBotones(this, CmdGrabar, cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lbltitulo);
    l->addLayout(grid);
    l->addLayout(botones);

    // Emptying any month blanks the total, even when other months still hold values; the next
    // focus or key press computes it again.
    TxtMontoBase.on(&ui::TextBox::Change,
        [this](int m) { TxtTotal->setText(TxtMontoBase(m).Text().isEmpty() ? QString() : CalcularMonto()); });
    TxtMontoBase.on(&ui::TextBox::GotFocus, [this](int) { TxtTotal->setText(CalcularMonto()); });
    // Enter moves focus on as Tab does, and the key is then filtered so that only numeric input
    // gets through.
    TxtMontoBase.on(&ui::TextBox::KeyPress, [this](int m, int& tecla) {
        if (tecla == 13)
            shared::EnviarTab(QStringLiteral("TAB"), &TxtMontoBase(m));
        tecla = shared::goUtil.FiltraNumero(tecla, false, 0, 0);
        TxtTotal->setText(CalcularMonto());
    });
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCerrar->Click = [this] { Cancelar(); };
}

void frmExesoRem::Form_Load()
{
    // Any other box keeps the caption set in construir.
    if (sCasilla == QLatin1String("731"))
        setCaption(QStringLiteral("Exceso de gastos recreativos "));
    else if (sCasilla == QLatin1String("539"))
        setCaption(QStringLiteral("Exceso de remuneraciones al Directorio "));
    CargaBaseMensual();
    // In history mode the bases can be viewed but not saved.
    if (bHistorico)
        CmdGrabar->hide();
    HelpContextID = 1069;
}

void frmExesoRem::CargaBaseMensual()
{
    // Reset before summing, so only the rows read now make up what Cancelar returns.
    m_totalGuardado = 0;
    // Here sNumAnexo is bound untrimmed, while GrabaBaseMensual trims it. The sTipo filter means
    // that only months of this kind are shown and counted.
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF945DETBAS WHERE ") + kLinea
            + QStringLiteral(" AND tipo=? ORDER BY mes_base"),
        jet::dbOpenSnapshot,
        { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario, sNumAnexo, sCasilla, sTipo });
    while (!rs->IsEOF()) {
        const int m = int(basic::Val(TextoCampo(rs->Fields(QStringLiteral("mes_base")).Value())));
        const QString base = TextoCampo(rs->Fields(QStringLiteral("mto_base_mes")).Value());
        // Rows whose mes_base is outside 1 to 12 have no box and are left out of both the grid and
        // the saved total.
        if (m >= 1 && m <= 12) {
            TxtMontoBase(m).setText(base);
            m_totalGuardado += basic::Val(base);
        }
        rs->MoveNext();
    }
    rs->Close();
}

QString frmExesoRem::CalcularMonto() const
{
    double suma = 0;
    for (int m = 1; m <= 12; ++m)
        suma += basic::Val(
            basic::Format(basic::Variant(TxtMontoBase(m).Text()), QStringLiteral("#########0")));
    // The sign is dropped: months of -500 and 200 give "300", and twelve months of 1000 give
    // "12,000".
    return basic::Format(basic::Variant(std::abs(suma)), QStringLiteral("#,###,###,##0"));
}

bool frmExesoRem::TodosVacios() const
{
    for (int m = 1; m <= 12; ++m)
        if (!basic::Trim(TxtMontoBase(m).Text()).isEmpty())
            return false;
    return true;
}

bool frmExesoRem::Valida()
{
    if (TodosVacios())
        return true;
    // Reached only when at least one month is filled, so any blank month breaks the all-or-none
    // rule.
    for (int m = 1; m <= 12; ++m)
        if (basic::Trim(TxtMontoBase(m).Text()).isEmpty()) {
            win::MsgBox(
                QStringLiteral("Debe ingresar la base contable para todos los meses"), win::vbCritical);
            return false;
        }
    return true;
}

void frmExesoRem::GrabaBaseMensual()
{
    auto& db = shared::db();
    const QString ruc = basic::Trim(sRuc);
    const QList<basic::Variant> linea { ruc, shared::gsPeriodo, shared::gsFormulario, basic::Trim(sNumAnexo),
        sCasilla };
    // The delete, or every month's write, is committed together at the end.
    jet::Transaction t(db);
    // Every month blank: the line has no monthly base of this kind any more.
    if (TodosVacios()) {
        // Only this kind's rows are deleted; rows of the line with another tipo stay.
        db.Execute(
            QStringLiteral("DELETE FROM TMPF945DETBAS WHERE ") + kLinea + QStringLiteral(" AND tipo=?"),
            QList<basic::Variant>(linea) << sTipo);
        t.commit();
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        const QString base = TxtMontoBase(m).Text();
        // Valida allows no blanks at this point, so this skip does nothing when the save starts
        // from CmdGrabar_Click.
        if (basic::Trim(base).isEmpty())
            continue;
        // The lookup has no tipo filter, so the line's Semana 0 row for month m is reused whatever
        // its kind. A new row gets the key values of linea plus 0, in the order of kColumnas.
        auto rs = FilaParaGrabar(db,
            QStringLiteral("SELECT * FROM TMPF945DETBAS WHERE ") + kLinea
                + QStringLiteral(" AND Semana=0 AND mes_base=?"),
            QList<basic::Variant>(linea) << m, kColumnas, QList<basic::Variant>(linea) << 0);
        // Writing tipo turns a reused row into a row of this kind.
        rs->Fields(QStringLiteral("tipo")) = sTipo;
        rs->Fields(QStringLiteral("mto_base_mes"))
            = basic::Format(basic::Variant(base), QStringLiteral("#########0"));
        rs->Fields(QStringLiteral("mes_base")) = m;
        rs->Fields(QStringLiteral("cNumero")) = QStringLiteral("0");
        rs->Update();
        rs->Close();
    }
    t.commit();
}

void frmExesoRem::CmdGrabar_Click()
{
    if (!Valida())
        return;
    // If the write fails the dialog stays open and sTotalBase is left unchanged.
    if (!shared::IntentarSQL([this] { GrabaBaseMensual(); }))
        return;
    // An all-blank save hands back "" rather than the "0" that CalcularMonto would show.
    sTotalBase = TodosVacios() ? QString() : TxtTotal->Text();
    // Set before Unload so that Form_QueryUnload does not turn this exit into a Cancelar.
    m_saliendo = true;
    Unload();
}

void frmExesoRem::Cancelar()
{
    // A mask made only of # gives plain digits with no separators, unlike the total shown on
    // screen.
    sTotalBase = basic::Format(basic::Variant(m_totalGuardado), QStringLiteral("################"));
    m_saliendo = true;
    Unload();
}

// The close box leaves as Cancelar does: the line keeps the base its stored months give.
void frmExesoRem::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close from the close box, with no exit already under way, is stopped and sent through
    // Cancelar. Cancelar then sets m_saliendo, so its own Unload passes.
    if (unloadMode == ui::vbFormControlMenu && !m_saliendo) {
        cancel = 1;
        Cancelar();
    }
}

} // namespace assistants
