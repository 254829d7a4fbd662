/*
 * Edits one counterparty row of TMPF915CASEF for the box in sCasilla. The constructor builds three
 * frames: the document type and number, the name with two option buttons that each show one of two
 * overlapping borderless frames (business name or person's names), and the balance. LlenarCombos
 * fills the type combo and reads the UIT. cboDocumento_Click then reshapes the name and number
 * fields by the chosen type's two-digit code. CargaRegistro, ExisteRegistro and GrabaRegistro all
 * find the row through the WHERE text and ordered values built by Condicion. While bCargando is
 * set, the click handlers move no focus and mark no change.
 */
#include "assistants/frmAsisCasillasEFIng.h"

#include "assistants/frmAsisCasillasEF.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

// Key code of Enter, compared in the option buttons' KeyDown and in TxtNumDoc_KeyPress to move
// focus on as a Tab would.
constexpr int kEnter = 13;
// Fixed name shown for type 99 and, through TxtRazon, stored as its business name.
const char* const kConsolidado = "CONSOLIDADO SALDOS MENORES A 3 UIT";

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using shared::Texto;

// Upper-cases an ANSI key code, e.g. 97 ('a') gives 65 ('A'). A code with no positive ANSI
// upper-case form is returned as it came, so a refused key (0) stays 0.
int Mayuscula(int k)
{
    const int m = ui::AnsiFromChar(ui::CharFromAnsi(k).toUpper());
    return m > 0 ? m : k;
}

ui::Label* Etiqueta(QWidget* padre, const char* t)
{
    auto* l = new ui::Label(padre);
    l->setCaption(u(t));
    return l;
}

} // namespace

frmAsisCasillasEFIng::frmAsisCasillasEFIng(QWidget* parent)
    : FrmRegistroDetalle(parent)
    , optDesc(QStringLiteral("optDesc"))
    , fraDescripcion(QStringLiteral("fraDescripcion"))
{
    // Width of one 'W' is the unit for the text box widths, so a box of 18 characters scales with
    // the dialog's font.
    const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    auto caja = [&](QWidget* padre, const char* nombre, int caracteres) {
        auto* t = new ui::TextBox(padre);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setMinimumWidth(ancho * caracteres);
        return t;
    };

    auto* documento = new ui::Frame(this);
    documento->setCaption(QStringLiteral("Documento"));
    cboDocumento = new ui::ComboBox(documento);
    cboDocumento->setObjectName(QStringLiteral("cboDocumento"));
    txtDescDoc = caja(documento, "txtDescDoc", 18);
    TxtNumDoc = caja(documento, "TxtNumDoc", 10);
    TxtNumDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* gd = new QGridLayout(documento);
    gd->addWidget(Etiqueta(documento, "Codigo. :"), 0, 0);
    gd->addWidget(cboDocumento, 0, 1);
    gd->addWidget(Etiqueta(documento, "Descripción :"), 0, 2);
    gd->addWidget(txtDescDoc, 0, 3);
    gd->addWidget(Etiqueta(documento, "Número de Documento :"), 1, 0, 1, 2);
    gd->addWidget(TxtNumDoc, 1, 2, 1, 2, Qt::AlignLeft);

    fraDesc = new ui::Frame(this);
    fraDesc->setObjectName(QStringLiteral("fraDesc"));
    fraDesc->setCaption(QStringLiteral("Nombre o Razón Social"));
    auto* gn = new QGridLayout(fraDesc);
    const char* const opciones[] = { "Razón Social", "Nombre " };
    // Option i and frame i share an index. Both frames go into the same grid cell (row 1, two
    // columns), so only their visibility decides which one is seen.
    for (int i = 0; i < 2; ++i) {
        auto* o = new ui::OptionButton(fraDesc);
        o->setCaption(u(opciones[i]));
        optDesc.add(i, o);
        gn->addWidget(o, 0, i);
        auto* marco = new ui::Frame(fraDesc);
        marco->setFlat(true);
        fraDescripcion.add(i, marco);
        gn->addWidget(marco, 1, 0, 1, 2);
    }
    TxtRazon = caja(&fraDescripcion(0), "TxtRazon", 24);
    auto* gr = new QGridLayout(&fraDescripcion(0));
    gr->addWidget(Etiqueta(&fraDescripcion(0), "Razón Social :"), 0, 0);
    gr->addWidget(TxtRazon, 0, 1);
    gr->setRowStretch(1, 1);
    TxtApePat = caja(&fraDescripcion(1), "TxtApePat", 14);
    txtApeMat = caja(&fraDescripcion(1), "txtApeMat", 14);
    txtNombre1 = caja(&fraDescripcion(1), "txtNombre1", 14);
    auto* gp = new QGridLayout(&fraDescripcion(1));
    gp->addWidget(Etiqueta(&fraDescripcion(1), "Apellido Paterno :"), 0, 0);
    gp->addWidget(TxtApePat, 0, 1);
    gp->addWidget(Etiqueta(&fraDescripcion(1), "Apellido Materno :"), 1, 0);
    gp->addWidget(txtApeMat, 1, 1);
    gp->addWidget(Etiqueta(&fraDescripcion(1), "Nombres :"), 2, 0);
    gp->addWidget(txtNombre1, 2, 1);
    // Starts with the business-name frame in view; cboDocumento_Click or CargaRegistro later
    // decide which one stays.
    fraDescripcion(1).hide();

    fraSaldo = new ui::Frame(this);
    fraSaldo->setObjectName(QStringLiteral("fraSaldo"));
    txtSaldo = caja(fraSaldo, "txtSaldo", 10);
    txtSaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* gs = new QGridLayout(fraSaldo);
    gs->addWidget(txtSaldo, 0, 0, Qt::AlignLeft);

    auto* l = new QVBoxLayout(this);
    l->addWidget(documento);
    l->addWidget(fraDesc);
    l->addWidget(fraSaldo);
    l->addWidget(Comandos());
    // The dialog takes the size of its layout, so it resizes when one name frame replaces the
    // other.
    l->setSizeConstraint(QLayout::SetFixedSize);

    // Palette of a text box before any state changes it; Blanco puts it back on the name boxes
    // each time a type is chosen.
    m_blanco = TxtRazon->palette();
    Clave(*txtDescDoc);
    CampoCombo(*cboDocumento);
    cboDocumento->Click = [this] { cboDocumento_Click(); };
    optDesc.on(&ui::OptionButton::Click, [this](int i) { optDesc_Click(i); });
    // Enter on either option button moves focus to the next field.
    optDesc.on(&ui::OptionButton::KeyDown, [this](int i, int& codigo, int) {
        if (codigo == kEnter)
            shared::EnviarTab(QStringLiteral("TAB"), &optDesc(i));
    });
    CampoTexto(*TxtNumDoc, Filtro::Ninguno, 15);
    // TxtNumDoc gets no Change handler. Its change mark comes from TxtNumDoc_KeyPress, which calls
    // MarcaCambio on every key.
    TxtNumDoc->Change = nullptr;
    TxtNumDoc->KeyPress = [this](int& k) { TxtNumDoc_KeyPress(k); };
    CampoTexto(*TxtRazon, Filtro::NombrePersona, 40);
    for (ui::TextBox* t : { TxtApePat, txtApeMat, txtNombre1 }) {
        CampoTexto(*t, Filtro::NombrePersona, 20);
        // Surrounding spaces are trimmed when leaving, so a name of blanks counts as empty in
        // ValidaDatos and is not stored padded.
        t->LostFocus = [t] { t->setText(basic::Trim(t->Text())); };
    }
    CampoTexto(*txtSaldo, Filtro::Monto, 12);
    // On leaving, the balance is reformatted with a pattern that has no thousands separators and
    // no decimal places. This is the same form GrabaRegistro stores.
    txtSaldo->LostFocus = [this] {
        txtSaldo->setText(basic::Format(basic::Variant(txtSaldo->Text()), QStringLiteral("###############")));
    };
}

QString frmAsisCasillasEFIng::Titulo() const
{
    return QStringLiteral("Detalle de Asistente Casilla ") + sCasilla;
}

// Help context of the open list dialog, 0 when no list is open.
int frmAsisCasillasEFIng::Ayuda() const
{
    return frmAsisCasillasEF::AyudaAbierta();
}

QWidget* frmAsisCasillasEFIng::PrimerCampo() const
{
    return cboDocumento;
}

QString frmAsisCasillasEFIng::CodigoTipo() const
{
    // The code is the first two characters of the selected item, trimmed. An item starting "06"
    // gives "06"; no selection gives "".
    return cboDocumento->ListIndex() < 0 ? QString() : basic::Trim(basic::Mid(cboDocumento->Text(), 1, 2));
}

// Load: the balance frame, the types and the UIT of the period.
void frmAsisCasillasEFIng::LlenarCombos()
{
    txtSaldo->setText(QString());
    // The balance frame's caption ends with the period held in gsPeriodo.
    fraSaldo->setCaption(QStringLiteral("Saldo al 31/12/") + shared::gsPeriodo);
    shared::LlenarComboTipoDoc(*cboDocumento, 88, false);
    // Keeps the combo 40 characters wide; cboDocumento_Click and LimpiaCampos apply it again.
    shared::AnchoComboFijo(this, *cboDocumento, 40);
    // The UIT is read again on each fill, so ValidaDatos compares against the current period's
    // value.
    CargaUIT();
}

void frmAsisCasillasEFIng::CargaUIT()
{
    sUIT = shared::UITVigente();
}

void frmAsisCasillasEFIng::ElegirNombre(int index)
{
    // A button that is already selected gets its handler called directly, so its frame is shown
    // and its boxes enabled either way.
    if (optDesc(index).Value())
        optDesc_Click(index);
    else
        optDesc(index).setValue(true);
}

void frmAsisCasillasEFIng::cboDocumento_Click()
{
    // A click that leaves nothing selected changes nothing.
    if (cboDocumento->ListIndex() < 0)
        return;
    const QString item = cboDocumento->Text();
    shared::AnchoComboFijo(this, *cboDocumento, 40);
    // Item characters 68-69 hold the number's maximum length, e.g. " 8" gives Val 8.
    TxtNumDoc->setMaxLength(int(basic::Val(basic::Mid(item, 68, 2))));
    // The number is cleared because the new type may allow another length or other characters.
    TxtNumDoc->setText(QString());
    txtDescDoc->setText(shared::NombreItemTipoDoc(item));
    fraDesc->setEnabled(true);
    const QString codigo = basic::Mid(item, 1, 2);
    // Types "00" and "06" allow both name forms. "06" starts on business name and "00" on the
    // person's names, all four name boxes with the untouched palette.
    if (codigo == QLatin1String("00") || codigo == QLatin1String("06")) {
        TxtNumDoc->setEnabled(true);
        TxtRazon->setEnabled(true);
        for (int i = 0; i < 2; ++i)
            optDesc(i).setEnabled(true);
        for (ui::TextBox* t : { TxtRazon, TxtApePat, txtApeMat, txtNombre1 })
            Blanco(*t);
        ElegirNombre(codigo == QLatin1String("06") ? 0 : 1);
    } else if (codigo == QLatin1String("99")) {
        // The combined row of the balances below 3 UIT: number and name fixed.
        TxtNumDoc->setEnabled(false);
        // Type 99 gets a fixed number of twelve zeros and the fixed consolidated name. The user
        // cannot change either.
        TxtNumDoc->setText(QStringLiteral("000000000000"));
        ElegirNombre(0);
        for (int i = 0; i < 2; ++i)
            optDesc(i).setEnabled(false);
        fraDescripcion(1).hide();
        fraDescripcion(0).show();
        TxtRazon->setText(QString::fromLatin1(kConsolidado));
        TxtRazon->setEnabled(false);
    } else {
        // Any other type allows only the person's names, so the options are disabled with the
        // person frame shown.
        TxtNumDoc->setEnabled(true);
        ElegirNombre(1);
        for (int i = 0; i < 2; ++i)
            optDesc(i).setEnabled(false);
        TxtRazon->setEnabled(true);
        fraDescripcion(0).hide();
        fraDescripcion(1).show();
        for (ui::TextBox* t : { TxtApePat, txtApeMat, txtNombre1 })
            Blanco(*t);
    }
    // While a row is being loaded, a selection neither takes focus nor marks the form changed.
    if (!bCargando) {
        if (TxtNumDoc->isEnabled())
            TxtNumDoc->setFocus(Qt::OtherFocusReason);
        bCambio = true;
    }
}

void frmAsisCasillasEFIng::optDesc_Click(int index)
{
    const bool razon = index == 0;
    fraDescripcion(0).setVisible(razon);
    fraDescripcion(1).setVisible(!razon);
    // Re-enables the chosen frame and its boxes in case an earlier type disabled them.
    fraDescripcion(index).setEnabled(true);
    if (razon) {
        TxtRazon->setEnabled(true);
    } else {
        for (ui::TextBox* t : { TxtApePat, txtApeMat, txtNombre1 })
            t->setEnabled(true);
    }
    if (!bCargando) {
        (razon ? static_cast<QWidget*>(TxtRazon) : TxtApePat)->setFocus(Qt::OtherFocusReason);
        bCambio = true;
    }
}

// No number before a type; digits only for the types that say so ("5" at item position 71).
void frmAsisCasillasEFIng::TxtNumDoc_KeyPress(int& k)
{
    // The form is marked changed on every key, even one refused below.
    MarcaCambio();
    if (cboDocumento->ListIndex() < 0) {
        // With no type chosen the key is swallowed (k = 0) and focus returns to the combo.
        k = 0;
        win::MsgBox(u("Tipo de Documento Inválido"), win::vbCritical, Caption());
        cboDocumento->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (k == kEnter) {
        k = 0;
        shared::EnviarTab(QStringLiteral("TAB"), TxtNumDoc);
        return;
    }
    // Character 71 of the item decides the filter: "5" allows digits only, anything else letters
    // and digits. Either result is upper-cased, e.g. 'b' becomes 'B'.
    const bool digitos = basic::Mid(cboDocumento->Text(), 71, 1) == QLatin1String("5");
    k = Mayuscula(
        digitos ? shared::goUtil.FiltraNumero(k, false) : shared::goUtil.FiltraAlfanumerico(k, false, false));
}

QString frmAsisCasillasEFIng::Condicion(
    const QString& tipo, const QString& numero, QList<basic::Variant>& parametros) const
{
    // Values follow the order of the placeholders. The type goes as a number, so "06" matches the
    // integer 6 that GrabaRegistro stores in tipo_doc. The caller passes an empty list.
    parametros << sRuc << shared::gsPeriodo << shared::gsFormulario << sCasilla << basic::Val(tipo) << numero;
    return QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND casilla=? "
                          "AND tipo_doc=? AND nro_doc=?");
}

void frmAsisCasillasEFIng::CargaRegistro()
{
    QList<basic::Variant> p;
    const QString w = Condicion(sTipoDoc, sNumDoc, p);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF915CASEF") + w, jet::dbOpenSnapshot, p);
    if (!rs->IsEOF()) {
        // sTipoDoc may arrive without a leading zero ("6"). Formatting it as "00" gives "06",
        // which is matched against the first two characters of the items.
        shared::ElegirCodigo(*cboDocumento, basic::Format(basic::Val(sTipoDoc), QStringLiteral("00")), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::FueraDeLista);
        TxtNumDoc->setText(sNumDoc);
        // tipo_des "0" means business name; any other value loads the three person columns.
        if (Texto(rs->Fields(QStringLiteral("tipo_des")).Value()) == QLatin1String("0")) {
            ElegirNombre(0);
            TxtRazon->setText(Texto(rs->Fields(QStringLiteral("des_razon")).Value()));
        } else {
            ElegirNombre(1);
            TxtApePat->setText(Texto(rs->Fields(QStringLiteral("des_apellido_p")).Value()));
            txtApeMat->setText(Texto(rs->Fields(QStringLiteral("des_apellido_m")).Value()));
            txtNombre1->setText(Texto(rs->Fields(QStringLiteral("des_nombres")).Value()));
        }
        txtSaldo->setText(Texto(rs->Fields(QStringLiteral("saldo")).Value()));
    }
    rs->Close();
    // After loading, both key fields go through Clave, because changing a row keeps its type and
    // number.
    Clave(*TxtNumDoc);
    Clave(*cboDocumento);
    // ElegirNombre(0) in the load re-enabled TxtRazon, so the consolidated row's fixed name is
    // locked again here.
    if (CodigoTipo() == QLatin1String("99"))
        TxtRazon->setEnabled(false);
}

bool frmAsisCasillasEFIng::ValidaDatos()
{
    const QString codigo = CodigoTipo();
    const QString numero = TxtNumDoc->Text();
    const QString saldo = basic::Trim(txtSaldo->Text());
    if (basic::Trim(numero).isEmpty())
        return Falla(u("Número de Documento Inválido"), TxtNumDoc);
    if (codigo.isEmpty())
        return Falla(u("Tipo de Documento Inválido"), cboDocumento);
    if (shared::CodigoNoOfrecido(*cboDocumento))
        return Falla(
            shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::FueraDeLista, codigo), cboDocumento);
    // The type goes as an integer string ("06" becomes "6") to check the number's format for that
    // type.
    if (!shared::ValidarNumeroDoc(QString::number(int(basic::Val(codigo))), numero))
        return Falla(u("Número de Documento Inválido"), TxtNumDoc);
    if (codigo == QLatin1String("06")) {
        if (!shared::goUtil.ValidaRuc(numero))
            return Falla(u("Número de RUC es Invalido"), TxtNumDoc);
        // In box 303 the counterparty's RUC may not be the declarant's own.
        if (basic::Trim(sCasilla) == QLatin1String("303") && numero == sRuc)
            return Falla(u("El número de RUC no puede ser igual al del declarante."), TxtNumDoc);
    }
    if (optDesc(0).Value() && basic::Trim(TxtRazon->Text()).isEmpty())
        return Falla(u("Ingrese Razón Social"), TxtRazon);
    // For a person, the paternal surname and names are required; the maternal surname may stay
    // empty.
    if (optDesc(1).Value()
        && (basic::Trim(TxtApePat->Text()).isEmpty() || basic::Trim(txtNombre1->Text()).isEmpty()))
        return Falla(shared::ObtenerError(8), TxtApePat);
    if (saldo.isEmpty())
        return Falla(u("Debe ingresar el Saldo al 31/12/") + shared::gsPeriodo, txtSaldo);
    if (codigo != QLatin1String("99")) {
        // Without the UIT of the period no balance can be judged against 3 UIT.
        if (sUIT.isEmpty())
            return Falla(u("No se encontró el valor de la UIT del periodo ") + shared::gsPeriodo
                    + u(": no se puede comparar el saldo con 3 UIT."),
                txtSaldo);
        // The balance must be strictly above three UIT. With a UIT of 5000 the limit is 15000:
        // 15000 is refused and 15001 accepted. The consolidated row (type 99) skips this test.
        if (basic::Val(saldo) <= 3 * basic::Val(sUIT))
            return Falla(u("El Saldo debe ser Mayor a 3 UIT"), txtSaldo);
    }
    return true;
}

bool frmAsisCasillasEFIng::ExisteRegistro()
{
    QList<basic::Variant> p;
    // Looks for a row with the typed type and number in the same box, declarant, period and form.
    const QString w = Condicion(CodigoTipo(), TxtNumDoc->Text(), p);
    return basic::CDbl(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF915CASEF") + w, p)) > 0;
}

void frmAsisCasillasEFIng::GrabaRegistro()
{
    const QString codigo = CodigoTipo();
    const QString numero = TxtNumDoc->Text();
    QList<basic::Variant> p;
    const QString w = Condicion(codigo, numero, p);
    auto rs
        = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF915CASEF") + w, jet::dbOpenDynaset, p);
    // No row with this key means a new one: the key columns are set once, with Semana 0. An
    // existing row is edited in place.
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("Doc_id_d")) = sRuc;
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("Semana")) = 0;
        rs->Fields(QStringLiteral("casilla")) = sCasilla;
        rs->Fields(QStringLiteral("tipo_doc")) = int(basic::Val(codigo));
        rs->Fields(QStringLiteral("nro_doc")) = numero;
    } else {
        rs->Edit();
    }
    // The columns of the other name form keep what they held.
    if (optDesc(0).Value()) {
        rs->Fields(QStringLiteral("tipo_des")) = QStringLiteral("0");
        rs->Fields(QStringLiteral("des_nom_razon")) = TxtRazon->Text();
        rs->Fields(QStringLiteral("des_razon")) = TxtRazon->Text();
    } else {
        rs->Fields(QStringLiteral("tipo_des")) = QStringLiteral("1");
        // The combined name is "paternal maternal, names" cut to 60 characters, e.g. "APE1 APE2,
        // NOM".
        rs->Fields(QStringLiteral("des_nom_razon")) = basic::Left(TxtApePat->Text() + QLatin1Char(' ')
                + txtApeMat->Text() + QStringLiteral(", ") + txtNombre1->Text(),
            60);
        rs->Fields(QStringLiteral("des_apellido_p")) = TxtApePat->Text();
        rs->Fields(QStringLiteral("des_apellido_m")) = txtApeMat->Text();
        rs->Fields(QStringLiteral("des_nombres")) = txtNombre1->Text();
    }
    // Stored with the same pattern the balance box applies when focus leaves it.
    rs->Fields(QStringLiteral("saldo"))
        = basic::Format(basic::Variant(txtSaldo->Text()), QStringLiteral("###############"));
    rs->Fields(QStringLiteral("cnumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
}

void frmAsisCasillasEFIng::LimpiaCampos()
{
    // Refilling the combo leaves no type chosen, so the next record starts from the type again
    // with the person form shown.
    shared::LlenarComboTipoDoc(*cboDocumento, 88, false);
    shared::AnchoComboFijo(this, *cboDocumento, 40);
    txtDescDoc->setText(QString());
    TxtNumDoc->setText(QString());
    ElegirNombre(1);
    for (ui::TextBox* t : { TxtRazon, txtNombre1, txtApeMat, TxtApePat, txtSaldo })
        t->setText(QString());
}

} // namespace assistants
