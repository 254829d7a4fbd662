/*
 * Edits one rental row of TMPF947ALQUILER on top of DialogoRegistro. The base class gets the
 * table, the captions, and the fields that campo and combo create with their columns. It calls
 * back ClaveCargada, ClaveCampos, Fijos, ValidaDatos and TrasGrabar around loading and saving. The
 * constructor builds the widgets once, Preparar fills the zone and road type lists, and Form_Load
 * shows a stored row with bCargando raised so that the handlers it sets off do not count as the
 * user's changes. The kind-of-good options drive the layout: optbien_Click fills the goods list or
 * shows the address frames, cboMueble_Click sizes the identification from kIdentificaciones, and a
 * predio's address is checked by ValidaDetPred and compared with the other stored rentals through
 * DireccionCampos and DomRepetido.
 */
#include "annexes/frmDetalleAlquileres.h"

#include "annexes/AyudasRegistro.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Twips.h"
#include "platform/win/MsgBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Fondo.h"
#include "shared/Llenadores.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"
#include "shared/frmUbigeo.h"

#include <QFormLayout>
#include <QGridLayout>

namespace annexes
{

namespace
{

// Reads a literal as UTF-8 so that accented letters in labels and messages come through.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const QString kTabla = QStringLiteral("TMPF947ALQUILER");

// What identifies the good, by the kind of good (1 movable, 3 other immovable) and its code.
struct Identificacion {
    // The kind of good as numbered by the optbien buttons; 2, the predio, has no row here because
    // it is identified by its address.
    int bien;
    // The number read from the first two characters of the cboMueble item.
    int codigo;
    // Caption for lblEtiqueta; an empty one leaves the box without a label.
    const char* etiqueta;
    // Maximum length given to txtDes.
    int largo;
    int ancho; // twips
};
// Searched by cboMueble_Click; a pair not listed gets an empty label, 50 characters and 1695
// twips.
constexpr Identificacion kIdentificaciones[] = {
    { 1, 1, "Número de Placa", 7, 1695 },
    { 1, 2, "Matrícula", 10, 1695 },
    { 1, 3, "Matrícula", 10, 1695 },
    { 1, 4, "", 50, 6000 },
    { 3, 1, "Partida Registral", 50, 6000 },
    { 3, 2, "", 50, 1695 },
};

// The address fields after the two type lists: index, label, column, length.
struct CampoDireccion {
    // Index of the box in TxtValor, also part of its object name "TxtValor(n)".
    int indice;
    const char* etiqueta;
    // Column the box is bound to through campo.
    const char* columna;
    // Maximum length; a length above 4 also marks the field that gets a full row of its own
    // instead of a place in the three-a-row grid.
    int largo;
};
// The order matters: the grid is put into the frame when the long field comes, so the reference
// must stay after all the short fields.
constexpr CampoDireccion kNumeracion[] = {
    { 111, "Nro.", "numero", 4 },
    { 115, "Dpto.", "departamento", 4 },
    { 114, "Interior:", "interior", 4 },
    { 112, "Km.", "kilometro", 4 },
    { 113, "Mza.", "manzana", 4 },
    { 116, "Lote", "lote", 4 },
    { 117, "Referencias:", "referencia", 40 },
};

// The columns of a stored rental that make its address, in the order of DireccionCampos.
const char* const kColumnasDireccion[] = { "cod_ubigeo", "tip_zona", "tip_via", "des_zona", "des_via",
    "numero", "kilometro", "manzana", "interior", "departamento", "lote" };

using shared::Texto;

// The department-province-district text of a code; empty when a part is not catalogued.
QString Descripcion(const QString& codigo)
{
    // Any std::exception from TextoUbigeo becomes an empty description, so an odd code, typed or
    // stored, never stops the dialog.
    try {
        return shared::TextoUbigeo(codigo);
    } catch (const std::exception&) {
        return QString();
    }
}

ui::Frame* Recuadro(QWidget* padre, const QString& nombre, const QString& caption)
{
    // The caller gives the frame its layout and places it in a row.
    auto* f = new ui::Frame(padre);
    f->setObjectName(nombre);
    f->setCaption(caption);
    return f;
}

} // namespace

frmDetalleAlquileres::frmDetalleAlquileres(QWidget* parent)
    : DialogoRegistro(
        { kTabla, QStringLiteral("Registro de Detalle de Alquileres"), QStringLiteral("Alquiler"),
            QStringLiteral("Aceptar"), QStringLiteral("Salir"), 1050, false },
        parent)
{
    // The document and amount go through combo and campo with their columns, so DialogoRegistro
    // handles them with the row.
    CmbTipDoc245 = combo(QStringLiteral("CmbTipDoc245"), QStringLiteral("Tipo y número de documento: "),
        Tipo::ComboCodigo, QString(), true);
    // No column: it only shows the chosen type's name and is disabled.
    txtDescDoc = campo(QStringLiteral("txtDescDoc"), QString(), Tipo::Propio, QString(), 65);
    txtDescDoc->setEnabled(false);
    shared::Fondo(*txtDescDoc, false);
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::Propio,
        QStringLiteral("nro_doc"), 15, Escritura::Texto, true);
    txtNumDoc->KeyPress = [this](int& k) { txtNumDoc_KeyPress(k); };
    CmbTipDoc245->Click = [this] { CmbTipDoc245_Click(); };
    tipoDocumento(CmbTipDoc245, txtNumDoc);
    // Bound to mto_alquiler, 12 characters, written as a whole-number format.
    txtMontoAnual
        = campo(QStringLiteral("txtMontoAnual"), QStringLiteral("Monto  anual del alquiler (S/.) :"),
            Tipo::Monto, QStringLiteral("mto_alquiler"), 12, Escritura::FormatoEntero);
    // Both builders append rows to Marco's form layout, so this call order is the order on screen.
    ConstruirBien();
    ConstruirDireccion();
    setMinimumWidth(640);
}

// The kind of good, and the frame of the good with its identification.
void frmDetalleAlquileres::ConstruirBien()
{
    // Marco's layout is a QFormLayout, where campo puts each field as a row with its label.
    auto* filas = static_cast<QFormLayout*>(Marco->layout());
    auto* tipos
        = Recuadro(Marco, QStringLiteral("fraTipoBien"), QStringLiteral("¿Que tipo de bien ha alquilado?"));
    // The buttons are numbered from 1: 1 movable, 2 the predio, 3 other immovable, the values
    // optbien_Click, ValidaDatos and Fijos work with.
    m_bien = GrupoOpciones(*tipos, QStringLiteral("optbien"),
        { QStringLiteral("Bien Mueble"), QStringLiteral("Bien Inmueble (Predios)"),
            QStringLiteral("Bien Inmueble distinto de predios") },
        1);
    // Registering each button under its index lets one Click handler tell them apart.
    for (ui::OptionButton* o : m_bien)
        optbien.add(o->Index(), o);
    optbien.on(&ui::OptionButton::Click, [this](int index) { optbien_Click(index); });
    filas->addRow(tipos);

    frmBien = Recuadro(Marco, QStringLiteral("frmBien"), QStringLiteral("Seleccione el bien"));
    auto* bien = new QFormLayout(frmBien);
    cboMueble = new ui::ComboBox(frmBien);
    cboMueble->setObjectName(QStringLiteral("cboMueble"));
    cboMueble->Click = [this] { cboMueble_Click(); };
    lblDes = new ui::Label(frmBien);
    lblDes->setObjectName(QStringLiteral("lblDes"));
    bien->addRow(cboMueble, lblDes);
    // Made through campo so that it is saved in des_identificacion, then moved with its label out
    // of Marco into the goods frame.
    txtDes
        = campo(QStringLiteral("txtDes"), QString(), Tipo::Propio, QStringLiteral("des_identificacion"), 50);
    // The label campo made for txtDes becomes lblEtiqueta, whose caption cboMueble_Click sets to
    // the kind of identification.
    lblEtiqueta = static_cast<ui::Label*>(filas->labelForField(txtDes));
    lblEtiqueta->setObjectName(QStringLiteral("lblEtiqueta"));
    // Enter moves the focus on; a key below 256 is upper-cased before FiltraDescripcion decides
    // whether it stays.
    txtDes->KeyPress = [this](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtDes);
        k = k < 256 ? basic::Asc(basic::UCase(QString(basic::Chr(k)))) : k;
        k = shared::goUtil.FiltraDescripcion(k);
    };
    MoverFila(*Marco, txtDes, *bien);
    // The box and its label stay hidden until a good is chosen; the whole frame stays hidden until
    // a kind of good is chosen.
    txtDes->hide();
    lblEtiqueta->hide();
    filas->addRow(frmBien);
    frmBien->hide();
}

// The address of a predio: the geographic code, then the zone, the road and the numbering.
void frmDetalleAlquileres::ConstruirDireccion()
{
    auto* filas = static_cast<QFormLayout*>(Marco->layout());
    fraUbigeo = Recuadro(Marco, QStringLiteral("fraUbigeo"), QString());
    auto* ubigeo = new QFormLayout(fraUbigeo);
    cmdUbigeo = new ui::CommandButton(fraUbigeo);
    cmdUbigeo->setObjectName(QStringLiteral("cmdUbigeo"));
    cmdUbigeo->setCaption(QStringLiteral("&Ubigeo"));
    cmdUbigeo->Click = [this] { cmdUbigeo_Click(); };
    // The code box is index 106 of TxtValor, bound to cod_ubigeo, 6 characters.
    auto* codigo
        = campo(QStringLiteral("TxtValor(106)"), QString(), Tipo::Propio, QStringLiteral("cod_ubigeo"), 6);
    TxtValor.add(106, codigo);
    MoverFila(*Marco, codigo, *ubigeo);
    // The button beside the code, the description under it.
    auto* etiqueta = ubigeo->labelForField(codigo);
    // The label campo made is removed and deleted so that the Ubigeo button takes its place at the
    // left of the code.
    ubigeo->removeWidget(etiqueta);
    delete etiqueta;
    ubigeo->removeWidget(codigo);
    ubigeo->addRow(cmdUbigeo, codigo);
    lblDesUbi = new ui::Label(fraUbigeo);
    lblDesUbi->setObjectName(QStringLiteral("lblDesUbi"));
    ubigeo->addRow(lblDesUbi);
    filas->addRow(fraUbigeo);

    fraDireccion = Recuadro(Marco, QStringLiteral("fraDireccion"), QString());
    auto* direccion = new QFormLayout(fraDireccion);
    // Builds one type list with its name box. It places the list at indice bound to columna, then
    // a row with the type's title and the label for the chosen type's name, then the name box at
    // indiceNombre bound to columnaNombre with 25 characters.
    const auto tipo
        = [&](int indice, const QString& cod, const QString& nombreTipo, const char* columna,
              ui::Label*& etiquetaTipo, int indiceNombre, const QString& nombre, const char* columnaNombre) {
              auto* cb = combo(QStringLiteral("cbocasilla(%1)").arg(indice), cod, Tipo::ComboCodigo,
                  QString::fromLatin1(columna));
              cbocasilla.add(indice, cb);
              MoverFila(*Marco, cb, *direccion);
              etiquetaTipo = new ui::Label(fraDireccion);
              auto* titulo = new ui::Label(fraDireccion);
              titulo->setCaption(nombreTipo);
              direccion->addRow(titulo, etiquetaTipo);
              auto* t = campo(QStringLiteral("TxtValor(%1)").arg(indiceNombre), nombre, Tipo::Propio,
                  QString::fromLatin1(columnaNombre), 25);
              TxtValor.add(indiceNombre, t);
              MoverFila(*Marco, t, *direccion);
          };
    // Zone: list 107, name 108; the road below uses list 109, name 110. cbocasilla_Click relies on
    // the name box being at the list's index plus 1.
    tipo(107, QStringLiteral("Cod. Zona:"), QStringLiteral("Tipo de Zona:"), "tip_zona", lblTipZon, 108,
        QStringLiteral("Nombre de Zona:"), "des_zona");
    lblTipZon->setObjectName(QStringLiteral("lblTipZon"));
    tipo(109, u("Cod. Vía:"), u("Tipo de Vía:"), "tip_via", LblTipVia, 110, u("Nombre de Vía:"), "des_via");
    LblTipVia->setObjectName(QStringLiteral("LblTipVia"));
    // The numbering, three short fields a row, so that the address fits a 768-pixel screen with
    // room to spare; the reference, a long text, on a row of its own.
    auto* numeracion = new QGridLayout;
    // Counts the short fields placed: row n / 3, label in column 2·(n % 3) and box next to it. For
    // example, Mza. with n = 4 goes to row 1, columns 2 and 3.
    int n = 0;
    for (const CampoDireccion& c : kNumeracion) {
        auto* t = campo(QStringLiteral("TxtValor(%1)").arg(c.indice), QString::fromLatin1(c.etiqueta),
            Tipo::Propio, QString::fromLatin1(c.columna), c.largo);
        TxtValor.add(c.indice, t);
        // The reference is the long field; the grid of short fields goes in just before its row.
        if (c.largo > 4) {
            direccion->addRow(numeracion);
            MoverFila(*Marco, t, *direccion);
            continue;
        }
        // The short field and its label are taken out of Marco's rows and reparented into the
        // address frame before they go into the grid.
        QWidget* etiqueta = SacarFila(*Marco, t);
        for (QWidget* w : { etiqueta, static_cast<QWidget*>(t) }) {
            w->setParent(fraDireccion);
            w->show();
        }
        // 1200 twips converted to pixels, the same for every short box.
        t->setFixedWidth(ui::px(1200));
        numeracion->addWidget(etiqueta, n / 3, 2 * (n % 3));
        numeracion->addWidget(t, n / 3, 2 * (n % 3) + 1);
        ++n;
    }
    // Column 5, the box of the third field in a row, takes any spare width.
    numeracion->setColumnStretch(5, 1);
    filas->addRow(fraDireccion);
    // One handler serves every address box, told apart by index; only the code box 106 reacts to
    // losing the focus.
    TxtValor.on(&ui::TextBox::KeyPress, [this](int index, int& k) { TxtValor_KeyPress(index, k); });
    TxtValor(106).LostFocus = [this] { TxtValor_LostFocus(106); };
    cbocasilla.on(&ui::ComboBox::Click, [this](int index) { cbocasilla_Click(index); });
    // Both address frames stay hidden until the predio option is chosen.
    fraUbigeo->hide();
    fraDireccion->hide();
}

void frmDetalleAlquileres::Preparar()
{
    int orden = 0;
    for (int i : { 109, 107 }) {
        ui::ComboBox& cb = cbocasilla(i);
        cb.Clear();
        // The road list (109) is filled from "058" and the zone list (107) from "059". Each width
        // is first fitted to the items and then set through AnchoComboFijo with 40.
        shared::LlenarComboFuncion(cb, i == 109 ? QStringLiteral("058") : QStringLiteral("059"),
            QStringLiteral("*"), 1, 30, 0, 0, orden);
        shared::AjustarAnchoCombo(this, cb);
        shared::AnchoComboFijo(this, cb, 40);
    }
}

// A loaded rental is shown as stored: its type (also one the list does not offer), the kind
// of good with the good chosen, and the address description. Loading is no change.
void frmDetalleAlquileres::Form_Load()
{
    // Raised before the base loads the fields, so that Click and change events they trigger do not
    // mark the dialog as modified.
    bCargando = true;
    DialogoRegistro::Form_Load();
    if (CargaPedida()) {
        // The same row is read again for tip_bien and des_bien, which Fijos writes and no widget
        // is bound to.
        auto rs = shared::LeerFila(kTabla, sRuc, ClaveCargada());
        // With the row gone, the caption, the frame and the save button go to BloquearFilaAusente,
        // and loading ends here.
        if (rs->IsEOF()) {
            rs->Close();
            bCargando = false;
            BloquearFilaAusente(Caption(), *Marco, *CmdGrabar);
            return;
        }
        const int bien = int(basic::Val(Texto(rs->Fields(QStringLiteral("tip_bien")).Value())));
        const QString desBien = Texto(rs->Fields(QStringLiteral("des_bien")).Value());
        rs->Close();
        // The document is shown from sTipoDoc and sNumDoc as the list passed them.
        shared::ElegirTipoDoc(*CmbTipDoc245, sTipoDoc);
        txtNumDoc->setText(sNumDoc);
        // The description is looked up again for the code the base loaded.
        lblDesUbi->setCaption(Descripcion(basic::Trim(TxtValor(106).Text())));
        // The option comes first: when its click runs, optbien_Click refills cboMueble and clears
        // its choice, so the good is picked after it by the two-character code stored in des_bien.
        // The predio has no good to pick.
        if (ui::OptionButton* o = optbien.find(bien)) {
            o->setValue(true);
            if (bien != 2)
                shared::SeleccionarCombo(*cboMueble, desBien, 2);
        }
    }
    bCargando = false;
}

void frmDetalleAlquileres::Cambio()
{
    // Loading never counts as a change.
    if (!bCargando)
        bModificado = true;
}

// The type's name beside the list (the length and kind of content that follow it in the item
// are not the user's to read); the number is emptied (by the frame) and takes the focus.
void frmDetalleAlquileres::CmbTipDoc245_Click()
{
    txtDescDoc->setText(shared::NombreItemTipoDoc(CmbTipDoc245->Text()));
    // With no type chosen, the number may take up to 15 characters.
    if (CmbTipDoc245->ListIndex() < 0)
        txtNumDoc->setMaxLength(15);
    // A type set while loading moves no focus and marks nothing.
    if (bCargando)
        return;
    if (txtNumDoc->isEnabled())
        txtNumDoc->setFocus(Qt::OtherFocusReason);
    bModificado = true;
}

void frmDetalleAlquileres::txtNumDoc_KeyPress(int& k)
{
    const QString item = CmbTipDoc245->Text();
    // Without a type code, no key reaches the number; the user is told and sent back to the list.
    if (basic::Trim(basic::Left(item, 2)).isEmpty()) {
        win::MsgBox(u("Tipo de Documento Inválido"), win::vbCritical, Caption());
        k = 0;
        CmbTipDoc245->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (k == 13)
        shared::EnviarTab(QStringLiteral("TAB"), txtNumDoc);
    // The item's character at position 71 picks the filter: "5" lets only digits through, anything
    // else letters and digits.
    k = basic::Mid(item, 71, 1) == QLatin1String("5") ? shared::goUtil.FiltraNumero(k, false)
                                                      : shared::goUtil.FiltraAlfanumerico(k, false, false);
    // A key that survived the filter is upper-cased; k = 0 means it was dropped.
    if (k > 0 && k < 256)
        k = basic::Asc(basic::UCase(QString(basic::Chr(k))));
}

// The layout follows the kind of good: the list of goods, or the address of a predio.
void frmDetalleAlquileres::optbien_Click(int index)
{
    const bool predio = index == 2;
    if (!predio) {
        // Movable goods come from "602" in order 1, other immovable goods from "603" in order 2.
        int orden = index == 1 ? 1 : 2;
        shared::LlenarComboParamLike(*cboMueble, index == 1 ? QStringLiteral("602") : QStringLiteral("603"),
            QStringLiteral("*"), 20, 1, false, orden);
        shared::AnchoComboFijo(this, *cboMueble, 60);
        cboMueble->updateGeometry(); // the list of the other kind of good may need more room
    }
    // Switching the kind always clears the chosen good and its name, so des_bien never keeps a
    // good of the other kind.
    cboMueble->setListIndex(-1);
    lblDes->setCaption(QString());
    // The identification hides until a good of the new kind is chosen, and the goods frame and the
    // address frames swap.
    CambiarPartes({ { txtDes, false }, { lblEtiqueta, false }, { frmBien, !predio }, { fraDireccion, predio },
        { fraUbigeo, predio } });
    Cambio();
}

// The good chosen: its name, and what identifies it (label, length and width of txtDes).
void frmDetalleAlquileres::cboMueble_Click()
{
    // With no item chosen (ListIndex -1), the identification is hidden and nothing else changes.
    const bool elegido = cboMueble->ListIndex() >= 0;
    CambiarPartes({ { txtDes, elegido }, { lblEtiqueta, elegido } });
    if (!elegido)
        return;
    const QString item = cboMueble->Text();
    // The good's name is read from characters 17 to 36 of the item.
    lblDes->setCaption(basic::Trim(basic::Mid(item, 17, 20)));
    // Choosing another good empties the identification, but not while loading, so the stored
    // identification survives Form_Load.
    if (!bCargando)
        txtDes->setText(QString());
    // Only kinds 1 and 3 reach here, because the goods frame is hidden for the predio.
    const int bien = optbien(3).Value() ? 3 : 1;
    // For example, kind 1 with item "02…" gives Matrícula, 10 characters and a 1695-twip box,
    // while kind 1 with "04…" gives no label, 50 characters and 6000 twips.
    const int codigo = int(basic::Val(basic::Left(item, 2)));
    Identificacion id { bien, codigo, "", 50, 1695 };
    for (const Identificacion& i : kIdentificaciones)
        if (i.bien == bien && i.codigo == codigo)
            id = i;
    lblEtiqueta->setCaption(u(id.etiqueta));
    txtDes->setMaxLength(id.largo);
    txtDes->setFixedWidth(ui::px(id.ancho));
    AjustarAlContenido(); // the identification's width beside a list that may have grown
    Cambio();
}

void frmDetalleAlquileres::cmdUbigeo_Click()
{
    // The geographic dialog receives the current code and text through shared globals and leaves
    // its result in the same globals; gbUbigeoDetalle is raised before it is loaded.
    shared::gsUbigeoDetCodigo = TxtValor(106).Text();
    shared::gsUbigeoDetTexto = lblDesUbi->Caption();
    shared::gbUbigeoDetalle = true;
    shared::frmUbigeo dialogo;
    dialogo.Load();
    ui::ShowModal(dialogo, this);
    // The globals are copied back after the modal dialog closes, so when they were left as given,
    // the code and text stay as they were.
    TxtValor(106).setText(shared::gsUbigeoDetCodigo);
    lblDesUbi->setCaption(shared::gsUbigeoDetTexto);
}

// A zone or road type: its name beside the list ("12" has none; the blank item empties the
// name too); the focus goes on to the name.
void frmDetalleAlquileres::cbocasilla_Click(int index)
{
    // 107 is the zone list and 109 the road list.
    ui::Label* etiqueta = index == 107 ? lblTipZon : LblTipVia;
    // The name box sits at the list's index plus 1.
    ui::TextBox& nombre = TxtValor(index + 1);
    const QString item = cbocasilla(index).Text();
    if (basic::Left(item, 2) == QLatin1String("12")) {
        etiqueta->setCaption(QString());
    } else if (basic::Trim(item).isEmpty()) {
        etiqueta->setCaption(QString());
        nombre.setText(QString());
    } else {
        // The type's name starts at character 8 of the item.
        etiqueta->setCaption(basic::Mid(item, 8));
    }
    // While loading, nothing is marked and the focus does not move.
    if (bCargando)
        return;
    bModificado = true;
    if (nombre.isEnabled() && nombre.isVisible())
        nombre.setFocus(Qt::OtherFocusReason);
}

void frmDetalleAlquileres::TxtValor_KeyPress(int index, int& k)
{
    const shared::cUtilitario& util = shared::goUtil;
    const auto mayuscula
        = [](int c) { return c > 0 && c < 256 ? basic::Asc(basic::UCase(QString(basic::Chr(c)))) : c; };
    // The code box keeps only what FiltraNumero accepts, upper-cased. A rejected key is dropped,
    // and Enter still moves the focus on.
    if (index == 106) {
        k = mayuscula(k);
        if (util.FiltraNumero(k, false) != 0)
            return;
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), &TxtValor(index));
        k = 0;
        return;
    }
    // In the other boxes, Enter moves the focus on before the key is filtered.
    if (k == 13)
        shared::EnviarTab(QStringLiteral("TAB"), &TxtValor(index));
    k = mayuscula(k);
    switch (index) {
    case 112: // kilometre: digits and one decimal point
        k = util.FiltraNumero(k, true);
        // A second decimal point is dropped: after "12.5" a further "." is ignored.
        if (k == '.' && TxtValor(index).Text().contains(QLatin1Char('.')))
            k = 0;
        break;
    case 111: { // number: letters, digits and blanks
        // 8 is backspace and 32 the space; k was upper-cased above, so lower-case letters pass as
        // capitals.
        const bool vale = k == 32 || k == 8 || (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9');
        if (!vale)
            k = 0;
        break;
    }
    default:
        // The rest of the boxes keep what ValidaCaracter accepts.
        if (util.ValidaCaracter(k, true) == 0)
            k = 0;
        break;
    }
}

// A typed code of a district shows its names; anything else empties them.
void frmDetalleAlquileres::TxtValor_LostFocus(int index)
{
    const QString codigo = basic::Trim(TxtValor(index).Text());
    // Only a 6-character code found in "001" counts; "15" or an unknown code clears the
    // description.
    const bool distrito
        = codigo.size() == 6 && !shared::FuncionParam(QStringLiteral("001"), codigo, 20, 1).isEmpty();
    lblDesUbi->setCaption(distrito ? Descripcion(codigo) : QString());
}

QStringList frmDetalleAlquileres::DireccionCampos() const
{
    // Eleven trimmed parts in the order of kColumnasDireccion: the code, the zone and road types
    // (first two characters of each item), the zone and road names, then boxes 111, 112, 113, 114,
    // 115 and 116. The reference 117 is left out.
    QStringList d { basic::Trim(TxtValor(106).Text()), basic::Trim(basic::Left(cbocasilla(107).Text(), 2)),
        basic::Trim(basic::Left(cbocasilla(109).Text(), 2)) };
    for (int i : { 108, 110, 111, 112, 113, 114, 115, 116 })
        d << basic::Trim(TxtValor(i).Text());
    return d;
}

// Another stored rental with the same address (the one being changed left out); the parts are
// compared trimmed, so an empty type matches an empty column.
bool frmDetalleAlquileres::DomRepetido(const QStringList& direccion) const
{
    QString sql = QStringLiteral("SELECT * FROM TMPF947ALQUILER");
    QList<basic::Variant> p;
    // When changing a row (iAccion other than 1), that row is excluded by its correlative.
    if (iAccion != 1) {
        sql += QStringLiteral(" WHERE correl_pred <> ?");
        p << basic::Val(sCorrel);
    }
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
    bool igual = false;
    // Stops at the first row whose eleven parts all equal the given ones.
    for (; !igual && !rs->IsEOF(); rs->MoveNext()) {
        QStringList fila;
        for (const char* c : kColumnasDireccion)
            fila << basic::Trim(Texto(rs->Fields(QString::fromLatin1(c)).Value()));
        igual = fila == direccion;
    }
    rs->Close();
    return igual;
}

bool frmDetalleAlquileres::ValidaDetPred()
{
    const QString codigo = basic::Trim(TxtValor(106).Text());
    // The checks run in this order, and the first one that fails ends validation through Falla.
    if (codigo.isEmpty())
        return Falla(u("Ingrese el ubigeo del predio."), cmdUbigeo);
    // The code must exist in "001", not just be filled in.
    if (shared::FuncionParam(QStringLiteral("001"), codigo, 20, 1).isEmpty())
        return Falla(u("El ubigeo del predio no existe."), cmdUbigeo);
    const bool zona = !basic::Trim(cbocasilla(107).Text()).isEmpty();
    const bool via = !basic::Trim(cbocasilla(109).Text()).isEmpty();
    const bool nombreZona = !basic::Trim(TxtValor(108).Text()).isEmpty();
    const bool nombreVia = !basic::Trim(TxtValor(110).Text()).isEmpty();
    // For the zone and for the road, a type needs a name and a name needs a type; at least one of
    // the two must be given.
    if (zona && !nombreZona)
        return Falla(u("Ingrese el nombre de la zona."), &TxtValor(108));
    if (!zona && nombreZona)
        return Falla(u("Debe ingresar la zona."), nullptr);
    if (via && !nombreVia)
        return Falla(u("Ingrese el nombre de  la vía."), &TxtValor(110));
    if (!via && nombreVia)
        return Falla(u("Debe ingresar el tipo de vía."), &cbocasilla(109));
    if (!zona && !via)
        return Falla(u("Debe ingresar la zona y/o  la vía."), &cbocasilla(107));
    const auto texto = [this](int i) { return TxtValor(i).Text(); };
    // At least one of number, kilometre or block is required.
    if (basic::Trim(texto(111)).isEmpty() && basic::Trim(texto(112)).isEmpty()
        && basic::Trim(texto(113)).isEmpty())
        return Falla(u("Ingrese el Número o  el kilómetro o la manzana"), &TxtValor(111));
    // ValidarDireccion returns a message about the numbering parts, empty when they pass.
    const QString direccion = shared::ValidarDireccion(
        texto(111), texto(112), texto(113), texto(114), texto(115), texto(116), texto(117));
    if (!direccion.isEmpty())
        return Falla(direccion, nullptr);
    // Only exactly "0" is rejected after trimming; "00" passes.
    if (basic::Trim(texto(111)) == QLatin1String("0"))
        return Falla(u("Debe ingresar número distinto de 0"), &TxtValor(111));
    // A repeated address does not block saving: Yes lets the save go on, No stops it.
    if (DomRepetido(DireccionCampos()))
        return win::MsgBox(u("Ya ingresó este predio, desea ingresar predio con la misma dirección?"),
                   win::vbYesNo | win::vbQuestion, Caption())
            == win::vbYes;
    return true;
}

bool frmDetalleAlquileres::ValidaDatos()
{
    const QString numero = basic::Trim(txtNumDoc->Text());
    if (numero.isEmpty())
        return Falla(u("Número de Documento Inválido"), txtNumDoc);
    const QString tipo = basic::Trim(basic::Left(CmbTipDoc245->Text(), 2));
    if (tipo.isEmpty())
        return Falla(u("Tipo de Documento Inválido"), CmbTipDoc245);
    if (!shared::ValidarNumeroDoc(tipo, numero))
        return Falla(u("Número de Documento Inválido"), txtNumDoc);
    // A type 06 number must pass ValidaRuc and differ from the declarant's sRuc.
    if (tipo == QLatin1String("06") && !shared::goUtil.ValidaRuc(numero))
        return Falla(u("Número de RUC es Invalido"), txtNumDoc);
    if (tipo == QLatin1String("06") && numero == sRuc)
        return Falla(u("No puede registrar alquiler con el número de RUC del declarante"), txtNumDoc);
    if (basic::Trim(txtMontoAnual->Text()).isEmpty())
        return Falla(u("Ingrese el monto de alquiler anual"), txtMontoAnual);
    if (basic::Val(basic::Trim(txtMontoAnual->Text())) == 0)
        return Falla(u("El monto anual del alquiler debe ser mayor a 0."), txtMontoAnual);
    // OpcionElegida gives the chosen button's index, or a value below 0 when none is chosen.
    const int bien = OpcionElegida(m_bien);
    if (bien < 0)
        return Falla(u("Debe seleccionar el tipo de bien que ha alquilado"), nullptr);
    // For a predio, the address checks alone decide; the goods list and the identification are not
    // checked.
    if (bien == 2)
        return ValidaDetPred();
    if (basic::Trim(cboMueble->Text()).isEmpty())
        return Falla(u("Debe elegir el bien"), nullptr);
    if (basic::Trim(txtDes->Text()).isEmpty())
        return Falla(u("Debe registrar el número de placa, matrícula, partida registral u otros."), txtDes);
    return true;
}

DialogoRegistro::Clave frmDetalleAlquileres::ClaveCargada() const
{
    // Finds the loaded row by the document passed from the list and sCorrel.
    return { { QStringLiteral("tipo_doc"), basic::Val(sTipoDoc) }, { QStringLiteral("nro_doc"), sNumDoc },
        { QStringLiteral("correl_pred"), basic::Val(sCorrel) } };
}

// A new rental takes the next correlative of the table (it holds the open return only).
DialogoRegistro::Clave frmDetalleAlquileres::ClaveCampos() const
{
    const basic::Variant mayor
        = shared::db().Lookup(QStringLiteral("SELECT max(correl_pred) as Correl FROM TMPF947ALQUILER"));
    // For example, a highest correlative of 4 gives 5; an empty table returns null and gives 1.
    const double siguiente = (mayor.isNull() || mayor.isEmpty() ? 0 : basic::CDbl(mayor)) + 1;
    // The document is taken from the widgets as they stand now.
    return { { QStringLiteral("tipo_doc"), basic::Val(basic::Left(CmbTipDoc245->Text(), 2)) },
        { QStringLiteral("nro_doc"), basic::Trim(txtNumDoc->Text()) },
        { QStringLiteral("correl_pred"), siguiente } };
}

DialogoRegistro::Clave frmDetalleAlquileres::Fijos() const
{
    // tip_bien is the chosen button's index; des_bien is the first two characters of the good's
    // item, which Form_Load matches back.
    return { { QStringLiteral("tip_bien"), OpcionElegida(m_bien) },
        { QStringLiteral("des_bien"), basic::Trim(basic::Left(cboMueble->Text(), 2)) } };
}

QWidget* frmDetalleAlquileres::FocoNuevo() const
{
    // After a new rental is saved, entry starts again at the document type.
    return CmbTipDoc245;
}

// The next rental starts with no kind of good, no good and no address description.
void frmDetalleAlquileres::TrasGrabar(bool nuevo)
{
    // Only a new rental resets the parts below.
    if (!nuevo)
        return;
    // Raised so that the resets below do not count as changes.
    bCargando = true;
    DesmarcarGrupo(m_bien);
    cboMueble->setListIndex(-1);
    lblDes->setCaption(QString());
    frmBien->hide();
    lblDesUbi->setCaption(QString());
    // Clearing the globals keeps the next call of the geographic dialog from starting with this
    // rental's code.
    shared::gsUbigeoDetCodigo.clear();
    shared::gsUbigeoDetTexto.clear();
    bCargando = false;
}

} // namespace annexes
