/*
 * Edits one extraordinary loss, a row of TMPF915PEREXTRA, on the RegistroAnexo frame: the loss
 * date, three Si/No questions, a resolution date and court when the crime was proven, and two
 * amounts of which only one may hold a value. The answers drive the fields: "Si" to the useless
 * court action closes the proof question and its details, "No" opens it, and "Si" to proof opens
 * the date and the court. ReglaImportes runs after each answer and locks the amounts when all
 * three answers are "No". UnImporte runs on each amount change and keeps the other box closed.
 * Fijos stores the answers as "0"/"1" indicators and Cargar reads them back.
 */
#include "annexes/frmPerdidasExtraord.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shared/CodigoCombo.h"
#include "shared/Fondo.h"
#include "shared/Llenadores.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

namespace annexes
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const QString kFechaVacia = QStringLiteral("__/__/____");

} // namespace

frmPerdidasExtraord::frmPerdidasExtraord(QWidget* parent)
    : RegistroAnexo({ QStringLiteral("TMPF915PEREXTRA"), u("Detalle de Pérdidas Extraordinarias"),
                        u("Pérdidas Extraordinarias"), QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 1076,
                        false },
          parent)
{
    // Each group is built with "Si" at index 1 and "No" at index 0, so (1) is "Si" and (0) is "No"
    // throughout the file.
    const std::initializer_list<std::pair<int, QString>> siNo { { 1, QStringLiteral("Si") }, { 0, QStringLiteral("No") } };
    mkePerdidaExtraord = fecha(QStringLiteral("mkePerdidaExtraord"), u("Fecha de la Pérdida Extraord. :"),
        QStringLiteral("fec_perd_extra"));
    ParOpciones(OptPerdidaExtraorIndem, u("¿La Pérdida está cubierta por indemnizaciones o seguros?"), siNo);
    ParOpciones(OptPerdExtraorHInutil, u("¿Es inútil ejercitar acción judicial por el hecho delictuoso?"), siNo);
    // The proof question's label is kept so it can be greyed together with its options.
    lblHecho = ParOpciones(OptPerdidaExtraorHecho, u("¿El hecho delictuoso ha sido probado judicialmente ?"), siNo);
    mkeFecResolJudic = fecha(QStringLiteral("mkeFecResolJudic"), u("Fecha de Resolución Judicial :"),
        QStringLiteral("fec_res_judic"));
    cboIdentifJuzgado = combo(QStringLiteral("cboIdentifJuzgado"), u("Identificación del Juzgado :"),
        Tipo::ComboDerecha, QString());
    Pregunta(u("Importe de las pérdidas en S/. :"));
    TxtValor[0] = campo(QStringLiteral("TxtValor(0)"), QStringLiteral("Por Caso Fortuito o Fuerza Mayor :"),
        Tipo::Monto, QStringLiteral("mto_caso_fort"), 12, Escritura::FormatoEntero);
    TxtValor[1] = campo(QStringLiteral("TxtValor(1)"), QStringLiteral("Por delitos cometidos por dependientes o terceros :"),
        Tipo::Monto, QStringLiteral("mto_del_comet"), 12, Escritura::FormatoEntero);
    // The labels are kept so they can be enabled and greyed along with their fields.
    lblResolucion = EtiquetaDe(mkeFecResolJudic);
    lblJuzgado = EtiquetaDe(cboIdentifJuzgado);

    // The coverage answer changes only the amount rule, then Marcar runs.
    OptPerdidaExtraorIndem.on(&ui::OptionButton::Click, [this](int) {
        ReglaImportes();
        Marcar();
    });
    // Index 1 is "Si".
    OptPerdExtraorHInutil.on(&ui::OptionButton::Click, [this](int i) { i == 1 ? InutilSi() : InutilNo(); });
    OptPerdidaExtraorHecho.on(&ui::OptionButton::Click, [this](int i) { i == 1 ? ProbadoSi() : ProbadoNo(); });
    MarcaCambio(cboIdentifJuzgado);
    for (int i : { 0, 1 }) {
        // The Change handler already set on the box is kept and runs first; the one-amount rule
        // runs after it.
        const auto previo = TxtValor[i]->Change;
        TxtValor[i]->Change = [this, i, previo] {
            if (previo)
                previo();
            UnImporte(i);
        };
    }

    // The proof question and what hangs on it wait for "No" to the useless court action.
    lblHecho->setEnabled(false);
    for (const auto& [i, o] : OptPerdidaExtraorHecho)
        o->setEnabled(false);
    Habilitar(mkeFecResolJudic, false);
    Habilitar(cboIdentifJuzgado, false);
    lblResolucion->setEnabled(false);
    lblJuzgado->setEnabled(false);
    setMinimumWidth(620);
}

void frmPerdidasExtraord::Preparar()
{
    // Fills the court list from the parameter catalogue and fixes the combo's width.
    shared::LlenarComboParam(*cboIdentifJuzgado, QStringLiteral("836"), {}, 20, 1, true, true, 1);
    shared::AnchoComboFijo(this, *cboIdentifJuzgado, 20);
}

bool frmPerdidasExtraord::TodosNo() const
{
    // True only when the "No" of every question is selected. A question left unanswered makes it
    // false, so the amounts stay open.
    return OptPerdidaExtraorIndem(0).Value() && OptPerdExtraorHInutil(0).Value() && OptPerdidaExtraorHecho(0).Value();
}

void frmPerdidasExtraord::InutilSi()
{
    lblHecho->setEnabled(false);
    // ProbadoNo first empties and closes the resolution date and the court; then both proof
    // options are disabled and unmarked.
    ProbadoNo();
    for (const auto& [i, o] : OptPerdidaExtraorHecho) {
        o->setEnabled(false);
        o->setValue(false);
    }
    ReglaImportes();
    bModificado = true;
}

void frmPerdidasExtraord::InutilNo()
{
    lblHecho->setEnabled(true);
    // The proof options are opened but none is selected; the user must still answer.
    for (const auto& [i, o] : OptPerdidaExtraorHecho)
        o->setEnabled(true);
    ReglaImportes();
    bModificado = true;
}

void frmPerdidasExtraord::ProbadoSi()
{
    Habilitar(mkeFecResolJudic, true);
    Habilitar(cboIdentifJuzgado, true);
    for (ui::Label* l : { lblResolucion, lblJuzgado, lblHecho })
        l->setEnabled(true);
    ReglaImportes();
    bModificado = true;
}

void frmPerdidasExtraord::ProbadoNo()
{
    // The date returns to the empty mask and the court to no selection, so nothing from an earlier
    // "Si" is saved.
    mkeFecResolJudic->setText(kFechaVacia);
    Habilitar(mkeFecResolJudic, false);
    cboIdentifJuzgado->setListIndex(-1);
    Habilitar(cboIdentifJuzgado, false);
    for (ui::Label* l : { lblResolucion, lblJuzgado, lblHecho })
        l->setEnabled(false);
    ReglaImportes();
    bModificado = true;
}

// "No" to the three questions leaves nothing to enter; otherwise two empty amounts open.
void frmPerdidasExtraord::ReglaImportes()
{
    // Example: "No", "No", "No" empties and locks both amounts. Answering "Si" to any question
    // later reaches the branch below and reopens them.
    if (TodosNo()) {
        for (ui::TextBox* t : TxtValor)
            t->setText(QString());
        for (ui::TextBox* t : TxtValor) {
            t->setLocked(true);
            shared::Fondo(*t, false);
        }
        return;
    }
    // The boxes reopen only when both are empty. If one holds a value, they keep the lock that
    // UnImporte left.
    if (basic::Trim(TxtValor[0]->Text()).isEmpty() && basic::Trim(TxtValor[1]->Text()).isEmpty())
        for (ui::TextBox* t : TxtValor) {
            t->setLocked(false);
            shared::Fondo(*t, true);
        }
}

// One amount at a time: a value in one box closes and empties the other; emptied, it reopens it.
void frmPerdidasExtraord::UnImporte(int i)
{
    // Index i is the box that changed and otro is the other one. Typing in box 0 closes box 1;
    // clearing box 0 opens box 1 again.
    ui::TextBox* otro = TxtValor[1 - i];
    if (!basic::Trim(TxtValor[i]->Text()).isEmpty()) {
        Habilitar(otro, false);
        // Emptying the other box raises its own Change. That handler finds the box empty and
        // leaves box i open.
        otro->setText(QString());
        otro->setLocked(true);
    } else {
        Habilitar(otro, true);
        otro->setLocked(false);
    }
}

DialogoRegistro::Clave frmPerdidasExtraord::ClaveCargada() const
{
    // The row being changed, identified by the number the list passed in sNumPerdida.
    return { { QStringLiteral("num_corr_perd"), basic::Val(sNumPerdida) } };
}

DialogoRegistro::Clave frmPerdidasExtraord::ClaveCampos() const
{
    // A new loss takes the next number that Siguiente gives.
    return { { QStringLiteral("num_corr_perd"), Siguiente(QStringLiteral("num_corr_perd")) } };
}

DialogoRegistro::Clave frmPerdidasExtraord::Fijos() const
{
    const bool inutilNo = OptPerdExtraorHInutil(0).Value();
    // "0" when the "No" option is chosen, "1" otherwise.
    const auto indicador = [](bool no) { return no ? QStringLiteral("0") : QStringLiteral("1"); };
    return { { QStringLiteral("ind_perd_cub"), indicador(OptPerdidaExtraorIndem(0).Value()) },
        { QStringLiteral("ind_hech_inut"), indicador(inutilNo) },
        { QStringLiteral("ind_hech_delic"), inutilNo ? indicador(OptPerdidaExtraorHecho(0).Value()) : QString() },
        { QStringLiteral("ind_ident_juz"),
            inutilNo && OptPerdidaExtraorHecho(1).Value() ? CodigoDerecha(*cboIdentifJuzgado) : QString() } };
}

// After a new loss: its number kept, the list behind shows it, the questions back to their
// opening state (the frame then empties the fields).
void frmPerdidasExtraord::TrasGrabar(bool nuevo)
{
    if (!nuevo)
        return;
    // The saved row took Siguiente's number, so one less than Siguiente now gives it back.
    // Example: saved as 5, Siguiente gives 6, and sNumPerdida becomes "5".
    sNumPerdida = QString::number(Siguiente(QStringLiteral("num_corr_perd")) - 1);
    RefrescarLista(QStringLiteral("dtaPerdidasExtraord"), QStringLiteral("grdPerdidasExtraord"));
    bCargando = true;
    // The coverage group is cleared, InutilSi closes the proof question and empties its date and
    // court, and then the court-action group is cleared.
    Limpiar(OptPerdidaExtraorIndem);
    InutilSi();
    Limpiar(OptPerdExtraorHInutil);
    bCargando = false;
}

void frmPerdidasExtraord::Cargar(jet::Recordset& rs)
{
    // Any stored text other than "0" selects "Si".
    const auto no = [&rs](const char* columna) { return Texto(rs, QString::fromLatin1(columna)) == QLatin1String("0"); };
    OptPerdidaExtraorIndem(no("ind_perd_cub") ? 0 : 1).setValue(true);
    OptPerdExtraorHInutil(no("ind_hech_inut") ? 0 : 1).setValue(true);
    // The proof answer and the court are read only when the court action was answered "No", which
    // mirrors what Fijos writes.
    if (OptPerdExtraorHInutil(0).Value()) {
        OptPerdidaExtraorHecho(no("ind_hech_delic") ? 0 : 1).setValue(true);
        if (OptPerdidaExtraorHecho(1).Value()) {
            const basic::Variant fecha = rs.Fields(QStringLiteral("fec_res_judic")).Value();
            mkeFecResolJudic->setText(
                fecha.isNull() || fecha.isEmpty() ? kFechaVacia : basic::Format(fecha, QStringLiteral("dd/mm/yyyy")));
            const QString juzgado = basic::Trim(Texto(rs, QStringLiteral("ind_ident_juz")));
            if (!juzgado.isEmpty())
                shared::ElegirCodigo(*cboIdentifJuzgado, juzgado, 1, shared::LadoCodigo::Final,
                    shared::ItemDerechaNoOfrecido(juzgado));
        }
    }
    // Stored amounts (the frame filled them before the questions; the rule may have closed one).
    TxtValor[0]->setText(Texto(rs, QStringLiteral("mto_caso_fort")));
    TxtValor[1]->setText(Texto(rs, QStringLiteral("mto_del_comet")));
}

bool frmPerdidasExtraord::ValidaJudicial()
{
    // Runs only when the court action was answered "No".
    if (SinElegir(OptPerdidaExtraorHecho))
        return Falla(u("Debe seleccionar si el hecho delictuoso ha sido probado judicialmente."), nullptr);
    if (!OptPerdidaExtraorHecho(1).Value())
        return true;
    const QString resolucion = mkeFecResolJudic->Text();
    // The resolution date must fall between the loss date and today, and also inside the declared
    // period.
    if (!shared::goUtil.FechaEnRango(resolucion, mkePerdidaExtraord->Text(), Hoy()))
        return Falla(u("La fecha de resolución judicial no es válida."), mkeFecResolJudic);
    if (!shared::goUtil.FechaEnRango(resolucion, InicioPeriodo(), FinPeriodo()))
        return Falla(u("La Fecha de resolución judicial registrada no es Válida."), mkeFecResolJudic);
    // The combo's text is checked, so a court must be selected.
    if (basic::Trim(cboIdentifJuzgado->Text()).isEmpty())
        return Falla(u("Debe seleccionar la identificación del juzgado."), cboIdentifJuzgado);
    return true;
}

bool frmPerdidasExtraord::ValidaImportes()
{
    const QString a = basic::Trim(TxtValor[0]->Text());
    const QString b = basic::Trim(TxtValor[1]->Text());
    // When all three answers are "No", both amounts may be empty; otherwise one of them is
    // required.
    if (!TodosNo() && a.isEmpty() && b.isEmpty())
        return Falla(QStringLiteral("Registre uno de los dos importes."), TxtValor[0]);
    // Filling both amounts is refused, since only one is allowed.
    if (!a.isEmpty() && !b.isEmpty())
        return Falla(QStringLiteral("Registre solo uno de los dos importes."), TxtValor[0]);
    for (int i : { 0, 1 })
        if (!(i == 0 ? a : b).isEmpty() && basic::Val(i == 0 ? a : b) == 0)
            return Falla(QStringLiteral("El importe debe ser mayor a 0 ."), TxtValor[i]);
    return true;
}

bool frmPerdidasExtraord::ValidaDatos()
{
    const QString fecha = mkePerdidaExtraord->Text();
    // Only an incomplete date is rejected here; the range check follows.
    if (EstadoFecha(fecha) == Fecha::Incompleta)
        return Falla(u("Registre correctamente la fecha de pérdida extraordinaria."), mkePerdidaExtraord);
    if (!shared::goUtil.FechaEnRango(fecha, InicioPeriodo(), FinPeriodo()))
        return Falla(u("La Fecha de pérdida extraordinaria registrada no es Válida."), mkePerdidaExtraord);
    if (SinElegir(OptPerdidaExtraorIndem))
        return Falla(u("Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros."), nullptr);
    if (SinElegir(OptPerdExtraorHInutil))
        return Falla(u("Debe seleccionar si es un hecho delictuoso inútil de ejercitar acción judicial."), nullptr);
    // The judicial checks apply only when the court action was answered "No".
    if (OptPerdExtraorHInutil(0).Value() && !ValidaJudicial())
        return false;
    // The amounts are checked last, once every question has an answer.
    return ValidaImportes();
}

QWidget* frmPerdidasExtraord::FocoNuevo() const
{
    return mkePerdidaExtraord;
}

} // namespace annexes
