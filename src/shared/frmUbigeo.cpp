/*
 * Builds and drives the geographic-code dialog. The constructor lays out the control and two
 * buttons in twips. The load fills the control's catalogue and presets it from the shared globals.
 * The Aceptar/Cancelar handler writes the chosen code back into those globals. The flag
 * gbUbigeoDetalle picks which globals the load reads and which ones accept writes, so the caller
 * must set it, and the code to preselect, before the dialog loads.
 */
#include "shared/frmUbigeo.h"

#include "platform/controls/UbigeoQAF.h"
#include "platform/ui/CommandButton.h"
#include "platform/win/MsgBox.h"
#include "shared/CatalogoUbigeo.h"
#include "shared/SharedState.h"
#include "shared/Ventanas.h"
#include "shared/core/BaseDatos.h"

#include <QShowEvent>
#include <QWindow>

namespace shared
{

namespace
{

struct Zona {
    const char* codigo;
    const char* mascara;
    const char* letraAmazonia;
};
// Only zones "1" and "2" have a row here. The mask is applied to both the Amazon region and the
// frontier, and the letter is the Amazon selection.
constexpr Zona kZonas[] = { { "1", "1000000000", "T" }, { "2", "0100000000", "A" } };

// Both buttons share the top 3180 and the size 1305 x 375; only the left edge differs. With 1800
// and 3120, the first ends at 3105, which leaves 15 twips before the second.
ui::CommandButton* boton(QWidget* parent, const QString& texto, int left)
{
    auto* b = new ui::CommandButton(parent);
    b->setCaption(texto);
    b->Move(left, 3180, 1305, 375);
    return b;
}

} // namespace

frmUbigeo::frmUbigeo(QWidget* parent)
    : ui::Form(parent)
    , cmdAccion(QStringLiteral("cmdAccion"))
{
    setCaption(QStringLiteral(" "));
    // No control box: the dialog closes through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Move(1860, 1665);
    UbigeoQAF1 = new controls::UbigeoQAF(this);
    UbigeoQAF1->Move(0, 0, 5280, 2985);
    // Wide enough for the whole geographic control (its lists would be cut at 4635 twips).
    resize(ui::px(5400), ui::px(3705));
    cmdAccion.add(0, boton(this, QStringLiteral("&Aceptar"), 1800));
    cmdAccion.add(1, boton(this, QStringLiteral("&Cancelar"), 3120));
    // Both buttons reach one handler with their index: 0 accepts, 1 cancels.
    cmdAccion.on(&ui::CommandButton::Click, [this](int index) { cmdAccion_Click(index); });
}

void frmUbigeo::Form_Load()
{
    // The catalogue is set on every load, before any code is preselected.
    UbigeoQAF1->setCatalogo(CargarCatalogoUbigeo());
    // Detail mode skips the zone narrowing entirely and presets its own code unconditionally, even
    // an empty one.
    if (gbUbigeoDetalle) {
        UbigeoQAF1->setCodigoubigeo(gsUbigeoDetCodigo);
        return;
    }
    // For zone "2" this sets mask "0100000000", frontier selection "A" and Amazon selection "A". A
    // zone matching no row changes nothing. The masks are set again after the selections, so they
    // are the last values applied.
    for (const Zona& z : kZonas) {
        if (gsZonaUbigeo != QLatin1String(z.codigo))
            continue;
        const QString mascara = QString::fromLatin1(z.mascara);
        UbigeoQAF1->setRegionamazonia(mascara);
        UbigeoQAF1->setZonafrontera(mascara);
        UbigeoQAF1->setSelfrontera(QStringLiteral("A"));
        UbigeoQAF1->setSelamazonia(QString::fromLatin1(z.letraAmazonia));
        UbigeoQAF1->setRegionamazonia(mascara);
        UbigeoQAF1->setZonafrontera(mascara);
    }
    // An empty zone-mode code leaves the control's own selection as it is.
    if (!gsCodUbigeo.isEmpty())
        UbigeoQAF1->setCodigoubigeo(gsCodUbigeo);
}

void frmUbigeo::showEvent(QShowEvent* e)
{
    ui::Form::showEvent(e);
    // Shows coming from the window system, such as a restore, keep the current position; only
    // shows made by the program recentre.
    if (e->spontaneous())
        return;
    // When there is no native window or no transient parent, the position Qt chose is kept.
    const QWindow* abridor = windowHandle() ? windowHandle()->transientParent() : nullptr;
    if (abridor)
        CentrarSobre(abridor->frameGeometry(), *this);
}

void frmUbigeo::cmdAccion_Click(int index)
{
    if (index == 1) {
        Unload();
        return;
    }
    // This is a reference, so the assignment below writes straight into the global of the current
    // mode.
    QString& codigo = gbUbigeoDetalle ? gsUbigeoDetCodigo : gsCodUbigeo;
    // The code is written before it is tested, as the callers expect.
    codigo = UbigeoQAF1->codigoubigeo();
    // An empty code has already been stored in the global when the error box appears; the dialog
    // stays open for another choice.
    if (codigo.isEmpty()) {
        win::MsgBox(ObtenerError(39), win::vbCritical, Caption());
        return;
    }
    // Only detail mode takes the description; zone mode keeps just the code.
    if (gbUbigeoDetalle)
        gsUbigeoDetTexto = UbigeoQAF1->descripcionubigeo();
    Unload();
}

} // namespace shared
