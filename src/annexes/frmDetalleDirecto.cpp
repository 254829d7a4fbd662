/*
 * Edits one research project row of TMPF947GASINV. The project is done either directly or, when
 * ConCentro() is true, through a research centre whose fields are shown only then. The key is the
 * opening correlative and project type (sCorrel, sTipo), used for both reading and writing. The
 * centre data, the link to the business and the three amounts are written through Fijos. Amounts
 * are shown with thousands separators after a load and stored as plain whole numbers, both through
 * Entero. TrasGrabar then moves sCorrel on and clears the option groups.
 */
#include "annexes/frmDetalleDirecto.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shared/EnviarTab.h"
#include "shared/core/Correlativos.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

#include <QFormLayout>

namespace annexes
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Text of an untouched date mask; ValidaFecha takes it as no date.
const QString kFechaVacia = QStringLiteral("__/__/____");

// An amount as a whole number: thousands separators (shown after a load) are not digits.
double Entero(const QString& texto)
{
    return basic::Val(QString(texto).remove(QLatin1Char(',')));
}

// Blank text is stored as an empty string; otherwise the whole number without separators, so
// "1,250,000" becomes "1250000".
QString Almacenado(const QString& texto)
{
    return basic::Trim(texto).isEmpty() ? QString()
                                        : basic::Format(basic::Variant(Entero(texto)), QStringLiteral("###########0"));
}

// One entry per amount field: label, column, and the messages for missing and zero. Index 0 is the
// total, 1 the deductible part and 2 the non-deductible part; ValidaMontos relies on that order.
struct Monto {
    const char* etiqueta;
    const char* columna;
    const char* falta;
    const char* cero;
};
const Monto kMontos[] = {
    { "Importe Total :", "mto_total", "Registre el importe total.", "El importe total debe ser mayor a 0." },
    { "Monto Deducible", "mto_deducible", "Registre el monto deducible.", "El monto deducible debe ser mayor a 0." },
    { "Monto no Deducible", "mto_no_deducible", "Registre el monto no deducible.",
        "El monto no deducible debe ser mayor a 0." },
};

// Label, column and maximum length of the three centre fields. Index 0 is the name, 1 the
// registration number and 2 the centre's own name, which is enabled only for an attached centre.
struct Centro {
    const char* etiqueta;
    const char* columna;
    int largo;
};
const Centro kCentro[] = {
    { "Razón Social :", "des_razon", 40 },
    { "Número de registro otorgado por el CONCYTEC", "num_concytec", 20 },
    { "Nombre del Centro (I+D+I): ", "des_centro", 40 },
};

} // namespace

frmDetalleDirecto::frmDetalleDirecto(QWidget* parent)
    : RegistroAnexo({ QStringLiteral("TMPF947GASINV"), QStringLiteral("Realizo el proyecto directamente"), QString(),
                        QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 3003, false },
          parent)
{
    lblPregunta = Pregunta(u("¿Este Centro de I+D+I se encuentra adscrito o forma parte de  Institución, Organismo "
                             "Público u otra Persona Jurídica?"));
    // "Si" carries value 1 and "No" value 0, and the code reads them as optParte(1) and
    // optParte(0).
    ParOpciones(optParte, QString(), { { 1, QStringLiteral("Si") }, { 0, QStringLiteral("No ") } });
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), QStringLiteral("RUC"), Tipo::Propio, QString(), 11);
    for (int i = 0; i < 3; ++i) {
        txtDesNomRazon[i] = campo(QStringLiteral("txtDesNomRazon(%1)").arg(i), u(kCentro[i].etiqueta), Tipo::Nombre,
            QString(), kCentro[i].largo);
        opcionNombre(txtDesNomRazon[i], true);
    }
    // Values 1 and 2 are what Fijos writes and Cargar reads back as ind_vinculo.
    ParOpciones(optVinculo, QString(),
        { { 1, QStringLiteral("Vinculado al giro del negocio") }, { 2, QStringLiteral("No Vinculado al giro del negocio") } });
    txtDesProyecto = campo(QStringLiteral("txtDesProyecto"), u("Descripción del proyecto"), Tipo::Codigo,
        QStringLiteral("des_proyecto"), 50);
    opcionNombre(txtDesProyecto, true);
    mkeFecCalificacion = fecha(QStringLiteral("mkeFecCalificacion"), u("Fecha de calificación :"),
        QStringLiteral("fec_calificacion"));
    mkeFecAutorizacion = fecha(QStringLiteral("mkeFecAutorizacion"), u("Fecha de autorización :"),
        QStringLiteral("fec_autorizacion"));
    for (int i = 0; i < 3; ++i)
        txtMonto[i] = campo(QStringLiteral("txtMonto(%1)").arg(i), QString::fromLatin1(kMontos[i].etiqueta),
            Tipo::Monto, QString::fromLatin1(kMontos[i].columna), 15, Escritura::FormatoEntero);

    // The centre's number: a RUC (digits) unless the centre belongs to another entity.
    txtNumDoc->KeyPress = [this](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtNumDoc);
        // With "No" chosen, only digits pass, for a RUC; with "Si" or no choice, alphanumerics
        // pass. Codes below 256 are then uppercased.
        k = optParte(0).Value() ? shared::goUtil.FiltraNumero(k, false) : shared::goUtil.FiltraAlfanumerico(k, false);
        k = k < 256 ? basic::Asc(basic::UCase(QString(basic::Chr(k)))) : k;
    };
    // Each click relabels the fields through ElegirParte and marks the form as changed.
    optParte.on(&ui::OptionButton::Click, [this](int i) {
        ElegirParte(i);
        Marcar();
    });
    optVinculo.on(&ui::OptionButton::Click, [this](int) { Marcar(); });
    setMinimumWidth(600);
}

// The window by the kind: without a centre its fields are not shown.
void frmDetalleDirecto::Preparar()
{
    // Hides the question, the row holding the optParte buttons, the RUC and the three centre
    // fields.
    if (!ConCentro()) {
        for (QWidget* w : std::initializer_list<QWidget*> { lblPregunta, optParte(1).parentWidget(), txtNumDoc,
                 txtDesNomRazon[0], txtDesNomRazon[1], txtDesNomRazon[2] })
            Filas()->setRowVisible(w, false);
        return;
    }
    // With a centre, only the caption changes and every row stays visible.
    setCaption(u("Realizó el proyecto a traves de un centro de investigación"));
}

void frmDetalleDirecto::ElegirParte(int i)
{
    // Example: i of 1 sets the long "attached" labels and enables the centre name. i of 0 restores
    // "RUC" and "Razón Social", then clears and disables the centre name.
    const bool adscrito = i == 1;
    EtiquetaDe(txtNumDoc)->setCaption(adscrito
            ? u("RUC o Número de Identificación de la Entidad a la cual se encuentra adscrita")
            : QStringLiteral("RUC"));
    EtiquetaDe(txtDesNomRazon[0])->setCaption(adscrito
            ? u("Nombre o Razón Social de la Entidad a la cual se encuentra adscrita")
            : u("Razón Social"));
    if (!adscrito)
        txtDesNomRazon[2]->setText(QString());
    Habilitar(txtDesNomRazon[2], adscrito);
}

bool frmDetalleDirecto::CargaPedida() const
{
    // Loading happens only when sVinculo holds something other than blanks.
    return !basic::Trim(sVinculo).isEmpty();
}

DialogoRegistro::Clave frmDetalleDirecto::ClaveCargada() const
{
    return { { QStringLiteral("correl_proyecto"), basic::Val(sCorrel) },
        { QStringLiteral("tip_proyecto"), basic::Val(sTipo) } };
}

DialogoRegistro::Clave frmDetalleDirecto::ClaveCampos() const
{
    // Saving uses the same key as loading, so a new row is written under sCorrel as set on opening
    // or by TrasGrabar.
    return ClaveCargada();
}

DialogoRegistro::Clave frmDetalleDirecto::Fijos() const
{
    Clave c;
    if (ConCentro()) {
        // ind_parte is 1 for "Si" and 0 otherwise; ValidaCentro has already required a choice.
        c << Clave::value_type { QStringLiteral("ind_parte"), optParte(1).Value() ? 1 : 0 }
          << Clave::value_type { QStringLiteral("num_ruc"), basic::Trim(txtNumDoc->Text()) };
        for (int i = 0; i < 3; ++i)
            c << Clave::value_type { QString::fromLatin1(kCentro[i].columna), basic::Trim(txtDesNomRazon[i]->Text()) };
    }
    // ind_vinculo is sent only when a choice exists: 1 for the first option, otherwise 2.
    if (!SinElegir(optVinculo))
        c << Clave::value_type { QStringLiteral("ind_vinculo"), optVinculo(1).Value() ? 1 : 2 };
    // Every amount passes through Almacenado, so separators left from a load never reach the
    // column.
    for (int i = 0; i < 3; ++i)
        c << Clave::value_type { QString::fromLatin1(kMontos[i].columna), Almacenado(txtMonto[i]->Text()) };
    return c;
}

// A further project of this opening takes the next free correlative, never the one just used.
void frmDetalleDirecto::TrasGrabar(bool nuevo)
{
    if (!nuevo)
        return;
    // The result of SiguienteCorrel("2"), formatted with no decimals, becomes the key of the next
    // save.
    sCorrel = basic::Format(basic::Variant(shared::SiguienteCorrel(QStringLiteral("2"))), QStringLiteral("0"));
    if (ConCentro())
        RefrescarLista(QStringLiteral("dtaIndirecto"), QStringLiteral("grdIndirecto"));
    else
        RefrescarLista(QStringLiteral("dtaDirecto"), QStringLiteral("grdDirecto"));
    // bCargando stays set while both option groups are cleared, as during a load.
    bCargando = true;
    Limpiar(optParte);
    Limpiar(optVinculo);
    bCargando = false;
}

void frmDetalleDirecto::Cargar(jet::Recordset& rs)
{
    // Centre columns are read only when ConCentro() is true, matching what Fijos writes.
    if (ConCentro()) {
        const QString parte = Texto(rs, QStringLiteral("ind_parte"));
        // Any value other than "1" or "0" leaves both options unchosen, so ValidaCentro will ask
        // for one.
        if (parte == QLatin1String("1") || parte == QLatin1String("0"))
            optParte(parte.toInt()).setValue(true);
        txtNumDoc->setText(Texto(rs, QStringLiteral("num_ruc")));
        for (int i = 0; i < 3; ++i)
            txtDesNomRazon[i]->setText(Texto(rs, QString::fromLatin1(kCentro[i].columna)));
    }
    const QString vinculo = Texto(rs, QStringLiteral("ind_vinculo"));
    // Only "1" or "2" selects an option; anything else leaves the link unchosen.
    if (vinculo == QLatin1String("1") || vinculo == QLatin1String("2"))
        optVinculo(vinculo.toInt()).setValue(true);
    for (int i = 0; i < 3; ++i) {
        const QString monto = Texto(rs, QString::fromLatin1(kMontos[i].columna));
        // Example: a stored "1250000" is shown as "1,250,000", and Almacenado turns it back on
        // save.
        txtMonto[i]->setText(basic::Trim(monto).isEmpty()
                ? QString()
                : basic::Format(basic::Variant(Entero(monto)), QStringLiteral("###,###,##0")));
    }
}

bool frmDetalleDirecto::ValidaCentro()
{
    if (SinElegir(optParte))
        return Falla(u("Indique si este Centro de I+D+I se encuentra adscrito o forma parte de  Institución, "
                       "Organismo Público u otra Persona Jurídica"),
            nullptr);
    // The RUC is checked only for a centre that is not attached; an attached one may hold any
    // identification.
    if (optParte(0).Value() && !shared::goUtil.ValidaRuc(basic::Trim(txtNumDoc->Text())))
        return Falla(u("El número de RUC no es válido"), nullptr);
    if (basic::Trim(txtDesNomRazon[0]->Text()).isEmpty())
        return Falla(u("Registre la razón social."), txtDesNomRazon[0]);
    if (basic::Trim(txtDesNomRazon[1]->Text()).isEmpty())
        return Falla(u("Ingrese el número de registro otorgado por el CONCYTEC"), txtDesNomRazon[1]);
    // The centre name is required only when the centre is attached, the one case in which
    // ElegirParte enables it.
    if (optParte(1).Value() && basic::Trim(txtDesNomRazon[2]->Text()).isEmpty())
        return Falla(u("Registre el nombre del centro (I+D+I)"), nullptr);
    return true;
}

// An optional date of the period, not after today; `nombre` names it in the messages.
bool frmDetalleDirecto::ValidaFecha(ui::MaskedEdit* m, const QString& nombre)
{
    const QString texto = m->Text();
    // An untouched mask passes, so both dates are optional.
    if (texto == kFechaVacia)
        return true;
    switch (EstadoFecha(texto)) {
    case Fecha::Incompleta:
        return Falla(QStringLiteral("Registre correctamente la fecha de %1 .").arg(nombre), m);
    case Fecha::Invalida:
        return Falla(u("La  Fecha de %1 no es Válida.").arg(nombre), m);
    case Fecha::Valida:
        break;
    }
    // A typed date must fall within the period and must not be after today.
    if (!shared::goUtil.FechaEnRango(texto, InicioPeriodo(), FinPeriodo()))
        return Falla(u("La Fecha de %1 no es Válida.").arg(nombre), m);
    if (!shared::FechaNoFutura(texto))
        return Falla(u("La fecha de %1  no puede ser mayor a la fecha actual").arg(nombre), m);
    return true;
}

// Each amount present and above 0; neither part above the total (each against the total).
bool frmDetalleDirecto::ValidaMontos()
{
    for (int i = 0; i < 3; ++i) {
        if (basic::Trim(txtMonto[i]->Text()).isEmpty())
            return Falla(QString::fromLatin1(kMontos[i].falta), txtMonto[i]);
        if (basic::Val(txtMonto[i]->Text()) == 0)
            return Falla(QString::fromLatin1(kMontos[i].cero), txtMonto[i]);
    }
    // Totals are compared as whole numbers through Entero. A total of 1,000 with a deductible of
    // 1,200 fails on the total field. The parts are not summed, so 800 and 900 against 1,000 both
    // pass.
    const double total = Entero(txtMonto[0]->Text());
    if (Entero(txtMonto[1]->Text()) > total)
        return Falla(QStringLiteral("El importe total no puede ser menor al monto deducible"), txtMonto[0]);
    if (Entero(txtMonto[2]->Text()) > total)
        return Falla(QStringLiteral("El importe total no puede ser menor al monto no deducible"), txtMonto[0]);
    return true;
}

bool frmDetalleDirecto::ValidaDatos()
{
    if (ConCentro() && !ValidaCentro())
        return false;
    if (SinElegir(optVinculo))
        return Falla(QStringLiteral("Indique si el proyecto esta vinculado o no al giro del negocio"), nullptr);
    const QString descripcion = basic::Trim(txtDesProyecto->Text());
    if (descripcion.isEmpty())
        return Falla(u("Registre la descripción del proyecto."), txtDesProyecto);
    // A description for which CompletarDerechaCon, with width 50 and "-", yields nothing but
    // dashes is refused.
    if (shared::goUtil.CompletarDerechaCon(descripcion, 50, QStringLiteral("-")) == QString(50, QLatin1Char('-')))
        return Falla(u("La descripción del proyecto es inválida."), txtDesProyecto);
    // The qualification date is checked first, and its failure stops the check of the
    // authorization date.
    if (!ValidaFecha(mkeFecCalificacion, u("calificación")) || !ValidaFecha(mkeFecAutorizacion, u("autorización")))
        return false;
    return ValidaMontos();
}

QWidget* frmDetalleDirecto::FocoNuevo() const
{
    return txtDesProyecto;
}

} // namespace annexes
