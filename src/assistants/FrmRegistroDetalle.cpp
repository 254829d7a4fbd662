/*
 * Implements the shared record dialog that each register derives from. Comandos builds Grabar and
 * Salir, and the Campo* helpers connect every field to MarcaCambio and to the Enter-moves-on rule.
 * Two flags drive the whole cycle: bCargando is set while the dialog fills or clears its own
 * fields, so those edits never count, and bCambio records a user edit and is what Salir asks
 * about. Grabar and Salir both write through Guardar, which runs the derived checks, the existence
 * test and the write in that order.
 */
#include "assistants/FrmRegistroDetalle.h"

#include "basic/DateTime.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QHBoxLayout>
#include <QTimer>

namespace assistants
{

namespace
{

// Key codes as KeyPress handlers receive them; a handler drops a key by setting it to 0.
constexpr int kEnter = 13;
constexpr int kRetroceso = 8;

// The messages contain accented letters, so they are decoded as UTF-8; the ASCII button captions
// use fromLatin1 instead.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The key turned to upper case as the runtime did it (Windows-1252).
int Mayuscula(int k)
{
    // Converts the ANSI code to a character, upper-cases it and converts it back, so 'a' (97)
    // becomes 'A' (65); a result of 0 or less keeps the original key.
    const int m = ui::AnsiFromChar(ui::CharFromAnsi(k).toUpper());
    return m > 0 ? m : k;
}

// The button face behind a field whose key cannot change; the text stays legible.
void PintarBoton(QWidget& w)
{
    // The button colour becomes the background in every group, and the disabled text takes the
    // active text colour, so a disabled key field is not greyed out.
    QPalette p = w.palette();
    for (auto grupo : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        p.setColor(grupo, QPalette::Base, p.color(QPalette::Active, QPalette::Button));
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    w.setPalette(p);
}

} // namespace

FrmRegistroDetalle::FrmRegistroDetalle(QWidget* parent)
    : ui::Form(parent)
    , cmdAccion(QStringLiteral("cmdAccion"))
{
}

QString FrmRegistroDetalle::MensajeDuplicado() const
{
    return u("Ya se registró el dato.");
}

QWidget* FrmRegistroDetalle::Comandos()
{
    // The stretch placed before the buttons pushes them to the right edge of a margin-free strip.
    auto* caja = new QWidget(this);
    auto* l = new QHBoxLayout(caja);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    const char* captions[] = { "&Grabar", "&Salir" };
    for (int i = 0; i < 2; ++i) {
        auto* b = new ui::CommandButton(caja);
        b->setCaption(QString::fromLatin1(captions[i]));
        // Never the implicit default: Enter in a field moves to the next one.
        b->setAutoDefault(false);
        // Array positions match the captions: 0 is Grabar and 1 is Salir.
        cmdAccion.add(i, b);
        l->addWidget(b);
    }
    cmdAccion(0).Click = [this] { Grabar_Click(); };
    cmdAccion(1).Click = [this] { Salir_Click(); };
    return caja;
}

void FrmRegistroDetalle::MarcaCambio()
{
    if (!bCargando)
        bCambio = true;
}

void FrmRegistroDetalle::CampoTexto(ui::TextBox& caja, Filtro filtro, int largo)
{
    // The handlers hold `caja` by reference, so the field must live as long as the dialog.
    // Backspace and Enter pass every filter, and only a key left nonzero marks a change.
    caja.setMaxLength(largo);
    caja.setPasteGuard(true);
    caja.Change = [this] { MarcaCambio(); };
    caja.KeyPress = [this, &caja, filtro](int& k) {
        if (k == kEnter) {
            k = 0;
            shared::EnviarTab(QStringLiteral("TAB"), &caja);
            return;
        }
        switch (filtro) {
        case Filtro::Monto:
            k = shared::goUtil.FiltraNumero(k, false);
            break;
        case Filtro::Digitos:
            k = Mayuscula(k);
            if (k != kRetroceso && (k < '0' || k > '9'))
                k = 0;
            break;
        case Filtro::NombrePersona:
        case Filtro::NombreEmpresa:
            k = Mayuscula(k);
            if (shared::goUtil.ValidaCaracter(k, filtro == Filtro::NombrePersona) == 0)
                k = 0;
            break;
        case Filtro::Ninguno:
            break;
        }
        if (k != 0)
            MarcaCambio();
    };
}

void FrmRegistroDetalle::CampoFecha(ui::MaskedEdit& fecha)
{
    // The mask admits digits only; the paste routes are closed besides.
    fecha.setContextMenuPolicy(Qt::NoContextMenu);
    fecha.setAcceptDrops(false);
    // Shift+Insert and Ctrl+V are cleared here, so the key chords cannot paste.
    fecha.KeyDown = [](int& codigo, int shift) {
        if ((codigo == ui::vbKeyInsert && shift == ui::vbShiftMask)
            || (codigo == 'V' && shift == ui::vbCtrlMask))
            codigo = 0;
    };
    fecha.KeyPress = [&fecha](int& k) {
        if (k == kEnter) {
            k = 0;
            shared::EnviarTab(QStringLiteral("TAB"), &fecha);
        }
    };
    // The check waits until no '_' placeholder is left; a complete text that is not a date gives
    // the message and the focus returns to the field.
    fecha.Change = [this, &fecha] {
        if (bCargando)
            return;
        bCambio = true;
        const QString t = fecha.Text();
        if (!t.contains(u'_') && !basic::IsDate(basic::Variant(t))) {
            win::MsgBox(u("La Fecha no es Válida."), win::vbCritical, Caption());
            fecha.setFocus(Qt::OtherFocusReason);
        }
    };
}

void FrmRegistroDetalle::CampoCombo(ui::ComboBox& combo)
{
    combo.Click = [this] { MarcaCambio(); };
    combo.KeyPress = [&combo](int& k) {
        if (k == kEnter) {
            k = 0;
            shared::EnviarTab(QStringLiteral("TAB"), &combo);
        }
    };
}

void FrmRegistroDetalle::Clave(QWidget& campo)
{
    campo.setEnabled(false);
    PintarBoton(campo);
}

// Resets the hourglass and focuses the field only when it is enabled. Returning false lets
// ValidaDatos write `return Falla(...)`.
bool FrmRegistroDetalle::Falla(const QString& mensaje, QWidget* campo)
{
    setMousePointer(0);
    win::MsgBox(mensaje, win::vbCritical, Caption());
    if (campo && campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
    return false;
}

void FrmRegistroDetalle::Form_Load()
{
    // bCargando is raised before LlenarCombos, so combo clicks during filling do not set bCambio;
    // bCambio is cleared again once loading is done.
    setMousePointer(11);
    setCaption(Titulo());
    setControlBox(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    HelpContextID = Ayuda();
    bCambio = false;
    bCargando = true;
    LlenarCombos();
    setMousePointer(0);
    if (CargarAlAbrir())
        CargaRegistro();
    bCargando = false;
    bCambio = false;
}

void FrmRegistroDetalle::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The frame's close button is Salir: it asks before dropping what was typed.
    if (unloadMode == ui::vbFormControlMenu) {
        // The close is refused and Salir runs afterwards from the event loop, so its question and
        // its own Unload happen outside this handler.
        cancel = 1;
        QTimer::singleShot(0, this, [this] { Salir_Click(); });
    }
}

bool FrmRegistroDetalle::Guardar(bool nuevo)
{
    if (!ValidaDatos())
        return false;
    setMousePointer(11);
    // A new row must not exist yet; the row being changed must still exist (another way may
    // have deleted it), or nothing is written.
    bool existe = false;
    // A write happens only when the existence result matches the mode: nuevo=true with
    // existe=false, or nuevo=false with existe=true. For example, nuevo=true with existe=true
    // writes nothing and gives the duplicate message below.
    bool ok = shared::IntentarSQL([&] {
        existe = ExisteRegistro();
        if (existe != nuevo)
            GrabaRegistro();
    });
    setMousePointer(0);
    if (ok && existe == nuevo) {
        win::MsgBox(
            nuevo ? MensajeDuplicado() : shared::MensajeFilaAusente(shared::FilaAusente::AlGrabarDetalle),
            win::vbCritical, Caption());
        ok = false;
    }
    return ok;
}

void FrmRegistroDetalle::Grabar_Click()
{
    const bool nuevo = !ModoModificar();
    if (!Guardar(nuevo))
        return;
    // A modified row closes the dialog. A new row clears the fields, keeping bCargando set so the
    // clearing is not counted, and the dialog stays open for the next row.
    if (!nuevo) {
        Unload();
        return;
    }
    bCargando = true;
    LimpiaCampos();
    bCargando = false;
    bCambio = false;
    QWidget* primero = PrimerCampo();
    if (primero && primero->isEnabled())
        primero->setFocus(Qt::OtherFocusReason);
}

void FrmRegistroDetalle::Salir_Click()
{
    if (!bCambio) {
        Unload();
        return;
    }
    const int r = win::MsgBox(u("¿El formulario ha sido modificado, desea guardar los cambios?"),
        win::vbQuestion | win::vbYesNoCancel, Caption());
    if (r == win::vbCancel)
        return;
    // Yes saves in the dialog's current mode, and a refused save keeps the dialog open; No falls
    // through and closes without saving.
    if (r == win::vbYes && !Guardar(!ModoModificar()))
        return;
    Unload();
}

} // namespace assistants
