/*
 * Builds and runs the "Otros Gastos" dialog for one mining concession: three amount boxes and a
 * read-only total in a grid, filled from the concession's row of TMPF947OTRGAS and written back on
 * Aceptar. While a box has focus it shows plain digits and accepts 12 of them; when it loses focus
 * the digits are grouped with commas. Every change to any box recomputes the total from the two
 * expense boxes. Form_Load and CmdGrabar_Click both find the row through sRuc and sNumLote_Con, so
 * the caller must set them before the form loads. Either button leaves its result in sTotal before
 * unloading.
 */
#include "annexes/frmMinOtros.h"

#include "annexes/MinasCajas.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "shared/BotonDialogo.h"
#include "shared/DetallesConcesion.h"
#include "shared/EnviarTab.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"
#include "shared/FilaDeclaracion.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace annexes
{

using basic::Variant;
using namespace minas;

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Column order matches the TxtMonto indices: 0 sales, 1 direct expenses, 2 indirect expenses. Both
// the load and the save rely on this order.
const char* const kColumnas[] = { "mto_ventas", "mto_gas_dir", "mto_gas_ind" };

using shared::Texto;

bool Vacia(const QString& t)
{
    return basic::Trim(t).isEmpty();
}

QString Plano(const QString& t)
{
    // Removes any grouping and keeps plain digits. A blank or all-space text gives an empty string
    // rather than a formatted zero.
    return Vacia(t) ? QString() : basic::Format(Variant(t), QStringLiteral("###########0"));
}

// An absent amount is stored as Null: the working columns take no zero-length text.
Variant Columna(const QString& t)
{
    // The amount is always stored as plain digits, never with the commas shown on screen.
    const QString p = Plano(t);
    return p.isEmpty() ? Variant::null() : Variant(p);
}

} // namespace

frmMinOtros::frmMinOtros(QWidget* parent)
    : ui::Form(parent)
{
    setControlBox(false);
    auto* raiz = new QVBoxLayout(this);
    auto* marco = new ui::Frame(this);
    raiz->addWidget(marco);
    auto* rejilla = new QGridLayout(marco);
    auto* monto = new ui::Label(marco);
    monto->setCaption(QStringLiteral("Monto"));
    QFont negrita = monto->font();
    negrita.setBold(true);
    monto->setFont(negrita);
    rejilla->addWidget(monto, 0, 1);
    const char* const etiquetas[] = { "a)\tImporte de ventas de sustancias mineras",
        "b)\tImporte de gastos atribuidos directamente.", "c)\tImporte de gastos atribuidos indirectamente." };
    for (int i = 0; i < 3; ++i) {
        auto* l = new ui::Label(marco);
        l->setCaption(u(etiquetas[i]));
        l->setFrameShape(QFrame::Box);
        auto* t = new ui::TextBox(marco);
        // The control-array index is the same index used with kColumnas.
        TxtMonto.add(i, t);
        t->setAlignment(Qt::AlignRight);
        t->setMaxLength(15);
        t->setPasteGuard(true);
        rejilla->addWidget(l, i + 1, 0);
        rejilla->addWidget(t, i + 1, 1);
        // Any box recomputes the total, including the sales box, even though sales do not enter
        // the sum.
        t->Change = [this] { Total(); };
        // While editing, the length limit of 12 matches the twelve-digit plain form.
        t->GotFocus = [t] {
            t->setMaxLength(12);
            t->setText(Plano(t->Text()));
        };
        t->LostFocus = [t] {
            // The limit is raised to 15 so that twelve digits and their three comma separators
            // fit, for example "1,234,567,890".
            t->setMaxLength(15);
            if (!Vacia(t->Text()))
                t->setText(basic::Format(Variant(t->Text()), QStringLiteral("#,###,###,##0")));
        };
        // Enter is forwarded as a Tab. The key still goes through FiltraNumero afterwards, so
        // every key, Enter included, is filtered.
        t->KeyPress = [t](int& k) {
            if (k == 13)
                shared::EnviarTab(QStringLiteral("TAB"), t);
            k = shared::goUtil.FiltraNumero(k, false);
        };
    }
    auto* lt = new ui::Label(marco);
    lt->setCaption(QStringLiteral("Total"));
    lt->setFrameShape(QFrame::Box);
    TxtTotal = new ui::TextBox(marco);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setAlignment(Qt::AlignRight);
    // The total can only be computed, never typed: the box is disabled and painted in the button
    // colour.
    TxtTotal->setEnabled(false);
    PintarFondo(*TxtTotal, ColorBoton());
    rejilla->addWidget(lt, 4, 0);
    rejilla->addWidget(TxtTotal, 4, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    CmdGrabar = shared::BotonDialogo(this, QStringLiteral("&Aceptar"));
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    cmdCancelar = shared::BotonDialogo(this, QStringLiteral("&Cancelar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botones->addWidget(CmdGrabar);
    botones->addWidget(cmdCancelar);
    raiz->addLayout(botones);
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCancelar->Click = [this] { cmdCancelar_Click(); };
}

void frmMinOtros::Form_Load()
{
    setCaption(QStringLiteral("Otros Gastos"));
    // On a sent return only indices 1 and 2, the expense boxes, are locked. Aceptar is hidden, so
    // no write can happen.
    if (bHistorico) {
        CmdGrabar->hide();
        for (int i : { 1, 2 }) {
            TxtMonto(i).setLocked(true);
            PintarFondo(TxtMonto(i), ColorBoton());
        }
    }
    QList<Variant> p;
    // Fills p with the parameters of the returned WHERE text. The same condition is rebuilt in
    // CmdGrabar_Click.
    const QString donde = shared::CondicionDetalle(shared::TipoConcesion::Mineria, sRuc, sNumLote_Con, p);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF947OTRGAS WHERE ") + donde, jet::dbOpenSnapshot, p);
    if (!rs->IsEOF()) {
        // Stored amounts are shown as their magnitude with grouping. The stored sign is dropped.
        const auto magnitud = [](const QString& t) {
            return basic::Format(Variant(std::fabs(ValorMonto(t))), QStringLiteral("#####,###,###,##0"));
        };
        for (int i = 0; i < 3; ++i) {
            const QString t = Texto(rs->Fields(QString::fromLatin1(kColumnas[i])).Value());
            // A Null or blank column leaves its box empty.
            if (Vacia(t))
                continue;
            // A loaded value may be longer than the typing limit of 15, so only the boxes that get
            // a value are widened to 17.
            TxtMonto(i).setMaxLength(17);
            TxtMonto(i).setText(magnitud(t));
        }
        // The shown total is the stored column as read, not a sum of the loaded boxes.
        const QString total = Texto(rs->Fields(QStringLiteral("mto_tot")).Value());
        if (!Vacia(total))
            TxtTotal->setText(magnitud(total));
    }
    rs->Close();
}

// The sales are no expense: only the two expense amounts make the total.
void frmMinOtros::Total()
{
    const QString d = TxtMonto(1).Text();
    const QString i = TxtMonto(2).Text();
    if (Vacia(d) && Vacia(i)) {
        TxtTotal->setText(QString());
        return;
    }
    // Each box is read as a number through ValorMonto before adding. For example, "1,200" and
    // "300" give "1,500"; an empty box adds nothing while the other has a value.
    const double total = ValorMonto(d, QStringLiteral("#########0")) + ValorMonto(i, QStringLiteral("#########0"));
    TxtTotal->setText(basic::Format(Variant(total), QStringLiteral("#,###,###,##0")));
}

void frmMinOtros::CmdGrabar_Click()
{
    // The row is found by its concession alone: after a save its annex number is the stored
    // one, which may differ from the concession's.
    QList<Variant> p;
    const QString donde = shared::CondicionDetalle(shared::TipoConcesion::Mineria, sRuc, sNumLote_Con, p);
    // The row is deleted only when all three boxes are empty, sales included.
    const bool vacio = Vacia(TxtMonto(0).Text()) && Vacia(TxtMonto(1).Text()) && Vacia(TxtMonto(2).Text());
    // The transaction is committed only after every step inside the lambda has run. When
    // IntentarSQL reports failure, the dialog stays open and sTotal is left unchanged.
    const bool grabado = shared::IntentarSQL([&] {
        jet::Transaction tx(shared::db());
        if (vacio) {
            shared::db().Execute(QStringLiteral("DELETE FROM TMPF947OTRGAS WHERE ") + donde, p);
        } else {
            auto rs = shared::db().OpenRecordset(
                QStringLiteral("SELECT * FROM TMPF947OTRGAS WHERE ") + donde, jet::dbOpenDynaset, p);
            // A new row gets its identifying columns here, with document type 6 and the RUC. An
            // existing row keeps them and only its amounts change.
            if (rs->IsEOF()) {
                rs->AddNew();
                rs->Fields(QStringLiteral("TIP_DOC_D")) = Variant(6);
                rs->Fields(QStringLiteral("DOC_ID_D")) = Variant(sRuc);
                rs->Fields(QStringLiteral("PERIODO")) = Variant(shared::gsPeriodo);
                rs->Fields(QStringLiteral("FORMULARIO")) = Variant(shared::gsFormulario);
                rs->Fields(QStringLiteral("nro_anexo")) = Variant(basic::Val(basic::Trim(sNumAnexo)));
                rs->Fields(QStringLiteral("num_conc_lote")) = Variant(sNumLote_Con);
            } else {
                rs->Edit();
            }
            for (int i = 0; i < 3; ++i)
                rs->Fields(QString::fromLatin1(kColumnas[i])) = Columna(TxtMonto(i).Text());
            // The total is stored through Columna too, so an empty total becomes Null.
            rs->Fields(QStringLiteral("mto_tot")) = Columna(TxtTotal->Text());
            rs->Update();
            rs->Close();
        }
        tx.commit();
    });
    if (!grabado)
        return;
    // The caller receives the total exactly as displayed, with grouping.
    sTotal = TxtTotal->Text();
    Unload();
}

void frmMinOtros::cmdCancelar_Click()
{
    // Cancelar reports the opening value as unsigned plain digits; for example, a TotIni of
    // "-1,500" becomes "1500".
    sTotal = Vacia(TotIni) ? QString()
                           : basic::Format(Variant(std::fabs(ValorMonto(TotIni))), QStringLiteral("###########0"));
    Unload();
}

} // namespace annexes
