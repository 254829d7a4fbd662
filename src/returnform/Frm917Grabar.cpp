// The save command: checks, purges, and the writing of the whole return in one transaction.
// The purges empty boxes whose change handling recomputes others, and the box rows store what
// the window shows after that; so the window is changed inside the transaction and, when the
// database refuses anything, the transaction is rolled back and the boxes are put back as they
// were, without running their change handling again.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/RuntimeError.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Transaction.h"
#include "platform/win/MsgBox.h"
#include "shared/RespaldoFilas.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <functional>

namespace returnform
{

namespace
{

// Converts the UTF-8 literals so the Spanish messages keep their accented characters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// What a failed save puts back: every box's text and look, and the flags the handlers set.
struct Instantanea {
    // One box as it stood before the transaction: its text, whether it was enabled and locked, and
    // its background colour.
    struct Caja {
        QString texto;
        bool habilitada;
        bool bloqueada;
        QColor fondo;
    };
    // Pairs of box number and state, in txtValor's iteration order; the restore walks this same
    // list.
    std::vector<std::pair<int, Caja>> cajas;
    bool algunCambio = false;
    int estadoDecl = 0;
};

using Rangos = QList<std::pair<int, int>>;

} // namespace

// Runs the work and turns what it throws into a (number, description) pair, returning (0, empty)
// when nothing was thrown. JetError and RuntimeError keep their own numbers, and any other
// std::exception becomes -1 with its what() text read in the local 8-bit encoding.
std::pair<int, QString> Frm917::Intentar(const std::function<void()>& trabajo)
{
    try {
        trabajo();
    } catch (const jet::JetError& e) {
        return { e.number(), e.description() };
    } catch (const basic::RuntimeError& e) {
        return { e.number(), e.description() };
    } catch (const std::exception& e) {
        return { -1, QString::fromLocal8Bit(e.what()) };
    }
    return { 0, QString() };
}

namespace
{

// DET rows that the box assistants write themselves: the general delete keeps them.
const Rangos kRangosAsistentes = { { 202, 204 }, { 250, 264 }, { 318, 319 }, { 321, 324 }, { 395, 397 },
    { 495, 497 }, { 510, 554 }, { 555, 559 }, { 590, 590 }, { 594, 597 }, { 600, 600 }, { 601, 609 },
    { 611, 619 }, { 621, 629 }, { 631, 639 }, { 655, 659 }, { 694, 697 }, { 727, 743 }, { 744, 746 },
    { 861, 862 }, { 863, 864 }, { 865, 866 }, { 867, 868 }, { 881, 894 }, { 896, 897 }, { 898, 899 } };

// The ITF boxes that survive the delete of an ITF-only rectification.
const Rangos kRangosITF = { { 155, 165 }, { 565, 565 }, { 181, 181 } };

// "(Val(CASILLA) >= a AND Val(CASILLA) <= b) OR ..." over constant ranges.
QString CondicionRangos(const Rangos& rangos)
{
    // Builds one OR term per range and wraps them in parentheses, for example
    // {{565,565},{181,181}} gives "((Val(CASILLA) >= 565 AND Val(CASILLA) <= 565) OR (Val(CASILLA)
    // >= 181 AND Val(CASILLA) <= 181))". The bounds come from code, so they are formatted into the
    // SQL rather than bound.
    QStringList partes;
    for (const auto& [a, b] : rangos)
        partes << QStringLiteral("(Val(CASILLA) >= %1 AND Val(CASILLA) <= %2)").arg(a).arg(b);
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

// False when the named group is not in m_opciones or has no button at that index; otherwise the
// button's own value.
bool Frm917::Marcada(const char* arreglo, int indice) const
{
    auto* a = m_opciones.value(QString::fromLatin1(arreglo));
    const ui::OptionButton* o = a ? a->find(indice) : nullptr;
    return o && o->Value();
}

// The income-tax part is in scope: no rectification, or a rectification that covers it.
bool Frm917::RentaEnAlcance() const
{
    // True when option 0 of OptRectifica is set, or option 1 is set and ChkRenta is checked.
    return OptRectifica(0).Value() || (OptRectifica(1).Value() && ChkRenta->Value() == ui::vbChecked);
}

void Frm917::ConectarGrabar()
{
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    CmdCancelar->Click = [this] { CmdCancelar_Click(); };
    CmbRuc->Click = [this] { CmbRuc_Click(); };
    cboTipDocRepLegal->Click = [this] { cboTipDocRepLegal_Click(); };
}

// The save's whole flow: the checks, a snapshot of the boxes, then every write inside one
// transaction. The window is restored from the snapshot when the transaction fails.
bool Frm917::Grabar()
{
    setMousePointer(11);
    // The key is captured once, so BorrarTrabajo and GrabaActa use the same RUC and period
    // throughout this save.
    m_rucGrabar = RucClave();
    m_periodoGrabar = shared::gsPeriodo;

    // For a historic return only the order number is written, and the result is false whether or
    // not that write succeeds.
    if (bHistorico) {
        const auto [numero, descripcion] = Intentar([this] { GrabaNumeroOrden(); });
        if (numero != 0)
            MensajeFallo(kFalloGrabar, numero, descripcion);
        return false;
    }
    if (!ChequeosGrabar())
        return false;

    // The snapshot is taken after the checks pass and before PurgasGrabar empties boxes, so a
    // failed save can put back exactly what the user saw.
    Instantanea antes;
    for (const auto& [n, caja] : txtValor)
        antes.cajas.push_back({ n, { caja->Text(), caja->Enabled(), caja->Locked(), ColorFondo(*caja) } });
    antes.algunCambio = AlgunCambio;
    antes.estadoDecl = estado::giEstadoDecl;
    // Read before the purges change the window; after a commit it decides whether LimpiarAmazonia
    // runs.
    m_amazoniaOculta = AmazoniaOculta();

    // The purges run first so that the box rows written after them store the emptied boxes.
    // tx.commit is reached only when no step throws; otherwise the transaction is left without a
    // commit.
    const auto [numero, descripcion] = Intentar([this] {
        jet::Transaction tx(shared::db());
        PurgasGrabar();
        GrabaCabecera();
        BorrarDETGrabar();
        GrabaListaCasillas();
        GrabaRespuestas();
        GrabaActa();
        pGrabaAnexos();
        GrabaBalance();
        pGrabaDetalles();
        // Box 108 goes with the mining answer when the income-tax tab is off.
        if (!SSTab1->TabEnabled(2) && Marcada("OptMineria", 1)) {
            txtValor(108).setText(QString());
            // The mining detail rows and box 108's own row are removed after pGrabaDetalles, so
            // they do not survive in DET.
            BorrarDET({ { 861, 868 }, { 881, 894 }, { 896, 899 } });
            BorrarDET({ { 108, 108 } });
        }
        tx.commit();
    });

    if (numero != 0) {
        // Rolled back: put the boxes back without replaying their change handling.
        for (const auto& [n, c] : antes.cajas) {
            ui::TextBox& caja = txtValor(n);
            auto cambio = std::move(caja.Change);
            caja.Change = nullptr;
            caja.setText(c.texto);
            caja.Change = std::move(cambio);
            caja.setEnabled(c.habilitada);
            caja.setLocked(c.bloqueada);
            PintarFondo(caja, c.fondo);
        }
        AlgunCambio = antes.algunCambio;
        estado::giEstadoDecl = antes.estadoDecl;
        MensajeFallo(kFalloGrabar, numero, descripcion);
        return false;
    }

    // Committed: the window's own changes that the stored rows already reflect, and what the
    // assistants wrote is now part of the saved return.
    shared::OlvidarRespaldos();
    if (m_amazoniaOculta)
        LimpiarAmazonia();
    setMousePointer(0);
    Mens_OrdenPago();
    AlgunCambio = false;
    // Going by the two messages, a state of 3 means the return was stored with inconsistencies.
    // Either way the state becomes 1 once the message has been shown.
    if (estado::giEstadoDecl == 3)
        win::MsgBox(u("La infomación de la declaración fue grabada con inconsistencias. En estas condiciones "
                      "no podrá ser enviada a ZUVAN."),
            win::vbExclamation, Caption());
    else
        win::MsgBox(u("Toda la información de la declaración fue grabada satisfactoriamente."),
            win::vbInformation, Caption());
    estado::giEstadoDecl = 1;
    return true;
}

// Resets the pointer before showing the message, with the error number and description on their
// own lines.
void Frm917::MensajeFallo(const char* que, int numero, const QString& descripcion)
{
    setMousePointer(0);
    win::MsgBox(u(que) + QStringLiteral("\nError Número : ") + QString::number(numero) + QLatin1Char('\n')
            + descripcion,
        win::vbCritical, Caption());
}

// Always returns false, so a check can return its result directly. A negative tab4 leaves SSTab4
// alone, and a null foco leaves the focus where it is.
bool Frm917::ChequeoFalla(const QString& mensaje, int tab, int tab4, QWidget* foco)
{
    setMousePointer(0);
    win::MsgBox(mensaje, win::vbCritical, Caption());
    SSTab1->setTab(tab);
    if (tab4 >= 0)
        SSTab4->setTab(tab4);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

// Checks run in order and the first failure ends the save, after its tab is shown and its box
// focused.
bool Frm917::ChequeosGrabar()
{
    // A rectification outside the ITF locks the ITF question: it is not demanded then.
    const bool itfContestada
        = OptITF(0).Value() || OptITF(1).Value() || (!OptITF(0).Enabled() && !OptITF(1).Enabled());
    // These four checks apply only when iAccion is 0.
    if (iAccion == 0) {
        if (basic::Trim(basic::Left(CmbRuc->Text(), 11)).isEmpty())
            return ChequeoFalla(u("Debe seleccionar un Contribuyente."), 0, -1, CmbRuc);
        if (!itfContestada)
            return ChequeoFalla(
                u("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin "
                  "utilizar dinero en efectivo o Medios de Pago."),
                0, -1, nullptr);
        if (!OptPlan(1).Value() && !OptPlan(2).Value())
            return ChequeoFalla(u("Seleccione el Plan Contable utilizado."), 0, -1, nullptr);
        if (sPuedeRegistrar == QLatin1String("N"))
            return ChequeoFalla(u("La declaración que desea registrar ya existe, elija la opción modificar "
                                  "declaración o elija otro contribuyente."),
                0, -1, CmbRuc);
    }
    if (RentaEnAlcance()) {
        // A RUC is rejected when it fails either the check for document type "06" or ValidaRuc on
        // the trimmed text.
        auto rucMalo = [](const QString& t) {
            return !shared::ValidarNumeroDoc(QStringLiteral("06"), t)
                || !shared::goUtil.ValidaRuc(basic::Trim(t));
        };
        const QString contador = txtValor(208).Text();
        if (!basic::Trim(contador).isEmpty() && rucMalo(contador))
            return ChequeoFalla(u("El RUC del contador no es Válido."), 5, 0, &txtValor(208));
        const QString tipo = basic::Left(cboTipDocRepLegal->Text(), 2);
        const QString doc = txtValor(226).Text();
        if (tipo == QLatin1String("06") && !basic::Trim(doc).isEmpty() && rucMalo(doc))
            return ChequeoFalla(u("El RUC no es Válido."), 5, 0, &txtValor(226));
        // The length is taken untrimmed, so it must be exactly 8 characters. The box gets focus
        // only when it is enabled.
        if (tipo == QLatin1String("01") && doc.size() != 8)
            return ChequeoFalla(u("El DNI o LE debe ser de 8 dígitos."), 5, 0,
                txtValor(226).Enabled() ? &txtValor(226) : nullptr);
    }
    // Repeated for every iAccion, because the earlier ITF check runs only when iAccion is 0.
    if (!itfContestada)
        return ChequeoFalla(u("Debe indicar si tiene saldo por regularizar del ITF"), 0, -1, nullptr);
    if (OptRectifica(1).Value() && ChkRenta->Value() != ui::vbChecked && ChkITF->Value() != ui::vbChecked)
        return ChequeoFalla(u("Ingrese el concepto que está rectificando"), 0, -1, nullptr);
    return true;
}

// Keyed by sRuc and the global period rather than by the captured m_rucGrabar and m_periodoGrabar.
void Frm917::BorrarDET(const Rangos& rangos)
{
    shared::db().Execute(
        QStringLiteral("DELETE FROM DET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? "
                       "AND FORMULARIO = ? AND ")
            + CondicionRangos(rangos),
        { sRuc, shared::gsPeriodo, shared::gsFormulario });
}

// An empty casilla deletes every row of the table for this return. Otherwise it narrows the delete
// to one box, bound as an integer when casillaNumerica is set (for example "123" is bound as 123).
void Frm917::BorrarTrabajo(const QString& tabla, const QString& casilla, bool casillaNumerica)
{
    QString sql = QStringLiteral("DELETE FROM %1 WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND "
                                 "FORMULARIO = ?")
                      .arg(tabla);
    QList<basic::Variant> p { m_rucGrabar, m_periodoGrabar, shared::gsFormulario };
    if (!casilla.isEmpty()) {
        sql += QStringLiteral(" AND casilla = ?");
        p << (casillaNumerica ? basic::Variant(casilla.toInt()) : basic::Variant(casilla));
    }
    shared::db().Execute(sql, p);
}

void Frm917::PurgasGrabar()
{
    // Boxes missing from txtValor are skipped. Each setText goes through the box's change
    // handling, which can recompute other boxes.
    auto vaciar = [this](std::initializer_list<int> cajas) {
        for (int n : cajas)
            if (auto* c = txtValor.find(n))
                c->setText(QString());
    };
    // The condition text is formatted straight into the DELETE on TMPACTA.
    auto acta = [](const char* tipos) {
        shared::db().Execute(QStringLiteral("DELETE FROM TMPACTA WHERE %1").arg(QString::fromLatin1(tipos)));
    };
    const bool tab2 = SSTab1->TabEnabled(2);
    const bool tab3 = SSTab1->TabEnabled(3);
    const bool mineria = Marcada("OptMineria", 1);

    // With both tabs 2 and 3 off, or the second OptInafectacion option chosen, the income-tax
    // boxes, their DET rows and their working rows are cleared together.
    if ((!tab2 && !tab3) || Marcada("OptInafectacion", 1)) {
        vaciar({ 100, 101, 106, 107 });
        BorrarDET({ { 520, 554 } });
        vaciar({ 103, 105 });
        BorrarDET({ { 881, 894 }, { 896, 897 }, { 898, 899 }, { 861, 862 }, { 863, 864 }, { 865, 866 },
            { 867, 868 } });
        vaciar({ 108 });
        BorrarTrabajo(QStringLiteral("TMPF915DETVAR"), QStringLiteral("150"));
        vaciar({ 110, 113, 111 });
        BorrarTrabajo(QStringLiteral("TMPF947RTAFTEEXT"), QStringLiteral("123"), true);
        vaciar({ 123 });
        BorrarTrabajo(QStringLiteral("TMPF929CREDITOS"), QString());
        vaciar({ 136, 125, 134, 504 });
        BorrarDET({ { 202, 204 } });
        vaciar({ 127 });
        acta("TIPO_ASIST='4' or TIPO_ASIST='8'");
        vaciar({ 128, 130, 129, 124, 506, 131, 110, 610, 686 });
    }
    const bool hidro = !tab2 && Marcada("OptHidrocarburos", 1);
    const bool mina = !tab2 && mineria;
    // Runs once for hydrocarbons and once for mining, each only when tab 2 is off. Only the mining
    // pass also deletes DET 865–868.
    for (bool esMina : { false, true }) {
        if (!(esMina ? mina : hidro))
            continue;
        vaciar({ 100, 101, 103, 105, 106, 107, 120, 110, 113, 111, 108 });
        vaciar({ 686 });
        BorrarTrabajo(QStringLiteral("TMPF915DETVAR"), QStringLiteral("150"));
        BorrarTrabajo(QStringLiteral("TMPF929CREDITOS"), QStringLiteral("105"));
        BorrarDET({ { 520, 554 } });
        BorrarDET({ { 727, 746 } });
        BorrarDET({ { 590, 590 }, { 600, 600 } });
        Rangos r { { 881, 894 }, { 896, 897 }, { 898, 899 }, { 861, 862 }, { 863, 864 } };
        if (esMina)
            r << std::pair { 865, 866 } << std::pair { 867, 868 };
        BorrarDET(r);
        vaciar({ 108, 110, 610 });
    }
    // With tab 3 off and mining chosen, the credit boxes go with their TMPF929CREDITOS rows (136,
    // 125, 129) and the TMPACTA rows of types 4, 8 and 9.
    if (!tab3 && mineria) {
        vaciar({ 123, 136, 134, 126, 125, 504, 127, 128, 130, 124, 129, 506, 131, 279 });
        for (const char* c : { "136", "125", "129" })
            BorrarTrabajo(QStringLiteral("TMPF929CREDITOS"), QString::fromLatin1(c));
        acta("TIPO_ASIST='4'");
        acta("TIPO_ASIST='8'");
        acta("TIPO_ASIST='9'");
        BorrarTrabajo(QStringLiteral("TMPF947RTAFTEEXT"), QStringLiteral("123"), true);
        for (int n : { 202, 203, 204 })
            BorrarDET({ { n, n } });
    }
    // Donations answered "No", now or earlier in this window: the register's detail boxes go
    // with the working rows the answer removed.
    if (Marcada("OptDonaciones", 0) || m_donacionesVaciadas)
        BorrarDET({ { 250, 264 }, { 510, 519 } });
    // An empty box 278 also drops its TMPF923REOEMP working rows.
    if (txtValor(278).Text().isEmpty()) {
        BorrarTrabajo(QStringLiteral("TMPF923REOEMP"), QStringLiteral("278"));
        txtValor(278).setText(QString());
    }
}

// The general delete of the box rows, and the narrower one of an ITF-only rectification.
void Frm917::BorrarDETGrabar()
{
    // The NOT keeps the rows that the assistants write. For a rectification without ChkRenta, the
    // second delete also removes every row outside the ITF ranges: box 520 survives the first
    // delete but not the second, while box 160 survives both.
    const QString base
        = QStringLiteral("DELETE FROM DET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? "
                         "AND FORMULARIO = ? AND NOT ");
    const QList<basic::Variant> clave { sRuc, shared::gsPeriodo, shared::gsFormulario };
    shared::db().Execute(base + CondicionRangos(kRangosAsistentes), clave);
    if (OptRectifica(1).Value() && ChkRenta->Value() != ui::vbChecked)
        shared::db().Execute(base + CondicionRangos(kRangosITF), clave);
}

} // namespace returnform
