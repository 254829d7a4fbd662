/*
 * Dialog for box 127, computed as box 202 minus boxes 203 and 204 and never shown below zero.
 * construir builds four rows, with the boxes in txtvalor keyed by box number. Form_Load builds
 * captions from the years before and after gsPeriodo and loads 202 to 204, from DET or, for a
 * historic return, from HDET by CORREL, read-only. Any change recomputes 127. Aceptar validates
 * the amounts, then in one transaction backs up, deletes and rewrites rows 202 to 204. Aceptar and
 * Salir both set sTotal and close through CerrarConAviso.
 */
#include "assistants/frmSaldoFavorEjercAnt.h"

#include "assistants/CasillasAsistente.h"
#include "assistants/ControlesAsistente.h"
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
#include "shared/RespaldoFilas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace assistants
{

namespace
{

// Decodes the UTF-8 literals, which carry accented text.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const QString kParentesis = QStringLiteral("(###,###,###,##0)");
// VAL(CASILLA) compares the box numbers as numbers. Box 127 is outside this range; it is never
// stored here.
const QString kCondicion = QStringLiteral("DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? AND "
                                          "(VAL(CASILLA) >= 202 AND VAL(CASILLA) <= 204)");

} // namespace

frmSaldoFavorEjercAnt::frmSaldoFavorEjercAnt(QWidget* parent)
    : ui::Form(parent)
    , txtvalor(QStringLiteral("txtvalor"))
    , lblTab3B(QStringLiteral("lblTab3B"))
    , cmdAccion(QStringLiteral("cmdAccion"))
{
    construir();
}

void frmSaldoFavorEjercAnt::construir()
{
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999")) + 16;
    auto* titulo = Etiqueta(this, u("Saldo a favor no aplicado del ejercicio anterior"));
    titulo->setObjectName(QStringLiteral("lblCompras(32)"));
    auto* grid = new QGridLayout;
    // leyenda is the index of the caption label in lblTab3B, numero is the index of the box-number
    // label, and casilla is the key in txtvalor. A leyenda of -1 marks the total row, whose
    // caption is not indexed.
    struct Fila {
        int leyenda, numero, casilla;
    };
    const Fila filas[] = { { 2, 1, 202 }, { 40, 7, 203 }, { 17, 5, 204 }, { -1, 0, 127 } };
    int r = 0;
    for (const Fila& f : filas) {
        ui::Label* leyenda = Etiqueta(this, f.leyenda < 0 ? u("Total :") : QString());
        if (f.leyenda >= 0)
            lblTab3B.add(f.leyenda, leyenda);
        auto* numero = Etiqueta(this, QString::number(f.casilla));
        QFont negrita = numero->font();
        negrita.setBold(true);
        numero->setFont(negrita);
        lblTab3B.add(f.numero, numero);
        auto* t = new ui::TextBox(this);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setFixedWidth(ancho);
        t->setPasteGuard(true);
        txtvalor.add(f.casilla, t);
        // Box 127 is locked because it is only ever computed. The three input boxes are limited to
        // 11 characters.
        if (f.casilla == 127) {
            t->setLocked(true);
            PintarBoton(*t);
        } else {
            t->setMaxLength(11);
        }
        grid->addWidget(leyenda, r, 0);
        grid->addWidget(numero, r, 1);
        grid->addWidget(t, r, 2);
        ++r;
    }
    cmdAccion.add(0, Boton(this, QStringLiteral("Aceptar")));
    cmdAccion.add(1, Boton(this, QStringLiteral("&Salir")));
    cmdAccion(1).setCancel(true);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(&cmdAccion(0));
    botones->addWidget(&cmdAccion(1));
    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addLayout(grid);
    l->addLayout(botones);

    txtvalor.on(&ui::TextBox::Change, [this](int) { Recalcular(); });
    // Enter (key 13) sends a tab to move to the next box. Every key then passes through
    // goUtil.FiltraNumero, which may replace it.
    txtvalor.on(&ui::TextBox::KeyPress, [this](int n, int& key) {
        if (key == 13)
            shared::EnviarTab(QStringLiteral("TAB"), &txtvalor(n));
        key = shared::goUtil.FiltraNumero(key, false, 0, 0);
    });
    // Button 0 is Aceptar and button 1 is Salir.
    cmdAccion.on(&ui::CommandButton::Click, [this](int i) { i == 0 ? Aceptar() : Salir(); });
}

void frmSaldoFavorEjercAnt::Form_Load()
{
    setMousePointer(11);
    HelpContextID = 1051;
    setCaption(u("Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior"));
    // For example, period "2015" gives a previous year of "2014". The captions then refer to
    // applications in 2015 and in 2016.
    const int p = int(basic::Val(shared::gsPeriodo));
    const QString previo = QString::number(p - 1);
    lblTab3B(2).setCaption(u("Saldo a favor del ejercicio ") + previo);
    lblTab3B(40).setCaption(u("( - ) Saldo a favor del ejercicio ") + previo + u(" aplicado en el ejercicio ")
        + shared::gsPeriodo);
    lblTab3B(17).setCaption(u("( - ) Saldo a favor del ejercicio ") + previo + u(" aplicado en el ejercicio ")
        + QString::number(p + 1));

    QList<basic::Variant> clave { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario };
    QString sql = QStringLiteral("SELECT * FROM ")
        + (bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET"))
        + QStringLiteral(" WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");
    // A historic return reads HDET and is further narrowed by its CORREL.
    if (bHistorico) {
        sql += QStringLiteral(" AND CORREL=?");
        clave << sCorrel;
    }
    sql += QStringLiteral(" AND VAL(CASILLA) >= 202 AND VAL(CASILLA) <= 204");
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, clave);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int casilla = int(basic::Val(TextoDe(rs->Fields(QStringLiteral("casilla")).Value())));
        // find returns null for a box that has no control. The stored value is shown as a plain
        // number, without grouping.
        if (ui::TextBox* t = txtvalor.find(casilla); t && casilla != 127)
            t->setText(basic::Format(
                TextoDe(rs->Fields(QStringLiteral("i_valor")).Value()), QStringLiteral("#########0")));
    }
    rs->Close();
    // A historic return locks the inputs and disables Aceptar, while Salir still works.
    if (bHistorico) {
        for (int c : { 202, 203, 204 }) {
            txtvalor(c).setLocked(true);
            PintarBoton(txtvalor(c));
        }
        cmdAccion(0).setEnabled(false);
    }
    setMousePointer(0);
}

// Strips the grouping before reading. For example, "1,500" reads as 1500.
double frmSaldoFavorEjercAnt::Valor(int casilla) const
{
    return basic::Val(basic::Format(txtvalor(casilla).Text(), QStringLiteral("##########0")));
}

void frmSaldoFavorEjercAnt::Recalcular()
{
    // When all three inputs are empty, 127 is blank instead of "0".
    if (txtvalor(202).Text().isEmpty() && txtvalor(203).Text().isEmpty() && txtvalor(204).Text().isEmpty()) {
        txtvalor(127).setText(QString());
        return;
    }
    const double v = Valor(202) - (Valor(204) + Valor(203));
    // For example, 1,000 minus (300 + 200) shows "500". 1,000 minus (300 + 900) would be -200,
    // which is shown as "0".
    txtvalor(127).setText(v < 0 ? QStringLiteral("0") : basic::Format(v, QStringLiteral("###,###,###,##0")));
}

void frmSaldoFavorEjercAnt::Aceptar()
{
    setMousePointer(11);
    // The same inputs are checked here. For example, 1,000 against 300 + 900 is rejected, even
    // though 127 showed "0".
    if (Valor(203) + Valor(204) > Valor(202)) {
        setMousePointer(0);
        win::MsgBox(u(" La casilla 202 no puede ser menor a la suma de la casilla 203 + 204."),
            win::vbCritical, Caption());
        return;
    }
    // The whole write runs in one transaction. When iAccion is 0 the header is ensured first. The
    // rows are backed up, deleted, and then 202 to 204 are written again; the commit comes after
    // the last write. If IntentarSQL fails, the dialog stays open.
    const bool escrito = shared::IntentarSQL([this] {
        const QString ruc = basic::Trim(sRuc);
        const QList<basic::Variant> clave { ruc, shared::gsPeriodo, shared::gsFormulario };
        auto& db = shared::db();
        jet::Transaction tx(db);
        if (iAccion == 0)
            AsegurarCabecera(ruc);
        shared::RespaldarFilas(QStringLiteral("DET"), kCondicion, clave);
        db.Execute(QStringLiteral("DELETE * FROM DET WHERE ") + kCondicion, clave);
        for (int c : { 202, 203, 204 })
            GrabaCasillaAsistente(QString::number(c), txtvalor(c).Text(), ruc, shared::gsPeriodo);
        tx.commit();
    });
    setMousePointer(0);
    if (!escrito)
        return;
    // For example, a 127 of "500" hands back "(500)". An empty 127 hands back empty.
    sTotal = txtvalor(127).Text().isEmpty() ? QString() : basic::Format(txtvalor(127).Text(), kParentesis);
    CerrarConAviso();
}

void frmSaldoFavorEjercAnt::Salir()
{
    setMousePointer(0);
    // Whatever sTotal already holds is given a parentheses form without its sign. For example,
    // "-1,250" becomes "(1,250)". An empty sTotal stays empty.
    if (!sTotal.isEmpty())
        sTotal = basic::Format(
            basic::Variant(std::fabs(basic::Val(basic::Format(sTotal, QStringLiteral("###########0"))))),
            kParentesis);
    CerrarConAviso();
}

void frmSaldoFavorEjercAnt::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The title bar's close box (and Esc, through the Cancel button) leave as Salir does.
    CerrarComoCancelar(cancel, unloadMode, [this] { Salir(); });
}

// Every way out that hands an amount back closes here, so the notice on box 204 follows each.
void frmSaldoFavorEjercAnt::CerrarConAviso()
{
    // When Unload does not go through, the dialog returns without the notice, so the notice is
    // shown only after a real close.
    if (!Unload())
        return;
    win::MsgBox(
        u("Sr. Contribuyente, si usted ha utilizado el saldo a favor generado en la DJ anual 2014 en los "
          "periodos tributarios enero y febrero del 2016 deberá de consignar dichos montos en la casilla "
          "204"),
        win::vbCritical, Caption());
}

} // namespace assistants
