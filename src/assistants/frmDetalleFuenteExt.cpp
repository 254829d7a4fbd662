/*
 * Edits one foreign investment row of TMPF947RTAFTEEXT under casilla 123: identification type and
 * number, country, tax amount and rate. Condicion builds the shared filter from the return's key
 * plus country, type and number. CargaRegistro fills the form from the key received and then locks
 * country and identification, while ExisteRegistro and GrabaRegistro use the values on screen. The
 * rate must be above 0, at most 100 and have at most two decimals: its Change handler warns while
 * typing and ValidaDatos refuses the save. With bHistorico set, the detail frame is disabled and
 * the accept button hidden.
 */
#include "assistants/frmDetalleFuenteExt.h"

#include "basic/Conversions.h"
#include "basic/DecimalText.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

// Key code of Enter, which the key handlers turn into a Tab.
constexpr int kEnter = 13;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using shared::Texto;

// Converts the key code to a character, uppercases it and converts it back, so 97 (a) becomes 65
// (A). A character with no ANSI code (result 0 or less) keeps the original key.
int Mayuscula(int k)
{
    const int m = ui::AnsiFromChar(ui::CharFromAnsi(k).toUpper());
    return m > 0 ? m : k;
}

// Digits after the rate's first ".".
int Decimales(const QString& tasa)
{
    // For "12.505" the point is at index 2 and the size is 6, giving 3; without a point the result
    // is 0.
    const int punto = tasa.indexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : int(tasa.size()) - punto - 1;
}

ui::Label* Etiqueta(QWidget* padre, const char* t)
{
    auto* l = new ui::Label(padre);
    l->setCaption(u(t));
    return l;
}

} // namespace

frmDetalleFuenteExt::frmDetalleFuenteExt(QWidget* parent)
    : FrmRegistroDetalle(parent)
{
    // Sizes are counted in widths of W in the dialog's font, so they scale with it.
    const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    auto* ident = new ui::Frame(this);
    ident->setCaption(u("Identificación"));
    CboTipDocND = new ui::ComboBox(ident);
    CboTipDocND->setObjectName(QStringLiteral("CboTipDocND"));
    lblDoc = new ui::Label(ident);
    lblDoc->setObjectName(QStringLiteral("lblDoc"));
    lblDoc->setFrameShape(QFrame::Box);
    lblDoc->setMinimumWidth(ancho * 20);
    txtNumDocND = new ui::TextBox(ident);
    txtNumDocND->setObjectName(QStringLiteral("txtNumDocND"));
    txtNumDocND->setMinimumWidth(ancho * 14);
    // Row 0 holds the type list and lblDoc, which shows the chosen type's description; the number
    // box spans both columns of row 1.
    auto* gi = new QGridLayout(ident);
    gi->addWidget(Etiqueta(ident, "Identificación Tributaria   :"), 0, 0);
    gi->addWidget(CboTipDocND, 0, 1);
    gi->addWidget(lblDoc, 0, 2);
    gi->addWidget(Etiqueta(ident, "Número de Documento :"), 1, 0);
    gi->addWidget(txtNumDocND, 1, 1, 1, 2);

    fra001 = new ui::Frame(this);
    fra001->setObjectName(QStringLiteral("fra001"));
    fra001->setCaption(u("Detalle de la Inversión en el Extranjero"));
    auto* pais = new ui::Frame(fra001);
    pais->setCaption(u("País"));
    cboPais = new ui::ComboBox(pais);
    cboPais->setObjectName(QStringLiteral("cboPais"));
    // Items are a 170-character name and the code: the closed list shows the name's width.
    cboPais->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboPais->setMinimumContentsLength(30);
    auto* gp = new QGridLayout(pais);
    gp->addWidget(Etiqueta(pais, "Código :"), 0, 0);
    gp->addWidget(cboPais, 0, 1);
    TxtMtoImpuesto = new ui::TextBox(fra001);
    TxtMtoImpuesto->setObjectName(QStringLiteral("TxtMtoImpuesto"));
    TxtMtoImpuesto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtMtoImpuesto->setFixedWidth(ancho * 9);
    txtmtoAlicuota = new ui::TextBox(fra001);
    txtmtoAlicuota->setObjectName(QStringLiteral("txtmtoAlicuota"));
    txtmtoAlicuota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtmtoAlicuota->setFixedWidth(ancho * 9);
    auto* gd = new QGridLayout(fra001);
    // The country frame spans both columns above the tax and rate rows.
    gd->addWidget(pais, 0, 0, 1, 2);
    gd->addWidget(Etiqueta(fra001, "Monto del Impuesto :"), 1, 0);
    gd->addWidget(TxtMtoImpuesto, 1, 1, Qt::AlignLeft);
    gd->addWidget(Etiqueta(fra001, "Alícuota del Imp. a la Renta "), 2, 0);
    gd->addWidget(txtmtoAlicuota, 2, 1, Qt::AlignLeft);

    auto* l = new QVBoxLayout(this);
    l->addWidget(ident);
    l->addWidget(fra001);
    l->addWidget(Comandos());
    l->setSizeConstraint(QLayout::SetFixedSize);
    // Form_Load hides this button when the return is historical.
    cmdAccion(0).setCaption(QStringLiteral("&Aceptar"));

    // Only key presses in the number and the tax mark the dialog as changed.
    CampoCombo(*CboTipDocND);
    CboTipDocND->Click = [this] { CboTipDocND_Click(); };
    CampoCombo(*cboPais);
    // Clearing Click after CampoCombo means a country choice runs no handler at all.
    cboPais->Click = nullptr;
    CampoTexto(*txtNumDocND, Filtro::Ninguno, 15);
    txtNumDocND->Change = nullptr;
    // Enter is swallowed and sent on as a Tab. Any other key goes through FiltraAlfanumerico and,
    // if it passes, is uppercased, so typing ab1 gives AB1.
    txtNumDocND->KeyPress = [this](int& k) {
        MarcaCambio();
        if (k == kEnter) {
            k = 0;
            shared::EnviarTab(QStringLiteral("TAB"), txtNumDocND);
            return;
        }
        k = Mayuscula(shared::goUtil.FiltraAlfanumerico(k, false, false));
    };
    CampoTexto(*TxtMtoImpuesto, Filtro::Monto, 12);
    TxtMtoImpuesto->Change = nullptr;
    // Same pattern for the tax: Enter moves on, and other keys go through FiltraNumero with false;
    // the rate box calls it with true.
    TxtMtoImpuesto->KeyPress = [this](int& k) {
        MarcaCambio();
        if (k == kEnter) {
            k = 0;
            shared::EnviarTab(QStringLiteral("TAB"), TxtMtoImpuesto);
            return;
        }
        k = shared::goUtil.FiltraNumero(k, false);
    };
    // The rate box has its own handlers: KeyPress allows a single decimal point and Change warns
    // about the limits.
    CampoTexto(*txtmtoAlicuota, Filtro::Ninguno, 12);
    txtmtoAlicuota->Change = [this] { txtmtoAlicuota_Change(); };
    txtmtoAlicuota->KeyPress = [this](int& k) { txtmtoAlicuota_KeyPress(k); };
}

QString frmDetalleFuenteExt::Titulo() const
{
    return u("Registro Inversiones en el Extranjero");
}

QWidget* frmDetalleFuenteExt::PrimerCampo() const
{
    return cboPais;
}

QString frmDetalleFuenteExt::CodigoTipo() const
{
    // The type's code is the item's first two characters, trimmed, e.g. "01"; it is empty with
    // nothing chosen.
    return CboTipDocND->ListIndex() < 0 ? QString() : basic::Trim(basic::Left(CboTipDocND->Text(), 2));
}

QString frmDetalleFuenteExt::CodigoPais() const
{
    // The country code is the last ten characters of the item, trimmed of spaces.
    return cboPais->ListIndex() < 0 ? QString() : basic::Trim(basic::Right(cboPais->Text(), 10));
}

void frmDetalleFuenteExt::LlenarCombos()
{
    shared::LlenarComboParam(
        *cboPais, QStringLiteral("976"), { QStringLiteral("9589") }, 45, 1, true, false, 2);
    shared::AnchoComboFijo(this, *CboTipDocND, 40);
    shared::LlenarComboParamOrden(*CboTipDocND, QStringLiteral("605"), 44, 1);
}

void frmDetalleFuenteExt::Form_Load()
{
    // The base setup runs first; the historical case then only removes the ways to edit and save.
    FrmRegistroDetalle::Form_Load();
    if (bHistorico) {
        fra001->setEnabled(false);
        cmdAccion(0).hide();
    }
}

// The number's length follows the type: 20 for the tax identifications (01 to 03), 12 for the
// others. Choosing a type empties it.
void frmDetalleFuenteExt::CboTipDocND_Click()
{
    txtNumDocND->setText(QString());
    const QString codigo = CodigoTipo();
    // No type chosen also gets the longer limit.
    const bool largo = codigo.isEmpty() || codigo == QLatin1String("01") || codigo == QLatin1String("02")
        || codigo == QLatin1String("03");
    txtNumDocND->setMaxLength(largo ? 20 : 12);
    // lblDoc takes the item's text after its code, trimmed, and is emptied when nothing is chosen.
    lblDoc->setCaption(
        CboTipDocND->ListIndex() < 0 ? QString() : basic::Trim(basic::Mid(CboTipDocND->Text(), 3, 50)));
}

void frmDetalleFuenteExt::txtmtoAlicuota_KeyPress(int& k)
{
    // A second point is dropped, so the text holds at most one.
    if (k == '.' && txtmtoAlicuota->Text().contains(QLatin1Char('.'))) {
        k = 0;
        return;
    }
    const int original = k;
    k = shared::goUtil.FiltraNumero(k, true);
    // When the filter turned Enter into 0, focus moves on as with a Tab.
    if (k == 0 && original == kEnter)
        shared::EnviarTab(QStringLiteral("TAB"), txtmtoAlicuota);
}

// Warnings while typing; the same limits stop the save.
void frmDetalleFuenteExt::txtmtoAlicuota_Change()
{
    if (bCargando)
        return;
    const QString t = txtmtoAlicuota->Text();
    // "100" passes and "100.5" warns; both warnings can show for the same text, such as "150.125".
    if (basic::Val(t) > 100)
        win::MsgBox(u("La cantidad ingresada supera el máximo permitido."), win::vbCritical, Caption());
    if (Decimales(t) > 2)
        win::MsgBox(
            u("El Porcentaje de la alicuota debe ser máximo con 2 decimales."), win::vbCritical, Caption());
}

QString frmDetalleFuenteExt::Condicion(
    const QString& pais, const QString& tipo, const QString& numero, QList<basic::Variant>& parametros) const
{
    // Values follow the placeholders: declarant's RUC, period, form, country, type, number.
    // Casilla 123 is fixed in the text, and the type goes through Val, so "01" matches a stored 1.
    parametros << sRuc << shared::gsPeriodo << shared::gsFormulario << pais << basic::Val(tipo) << numero;
    return QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND casilla=123"
                          " AND cod_pais=? AND TIP_DOC_EXT=? and DOC_ID_EXT=?");
}

void frmDetalleFuenteExt::CargaRegistro()
{
    QList<basic::Variant> p;
    // Found by the key received when the dialog opened, not by the boxes.
    const QString w = Condicion(sCodPais, sCodDocExt, sNumDocExt, p);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF947RTAFTEEXT") + w, jet::dbOpenSnapshot, p);
    if (!rs->IsEOF()) {
        shared::ElegirCodigo(
            *cboPais, sCodPais, 4, shared::LadoCodigo::Final, shared::AvisoCodigo::FueraDeLista);
        // The type key is numeric, so it is formatted with two digits, 1 becoming "01", to match
        // the code at the start of the list items.
        shared::ElegirCodigo(*CboTipDocND, basic::Format(basic::Val(sCodDocExt), QStringLiteral("00")), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::FueraDeLista);
        txtNumDocND->setText(sNumDocExt);
        TxtMtoImpuesto->setText(Texto(rs->Fields(QStringLiteral("mto_impuesto")).Value()));
        txtmtoAlicuota->setText(Texto(rs->Fields(QStringLiteral("mto_alicuota")).Value()));
    }
    rs->Close();
    // After loading, the key can't be changed: the country goes through Clave and both
    // identification fields are disabled, whether or not the row was found.
    Clave(*cboPais);
    txtNumDocND->setEnabled(false);
    CboTipDocND->setEnabled(false);
}

bool frmDetalleFuenteExt::ValidaDatos()
{
    const QString impuesto = basic::Trim(TxtMtoImpuesto->Text());
    const QString tasa = basic::Trim(txtmtoAlicuota->Text());
    // Checks run in order and the first failure returns; most of them name the field to focus.
    if (CodigoTipo().isEmpty())
        return Falla(u("Seleccione el tipo de documento"), CboTipDocND);
    // A loaded code that the list does not offer is refused with the shared message, for the type
    // here and for the country below.
    if (shared::CodigoNoOfrecido(*CboTipDocND))
        return Falla(
            shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::FueraDeLista, CodigoTipo()), CboTipDocND);
    if (basic::Trim(txtNumDocND->Text()).isEmpty())
        return Falla(u("Registre el número de documento."), txtNumDocND);
    if (cboPais->ListIndex() < 0)
        return Falla(u("Seleccione el país "), cboPais);
    if (shared::CodigoNoOfrecido(*cboPais))
        return Falla(
            shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::FueraDeLista, CodigoPais()), cboPais);
    if (impuesto.isEmpty())
        return Falla(u("Registre el monto del impuesto."), TxtMtoImpuesto);
    // Any text that Val reads as zero, such as 0.00, is refused.
    if (basic::Val(impuesto) == 0)
        return Falla(u("El monto del impuesto debe ser mayor a 0."), TxtMtoImpuesto);
    if (tasa.isEmpty())
        return Falla(u("Registre el monto de la alicuota."), txtmtoAlicuota);
    if (basic::Val(tasa) == 0)
        return Falla(u("El monto de la alicuota debe ser mayor a 0."), txtmtoAlicuota);
    // These two repeat the limits the Change handler warns about.
    if (basic::Val(tasa) > 100)
        return Falla(u("La cantidad ingresada supera el máximo permitido."));
    if (Decimales(tasa) > 2)
        return Falla(u("El monto de la alicuota debe ser máximo con 2 decimales."));
    return true;
}

bool frmDetalleFuenteExt::ExisteRegistro()
{
    QList<basic::Variant> p;
    const QString w = Condicion(CodigoPais(), CodigoTipo(), basic::Trim(txtNumDocND->Text()), p);
    // A count above zero means this country, type and number are already stored under casilla 123
    // for this return.
    return basic::CDbl(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF947RTAFTEEXT") + w, p))
        > 0;
}

void frmDetalleFuenteExt::GrabaRegistro()
{
    const QString pais = CodigoPais();
    const QString tipo = CodigoTipo();
    const QString numero = basic::Trim(txtNumDocND->Text());
    QList<basic::Variant> p;
    const QString w = Condicion(pais, tipo, numero, p);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF947RTAFTEEXT") + w, jet::dbOpenDynaset, p);
    // Key columns are written only on a new row; an existing row keeps them and only its amounts
    // change.
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("Doc_id_d")) = sRuc;
        // The type is stored as a number: "01" becomes 1.
        rs->Fields(QStringLiteral("tip_doc_ext")) = int(basic::Val(tipo));
        rs->Fields(QStringLiteral("DOC_ID_EXT")) = numero;
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("casilla")) = 123;
        rs->Fields(QStringLiteral("cod_pais")) = pais;
    } else {
        rs->Edit();
    }
    // Plain numbers: 00150 is kept as 150, a rate of 12.50 as 12.5 and 0.25 as .25.
    const double impuesto
        = basic::Val(basic::Format(basic::Variant(TxtMtoImpuesto->Text()), QStringLiteral("############")));
    const double tasa
        = basic::Val(basic::Format(basic::Variant(txtmtoAlicuota->Text()), QStringLiteral("###.#0")));
    // Both amounts are written as text built from the numbers above, not from the raw boxes.
    rs->Fields(QStringLiteral("mto_impuesto")) = basic::DecimalText::fromDouble(impuesto).plain();
    rs->Fields(QStringLiteral("mto_alicuota")) = basic::CStr(basic::Variant(tasa));
    // Every row saved here gets cnumero 000000, as the donations dialog does.
    rs->Fields(QStringLiteral("cnumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
}

void frmDetalleFuenteExt::LimpiaCampos()
{
    // Empties every box and list; lblDoc and the number's length limit stay as the last type set
    // them.
    txtmtoAlicuota->setText(QString());
    txtNumDocND->setText(QString());
    CboTipDocND->setListIndex(-1);
    TxtMtoImpuesto->setText(QString());
    cboPais->setListIndex(-1);
}

} // namespace assistants
