/*
 * Builds the shared widgets of the additions, deductions and losses dialogs, and reads and writes
 * their lines in TMPF925ADICDEDUC. MarcoLinea lays out one line's captions, amount boxes and kind
 * ticks in a grid and returns them through the caller's control arrays. ClaveAdicDeduc builds the
 * parameter list that LeerAdicDeduc and GrabarAdicDeduc bind to one shared WHERE clause.
 * GrabarAdicDeduc writes through FilaParaGrabar inside one transaction. CeldaDetalle2 and
 * IndAnexo108 return references into the open return's state.
 */
#include "assistants/PiezasAsistente.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"
#include "shared/Abridores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QPalette>

namespace assistants
{

QColor ColorBlanco()
{
    return QColor(0xFF, 0xFF, 0xFF);
}

QColor ColorCian()
{
    return QColor(0x00, 0xFF, 0xFF);
}

QColor ColorBoton()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

void Pintar(QWidget& w, const QColor& fondo)
{
    // Base is also set for the disabled state, and disabled text takes the active text colour. A
    // locked or disabled box therefore keeps its chosen background and readable text.
    QPalette p = w.palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Disabled, QPalette::Base, fondo);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    w.setPalette(p);
}

ui::TextBox* CajaMonto(QWidget* parent)
{
    auto* t = new ui::TextBox(parent);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured on the widest amount text in the box's own font, plus 16 pixels, so it
    // follows the font.
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999,999")) + 16);
    return t;
}

QString TextoCampo(const basic::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

basic::Variant TextoONulo(const QString& texto)
{
    return texto.isEmpty() ? basic::Variant::null() : basic::Variant(texto);
}

QString SinSigno(const QString& texto)
{
    // The text passes the whole-number mask before Val reads it, and the absolute value is masked
    // again. For example, "-1234" becomes -1234, then 1234, then "1234".
    const double v = basic::Val(basic::Format(basic::Variant(texto), QStringLiteral("###############0")));
    return basic::Format(basic::Variant(v < 0 ? -v : v), QStringLiteral("###############0"));
}

std::unique_ptr<jet::Recordset> FilaParaGrabar(jet::Database& db, const QString& sql,
    const QList<basic::Variant>& parametros, const QStringList& columnas,
    const QList<basic::Variant>& valores)
{
    auto rs = db.OpenRecordset(sql, jet::dbOpenDynaset, parametros);
    // Key columns are written only on a new row; an existing row keeps its own. TIP_DOC_D 6
    // matches the fixed filter in kLineaAdicDeduc, so a line added here is found again by the same
    // key.
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        for (int i = 0; i < columnas.size(); ++i)
            rs->Fields(columnas.at(i)) = valores.at(i);
    } else {
        rs->Edit();
    }
    return rs;
}

ui::Label* EtiquetaDescripcion(QWidget* parent)
{
    auto* d = Etiqueta(parent, QString());
    d->setFrameShape(QFrame::Box);
    d->setWordWrap(true);
    QFont negrita = d->font();
    negrita.setBold(true);
    d->setFont(negrita);
    return d;
}

ui::Frame* MarcoLinea(QWidget* parent, ui::ControlArray<ui::Label>& titulos,
    ui::ControlArray<ui::TextBox>& montos, ui::ControlArray<ui::CheckBox>& tipos)
{
    auto* marco = new ui::Frame(parent);
    // Captions take grid row 0, columns 0-3. The three amount boxes take row 1, columns 0-2. The
    // two ticks share row 1, column 3, in a horizontal layout under the kind heading.
    auto* grid = new QGridLayout(marco);
    // The kind's heading stands on two lines over its two check boxes (the blanks of its
    // caption break it there, at the label's designed width).
    const char* const textos[]
        = { "BASE CONTABLE", "BASE TRIBUTARIA", "MONTO ADICION", "ELEGIR\nTemporal / Permanente" };
    for (int i = 0; i < 4; ++i) {
        auto* l = Etiqueta(marco, QString::fromLatin1(textos[i]));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        titulos.add(i, l);
        grid->addWidget(l, 0, i);
    }
    for (int i = 0; i < 3; ++i) {
        auto* t = CajaMonto(marco);
        montos.add(i, t);
        grid->addWidget(t, 1, i);
    }
    // The amount box (index 2) is locked and painted on the button face, so the user does not type
    // into it.
    montos(2).setLocked(true);
    Pintar(montos(2), ColorBoton());
    auto* fila = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* c = new ui::CheckBox(marco);
        c->setCaption(i == 0 ? QStringLiteral("Temporal") : QStringLiteral("Permanente"));
        tipos.add(i, c);
        fila->addWidget(c);
    }
    grid->addLayout(fila, 1, 3);
    return marco;
}

void MarcarTipo(ui::ControlArray<ui::CheckBox>& tipos, const QString& tipo)
{
    // This only sets a tick; a tick already set on the other box is left as it is.
    if (tipo == QLatin1String("T"))
        tipos(0).setValue(ui::vbChecked);
    else if (tipo == QLatin1String("P"))
        tipos(1).setValue(ui::vbChecked);
}

bool TipoParaMeses(const QString& tipo, const QString& titulo)
{
    if (!tipo.isEmpty())
        return true;
    win::MsgBox(QStringLiteral("Debe elegir entre Temporal o Permanente"), win::vbExclamation | win::vbOKOnly,
        titulo);
    return false;
}

namespace
{

// One WHERE clause serves both the SELECT and the DELETE. Its five parameters bind in the order
// ClaveAdicDeduc builds them.
const QString kLineaAdicDeduc = QStringLiteral("TMPF925ADICDEDUC WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND "
                                               "PERIODO=? AND FORMULARIO=? AND ANEXO=? AND CASILLA=?");

QString Plano(const QString& texto)
{
    // An empty base stays empty instead of being masked.
    return texto.isEmpty() ? QString() : basic::Format(basic::Variant(texto), QStringLiteral("#########0"));
}

} // namespace

QList<basic::Variant> ClaveAdicDeduc(const QString& ruc, const QString& anexo, const QString& casilla)
{
    return { basic::Trim(ruc), shared::gsPeriodo, shared::gsFormulario, basic::Trim(anexo), casilla };
}

bool LeerAdicDeduc(const QList<basic::Variant>& clave, LineaAdicDeduc& linea)
{
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM ") + kLineaAdicDeduc, jet::dbOpenSnapshot, clave);
    const bool hay = !rs->IsEOF();
    if (hay) {
        linea.tipo = TextoCampo(rs->Fields(QStringLiteral("tipo")).Value());
        linea.contable = TextoCampo(rs->Fields(QStringLiteral("mto_base_cont")).Value());
        linea.tributaria = TextoCampo(rs->Fields(QStringLiteral("mto_base_trib")).Value());
        linea.monto = TextoCampo(rs->Fields(QStringLiteral("mto_adic_deduc")).Value());
    }
    rs->Close();
    return hay;
}

void GrabarAdicDeduc(const QList<basic::Variant>& clave, const LineaAdicDeduc& linea,
    const std::function<void(jet::Database&)>& ademas)
{
    auto& db = shared::db();
    jet::Transaction t(db);
    // An empty amount removes the line, whatever its bases and kind.
    if (linea.monto.isEmpty()) {
        db.Execute(QStringLiteral("DELETE FROM ") + kLineaAdicDeduc, clave);
        t.commit();
        return;
    }
    // The key list is used twice: as the SELECT parameters and, for a new row, as the values of
    // the five key columns, which are named in the same order.
    auto rs = FilaParaGrabar(db, QStringLiteral("SELECT * FROM ") + kLineaAdicDeduc, clave,
        { QStringLiteral("Doc_id_d"), QStringLiteral("periodo"), QStringLiteral("Formulario"),
            QStringLiteral("anexo"), QStringLiteral("casilla") },
        clave);
    rs->Fields(QStringLiteral("tipo")) = linea.tipo;
    rs->Fields(QStringLiteral("mto_base_cont")) = Plano(linea.contable);
    rs->Fields(QStringLiteral("mto_base_trib")) = Plano(linea.tributaria);
    rs->Fields(QStringLiteral("mto_adic_deduc"))
        = TextoONulo(basic::Format(basic::Variant(linea.monto), QStringLiteral("##########")));
    rs->Fields(QStringLiteral("cNumero")) = QStringLiteral("0");
    rs->Update();
    rs->Close();
    // ademas runs before the commit, so its writes commit or roll back together with this line.
    if (ademas)
        ademas(db);
    t.commit();
}

QString& CeldaDetalle2(int padre, int caja)
{
    // With a Frm917 open, the reference points into its gaDetalle2. Otherwise it points into a
    // function-local table that creates an empty cell on first use and keeps it from then on.
    if (auto* f = shared::InstanciaAbierta<returnform::Frm917>())
        return f->gaDetalle2(padre, caja);
    static QHash<QPair<int, int>, QString> propias;
    return propias[qMakePair(padre, caja)];
}

QString& IndAnexo108()
{
    // This is a reference to the global itself, so assigning through it changes the return's state
    // directly.
    return returnform::estado::gsIndAnexo108;
}

} // namespace assistants
