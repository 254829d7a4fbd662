/*
 * Builds the kit test form: every control is placed with Move in twips. The three amount boxes and
 * the two option buttons are registered in ControlArrays under their own keys, so tests reach them
 * as txtValor(113) or OptRectifica(1). Controls get object names so that failures name them. Each
 * control event is hooked to append one entry to `log`. OK and Cancel close the form with Unload,
 * and OK first copies box 113 into sTotal.
 */
#include "KitTestForm.h"

using namespace ui;

namespace
{
// keyName("txtValor", 113) gives "txtValor(113)"; a negative index gives the bare name.
QString keyName(const char* control, int index)
{
    return index < 0 ? QString::fromLatin1(control)
                     : QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}
} // namespace

KitTestForm::KitTestForm(QWidget* parent)
    : Form(parent)
{
    setCaption(QStringLiteral(" Kit de controles"));
    Move(0, 0, 9000, 6600);

    fraBoxes = new Frame(this);
    fraBoxes->setCaption(QStringLiteral("Casillas"));
    fraBoxes->Move(120, 120, 4200, 2300);
    // The box numbers are the array keys, so txtValor(113) is the third box, not index 113 of a
    // list.
    const int boxes[] = { 103, 105, 113 };
    for (int i = 0; i < 3; ++i) {
        auto* lbl = new Label(fraBoxes);
        lbl->setCaption(QStringLiteral("Casilla %1").arg(boxes[i]));
        // Rows are 420 twips apart, and each label sits 30 twips below its box. For i = 2, the
        // label top is 1170 and the box top is 1140.
        lbl->Move(150, 330 + i * 420, 1400, 300);
        auto* box = new TextBox(fraBoxes);
        box->Move(1650, 300 + i * 420, 2300, 330);
        box->setAlignment(Qt::AlignRight);
        txtValor.add(boxes[i], box);
    }
    txtNombre = new TextBox(fraBoxes);
    txtNombre->Move(150, 1560, 3800, 330);

    fraRectifica = new Frame(this);
    fraRectifica->setCaption(QStringLiteral("Rectificatoria"));
    fraRectifica->Move(4500, 120, 4300, 900);
    for (int i = 0; i < 2; ++i) {
        // Both options share fraRectifica as their container, so choosing one clears the other.
        // Key 0 is "Sí" and key 1 is "No".
        auto* opt = new OptionButton(fraRectifica);
        opt->setCaption(i == 0 ? QStringLiteral("Sí") : QStringLiteral("No"));
        opt->Move(300 + i * 1800, 360, 1500, 330);
        OptRectifica.add(i, opt);
    }

    chkAnexos = new CheckBox(this);
    chkAnexos->setCaption(QStringLiteral("Con Anexos"));
    chkAnexos->Move(4500, 1140, 3000, 330);

    cboBanco = new ComboBox(this);
    cboBanco->Move(4500, 1560, 4300, 330);

    mkeFecha = new MaskedEdit(this);
    mkeFecha->Move(4500, 2000, 1600, 330);

    // Fifteen tabs, captioned "Anexo 1" to "Anexo 15" below.
    SSTab1 = new TabStrip(this, 15, 5);
    for (int i = 0; i < 15; ++i)
        SSTab1->setTabCaption(i, QStringLiteral("Anexo %1").arg(i + 1));
    SSTab1->Move(120, 2600, 8700, 2900);
    // A second tab strip nested on the first page.
    auto* inner = new TabStrip(SSTab1->page(0), 2);
    inner->setTabCaption(0, QStringLiteral("Detalle"));
    inner->setTabCaption(1, QStringLiteral("Resumen"));
    inner->Move(120, 120, 4000, 1200);

    lblAyuda = new Label(this);
    lblAyuda->setCaption(QStringLiteral("Anotar los importes en nuevos soles sin considerar céntimos."));
    lblAyuda->Move(120, 5700, 5800, 300);

    linSeparador = new Line(this);
    linSeparador->setPoints(120, 5580, 8820, 5580);

    cmdAceptar = new CommandButton(this);
    cmdAceptar->setCaption(QStringLiteral("&Aceptar"));
    // Enter in the form clicks the default button, and Escape clicks the cancel button below.
    cmdAceptar->setDefault(true);
    cmdAceptar->Move(6000, 5900, 1300, 420);
    cmdCancelar = new CommandButton(this);
    cmdCancelar->setCaption(QStringLiteral("&Cancelar"));
    cmdCancelar->setCancel(true);
    cmdCancelar->Move(7450, 5900, 1300, 420);

    // Named as the controls they stand for, so that failures name them too.
    const std::pair<QWidget*, const char*> nombres[] = { { fraBoxes, "fraBoxes" }, { txtNombre, "txtNombre" },
        { fraRectifica, "fraRectifica" }, { chkAnexos, "chkAnexos" }, { cboBanco, "cboBanco" },
        { mkeFecha, "mkeFecha" }, { SSTab1, "SSTab1" }, { lblAyuda, "lblAyuda" },
        { cmdAceptar, "cmdAceptar" }, { cmdCancelar, "cmdCancelar" } };
    for (auto [w, n] : nombres)
        w->setObjectName(QString::fromLatin1(n));

    // The event log.
    txtValor.on(&TextBox::Change, [this](int i) { log << keyName("txtValor", i) + ".Change"; });
    txtValor.on(&TextBox::GotFocus, [this](int i) { log << keyName("txtValor", i) + ".GotFocus"; });
    txtValor.on(&TextBox::LostFocus, [this](int i) { log << keyName("txtValor", i) + ".LostFocus"; });
    // Logs, for example, "txtValor(103).KeyDown(13,0)" for Enter with no shift keys.
    txtValor.on(&TextBox::KeyDown, [this](int i, int& code, int shift) {
        log << keyName("txtValor", i) + QStringLiteral(".KeyDown(%1,%2)").arg(code).arg(shift);
    });
    txtNombre->Change = [this] { log << "txtNombre.Change"; };
    OptRectifica.on(&OptionButton::Click, [this](int i) { log << keyName("OptRectifica", i) + ".Click"; });
    chkAnexos->Click = [this] { log << QStringLiteral("chkAnexos.Click(%1)").arg(chkAnexos->Value()); };
    cboBanco->Click = [this] { log << QStringLiteral("cboBanco.Click(%1)").arg(cboBanco->ListIndex()); };
    mkeFecha->Change = [this] { log << "mkeFecha.Change(" + mkeFecha->Text() + ")"; };
    SSTab1->Click = [this](int previous) { log << QStringLiteral("SSTab1.Click(%1)").arg(previous); };
    cmdAceptar->Click = [this] {
        log << "cmdAceptar.Click";
        // Copied before Unload so that sTotal stays readable after ShowModal returns.
        sTotal = txtValor(113).Text();
        Unload();
    };
    cmdCancelar->Click = [this] {
        log << "cmdCancelar.Click";
        Unload();
    };
}

void KitTestForm::Form_Load()
{
    lifecycle << QStringLiteral("Load");
    // Unloading here ends ShowModal before Activate, and no window opens.
    if (unloadInLoad)
        Unload();
}
