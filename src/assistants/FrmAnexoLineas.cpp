/*
 * Builds and runs a box-line assistant whose lines, headings, SQL range and key rules come from
 * one AnexoLineas description; the additions (103) and deductions (105) windows differ only in
 * that description and in BaseLimite. construir stacks one frame per marco value, each holding a
 * label and a locked amount box for each of its lines. Form_Load reads the return's DET (or HDET)
 * rows into the boxes and, for an open return, snapshots the working tables through Respaldar.
 * Keys and double clicks go through KeyPress to AbrirLinea, which opens the line's dialog and
 * writes its result back, and each box change re-runs Totalizar. Aceptar rewrites the range's DET
 * rows in one transaction through Grabar; Cancelar puts the snapshots and limit cells back.
 */
#include "assistants/FrmAnexoLineas.h"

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
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/EnviarTab.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

// Plain pattern used to parse box text into numbers and to hand sTotal back; kVista is the grouped
// pattern shown in the boxes and the total.
const QString kPlano = QStringLiteral("############0");
const QString kVista = QStringLiteral("####,###,###,##0");
// Key of one return's rows, bound in order to the trimmed RUC, the period and the form; the
// document type is fixed in the text. Every query here appends to this, so each parameter list
// must start with those three values in that order.
const QString kClave = QStringLiteral("DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");

// Additions: headings at label indexes 29 and 30, the box ranges 520–546, 590, 727–742 and
// 744–746, line index 27 written last, digits not treated as Enter, and Enter on line index 12
// shows frame 2 instead of tabbing on.
const AnexoLineas kAnexo103 { "103", "Asistente de Cálculo de Casilla 103", "Total Adiciones :", 29,
    "Tipo de Adición", 30, "Monto Adición", LineasAdiciones(),
    " AND ((VAL(CASILLA) >= 520 AND VAL(CASILLA) <= 546) OR VAL(CASILLA) = 590"
    " OR (VAL(CASILLA) >= 727 AND VAL(CASILLA) <= 742) OR (VAL(CASILLA) >= 744 AND VAL(CASILLA) <= 746))",
    27, false, 12, 2 };

// Deductions: no last line and no line that stays put (both -1), and a digit or Backspace on a
// line opens its dialog as Enter does.
const AnexoLineas kAnexo105 { "105", "Asistente de Cálculo de Casilla 105", "Total Deducciones :", 12,
    "Tipo de Deducción", 10, "      Monto         Deducción", LineasDeducciones(),
    " AND ((VAL(CASILLA) >= 547 AND VAL(CASILLA) <= 554) OR VAL(CASILLA) = 600 OR VAL(CASILLA) = 743)", -1,
    true, -1, -1 };

// The limit figures of lines 540 and 731 in the open return's detail cells.
const std::pair<int, int> kCeldasLimite[] = { { 540, 696 }, { 540, 697 }, { 540, 698 }, { 540, 699 },
    { 731, 692 }, { 731, 693 }, { 731, 694 }, { 731, 695 } };

// Tells an ASCII digit key from other keys; KeyPress pairs it with Backspace (8) to detect typing.
bool EsDigito(int k)
{
    return k >= '0' && k <= '9';
}

} // namespace

// m_anexo is held by reference, so the description must outlive the window; the kAnexo constants
// are static. It is initialised before construir runs, which reads it.
FrmAnexoLineas::FrmAnexoLineas(const AnexoLineas& anexo, QWidget* parent)
    : ui::Form(parent)
    , txtmonto(QStringLiteral("txtmonto"))
    , lbl117(QStringLiteral("lbl117"))
    , Label1(QStringLiteral("Label1"))
    , m_anexo(anexo)
{
    construir();
}

// Linear search by line index; returns nullptr when no line matches and the first match if an
// index repeats.
const LineaAnexo* FrmAnexoLineas::Linea(int indice) const
{
    for (const LineaAnexo& l : m_anexo.lineas)
        if (l.linea == indice)
            return &l;
    return nullptr;
}

void FrmAnexoLineas::construir()
{
    setCaption(QString::fromUtf8(m_anexo.caption));
    setControlBox(false);

    // The frame count is the largest marco among the lines, at least 1; all frames share cell (0,
    // 0) of pila, so MostrarMarco decides which one is seen.
    int nMarcos = 1;
    for (const LineaAnexo& l : m_anexo.lineas)
        nMarcos = std::max(nMarcos, l.marco);
    auto* pila = new QGridLayout;
    std::vector<QGridLayout*> rejillas;
    for (int m = 1; m <= nMarcos; ++m) {
        auto* f = new ui::Frame(this);
        // One frame is named fraDeduccion; with several, frame m = 3 is named fraAdicion03.
        f->setObjectName(
            nMarcos == 1 ? QStringLiteral("fraDeduccion") : QStringLiteral("fraAdicion0%1").arg(m));
        marcos.push_back(f);
        rejillas.push_back(new QGridLayout(f));
        rejillas.back()->setVerticalSpacing(2);
        pila->addWidget(f, 0, 0);
    }
    // The lines of each frame from the top, so the tab order runs down the frame.
    for (int m = 1; m <= nMarcos; ++m)
        for (int lugar = 1; lugar <= 20; ++lugar)
            for (const LineaAnexo& l : m_anexo.lineas) {
                // Lines are placed by (marco, lugar), so within a frame they are created from
                // lugar 1 down; a line whose lugar falls outside 1..20 gets no label or box.
                if (l.marco != m || l.lugar != lugar)
                    continue;
                ui::Frame* f = marcos[size_t(m - 1)];
                auto* etiqueta = Etiqueta(f, l.Caption());
                etiqueta->setWordWrap(true);
                // As tall as its wrapped lines: a layout would otherwise cut the legal basis.
                etiqueta->setFixedWidth(700);
                etiqueta->setMinimumHeight(etiqueta->heightForWidth(700));
                // The tag travels to the line's dialog through AbrirLinea as the line's identity.
                etiqueta->Tag = l.Tag();
                // Labels and boxes are keyed by the line index, the same key that KeyPress, Cargar
                // and Grabar use.
                lbl117.add(l.linea, etiqueta);
                auto* caja = CajaMonto(f);
                caja->setLocked(true);
                Pintar(*caja, ColorCian());
                const bool otros = l.dialogo == DialogoLinea::Otros;
                // Lines with the Otros dialog get 13 rather than 10 in the edit slot of the amount
                // format.
                PrepararCajaMonto(*caja, { kPlano, otros ? 13 : 10, kVista, 16 });
                // Each handler captures its own line index by value, so it keeps pointing at its
                // line.
                caja->KeyPress = [this, i = l.linea](int& tecla) { KeyPress(i, tecla); };
                // A double click is fed through KeyPress as Enter (13), so it opens what Enter
                // opens, the limits dialog included.
                caja->DblClick = [this, i = l.linea] {
                    int tecla = 13;
                    KeyPress(i, tecla);
                };
                // Any text change re-totals, including those made by Cargar and AbrirLinea.
                caja->Change = [this] { Totalizar(); };
                txtmonto.add(l.linea, caja);
                rejillas[size_t(m - 1)]->addWidget(etiqueta, lugar, 0);
                rejillas[size_t(m - 1)]->addWidget(caja, lugar, 1, Qt::AlignTop);
            }

    auto* cabeza = new QHBoxLayout;
    // The headings share lbl117 with the line labels, keyed by indiceTipo and indiceMonto.
    lbl117.add(m_anexo.indiceTipo, Etiqueta(this, QString::fromUtf8(m_anexo.tituloTipo)));
    lbl117.add(m_anexo.indiceMonto, Etiqueta(this, QString::fromUtf8(m_anexo.tituloMonto)));
    cabeza->addWidget(&lbl117(m_anexo.indiceTipo), 1);
    cabeza->addWidget(&lbl117(m_anexo.indiceMonto));

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(pila, 1);
    // The scroll bar only exists with more than one frame; its value 1..nMarcos picks the frame,
    // and both Change and Scroll go to MostrarMarco.
    if (nMarcos > 1) {
        VScroll1 = new ui::ScrollBar(Qt::Vertical, this);
        VScroll1->setMin(1);
        VScroll1->setMax(nMarcos);
        VScroll1->setLargeChange(1);
        VScroll1->setValue(1);
        VScroll1->Change = [this] { MostrarMarco(VScroll1->Value()); };
        VScroll1->Scroll = VScroll1->Change;
        cuerpo->addWidget(VScroll1);
    }
    // Frame 1 is shown first, with or without a scroll bar.
    MostrarMarco(1);

    TxtTotal = CajaMonto(this);
    TxtTotal->setEnabled(false);
    Pintar(*TxtTotal, ColorBoton());
    Label1.add(0, Etiqueta(this, QString::fromUtf8(m_anexo.etiquetaTotal)));
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(&Label1(0));
    total->addWidget(TxtTotal);

    CmdGrabar = Boton(this, QStringLiteral("&Aceptar"));
    cmdCancelar = Boton(this, QStringLiteral("&Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CmdGrabar);
    botones->addWidget(cmdCancelar);

    auto* l = new QVBoxLayout(this);
    l->addLayout(cabeza);
    l->addLayout(cuerpo, 1);
    l->addLayout(total);
    l->addLayout(botones);

    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCancelar->Click = [this] { CmdCancelar_Click(); };
}

void FrmAnexoLineas::MostrarMarco(int n)
{
    // An out-of-range n falls back to the last frame: with four frames, n = 0 or 5 shows frame 4.
    const int visible = n >= 1 && n <= int(marcos.size()) ? n : int(marcos.size());
    for (size_t i = 0; i < marcos.size(); ++i)
        marcos[i]->setVisible(int(i) + 1 == visible);
}

void FrmAnexoLineas::Form_Load()
{
    setMousePointer(11);
    Cargar();
    // Cargar's text changes have already run Totalizar, so this holds the total as loaded, which
    // an open return's Cancelar hands back.
    m_totalInicial = TxtTotal->Text();
    // A sent return is only shown: the boxes are repainted, Aceptar is hidden, and nothing is
    // backed up because Cancelar restores nothing in history mode.
    if (bHistorico) {
        for (auto& [i, caja] : txtmonto)
            Pintar(*caja, ColorBoton());
        CmdGrabar->hide();
    } else {
        // Taken after Cargar and before any dialog can run, so Cancelar can undo all that the
        // dialogs write.
        Respaldar();
    }
    setMousePointer(0);
    HelpContextID = 1069;
}

void FrmAnexoLineas::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box takes the same path as Cancelar, restore included.
    CerrarComoCancelar(cancel, unloadMode, [this] { CmdCancelar_Click(); });
}

void FrmAnexoLineas::Form_Unload(int&)
{
    setMousePointer(0);
}

void FrmAnexoLineas::Cargar()
{
    // In history mode CORREL is added to both the text and the list after kClave's three values;
    // the appended range binds nothing.
    QList<basic::Variant> parametros { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario };
    QString sql = QStringLiteral("SELECT * FROM ")
        + (bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET")) + QStringLiteral(" WHERE ") + kClave;
    if (bHistorico) {
        sql += QStringLiteral(" AND CORREL=?");
        parametros << sCorrel;
    }
    auto rs = shared::db().OpenRecordset(
        sql + QString::fromLatin1(m_anexo.rango), jet::dbOpenSnapshot, parametros);
    while (!rs->IsEOF()) {
        // CASILLA is converted with Val; each line with that casilla gets the formatted I_VALOR,
        // so two lines sharing a casilla both show it.
        const int casilla = int(basic::Val(TextoCampo(rs->Fields(QStringLiteral("CASILLA")).Value())));
        const QString valor = TextoCampo(rs->Fields(QStringLiteral("I_VALOR")).Value());
        for (const LineaAnexo& l : m_anexo.lineas)
            if (l.casilla == casilla)
                txtmonto(l.linea).setText(basic::Format(basic::Variant(valor), kVista));
        rs->MoveNext();
    }
    rs->Close();
}

void FrmAnexoLineas::Totalizar()
{
    // alguna records whether any box holds text; with none the total stays empty rather than 0.
    // Boxes worth 1200 and 300 show 1,500.
    bool alguna = false;
    double suma = 0;
    for (const auto& [i, caja] : txtmonto) {
        alguna = alguna || !caja->Text().isEmpty();
        suma += ValorMonto(caja->Text(), kPlano);
    }
    TxtTotal->setText(alguna ? basic::Format(basic::Variant(suma), kVista) : QString());
}

void FrmAnexoLineas::KeyPress(int indice, int& tecla)
{
    const LineaAnexo* l = Linea(indice);
    const bool otros = l->dialogo == DialogoLinea::Otros;
    ui::TextBox& caja = txtmonto(indice);
    // Enter always opens the dialog with enter = true; when digits act as Enter (105), a digit or
    // Backspace does the same except on Otros lines. On 103 a digit takes the next branch instead.
    if (tecla == 13 || ((EsDigito(tecla) || tecla == 8) && m_anexo.digitoComoEnter && !otros)) {
        AbrirLinea(*l, true);
        caja.SetFocus();
        // On lineaSinAvance the focus stays and the scroll bar jumps to marcoTrasLinea, whose
        // Change shows that frame; other lines send a Tab to move on.
        if (l->linea == m_anexo.lineaSinAvance)
            VScroll1->setValue(m_anexo.marcoTrasLinea);
        else
            shared::EnviarTab(QStringLiteral("TAB"), &caja);
    } else if (EsDigito(tecla) || tecla == 8) {
        // On an Otros line of a description where digits act as Enter, the key is cleared before
        // the dialog opens.
        if (otros && m_anexo.digitoComoEnter)
            tecla = 0;
        AbrirLinea(*l, false);
        caja.SetFocus();
    }
    // The key that finally reaches the box is whatever FiltraNumero returns for it.
    tecla = shared::goUtil.FiltraNumero(tecla, false, 0, 0);
}

bool FrmAnexoLineas::AbrirLinea(const LineaAnexo& l, bool enter)
{
    const QString anexo = QString::fromLatin1(m_anexo.numero);
    QString nombre;
    QList<basic::Variant> extras;
    // Otros lines always open frmAnexo136; Limite lines open frmAdicDeducOtros only on Enter,
    // otherwise the plain dialog; all others open frmAdicDeduc with the annex number and the
    // label's tag.
    if (l.dialogo == DialogoLinea::Otros) {
        nombre = QStringLiteral("frmAnexo136");
    } else if (l.dialogo == DialogoLinea::Limite && enter) {
        nombre = QStringLiteral("frmAdicDeducOtros");
        // The limits dialog also gets the income base from BaseLimite (empty unless the 103 window
        // overrides it) and the current UIT.
        extras << anexo << lbl117(l.linea).Tag << BaseLimite(l) << shared::UITVigente();
    } else {
        nombre = QStringLiteral("frmAdicDeduc");
        extras << anexo << lbl117(l.linea).Tag;
    }
    // An unregistered dialog shows a notice and leaves the box as it was.
    if (!shared::DetalleRegistrado(nombre)) {
        shared::AvisoNoDisponible(Caption());
        return false;
    }
    const basic::Variant r = shared::AbrirDetalle(
        sRuc, iAccion, nombre, txtmonto(l.linea).Text(), l.Casilla(), bHistorico, sCorrel, extras);
    // An empty or null result clears the box, which then re-totals.
    txtmonto(l.linea).setText(r.isEmpty() || r.isNull() ? QString() : basic::CStr(r));
    return true;
}

// What the lines' dialogs may change while the window is open, kept to put back on Cancelar.
void FrmAnexoLineas::Respaldar()
{
    const QString ruc = basic::Trim(sRuc);
    const QString anexo = QString::fromLatin1(m_anexo.numero);
    const QList<basic::Variant> clave { ruc, shared::gsPeriodo, shared::gsFormulario };
    // The two working tables are keyed by the annex number, through ANEXO and CAS_ADI
    // respectively.
    m_copias.push_back(shared::CopiaFilas::Tomar(QStringLiteral("TMPF925ADICDEDUC"),
        kClave + QStringLiteral(" AND ANEXO=?"), QList<basic::Variant>(clave) << anexo));
    m_copias.push_back(shared::CopiaFilas::Tomar(QStringLiteral("TMPF945DETBAS"),
        kClave + QStringLiteral(" AND CAS_ADI=?"), QList<basic::Variant>(clave) << anexo));
    // The credits table is copied only when it exists, once for each Otros line by its casilla.
    for (const LineaAnexo& l : m_anexo.lineas)
        if (l.dialogo == DialogoLinea::Otros && shared::db().TableExists(QStringLiteral("TMPF929CREDITOS")))
            m_copias.push_back(shared::CopiaFilas::Tomar(QStringLiteral("TMPF929CREDITOS"),
                kClave + QStringLiteral(" AND CASILLA=?"), QList<basic::Variant>(clave) << l.Casilla()));
    // Only the additions annex saves the eight cells of kCeldasLimite, as text, for Cancelar to
    // write back.
    if (anexo == QLatin1String("103"))
        for (const auto& c : kCeldasLimite)
            m_celdas.push_back({ c, CeldaDetalle2(c.first, c.second) });
}

void FrmAnexoLineas::Reponer()
{
    // All copies go back in one transaction; a failure reaches IntentarSQL in CmdCancelar_Click,
    // which keeps the window open.
    jet::Transaction t(shared::db());
    for (const shared::CopiaFilas& c : m_copias)
        c.Reponer();
    t.commit();
}

void FrmAnexoLineas::Grabar()
{
    const QString ruc = basic::Trim(sRuc);
    const QList<basic::Variant> clave { ruc, shared::gsPeriodo, shared::gsFormulario };
    const QString rango = kClave + QString::fromLatin1(m_anexo.rango);
    auto& db = shared::db();
    jet::Transaction t(db);
    // The range's DET rows are backed up before they are deleted and rewritten; a new return
    // (iAccion 0) gets its header first.
    shared::RespaldarFilas(QStringLiteral("DET"), rango, clave);
    if (iAccion == 0)
        AsegurarCabecera(sRuc);
    db.Execute(QStringLiteral("DELETE FROM DET WHERE ") + rango, clave);
    // lineaUltima is skipped here and written after all others: line index 27 for 103; for 105
    // (-1) Linea finds nothing and no extra write happens.
    for (const LineaAnexo& l : m_anexo.lineas)
        if (l.linea != m_anexo.lineaUltima)
            GrabaCasillaAsistente(l.Casilla(), txtmonto(l.linea).Text(), sRuc, shared::gsPeriodo);
    if (const LineaAnexo* l = Linea(m_anexo.lineaUltima))
        GrabaCasillaAsistente(l->Casilla(), txtmonto(l->linea).Text(), sRuc, shared::gsPeriodo);
    t.commit();
}

void FrmAnexoLineas::CmdGrabar_Click()
{
    setMousePointer(11);
    // On a failure the pointer is reset and the window stays open with sTotal untouched.
    if (!shared::IntentarSQL([this] { Grabar(); })) {
        setMousePointer(0);
        return;
    }
    // The shown total goes back in plain digits, so 1,500 becomes 1500; an empty total gives an
    // empty sTotal.
    sTotal = TxtTotal->Text().isEmpty() ? QString() : basic::Format(basic::Variant(TxtTotal->Text()), kPlano);
    Unload();
}

void FrmAnexoLineas::CmdCancelar_Click()
{
    setMousePointer(11);
    // History mode skips the restore and reports the current total.
    if (!bHistorico) {
        if (!shared::IntentarSQL([this] { Reponer(); })) {
            setMousePointer(0);
            return;
        }
        // The limit cells are written back only after the tables' restore succeeded.
        for (const auto& [c, texto] : m_celdas)
            CeldaDetalle2(c.first, c.second) = texto;
    }
    // An open return reports the total captured at load, not what the boxes show now.
    const QString total = bHistorico ? TxtTotal->Text() : m_totalInicial;
    sTotal = total.isEmpty() ? QString() : basic::Format(basic::Variant(total), kPlano);
    Unload();
}

FrmAnexo103::FrmAnexo103(QWidget* parent)
    : FrmAnexoLineas(kAnexo103, parent)
{
}

QString FrmAnexo103::BaseLimite(const LineaAnexo& l) const
{
    // The line of casilla 540 uses sParcial473Rep; any other limited line, here casilla 731, uses
    // sParcial473.
    return l.casilla == 540 ? sParcial473Rep : sParcial473;
}

FrmAnexo105::FrmAnexo105(QWidget* parent)
    : FrmAnexoLineas(kAnexo105, parent)
{
}

} // namespace assistants
