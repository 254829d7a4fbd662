/*
 * Edits one destruction row of TMPF915DESMEDROS through the RegistroAnexo form. The constructor
 * builds the widgets, Preparar fills the two combos, and the overrides supply the row key, the
 * extra columns and the checks. The choice in cboDestruccionEfectuada drives the rest. Code "1"
 * takes the notary path (document type, number and name) and kJuez the justice-of-the-peace path
 * (identification only). That choice switches the widgets in ElegirAnteQuien and decides what
 * ClaveCargada, ClaveCampos, Fijos and ValidaDatos store and check. After a new row is saved,
 * TrasGrabar fills sNumDesmedro, so CargaPedida returns true from then on.
 */
#include "annexes/frmDetalleDesmedros.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/CodigoCombo.h"
#include "shared/Llenadores.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

namespace annexes
{

namespace
{

// Builds a QString from UTF-8 literals so the accented labels and messages keep their characters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Right-hand code of the justice-of-the-peace choice; the notary choice is compared against "1"
// directly in the methods.
const QString kJuez = QStringLiteral("2");
// Document number written for a justice-of-the-peace row, where no document is typed.
const QString kQuinceCeros = QStringLiteral("000000000000000");

} // namespace

frmDetalleDesmedros::frmDetalleDesmedros(QWidget* parent)
    : RegistroAnexo({ QStringLiteral("TMPF915DESMEDROS"), QStringLiteral("Registro de Detalle de Desmedros"),
                        QStringLiteral("Desmedro"), QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 1074, false },
          parent)
{
    // Widgets given an empty column have their values written through ClaveCampos and Fijos; the
    // dates and the amount name their own columns (fec_com_zuvan, fec_destruccion, mto_desmedro).
    cboDestruccionEfectuada = combo(QStringLiteral("cboDestruccionEfectuada"), u("Destrucción efectuada ante :"),
        Tipo::ComboDerecha, QString(), true);
    cboTipoDocumento = combo(QStringLiteral("cboTipoDocumento"), QStringLiteral("Tipo de Documento :"),
        Tipo::ComboCodigo, QString(), true);
    txtDescDoc = DescripcionTipo();
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::NumeroDocumento, QString(), 15,
        Escritura::Texto, true);
    txtNombres = campo(QStringLiteral("txtNombres"), QStringLiteral("Apellidos y Nombres :"), Tipo::NombrePersona,
        QString(), 40, Escritura::Texto, true);
    txtJuzgado = campo(QStringLiteral("txtJuzgado"), u("Identificación Juzgado de Paz :"), Tipo::Nombre, QString(),
        20, Escritura::Texto, true);
    opcionNombre(txtJuzgado, false);
    mkeFecComZuvan = fecha(QStringLiteral("mkeFecComZuvan"), u("Fecha de Comunicación Previa a ZUVAN :"),
        QStringLiteral("fec_com_zuvan"), false, u("La Fecha de comunicación previa a ZUVAN no es Válida."));
    mkeFecDestrucc = fecha(QStringLiteral("mkeFecDestrucc"), u("Fecha de Destrucción :"),
        QStringLiteral("fec_destruccion"), false, u("La Fecha de destrucción no es Válida."));
    txtImporteDesmedro = campo(QStringLiteral("txtImporteDesmedro"), QStringLiteral("Importe del Desmedro en S/. :"),
        Tipo::Monto, QStringLiteral("mto_desmedro"), 12, Escritura::NumeroInicial);

    tipoDocumento(cboTipoDocumento, txtNumDoc, txtDescDoc);
    // Every click re-runs ElegirAnteQuien, so switching between notary and judge clears the fields
    // of the path left behind.
    cboDestruccionEfectuada->Click = [this] { ElegirAnteQuien(); };
    MarcaCambio(cboDestruccionEfectuada);
    MarcaCambio(cboTipoDocumento);
    setMinimumWidth(560);
}

void frmDetalleDesmedros::Preparar()
{
    shared::LlenarComboTipoDoc(*cboTipoDocumento, 89, false);
    shared::AnchoComboFijo(this, *cboTipoDocumento, 40);
    shared::LlenarComboParam(*cboDestruccionEfectuada, QStringLiteral("839"), {}, 20, 1, true, false, 1);
    // Starts with nothing chosen, so Notario() is false until the user picks, and ValidaDatos asks
    // for the choice before anything else.
    cboDestruccionEfectuada->setListIndex(-1);
}

// True only for right-hand code "1"; with no selection or the judge code it is false, which sends
// ClaveCampos and Fijos down the non-notary branch.
bool frmDetalleDesmedros::Notario() const
{
    return CodigoDerecha(*cboDestruccionEfectuada) == QLatin1String("1");
}

// Before a justice of the peace only the identification is typed; before anyone else (a
// notary, or no choice yet) the RUC type is fixed and the identification closed.
void frmDetalleDesmedros::ElegirAnteQuien()
{
    if (CodigoDerecha(*cboDestruccionEfectuada) == kJuez) {
        // Clearing the index and both text boxes keeps a judge row from carrying a document left
        // over from an earlier notary choice.
        cboTipoDocumento->setListIndex(-1);
        Habilitar(cboTipoDocumento, false);
        for (ui::TextBox* t : { txtNumDoc, txtNombres }) {
            t->setText(QString());
            Habilitar(t, false);
        }
        Habilitar(txtJuzgado, true);
        return;
    }
    Habilitar(cboTipoDocumento, true);
    // Takes the first item whose text begins with "06"; if none does, the current index stays.
    for (int i = 0; i < cboTipoDocumento->ListCount(); ++i)
        if (basic::Left(cboTipoDocumento->List(i), 2) == QLatin1String("06")) {
            cboTipoDocumento->setListIndex(i);
            break;
        }
    // Locked and disabled after Habilitar, so the user cannot move off the type 6 entry that
    // ValidaNotario later requires.
    cboTipoDocumento->setLocked(true);
    cboTipoDocumento->setEnabled(false);
    Habilitar(txtNumDoc, true);
    Habilitar(txtNombres, true);
    txtJuzgado->setText(QString());
    Habilitar(txtJuzgado, false);
}

DialogoRegistro::Clave frmDetalleDesmedros::ClaveCargada() const
{
    // Any indicator other than "1", including an empty one, keys by id_juzg_paz; "1" keys by
    // document type and number. For example, sIndDestrucc "2" gives num_corr_desm, ind_destruccion
    // 2 and id_juzg_paz.
    Clave c { { QStringLiteral("num_corr_desm"), basic::Val(sNumDesmedro) },
        { QStringLiteral("ind_destruccion"), basic::Val(sIndDestrucc) } };
    if (sIndDestrucc != QLatin1String("1"))
        c.append({ QStringLiteral("id_juzg_paz"), sIndJuzPaz });
    else
        c << Clave { { QStringLiteral("tip_documento"), basic::Val(sTipDocumento) },
            { QStringLiteral("num_documento"), sNumDocumento } };
    return c;
}

// A new destruction: the next number of the return and the placeholders of the other kind.
DialogoRegistro::Clave frmDetalleDesmedros::ClaveCampos() const
{
    // Example: the judge choice with identification "JP 7" gives tip_documento 0, num_documento
    // fifteen zeros and id_juzg_paz "JP 7". A notary gives the type code, the trimmed number and
    // an empty id_juzg_paz.
    const bool notario = Notario();
    return { { QStringLiteral("num_corr_desm"), Siguiente(QStringLiteral("num_corr_desm")) },
        { QStringLiteral("ind_destruccion"), basic::Val(CodigoDerecha(*cboDestruccionEfectuada)) },
        { QStringLiteral("tip_documento"), notario ? basic::Val(CodigoIzquierda(*cboTipoDocumento)) : 0.0 },
        { QStringLiteral("num_documento"), notario ? basic::Trim(txtNumDoc->Text()) : kQuinceCeros },
        { QStringLiteral("id_juzg_paz"), notario ? QString() : basic::Trim(txtJuzgado->Text()) } };
}

// The name goes with the row when it is created; a modify leaves it.
DialogoRegistro::Clave frmDetalleDesmedros::Fijos() const
{
    // des_ape_nom is sent only when iAccion is 1; a judge row stores an empty name.
    if (iAccion != 1)
        return {};
    return { { QStringLiteral("des_ape_nom"), Notario() ? basic::Trim(txtNombres->Text()) : QString() } };
}

void frmDetalleDesmedros::TrasGrabar(bool nuevo)
{
    if (!nuevo)
        return;
    // Stores one less than what Siguiente now returns for num_corr_desm; with sNumDesmedro no
    // longer empty, CargaPedida becomes true.
    sNumDesmedro = QString::number(Siguiente(QStringLiteral("num_corr_desm")) - 1);
    RefrescarLista(QStringLiteral("dtaDesmedros"), QStringLiteral("grdDesmedros"));
}

QWidget* frmDetalleDesmedros::FocoNuevo() const
{
    return cboDestruccionEfectuada;
}

void frmDetalleDesmedros::Cargar(jet::Recordset& rs)
{
    // The stored indicator selects the combo item. The same indicator then decides whether the
    // document fields or the identification are filled from the opening strings and the recordset.
    shared::ElegirCodigo(*cboDestruccionEfectuada, sIndDestrucc, 1, shared::LadoCodigo::Final,
        shared::ItemDerechaNoOfrecido(sIndDestrucc));
    if (sIndDestrucc != QLatin1String("1")) {
        Habilitar(cboTipoDocumento, false);
        txtNumDoc->setText(QString());
        txtNombres->setText(QString());
        txtJuzgado->setText(Texto(rs, QStringLiteral("id_juzg_paz")));
    } else {
        shared::ElegirTipoDoc(*cboTipoDocumento, sTipDocumento);
        txtNumDoc->setText(sNumDocumento);
        txtNombres->setText(Texto(rs, QStringLiteral("des_ape_nom")));
        txtJuzgado->setText(QString());
    }
    // All five key widgets end disabled, even those ElegirAnteQuien would enable, because
    // ClaveCargada builds the key from the opening strings, not from these widgets.
    for (QWidget* w : std::initializer_list<QWidget*> {
             cboDestruccionEfectuada, cboTipoDocumento, txtNumDoc, txtNombres, txtJuzgado })
        Habilitar(w, false);
}

bool frmDetalleDesmedros::ValidaNotario()
{
    const QString tipo = CodigoIzquierda(*cboTipoDocumento);
    const QString numero = basic::Trim(txtNumDoc->Text());
    // tipo and numero are read before the index check; with no selection the early return leaves
    // them unused.
    if (cboTipoDocumento->ListIndex() < 0)
        return Falla(u("Debe seleccionar el tipo de documento."), cboTipoDocumento);
    if (numero.isEmpty())
        return Falla(u("Registre el número de documento."), txtNumDoc);
    if (basic::Trim(txtNombres->Text()).isEmpty())
        return Falla(u("Registre los apellidos y nombres."), txtNombres);
    // Checks run in order and the first failure returns with its message and widget. The number is
    // checked against its own type before the type is required to be 6, the RUC.
    if (!shared::ValidarNumeroDoc(basic::CStr(basic::Variant(basic::Val(tipo))), numero))
        return Falla(u("El número de documento es incorrecto."), txtNumDoc);
    if (basic::Val(tipo) != 6)
        return Falla(u("El tipo de documento debe ser RUC."), cboTipoDocumento);
    if (!shared::goUtil.ValidaRuc(numero))
        return Falla(u("El número de RUC es incorrecto."), txtNumDoc);
    // A trimmed number equal to sRuc is refused, per the message about the declarant's RUC.
    if (numero == sRuc)
        return Falla(u("El número de RUC no debe ser igual al RUC del declarante."), txtNumDoc);
    return true;
}

bool frmDetalleDesmedros::ValidaJuzgado()
{
    const QString juzgado = basic::Trim(txtJuzgado->Text());
    if (juzgado.isEmpty())
        return Falla(u("Registre la identificación Juzgado de Paz."), txtJuzgado);
    // Rejects an identification for which CompletarDerechaCon, with width 20 and "-", yields
    // nothing but dashes.
    if (shared::goUtil.CompletarDerechaCon(juzgado, 20, QStringLiteral("-")) == QString(20, QLatin1Char('-')))
        return Falla(u("La identificación Juzgado de Paz es inválida."), txtJuzgado);
    return true;
}

// The communication falls between December of the year before and the end of the period; the
// destruction is not after today and comes at least 8 days after the communication.
bool frmDetalleDesmedros::ValidaFechas()
{
    const QString comunicacion = mkeFecComZuvan->Text();
    const QString malaComunicacion = u("La fecha de comunicación previa a ZUVAN no es Válida.");
    switch (EstadoFecha(comunicacion)) {
    case Fecha::Incompleta:
        return Falla(u("Registre correctamente la fecha de comunicación previa a ZUVAN."), mkeFecComZuvan);
    case Fecha::Invalida:
        return Falla(malaComunicacion, mkeFecComZuvan);
    case Fecha::Valida:
        break;
    }
    // The lower bound is the first of December of the year before AnioPeriodo(); the upper bound
    // is FinPeriodo().
    if (!shared::goUtil.FechaEnRango(comunicacion, QStringLiteral("01/12/") + QString::number(AnioPeriodo() - 1),
            FinPeriodo()))
        return Falla(malaComunicacion, mkeFecComZuvan);

    const QString destruccion = mkeFecDestrucc->Text();
    const QString malaDestruccion = u("La fecha de destrucción no es Válida.");
    switch (EstadoFecha(destruccion)) {
    case Fecha::Incompleta:
        return Falla(u("Registre correctamente la fecha de destrucción."), mkeFecDestrucc);
    case Fecha::Invalida:
        return Falla(malaDestruccion, mkeFecDestrucc);
    case Fecha::Valida:
        break;
    }
    if (!shared::FechaNoFutura(destruccion))
        return Falla(malaDestruccion, mkeFecDestrucc);
    // Counts days from the communication to the destruction. Seven days apart gives 7 and fails,
    // and eight gives 8 and passes. A destruction before the communication gives a negative count
    // and fails too.
    const auto dias = basic::DateDiff(QStringLiteral("d"), basic::CDate(basic::Variant(comunicacion)),
        basic::CDate(basic::Variant(destruccion)));
    // No widget is passed because the rule spans both dates.
    if (dias < 8)
        return Falla(u("La Fecha de Destrucción deberá ser MAYOR ó IGUAL a 8 días de la Fecha de comunicación previa "
                       "a ZUVAN."),
            nullptr);
    return true;
}

bool frmDetalleDesmedros::ValidaDatos()
{
    // Order is fixed: the choice, the checks of the chosen path, the dates, then the amount; the
    // first failure stops the rest.
    if (cboDestruccionEfectuada->ListIndex() < 0)
        return Falla(u("Debe seleccionar ante quien fue efectuada la destrucción."), cboDestruccionEfectuada);
    const QString codigo = CodigoDerecha(*cboDestruccionEfectuada);
    // Only the chosen path is validated; ElegirAnteQuien has already cleared and disabled the
    // fields of the other one.
    if (codigo == QLatin1String("1") && !ValidaNotario())
        return false;
    if (codigo == kJuez && !ValidaJuzgado())
        return false;
    if (!ValidaFechas())
        return false;
    const QString importe = basic::Trim(txtImporteDesmedro->Text());
    if (importe.isEmpty())
        return Falla(u("Registre el importe del desmedro."), txtImporteDesmedro);
    // An amount that basic::Val reads as 0 is refused, as is an empty one.
    if (basic::Val(importe) == 0)
        return Falla(u("El importe del desmedro debe ser mayor a 0."), txtImporteDesmedro);
    return true;
}

} // namespace annexes
