// The mining annex window: its boxes, the load and save of its row, the next annex and the
// Grabar and Salir commands. Calculations and validation live in frmDetalleMinerasCalculos.cpp,
// box entry and the detail dialogs in frmDetalleMinerasCajas.cpp.
#include "annexes/frmDetalleMineras.h"

#include "annexes/MinasCajas.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextWidth.h"
#include "platform/win/MsgBox.h"
#include "shared/BotonDialogo.h"
#include "shared/DetallesConcesion.h"
#include "shared/FilaDeclaracion.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace annexes
{

using basic::Variant;
using namespace minas;

namespace
{

// Turns a literal written in UTF-8, such as the accented labels and messages, into a QString.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Every query on TMPF941MINERIA in this window shares this condition. Its three parameters are
// bound in order as sRuc, shared::gsPeriodo and shared::gsFormulario, and callers append further
// conditions after it.
const QString kDonde = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

using shared::Texto;

// Room for a name of `caracteres` capitals (the box turns letters into capitals) at their
// average width in the box's own font.
int AnchoNombre(const ui::TextBox& t, int caracteres)
{
    // The width of all 26 capitals divided by 26 gives their average width. For example, a box
    // with largo 60 gets the box's own margin (widthToShow of an empty text) plus 60 of those
    // average widths.
    const QString mayusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return t.widthToShow(QString())
        + ui::textWidth(t.font(), mayusculas) * caracteres / int(mayusculas.size());
}

// An empty box is stored as Null: the working columns take no zero-length text.
Variant TextoONulo(const QString& t)
{
    return t.isEmpty() ? Variant::null() : Variant(t);
}

} // namespace

// Builds the controls before wiring any handler, because the event hookups and the two button
// lambdas refer to the boxes, dates and buttons that CrearControles creates.
frmDetalleMineras::frmDetalleMineras(QWidget* parent)
    : ui::Form(parent)
{
    CrearControles();
    ConectarCajas();
    ConectarFechas();
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    CmdCancelar->Click = [this] { CmdCancelar_Click(); };
}

// Lays the window out from the Cajas() table. The left and right grid columns each keep their own
// next row, headings and the agreement dates are inserted before particular boxes, and each box's
// colour and lock follow its Inicio kind.
void frmDetalleMineras::CrearControles()
{
    setCaption(QStringLiteral("Mineras - Anexo"));
    setControlBox(false);
    auto* raiz = new QVBoxLayout(this);
    auto* marco = new ui::Frame(this);
    marco->setCaption(QStringLiteral("Anexo de Mineras"));
    raiz->addWidget(marco);
    auto* rejilla = new QGridLayout(marco);
    lblTab2 = new ui::Label(marco);
    lblTab2->setObjectName(QStringLiteral("lblTab2(0)"));
    rejilla->addWidget(lblTab2, 0, 0, 1, 4);

    // Next free grid row of the left (0) and right (1) side; row 0 holds the heading across all
    // four grid columns.
    int fila[2] = { 1, 1 };
    // Puts the label in grid column lado*2 and its control in the column after it, then moves that
    // side down one row. A null control leaves only the label, as the section titles do.
    const auto poner = [&](int lado, QWidget* etiqueta, QWidget* control) {
        rejilla->addWidget(etiqueta, fila[lado], lado * 2);
        if (control) // each box keeps its own width beside the wider name
            rejilla->addWidget(control, fila[lado], lado * 2 + 1, Qt::AlignLeft);
        ++fila[lado];
    };
    const auto titulo = [&](const QString& t) {
        auto* l = new ui::Label(marco);
        l->setCaption(t);
        poner(0, l, nullptr);
    };
    // The date labels go into m_etiquetasConvenio with box 4's label, so annex 0 can hide them all
    // and the next agreement annex can show them again.
    const auto fecha = [&](const char* nombre, const char* etiqueta) {
        auto* m = new ui::MaskedEdit(marco);
        m->setObjectName(QString::fromLatin1(nombre));
        auto* l = new ui::Label(marco);
        l->setCaption(u(etiqueta));
        m_etiquetasConvenio.push_back(l);
        poner(0, l, m);
        return m;
    };
    // Boxes appear in Cajas() order. The two dates go just before box 4, and the section titles go
    // before boxes 5 and 8, all in the left column.
    for (const CajaMinera& c : Cajas()) {
        if (c.indice == 4) {
            mkeFecFirma = fecha("mkeFecFirma", "Fecha de Firma del Convenio");
            mkeFecVigencia = fecha("mkeFecVigencia", "Fecha de Vigencia del Convenio");
        }
        if (c.indice == 5)
            titulo(QStringLiteral("I - BALANCE GENERAL"));
        if (c.indice == 8)
            titulo(QStringLiteral("II - ESTADO GANANCIAS Y PERDIDAS "));
        auto* t = new ui::TextBox(marco);
        txtvalor.add(c.indice, t);
        t->setMaxLength(c.largo);
        t->setPasteGuard(true);
        // Only box 1, the text name, is left-aligned and widened to its full length; every other
        // box is aligned right.
        t->setAlignment(c.indice == 1 ? Qt::AlignLeft : Qt::AlignRight);
        if (c.indice == 1)
            t->setMinimumWidth(AnchoNombre(*t, c.largo));
        auto* l = new ui::Label(marco);
        l->setCaption(u(c.etiqueta));
        if (c.indice == 4)
            m_etiquetasConvenio.push_back(l);
        poner(c.derecha ? 1 : 0, l, t);
        switch (c.inicio) {
        case Inicio::Tecleada:
            break;
        // Detail boxes are painted cyan and locked against typing, except box 13, which stays
        // unlocked.
        case Inicio::Detalle:
            PintarFondo(*t, ColorCian());
            t->setLocked(c.indice != 13);
            break;
        // Calculated boxes are both disabled and locked, Cerrada boxes are only disabled, and both
        // get the button colour.
        case Inicio::Calculada:
            t->setEnabled(false);
            t->setLocked(true);
            PintarFondo(*t, ColorBoton());
            break;
        case Inicio::Cerrada:
            t->setEnabled(false);
            PintarFondo(*t, ColorBoton());
            break;
        }
    }

    // The carry-forward frame holds option A at index 0 and B at index 1. It is hidden, so only
    // the code sets and reads these options.
    Frasistema = new ui::Frame(this);
    Frasistema->setObjectName(QStringLiteral("Frasistema"));
    auto* fs = new QHBoxLayout(Frasistema);
    auto* ls = new ui::Label(Frasistema);
    ls->setCaption(u("Seleccionar sistema de arrastre de pérdidas A o B"));
    fs->addWidget(ls);
    for (int i = 0; i < 2; ++i) {
        auto* o = new ui::OptionButton(Frasistema);
        o->setCaption(i == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        optSistema.add(i, o);
        fs->addWidget(o);
    }
    raiz->addWidget(Frasistema);
    Frasistema->hide();

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    CmdGrabar = shared::BotonDialogo(this, QStringLiteral("&Grabar"));
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdCancelar = shared::BotonDialogo(this, QStringLiteral("&Salir"));
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdCancelar);
    botones->addStretch(1);
    raiz->addLayout(botones);

    // Tab order: 0, 1, the dates, 4, 5 to 14, 16, 17 to 26, the buttons, 15, 27.
    QList<QWidget*> orden { &txtvalor(0), &txtvalor(1), mkeFecFirma, mkeFecVigencia };
    for (int i : { 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26 })
        orden << &txtvalor(i);
    orden << CmdGrabar << CmdCancelar << &txtvalor(15) << &txtvalor(27);
    // setTabOrder is applied to each consecutive pair, so the whole list becomes a single chain
    // from box 0 to box 27.
    for (int i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
}

// A modify loads the stored row. A new annex takes sNumAnexo, which arrives as the largest number
// in use, plus one: " 3" is trimmed, read as 3 and becomes "4".
void frmDetalleMineras::Form_Load()
{
    HelpContextID = 1039;
    if (!sNumConcesion.isEmpty())
        CargarConcesion();
    else
        sNumAnexo = basic::CStr(Variant(basic::Val(basic::Trim(sNumAnexo)) + 1));
    lblTab2->setCaption(QStringLiteral("Anexo ") + sNumAnexo + QStringLiteral(" Vinculadas  con Inversiones Estabilizadas"));
    // For annex 0 the number is forced to "0" after the heading has been written, and that heading
    // is then replaced.
    if (bSinConvenio) {
        sNumAnexo = QStringLiteral("0");
        lblTab2->setCaption(QStringLiteral(" Anexo de Concesiones no vinculadas con Inversiones Estabilizadas "));
    }
    // Without REI the two boxes are emptied and closed: an amount stored earlier no longer
    // counts in the concession's result and is saved empty.
    if (!bActivaRei)
        for (int i : { 11, 12 }) {
            txtvalor(i).setText(QString());
            txtvalor(i).setEnabled(false);
            PintarFondo(txtvalor(i), ColorBoton());
        }
    // Annex 0 has no agreement, so the dates, box 4 and all their labels are hidden.
    if (bSinConvenio) {
        mkeFecFirma->hide();
        mkeFecVigencia->hide();
        txtvalor(4).hide();
        for (ui::Label* l : m_etiquetasConvenio)
            l->hide();
    }
    // Detail rows are taken after loading, because TomarDetalles reads the concession number from
    // box 0, which CargarConcesion fills.
    TomarDetalles();
    // Only a new annex has its changed flag cleared here.
    if (sNumConcesion.isEmpty())
        m_cambio = false;
}

// Reads the row of sNumConcesion as a snapshot. When no row exists the boxes keep what they hold
// and box 0 stays editable.
void frmDetalleMineras::CargarConcesion()
{
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF941MINERIA") + kDonde
            + QStringLiteral(" AND nro_concesion = ?"),
        jet::dbOpenSnapshot, { sRuc, shared::gsPeriodo, shared::gsFormulario, sNumConcesion });
    if (rs->IsEOF()) {
        rs->Close();
        return;
    }
    // Box 0 shows the requested number; the loop below skips box 0, so no column is read for it.
    txtvalor(0).setText(sNumConcesion);
    const auto fecha = [&](ui::MaskedEdit* m, const char* columna) {
        const Variant v = rs->Fields(QString::fromLatin1(columna)).Value();
        // A Null or empty date shows the empty mask kFechaVacia; any other date is formatted as
        // dd/mm/yyyy.
        m->setText(v.isNull() || v.isEmpty() ? kFechaVacia : basic::Format(v, QStringLiteral("dd/mm/yyyy")));
    };
    for (const CajaMinera& c : Cajas()) {
        if (c.indice == 4)
            fecha(mkeFecFirma, "fec_firma_conv"), fecha(mkeFecVigencia, "fec_vigen_conv");
        if (c.indice == 0)
            continue;
        const QString t = Texto(rs->Fields(QString::fromLatin1(c.columna)).Value());
        // A non-empty value of Carga::Parentesis kind gets a 17-character limit, the same limit
        // SalirCaja gives a box in its bracketed form.
        if (c.carga == Carga::Parentesis && !t.isEmpty())
            txtvalor(c.indice).setMaxLength(17);
        txtvalor(c.indice).setText(Mostrar(c.carga, t));
    }
    // Only "A" or "B" selects an option; any other value leaves both options as they were.
    const QString sistema = Texto(rs->Fields(QStringLiteral("ind_sistema")).Value());
    if (sistema == QLatin1String("A"))
        optSistema(0).setValue(true);
    else if (sistema == QLatin1String("B"))
        optSistema(1).setValue(true);
    // The number of a loaded concession cannot be edited: box 0 is disabled and greyed.
    txtvalor(0).setEnabled(false);
    PintarFondo(txtvalor(0), ColorBoton());
    rs->Close();
}

// The whole write runs inside shared::IntentarSQL and one transaction. The returned value is
// IntentarSQL's result.
bool frmDetalleMineras::GrabarConcesion()
{
    return shared::IntentarSQL([this] {
        jet::Transaction tx(shared::db());
        // A stored row is found by its number; a new one (or one no longer there) is added.
        auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF941MINERIA") + kDonde
                + QStringLiteral(" AND nro_concesion = ?"),
            jet::dbOpenDynaset, { sRuc, shared::gsPeriodo, shared::gsFormulario, sNumConcesion });
        if (rs->IsEOF()) {
            rs->AddNew();
            // The key columns, the annex number (trimmed, then read as a number) and the
            // concession number from box 0 are set only when a row is added. An edited row keeps
            // its own values.
            rs->Fields(QStringLiteral("TIP_DOC_D")) = Variant(6);
            rs->Fields(QStringLiteral("DOC_ID_D")) = Variant(sRuc);
            rs->Fields(QStringLiteral("PERIODO")) = Variant(shared::gsPeriodo);
            rs->Fields(QStringLiteral("FORMULARIO")) = Variant(shared::gsFormulario);
            rs->Fields(QStringLiteral("nro_anexo")) = Variant(basic::Val(basic::Trim(sNumAnexo)));
            rs->Fields(QStringLiteral("nro_concesion")) = Variant(txtvalor(0).Text());
        } else {
            rs->Edit();
        }
        // Stores "A" or "B" by the selected option, or Null when neither is set.
        rs->Fields(QStringLiteral("ind_sistema")) = TextoONulo(optSistema(0).Value() ? QStringLiteral("A")
                : optSistema(1).Value()                                              ? QStringLiteral("B")
                                                                                     : QString());
        const auto fecha = [](const ui::MaskedEdit* m) {
            const QString t = m->Text();
            // The empty mask, or any text that is not a date, is stored as Null.
            return t == kFechaVacia || !basic::IsDate(Variant(t)) ? Variant::null() : Variant::fromDate(basic::CDate(Variant(t)));
        };
        rs->Fields(QStringLiteral("fec_firma_conv")) = fecha(mkeFecFirma);
        rs->Fields(QStringLiteral("fec_vigen_conv")) = fecha(mkeFecVigencia);
        // Each box except 0 is written through Guardar from its current text, and an empty result
        // becomes Null.
        for (const CajaMinera& c : Cajas())
            if (c.indice != 0)
                rs->Fields(QString::fromLatin1(c.columna)) = TextoONulo(Guardar(c.indice, txtvalor(c.indice).Text()));
        rs->Fields(QStringLiteral("cNumero")) = Variant(QStringLiteral("000000"));
        rs->Update();
        rs->Close();
        tx.commit();
    });
}

// The check uses the text of box 0, not sNumConcesion, so it covers a number just typed for a new
// concession.
bool frmDetalleMineras::ExisteConcesion() const
{
    return shared::NumeroConcesionEnUso(sRuc, txtvalor(0).Text());
}

// An agreement annex moves on to the next number. Annex 0 does not count up; it is followed by the
// first number above the largest in use, and the dates, box 4 and their labels are shown and
// enabled again.
void frmDetalleMineras::PrepararSiguienteAnexo()
{
    if (sNumAnexo != QLatin1String("0"))
        sNumAnexo = basic::CStr(Variant(basic::Val(basic::Trim(sNumAnexo)) + 1));
    if (sNumAnexo == QLatin1String("0")) {
        // After annex 0 the agreements follow, numbered above the largest in use.
        sNumAnexo = QString::number(shared::MayorAnexo(shared::TipoConcesion::Mineria, sRuc) + 1);
        for (ui::MaskedEdit* m : { mkeFecFirma, mkeFecVigencia }) {
            m->setEnabled(true);
            PintarFondo(*m, Qt::white);
            m->show();
        }
        txtvalor(4).setEnabled(true);
        PintarFondo(txtvalor(4), Qt::white);
        txtvalor(4).show();
        for (ui::Label* l : m_etiquetasConvenio)
            l->show();
        bSinConvenio = false;
    }
    // m_limpiando stays true for the whole clearing: every box, both dates and the carry-forward
    // options.
    m_limpiando = true;
    for (const auto& [i, t] : txtvalor)
        t->setText(QString());
    mkeFecFirma->setText(kFechaVacia);
    mkeFecVigencia->setText(kFechaVacia);
    lblTab2->setCaption(QStringLiteral("Anexo ") + sNumAnexo + QStringLiteral(" vinculadas con Inversiones estabilizadas."));
    txtvalor(0).setEnabled(true);
    PintarFondo(txtvalor(0), Qt::white);
    // The carry-forward options are cleared and disabled along with their frame.
    for (int i = 0; i < 2; ++i) {
        optSistema(i).setValue(false);
        optSistema(i).setEnabled(false);
    }
    Frasistema->setEnabled(false);
    m_limpiando = false;
    m_cambio = false;
    // Retakes the detail snapshot; for a new concession (iAccion 1) this only empties it.
    TomarDetalles();
}

// Validation comes first. A modify saves and closes only when the save succeeds. A new concession
// is refused when its number is in use; otherwise it is saved, the window is readied for the next
// annex, and box 0 gets the focus when it is enabled.
void frmDetalleMineras::CmdGrabar_Click()
{
    if (!ValidarConcesion())
        return;
    setMousePointer(11);
    if (iAccion != 1) {
        const bool grabado = GrabarConcesion();
        setMousePointer(0);
        if (grabado)
            Unload();
        return;
    }
    if (ExisteConcesion()) {
        setMousePointer(0);
        win::MsgBox(u("Ya se registró esta concesión."), win::vbCritical, Caption());
        return;
    }
    if (GrabarConcesion()) {
        PrepararSiguienteAnexo();
        if (txtvalor(0).Enabled())
            txtvalor(0).SetFocus();
    }
    setMousePointer(0);
}

// With no change the window just closes. Otherwise Cancel stays in the window, No restores the
// detail rows and closes, and Yes goes through Grabar's checks and closes only when the save
// succeeds.
void frmDetalleMineras::CmdCancelar_Click()
{
    if (!m_cambio) {
        Unload();
        return;
    }
    const int r = win::MsgBox(u("¿El formulario ha sido modificado, desea guardar los cambios?"),
        win::vbYesNoCancel | win::vbQuestion, Caption());
    if (r == win::vbCancel)
        return;
    if (r == win::vbNo) {
        DeshacerDetalles();
        Unload();
        return;
    }
    if (!ValidarConcesion())
        return;
    // A new concession is refused here too when its number is in use.
    if (iAccion == 1 && ExisteConcesion()) {
        win::MsgBox(u("Ya se registró esta concesión."), win::vbCritical, Caption());
        return;
    }
    setMousePointer(11);
    const bool grabado = GrabarConcesion();
    setMousePointer(0);
    if (grabado)
        Unload();
}

// The detail rows of the concession as they are now (its number: box 0 of a stored row, or
// none yet for a new one).
void frmDetalleMineras::TomarDetalles()
{
    // Cleared first, so a new concession, or one with no number yet, keeps no rows from an earlier
    // annex.
    m_detalles.clear();
    const QString numero = txtvalor(0).Text();
    if (iAccion == 1 || numero.isEmpty())
        return;
    // One CopiaFilas per detail table, each built from the condition that CondicionDetalle
    // produces for this taxpayer and number, with its parameters placed in p.
    for (const QString& tabla : shared::TablasDetalle(shared::TipoConcesion::Mineria)) {
        QList<Variant> p;
        const QString donde = shared::CondicionDetalle(shared::TipoConcesion::Mineria, sRuc, numero, p);
        m_detalles.push_back(shared::CopiaFilas::Tomar(tabla, donde, p));
    }
}

// Leaving without saving: a stored concession gets its detail rows back as they were; a new
// one loses those written for it, unless its number belongs to a concession or block of
// the return (whose rows are never touched).
void frmDetalleMineras::DeshacerDetalles()
{
    const QString numero = txtvalor(0).Text();
    (void)shared::IntentarSQL([&] {
        jet::Transaction tx(shared::db());
        if (iAccion != 1) {
            for (const shared::CopiaFilas& c : m_detalles)
                c.Reponer();
        } else if (!numero.isEmpty() && !ExisteConcesion()) {
            shared::BorrarDetallesConcesion(shared::TipoConcesion::Mineria, sRuc, numero);
        }
        tx.commit();
    });
}

} // namespace annexes
