/*
 * Registers one principal partner of the declarant in TMPF915SOCIOS through the DialogoRegistro
 * base. The constructor builds the controls and wires their key, click and change handlers. The
 * partner type chosen in cboTipoSocio240 then decides which document, name, date and country
 * controls are enabled or prefilled, down to a fixed consolidated row for type 05. Form_Load calls
 * Cargar when the dialog is opened with a stored key, and while bCargando is set the type handlers
 * skip most of their work. ValidaDatos checks completeness, the dates and the percentage, and
 * keeps the total over the declarant's rows within 100, counted in hundredths.
 */
#include "annexes/frmDetalleSocios.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Fondo.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

#include <cmath>

namespace annexes
{

namespace
{

// Rows of every declarant share this table. Each query narrows it by the declarant's RUC (document
// type 6), the period and the form.
const QString kTabla = QStringLiteral("TMPF915SOCIOS");
// Written into the date boxes to clear them. Vacia treats it as no date.
const QString kFechaVacia = QStringLiteral("__/__/____");
// The fixed number and name of the consolidated other-partners row, used with partner type 05 and
// document 99.
const QString kNumeroConsolidado = QStringLiteral("000000000000");
const QString kNombreConsolidado = QStringLiteral("CONSOLIDADO OTROS SOCIOS");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using shared::Texto;

// A stored date in dd/mm/yyyy, or the empty mask when the field is null or empty.
QString Fecha(const basic::Variant& v)
{
    return v.isNull() || v.isEmpty() ? kFechaVacia : basic::Format(v, QStringLiteral("dd/mm/yyyy"));
}

// dd/mm/yyyy as yyyymmdd text, for comparing dates as the dialog does.
QString Ymd(const QString& f)
{
    // Mid is 1-based: 31/12/2010 gives "20101231", so text order is date order.
    return basic::Mid(f, 7, 4) + basic::Mid(f, 4, 2) + basic::Mid(f, 1, 2);
}

bool Vacia(const QString& fecha)
{
    // Both the untouched mask and blank text count as no date.
    return fecha == kFechaVacia || basic::Trim(fecha).isEmpty();
}

// The background follows the enabled state through shared::Fondo.
void Habilitar(QWidget& w, bool on)
{
    w.setEnabled(on);
    shared::Fondo(w, on);
}

long long Centesimos(const QString& porcentaje)
{
    // Val, then times 100, rounded: "33.33" gives 3333 and "0.5" gives 50, so totals are compared
    // as whole numbers.
    return std::llround(basic::Val(porcentaje) * 100.0);
}

// Characters after the first "." of a percentage.
int Decimales(const QString& porcentaje)
{
    // For example, "12.345" gives 3, while "50" and "50." both give 0.
    const int punto = porcentaje.indexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : int(porcentaje.size()) - punto - 1;
}

} // namespace

frmDetalleSocios::frmDetalleSocios(QWidget* parent)
    : DialogoRegistro({ kTabla, QStringLiteral("Registro de Principales Socios"),
                          QStringLiteral("Registro de Principales Socios"), QStringLiteral("&Grabar"),
                          QStringLiteral("&Salir"), 1072, false },
          parent)
{
    cboTipoSocio240 = combo(QStringLiteral("cboTipoSocio240"), QStringLiteral("Tipo de Socio :"), Tipo::ComboDerecha,
        QStringLiteral("tipo_socio"), true);
    CmbTipDoc245 = combo(
        QStringLiteral("CmbTipDoc245"), QStringLiteral("Tipo de Documento :"), Tipo::ComboCodigo, QString(), true);
    txtDescDoc = campo(QStringLiteral("txtDescDoc"), QString(), Tipo::Propio, QString(), 60);
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::Propio, QString(), 15,
        Escritura::Texto, true);
    txtNombre = campo(QStringLiteral("TxtAccion10"), u("Nombre o Razón Social :"), Tipo::Propio,
        QStringLiteral("des_nom_razon"), 40);
    MaskEdBox1 = fecha(QStringLiteral("MaskEdBox1"), QStringLiteral("Fecha de Nacimiento :"),
        QStringLiteral("fec_nac_socio"));
    cboPais260 = combo(
        QStringLiteral("cboPais260"), u("País de Residencia :"), Tipo::ComboDerecha, QStringLiteral("cod_pais"));
    txtPorcentaje = campo(QStringLiteral("TxtValor265"), u("Porcentaje de Participación :"), Tipo::Propio,
        QString(), 6);
    MaskEdBox2 = fecha(QStringLiteral("MaskEdBox2"), QStringLiteral("Fecha en que se Constituye como Socio :"),
        QStringLiteral("fec_cosnt_socio"));

    txtPorcentaje->setAlignment(Qt::AlignRight);
    // The description box only shows the name of the chosen document type, so it stays disabled.
    Habilitar(*txtDescDoc, false);
    cboTipoSocio240->Click = [this] { TipoSocio_Click(); };
    CmbTipDoc245->Click = [this] { TipoDoc_Click(); };
    // Choosing a country does nothing more than mark the row as changed.
    cboPais260->Click = [this] { bModificado = true; };

    txtNumDoc->KeyPress = [this](int& k) {
        // Enter is passed on as a Tab and ends the handler, before any filtering.
        if (k == 13) {
            shared::EnviarTab(QStringLiteral("TAB"), txtNumDoc);
            return;
        }
        // Keys below 256 are upper-cased first, so letters only need checking as A to Z.
        k = k < 256 ? basic::Asc(basic::UCase(QString(basic::Chr(k))).at(0)) : k;
        // The item text of a document type carries fixed columns. A digit 1 to 9 at column 71
        // limits the number to digits and backspace (8); any other value, or no choice, also
        // allows letters.
        const QString clase = basic::Mid(CmbTipDoc245->Text(), 71, 1);
        const bool soloDigitos = CmbTipDoc245->ListIndex() >= 0 && clase >= QLatin1String("1")
            && clase <= QLatin1String("9");
        const bool digito = (k >= '0' && k <= '9') || k == 8;
        // A rejected key is set to 0, as the percentage handler also does for a second decimal
        // point.
        if (!(digito || (!soloDigitos && k >= 'A' && k <= 'Z')))
            k = 0;
    };
    // Unlike the number box, Enter here still goes through FiltraNombre after the Tab. Every key
    // marks the row as changed.
    txtNombre->KeyPress = [this](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtNombre);
        k = shared::goUtil.FiltraNombre(k);
        bModificado = true;
    };
    txtPorcentaje->KeyPress = [this](int& k) {
        // A second decimal point is dropped before any other filtering.
        if (k == '.' && txtPorcentaje->Text().contains(QLatin1Char('.'))) {
            k = 0;
            return;
        }
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtPorcentaje);
        k = shared::goUtil.FiltraNumero(k, true);
    };
    // Keeps the Change handler already on the box and calls it first, so the percentage check is
    // added to it instead of replacing it.
    const auto cambioPorcentaje = txtPorcentaje->Change;
    txtPorcentaje->Change = [this, cambioPorcentaje] {
        if (cambioPorcentaje)
            cambioPorcentaje();
        Porcentaje_Change();
    };
    // Both dates share one handler, which is told which box changed.
    for (ui::MaskedEdit* m : { MaskEdBox1, MaskEdBox2 })
        m->Change = [this, m] { Fecha_Change(m); };
    setMinimumWidth(560);
}

QString frmDetalleSocios::TipoSocio() const
{
    // The type code sits in the last 10 characters of the item text, and the document code
    // (Documento) in the first 2.
    return basic::Trim(basic::Right(cboTipoSocio240->Text(), 10));
}

QString frmDetalleSocios::Documento() const
{
    return basic::Left(CmbTipDoc245->Text(), 2);
}

void frmDetalleSocios::Preparar()
{
    // Fills the type and document combos. The country list is filled only when a partner type
    // needs it, through LlenarPaises.
    shared::LlenarComboParam(*cboTipoSocio240, QStringLiteral("841"), {}, 35, 1, true, false, 1);
    shared::LlenarComboTipoDoc(*CmbTipDoc245, 97, true);
    shared::AnchoComboFijo(this, *CmbTipDoc245, 40);
}

void frmDetalleSocios::Form_Load()
{
    // The base load runs first. A stored row is read only when the dialog was opened with a
    // partner type in sTipoSocio.
    DialogoRegistro::Form_Load();
    if (!sTipoSocio.isEmpty())
        Cargar();
}

void frmDetalleSocios::LlenarPaises()
{
    shared::LlenarComboParam(*cboPais260, QStringLiteral("976"), {}, 45, 1, true, false, 2);
    Habilitar(*cboPais260, true);
}

void frmDetalleSocios::VaciarPaises()
{
    cboPais260->Clear();
    cboPais260->setListIndex(-1);
    Habilitar(*cboPais260, false);
}

// The consolidated row is offered once 100 partners are listed or 80 % is registered.
bool frmDetalleSocios::PuertaConsolidado() const
{
    const double filas = basic::CDbl(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF915SOCIOS WHERE "
                                                                        "TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? "
                                                                        "AND FORMULARIO = ?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario }));
    // The total percentage is read back through CStr and Val. Having 80 or more registered opens
    // the gate even with fewer than 100 rows.
    return filas >= 100 || basic::Val(basic::CStr(shared::TotalPorcentajeSocios())) >= 80;
}

void frmDetalleSocios::TipoSocio_Click()
{
    // While bCargando is set, nothing is reset, so values placed in the controls then are kept.
    if (bCargando)
        return;
    // Any type change starts from an empty, enabled number, name and pair of dates.
    for (ui::TextBox* t : { txtNumDoc, txtNombre }) {
        Habilitar(*t, true);
        t->setText(QString());
    }
    for (ui::MaskedEdit* m : { MaskEdBox1, MaskEdBox2 }) {
        m->setText(kFechaVacia);
        Habilitar(*m, true);
    }
    const QString tipo = TipoSocio();
    const auto documento = [this](bool bloqueado, bool habilitado) {
        CmbTipDoc245->setLocked(bloqueado);
        Habilitar(*CmbTipDoc245, habilitado);
    };
    // Type 02 fixes the document to 06 and locks the combo but leaves it enabled; it takes no
    // country.
    if (tipo == QLatin1String("02")) {
        shared::SeleccionarCombo(*CmbTipDoc245, QStringLiteral("06"), 2);
        documento(true, true);
        VaciarPaises();
    } else if (tipo == QLatin1String("04")) {
        CmbTipDoc245->setListIndex(0);
        documento(true, false);
        LlenarPaises();
    } else if (tipo == QLatin1String("05")) {
        // If PuertaConsolidado refuses type 05, the type is unselected and the fields stay as they
        // were just reset.
        if (!PuertaConsolidado()) {
            bModificado = true;
            win::MsgBox(u("La opción  consolidada solo se habilita cuando se han  completado los 100 primeros "
                          "registros o cuando la relación de los socios, asociados y otros ingresados  representen "
                          "al menos el 80% de la participación. "),
                win::vbInformation);
            cboTipoSocio240->setListIndex(-1);
            return;
        }
        // The fixed number, the name and both dates (1 January of the period) are filled and
        // locked, and the document becomes 99.
        txtNumDoc->setText(kNumeroConsolidado);
        txtNombre->setText(kNombreConsolidado);
        Habilitar(*txtNumDoc, false);
        Habilitar(*txtNombre, false);
        for (ui::MaskedEdit* m : { MaskEdBox1, MaskEdBox2 }) {
            m->setText(QStringLiteral("01/01/") + shared::gsPeriodo);
            Habilitar(*m, false);
        }
        VaciarPaises();
        shared::SeleccionarCombo(*CmbTipDoc245, QStringLiteral("99"), 2);
        CmbTipDoc245->setLocked(true);
    } else if (tipo == QLatin1String("03")) {
        // Type 03 chooses its document freely and needs a country. Any other type chooses freely
        // and takes no country.
        documento(false, true);
        LlenarPaises();
    } else {
        documento(false, true);
        VaciarPaises();
    }
    bModificado = true;
}

void frmDetalleSocios::TipoDoc_Click()
{
    // This part runs on every document choice, loading included. It sets the number's maximum
    // length from columns 68 to 69 of the item (15 when there is no item or it is blank), empties
    // the number and shows the type's name.
    shared::AnchoComboFijo(this, *CmbTipDoc245, 40);
    const bool ninguno = CmbTipDoc245->ListIndex() < 0;
    const QString item = CmbTipDoc245->Text();
    txtNumDoc->setMaxLength(ninguno || basic::Trim(item).isEmpty() ? 15 : int(basic::Val(basic::Mid(item, 68, 2))));
    txtNumDoc->setText(QString());
    txtDescDoc->setText(shared::NombreItemTipoDoc(item));
    Habilitar(*txtNumDoc, !ninguno);
    // The rest reacts to the user only. While loading, Cargar locks the key controls itself.
    if (bCargando)
        return;
    const QString tipo = TipoSocio();
    // Types 02 and 04 keep the document locked, and 04 also keeps it disabled.
    CmbTipDoc245->setLocked(tipo == QLatin1String("02") || tipo == QLatin1String("04"));
    Habilitar(*CmbTipDoc245, tipo != QLatin1String("04"));
    const QString codigo = basic::Trim(basic::Left(item, 2));
    // Document 01 takes a birth date, and 99 gets the consolidated number and name. Any other
    // document empties and locks the birth date.
    if (codigo == QLatin1String("01")) {
        Habilitar(*MaskEdBox1, true);
    } else if (codigo == QLatin1String("99")) {
        txtNumDoc->setText(kNumeroConsolidado);
        Habilitar(*txtNumDoc, false);
        txtNombre->setText(kNombreConsolidado);
        Habilitar(*txtNombre, false);
    } else {
        MaskEdBox1->setText(kFechaVacia);
        Habilitar(*MaskEdBox1, false);
    }
    bModificado = true;
}

void frmDetalleSocios::Porcentaje_Change()
{
    // These are warnings only: the text stays, and ValidaDatos refuses the same cases on save.
    if (bCargando)
        return;
    const QString t = txtPorcentaje->Text();
    if (basic::Val(t) > 100)
        win::MsgBox(u("La cantidad ingresada supera el máximo permitido."), win::vbCritical, Caption());
    if (Decimales(t) > 2)
        win::MsgBox(u("El Porcentaje debe ser máximo con 2 decimales."), win::vbCritical, Caption());
}

// Checks the form only: a complete mask of 10 characters, a month from 1 to 12, and a date from
// 01/01/1850 up to today, compared as yyyymmdd text. The day is left to IsDate, which every caller
// adds.
bool frmDetalleSocios::FechaValida(const QString& fecha)
{
    if (fecha.contains(QLatin1Char('_')) || fecha.size() != 10)
        return false;
    const QString ymd = Ymd(fecha);
    const double mes = basic::Val(basic::Mid(fecha, 4, 2));
    return basic::Val(ymd) > 0 && ymd >= QLatin1String("18500101")
        && ymd <= basic::Format(basic::Variant::fromDate(basic::Date()), QStringLiteral("yyyymmdd")) && mes >= 1
        && mes <= 12;
}

// A complete date is checked at once: plausible, and the birth not after the joining.
void frmDetalleSocios::Fecha_Change(ui::MaskedEdit* caja)
{
    const QString t = caja->Text();
    // A partly typed date is not checked yet; it is only marked as a change.
    if (t.contains(QLatin1Char('_'))) {
        bModificado = true;
        return;
    }
    // An invalid date takes the focus back and is not marked as a change.
    if (!FechaValida(t) || !basic::IsDate(basic::Variant(t))) {
        win::MsgBox(u("La Fecha no es Válida."), win::vbCritical, Caption());
        caja->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString nacimiento = MaskEdBox1->Text();
    const QString constitucion = MaskEdBox2->Text();
    const QString otra = caja == MaskEdBox1 ? constitucion : nacimiento;
    // Compared only when the other date is complete. For example, birth 10/05/1990 and joining
    // 01/01/1985 give "19900510" > "19850101" and are refused.
    if (!Vacia(otra) && !otra.contains(QLatin1Char('_')) && Ymd(nacimiento) > Ymd(constitucion)) {
        win::MsgBox(u("La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser "
                      "menor que la fecha de nacimiento."),
            win::vbCritical, Caption());
        caja->setFocus(Qt::OtherFocusReason);
        return;
    }
    bModificado = true;
}

DialogoRegistro::Clave frmDetalleSocios::ClaveCargada() const
{
    // The key the dialog was opened with, with the document type stored as a number.
    return { { QStringLiteral("tipo_socio"), sTipoSocio },
        { QStringLiteral("tipo_doc_socio"), basic::Variant(basic::Val(sTipoDoc)) },
        { QStringLiteral("nro_doc_socio"), sNumDoc } };
}

// The duplicate test is by document type and number: a document belongs to one partner
// whatever its type. A non-domiciled company without a document type goes by its number.
DialogoRegistro::Clave frmDetalleSocios::ClaveCampos() const
{
    const QString doc = basic::Trim(Documento());
    const basic::Variant numero(basic::Trim(txtNumDoc->Text()));
    if (TipoSocio() == QLatin1String("04") && doc.isEmpty())
        return { { QStringLiteral("nro_doc_socio"), numero } };
    return { { QStringLiteral("tipo_doc_socio"), basic::Variant(basic::Val(doc)) },
        { QStringLiteral("nro_doc_socio"), numero } };
}

DialogoRegistro::Clave frmDetalleSocios::Fijos() const
{
    // The percentage is written as formatted text from Val of the box. The document type is added
    // only for iAccion 1, which ValidaDatos treats as a new row.
    Clave fijos { { QStringLiteral("Porcentaje"),
        basic::Format(basic::Variant(basic::Val(txtPorcentaje->Text())), QStringLiteral("##0.#0")) } };
    if (iAccion == 1)
        fijos.append({ QStringLiteral("tipo_doc_socio"), basic::Variant(basic::Val(basic::Trim(Documento()))) });
    return fijos;
}

// Sums the percentages stored for this declarant, period and form, in hundredths. With sinFila,
// the row loaded into the dialog is left out; its three key values are bound in ClaveCargada's
// order, matching the three placeholders.
long long frmDetalleSocios::CentesimosGuardados(bool sinFila) const
{
    QString sql = QStringLiteral("SELECT Porcentaje FROM TMPF915SOCIOS WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND "
                                 "PERIODO = ? AND FORMULARIO = ?");
    QList<basic::Variant> p { sRuc, shared::gsPeriodo, shared::gsFormulario };
    if (sinFila) {
        sql += QStringLiteral(" AND NOT (tipo_socio = ? AND tipo_doc_socio = ? AND nro_doc_socio = ?)");
        for (const auto& c : ClaveCargada())
            p << c.second;
    }
    long long total = 0;
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
    for (; !rs->IsEOF(); rs->MoveNext())
        total += Centesimos(Texto(rs->Fields(0).Value()));
    rs->Close();
    return total;
}

// Percentages are added in hundredths, so 33.33 + 33.33 + 33.34 is exactly 100.
bool frmDetalleSocios::ExcedePorcentaje() const
{
    // For a new row, the stored total plus the box. For example, 99.50 stored and 0.60 typed give
    // 9950 + 60 = 10010, which is over 10000.
    return CentesimosGuardados(false) + Centesimos(txtPorcentaje->Text()) > 10000;
}

bool frmDetalleSocios::ExcedePorcentajeModifica() const
{
    // For a modify, the row's old share is left out first. With rows totalling 100.00 and this one
    // at 20.00, 20.00 is accepted again (8000 + 2000) but 25.00 is refused (10500).
    return CentesimosGuardados(true) + Centesimos(txtPorcentaje->Text()) > 10000;
}

bool frmDetalleSocios::ValidaDatos()
{
    // Outside iAccion 1, the loaded row must still exist before anything else is checked.
    if (iAccion != 1 && !shared::ExisteFila(kTabla, sRuc, ClaveCargada()))
        return Falla(shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar), nullptr);
    // A combo still holding a stored code that its list no longer offers is refused, and the
    // message shows that code.
    for (ui::ComboBox* c : { cboTipoSocio240, CmbTipDoc245, cboPais260 })
        if (shared::CodigoNoOfrecido(*c))
            return Falla(
                shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::NoValido, shared::CodigoGuardado(*c)),
                c);

    const QString tipo = TipoSocio();
    const QString doc = Documento();
    const QString numero = txtNumDoc->Text();
    const QString porcentaje = basic::Trim(txtPorcentaje->Text());
    const QString nacimiento = MaskEdBox1->Text();
    const QString constitucion = MaskEdBox2->Text();
    const QString pais = basic::Trim(basic::Right(cboPais260->Text(), 10));
    const QString nombre = basic::Trim(txtNombre->Text());
    const QString fin = QStringLiteral("31/12/") + shared::gsPeriodo;

    // Document 99 belongs only to the consolidated type 05.
    if (tipo != QLatin1String("05") && doc == QLatin1String("99"))
        return Falla(u("El tipo de documento del socio es inválido"), nullptr);
    if (doc == QLatin1String("06") && !numero.isEmpty()
        && (!shared::ValidarNumeroDoc(QStringLiteral("06"), numero) || !shared::goUtil.ValidaRuc(basic::Trim(numero))))
        return Falla(u("El RUC no es Válido."), txtNumDoc);
    // Document 01 must be exactly 8 characters long.
    if (doc == QLatin1String("01") && numero.size() != 8)
        return Falla(u("El DNI debe ser de 8 dígitos."), txtNumDoc);
    const bool algo = !tipo.isEmpty() || !nombre.isEmpty() || !basic::Trim(doc).isEmpty()
        || !basic::Trim(numero).isEmpty() || !pais.isEmpty() || !porcentaje.isEmpty() || !Vacia(nacimiento)
        || !Vacia(constitucion);
    if (algo) {
        // Once anything is entered, every enabled field must be filled. Disabled ones, such as the
        // birth date for a document other than 01, are excused, but the joining date is always
        // required.
        const bool completo = !tipo.isEmpty() && !nombre.isEmpty()
            && (!CmbTipDoc245->isEnabled() || !basic::Trim(doc).isEmpty())
            && (!txtNumDoc->isEnabled() || !basic::Trim(numero).isEmpty())
            && (!cboPais260->isEnabled() || !pais.isEmpty()) && !porcentaje.isEmpty()
            && (!MaskEdBox1->isEnabled() || !Vacia(nacimiento)) && !Vacia(constitucion);
        if (!completo)
            return Falla(u("Debe consignar toda la información del principal socio, asociado, participacionista "
                           "u otros."),
                cboTipoSocio240);
    }
    // The dates then get checks on form, on being a real date and on range, up to 31 December of
    // the period.
    if (!Vacia(nacimiento) && (!FechaValida(nacimiento) || !basic::IsDate(basic::Variant(nacimiento))))
        return Falla(u("La Forma de ingresar la fecha es incorrecta."), MaskEdBox1);
    if (!Vacia(nacimiento) && !shared::goUtil.FechaEnRango(nacimiento, QStringLiteral("01/01/1900"), fin))
        return Falla(u("La fecha de nacimiento registrada no es Válida."), MaskEdBox1);
    if (!Vacia(constitucion) && (!FechaValida(constitucion) || !basic::IsDate(basic::Variant(constitucion))))
        return Falla(u("La Fecha en que se constituye como socio no es Válida."), MaskEdBox2);
    if (!shared::goUtil.FechaEnRango(constitucion, QStringLiteral("01/01/1900"), fin))
        return Falla(u("La fecha en que se constituye como socio no es Válida."), MaskEdBox2);
    if (!Vacia(nacimiento) && Ymd(nacimiento) > Ymd(constitucion))
        return Falla(u("La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser "
                       "menor que la fecha de nacimiento."),
            nullptr);
    // The percentage must be above 0, at most 100 and have at most two decimals. The consolidated
    // row may not take the whole 100.
    if (basic::Val(porcentaje) > 100)
        return Falla(u("La cantidad ingresada supera el máximo permitido."), nullptr);
    if (basic::Val(porcentaje) == 0)
        return Falla(u("El Porcentaje no puede ser 0%."), nullptr);
    if (Decimales(porcentaje) > 2)
        return Falla(u("El Porcentaje debe ser máximo con 2 decimales."), nullptr);
    if (tipo == QLatin1String("05") && basic::Val(porcentaje) == 100)
        return Falla(u("Sr. Contribuyente, debe registrar de manera obligatoria a los 100 principales socios o a "
                       "quienes representen el 80% de la participación."),
            nullptr);

    // The list's limits, for Grabar and for Salir answered Yes alike.
    if (iAccion == 1) {
        // A new row must not repeat an existing key and must keep the total within 100. A modify
        // checks the total without its own old share.
        if (ExisteRegistro())
            return Falla(u("Ya se registró el dato."), nullptr);
        if (ExcedePorcentaje())
            return Falla(u("La cantidad ingresada supera el máximo permitido."), nullptr);
    } else if (ExcedePorcentajeModifica()) {
        return Falla(u("La cantidad ingresada supera el máximo permitido."), nullptr);
    }
    return true;
}

// A new partner refreshes the list behind the dialog; from 49 listed partners on, the dialog
// closes after the save.
void frmDetalleSocios::TrasGrabar(bool nuevo)
{
    if (!nuevo)
        return;
    RefrescarLista(QStringLiteral("dtaSocios"), QStringLiteral("grdPricipalesSocios"));
    // Counted over the same declarant, period and form as PuertaConsolidado, so the save that
    // brings the count to 49 or more closes the dialog.
    const double filas = basic::CDbl(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF915SOCIOS WHERE "
                                                                        "TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? "
                                                                        "AND FORMULARIO = ?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario }));
    if (filas >= 49)
        Unload();
}

QWidget* frmDetalleSocios::FocoNuevo() const
{
    // A new row starts at the partner type, which drives the other fields.
    return cboTipoSocio240;
}

// The stored row: its types chosen as the user would choose them (their handling runs), then
// its values; the key fields are locked whether or not the row was found.
void frmDetalleSocios::Cargar()
{
    auto rs = shared::LeerFila(kTabla, sRuc, ClaveCargada());
    if (!rs->IsEOF()) {
        shared::ElegirCodigo(
            *cboTipoSocio240, sTipoSocio, 2, shared::LadoCodigo::Final, shared::AvisoCodigo::NoValido);
        // The stored type is formatted to two digits, so 6 becomes "06" and matches the item's
        // leading code.
        shared::ElegirCodigo(*CmbTipDoc245,
            basic::Format(basic::Variant(basic::Val(sTipoDoc)), QStringLiteral("00")), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        // The number is set after the document choice, whose handler empties it.
        txtNumDoc->setText(sNumDoc);
        txtNombre->setText(Texto(rs->Fields(QStringLiteral("des_nom_razon")).Value()));
        MaskEdBox1->setText(Fecha(rs->Fields(QStringLiteral("fec_nac_socio")).Value()));
        const basic::Variant pais = rs->Fields(QStringLiteral("cod_pais")).Value();
        // The country is chosen only when one is stored and the list has entries. An empty list,
        // left by VaciarPaises, stays unselected.
        if (!pais.isNull() && cboPais260->ListCount() > 0)
            shared::ElegirCodigo(
                *cboPais260, Texto(pais), 4, shared::LadoCodigo::Final, shared::AvisoCodigo::NoValido);
        txtPorcentaje->setText(Texto(rs->Fields(QStringLiteral("Porcentaje")).Value()));
        MaskEdBox2->setText(Fecha(rs->Fields(QStringLiteral("fec_cosnt_socio")).Value()));
    }
    rs->Close();
    for (QWidget* w : std::initializer_list<QWidget*> { cboTipoSocio240, CmbTipDoc245, txtNumDoc })
        Habilitar(*w, false);
}

} // namespace annexes
