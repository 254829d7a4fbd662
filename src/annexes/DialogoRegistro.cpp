/*
 * Implements a generic one-row entry dialog. Fields are added through campo, fecha and combo, each
 * recorded as a Campo with its column, kind and key flag, and the shared code loads, validates and
 * saves the row from that list. Form_Load calls Preparar, fills document-type combos left empty,
 * and, when a load is asked for, copies the stored row into the fields and locks the key fields.
 * Saving goes through PuedeGrabar, then GrabaRegistro inside IntentarSQL; a new row clears the
 * fields for another entry, while a modify closes. bCargando and m_llenando keep programmatic
 * filling from counting as a user change in bModificado.
 */
#include "annexes/DialogoRegistro.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/DecimalText.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/BotonDialogo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace annexes
{

namespace
{

// The mask's text with nothing typed; Valor reads it as null and LimpiaCampos restores it.
const QString kFechaVacia = QStringLiteral("__/__/____");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The button-face background of a field that a modify cannot change.
void PintarBoton(QWidget& w)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    // The disabled Base colour is set too, because CargaRegistro disables key fields before
    // painting them.
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
    w.setPalette(p);
}

// A button that Enter in a field never clicks (Enter moves to the next field); Enter on the
// focused button still clicks it.
ui::CommandButton* Boton(QWidget* parent, const QString& texto)
{
    return shared::BotonDialogo(parent, texto);
}

QChar Mayuscula(int key)
{
    // Upper-cases one key code through a one-character string, so letter keys reach the filters as
    // capitals.
    return basic::UCase(QString(basic::Chr(key))).at(0);
}

bool EsLetraODigito(int k)
{
    return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9');
}

using shared::Texto;

} // namespace

DialogoRegistro::DialogoRegistro(Config config, QWidget* parent)
    : ui::Form(parent)
    , m_config(std::move(config))
{
    setCaption(m_config.caption);
    setControlBox(false);
    auto* raiz = new QVBoxLayout(this);
    Marco = new ui::Frame(this);
    Marco->setCaption(m_config.marco);
    m_filas = new QFormLayout(Marco);
    raiz->addWidget(Marco);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    CmdGrabar = Boton(this, m_config.grabar);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdCancelar = Boton(this, m_config.salir);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdCancelar);
    raiz->addLayout(botones);
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    CmdCancelar->Click = [this] { CmdCancelar_Click(); };
}

DialogoRegistro::Campo& DialogoRegistro::registrar(QWidget* w, const QString& etiqueta, Campo c)
{
    auto* l = new ui::Label(Marco);
    l->setCaption(etiqueta);
    // Each field gets its label in a new form row; the returned reference is used by the caller at
    // once, before another field is added.
    m_filas->addRow(l, w);
    m_campos.push_back(std::move(c));
    return m_campos.back();
}

ui::TextBox* DialogoRegistro::campo(const QString& nombre, const QString& etiqueta, Tipo tipo,
    const QString& columna, int largo, Escritura escritura, bool clave)
{
    auto* t = new ui::TextBox(Marco);
    t->setObjectName(nombre);
    t->setMaxLength(largo);
    t->setPasteGuard(true);
    if (tipo == Tipo::Monto)
        t->setAlignment(Qt::AlignRight);
    Campo& c = registrar(t, etiqueta, { t, tipo, columna, escritura, clave });
    // Key filters are attached when the field is created, chosen by its kind.
    teclas(c);
    const size_t i = m_campos.size() - 1;
    // Handlers capture the field's index, not a reference, and reach it through m_campos as more
    // fields are added.
    t->Change = [this, i] { cambio(m_campos[i]); };
    if (tipo == Tipo::Nombre)
        t->LostFocus = [t] { t->setText(basic::Trim(t->Text())); };
    return t;
}

ui::MaskedEdit* DialogoRegistro::fecha(
    const QString& nombre, const QString& etiqueta, const QString& columna, bool clave, const QString& mensaje)
{
    auto* m = new ui::MaskedEdit(Marco);
    m->setObjectName(nombre);
    Campo& c = registrar(m, etiqueta, { m, Tipo::Fecha, columna, Escritura::Texto, clave });
    // An empty message falls back to the generic invalid-date text that cambio shows.
    c.mensajeFecha = mensaje.isEmpty() ? u("La Fecha no es Válida.") : mensaje;
    // Date fields have no key filter; only Enter is handled, moving to the next field.
    m->KeyPress = [m](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), m);
    };
    const size_t i = m_campos.size() - 1;
    m->Change = [this, i] { cambio(m_campos[i]); };
    return m;
}

ui::ComboBox* DialogoRegistro::combo(
    const QString& nombre, const QString& etiqueta, Tipo tipo, const QString& columna, bool clave)
{
    auto* cb = new ui::ComboBox(Marco);
    cb->setObjectName(nombre);
    registrar(cb, etiqueta, { cb, tipo, columna, Escritura::Texto, clave });
    return cb;
}

void DialogoRegistro::tipoDocumento(ui::ComboBox* tipo, ui::TextBox* numero, ui::TextBox* descripcion)
{
    // The number field remembers its combo so its key filter can tell whether letters are allowed.
    for (Campo& c : m_campos)
        if (c.control == numero)
            c.tipoDoc = tipo;
    // Any existing Click handler is kept and called after this one, so it still runs.
    const auto previo = tipo->Click;
    tipo->Click = [this, tipo, numero, descripcion, previo] {
        shared::AnchoComboFijo(this, *tipo, 40);
        const QString item = tipo->Text();
        // The number's length limit is read from two characters at position 68 of the selected
        // item, and the number is cleared because the old one may not fit the new type.
        numero->setMaxLength(int(basic::Val(basic::Mid(item, 68, 2))));
        numero->setText(QString());
        if (descripcion)
            descripcion->setText(shared::NombreItemTipoDoc(item));
        if (previo)
            previo();
    };
}

void DialogoRegistro::opcionNombre(ui::TextBox* t, bool persona)
{
    for (Campo& c : m_campos)
        if (c.control == t)
            c.persona = persona;
}

// The key filters of the field kinds; Enter moves to the next field and never saves.
void DialogoRegistro::teclas(Campo& c)
{
    auto* t = static_cast<ui::TextBox*>(c.control);
    const Tipo tipo = c.tipo;
    const size_t i = m_campos.size() - 1;
    t->KeyPress = [this, t, tipo, i](int& k) {
        const shared::cUtilitario& util = shared::goUtil;
        const auto tab = [t] { shared::EnviarTab(QStringLiteral("TAB"), t); };
        switch (tipo) {
        case Tipo::Monto:
            if (k == 13)
                tab();
            k = util.FiltraNumero(k, false);
            break;
        case Tipo::Nombre:
            // Keys below 256 are upper-cased before validation; a result of 0 from ValidaCaracter
            // refuses the key.
            k = k < 256 ? basic::Asc(Mayuscula(k)) : k;
            if (k == 13)
                tab();
            else if (util.ValidaCaracter(k, m_campos[i].persona) == 0)
                k = 0;
            break;
        case Tipo::NombrePersona: {
            if (k == 13)
                tab();
            k = util.FiltraNombre(k);
            // After FiltraNombre only letters, digits, Backspace, space and key 209 are kept;
            // anything else becomes 0.
            const bool vale = EsLetraODigito(k) || k == 209 || k == 8 || k == 32;
            if (!vale)
                k = 0;
            break;
        }
        case Tipo::NumeroDocumento: {
            if (k == 13) {
                tab();
                break;
            }
            k = k < 256 ? basic::Asc(Mayuscula(k)) : k;
            const ui::ComboBox* doc = m_campos[i].tipoDoc;
            // Letters are allowed only when there is no linked combo or its item has "0" at
            // position 71; digits and Backspace are always allowed.
            const bool numerico = doc && basic::Mid(doc->Text(), 71, 1) != QLatin1String("0");
            const bool digito = (k >= '0' && k <= '9') || k == 8;
            if (!(digito || (!numerico && k >= 'A' && k <= 'Z')))
                k = 0;
            break;
        }
        case Tipo::Codigo:
            k = k < 256 ? basic::Asc(Mayuscula(k)) : k;
            // Key 45 is kept unchanged and skips the alphanumeric filter.
            if (k == 45)
                break;
            if (k == 13)
                tab();
            else if (util.FiltraAlfanumerico(k, m_campos[i].persona, false) == 0)
                k = 0;
            break;
        default:
            break;
        }
    };
}

// A user change of a field marks the dialog as changed; a date that is complete and not a date
// is refused at once.
void DialogoRegistro::cambio(const Campo& c)
{
    if (c.tipo == Tipo::Fecha) {
        // A date field marks the dialog changed even while m_llenando is set, so loading a date
        // counts as a change.
        if (!bCargando)
            bModificado = true;
        auto* m = static_cast<ui::MaskedEdit*>(c.control);
        const QString t = m->Text();
        // The check waits until no underscore remains, i.e. the mask is complete; a full but
        // impossible entry such as 99/99/9999 shows the field's message and returns focus to it.
        if (!bCargando && !m_llenando && !t.contains(QLatin1Char('_')) && !basic::IsDate(basic::Variant(t))) {
            win::MsgBox(c.mensajeFecha, win::vbCritical, Caption());
            m->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (!bCargando && !m_llenando)
        bModificado = true;
}

void DialogoRegistro::Form_Load()
{
    // The opener is the current modal form or, failing that, the active window; RefrescarLista
    // later refreshes its list controls.
    m_abridor = ui::CurrentModalForm();
    if (!m_abridor || m_abridor == this)
        m_abridor = QApplication::activeWindow();
    Preparar();
    // The document-type combos not filled by the dialog itself.
    for (const Campo& c : m_campos)
        if (c.tipoDoc && c.tipoDoc->ListCount() == 0) {
            // Combos already filled are left alone; only empty ones get the document-type list.
            shared::LlenarComboTipoDoc(*c.tipoDoc, 89, false);
            shared::AnchoComboFijo(this, *c.tipoDoc, 40);
        }
    // A stored row is loaded only when CargaPedida asks for it.
    if (CargaPedida())
        CargaRegistro();
    HelpContextID = m_config.ayuda;
}

namespace
{

// The code of the list's item that a stored code names: a code stored as a number ("1", as the
// imports store it) names the item whose two-character code has the same value ("01"), so the
// row is shown, and saved again, under its own item and never under another.
QString CodigoDeLista(const ui::ComboBox& combo, const QString& guardado)
{
    const QString codigo = guardado.trimmed();
    bool numerico = false;
    const int valor = codigo.toInt(&numerico);
    // A non-numeric code is returned trimmed as it is.
    if (!numerico)
        return codigo;
    for (int i = 0; i < combo.ListCount(); ++i) {
        // The first item whose code equals the stored text, or has the same numeric value, wins;
        // e.g. stored "1" against items "01 …" and "02 …" returns "01".
        const QString delItem = combo.List(i).left(2).trimmed();
        if (delItem == codigo)
            return codigo;
        bool esNumero = false;
        if (delItem.toInt(&esNumero) == valor && esNumero)
            return delItem;
    }
    return codigo;
}

} // namespace

void DialogoRegistro::Llenar(const Campo& c, const basic::Variant& v)
{
    switch (c.tipo) {
    case Tipo::Fecha:
        // A null or empty value shows the empty mask; otherwise the date is shown as dd/mm/yyyy.
        static_cast<ui::MaskedEdit*>(c.control)->setText(
            v.isNull() || v.isEmpty() ? kFechaVacia : basic::Format(v, QStringLiteral("dd/mm/yyyy")));
        break;
    case Tipo::ComboCodigo: {
        auto& combo = *static_cast<ui::ComboBox*>(c.control);
        // Combo codes are matched on the item's first two characters, after CodigoDeLista maps a
        // numeric code to the list's spelling.
        shared::SeleccionarCombo(combo, CodigoDeLista(combo, Texto(v)), 2);
        break;
    }
    case Tipo::ComboDerecha:
        // These combos keep their code in the last ten characters of the item.
        shared::SeleccionarComboDerecha(*static_cast<ui::ComboBox*>(c.control), Texto(v), 10);
        break;
    default:
        static_cast<ui::TextBox*>(c.control)->setText(Texto(v));
        break;
    }
}

basic::Variant DialogoRegistro::Valor(const Campo& c) const
{
    switch (c.tipo) {
    case Tipo::Fecha: {
        const QString t = static_cast<ui::MaskedEdit*>(c.control)->Text();
        // The empty mask or empty text is written as null, not as mask characters.
        return t == kFechaVacia || t.isEmpty() ? basic::Variant::null() : basic::Variant(t);
    }
    case Tipo::ComboCodigo:
        return basic::Trim(basic::Left(static_cast<ui::ComboBox*>(c.control)->Text(), 2));
    case Tipo::ComboDerecha:
        return basic::Trim(basic::Right(static_cast<ui::ComboBox*>(c.control)->Text(), 10));
    default:
        break;
    }
    const QString t = static_cast<ui::TextBox*>(c.control)->Text();
    switch (c.escritura) {
    case Escritura::NumeroInicial:
        // Spaces are removed before Val reads the number, e.g. "1 234" is written as "1234".
        return basic::DecimalText::fromDouble(basic::Val(QString(t).remove(QLatin1Char(' ')))).plain();
    case Escritura::FormatoEntero:
        // Blank text is written as an empty string; anything else is reformatted as whole-number
        // digits without separators.
        return basic::Trim(t).isEmpty() ? QString() : basic::Format(basic::Variant(basic::Val(t)),
                                                          QStringLiteral("###########0"));
    case Escritura::Texto:
        break;
    }
    // Other fields are written trimmed.
    return basic::Trim(t);
}

// The fields from the stored row of the key members; the key fields are then locked, found or
// not. Not under bCargando (the date fields count a loaded date as a change), but the typed
// fields do not take the filling for a user's edit.
void DialogoRegistro::CargaRegistro()
{
    // The row is looked up by the loaded key, ClaveCargada, not by what the fields hold.
    auto rs = shared::LeerFila(m_config.tabla, sRuc, ClaveCargada());
    m_llenando = true;
    if (!rs->IsEOF())
        for (const Campo& c : m_campos)
            if (!c.columna.isEmpty())
                Llenar(c, rs->Fields(c.columna).Value());
    m_llenando = false;
    rs->Close();
    for (const Campo& c : m_campos)
        if (c.clave) {
            // Key fields are locked even when no row was found, so the key cannot be edited in
            // this session.
            c.control->setEnabled(false);
            PintarBoton(*c.control);
        }
}

bool DialogoRegistro::ExisteRegistro() const
{
    return shared::ExisteFila(m_config.tabla, sRuc, ClaveCampos());
}

void DialogoRegistro::GrabaRegistro()
{
    // A new row (iAccion 1) is located by the key typed in the fields; a modify uses the loaded
    // key, so the row is found although key fields are not rewritten.
    const Clave clave = iAccion == 1 ? ClaveCampos() : ClaveCargada();
    auto rs = shared::LeerFila(m_config.tabla, sRuc, clave, jet::dbOpenDynaset);
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = basic::Variant(6);
        rs->Fields(QStringLiteral("DOC_ID_D")) = basic::Variant(sRuc);
        rs->Fields(QStringLiteral("PERIODO")) = basic::Variant(shared::gsPeriodo);
        rs->Fields(QStringLiteral("FORMULARIO")) = basic::Variant(shared::gsFormulario);
        // Semana is set only for tables that have that column.
        if (rs->indexOf(QStringLiteral("Semana")) >= 0)
            rs->Fields(QStringLiteral("Semana")) = basic::Variant(0);
        // A new row also gets its key columns from the chosen key.
        for (const auto& [columna, valor] : clave)
            rs->Fields(columna) = valor;
    } else {
        rs->Edit();
    }
    for (const Campo& c : m_campos)
        if (!c.columna.isEmpty() && !(c.clave && iAccion != 1))
            rs->Fields(c.columna) = Valor(c);
    // Fijos supplies columns that come from no field and are written on every save.
    for (const auto& [columna, valor] : Fijos())
        rs->Fields(columna) = valor;
    // CodigoControl receives the recordset after every other column is set; here it returns the
    // fixed code.
    rs->Fields(QStringLiteral("cNumero")) = basic::Variant(CodigoControl(*rs));
    rs->Update();
    rs->Close();
}

QString DialogoRegistro::CodigoControl(jet::Recordset&) const
{
    return QStringLiteral("000000");
}

void DialogoRegistro::LimpiaCampos()
{
    // Clearing runs under bCargando so the Change handlers do not mark the dialog changed;
    // bModificado is reset afterwards.
    bCargando = true;
    for (const Campo& c : m_campos) {
        if (auto* t = dynamic_cast<ui::TextBox*>(c.control))
            t->setText(QString());
        else if (auto* m = dynamic_cast<ui::MaskedEdit*>(c.control))
            m->setText(kFechaVacia);
        else if (auto* cb = dynamic_cast<ui::ComboBox*>(c.control))
            cb->setListIndex(-1);
    }
    bCargando = false;
    bModificado = false;
}

bool DialogoRegistro::Falla(const QString& mensaje, QWidget* foco)
{
    win::MsgBox(mensaje, win::vbCritical, Caption());
    if (foco && foco->isEnabled())
        foco->setFocus(Qt::OtherFocusReason);
    // Always false, so a validation can return the call directly.
    return false;
}

// An amount is stored as text: one whose digits are longer than its column is an entry error,
// found before anything is written.
bool DialogoRegistro::ImportesCaben()
{
    const jet::TableDef def = shared::db().GetTableDef(m_config.tabla);
    for (const Campo& c : m_campos) {
        // Only amount fields with a column are checked, and only when that column is a text
        // column.
        const int i = c.tipo == Tipo::Monto && !c.columna.isEmpty() ? def.indexOf(c.columna) : -1;
        if (i < 0 || def.fields.at(i).type != jet::dbText)
            continue;
        const int ancho = def.fields.at(i).size;
        // The length of the value as it would be written is compared with the column size; e.g. 13
        // digits for a 12-character column is refused and focus goes to the field.
        if (Valor(c).text().size() > ancho)
            return Falla(u("El monto no puede tener más de %1 dígitos.").arg(ancho), c.control);
    }
    return true;
}

bool DialogoRegistro::PuedeGrabar()
{
    // Field checks run first, then column widths, then the duplicate check, which applies only to
    // a new row and only when the configuration asks for it.
    if (!ValidaDatos() || !ImportesCaben())
        return false;
    if (iAccion == 1 && m_config.existencia && ExisteRegistro()) {
        win::MsgBox(u("Ya se registró el dato."), win::vbCritical, Caption());
        return false;
    }
    return true;
}

// A database failure is shown as the system shows a failed statement; nothing is half written
// (one row, one update) and the dialog stays open with what the user typed.
void DialogoRegistro::CmdGrabar_Click()
{
    if (!PuedeGrabar())
        return;
    setMousePointer(11);
    const bool nuevo = iAccion == 1;
    const bool grabado = shared::IntentarSQL([this] { GrabaRegistro(); });
    setMousePointer(0);
    if (!grabado)
        return;
    // TrasGrabar runs only after a successful save, told whether the row was new.
    TrasGrabar(nuevo);
    if (!nuevo) {
        Unload();
        return;
    }
    // After a new row the fields are emptied for the next entry and focus goes to the field
    // FocoNuevo names.
    LimpiaCampos();
    if (QWidget* foco = FocoNuevo(); foco && foco->isEnabled())
        foco->setFocus(Qt::OtherFocusReason);
}

void DialogoRegistro::CmdCancelar_Click()
{
    // Closing asks nothing when nothing changed or the configuration does not ask.
    if (!bModificado || !m_config.preguntaSalir) {
        Unload();
        return;
    }
    const int r = win::MsgBox(m_config.pregunta, win::vbYesNoCancel | win::vbQuestion, Caption());
    if (r == win::vbCancel)
        return;
    // Yes saves with the same checks as Aceptar and closes only if the save succeeds; No closes
    // without saving; Cancel keeps the dialog open.
    if (r == win::vbYes) {
        if (!PuedeGrabar())
            return;
        setMousePointer(11);
        const bool grabado = shared::IntentarSQL([this] { GrabaRegistro(); });
        setMousePointer(0);
        if (!grabado)
            return;
    }
    Unload();
}

void DialogoRegistro::RefrescarLista(const QString& dta, const QString& grilla) const
{
    // Without an opener there is nothing to refresh.
    if (!m_abridor)
        return;
    // The data control and grid are found by object name among the opener's children; a missing
    // one is skipped.
    if (auto* d = m_abridor->findChild<ui::DataControl*>(dta))
        d->Refresh();
    if (!grilla.isEmpty())
        if (auto* g = m_abridor->findChild<ui::DataGrid*>(grilla))
            g->Refresh();
}

} // namespace annexes
