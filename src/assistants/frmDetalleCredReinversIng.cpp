/*
 * Edits one norm row for several boxes, with sCasilla choosing the mode. Boxes 546 and 554 show
 * fraAdicDed: a Temporal/Permanente choice with contable, tributaria and a derived amount. Every
 * other box shows fraCredito with one amount. Boxes "1" and "2" use TMPF923OTRAS, keyed by annex,
 * lot and addition/deduction type; the rest use TMPF929CREDITOS, keyed by box. Combo() and
 * Numero() return the controls of the active mode, and Form_Load shows its frame before handing on
 * to the base Form_Load.
 */
#include "assistants/frmDetalleCredReinversIng.h"

#include "basic/Conversions.h"
#include "basic/DecimalText.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Correlativos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

// Key codes of Enter (13) and the apostrophe (39), used by CampoNumero.
constexpr int kEnter = 13;
constexpr int kApostrofo = 39;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using shared::Texto;

// Formats a text through a Variant with the given pattern.
QString Formato(const QString& t, const char* patron)
{
    return basic::Format(basic::Variant(t), QString::fromLatin1(patron));
}

struct Diseno {
    const char* casilla;
    const char* titulo;
};

// Titulo searches this table by the trimmed box; a box not listed gets an empty title.
const Diseno kTitulos[] = {
    { "136", "Detalle Crédito por Reinversiones" },
    { "125", "Detalle Otros Créditos sin Derecho a Devolución" },
    { "129", "Detalle Otros créditos con derecho a devolución" },
    { "1", "Ingreso del detalle de Otras Adiciones" },
    { "2", "Ingreso del detalle de Otras Deducciones" },
    { "546", "Ingreso del detalle de Otras Adiciones" },
    { "554", "Ingreso del detalle de Otras Deducciones" },
};

ui::Label* Etiqueta(QWidget* padre, const char* t)
{
    auto* l = new ui::Label(padre);
    l->setCaption(u(t));
    return l;
}

} // namespace

frmDetalleCredReinversIng::frmDetalleCredReinversIng(QWidget* parent)
    : FrmRegistroDetalle(parent)
    , ChkElegir(QStringLiteral("ChkElegir"))
    , TxtMonto(QStringLiteral("TxtMonto"))
{
    const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    // Norm combos are sized to at least 18 characters of content.
    auto combo = [&](QWidget* padre, const char* nombre) {
        auto* c = new ui::ComboBox(padre);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(18);
        return c;
    };
    // Boxes get a fixed width in 'W' units; amounts are right-aligned.
    auto caja = [&](QWidget* padre, const char* nombre, int caracteres, bool derecha) {
        auto* t = new ui::TextBox(padre);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setFixedWidth(ancho * caracteres);
        if (derecha)
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return t;
    };

    // The two layouts take the same place; the mode shows one.
    fraCredito = new ui::Frame(this);
    fraCredito->setObjectName(QStringLiteral("fraCredito"));
    fraCredito->setCaption(QStringLiteral("Norma"));
    cboNorma = combo(fraCredito, "cboNorma");
    txtNumero = caja(fraCredito, "txtNumero", 10, false);
    TxtMtoRetenido = caja(fraCredito, "TxtMtoRetenido", 8, true);
    auto* gc = new QGridLayout(fraCredito);
    gc->addWidget(Etiqueta(fraCredito, "Tipo  :"), 0, 0);
    gc->addWidget(cboNorma, 0, 1);
    gc->addWidget(Etiqueta(fraCredito, "Número :"), 1, 0);
    gc->addWidget(txtNumero, 1, 1, Qt::AlignLeft);
    gc->addWidget(Etiqueta(fraCredito, "Monto :"), 2, 0);
    gc->addWidget(TxtMtoRetenido, 2, 1, Qt::AlignLeft);

    fraAdicDed = new ui::Frame(this);
    fraAdicDed->setObjectName(QStringLiteral("fraAdicDed"));
    fraAdicDed->setCaption(QStringLiteral("Norma"));
    CboNorma1 = combo(fraAdicDed, "CboNorma1");
    TxtNumero1 = caja(fraAdicDed, "TxtNumero1", 10, false);
    auto* ga = new QGridLayout(fraAdicDed);
    ga->addWidget(Etiqueta(fraAdicDed, "Tipo  :"), 0, 0);
    ga->addWidget(CboNorma1, 0, 1);
    ga->addWidget(Etiqueta(fraAdicDed, "Número :"), 0, 2);
    ga->addWidget(TxtNumero1, 0, 3);
    ga->addWidget(Etiqueta(fraAdicDed, " Temporal / Permanente"), 1, 0, 1, 2);
    const char* const chequeos[] = { "Temporal", "Permanente" };
    for (int i = 0; i < 2; ++i) {
        auto* c = new ui::CheckBox(fraAdicDed);
        c->setText(QString::fromLatin1(chequeos[i]));
        ChkElegir.add(i, c);
        ga->addWidget(c, 2 + i, 0, 1, 2);
    }
    ga->addWidget(Etiqueta(fraAdicDed, "BASE CONTABLE"), 1, 2);
    ga->addWidget(Etiqueta(fraAdicDed, "BASE TRIBUTARIA"), 1, 3);
    lblMonto = Etiqueta(fraAdicDed, "MONTO ADICION");
    ga->addWidget(lblMonto, 1, 4);
    // Amount boxes: 0 contable base, 1 tributaria base, 2 the amount derived by AplicarTipo.
    for (int i = 0; i < 3; ++i) {
        TxtMonto.add(i, caja(fraAdicDed, "", 9, true));
        ga->addWidget(&TxtMonto(i), 2, 2 + i);
    }

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraCredito);
    l->addWidget(fraAdicDed);
    l->addWidget(Comandos());
    l->setSizeConstraint(QLayout::SetFixedSize);
    // The first command button reads "Aceptar", with Alt+A as its shortcut.
    cmdAccion(0).setCaption(QStringLiteral("&Aceptar"));

    // Palette of an untouched amount box, put back on box 0 when Temporal enables it again after
    // Permanente.
    m_blanco = TxtMonto(0).palette();
    CampoCombo(*cboNorma);
    CampoCombo(*CboNorma1);
    CampoNumero(*txtNumero);
    CampoNumero(*TxtNumero1);
    CampoTexto(*TxtMtoRetenido, Filtro::Monto, 11);
    for (int i = 0; i < 3; ++i) {
        ui::TextBox& t = TxtMonto(i);
        CampoTexto(t, Filtro::Monto, 13);
        // Only the two bases mark the form changed. Any change, including to box 2, recomputes the
        // derived amount.
        t.Change = [this, i] {
            if (i < 2)
                MarcaCambio();
            AplicarTipo();
        };
        // Edited without separators, shown with them.
        t.GotFocus = [&t] {
            t.setMaxLength(10);
            t.setText(Formato(t.Text(), "#########0"));
        };
        t.LostFocus = [&t] {
            t.setMaxLength(13);
            t.setText(Formato(t.Text(), "#,###,###,##0"));
        };
    }
    // Box 2 only shows the derived amount; it is locked so it cannot be typed in.
    TxtMonto(2).setLocked(true);
    Clave(TxtMonto(2));
    TxtMonto(2).setEnabled(true);
    ChkElegir.on(&ui::CheckBox::Click, [this](int i) { ChkElegir_Click(i); });
}

// Enter moves on; the apostrophe is refused; the rest must suit a name.
void frmDetalleCredReinversIng::CampoNumero(ui::TextBox& caja)
{
    CampoTexto(caja, Filtro::Ninguno, 15);
    caja.KeyPress = [this, &caja](int& k) {
        if (k == kEnter) {
            k = 0;
            shared::EnviarTab(QStringLiteral("TAB"), &caja);
            return;
        }
        // The apostrophe becomes 0 (refused). Any other key passes ValidaCaracter and then
        // FiltraNombre, and each non-Enter key marks the form changed.
        k = k == kApostrofo ? 0 : shared::goUtil.FiltraNombre(shared::goUtil.ValidaCaracter(k, true));
        MarcaCambio();
    };
}

bool frmDetalleCredReinversIng::EsAdicionDeduccion() const
{
    // Boxes 546 and 554 use the Temporal/Permanente layout.
    const QString c = basic::Trim(sCasilla);
    return c == QLatin1String("546") || c == QLatin1String("554");
}

bool frmDetalleCredReinversIng::EsConcesionLote() const
{
    // Boxes "1" and "2" are stored in TMPF923OTRAS under an annex and lot.
    const QString c = basic::Trim(sCasilla);
    return c == QLatin1String("1") || c == QLatin1String("2");
}

QString frmDetalleCredReinversIng::Titulo() const
{
    for (const Diseno& d : kTitulos)
        if (basic::Trim(sCasilla) == QLatin1String(d.casilla))
            return u(d.titulo);
    return QString();
}

ui::ComboBox& frmDetalleCredReinversIng::Combo() const
{
    return EsAdicionDeduccion() ? *CboNorma1 : *cboNorma;
}

ui::TextBox& frmDetalleCredReinversIng::Numero() const
{
    return EsAdicionDeduccion() ? *TxtNumero1 : *txtNumero;
}

QWidget* frmDetalleCredReinversIng::PrimerCampo() const
{
    return &Combo();
}

QString frmDetalleCredReinversIng::CodigoNorma() const
{
    // The norm code is the item's last 10 characters, trimmed; no selection gives "".
    return Combo().ListIndex() < 0 ? QString() : basic::Trim(basic::Right(Combo().Text(), 10));
}

void frmDetalleCredReinversIng::Form_Load()
{
    const bool adicDed = EsAdicionDeduccion();
    fraCredito->setVisible(!adicDed);
    fraAdicDed->setVisible(adicDed);
    // Box 554 labels the derived amount as a deduction; every other box as an addition.
    lblMonto->setCaption(basic::Trim(sCasilla) == QLatin1String("554") ? QStringLiteral("MONTO DEDUCCION")
                                                                       : QStringLiteral("MONTO ADICION"));
    FrmRegistroDetalle::Form_Load();
}

void frmDetalleCredReinversIng::LlenarCombos()
{
    // Only the combo of the active mode is filled.
    shared::LlenarComboParam(Combo(), QStringLiteral("833"), {}, 25, 1, true, false, 2);
}

QString frmDetalleCredReinversIng::CalcularMonto() const
{
    // With both bases filled, the result is their absolute difference with separators: "1,500" and
    // "2,000" give "500". With one filled, that value comes back without separators ("1,500" gives
    // "1500"). With none, the result is "".
    const QString contable
        = TxtMonto(0).Text().isEmpty() ? QString() : Formato(TxtMonto(0).Text(), "#########0");
    const QString tributaria
        = TxtMonto(1).Text().isEmpty() ? QString() : Formato(TxtMonto(1).Text(), "#########0");
    if (!contable.isEmpty() && !tributaria.isEmpty())
        return basic::Format(basic::Variant(basic::Abs(basic::Val(contable) - basic::Val(tributaria))),
            QStringLiteral("#,###,###,##0"));
    return !contable.isEmpty() ? contable : tributaria;
}

void frmDetalleCredReinversIng::AplicarTipo()
{
    // Temporal enables the contable base and derives box 2 from both bases. Permanente clears the
    // contable base and copies tributaria into box 2. With neither ticked nothing changes.
    if (ChkElegir(0).Value() == ui::vbChecked) {
        TxtMonto(0).setEnabled(true);
        TxtMonto(0).setPalette(m_blanco);
        TxtMonto(2).setText(CalcularMonto());
    } else if (ChkElegir(1).Value() == ui::vbChecked) {
        TxtMonto(0).setText(QString());
        Clave(TxtMonto(0));
        TxtMonto(2).setText(TxtMonto(1).Text());
    }
}

// The two boxes exclude each other; unticking one changes nothing else.
void frmDetalleCredReinversIng::ChkElegir_Click(int index)
{
    MarcaCambio();
    if (ChkElegir(index).Value() != ui::vbChecked)
        return;
    // Ticking one box unticks the other (1 - index); only then is the choice applied.
    ChkElegir(1 - index).setValue(ui::vbUnchecked);
    AplicarTipo();
}

QString frmDetalleCredReinversIng::Condicion(bool filaExacta, QList<basic::Variant>& parametros) const
{
    parametros << sRuc << shared::gsPeriodo << shared::gsFormulario;
    QString w = QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
    // filaExacta picks the loaded row's stored key; otherwise the typed norm type and number are
    // used.
    const QString tipo = filaExacta ? sTipoNorma : CodigoNorma();
    const QString numero = filaExacta ? sNumNorma : basic::Trim(Numero().Text());
    if (EsConcesionLote()) {
        // The concession table is keyed by annex, lot and the box as a number ("2" becomes 2) in
        // tip_adi_ded.
        parametros << basic::Val(sNumAnexo) << sNumLote_Con << basic::Val(sCasilla);
        w += QStringLiteral(" AND nro_anexo=? AND num_conc_lote=? AND tip_adi_ded=?");
    } else {
        parametros << basic::Trim(sCasilla);
        w += QStringLiteral(" AND casilla=?");
    }
    parametros << basic::Val(tipo) << numero;
    w += QStringLiteral(" AND tip_norma=? AND num_norma=?");
    if (filaExacta && !EsConcesionLote()) {
        // Only an exact match in the credit table also pins year and article, because
        // GrabaRegistro gives each new row its own article number.
        parametros << sAnhoNorma << sArticNorma;
        w += QStringLiteral(" AND anho_norma=? AND art_norma=?");
    }
    return w;
}

QString frmDetalleCredReinversIng::Tabla() const
{
    return EsConcesionLote() ? QStringLiteral("TMPF923OTRAS") : QStringLiteral("TMPF929CREDITOS");
}

void frmDetalleCredReinversIng::CargaRegistro()
{
    QList<basic::Variant> p;
    const QString w = Condicion(true, p);
    auto rs
        = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM ") + Tabla() + w, jet::dbOpenSnapshot, p);
    if (!rs->IsEOF()) {
        // The stored code is matched at the end of the items, the same side CodigoNorma reads.
        shared::ElegirCodigo(
            Combo(), sTipoNorma, 1, shared::LadoCodigo::Final, shared::AvisoCodigo::FueraDeLista);
        Numero().setText(sNumNorma);
        const QString monto = Texto(rs->Fields(QStringLiteral("mto_credito")).Value());
        if (!EsAdicionDeduccion()) {
            TxtMtoRetenido->setText(monto);
        } else {
            const QString tipo = Texto(rs->Fields(QStringLiteral("tipo")).Value());
            // "T" ticks Temporal and "P" ticks Permanente; any other value ticks neither.
            if (tipo == QLatin1String("T"))
                ChkElegir(0).setValue(ui::vbChecked);
            else if (tipo == QLatin1String("P"))
                ChkElegir(1).setValue(ui::vbChecked);
            TxtMonto(0).setText(Texto(rs->Fields(QStringLiteral("mto_base_cont")).Value()));
            TxtMonto(1).setText(Texto(rs->Fields(QStringLiteral("mto_base_trib")).Value()));
            TxtMonto(2).setText(monto);
            // Recomputes box 2 from the loaded bases and applies the palette and lock for the
            // loaded choice.
            AplicarTipo();
        }
    }
    rs->Close();
    // Norm type and number go through Clave after loading, since they are part of the key.
    Clave(Combo());
    Clave(Numero());
}

bool frmDetalleCredReinversIng::Advierte(const QString& mensaje)
{
    // Resets the pointer and shows a warning. It returns false so a check can reject with one
    // return; unlike Falla it names no field to focus.
    setMousePointer(0);
    win::MsgBox(mensaje, win::vbExclamation, Caption());
    return false;
}

bool frmDetalleCredReinversIng::ValidaDatos()
{
    if (Combo().ListIndex() < 0)
        return Falla(u("Seleccione el tipo de norma "), &Combo());
    if (shared::CodigoNoOfrecido(Combo()))
        return Falla(
            shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::FueraDeLista, CodigoNorma()), &Combo());
    if (basic::Trim(Numero().Text()).isEmpty())
        return Falla(u("Registre el número de la norma."), &Numero());
    return EsAdicionDeduccion() ? ValidaAdicionDeduccion() : ValidaCredito();
}

bool frmDetalleCredReinversIng::ValidaCredito()
{
    const QString monto = basic::Trim(TxtMtoRetenido->Text());
    if (monto.isEmpty())
        return Falla(u("Registre el monto del crédito."), TxtMtoRetenido);
    // A number equal to zero is refused, e.g. "0" or "0.00".
    if (basic::Val(monto) == 0)
        return Falla(u("El monto del crédito debe ser mayor a 0."), TxtMtoRetenido);
    return true;
}

bool frmDetalleCredReinversIng::ValidaAdicionDeduccion()
{
    const QString contable = TxtMonto(0).Text();
    const QString tributaria = TxtMonto(1).Text();
    const QString monto = TxtMonto(2).Text();
    const QString sinMonto = u("No se ha registrado Monto ")
        + (basic::Trim(sCasilla) == QLatin1String("554") ? u("Deducción") : u("Adición"));
    // An amount counts as zero when formatting it with the all-# pattern gives an empty text.
    const auto cero = [](const QString& t) { return Formato(t, "##########").isEmpty(); };
    // Temporal requires both bases and the derived amount, with at least one base above zero.
    if (ChkElegir(0).Value() == ui::vbChecked) {
        if (contable.isEmpty())
            return Advierte(u("Debe ingresar Base Contable"));
        if (tributaria.isEmpty())
            return Advierte(u("Debe ingresar Base Tributaria"));
        if (monto.isEmpty())
            return Advierte(sinMonto);
        if (cero(contable) && cero(tributaria))
            return Advierte(u("Debe ingresar algun montos mayor a 0"));
        return true;
    }
    // Permanente requires an empty contable base and a tributaria base above zero.
    if (ChkElegir(1).Value() == ui::vbChecked) {
        if (!contable.isEmpty())
            return Advierte(u("No debe haber valor en el Monto contable"));
        if (tributaria.isEmpty())
            return Advierte(u("Debe ingresar Base Tributaria"));
        if (monto.isEmpty())
            return Advierte(sinMonto);
        if (cero(tributaria))
            return Advierte(u("Monto Tributario debe ser mayor a 0"));
        return true;
    }
    // With neither box ticked the row is always refused. The message asks for the choice if any
    // amount was typed, otherwise for the amounts.
    const bool algunMonto = !contable.isEmpty() || !tributaria.isEmpty() || !monto.isEmpty();
    return Advierte(
        algunMonto ? u("Debe elegir entre Temporal o Permanente.") : u("No ha ingresado montos."));
}

// A new row: its box (or concession) with the same norm; the row being changed: that row.
bool frmDetalleCredReinversIng::ExisteRegistro()
{
    QList<basic::Variant> p;
    // ModoModificar selects the loaded row's exact key; a new row is checked against the typed
    // norm.
    const QString w = Condicion(ModoModificar(), p);
    return basic::CDbl(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM ") + Tabla() + w, p)) > 0;
}

void frmDetalleCredReinversIng::GrabaRegistro()
{
    const bool modificar = ModoModificar();
    QList<basic::Variant> p;
    const QString w = Condicion(modificar, p);
    auto rs
        = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM ") + Tabla() + w, jet::dbOpenDynaset, p);
    // A change whose row is still found is edited. Otherwise a new row is added, also when the row
    // to change no longer exists.
    if (modificar && !rs->IsEOF()) {
        rs->Edit();
    } else {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("Doc_id_d")) = sRuc;
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("tip_norma")) = int(basic::Val(CodigoNorma()));
        rs->Fields(QStringLiteral("num_norma")) = basic::Trim(Numero().Text());
        if (EsConcesionLote()) {
            rs->Fields(QStringLiteral("nro_anexo")) = int(basic::Val(sNumAnexo));
            rs->Fields(QStringLiteral("tip_adi_ded")) = int(basic::Val(sCasilla));
            rs->Fields(QStringLiteral("num_conc_lote")) = sNumLote_Con;
        } else {
            // Each new row of a box takes the box's next article number.
            rs->Fields(QStringLiteral("casilla")) = basic::Trim(sCasilla);
            // New credit rows get year "0000" and the next article number of the box from
            // SiguienteCorrelCreditos.
            rs->Fields(QStringLiteral("anho_norma")) = QStringLiteral("0000");
            rs->Fields(QStringLiteral("art_norma"))
                = basic::CStr(basic::Variant(shared::SiguienteCorrelCreditos(basic::Trim(sCasilla))));
        }
    }
    if (EsAdicionDeduccion()) {
        // Amounts are stored without separators, e.g. "1,234" becomes "1234"; an empty box stays
        // empty.
        const auto plano
            = [](const QString& t) { return t.isEmpty() ? QString() : Formato(t, "############0"); };
        // The stored type is "T", "P", or empty when neither box is ticked.
        const QString tipo = ChkElegir(0).Value() == ui::vbChecked ? QStringLiteral("T")
            : ChkElegir(1).Value() == ui::vbChecked                ? QStringLiteral("P")
                                                                   : QString();
        rs->Fields(QStringLiteral("tipo")) = tipo;
        rs->Fields(QStringLiteral("mto_base_cont")) = plano(TxtMonto(0).Text());
        rs->Fields(QStringLiteral("mto_base_trib")) = plano(TxtMonto(1).Text());
        rs->Fields(QStringLiteral("mto_credito")) = plano(TxtMonto(2).Text());
    } else {
        // The single credit amount is stored as a plain decimal text of its numeric value.
        rs->Fields(QStringLiteral("mto_credito"))
            = basic::DecimalText::fromDouble(basic::Val(basic::Trim(TxtMtoRetenido->Text()))).plain();
    }
    // Only the credit table gets the fixed cnumero "000000".
    if (!EsConcesionLote())
        rs->Fields(QStringLiteral("cnumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
}

void frmDetalleCredReinversIng::LimpiaCampos()
{
    TxtMtoRetenido->setText(QString());
    txtNumero->setText(QString());
    TxtNumero1->setText(QString());
    // Both layouts are cleared, whichever mode is showing.
    cboNorma->setListIndex(-1);
    CboNorma1->setListIndex(-1);
    ChkElegir(0).setValue(ui::vbUnchecked);
    ChkElegir(1).setValue(ui::vbUnchecked);
    for (int i = 0; i < 3; ++i)
        TxtMonto(i).setText(QString());
}

} // namespace assistants
