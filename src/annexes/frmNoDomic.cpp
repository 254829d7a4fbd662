/*
 * Edits one expense paid to a non-domiciled payee, kept as a row of TMPF947NODOMIC keyed by week
 * 0, document type, document number and income type. The constructor creates the fields through
 * DialogoRegistro's campo and combo helpers. It then regroups them: the address parts go on one
 * line, the identification into its own frame, and the amount into a separate expenses frame; the
 * tab order is set last. Preparar fills the code lists, and Form_Load loads the row named by the
 * shared gsNoDom globals when iAccion is 2, then reads the period's UIT. On save, ValidaDatos
 * checks the fields in a fixed order, and the row is written from ClaveCampos and Fijos. sTasa
 * carries the stored rate through each save unchanged.
 */
#include "annexes/frmNoDomic.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Fondo.h"
#include "shared/Llenadores.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/CNumero.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <iterator>

namespace annexes
{

namespace
{

const QString kTabla = QStringLiteral("TMPF947NODOMIC");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using shared::Texto;

// Combo items begin with their code. The first n characters, trimmed, are that code; for example,
// an item beginning "07 " gives "07" for n = 2.
QString Codigo(const ui::ComboBox& c, int n)
{
    return basic::Trim(basic::Left(c.Text(), n));
}

// A disabled text box with its background turned off, used to show the description of a chosen
// code.
ui::TextBox* Etiqueta(ui::TextBox* t)
{
    t->setEnabled(false);
    shared::Fondo(*t, false);
    return t;
}

} // namespace

frmNoDomic::frmNoDomic(QWidget* parent)
    : DialogoRegistro({ kTabla, QStringLiteral("Gastos con NO domiciliados"),
                          QStringLiteral("Datos del no domiciliado"), QStringLiteral("&Aceptar"),
                          QStringLiteral("&Salir"), 1060, false, true,
                          u("¿Los datos han sido modificados, desea guardar los cambios?") },
          parent)
{
    // Every field is created without a column name. The columns actually written are listed in
    // ClaveCampos and Fijos.
    const auto sinColumna = QString();
    CboTipDocND = combo(QStringLiteral("CboTipDocND"), QStringLiteral("Tipo de Documento  :"), Tipo::ComboCodigo,
        sinColumna, true);
    lblDoc = Etiqueta(campo(QStringLiteral("lblDoc"), QString(), Tipo::Propio, sinColumna, 50));
    txtNumDocND = campo(QStringLiteral("txtNumDocND"), u("Número de Documento :"), Tipo::NumeroDocumento, sinColumna,
        20, Escritura::Texto, true);
    cboTipoRenta = combo(QStringLiteral("cboTipoRenta"), QStringLiteral("Tipo de Renta"), Tipo::ComboCodigo,
        sinColumna, true);
    lbTipRen = new ui::Label(Marco);
    lbTipRen->setObjectName(QStringLiteral("lbTipRen"));
    lbTipRen->setWordWrap(true);
    lbTipRen->setMinimumHeight(3 * lbTipRen->fontMetrics().lineSpacing()); // the longest description
    cboPais = combo(QStringLiteral("cboPais"), u("País :"), Tipo::ComboCodigo, sinColumna);
    lblPais = Etiqueta(campo(QStringLiteral("lblPais"), QString(), Tipo::Propio, sinColumna, 40));
    txtNombre = campo(QStringLiteral("Txtvalor117"), u("Nombre o Razón Social del No Domiciliado"), Tipo::Nombre,
        sinColumna, 40);
    cboZona = combo(QStringLiteral("cbocasilla107"), QStringLiteral("Cod. Zona:"), Tipo::ComboCodigo,
        sinColumna);
    lblTipZon = Etiqueta(campo(QStringLiteral("lblTipZon"), QStringLiteral("Tipo de Zona:"), Tipo::Propio, sinColumna, 30));
    txtZona = campo(QStringLiteral("Txtvalor108"), QStringLiteral("Nombre de Zona:"), Tipo::Nombre,
        sinColumna, 25);
    cboVia = combo(QStringLiteral("cbocasilla109"), u("Cod. Vía:"), Tipo::ComboCodigo, sinColumna);
    LblTipVia = Etiqueta(campo(QStringLiteral("LblTipVia"), u("Tipo de Vía:"), Tipo::Propio, sinColumna, 30));
    txtVia = campo(QStringLiteral("Txtvalor110"), u("Nombre de Vía:"), Tipo::Nombre, sinColumna, 25);
    txtNumero = campo(QStringLiteral("Txtvalor111"), QStringLiteral("Nro."), Tipo::Propio, sinColumna, 4);
    txtDpto = campo(QStringLiteral("Txtvalor115"), QStringLiteral("Dpto."), Tipo::Nombre,
        sinColumna, 4);
    txtInterior = campo(QStringLiteral("Txtvalor114"), QStringLiteral("Interior:"), Tipo::Nombre,
        sinColumna, 4);
    txtKm = campo(QStringLiteral("Txtvalor112"), QStringLiteral("Km."), Tipo::Propio, sinColumna, 4);
    txtMza = campo(QStringLiteral("Txtvalor113"), QStringLiteral("Mza."), Tipo::Nombre, sinColumna, 4);
    txtLote = campo(QStringLiteral("Txtvalor116"), QStringLiteral("Lote"), Tipo::Nombre, sinColumna, 4);
    txtSinRetencion = campo(QStringLiteral("txtSinRetencion"), QStringLiteral("Importe del Gasto :"), Tipo::Monto,
        sinColumna, 12);
    for (ui::TextBox* t : { txtNombre, txtZona, txtVia, txtDpto, txtInterior, txtMza, txtLote })
        opcionNombre(t, true);
    // Order matters. DireccionEnUnaFila needs txtNumero still in Marco's form layout, Recuadros
    // moves other rows out of that layout, and OrdenDeFoco runs once every widget exists.
    DireccionEnUnaFila();
    Recuadros();
    OrdenDeFoco();

    CboTipDocND->Click = [this] { TipoDoc_Click(); };
    // The country's description is the text after its four-character code.
    cboPais->Click = [this] { lblPais->setText(basic::Trim(basic::Mid(cboPais->Text(), 5))); };
    cboPais->KeyPress = [this](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), cboPais);
    };
    cboTipoRenta->Click = [this] {
        // The income type's description is looked up in parameter table 604 by its two-character
        // code.
        lbTipRen->setCaption(shared::FuncionParam(QStringLiteral("604"), Codigo(*cboTipoRenta, 2), 130, 1));
    };
    cboZona->Click = [this] { Tipo_Click(cboZona, lblTipZon, txtZona); };
    cboVia->Click = [this] { Tipo_Click(cboVia, LblTipVia, txtVia); };

    // "Nro.": a blank, letters and digits; "Km.": a number with one decimal point.
    txtNumero->KeyPress = [this](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtNumero);
        // Keys below 256 are uppercased first, so typed lowercase letters are kept as capitals.
        // Enter has already been forwarded as Tab, and it is then zeroed with every other key
        // outside space, backspace, A to Z and 0 to 9.
        k = k < 256 ? basic::Asc(basic::UCase(QString(basic::Chr(k))).at(0)) : k;
        if (!(k == ' ' || k == 8 || (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')))
            k = 0;
    };
    txtKm->KeyPress = [this](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtKm);
        // A second decimal point is rejected; any other key goes through FiltraNumero with
        // decimals allowed.
        k = k == '.' && txtKm->Text().contains(QLatin1Char('.')) ? 0 : shared::goUtil.FiltraNumero(k, true);
    };
    txtSinRetencion->GotFocus = [this] {
        txtSinRetencion->setMaxLength(12);
        // While editing, the amount is shown as plain digits within 12 characters. When focus
        // leaves, it is regrouped within 15 characters.
        Formatear(QStringLiteral("###########0"));
    };
    txtSinRetencion->LostFocus = [this] {
        txtSinRetencion->setMaxLength(15);
        Formatear(QStringLiteral("###,###,###,##0"));
    };
    setMinimumWidth(640);
}

// The six address fields side by side, as one line of an address.
void frmNoDomic::DireccionEnUnaFila()
{
    // Assumes the frame's layout is the QFormLayout that campo and combo fill.
    auto* filas = static_cast<QFormLayout*>(Marco->layout());
    int fila = -1;
    QFormLayout::ItemRole rol;
    // The row of "Nro." is recorded before any row is taken, so the combined line goes back where
    // that row was.
    filas->getWidgetPosition(txtNumero, &fila, &rol);
    auto* linea = new QHBoxLayout;
    for (ui::TextBox* t : { txtNumero, txtDpto, txtInterior, txtKm, txtMza, txtLote }) {
        // takeRow only detaches the layout items: each caption widget is moved into the line next
        // to its field, and only the item wrappers are deleted.
        QFormLayout::TakeRowResult r = filas->takeRow(t);
        linea->addWidget(r.labelItem->widget());
        linea->addWidget(t);
        delete r.labelItem;
        delete r.fieldItem;
    }
    filas->insertRow(fila, linea); // across the labels' column: the six captions show whole
}

namespace
{

// Moves the row of `campo` (its label and the field) from one form layout to the end of another.
void MoverFila(QFormLayout* desde, QWidget* campo, QFormLayout* hacia)
{
    QFormLayout::TakeRowResult r = desde->takeRow(campo);
    QWidget* etiqueta = r.labelItem ? r.labelItem->widget() : nullptr;
    // Fields created with an empty caption, such as lblDoc and lblPais, lose their label widget
    // here, so the field takes the whole row.
    if (etiqueta && static_cast<ui::Label*>(etiqueta)->Caption().isEmpty()) {
        delete etiqueta;
        etiqueta = nullptr;
    }
    if (etiqueta)
        hacia->addRow(etiqueta, campo);
    else
        hacia->addRow(campo);
    delete r.labelItem;
    delete r.fieldItem;
}

} // namespace

// The payee's identification in its own frame at the top of the payee's data (the income type's
// description under its list), and the amount in the expenses frame below the payee's data.
void frmNoDomic::Recuadros()
{
    auto* filas = static_cast<QFormLayout*>(Marco->layout());
    auto* identificacion = new ui::Frame(Marco);
    identificacion->setObjectName(QStringLiteral("fraIdentificacion"));
    identificacion->setCaption(u("Identificación"));
    auto* filasId = new QFormLayout(identificacion);
    for (QWidget* w : std::initializer_list<QWidget*> { CboTipDocND, lblDoc, txtNumDocND, cboTipoRenta })
        MoverFila(filas, w, filasId);
    // The income type's description sits on its own row, with no caption, directly under the
    // income type list.
    filasId->addRow(QString(), lbTipRen);
    for (QWidget* w : std::initializer_list<QWidget*> { cboPais, lblPais })
        MoverFila(filas, w, filasId);
    // The identification frame becomes the first row of the payee's data.
    filas->insertRow(0, identificacion);

    // The expenses frame belongs to the dialog, not to Marco. It is inserted at position 1 of the
    // dialog's top box layout.
    auto* gastos = new ui::Frame(this);
    gastos->setObjectName(QStringLiteral("fraGastos"));
    gastos->setCaption(u("Gastos realizados con NO domiciliados (sólo mayores a 3 UIT)"));
    MoverFila(filas, txtSinRetencion, new QFormLayout(gastos));
    static_cast<QBoxLayout*>(layout())->insertWidget(1, gastos);
}

// Tab and Enter go from the number to the amount and the commands, then through the name and
// the address, and back through the document type, the country and the income type.
void frmNoDomic::OrdenDeFoco()
{
    QWidget* const orden[] = { txtNumDocND, txtSinRetencion, CmdGrabar, CmdCancelar, txtNombre, cboZona,
        txtZona, cboVia, txtVia, txtNumero, txtInterior, txtKm, txtMza, txtLote, txtDpto, CboTipDocND, cboPais,
        cboTipoRenta };
    // Each widget is chained to the next in the array. The chain ends at cboTipoRenta; no link
    // back to txtNumDocND is set here.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void frmNoDomic::Formatear(const QString& formato)
{
    // bCargando is saved and restored rather than cleared, so a call made during the load leaves
    // the flag set.
    const bool antes = bCargando;
    bCargando = true;
    txtSinRetencion->setText(basic::Format(basic::Variant(txtSinRetencion->Text()), formato));
    bCargando = antes;
}

void frmNoDomic::TipoDoc_Click()
{
    const QString item = CboTipDocND->Text();
    const QString codigo = Codigo(*CboTipDocND, 2);
    txtNumDocND->setText(QString());
    // An empty code and codes 01, 02 and 03 allow 20 characters; every other type allows 12. Each
    // pick of a type empties the number first.
    const bool largo = codigo.isEmpty() || codigo == QLatin1String("01") || codigo == QLatin1String("02")
        || codigo == QLatin1String("03");
    txtNumDocND->setMaxLength(largo ? 20 : 12);
    // The document type's description starts at the third character, after the two-character code,
    // and is cut to 50 characters.
    lblDoc->setText(basic::Trim(basic::Left(basic::Mid(item, 3), 50)));
}

// A zone or road type: its name beside it; the empty item empties the name typed for it.
void frmNoDomic::Tipo_Click(ui::ComboBox* tipo, ui::TextBox* etiqueta, ui::TextBox* nombre)
{
    const QString item = tipo->Text();
    // For an item whose code is "12", the type's description is cleared, but the name already
    // typed is kept.
    if (basic::Left(item, 2) == QLatin1String("12")) {
        etiqueta->setText(QString());
    } else if (basic::Trim(item).isEmpty()) {
        etiqueta->setText(QString());
        nombre->setText(QString());
    } else {
        // The description starts at the eighth character, after the code column of the list.
        etiqueta->setText(basic::Mid(item, 8));
    }
    // Focus moves on only after a real choice: never while loading, and never when the list does
    // not have focus.
    if (!bCargando && tipo->hasFocus())
        shared::EnviarTab(QStringLiteral("TAB"), tipo);
}

void frmNoDomic::Preparar()
{
    shared::LlenarComboParam(*cboPais, QStringLiteral("976"), { QStringLiteral("9589") }, 40, 1, false, false, 2);
    shared::AnchoComboFijo(this, *cboPais, 40);
    shared::LlenarComboParamOrden(*CboTipDocND, QStringLiteral("605"), 44, 1);
    shared::AnchoComboFijo(this, *CboTipDocND, 40);
    for (ui::ComboBox* c : { cboVia, cboZona }) {
        int orden = 0;
        shared::LlenarComboFuncion(
            *c, c == cboVia ? QStringLiteral("058") : QStringLiteral("059"), QStringLiteral("*"), 1, 30, 0, 0, orden);
        shared::AjustarAnchoCombo(this, *c);
        shared::AnchoComboFijo(this, *c, 40);
    }
    shared::LlenarComboParamLike(*cboTipoRenta, QStringLiteral("604"), QStringLiteral("*"), 100, 1, false, 1);
    shared::AjustarAnchoCombo(this, *cboTipoRenta);
    shared::AnchoComboFijo(this, *cboTipoRenta, 100);
}

void frmNoDomic::Form_Load()
{
    bCargando = true;
    DialogoRegistro::Form_Load();
    // Only a change (iAccion 2) reads a stored row; a new expense starts from the empty fields.
    if (iAccion == 2)
        Cargar();
    bCargando = false;
    // The UIT is read on every load. If it comes back empty, ValidaDatos refuses every save.
    sUIT = shared::UITVigente();
    // A change has disabled the document number in Cargar, so focus is left wherever the base load
    // put it.
    if (txtNumDocND->isEnabled())
        txtNumDocND->setFocus(Qt::OtherFocusReason);
}

// The row the list names; whether or not it is found, its key fields stay locked.
void frmNoDomic::Cargar()
{
    // The row is read by the key from the shared globals, not by the current field values.
    auto rs = shared::LeerFila(kTabla, sRuc, ClaveCargada());
    if (!rs->IsEOF()) {
        const auto numero = [](const QString& t, const char* formato) {
            return basic::Format(basic::Variant(basic::Val(t)), QString::fromLatin1(formato));
        };
        const auto campo = [&rs](const char* c) { return Texto(rs->Fields(QString::fromLatin1(c)).Value()); };
        // The key values come from the gsNoDom globals and are zero-padded to the code's width: a
        // document type of "7" becomes "07", and a country of "51" becomes "0051".
        shared::ElegirCodigo(*CboTipDocND, numero(shared::gsNoDomTipoDoc, "00"), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        // The number is set after the document type is chosen. If that choice raises
        // TipoDoc_Click, the clearing it does happens before the number is written.
        txtNumDocND->setText(shared::gsNoDomNroDoc);
        shared::ElegirCodigo(*cboPais, numero(shared::gsNoDomPais, "0000"), 4, shared::LadoCodigo::Inicio,
            shared::AvisoCodigo::NoValido);
        shared::ElegirCodigo(*cboTipoRenta, numero(shared::gsNoDomTipRenta, "00"), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        shared::ElegirCodigo(
            *cboZona, campo("tip_zona"), 2, shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        shared::ElegirCodigo(
            *cboVia, campo("tip_via"), 2, shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        const std::pair<ui::TextBox*, const char*> textos[] = { { txtZona, "des_zona" }, { txtVia, "des_via" },
            { txtNumero, "numero" }, { txtKm, "kilometro" }, { txtMza, "manzana" }, { txtInterior, "interior" },
            { txtDpto, "departamento" }, { txtLote, "lote" }, { txtNombre, "referencia" } };
        for (const auto& [t, c] : textos)
            t->setText(basic::Trim(campo(c)));
        // The rate is not shown anywhere. It is kept in sTasa and written back by Fijos.
        sTasa = basic::Trim(campo("mto_tasa"));
        txtSinRetencion->setText(
            basic::Format(rs->Fields(QStringLiteral("mto_no_retencion")).Value(), QStringLiteral("#,###,###,##0")));
    }
    rs->Close();
    // Both rate checks only warn and block nothing; they also run when the row was not found. For
    // example, "12.345" has three decimals and shows the second message.
    if (basic::Val(sTasa) > 100)
        win::MsgBox(u("La cantidad ingresada supera el máximo permitido."), win::vbCritical, Caption());
    if (const int punto = sTasa.indexOf(QLatin1Char('.')); punto >= 0 && sTasa.size() - punto - 1 > 2)
        win::MsgBox(u("El Porcentaje de la alicuota debe ser máximo con 2 decimales."), win::vbCritical, Caption());
    // The key fields cannot change on an existing row. The income type list is disabled, but its
    // background is left as it is.
    for (QWidget* w : std::initializer_list<QWidget*> { txtNumDocND, CboTipDocND }) {
        w->setEnabled(false);
        shared::Fondo(*w, false);
    }
    cboTipoRenta->setEnabled(false);
}

DialogoRegistro::Clave frmNoDomic::ClaveCargada() const
{
    // Week is always 0. The other three values identify the row named when the dialog was opened.
    return { { QStringLiteral("Semana"), basic::Variant(0) }, { QStringLiteral("tipo_doc"), shared::gsNoDomTipoDoc },
        { QStringLiteral("nro_doc"), shared::gsNoDomNroDoc }, { QStringLiteral("tip_renta"), shared::gsNoDomTipRenta } };
}

DialogoRegistro::Clave frmNoDomic::ClaveCampos() const
{
    // The same four key columns as ClaveCargada, in the same order, but taken from the current
    // selections and the typed number.
    return { { QStringLiteral("Semana"), basic::Variant(0) }, { QStringLiteral("tipo_doc"), Codigo(*CboTipDocND, 2) },
        { QStringLiteral("nro_doc"), txtNumDocND->Text() }, { QStringLiteral("tip_renta"), Codigo(*cboTipoRenta, 2) } };
}

// Every non-key column. The table takes no zero-length text, so a field left empty is stored
// as Null. The stored rate is kept as it was in every save (a change never zeroes it).
DialogoRegistro::Clave frmNoDomic::Fijos() const
{
    const auto valor = [](const QString& t) {
        const QString v = basic::Trim(t);
        return v.isEmpty() ? basic::Variant::null() : basic::Variant(v);
    };
    const QString monto = basic::Trim(txtSinRetencion->Text());
    // The country code is written as read from its list, without the Null conversion; ValidaDatos
    // has already required a country. The ubigeo is always "000000".
    Clave fijos { { QStringLiteral("cod_pais"), Codigo(*cboPais, 4) },
        { QStringLiteral("cod_ubigeo"), QStringLiteral("000000") },
        { QStringLiteral("tip_via"), valor(Codigo(*cboVia, 2)) }, { QStringLiteral("tip_zona"), valor(Codigo(*cboZona, 2)) },
        { QStringLiteral("mto_tasa"),
            valor(sTasa.isEmpty() ? QString()
                                  : basic::Format(basic::Variant(basic::Val(sTasa)), QStringLiteral("###0.#0"))) },
        { QStringLiteral("mto_no_retencion"),
            monto.isEmpty() ? QStringLiteral("0")
                            : basic::Format(basic::Variant(monto), QStringLiteral("###########0")) } };
    const std::pair<ui::TextBox*, const char*> textos[] = { { txtZona, "des_zona" }, { txtVia, "des_via" },
        { txtNumero, "numero" }, { txtKm, "kilometro" }, { txtMza, "manzana" }, { txtInterior, "interior" },
        { txtDpto, "departamento" }, { txtLote, "lote" }, { txtNombre, "referencia" } };
    for (const auto& [t, c] : textos)
        fijos.append({ QString::fromLatin1(c), valor(t->Text()) });
    return fijos;
}

QString frmNoDomic::CodigoControl(jet::Recordset& fila) const
{
    return shared::CalcularCNumero(fila, 7);
}

void frmNoDomic::TrasGrabar(bool nuevo)
{
    // A newly added expense closes the dialog. After a change to an existing row, the dialog stays
    // open.
    if (nuevo)
        Unload();
}

bool frmNoDomic::ValidaDetPred()
{
    const QString zona = basic::Trim(cboZona->Text());
    const QString via = basic::Trim(cboVia->Text());
    const QString nombreZona = basic::Trim(txtZona->Text());
    const QString nombreVia = basic::Trim(txtVia->Text());
    const auto t = [](const ui::TextBox* b) { return basic::Trim(b->Text()); };
    // The zone and road checks go in pairs, first a code without its name and then a name without
    // its code. At least one of the zone and the road must then be present.
    if (!zona.isEmpty() && nombreZona.isEmpty())
        return Falla(u("Ingrese el nombre de la zona."), txtZona);
    if (!nombreZona.isEmpty() && zona.isEmpty())
        return Falla(u("Debe ingresar la zona."), nullptr);
    if (!via.isEmpty() && nombreVia.isEmpty())
        return Falla(u("Ingrese el nombre de  la vía."), txtVia);
    if (!nombreVia.isEmpty() && via.isEmpty())
        return Falla(u("Debe ingresar el tipo de vía."), cboVia);
    if (zona.isEmpty() && via.isEmpty())
        return Falla(u("Debe ingresar la zona y/o  la vía."), cboZona);
    // At least one of number, kilometre and block is required before the full address is checked.
    if (t(txtNumero).isEmpty() && t(txtKm).isEmpty() && t(txtMza).isEmpty())
        return Falla(u("Ingrese el Número o  el kilómetro o la manzana "), txtNumero);
    // ValidarDireccion returns an error text, or an empty string when the parts pass. " del
    // predio." is appended to the text before it is shown.
    const QString direccion = shared::ValidarDireccion(
        t(txtNumero), t(txtKm), t(txtMza), t(txtInterior), t(txtDpto), t(txtLote), t(txtNombre));
    if (!direccion.isEmpty())
        return Falla(direccion + u(" del predio."), nullptr);
    if (t(txtNumero) == QLatin1String("0"))
        return Falla(u("Debe ingresar número distinto de 0"), txtNumero);
    return true;
}

bool frmNoDomic::ValidaDatos()
{
    // Any other action refuses the save without a message.
    if (iAccion != 1 && iAccion != 2)
        return false;
    // For a change, the stored row must still exist under its loaded key.
    if (iAccion == 2 && !shared::ExisteFila(kTabla, sRuc, ClaveCargada()))
        return Falla(shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar), nullptr);
    // A list whose stored code is not among its offered items blocks the save, naming the stored
    // code.
    for (ui::ComboBox* c : { CboTipDocND, cboTipoRenta, cboPais, cboZona, cboVia })
        if (shared::CodigoNoOfrecido(*c))
            return Falla(
                shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::NoValido, shared::CodigoGuardado(*c)),
                c);

    const QString monto = basic::Trim(txtSinRetencion->Text());
    // The amount is reduced to a number; for example, "4,500" gives 4500. An empty amount gives 0
    // and is refused below.
    const double importe = basic::Val(basic::Format(basic::Variant(monto), QStringLiteral("#############")));
    if (basic::Trim(CboTipDocND->Text()).isEmpty())
        return Falla(u("Ingrese el tipo de documento."), CboTipDocND);
    if (basic::Trim(txtNumDocND->Text()).isEmpty())
        return Falla(u("Ingrese el número de documento."), txtNumDocND);
    if (Codigo(*cboTipoRenta, 4).isEmpty())
        return Falla(u("Ingrese el tipo de renta."), cboTipoRenta);
    if (Codigo(*cboPais, 4).isEmpty())
        return Falla(u("Ingrese el País."), cboPais);
    if (basic::Trim(txtNombre->Text()).isEmpty())
        return Falla(u("Debe ingresar el Nombre o Razón Social del No Domiciliado"), txtNombre);
    if (!ValidaDetPred())
        return false;
    if (monto.isEmpty() || importe == 0)
        return Falla(u("Debe ingresar el importe del gasto"), txtSinRetencion);
    // Without the period's UIT the threshold cannot be known: the expense is not taken.
    if (sUIT.isEmpty())
        return Falla(u("No se encontró el valor de la UIT del periodo; no se puede verificar el importe del gasto."),
            txtSinRetencion);
    // The expense must be strictly above three UITs. If sUIT is 4000, the limit is 12000: 12,000
    // is refused and 12,001 accepted.
    if (3 * basic::Val(sUIT) >= importe)
        return Falla(u("El importe del gasto debe ser mayor a 3 UIT."), txtSinRetencion);
    // The duplicate check is the last step and applies only to a new expense.
    if (iAccion == 1 && ExisteRegistro())
        return Falla(u("Ya se registró el gasto."), nullptr);
    return true;
}

} // namespace annexes
