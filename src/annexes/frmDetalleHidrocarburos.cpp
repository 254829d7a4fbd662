/*
 * Builds and runs the annex for one hydrocarbons block, a row of TMPF921HIDROCAR, directly on
 * ui::Form. construir lays out one TxtValor box for each entry of CajasHidrocarburos, plus two
 * date masks and the A/B loss-carry options. Form_Load either loads the row named by sNumLote or
 * picks the next free annex number. The focus handlers switch each box between a bare number for
 * editing and a formatted display. Assistant boxes open sub-dialogs through AbrirAsistente, which
 * ties detail rows to the block number in m_loteConDetalle. Saving runs GrabaRegistro inside a
 * transaction, and leaving without saving deletes detail rows that no saved block will own.
 * bCargando and bModificado are shared by every handler.
 */
#include "annexes/frmDetalleHidrocarburos.h"

#include "annexes/CajasHidrocarburos.h"
#include "shared/DetallesConcesion.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/BotonDialogo.h"
#include "shared/EnviarTab.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/FilaDeclaracion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace annexes
{

namespace
{

const QString kFechaVacia = QStringLiteral("__/__/____");
const QString kTabla = QStringLiteral("TMPF921HIDROCAR");
// The parameters are the RUC, the period and the form, in that order. The load and save queries
// append nro_lote as a fourth parameter.
const QString kClave = QStringLiteral("TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using shared::Texto;

// The detail tables whose rows belong to a block through num_conc_lote.
const char* const kTablasDetalle[] = { "TMPF941ADMINH", "TMPF941DEMINH", "TMPF923OTRAS", "TMPF921DISLEG" };

} // namespace

// Sets the base colour for both the active and disabled states, and copies the active text colour
// into the disabled state. A disabled box therefore keeps readable text on the chosen background.
void PintarFondo(QWidget& w, const QColor& fondo)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Disabled, QPalette::Base, fondo);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    w.setPalette(p);
}

QColor FondoBlanco()
{
    return QColor(255, 255, 255);
}

QColor FondoCian()
{
    return QColor(0, 255, 255);
}

// The default button colour marks calculated boxes and disabled boxes.
QColor FondoBoton()
{
    return QPalette().color(QPalette::Button);
}

frmDetalleHidrocarburos::frmDetalleHidrocarburos(QWidget* parent)
    : ui::Form(parent)
    , TxtValor(QStringLiteral("TxtValor"))
    , optSistema(QStringLiteral("optSistema"))
    , lblTab2(QStringLiteral("lblTab2"))
{
    construir();
}

void frmDetalleHidrocarburos::construir()
{
    setCaption(QStringLiteral("Hidrocarburos - Anexo"));
    setControlBox(false);

    auto* marco = new ui::Frame(this);
    marco->setObjectName(QStringLiteral("frame1(7)"));
    marco->setCaption(QStringLiteral("Anexo de Hidrocarburos"));
    auto* rejilla = new QGridLayout(marco);
    rejilla->setVerticalSpacing(1);
    rejilla->setContentsMargins(6, 2, 6, 2);
    lblTab2.add(0, new ui::Label(this));

    QWidget* anterior = nullptr;
    // Each widget passed in follows the previous one in tab order, so focus moves in the order the
    // widgets are chained.
    const auto enCadena = [&anterior](QWidget* w) {
        if (anterior)
            QWidget::setTabOrder(anterior, w);
        anterior = w;
    };
    const auto etiqueta = [&](const QString& texto, int fila, int col) {
        auto* l = new ui::Label(marco);
        l->setCaption(texto);
        l->setWordWrap(true);
        l->setMaximumWidth(330);
        rejilla->addWidget(l, fila, col);
    };
    const auto titulo = [&](const char* texto, int fila) {
        auto* l = new ui::Label(marco);
        l->setCaption(u(texto));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        rejilla->addWidget(l, fila, 0, 1, 2);
    };
    // Each mask starts as the empty pattern, takes the next grid row in column 1, and joins the
    // tab chain.
    const auto fecha = [&](const char* nombre, const char* texto, int fila) {
        auto* m = new ui::MaskedEdit(marco);
        m->setObjectName(QString::fromLatin1(nombre));
        m->setText(kFechaVacia);
        etiqueta(u(texto), fila, 0);
        rejilla->addWidget(m, fila, 1);
        enCadena(m);
        return m;
    };

    int fila = 0;
    // The box order comes from CajasHidrocarburos. The two dates go before box 4, and the section
    // titles go before boxes 5 and 8.
    for (const CajaHidrocarburo& c : CajasHidrocarburos()) {
        if (c.indice == 4) {
            mkeFecFirma = fecha("mkeFecFirma", "Fecha de Firma del Convenio", fila++);
            mkeFecVigencia = fecha("mkeFecVigencia", "Fecha de Vigencia del Convenio", fila++);
        }
        if (c.indice == 5)
            titulo("I - BALANCE GENERAL", fila++);
        if (c.indice == 8)
            titulo("II - ESTADO GANANCIAS Y PERDIDAS ", fila++);
        // From box 14 on, boxes go into grid columns 2–3 starting again at row 1. Only the first
        // column is pushed down by the dates and titles.
        if (c.indice == 14)
            fila = 1; // the second column, beside the first
        const int col = c.indice >= 14 ? 2 : 0;
        auto* caja = new ui::TextBox(marco);
        caja->setPasteGuard(true);
        caja->setMaxLength(12);
        if (c.vista != Vista::TalCual)
            caja->setAlignment(Qt::AlignRight);
        // Assistant boxes are locked and cyan, calculated boxes are locked and button-coloured,
        // and all other boxes are white and typed into.
        if (c.entrada == Entrada::Asistente) {
            caja->setLocked(true);
            PintarFondo(*caja, FondoCian());
        } else if (c.entrada == Entrada::Calculada) {
            caja->setLocked(true);
            PintarFondo(*caja, FondoBoton());
        } else {
            PintarFondo(*caja, FondoBlanco());
        }
        TxtValor.add(c.indice, caja);
        etiqueta(u(c.caption), fila, col);
        rejilla->addWidget(caja, fila++, col + 1);
        enCadena(caja);
        const int i = c.indice;
        // The handlers capture the box index, so one set of methods serves every box.
        caja->GotFocus = [this, i] { GotFocus(i); };
        caja->LostFocus = [this, i] { LostFocus(i); };
        caja->KeyPress = [this, i](int& k) { KeyPress(i, k); };
        caja->Change = [this, i] { Change(i); };
        if (c.entrada == Entrada::Asistente)
            caja->DblClick = [this, i] { AbrirAsistente(i); };
    }
    // These boxes are disabled and greyed but keep their text.
    for (int i : { 15, 16, 23, 24 })
        Deshabilitar(i, false);
    // Boxes 0, 1 and 4 hold text and keep these limits. GotFocus and LostFocus apply the same
    // values again.
    TxtValor(0).setMaxLength(15);
    TxtValor(1).setMaxLength(40);
    TxtValor(4).setMaxLength(2);
    for (ui::MaskedEdit* m : { mkeFecFirma, mkeFecVigencia }) {
        // Enter moves focus on and is swallowed.
        m->KeyPress = [m](int& k) {
            if (k == 13) {
                shared::EnviarTab(QStringLiteral("TAB"), m);
                k = 0;
            }
        };
        // Only the validity date is flagged, so only it can lead to SistemaPerdida.
        m->Change = [this, m] { CambioFecha(*m, m == mkeFecVigencia); };
    }

    fraSistema = new ui::Frame(marco);
    fraSistema->setObjectName(QStringLiteral("fraSistema"));
    auto* sistema = new QHBoxLayout(fraSistema);
    sistema->addWidget(new ui::Label(fraSistema));
    // The label is read back from the layout as its first item so its caption can be set.
    static_cast<ui::Label*>(sistema->itemAt(0)->widget())
        ->setCaption(u("Seleccionar sistema de arrastre de pérdidas A o B"));
    for (int k = 0; k < 2; ++k) {
        auto* o = new ui::OptionButton(fraSistema);
        o->setCaption(k == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        optSistema.add(k, o);
        sistema->addWidget(o);
        // Choosing either system counts as an edit.
        o->Click = [this] { bModificado = true; };
    }
    // The system choice goes one row below the last box, across the second column pair.
    rejilla->addWidget(fraSistema, fila + 1, 2, 1, 2);
    OfrecerSistema(false);

    CmdGrabar = shared::BotonDialogo(this, QStringLiteral("&Grabar"));
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdCancelar = shared::BotonDialogo(this, QStringLiteral("&Salir"));
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    enCadena(CmdGrabar);
    enCadena(CmdCancelar);
    // The options come last in the tab chain, after both buttons.
    enCadena(&optSistema(0));
    enCadena(&optSistema(1));
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    CmdCancelar->Click = [this] { CmdCancelar_Click(); };

    auto* botones = new QHBoxLayout;
    botones->addWidget(&lblTab2(0));
    botones->addStretch(1);
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addLayout(botones);
    // Shown whole: a dialog left to size itself would be kept to two thirds of the screen.
    setMinimumSize(sizeHint());
}

// --- opening and closing ---

void frmDetalleHidrocarburos::Form_Load()
{
    // The flag stays set for the whole load and for the emptying of boxes that do not apply.
    bCargando = true;
    HelpContextID = 1039;
    // A block number means an existing block is being opened. Without one, the block is new and
    // gets the next free annex.
    if (!sNumLote.isEmpty())
        CargaRegistro();
    else
        sNumAnexo = AnexoLibre(sNumAnexo);
    lblTab2(0).setCaption(QStringLiteral("Anexo ") + sNumAnexo);
    // Boxes that do not apply to this return are emptied after the load: an amount stored
    // earlier no longer counts in the block's result and is saved empty.
    if (!bActivaRei) {
        Deshabilitar(11, true);
        Deshabilitar(12, true);
    }
    if (!bActivaPerdOtrCont)
        Deshabilitar(17, true);
    bCargando = false;
}

QString frmDetalleHidrocarburos::AnexoLibre(const QString& anexo) const
{
    // For example, with anexo "3" the start is 4. If the highest stored nro_anexo for this RUC,
    // period and form is 5, the result is 6 instead.
    double siguiente = basic::Val(basic::Trim(anexo)) + 1;
    // After a delete the count of listed blocks may name an annex still in use.
    const auto filas = shared::db().QueryRaw(QStringLiteral("SELECT MAX(CAST(nro_anexo AS INTEGER)) FROM ")
            + kTabla + QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario });
    // The maximum is null when no block is stored yet, and then the count-based number is kept.
    if (!filas.isEmpty() && !filas.first().isEmpty() && !filas.first().first().isNull())
        siguiente = std::max(siguiente, basic::CDbl(filas.first().first()) + 1);
    return basic::CStr(basic::Variant(siguiente));
}

void frmDetalleHidrocarburos::CargaRegistro()
{
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM ") + kTabla + QStringLiteral(" WHERE ")
            + kClave + QStringLiteral(" AND nro_lote=?"),
        jet::dbOpenSnapshot, { sRuc, shared::gsPeriodo, shared::gsFormulario, sNumLote });
    if (!rs->IsEOF()) {
        // Box 0 shows the number the dialog was opened with, not a column value.
        TxtValor(0).setText(sNumLote);
        TxtValor(1).setText(Texto(rs->Fields(QStringLiteral("des_activ_rel")).Value()));
        for (const auto& [m, col] :
            { std::pair { mkeFecFirma, "fec_firma_conv" }, { mkeFecVigencia, "fec_vigen_conv" } }) {
            const basic::Variant v = rs->Fields(QString::fromLatin1(col)).Value();
            // A null or empty date leaves the mask empty. Otherwise the date is shown as
            // dd/mm/yyyy.
            m->setText(
                v.isNull() || v.isEmpty() ? kFechaVacia : basic::Format(v, QStringLiteral("dd/mm/yyyy")));
        }
        for (const CajaHidrocarburo& c : CajasHidrocarburos()) {
            // Boxes below 4 are handled above or not loaded from columns.
            if (c.indice < 4)
                continue;
            const QString v = Texto(rs->Fields(QString::fromLatin1(c.columna)).Value());
            ui::TextBox& caja = TxtValor(c.indice);
            if (v.isEmpty()) {
                caja.setText(QString());
            } else if (c.vista == Vista::Parentesis || (c.vista == Vista::PorSigno && c.indice == 7)) {
                const double n = basic::Val(basic::Format(basic::Variant(v), QStringLiteral("###########0")));
                caja.setMaxLength(17);
                caja.setText(c.vista == Vista::PorSigno && n >= 0
                        ? basic::Format(basic::Variant(n), QStringLiteral("#######,###,###,##0"))
                        : basic::Format(basic::Variant(std::abs(n)), QStringLiteral("(#####,###,###,##0)")));
            } else {
                caja.setText(v);
            }
        }
        const QString sistema = Texto(rs->Fields(QStringLiteral("ind_sistema")).Value());
        optSistema(0).setValue(sistema == QLatin1String("A"));
        optSistema(1).setValue(sistema == QLatin1String("B"));
    }
    rs->Close();
    // Once the block is loaded its number cannot be edited, because the detail rows depend on it.
    Deshabilitar(0, false);
}

bool frmDetalleHidrocarburos::ExisteRegistro() const
{
    // A block number may not repeat a block's, nor a concession's.
    return shared::NumeroConcesionEnUso(sRuc, TxtValor(0).Text());
}

void frmDetalleHidrocarburos::GrabaRegistro()
{
    auto& db = shared::db();
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + kTabla + QStringLiteral(" WHERE ") + kClave
            + QStringLiteral(" AND nro_lote=?"),
        jet::dbOpenDynaset, { sRuc, shared::gsPeriodo, shared::gsFormulario, sNumLote });
    // Only a new row receives the key columns. An existing row is edited in place, keeping its
    // annex and block number.
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("Doc_id_d")) = sRuc;
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("nro_anexo")) = basic::Trim(sNumAnexo);
        rs->Fields(QStringLiteral("nro_lote")) = TxtValor(0).Text();
    } else {
        rs->Edit();
    }
    // If neither option is chosen, an empty string is stored.
    rs->Fields(QStringLiteral("ind_sistema")) = optSistema(0).Value() ? QStringLiteral("A")
        : optSistema(1).Value()                                       ? QStringLiteral("B")
                                                                      : QString();
    rs->Fields(QStringLiteral("des_activ_rel")) = TxtValor(1).Text();
    for (const auto& [m, col] :
        { std::pair { mkeFecFirma, "fec_firma_conv" }, { mkeFecVigencia, "fec_vigen_conv" } })
        rs->Fields(QString::fromLatin1(col))
            = m->Text() == kFechaVacia ? basic::Variant::null() : basic::Variant(m->Text());
    for (const CajaHidrocarburo& c : CajasHidrocarburos()) {
        if (c.indice < 4)
            continue;
        const QString t = TxtValor(c.indice).Text();
        // Box 25 keeps two decimals and every other amount is written whole. An empty box stores
        // an empty string.
        const QString patron
            = c.indice == 25 ? QStringLiteral("##0.00") : QStringLiteral("################0");
        rs->Fields(QString::fromLatin1(c.columna))
            = t.isEmpty() ? QString() : basic::Format(basic::Variant(t), patron);
    }
    rs->Fields(QStringLiteral("cNumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
}

bool frmDetalleHidrocarburos::Grabar()
{
    // Grabar returns whatever IntentarSQL reports. The commit is reached only after GrabaRegistro
    // returns.
    return shared::IntentarSQL([this] {
        jet::Transaction t(shared::db());
        GrabaRegistro();
        t.commit();
    });
}

void frmDetalleHidrocarburos::LimpiaCampos()
{
    // The flag stays set while the boxes are emptied and is cleared afterwards, along with the
    // modified mark.
    bCargando = true;
    for (const CajaHidrocarburo& c : CajasHidrocarburos())
        TxtValor(c.indice).setText(QString());
    mkeFecFirma->setText(kFechaVacia);
    mkeFecVigencia->setText(kFechaVacia);
    Habilitar(0);
    // The annex number moves on from the block just saved.
    sNumAnexo = AnexoLibre(sNumAnexo);
    lblTab2(0).setCaption(QStringLiteral("Anexo ") + sNumAnexo);
    bCargando = false;
    bModificado = false;
    OfrecerSistema(false);
}

void frmDetalleHidrocarburos::CmdGrabar_Click()
{
    if (!ValidaDatos())
        return;
    setMousePointer(11);
    // iAccion 1 is a new block: a repeated number is rejected, otherwise the block is saved and
    // the form is emptied for the next one. Any other action saves and closes.
    if (iAccion != 1) {
        if (Grabar())
            Unload();
    } else if (ExisteRegistro()) {
        setMousePointer(0);
        Falla(u("Ya se registró este lote."), nullptr);
    } else if (Grabar()) {
        // This is cleared before the form is emptied, so a later exit does not delete the details
        // of the block just saved.
        m_loteConDetalle.clear();
        LimpiaCampos();
        if (TxtValor(0).isEnabled())
            TxtValor(0).SetFocus();
    }
    setMousePointer(0);
}

void frmDetalleHidrocarburos::CmdCancelar_Click()
{
    if (!bModificado) {
        // With no edits, the only cleanup is removing detail rows tied to a new block that was
        // never saved.
        if (m_loteConDetalle.isEmpty() || shared::IntentarSQL([this] { BorrarDetalleNuevo(); }))
            Unload();
        return;
    }
    const int r = win::MsgBox(u("¿El formulario ha sido modificado, desea guardar los cambios?"),
        win::vbYesNoCancel | win::vbQuestion, Caption());
    if (r == win::vbCancel)
        return;
    if (r == win::vbNo) {
        const bool hecho = shared::IntentarSQL([this] {
            jet::Transaction t(shared::db());
            // Answering No to a new block deletes all of its detail rows. Answering No to a modify
            // deletes only the addition and deduction details whose box is empty.
            if (iAccion == 1)
                BorrarDetalleNuevo();
            else
                BorrarDetalleVacio();
            t.commit();
        });
        if (hecho)
            Unload();
        return;
    }
    // Answering Yes runs the same validation and repeat check as the save button, then closes only
    // if the save succeeds.
    if (!ValidaDatos())
        return;
    if (iAccion == 1 && ExisteRegistro()) {
        Falla(u("Ya se registró este lote."), nullptr);
        return;
    }
    setMousePointer(11);
    const bool hecho = Grabar();
    setMousePointer(0);
    if (hecho)
        Unload();
}

void frmDetalleHidrocarburos::BorrarDetalleNuevo()
{
    // When nothing is tied to the block number, no delete runs.
    if (m_loteConDetalle.isEmpty())
        return;
    for (const char* tabla : kTablasDetalle)
        BorrarDetalle(QString::fromLatin1(tabla), m_loteConDetalle);
    m_loteConDetalle.clear();
}

void frmDetalleHidrocarburos::BorrarDetalleVacio()
{
    // Box 18 maps to TMPF941ADMINH and box 19 to TMPF941DEMINH. The block number comes from box 0.
    for (const auto& [caja, tabla] : { std::pair { 18, "TMPF941ADMINH" }, std::pair { 19, "TMPF941DEMINH" } })
        if (TxtValor(caja).Text().isEmpty())
            BorrarDetalle(QString::fromLatin1(tabla), TxtValor(0).Text());
}

void frmDetalleHidrocarburos::BorrarDetalle(const QString& tabla, const QString& lote)
{
    QList<basic::Variant> p;
    // CondicionDetalle fills p with the values for the condition it returns, and both go to the
    // DELETE.
    const QString donde = shared::CondicionDetalle(shared::TipoConcesion::Hidrocarburos, sRuc, lote, p);
    shared::db().Execute(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE ") + donde, p);
}

// --- box entry ---

void frmDetalleHidrocarburos::GotFocus(int i)
{
    ui::TextBox& caja = TxtValor(i);
    const QString t = caja.Text();
    // Text boxes only get their limits back, and rate box 25 is shown with two decimals. Every
    // other box is turned back into a bare number for editing.
    switch (i) {
    case 0:
        caja.setMaxLength(15);
        return;
    case 1:
        caja.setMaxLength(40);
        return;
    case 4:
        caja.setMaxLength(2);
        return;
    case 25:
        if (!t.isEmpty())
            caja.setText(basic::Format(basic::Variant(basic::Val(basic::Format(
                                           basic::Variant(t), QStringLiteral("###########0.00")))),
                QStringLiteral("##0.00")));
        caja.setMaxLength(caja.Text().contains(QLatin1Char('.')) ? 6 : 3);
        return;
    default:
        break;
    }
    caja.setMaxLength(12);
    if (t.isEmpty())
        return;
    // N rounds to a whole number. Boxes 5 and 7 keep the sign, so -2500 shows as "-2500", while
    // other boxes drop it.
    const double n = N(i);
    caja.setText(basic::CStr(basic::Variant(i == 5 || i == 7 ? n : std::abs(n))));
}

void frmDetalleHidrocarburos::LostFocus(int i)
{
    ui::TextBox& caja = TxtValor(i);
    // The default limit is set first, and each view then sets its own.
    caja.setMaxLength(12);
    if (caja.Text().isEmpty())
        return;
    // The pointer is used without a check, because handlers exist only for boxes built from
    // CajasHidrocarburos.
    const CajaHidrocarburo* c = BuscarCajaHidrocarburo(i);
    const double n = N(i);
    switch (c->vista) {
    case Vista::TalCual:
        // Box 0 gets 15, box 1 gets 40, and any other text box gets 2.
        caja.setMaxLength(i == 0 ? 15 : i == 1 ? 40 : 2);
        return;
    case Vista::Tasa:
        // The rate is shown without its sign and with two decimals, so "-7.5" becomes "7.50".
        caja.setText(basic::Format(basic::Variant(std::abs(basic::Val(basic::Format(
                                       basic::Variant(caja.Text()), QStringLiteral("###########0.00"))))),
            QStringLiteral("###0.00")));
        return;
    case Vista::Parentesis:
        caja.setMaxLength(17);
        caja.setText(basic::Format(basic::Variant(std::abs(n)), QStringLiteral("(###,###,###,##0)")));
        return;
    case Vista::PorSigno:
        caja.setMaxLength(17);
        // For example, 2500 shows as "2,500" and -2500 as "(2,500)".
        caja.setText(n >= 0 ? basic::Format(basic::Variant(n), QStringLiteral("###,###,###,##0"))
                            : basic::Format(basic::Variant(-n), QStringLiteral("(###,###,###,##0)")));
        return;
    case Vista::Plano:
        caja.setMaxLength(15);
        // The sign is kept, so 1234567 shows as "1,234,567".
        caja.setText(basic::Format(basic::Variant(n), QStringLiteral("###,###,###,##0")));
        return;
    }
}

void frmDetalleHidrocarburos::KeyPress(int i, int& k)
{
    ui::TextBox& caja = TxtValor(i);
    // Enter is swallowed. Boxes 14, 18 and 19 open their assistant, and every other box moves
    // focus on.
    if (k == 13) {
        k = 0;
        if (i == 14 || i == 18 || i == 19)
            AbrirAsistente(i);
        else
            shared::EnviarTab(QStringLiteral("TAB"), &caja);
        return;
    }
    // Every other key counts as an edit, even one that is then discarded.
    bModificado = true;
    const bool digito = k >= '0' && k <= '9';
    switch (i) {
    case 0:
    case 1: {
        // Lower case is raised by 32, so 'a' (97) becomes 'A' (65). Only box 1 takes spaces, and 8
        // is backspace.
        if (k >= 'a' && k <= 'z')
            k -= 32;
        const bool vale = (k >= 'A' && k <= 'Z') || digito || k == 8 || (i == 1 && k == ' ');
        if (!vale)
            k = 0;
        return;
    }
    case 5:
    case 7:
        // A '-' prefixes a non-empty amount once and is then swallowed. In an empty box it is
        // typed normally.
        if (k == '-') {
            const QString t = caja.Text();
            if (!t.contains(QLatin1Char('-')) && !t.isEmpty())
                caja.setText(QStringLiteral("-") + t);
            if (!t.isEmpty())
                k = 0;
            return;
        }
        k = shared::goUtil.FiltraNumero(k, false, 0, 0);
        return;
    case 25: {
        k = shared::goUtil.FiltraNumero(k, true, 0, 0);
        const bool punto = caja.Text().contains(QLatin1Char('.'));
        if (k == '.' && punto)
            k = 0;
        // The limit is 3 digits before a decimal point and 6 with one, enough for "100.00".
        caja.setMaxLength(punto || k == '.' ? 6 : 3);
        return;
    }
    case 18:
    case 19:
        // These boxes are never typed into. A digit opens the assistant, and every key is
        // discarded.
        if (digito)
            AbrirAsistente(i);
        k = 0;
        return;
    default:
        // Digits and backspace only.
        if (!digito && k != 8)
            k = 0;
        return;
    }
}

void frmDetalleHidrocarburos::CambioFecha(ui::MaskedEdit& fecha, bool vigencia)
{
    const QString t = fecha.Text();
    // An incomplete mask is left alone until every position is filled.
    if (t.contains(QLatin1Char('_')))
        return;
    if (!basic::IsDate(basic::Variant(t))) {
        win::MsgBox(u("La Fecha no es Válida."), win::vbCritical, Caption());
        fecha.setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only a complete, valid validity date calls SistemaPerdida.
    if (vigencia)
        SistemaPerdida();
}

void frmDetalleHidrocarburos::AbrirAsistente(int i)
{
    ui::TextBox& lote = TxtValor(0);
    if (lote.Text().isEmpty()) {
        // Box 14 takes the last name in the list.
        const char* que = i == 18 ? "las Adiciones"
            : i == 19             ? "las Deducciones"
                                  : "la Distribución Legal de la Renta";
        Falla(u("Para ingresar a registrar ") + u(que)
                + u(" debe primero ingresar el Número de Lote en Exploración y/o Explotación o Actividad"),
            nullptr);
        return;
    }
    // The number is checked only the first time a new block ties details to it. Once
    // m_loteConDetalle is set, later openings skip the check.
    if (iAccion == 1 && m_loteConDetalle.isEmpty() && ExisteRegistro()) {
        Falla(u("Ya se registró este Número de Lote en Exploración y/o Explotación o Actividad"), nullptr);
        return;
    }
    // The detail rows are tied to this number from now on.
    Deshabilitar(0, false);
    // The number is kept only for new blocks, so leaving without saving can delete the details
    // written under it.
    if (iAccion == 1)
        m_loteConDetalle = lote.Text();
    ui::TextBox& caja = TxtValor(i);
    basic::Variant r;
    if (i == 14) {
        // Box 14 passes its current value to "frmpergan". Boxes 18 and 19 open their detail
        // dialogs with the annex and block number.
        r = shared::AbrirDetalle(sRuc, iAccion, QStringLiteral("frmpergan"), QString(), QString(), bHistorico,
            sCorrel, { caja.Text(), sNumAnexo, lote.Text(), QStringLiteral("H") });
    } else {
        r = shared::AbrirDetalle(sRuc, iAccion,
            i == 18 ? QStringLiteral("DetAdicionesMH") : QStringLiteral("DetDeduccionesMH"), QString(),
            QString(), bHistorico, sCorrel, { sNumAnexo, lote.Text(), QStringLiteral("H") });
    }
    // Empty when no dialog opened under that name; the box keeps what it showed.
    if (!r.isEmpty())
        caja.setText(Texto(r));
    // Pending events run before and after focusing the box, then focus moves on with a TAB.
    ui::DoEvents();
    caja.SetFocus();
    ui::DoEvents();
    shared::EnviarTab(QStringLiteral("TAB"), &caja);
}

void frmDetalleHidrocarburos::Deshabilitar(int i, bool vaciar)
{
    ui::TextBox& caja = TxtValor(i);
    // With vaciar set, the text is cleared before the box is greyed.
    if (vaciar)
        caja.setText(QString());
    caja.setEnabled(false);
    PintarFondo(caja, FondoBoton());
}

void frmDetalleHidrocarburos::Habilitar(int i)
{
    ui::TextBox& caja = TxtValor(i);
    caja.setEnabled(true);
    PintarFondo(caja, FondoBlanco());
}

bool frmDetalleHidrocarburos::Falla(const QString& mensaje, QWidget* foco)
{
    win::MsgBox(mensaje, win::vbCritical, Caption());
    // A null target or a disabled one only shows the message. The result is always false, so
    // callers can return it.
    if (foco && ui::OwnEnabled(foco))
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

double frmDetalleHidrocarburos::N(int caja) const
{
    // Rounds the box's text to a whole number, dropping its formatting for arithmetic.
    return basic::Val(basic::Format(basic::Variant(TxtValor(caja).Text()), QStringLiteral("###########0")));
}

QString frmDetalleHidrocarburos::T(int caja) const
{
    return basic::Trim(TxtValor(caja).Text());
}

} // namespace annexes
