/*
 * Builds and runs the amount dialog that DetAdicionesMH and DetDeduccionesMH derive from, shaped
 * by the AjustesMH table passed to the constructor. construir lays out one labelled box per line
 * on stacked pages, Form_Load copies the stored row into the boxes, and each edit recomputes the
 * total. The row is found through Condicion and Fila, which the loader and both saving paths
 * reuse. Aceptar writes every box through GrabaMontos, while Cancelar only reconciles the "Otros"
 * register through GrabaMontoOtros; both then return the total in sTotal and close. bCargando
 * keeps the Change handlers from totalling while boxes are filled from the database.
 */
#include "annexes/DetAjustesMH.h"

#include "annexes/frmDetalleHidrocarburos.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/DecimalText.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/BotonDialogo.h"
#include "shared/DetallesConcesion.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace annexes
{

namespace
{

// Box text while the box has focus: up to ten digit places with no thousands separators, so the
// user edits bare digits.
const QString kEdicion = QStringLiteral("#########0");
// Box text once focus leaves, with thousands separators, e.g. 1234567 shows as 1,234,567, which
// fits the 13-character limit set in LostFocus.
const QString kVista = QStringLiteral("#,###,###,##0");
// Stored form of an amount, with no separators, as Plano writes it to the amount and total
// columns.
const QString kPlano = QStringLiteral("###########0");

using shared::Texto;

// A stored amount as the box shows it, with its sign: a negative amount is not made positive.
QString Mostrar(const QString& v)
{
    // Val first turns the stored text into a number so the wider pattern can add separators, e.g.
    // "-1500" shows as "-1,500".
    return basic::Format(basic::Variant(basic::Val(v)), QStringLiteral("#####,###,###,##0"));
}

// A box's text as stored: plain digits with its sign, "" for an empty box.
QString Plano(const QString& t)
{
    // An empty box is stored as an empty string without going through Format.
    return t.isEmpty() ? QString() : basic::Format(basic::Variant(t), kPlano);
}

} // namespace

// m_ajustes is kept by reference, so the AjustesMH passed in must outlive the form.
DetAjustesMH::DetAjustesMH(const AjustesMH& ajustes, QWidget* parent)
    : ui::Form(parent)
    , txtmonto(QStringLiteral("txtmonto"))
    , lbl117(QStringLiteral("lbl117"))
    , m_ajustes(ajustes)
{
    // Every control is created in the constructor, so the later methods find txtmonto, TxtTotal
    // and the buttons in place.
    construir();
}

void DetAjustesMH::construir()
{
    setControlBox(false);
    // The page count is the highest pagina among the lines, at least 1; e.g. lines on pages 1 to 3
    // give three frames.
    int nPaginas = 1;
    for (const LineaAjusteMH& l : m_ajustes.lineas)
        nPaginas = std::max(nPaginas, l.pagina);
    auto* pila = new QGridLayout;
    std::vector<QGridLayout*> rejillas;
    for (int p = 1; p <= nPaginas; ++p) {
        auto* f = new ui::Frame(this);
        f->setObjectName(
            nPaginas == 1 ? QStringLiteral("fraDeduccion") : QStringLiteral("fraAdicion0%1").arg(p));
        paginas.push_back(f);
        rejillas.push_back(new QGridLayout(f));
        rejillas.back()->setVerticalSpacing(2);
        // Every page frame goes into grid cell (0,0) of the stack, so the frames overlap and
        // MostrarPagina decides which one is visible.
        pila->addWidget(f, 0, 0);
    }
    // Created page by page from the top, so the tab order runs down each page.
    for (int p = 1; p <= nPaginas; ++p)
        for (int fila = 1; fila <= 20; ++fila)
            for (const LineaAjusteMH& l : m_ajustes.lineas) {
                // A line is placed only when its page and row match the loop, so each page lists
                // its lines in row order whatever their order in the table; only rows 1 to 20 are
                // visited.
                if (l.pagina != p || l.fila != fila)
                    continue;
                ui::Frame* f = paginas[size_t(p - 1)];
                auto* etiqueta = new ui::Label(f);
                QString caption = QString::fromUtf8(l.descripcion);
                // The legal basis goes on a second caption line only when it is non-empty; e.g.
                // the deductions' "Otros" line has none.
                if (*l.base)
                    caption += QLatin1Char('\n') + QString::fromUtf8(l.base);
                etiqueta->setCaption(caption);
                etiqueta->setUseMnemonic(false);
                etiqueta->setWordWrap(true);
                etiqueta->setFixedWidth(620);
                // The label is fixed at 620 pixels wide and given the height its wrapped text
                // needs, so a long description makes its row taller.
                etiqueta->setMinimumHeight(etiqueta->heightForWidth(620));
                // Both arrays are indexed by the line's caja, not its position, so
                // txtmonto(l.caja), lbl117(l.caja) and Columna(l.caja) all name the same amount.
                lbl117.add(l.caja, etiqueta);
                auto* caja = new ui::TextBox(f);
                caja->setAlignment(Qt::AlignRight);
                caja->setPasteGuard(true);
                // 13 characters holds the separated display form; GotFocus and LostFocus switch
                // the limit between 10 and 13 as the text changes form.
                caja->setMaxLength(13);
                PintarFondo(*caja, FondoBlanco());
                txtmonto.add(l.caja, caja);
                rejillas[size_t(p - 1)]->addWidget(etiqueta, fila, 0);
                rejillas[size_t(p - 1)]->addWidget(caja, fila, 1, Qt::AlignTop);
                // The box index is copied so each handler keeps its own index after the loop moves
                // on.
                const int i = l.caja;
                caja->GotFocus = [caja] {
                    caja->setMaxLength(10);
                    // Entering a box strips the separators, e.g. 1,234,567 becomes 1234567 for
                    // editing.
                    caja->setText(basic::Format(basic::Variant(caja->Text()), kEdicion));
                };
                caja->LostFocus = [caja] {
                    caja->setMaxLength(13);
                    // Leaving a box adds the separators back; this setText fires Change, so
                    // Totalizar runs again with the same values.
                    caja->setText(basic::Format(basic::Variant(caja->Text()), kVista));
                };
                // KeyPress may replace or zero k to filter the key before the box sees it.
                caja->KeyPress = [this, i](int& k) { KeyPress(i, k); };
                // Every change, including a programmatic setText, recomputes the total unless
                // bCargando is set.
                caja->Change = [this] { Totalizar(); };
                // Only the "Otros" box opens the register on double-click; its amount comes from
                // that register rather than from typing.
                if (i == m_ajustes.otros)
                    caja->DblClick = [this] { AbrirOtros(true); };
            }

    auto* cabeza = new QHBoxLayout;
    auto* tipo = new ui::Label(this);
    tipo->setCaption(QString::fromUtf8(m_ajustes.tituloTipo));
    auto* monto = new ui::Label(this);
    monto->setCaption(QStringLiteral("      Monto"));
    cabeza->addWidget(tipo, 1);
    cabeza->addWidget(monto);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(pila, 1);
    // A scroll bar is added only with more than one page; its value 1..nPaginas is the page shown,
    // and both a click and a drag call MostrarPagina.
    if (nPaginas > 1) {
        VScroll1 = new ui::ScrollBar(Qt::Vertical, this);
        VScroll1->setObjectName(QStringLiteral("VScroll1"));
        VScroll1->setMin(1);
        VScroll1->setMax(nPaginas);
        VScroll1->setLargeChange(1);
        VScroll1->setValue(1);
        VScroll1->Change = [this] { MostrarPagina(VScroll1->Value()); };
        VScroll1->Scroll = VScroll1->Change;
        cuerpo->addWidget(VScroll1);
    }
    // Page 1 is shown at start; otherwise every stacked frame would be visible at once.
    MostrarPagina(1);

    TxtTotal = new ui::TextBox(this);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setAlignment(Qt::AlignRight);
    // The total is computed, never typed, so the box is disabled and given the button background.
    TxtTotal->setEnabled(false);
    PintarFondo(*TxtTotal, FondoBoton());
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    auto* etiquetaTotal = new ui::Label(this);
    etiquetaTotal->setCaption(QString::fromUtf8(m_ajustes.etiquetaTotal));
    total->addWidget(etiquetaTotal);
    total->addWidget(TxtTotal);

    CmdGrabar = shared::BotonDialogo(this, QStringLiteral("&Aceptar"));
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdCancelar = shared::BotonDialogo(this, QStringLiteral("&Cancelar"));
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdCancelar);
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    CmdCancelar->Click = [this] { CmdCancelar_Click(); };

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabeza);
    raiz->addLayout(cuerpo, 1);
    raiz->addLayout(total);
    raiz->addLayout(botones);
}

void DetAjustesMH::MostrarPagina(int n)
{
    // An out-of-range page number falls back to the last page; e.g. with three pages, 0 or 5 shows
    // page 3. Exactly one frame is left visible.
    const int visible = n >= 1 && n <= int(paginas.size()) ? n : int(paginas.size());
    for (size_t i = 0; i < paginas.size(); ++i)
        paginas[i]->setVisible(int(i) + 1 == visible);
}

void DetAjustesMH::Form_Load()
{
    // bCargando stops Totalizar while CargaMontos fills the boxes, so each setText does not
    // recompute a partial total.
    bCargando = true;
    setCaption((sTipo == QLatin1String("M") ? QStringLiteral("Mineras") : QStringLiteral("Hidrocarburos"))
        + QString::fromUtf8(m_ajustes.titulo) + sNumAnexo);
    // Without a number in sNumLote_Con there is no row to read and the boxes stay empty.
    if (!sNumLote_Con.isEmpty())
        CargaMontos();
    // A sent return shows the stored amounts read-only: boxes locked and greyed, Aceptar hidden,
    // so only Cancelar remains, and it writes nothing in that case.
    if (bHistorico) {
        for (const auto& [i, caja] : txtmonto) {
            caja->setLocked(true);
            PintarFondo(*caja, FondoBoton());
        }
        CmdGrabar->hide();
    }
    setMousePointer(0);
    HelpContextID = 1069;
    bCargando = false;
}

void DetAjustesMH::Form_Unload(int&)
{
    setMousePointer(0);
}

QString DetAjustesMH::Columna(int caja) const
{
    // Box indices start at 0 and columns at 1: box 7 with prefix "mto_deduc_" gives "mto_deduc_8".
    return QString::fromLatin1(m_ajustes.prefijo) + QString::number(caja + 1);
}

// The row of this concession or block: of its own kind ("M" mining, anything else a block).
QString DetAjustesMH::Condicion(QList<basic::Variant>& parametros) const
{
    // The condition's placeholder values are appended to parametros, so the caller must pass that
    // same list to the query it builds.
    return QStringLiteral(" WHERE ")
        + shared::CondicionDetalle(shared::TipoDeTexto(sTipo), sRuc, sNumLote_Con, parametros);
}

// tipo picks the recordset kind: CargaMontos reads a snapshot, while both save paths open a
// dynaset to add or edit the row.
std::unique_ptr<jet::Recordset> DetAjustesMH::Fila(int tipo) const
{
    QList<basic::Variant> p;
    const QString donde = Condicion(p);
    return shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM ") + QString::fromLatin1(m_ajustes.tabla) + donde, tipo, p);
}

void DetAjustesMH::CargaMontos()
{
    auto rs = Fila(jet::dbOpenSnapshot);
    // No row means nothing was stored, and the boxes and total stay empty.
    if (!rs->IsEOF()) {
        for (const auto& [i, caja] : txtmonto) {
            const QString v = Texto(rs->Fields(Columna(i)).Value());
            if (!v.isEmpty()) {
                // The limit is raised to 17 before setting the text so a loaded amount with
                // separators and sign is not cut; GotFocus lowers it to 10 again.
                caja->setMaxLength(17);
                caja->setText(Mostrar(v));
            }
            // bHayMontos becomes true when any column holds a value; below, it decides whether a
            // missing total is recomputed.
            bHayMontos = bHayMontos || !v.isEmpty();
        }
        const QString total = Texto(rs->Fields(QString::fromLatin1(m_ajustes.columnaTotal)).Value());
        // A stored total is shown as it is; only when it is missing but amounts exist is it
        // recomputed from the boxes.
        if (!total.isEmpty())
            TxtTotal->setText(Mostrar(total));
        else if (bHayMontos) {
            // Totalizar does nothing while bCargando is set, so the flag is lowered for this call
            // and raised again because Form_Load is still loading.
            bCargando = false;
            Totalizar();
            bCargando = true;
        }
    }
    rs->Close();
}

void DetAjustesMH::Totalizar()
{
    if (bCargando)
        return;
    // Each call recomputes bHayMontos from the boxes; GrabaMontos uses it to choose between
    // writing and deleting the row.
    bHayMontos = false;
    double suma = 0;
    for (const auto& [i, caja] : txtmonto) {
        bHayMontos = bHayMontos || !caja->Text().isEmpty();
        // kEdicion drops the separators before Val reads the text, so "1,200" and "300" add up to
        // 1500, shown as "1,500".
        suma += basic::Val(basic::Format(basic::Variant(caja->Text()), kEdicion));
    }
    TxtTotal->setText(
        bHayMontos ? basic::Format(basic::Variant(suma), QStringLiteral("####,###,###,##0")) : QString());
}

void DetAjustesMH::KeyPress(int caja, int& k)
{
    // In the "Otros" box, Enter, Backspace and digits open the register instead of editing; the
    // key is swallowed, and only Enter moves on afterwards.
    if (caja == m_ajustes.otros && (k == 13 || k == 8 || (k >= '0' && k <= '9'))) {
        const bool enter = k == 13;
        k = 0;
        AbrirOtros(enter);
        return;
    }
    if (k == 13) {
        k = 0;
        // Enter in any other box is swallowed and sent on as Tab, moving focus to the next box.
        shared::EnviarTab(QStringLiteral("TAB"), &txtmonto(caja));
        return;
    }
    // Any other key goes through the shared numeric filter, which may replace it.
    k = shared::goUtil.FiltraNumero(k, false, 0, 0);
}

void DetAjustesMH::AbrirOtros(bool avanzar)
{
    ui::TextBox& caja = txtmonto(m_ajustes.otros);
    // The register is opened as a detail of this annex and number, with casillaOtros choosing
    // other additions or other deductions; its result is the register's total.
    const basic::Variant r = shared::AbrirDetalle(sRuc, iAccion, QStringLiteral("frmAnexo136"), QString(),
        QString::fromLatin1(m_ajustes.casillaOtros), bHistorico, sCorrel,
        { sNumAnexo, sNumLote_Con, QStringLiteral("H") });
    // Empty when no register opened; the box keeps its total.
    if (!r.isEmpty())
        caja.setText(Texto(r));
    // Pending events are processed around SetFocus so focus has settled on the box before a Tab is
    // sent from it.
    ui::DoEvents();
    caja.SetFocus();
    ui::DoEvents();
    if (avanzar)
        shared::EnviarTab(QStringLiteral("TAB"), &caja);
}

void DetAjustesMH::GrabaMontos()
{
    auto& db = shared::db();
    const QString tabla = QString::fromLatin1(m_ajustes.tabla);
    // The delete and the write each run inside this transaction and are committed only when they
    // finish.
    jet::Transaction t(db);
    // With every box empty the row is deleted instead of being saved with empty amounts;
    // bHayMontos comes from the last Totalizar or CargaMontos.
    if (!bHayMontos) {
        QList<basic::Variant> p;
        const QString donde = Condicion(p);
        db.Execute(QStringLiteral("DELETE FROM ") + tabla + donde, p);
        t.commit();
        return;
    }
    auto rs = Fila(jet::dbOpenDynaset);
    // A first save adds the row with the return key and the number; later saves edit it in place.
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("DOC_ID_D")) = sRuc;
        rs->Fields(QStringLiteral("PERIODO")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("FORMULARIO")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("nro_anexo")) = basic::Trim(sNumAnexo);
        rs->Fields(QStringLiteral("num_conc_lote")) = sNumLote_Con;
    } else {
        rs->Edit();
    }
    for (const auto& [i, caja] : txtmonto)
        rs->Fields(Columna(i)) = Plano(caja->Text());
    rs->Fields(QString::fromLatin1(m_ajustes.columnaTotal)) = Plano(TxtTotal->Text());
    rs->Fields(QStringLiteral("cNumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
    t.commit();
}

// Keeps the row in step with the "Otros" register, whose rows the register stores at once; what
// else was typed in this opening is dropped.
void DetAjustesMH::GrabaMontoOtros()
{
    auto& db = shared::db();
    jet::Transaction t(db);
    auto rs = Fila(jet::dbOpenDynaset);
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("DOC_ID_D")) = sRuc;
        rs->Fields(QStringLiteral("PERIODO")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("FORMULARIO")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("nro_anexo")) = basic::Trim(sNumAnexo);
        rs->Fields(QStringLiteral("num_conc_lote")) = sNumLote_Con;
    } else {
        rs->Edit();
    }
    // Only stored amounts count here: typed values in the other boxes are ignored, and only the
    // "Otros" box's current value is added.
    double suma = 0;
    for (const auto& [i, caja] : txtmonto) {
        if (i == m_ajustes.otros)
            continue;
        const basic::Variant v = rs->Fields(Columna(i)).Value();
        if (!v.isNull() && !v.isEmpty())
            suma += basic::Val(basic::CStr(v));
    }
    const QString otros = Plano(txtmonto(m_ajustes.otros).Text());
    rs->Fields(Columna(m_ajustes.otros)) = otros;
    // The total is written as plain digits, e.g. stored 100 and 250 plus "Otros" 50 give "400",
    // and that same text is then shown in TxtTotal.
    const QString total = basic::DecimalText::fromDouble(suma + basic::Val(otros)).plain();
    rs->Fields(QString::fromLatin1(m_ajustes.columnaTotal)) = total;
    rs->Fields(QStringLiteral("cNumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
    t.commit();
    TxtTotal->setText(total);
}

void DetAjustesMH::CmdGrabar_Click()
{
    setMousePointer(11);
    // IntentarSQL returns false when the save failed; the dialog then stays open with the typed
    // values.
    const bool hecho = shared::IntentarSQL([this] { GrabaMontos(); });
    setMousePointer(0);
    if (!hecho)
        return;
    sTotal
        = TxtTotal->Text().isEmpty() ? QString() : basic::Format(basic::Variant(TxtTotal->Text()), kEdicion);
    Unload();
}

void DetAjustesMH::CmdCancelar_Click()
{
    // A sent return is read-only: nothing is written.
    if (!bHistorico && !shared::IntentarSQL([this] { GrabaMontoOtros(); }))
        return;
    sTotal
        = TxtTotal->Text().isEmpty() ? QString() : basic::Format(basic::Variant(TxtTotal->Text()), kEdicion);
    Unload();
}

} // namespace annexes
