#include "assistants/frmAdicDeducOtros.h"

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

// Display pattern for the limit and the excess.
const QString kFigura = QStringLiteral("####,###,##0");
// Display pattern for the line's bases and addition.
const QString kBase = QStringLiteral("###,###,###,##0");

// The figures of each mode: detail box of each row and its caption.
struct Modo {
    // The line box whose detail cells hold the four figures.
    int padre;
    int cajas[4];
    const char* captions[4];
};
// The captions are in UTF-8 and go through QString::fromUtf8 when shown.
const Modo k540 { 540, { 696, 697, 698, 699 },
    { "Ingresos Brutos", "Gastos de Representación", "Límite del 0.5% o 40 UIT", "Exceso al límite" } };
const Modo k731 { 731, { 692, 693, 694, 695 },
    { "Ingresos Netos", "Gastos de Recreativos", "Límite del 0.5% o 40 UIT", "Exceso al límite" } };

// A figure as the limit reads it: its whole number, an empty text counting 0.
double Numero(const QString& texto)
{
    // An empty text formats to nothing, and Val reads that as 0.
    return basic::Val(basic::Format(basic::Variant(texto), QStringLiteral("############")));
}

} // namespace

frmAdicDeducOtros::frmAdicDeducOtros(QWidget* parent)
    : ui::Form(parent)
    , txtmonto1(QStringLiteral("txtmonto1"))
    , lblEti(QStringLiteral("lblEti"))
    , lblcosto(QStringLiteral("lblcosto"))
    , txtmonto(QStringLiteral("txtmonto"))
    , Label1(QStringLiteral("Label1"))
    , ChkElegir(QStringLiteral("ChkElegir"))
{
    construir();
}

void frmAdicDeducOtros::construir()
{
    setCaption(QStringLiteral("Adiciones y Deducciones"));
    setControlBox(false);
    lblBienes = EtiquetaDescripcion(this);

    auto* arriba = new ui::Frame(this);
    auto* ga = new QGridLayout(arriba);
    // Rows are numbered 1 to 4 so that the indexes match Celda and the cajas of Modo.
    for (int k = 1; k <= 4; ++k) {
        lblEti.add(k, Etiqueta(arriba, QString()));
        lblcosto.add(k, Etiqueta(arriba, QString()));
        auto* t = CajaMonto(arriba);
        txtmonto1.add(k, t);
        ga->addWidget(&lblEti(k), k, 0);
        ga->addWidget(&lblcosto(k), k, 1);
        ga->addWidget(t, k, 2);
        PrepararCajaMonto(*t, { QStringLiteral("###########0"), 13, QStringLiteral("#,###,###,##0"), 13 });
        t->setPasteGuard(false);
    }
    // The limit and the excess are always computed, so they are painted in the button colour.
    for (int k : { 3, 4 })
        Pintar(txtmonto1(k), ColorBoton());

    fraDeduccion = MarcoLinea(this, Label1, txtmonto, ChkElegir);
    // The accounting and tax bases are always filled by Recalcular, never typed.
    for (int i : { 0, 1 })
        txtmonto(i).setEnabled(false);

    auto* botones = FilaBotones(this, CmdGrabar, cmdCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblBienes);
    l->addWidget(arriba);
    l->addWidget(fraDeduccion);
    l->addLayout(botones);

    // A change in any of the four figures recomputes the limit, the excess and the line.
    txtmonto1.on(&ui::TextBox::Change, [this](int) { Recalcular(); });
    txtmonto1(2).DblClick = [this] {
        if (Modo540() || !TipoParaMeses(sTipo, Caption()))
            return;
        const basic::Variant r = shared::AbrirDetalle(sRuc, iAccion, QStringLiteral("frmExesoRem"), QString(),
            sCasilla, bHistorico, sCorrel, { basic::Variant(QStringLiteral("103")), basic::Variant(sTipo) });
        // An empty or null result clears the expense. A Tab is then sent from the box after events
        // are pumped twice.
        txtmonto1(2).setText(r.isEmpty() || r.isNull() ? QString() : basic::CStr(r));
        ui::DoEvents();
        ui::DoEvents();
        shared::EnviarTab(QStringLiteral("TAB"), &txtmonto1(2));
    };
    txtmonto.on(&ui::TextBox::Change, [this](int) {
        if (ChkElegir(0).Value() != ui::vbChecked && ChkElegir(1).Value() != ui::vbChecked
            && txtmonto(0).Text().isEmpty() && txtmonto(1).Text().isEmpty())
            txtmonto(2).setText(QString());
    });
    ChkElegir.on(&ui::CheckBox::Click, [this](int i) { ChkElegir_Click(i); });
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCancelar->Click = [this] {
        sTotal = basic::Trim(TotIni).isEmpty() ? QString() : SinSigno(TotIni);
        Unload();
    };
}

bool frmAdicDeducOtros::Modo540() const
{
    return sCasilla == QLatin1String("540");
}

QString& frmAdicDeducOtros::Celda(int k) const
{
    // Returns a reference, so an assignment through Celda changes the return's cell itself. k must
    // be 1 to 4, since it indexes cajas[k - 1].
    const Modo& m = Modo540() ? k540 : k731;
    return CeldaDetalle2(m.padre, m.cajas[k - 1]);
}

void frmAdicDeducOtros::Form_QueryUnload(int& cancel, int unloadMode)
{
    CerrarComoCancelar(cancel, unloadMode, cmdCancelar->Click);
}

void frmAdicDeducOtros::Form_Load()
{
    const Modo& m = Modo540() ? k540 : k731;
    txtmonto1(2).setLocked(true);
    for (int k = 1; k <= 4; ++k) {
        lblEti(k).setCaption(QString::number(m.cajas[k - 1]));
        lblcosto(k).setCaption(QString::fromUtf8(m.captions[k - 1]));
    }
    // When the income cell is empty, the income proposed by the opener is used.
    txtmonto1(1).setText(Celda(1).isEmpty() ? sCas100 : Celda(1));
    for (int k = 2; k <= 4; ++k)
        txtmonto1(k).setText(Celda(k));
    if (Modo540()) {
        txtmonto1(2).setLocked(false);
        Pintar(txtmonto1(2), ColorBlanco());
    } else {
        Pintar(txtmonto1(2), ColorCian());
    }
    lblBienes->setCaption(sEtiqueta);

    PrepararCajaMonto(txtmonto(2),
        { QStringLiteral("#########0"), 10,
            Modo540() ? QStringLiteral("#,###,###,##0") : QStringLiteral("#,###,###,###"), 13 });
    // The stored row is loaded after the figures, so the stored bases and addition are what the
    // line boxes end up showing.
    CargaAdicDeduc();
}

void frmAdicDeducOtros::CargaAdicDeduc()
{
    LineaAdicDeduc linea;
    if (!LeerAdicDeduc(ClaveAdicDeduc(sRuc, sNumAnexo, sCasilla), linea))
        return;
    MarcarTipo(ChkElegir, linea.tipo);
    txtmonto(0).setText(linea.contable);
    txtmonto(1).setText(linea.tributaria);
    // A blank stored addition is shown as "0".
    txtmonto(2).setText(basic::Trim(linea.monto).isEmpty() ? QStringLiteral("0") : linea.monto);
}

void frmAdicDeducOtros::Recalcular()
{
    // With both income and expense blank, everything computed is cleared rather than shown as
    // zero.
    if (basic::Trim(txtmonto1(1).Text()).isEmpty() && basic::Trim(txtmonto1(2).Text()).isEmpty()) {
        for (int k : { 3, 4 })
            txtmonto1(k).setText(QString());
        for (int i = 0; i < 3; ++i)
            txtmonto(i).setText(QString());
        return;
    }
    const double gasto = Numero(txtmonto1(2).Text());
    const double ingreso = Numero(txtmonto1(1).Text());
    // Worked example: an income of 10,000,000 gives 50,000. With uit at 4,600 the cap is 184,000,
    // so the limit stays 50,000. An expense of 80,000 then leaves an excess of 30,000.
    double limite = 0.005 * ingreso;
    const double tope = 40 * basic::Val(uit);
    if (tope < limite)
        limite = tope;
    // The limit is kept whole for the excess; only what is shown is rounded.
    const double exceso = gasto - limite > 0 ? gasto - limite : 0;
    txtmonto1(3).setText(basic::Format(basic::Variant(limite), kFigura));
    // When there is no excess, "0" is shown instead of a formatted value.
    txtmonto1(4).setText(exceso > 0 ? basic::Format(basic::Variant(exceso), kFigura) : QStringLiteral("0"));
    txtmonto(0).setText(basic::Format(basic::Variant(gasto), kBase));
    // The tax base is the expense less the excess as shown: 80,000 - 30,000 gives 50,000, the
    // limit.
    txtmonto(1).setText(basic::Format(basic::Variant(std::abs(gasto - Numero(txtmonto1(4).Text()))), kBase));
    txtmonto(2).setText(basic::Format(basic::Variant(exceso), kBase));
}

void frmAdicDeducOtros::ChkElegir_Click(int index)
{
    // Only ticking a box acts. Unticking leaves sTipo unchanged.
    if (m_desmarcando || ChkElegir(index).Value() != ui::vbChecked)
        return;
    m_desmarcando = true;
    ChkElegir(1 - index).setValue(ui::vbUnchecked);
    m_desmarcando = false;
    // Ticking a box also sets sTipo at once, so a double-click on the expense opens the months of
    // the new kind.
    sTipo = index == 0 ? QStringLiteral("T") : QStringLiteral("P");
}

bool frmAdicDeducOtros::Revisar()
{
    const auto vacia = [this](int k) { return basic::Trim(txtmonto1(k).Text()).isEmpty(); };
    const auto refuso = [this](const char* texto) {
        win::MsgBox(QString::fromUtf8(texto), win::vbExclamation | win::vbOKOnly, Caption());
        return false;
    };
    // In mode 540 the income message speaks of gross expenses, as the code has it.
    if (vacia(1))
        return refuso(Modo540() ? "Debe ingresar los gastos brutos" : "Debe ingresar los ingresos brutos");
    if (vacia(2))
        return refuso(Modo540() ? "Debe ingresar los gastos de representación"
                                : "Debe ingresar los gastos recreativos");
    const bool tipo = ChkElegir(0).Value() == ui::vbChecked || ChkElegir(1).Value() == ui::vbChecked;
    bool algunaBase = false;
    for (int i = 0; i < 3; ++i)
        algunaBase = algunaBase || !txtmonto(i).Text().isEmpty();
    // Once the figures are entered, Recalcular has filled the bases, so in practice a kind is
    // required.
    if (!tipo && algunaBase)
        return refuso("Si ha ingresado algun monto debe elegir entre Temporal o Permanente");
    return true;
}

void frmAdicDeducOtros::Grabar()
{
    const QList<basic::Variant> clave = ClaveAdicDeduc(sRuc, sNumAnexo, sCasilla);
    // With no kind ticked the line is stored with an empty kind.
    const QString tipo = ChkElegir(0).Value() == ui::vbChecked ? QStringLiteral("T")
        : ChkElegir(1).Value() == ui::vbChecked                ? QStringLiteral("P")
                                                               : QString();
    // The line's monthly rows take the kind with it.
    GrabarAdicDeduc(
        clave, { tipo, txtmonto(0).Text(), txtmonto(1).Text(), txtmonto(2).Text() }, [&](jet::Database& db) {
            // The parameters are sTipo followed by clave, so clave must list its values in the
            // order of the remaining placeholders. Only rows with Semana=0 are re-tagged.
            db.Execute(QStringLiteral("UPDATE TMPF945DETBAS SET tipo=? WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND "
                                      "PERIODO=? AND FORMULARIO=? AND CAS_ADI=? AND CAS_DET=? AND Semana=0"),
                QList<basic::Variant>({ sTipo }) + clave);
        });
}

void frmAdicDeducOtros::GrabaAdicDeduc()
{
    if (!shared::IntentarSQL([this] { Grabar(); }))
        return;
    // The cells change only after the transaction succeeds. When it fails the dialog stays open
    // and the return data is untouched.
    for (int k = 1; k <= 4; ++k)
        Celda(k) = txtmonto1(k).Text();
    sTotal = txtmonto(2).Text();
    Unload();
}

void frmAdicDeducOtros::CmdGrabar_Click()
{
    // When no kind is ticked and all seven boxes are blank, Revisar is skipped and the line is
    // saved empty.
    bool todoVacio = ChkElegir(0).Value() != ui::vbChecked && ChkElegir(1).Value() != ui::vbChecked;
    for (int k = 1; k <= 4; ++k)
        todoVacio = todoVacio && basic::Trim(txtmonto1(k).Text()).isEmpty();
    for (int i = 0; i < 3; ++i)
        todoVacio = todoVacio && basic::Trim(txtmonto(i).Text()).isEmpty();
    if (!todoVacio && !Revisar())
        return;
    // sTipo is refreshed from the boxes before saving, because Grabar's update of the monthly rows
    // reads it.
    if (ChkElegir(0).Value() == ui::vbChecked)
        sTipo = QStringLiteral("T");
    else if (ChkElegir(1).Value() == ui::vbChecked)
        sTipo = QStringLiteral("P");
    GrabaAdicDeduc();
}

} // namespace assistants
