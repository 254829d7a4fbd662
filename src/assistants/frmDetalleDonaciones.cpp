/*
 * Edits one donation row of TMPF929DONAC for the open return through the hooks of
 * FrmRegistroDetalle. CargaRegistro reads the row named by sTipoDonacion, sRucDonante and
 * sFecDonacion, while ExisteRegistro and GrabaRegistro use the kind, RUC and date typed on screen.
 * All three build their filter with Condicion, whose parameter list follows the order of its
 * placeholders. ValidaDatos checks the fields top to bottom and stops at the first failure. The
 * description box is shown only for kind 9, and LimpiaCampos hides it again.
 */
#include "assistants/frmDetalleDonaciones.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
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

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The text the date mask shows with nothing typed: LimpiaCampos puts it back and ValidaDatos
// compares against it to tell a missing date from a partly typed one.
const QString kFechaVacia = QStringLiteral("__/__/____");

// Null and empty values give an empty text, so a missing column leaves its box blank instead of
// going through CStr.
QString texto(const basic::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

} // namespace

frmDetalleDonaciones::frmDetalleDonaciones(QWidget* parent)
    : FrmRegistroDetalle(parent)
{
    Frame1 = new ui::Frame(this);
    Frame1->setCaption(u("Registro del Detalle de Donaciones"));
    cboDonacion = new ui::ComboBox(Frame1);
    cboDonacion->setObjectName(QStringLiteral("cboDonacion"));
    // Items are 170 characters and a code: the closed list shows the description's width.
    cboDonacion->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboDonacion->setMinimumContentsLength(40);
    TxtDonacion = new ui::TextBox(Frame1);
    TxtDonacion->setObjectName(QStringLiteral("TxtDonacion"));
    TxtDonacion->hide();
    txtNumRUC = new ui::TextBox(Frame1);
    txtNumRUC->setObjectName(QStringLiteral("txtNumRUC"));
    txtNumRUC->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtNombres = new ui::TextBox(Frame1);
    txtNombres->setObjectName(QStringLiteral("txtNombres"));
    mkeFecDonacion = new ui::MaskedEdit(Frame1, QStringLiteral("##/##/####"));
    mkeFecDonacion->setObjectName(QStringLiteral("mkeFecDonacion"));
    txtMontoDonacion = new ui::TextBox(Frame1);
    txtMontoDonacion->setObjectName(QStringLiteral("txtMontoDonacion"));
    txtMontoDonacion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Sizes are multiples of the width of W in the dialog's font, so the boxes scale with that
    // font instead of using fixed pixels.
    const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    txtNumRUC->setFixedWidth(ancho * 10);
    mkeFecDonacion->setFixedWidth(ancho * 9);
    txtMontoDonacion->setFixedWidth(ancho * 10);
    TxtDonacion->setMinimumWidth(ancho * 16);
    txtNombres->setMinimumWidth(ancho * 24);

    // Labels go in column 0 and fields in column 1, except row 1, where the kind list sits under
    // its label and the description box beside it.
    auto* g = new QGridLayout(Frame1);
    auto etiqueta = [&](const char* t, int fila) {
        auto* l = new ui::Label(Frame1);
        l->setCaption(u(t));
        g->addWidget(l, fila, 0);
    };
    etiqueta("Seleccione la modalidad de donación efectuada :", 0);
    g->addWidget(cboDonacion, 1, 0);
    g->addWidget(TxtDonacion, 1, 1);
    etiqueta("RUC de la entidad beneficiaria : ", 2);
    g->addWidget(txtNumRUC, 2, 1, Qt::AlignLeft);
    etiqueta("Nombre o denominación de la entidad beneficiaria : ", 3);
    g->addWidget(txtNombres, 3, 1);
    etiqueta("Fecha de Donación : ", 4);
    g->addWidget(mkeFecDonacion, 4, 1, Qt::AlignLeft);
    etiqueta("Monto de la Donación : ", 5);
    g->addWidget(txtMontoDonacion, 5, 1, Qt::AlignLeft);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Comandos());
    l->setSizeConstraint(QLayout::SetFixedSize);

    CampoCombo(*cboDonacion);
    // Assigned after CampoCombo, so this handler is the one in place: a choice marks the dialog as
    // changed and then shows or hides the description.
    cboDonacion->Click = [this] {
        MarcaCambio();
        cboDonacion_Click();
    };
    // Lengths: description 30, RUC 11 digits, name 40, amount 12.
    CampoTexto(*TxtDonacion, Filtro::NombrePersona, 30);
    CampoTexto(*txtNumRUC, Filtro::Digitos, 11);
    CampoTexto(*txtNombres, Filtro::NombrePersona, 40);
    CampoFecha(*mkeFecDonacion);
    CampoTexto(*txtMontoDonacion, Filtro::Monto, 12);
}

QString frmDetalleDonaciones::Titulo() const
{
    return u("Detalle de Donaciones -  Casilla 227");
}

QString frmDetalleDonaciones::MensajeDuplicado() const
{
    return u("Ya existe registrada una donación para ese número de RUC y Fecha");
}

QWidget* frmDetalleDonaciones::PrimerCampo() const
{
    return txtNumRUC;
}

QString frmDetalleDonaciones::CodigoDonacion() const
{
    // The code is only the item's last character, so kind 9 reads as "9". With nothing chosen the
    // result is empty, which ValidaDatos refuses first.
    return cboDonacion->ListIndex() < 0 ? QString() : basic::Right(cboDonacion->Text(), 1);
}

void frmDetalleDonaciones::LlenarCombos()
{
    shared::LlenarComboParam(*cboDonacion, QStringLiteral("860"), {}, 50, 1, true, false, 1);
    shared::AnchoComboFijo(this, *cboDonacion, 60);
}

void frmDetalleDonaciones::cboDonacion_Click()
{
    // Hiding keeps the description's text.
    TxtDonacion->setVisible(CodigoDonacion() == QLatin1String("9"));
}

QString frmDetalleDonaciones::Condicion(
    const QString& tipo, const QString& ruc, const QString& fecha, QList<basic::Variant>& parametros) const
{
    // Values are appended in the order of the placeholders: declarant's RUC, period, form, kind,
    // donee's RUC, date. The kind goes through Val so it compares as a number, and the date is
    // matched as dd/mm/yyyy text, the same form the mask holds.
    parametros << sRuc << shared::gsPeriodo << shared::gsFormulario << basic::Val(tipo) << ruc << fecha;
    return QStringLiteral(
        " WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND tip_donacion=? "
        "AND tip_documento=6 AND num_documento=? AND Format(fec_donacion,'dd/mm/yyyy')=?");
}

void frmDetalleDonaciones::CargaRegistro()
{
    QList<basic::Variant> p;
    // The row is found by the key received when the dialog opened, not by the boxes.
    const QString w = Condicion(sTipoDonacion, sRucDonante, sFecDonacion, p);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF929DONAC") + w, jet::dbOpenSnapshot, p);
    // When no row matches, the fields stay as they were; the recordset is closed and the key
    // fields handled either way.
    if (!rs->IsEOF()) {
        shared::SeleccionarComboDerecha(*cboDonacion, sTipoDonacion, 1);
        txtNumRUC->setText(texto(rs->Fields(QStringLiteral("num_documento")).Value()));
        txtNombres->setText(texto(rs->Fields(QStringLiteral("des_nom_razon")).Value()));
        const basic::Variant fecha = rs->Fields(QStringLiteral("fec_donacion")).Value();
        // A Null date leaves the mask empty; otherwise it is written as dd/mm/yyyy to fit the
        // ##/##/#### mask.
        mkeFecDonacion->setText(
            fecha.isNull() ? QString() : basic::Format(fecha, QStringLiteral("dd/mm/yyyy")));
        txtMontoDonacion->setText(texto(rs->Fields(QStringLiteral("mto_donacion")).Value()));
        TxtDonacion->setText(texto(rs->Fields(QStringLiteral("des_donacion")).Value()));
    }
    rs->Close();
    // Kind, RUC and date are the donation's key, so each goes through Clave after loading.
    for (QWidget* clave : std::initializer_list<QWidget*> { cboDonacion, txtNumRUC, mkeFecDonacion })
        Clave(*clave);
}

bool frmDetalleDonaciones::ValidaDatos()
{
    const QString codigo = CodigoDonacion();
    const QString ruc = basic::Trim(txtNumRUC->Text());
    const QString fecha = mkeFecDonacion->Text();
    const QString monto = basic::Trim(txtMontoDonacion->Text());
    const QString periodo = shared::gsPeriodo;
    // Each check returns Falla's result at once, so only the first problem found is shown.
    if (codigo.isEmpty())
        return Falla(u("Debe seleccionar la modalidad de donación efectuada"));
    if (codigo == QLatin1String("9") && basic::Trim(TxtDonacion->Text()).isEmpty())
        return Falla(u("Debe especificar la donación"));
    if (ruc.isEmpty())
        return Falla(u("Debe registrar el número de RUC "));
    if (!shared::goUtil.ValidaRuc(ruc))
        return Falla(u("El  número de RUC registrado no es válido"));
    // The donee must differ from the declarant whose return is open (sRuc).
    if (ruc == sRuc)
        return Falla(u("El  número de RUC registrado no debe ser igual al RUC del declarante."));
    if (basic::Trim(txtNombres->Text()).isEmpty())
        return Falla(u("Debe registrar Apellidos y Nombres, o Razón Social"));
    // Three date checks in turn: nothing typed, a partly typed mask (any underscore left), and
    // digits that form no real date.
    if (fecha == kFechaVacia)
        return Falla(u("Debe registrar la Fecha de Donación."));
    if (fecha.contains(QLatin1Char('_')))
        return Falla(u("La Fecha de Donación No es Válida "));
    if (!basic::IsDate(basic::Variant(fecha)))
        return Falla(u("La Fecha de donación no es Válida "));
    // The date must fall within the period's year, from its first to its last day, built by
    // joining gsPeriodo to the day and month.
    if (!shared::goUtil.FechaEnRango(
            fecha, QStringLiteral("01/01/") + periodo, QStringLiteral("31/12/") + periodo))
        return Falla(u("La Fecha de Donación Registrada No es Válida"));
    if (monto.isEmpty())
        return Falla(u("Debe registrar el monto de la donación"));
    // Any text that Val reads as zero, such as 0.00, is refused.
    if (basic::Val(monto) == 0)
        return Falla(u("El monto de la donación No puede ser 0. "));
    return true;
}

bool frmDetalleDonaciones::ExisteRegistro()
{
    QList<basic::Variant> p;
    const QString w = Condicion(CodigoDonacion(), basic::Trim(txtNumRUC->Text()), mkeFecDonacion->Text(), p);
    // A count above zero means a donation with the same kind, RUC and date is already stored for
    // this return.
    return basic::CDbl(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF929DONAC") + w, p)) > 0;
}

void frmDetalleDonaciones::GrabaRegistro()
{
    const QString codigo = CodigoDonacion();
    const QString ruc = basic::Trim(txtNumRUC->Text());
    const QString fecha = mkeFecDonacion->Text();
    QList<basic::Variant> p;
    const QString w = Condicion(codigo, ruc, fecha, p);
    // Opened as a dynaset so the row can be added or edited in place.
    auto rs
        = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF929DONAC") + w, jet::dbOpenDynaset, p);
    // Key columns are written only on a new row; an existing row keeps its key and only the name,
    // amount and description change.
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("Doc_id_d")) = sRuc;
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("tip_donacion")) = int(basic::Val(codigo));
        rs->Fields(QStringLiteral("tip_documento")) = 6;
        rs->Fields(QStringLiteral("num_documento")) = ruc;
        // The masked text is converted to a date value, so the column holds a date and Condicion
        // compares it back through Format.
        rs->Fields(QStringLiteral("fec_donacion"))
            = basic::Variant::fromDate(basic::CDate(basic::Variant(fecha)));
    } else {
        rs->Edit();
    }
    rs->Fields(QStringLiteral("des_nom_razon")) = basic::Trim(txtNombres->Text());
    rs->Fields(QStringLiteral("mto_donacion")) = basic::Trim(txtMontoDonacion->Text());
    // The description column takes no empty text: a donation without one stores Null.
    const QString descripcion = basic::Trim(TxtDonacion->Text());
    rs->Fields(QStringLiteral("des_donacion"))
        = descripcion.isEmpty() ? basic::Variant::null() : basic::Variant(descripcion);
    rs->Fields(QStringLiteral("cnumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
}

void frmDetalleDonaciones::LimpiaCampos()
{
    // No kind is chosen, so the description box is hidden with it and its text cleared; the date
    // gets the empty mask that ValidaDatos recognises.
    cboDonacion->setListIndex(-1);
    TxtDonacion->hide();
    txtNumRUC->setText(QString());
    txtNombres->setText(QString());
    TxtDonacion->setText(QString());
    mkeFecDonacion->setText(kFechaVacia);
    txtMontoDonacion->setText(QString());
}

} // namespace assistants
