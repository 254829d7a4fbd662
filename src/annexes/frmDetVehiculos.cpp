/*
 * Builds and runs the dialog for one vehicle row of TMPF947VEHIC, keyed by category code and
 * plate. The constructor puts a category frame above the form, lays out the fields below it and
 * ties the five expense boxes to a read-only total. Preparar fills the condition and activity
 * combos. Form_Load loads the stored row when iAccion is 2 and locks its key, and ValidaDatos
 * checks the row. Fijos hands the frame the amounts without separators. Amounts switch between a
 * plain digit format while focused and a grouped one after; Formatear keeps those rewrites from
 * counting as the user's change.
 */
#include "annexes/frmDetVehiculos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shared/CodigoCombo.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Fondo.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QVBoxLayout>

namespace annexes
{

namespace
{

const QString kTabla = QStringLiteral("TMPF947VEHIC");
// The masked date's untouched text; ValidaDatos lets it through the IsDate test as no date.
const QString kFechaVacia = QStringLiteral("__/__/____");
// A format of "#" only: it drops the grouping separators and writes no digit for a zero.
const QString kSinSeparadores = QStringLiteral("############");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Position i pairs optCategVeh[i] with the code stored in cod_categ. The stored code need not
// match the caption's prefix: "B1.3" is stored as "B.13".
struct Categoria {
    const char* caption;
    const char* codigo;
};
const Categoria kCategorias[] = {
    { "A2 : de 1,051 a 1,500 cc.", "A2" },
    { "A3 : de 1,501 a 2,000 cc.", "A3" },
    { "A4 : más de 2,000 cc.", "A4" },
    { "B1.3: Camionetas, distintas a pick up y sus derivados, de tracción simple (4x2) hasta de 4,000 kg de "
      "peso bruto vehicular",
        "B.13" },
    { "B1.4:  Otras camionetas, distintas a pick up y  sus derivados, con tracción en las cuatro ruedas (4x4) "
      "hasta de 4,000 kg de peso bruto vehicular",
        "B.14" },
};

struct Gasto {
    const char* etiqueta;
    const char* columna;
};
// kGastos[i - 1] gives the label and column of txtmonto[i], for i from 1 to 5.
const Gasto kGastos[] = {
    { "Gastos de alquiler", "mto_alquiler" },
    { "Gastos de Depreciación", "mto_dep" },
    { "Gastos de mantenimiento", "mto_man" },
    { "Gastos de reparación", "mto_rep" },
    { "Gastos de combustible", "mto_com" },
};

// An amount as it is read: digits without separators, a zero as an empty text.
QString SinSeparadores(const QString& t)
{
    return basic::Format(basic::Variant(t), kSinSeparadores);
}

// An amount as it is stored: digits without separators; a zero, which has no digits, as no
// value (the expense columns take no empty text).
basic::Variant Importe(const QString& t)
{
    // "1,250" becomes "1250"; "0" becomes "" and is stored as Null.
    const QString digitos = SinSeparadores(t);
    return digitos.isEmpty() ? basic::Variant::null() : basic::Variant(digitos);
}

using shared::Texto;

} // namespace

frmDetVehiculos::frmDetVehiculos(QWidget* parent)
    : DialogoRegistro({ kTabla, u("Detalle de Vehículos"), QString(), QStringLiteral("&Aceptar"),
                          QStringLiteral("&Salir"), 1062 },
          parent)
{
    fraCategoria = new ui::Frame(this);
    fraCategoria->setCaption(u("Categoría"));
    auto* opciones = new QVBoxLayout(fraCategoria);
    for (int i = 0; i < 5; ++i) {
        optCategVeh[i] = new ui::OptionButton(fraCategoria);
        optCategVeh[i]->setObjectName(QStringLiteral("optCategVeh%1").arg(i));
        optCategVeh[i]->setCaption(u(kCategorias[i].caption));
        // The long categories read whole: the window is as wide as the longest.
        optCategVeh[i]->setMinimumWidth(optCategVeh[i]->sizeHint().width());
        opciones->addWidget(optCategVeh[i]);
    }
    // Inserted at index 0 of the dialog's box layout, so the categories sit above the frame's
    // fields.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, fraCategoria);

    txtPlaca = campo(QStringLiteral("txtPlaca"), QStringLiteral("Placa :"), Tipo::Codigo, QStringLiteral("des_placa"),
        20, Escritura::Texto, true);
    mkeFecIng = fecha(QStringLiteral("mkeFecIng"), QStringLiteral("Fecha de Ingreso al Patrimonio"),
        QStringLiteral("fec_ing"));
    // txtcosto has no column of its own here; Fijos writes it as mto_adq.
    txtcosto = campo(u("txtcosto"), u("Costo de adquisición"), Tipo::Monto, QString(), 15);
    cboCondicion = combo(QStringLiteral("cboCondicion"), u("Condición del bien"), Tipo::ComboCodigo,
        QStringLiteral("cod_condicion"));
    // A disabled box that shows the chosen condition's name; lblactividad does the same for the
    // activity.
    lblCondicion = campo(QStringLiteral("lblCondicion"), QString(), Tipo::Propio, QString(), 20);
    cboActividad = combo(QStringLiteral("cboActividad"), u("Tipo de Actividad a la que está asignado"),
        Tipo::ComboCodigo, QStringLiteral("cod_actividad"));
    lblactividad = campo(QStringLiteral("lblactividad"), QString(), Tipo::Propio, QString(), 20);
    for (int i = 1; i <= 5; ++i)
        txtmonto[i] = campo(QStringLiteral("txtmonto%1").arg(i), u(kGastos[i - 1].etiqueta), Tipo::Monto, QString(), 15);
    // The total is no field of the record: it follows the five expenses and is never typed.
    txtmonto[6] = new ui::TextBox(Marco);
    txtmonto[6]->setObjectName(QStringLiteral("txtmonto6"));
    auto* etiquetaTotal = new ui::Label(Marco);
    etiquetaTotal->setCaption(QStringLiteral("Gastos contabilizados"));
    static_cast<QFormLayout*>(Marco->layout())->addRow(etiquetaTotal, txtmonto[6]);

    // The two name boxes and the total are disabled and painted on the button face.
    for (ui::TextBox* t : { lblCondicion, lblactividad, txtmonto[6] }) {
        t->setEnabled(false);
        shared::Fondo(*t, false);
    }
    // The total is also locked and aligned right like the amounts.
    txtmonto[6]->setLocked(true);
    txtmonto[6]->setAlignment(Qt::AlignRight);
    // The name shown is the 20 characters of the item text from position 17, trimmed.
    cboCondicion->Click = [this] { lblCondicion->setText(basic::Trim(basic::Mid(cboCondicion->Text(), 17, 20))); };
    cboActividad->Click = [this] { lblactividad->setText(basic::Trim(basic::Mid(cboActividad->Text(), 17, 20))); };

    txtcosto->GotFocus = [this] {
        // While focused the cost takes 15 plain digits. On leaving, 19 leaves room for four
        // separators: 15 digits grouped as 999,999,999,999,999.
        txtcosto->setMaxLength(15);
        Formatear(txtcosto, QStringLiteral("###########0"));
    };
    txtcosto->LostFocus = [this] {
        txtcosto->setMaxLength(19);
        Formatear(txtcosto, QStringLiteral("###,###,###,##0"));
    };
    for (int i = 1; i <= 5; ++i) {
        ui::TextBox* t = txtmonto[i];
        t->GotFocus = [this, t] { Formatear(t, QStringLiteral("#############")); };
        t->LostFocus = [this, t] {
            t->setMaxLength(19);
            Formatear(t, QStringLiteral("###,###,###,###,##0"));
        };
        // The Change handler set by campo is kept and run first; the total then follows every
        // keystroke.
        const auto cambio = t->Change;
        t->Change = [this, cambio] {
            if (cambio)
                cambio();
            Total();
        };
    }
    // Shows the total before any amount is typed: empty boxes read as 0, shown as "0".
    Total();
    setMinimumWidth(620);
}

void frmDetVehiculos::Formatear(ui::TextBox* t, const QString& formato)
{
    // bCargando is raised so the Change this rewrite fires is not the user's edit. The earlier
    // value is put back, so a rewrite during a load keeps the flag up.
    const bool antes = bCargando;
    bCargando = true;
    t->setText(basic::Format(basic::Variant(t->Text()), formato));
    bCargando = antes;
}

// The booked total: the five expenses read without separators.
void frmDetVehiculos::Total()
{
    double suma = 0;
    // Each expense is read without separators: "1,200" and "300" add up to 1500, shown as "1,500".
    for (int i = 1; i <= 5; ++i)
        suma += basic::Val(SinSeparadores(txtmonto[i]->Text()));
    txtmonto[6]->setText(basic::Format(basic::Variant(suma), QStringLiteral("###,###,###,###,###,##0")));
}

void frmDetVehiculos::Preparar()
{
    // Both combos are filled and sized the same way and differ only in the parameter group passed.
    for (ui::ComboBox* c : { cboCondicion, cboActividad }) {
        shared::LlenarComboParamLike(
            *c, c == cboCondicion ? QStringLiteral("600") : QStringLiteral("601"), QStringLiteral("*"), 20, 1, false, 1);
        shared::AnchoComboFijo(this, *c, 60);
    }
}

void frmDetVehiculos::Form_Load()
{
    // bCargando stays up through the frame's load and Cargar, so nothing filled there marks the
    // dialog.
    bCargando = true;
    DialogoRegistro::Form_Load();
    if (iAccion == 2)
        Cargar();
    bCargando = false;
}

QString frmDetVehiculos::Categoria() const
{
    // The code of the first chosen category, or empty when none is chosen, which ValidaDatos
    // refuses.
    for (int i = 0; i < 5; ++i)
        if (optCategVeh[i]->Value())
            return QString::fromLatin1(kCategorias[i].codigo);
    return QString();
}

// The stored row; a category that is not one of the five is named in the frame's caption and
// left unchosen, so the row cannot be saved under another category.
void frmDetVehiculos::Cargar()
{
    auto rs = shared::LeerFila(kTabla, sRuc, ClaveCargada());
    if (!rs->IsEOF()) {
        const QString categoria = Texto(rs->Fields(QStringLiteral("cod_categ")).Value());
        // Only a stored code equal to one of the five chooses a button; any other leaves all five
        // unchosen.
        bool ofrecida = false;
        for (int i = 0; i < 5; ++i)
            if (categoria == QLatin1String(kCategorias[i].codigo)) {
                optCategVeh[i]->setValue(true);
                ofrecida = true;
            }
        if (!ofrecida)
            fraCategoria->setCaption(u("Categoría (código registrado %1 no válido)").arg(categoria));
        txtcosto->setText(Texto(rs->Fields(QStringLiteral("mto_adq")).Value()));
        txtPlaca->setText(Texto(rs->Fields(QStringLiteral("des_placa")).Value()));
        const basic::Variant ingreso = rs->Fields(QStringLiteral("fec_ing")).Value();
        // A Null or empty date shows as the empty mask, not as a formatted value.
        mkeFecIng->setText(ingreso.isNull() || ingreso.isEmpty() ? kFechaVacia
                                                                 : basic::Format(ingreso, QStringLiteral("dd/mm/yyyy")));
        // Each stored code is looked for in the item's first two characters; a code the list lacks
        // is shown with the NoValido notice.
        shared::ElegirCodigo(*cboActividad, Texto(rs->Fields(QStringLiteral("cod_actividad")).Value()), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        shared::ElegirCodigo(*cboCondicion, Texto(rs->Fields(QStringLiteral("cod_condicion")).Value()), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        // Every expense was typed, a zero included, and a zero is stored as no value: it comes
        // back as the 0 it was, so that the vehicle can be saved again as it stands.
        for (int i = 1; i <= 5; ++i) {
            const QString gasto = Texto(rs->Fields(QString::fromLatin1(kGastos[i - 1].columna)).Value());
            txtmonto[i]->setText(gasto.isEmpty() ? QStringLiteral("0") : gasto);
        }
    }
    rs->Close();
    // The category and the plate form the key, so they are disabled even when the row was not
    // found.
    for (QWidget* w : optCategVeh) {
        w->setEnabled(false);
        shared::Fondo(*w, false);
    }
    txtPlaca->setEnabled(false);
    shared::Fondo(*txtPlaca, false);
}

DialogoRegistro::Clave frmDetVehiculos::ClaveCargada() const
{
    // The key as passed in by the list; ClaveCampos builds the same two columns from the controls.
    return { { QStringLiteral("cod_categ"), sCategoria }, { QStringLiteral("des_placa"), sPlaca } };
}

DialogoRegistro::Clave frmDetVehiculos::ClaveCampos() const
{
    return { { QStringLiteral("cod_categ"), Categoria() }, { QStringLiteral("des_placa"), basic::Trim(txtPlaca->Text()) } };
}

DialogoRegistro::Clave frmDetVehiculos::Fijos() const
{
    // Amounts go through Importe, so a zero is written as Null; the total is stored as mto_gasto.
    Clave fijos { { QStringLiteral("mto_adq"), Importe(txtcosto->Text()) },
        { QStringLiteral("mto_gasto"), Importe(txtmonto[6]->Text()) } };
    for (int i = 1; i <= 5; ++i)
        fijos.append({ QString::fromLatin1(kGastos[i - 1].columna), Importe(txtmonto[i]->Text()) });
    return fijos;
}

bool frmDetVehiculos::ValidaDatos()
{
    // For anything but a new row, the stored row must still exist when the save is made.
    if (iAccion != 1 && !shared::ExisteFila(kTabla, sRuc, ClaveCargada()))
        return Falla(shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar), nullptr);
    // A code shown only because it was stored blocks the save until a code from the list is
    // chosen.
    for (ui::ComboBox* c : { cboCondicion, cboActividad })
        if (shared::CodigoNoOfrecido(*c))
            return Falla(
                shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::NoValido, shared::CodigoGuardado(*c)),
                c);

    const QString fecha = mkeFecIng->Text();
    if (Categoria().isEmpty())
        return Falla(u("Debe Seleccionar la Categoría del Vehículo."), nullptr);
    if (basic::Trim(txtPlaca->Text()).isEmpty())
        return Falla(u("Debe Ingresar la placa del Vehículo"), txtPlaca);
    // An unfinished mask is refused first; the untouched kFechaVacia passes the date test and goes
    // on to the range and future checks.
    if (fecha.contains(QLatin1Char('_')))
        return Falla(u("Registre correctamente la fecha ."), mkeFecIng);
    if (fecha != kFechaVacia && !basic::IsDate(basic::Variant(fecha)))
        return Falla(u("La Fecha registrada no es Válida."), mkeFecIng);
    if (!shared::goUtil.FechaEnRango(fecha, QStringLiteral("01/01/1950"), QStringLiteral("01/01/2500")))
        return Falla(u("La fecha registrada no es Válida."), mkeFecIng);
    if (!shared::FechaNoFutura(fecha))
        return Falla(u("La fecha de ingreso al patrimonio no puede ser mayor a la fecha actual"), mkeFecIng);
    if (basic::Trim(basic::Left(cboCondicion->Text(), 2)).isEmpty())
        return Falla(u("Debe seleccionar la condición del bien"), cboCondicion);
    // The cost must be non-zero: "0" reads as an empty text without separators, Val gives 0, and
    // it is refused.
    if (basic::Trim(txtcosto->Text()).isEmpty() || basic::Val(SinSeparadores(txtcosto->Text())) == 0)
        return Falla(u("El costo de adquisición debe ser mayor  a cero 0. "), txtcosto);
    if (basic::Trim(basic::Left(cboActividad->Text(), 2)).isEmpty())
        return Falla(u("Debe seleccionar la actividad a la que esta asignado"), cboActividad);
    // Every expense needs some text, and a typed "0" is enough.
    for (int i = 1; i <= 5; ++i)
        if (basic::Trim(txtmonto[i]->Text()).isEmpty())
            return Falla(u("Los ") + u(kGastos[i - 1].etiqueta) + u(" deben ser mayor o igual a cero 0. "), txtmonto[i]);
    // More than 15 digits is refused: 1,000,000,000,000,000 has 16.
    if (SinSeparadores(txtmonto[6]->Text()).size() > 15)
        return Falla(u("El total de gastos contabilizados excede el máximo permitido "), nullptr);
    return true;
}

// Every save shows in the list behind the dialog; a new vehicle's category is cleared with
// the fields.
void frmDetVehiculos::TrasGrabar(bool nuevo)
{
    // The vehicles list behind the dialog is refreshed after every save.
    RefrescarLista(QStringLiteral("dtaVehiculos"), QStringLiteral("grdVehiculos"));
    // Only after a new vehicle are the five category buttons cleared along with the fields.
    if (nuevo)
        for (ui::OptionButton* o : optCategVeh)
            o->setValue(false);
}

} // namespace annexes
