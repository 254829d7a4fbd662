#include "assistants/frmAdicDeduc.h"

#include "assistants/CajaMonto.h"
#include "assistants/PiezasAsistente.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/EnviarTab.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace assistants
{

namespace
{

// Plain-digit pattern, so that Val can read a figure that was entered with separators.
const QString kPlano = QStringLiteral("#########0");

QString Plano(const QString& texto)
{
    // An empty box stays empty, which lets CalcularMonto tell a base that was never entered apart
    // from a zero.
    return texto.isEmpty() ? QString() : basic::Format(basic::Variant(texto), kPlano);
}

// Uses a pattern with no forced digit, so a zero and an empty text both read as 0.
bool Cero(const QString& texto)
{
    return basic::Val(basic::Format(basic::Variant(texto), QStringLiteral("##########"))) == 0;
}

} // namespace

frmAdicDeduc::frmAdicDeduc(QWidget* parent)
    : ui::Form(parent)
    , TxtMonto(QStringLiteral("TxtMonto"))
    , Label1(QStringLiteral("Label1"))
    , ChkElegir(QStringLiteral("ChkElegir"))
{
    // The control arrays are named before construir adds their members and wires them.
    construir();
}

void frmAdicDeduc::construir()
{
    setCaption(QStringLiteral("Adiciones y Deducciones"));
    setControlBox(false);
    lblBienes = EtiquetaDescripcion(this);

    fraDeduccion = MarcoLinea(this, Label1, TxtMonto, ChkElegir);

    auto* botones = FilaBotones(this, CmdGrabar, cmdCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblBienes);
    l->addWidget(fraDeduccion);
    l->addLayout(botones);

    TxtMonto.on(&ui::TextBox::Change, [this](int) { TxtMonto_Change(); });
    TxtMonto.on(&ui::TextBox::DblClick, [this](int i) { TxtMonto_DblClick(i); });
    ChkElegir.on(&ui::CheckBox::Click, [this](int i) { ChkElegir_Click(i); });
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCancelar->Click = [this] {
        // The line keeps the amount it came in with, and a blank TotIni gives back "" rather than
        // a reformatted zero.
        sTotal = basic::Trim(TotIni).isEmpty() ? QString() : SinSigno(TotIni);
        Unload();
    };
}

bool frmAdicDeduc::LineaMensual() const
{
    // Box 103 only; box 105 has no monthly lines.
    return basic::Trim(sNumAnexo) == QLatin1String("103")
        && (sCasilla == QLatin1String("539") || sCasilla == QLatin1String("731"));
}

QString frmAdicDeduc::CalcularMonto() const
{
    // Both bases are read as plain digits so that Val sees whole numbers.
    const QString a = Plano(TxtMonto(0).Text());
    const QString b = Plano(TxtMonto(1).Text());
    if (!a.isEmpty() && !b.isEmpty())
        return basic::Format(
            basic::Variant(std::abs(basic::Val(a) - basic::Val(b))), QStringLiteral("#,###,###,##0"));
    // With one base only, that base is returned in plain digits and without separators. With
    // neither, the result is empty.
    return a.isEmpty() ? b : a;
}

void frmAdicDeduc::Form_QueryUnload(int& cancel, int unloadMode)
{
    CerrarComoCancelar(cancel, unloadMode, cmdCancelar->Click);
}

void frmAdicDeduc::Form_Load()
{
    const QString anexo = basic::Trim(sNumAnexo);
    // Any other box keeps the generic caption that construir set.
    if (anexo == QLatin1String("103")) {
        setCaption(QStringLiteral("Adiciones - Asistente Casilla ") + sNumAnexo);
        Label1(2).setCaption(QStringLiteral("MONTO ADICION"));
    } else if (anexo == QLatin1String("105")) {
        setCaption(QStringLiteral("Deducciones - Asistente Casilla ") + sNumAnexo);
        Label1(2).setCaption(QStringLiteral("MONTO DEDUCCION"));
    }
    lblBienes->setCaption(sTipoAdicDeduc);

    // The accounting base (and the amount) of a monthly-base line show no zero.
    const QString vistaMensual = QStringLiteral("#,###,###,###");
    const QString vista = QStringLiteral("#,###,###,##0");
    // The accounting base always hides a zero. The amount hides it only on a monthly line, where
    // an empty monthly total has to show blank.
    for (int i = 0; i < 3; ++i)
        PrepararCajaMonto(
            TxtMonto(i), { kPlano, 10, (i == 0 || (i == 2 && LineaMensual())) ? vistaMensual : vista, 13 });
    TxtMonto(2).setPasteGuard(true);
    if (LineaMensual()) {
        // Only the monthly bases fill this line's accounting base.
        TxtMonto(0).setLocked(true);
        Pintar(TxtMonto(0), ColorCian());
    }

    // The stored row is loaded after the boxes have their formats, so its texts are shown in those
    // formats.
    CargaAdicDeduc();
    // History mode still loads the line but hides Aceptar and disables the whole line frame.
    if (bHistorico) {
        CmdGrabar->hide();
        fraDeduccion->setEnabled(false);
    }
    HelpContextID = 1069;
    if (sCasilla == QLatin1String("731"))
        ChkElegir(0).setEnabled(false);
}

void frmAdicDeduc::CargaAdicDeduc()
{
    LineaAdicDeduc linea;
    // When no row is stored, every box stays empty and no kind is ticked.
    if (!LeerAdicDeduc(ClaveAdicDeduc(sRuc, sNumAnexo, sCasilla), linea))
        return;
    MarcarTipo(ChkElegir, linea.tipo);
    TxtMonto(0).setText(linea.contable);
    TxtMonto(1).setText(linea.tributaria);
    TxtMonto(2).setText(linea.monto);
}

void frmAdicDeduc::ChkElegir_Click(int index)
{
    // Setting the other box below raises its own Click. The flag makes that nested call return at
    // once, so the clicked box's handling runs only once.
    if (m_desmarcando)
        return;
    // 0 is Temporal and 1 is Permanente, so the other box is 1 - index.
    const int otro = 1 - index;
    ui::TextBox& contable = TxtMonto(0);
    const bool mensual = LineaMensual();
    if (ChkElegir(otro).Value() == ui::vbChecked) {
        // Unticking the other kind runs none of its own handling.
        m_desmarcando = true;
        ChkElegir(otro).setValue(ui::vbUnchecked);
        m_desmarcando = false;
        if (mensual) {
            // On a monthly line, Temporal keeps the accounting base locked (it comes from the
            // months), while Permanente unlocks it here before the branch below locks it again.
            contable.setLocked(index == 0);
            Pintar(contable, index == 0 ? ColorCian() : ColorBlanco());
        }
        // This is overwritten below whenever the clicked box ends up ticked.
        sTipo = index == 0 ? QStringLiteral("P") : QStringLiteral("T");
    }
    // Unticking the only ticked box changes nothing else: the boxes keep their texts.
    if (ChkElegir(index).Value() != ui::vbChecked)
        return;

    if (index == 1) {
        // Permanente carries no accounting base: the base is cleared and greyed, and the amount
        // follows the tax base.
        contable.setText(QString());
        Pintar(contable, ColorBoton());
        contable.setEnabled(false);
        TxtMonto(2).setText(contable.Text());
        // A monthly line keeps its accounting base enabled but locked. Its months of the Temporal
        // kind are deleted at once, outside the Aceptar transaction.
        if (mensual) {
            Pintar(contable, ColorCian());
            contable.setLocked(true);
            contable.setEnabled(true);
            TxtMonto(1).setEnabled(true);
            Pintar(TxtMonto(1), ColorBlanco());
            TxtMonto(1).setLocked(false);
            BorraBaseMensual(QStringLiteral("T"));
        }
        sTipo = QStringLiteral("P");
    } else {
        // Temporal re-enables the accounting base and recomputes the amount from both bases.
        Pintar(contable, ColorBlanco());
        contable.setEnabled(true);
        TxtMonto(2).setText(CalcularMonto());
        // On a monthly line the accounting base is emptied so that it can be refilled from the
        // Permanente months. The stored Permanente months are deleted right away.
        if (mensual) {
            Pintar(contable, ColorCian());
            contable.setLocked(true);
            contable.setEnabled(true);
            contable.setText(QString());
            BorraBaseMensual(QStringLiteral("P"));
        }
        sTipo = QStringLiteral("T");
    }
}

void frmAdicDeduc::TxtMonto_Change()
{
    // Fires for a change in any of the three boxes, the amount included.
    if (ChkElegir(0).Value() == ui::vbChecked) {
        TxtMonto(2).setText(CalcularMonto());
    } else if (ChkElegir(1).Value() == ui::vbChecked) {
        Pintar(TxtMonto(0), ColorBlanco());
        TxtMonto(2).setText(CalcularMonto());
        if (LineaMensual()) {
            Pintar(TxtMonto(0), ColorCian());
            TxtMonto(0).setLocked(true);
        }
    } else if (TxtMonto(0).Text().isEmpty() && TxtMonto(1).Text().isEmpty()) {
        TxtMonto(2).setText(QString());
    }
}

void frmAdicDeduc::TxtMonto_DblClick(int index)
{
    // Only the accounting base of a monthly line opens the months, and only when TipoParaMeses
    // accepts the current kind.
    if (index != 0 || !LineaMensual() || !TipoParaMeses(sTipo, Caption()))
        return;
    const basic::Variant r = shared::AbrirDetalle(sRuc, iAccion, QStringLiteral("frmExesoRem"), QString(),
        sCasilla, bHistorico, sCorrel, { basic::Variant(QStringLiteral("103")), basic::Variant(sTipo) });
    // An empty or null result from the months dialog clears the base.
    TxtMonto(0).setText(r.isEmpty() || r.isNull() ? QString() : basic::CStr(r));
    ui::DoEvents();
    ui::DoEvents();
    // Pending events are pumped twice before a Tab is sent from the base box.
    shared::EnviarTab(QStringLiteral("TAB"), &TxtMonto(0));
}

void frmAdicDeduc::BorraBaseMensual(const QString& tipo)
{
    (void)shared::EjecutarSQL(
        QStringLiteral("DELETE FROM TMPF945DETBAS WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND "
                       "PERIODO=? AND FORMULARIO=? AND CAS_ADI=? AND CAS_DET=? AND tipo=?"),
        { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario, QStringLiteral("103"), sCasilla,
            tipo });
}

void frmAdicDeduc::Avisar(const QString& texto)
{
    win::MsgBox(texto, win::vbExclamation | win::vbOKOnly, Caption());
}

// The checks of Aceptar, in their order; false when one refused the line.
bool frmAdicDeduc::Revisar()
{
    const QString x = basic::Trim(sNumAnexo) == QLatin1String("103") ? QString::fromUtf8("Adición")
                                                                     : QString::fromUtf8("Deducción");
    const QString contable = TxtMonto(0).Text();
    const QString tributaria = TxtMonto(1).Text();
    const QString monto = TxtMonto(2).Text();
    const bool temporal = ChkElegir(0).Value() == ui::vbChecked;
    const bool permanente = ChkElegir(1).Value() == ui::vbChecked;
    const auto refuso = [this](const QString& texto) {
        Avisar(texto);
        return false;
    };
    // With no kind ticked the line is accepted only if all three boxes are empty, and it is then
    // saved as an empty line.
    if (!temporal && !permanente) {
        if (!contable.isEmpty() || !tributaria.isEmpty() || !monto.isEmpty())
            return refuso(
                QStringLiteral("Si ha ingresado algun monto debe elegir entre Temporal o Permanente"));
        return true;
    }
    if (temporal) {
        if (contable.isEmpty())
            return LineaMensual() || refuso(QStringLiteral("Debe ingresar Base Contable"));
        if (tributaria.isEmpty())
            return refuso(QStringLiteral("Debe ingresar Base Tributaria"));
        // Temporal is refused when both bases read zero, even if the amount box shows text.
        if (monto.isEmpty() || (Cero(contable) && Cero(tributaria)))
            return refuso(QStringLiteral("Monto ") + x + QStringLiteral(" debe ser mayor a Cero"));
        return true;
    }
    if (tributaria.isEmpty())
        return refuso(QStringLiteral("Debe ingresar Base Tributaria"));
    if (monto.isEmpty())
        return refuso(QStringLiteral("No se ha registrado Monto ") + x);
    if (Cero(monto))
        return refuso(QStringLiteral("Monto ") + x + QStringLiteral(" debe ser mayor a 0"));
    // The tax base must be above zero, except on a monthly line.
    if (Cero(tributaria) && !LineaMensual())
        return refuso(QStringLiteral("Monto Tributario debe ser mayor a 0"));
    return true;
}

void frmAdicDeduc::GrabaAdicDeduc()
{
    // Revisar lets an unticked kind through only when every box is empty. That case is stored as
    // "P".
    GrabarAdicDeduc(ClaveAdicDeduc(sRuc, sNumAnexo, sCasilla),
        { ChkElegir(0).Value() == ui::vbChecked ? QStringLiteral("T") : QStringLiteral("P"),
            TxtMonto(0).Text(), TxtMonto(1).Text(), TxtMonto(2).Text() });
}

void frmAdicDeduc::CmdGrabar_Click()
{
    if (!Revisar())
        return;
    // When IntentarSQL reports a failure the dialog stays open and sTotal is left unchanged.
    if (!shared::IntentarSQL([this] { GrabaAdicDeduc(); }))
        return;
    // sTotal takes the amount exactly as displayed, separators included.
    sTotal = TxtMonto(2).Text();
    Unload();
}

} // namespace assistants
