/*
 * Registers each assistant dialog with shared::RegistrarDetalle under the name its box opens it
 * by. Each registration gives two callbacks. One copies the opening arguments into the form's
 * fields after AsignarLosCuatro; the other returns the form's total as a Variant. RegistrarTexto,
 * RegistrarDetalleRenta and RegistrarItan fold together registrations that differ only in form
 * type, name or argument layout. RegistrarAsistentes is the single entry point that runs them all.
 */
#include "assistants/RegistrarAsistentes.h"

#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexoLineas.h"
#include "assistants/frmAdicDeduc.h"
#include "assistants/frmAdicDeducOtros.h"
#include "assistants/frmExesoRem.h"
#include "assistants/frmListDetDonaciones.h"
#include "assistants/frmListaDetEmpReorg.h"
#include "assistants/frmLstDetFuenteExt.h"
#include "assistants/frmLstDetalleCredReinvers.h"
#include "assistants/frmAsisCasillasEF.h"
#include "assistants/FrmAnexoActivos.h"
#include "assistants/FrmAnexoMensual.h"
#include "assistants/frmPerGan.h"
#include "assistants/frmPerGan2015.h"
#include "assistants/frmSaldoFavorEjercAnt.h"
#include "basic/Format.h"
#include "shared/AbrirDetalle.h"

namespace assistants
{

namespace
{

// Additions (box 103), deductions (box 105) and their line dialogs, losses (box 108).
void RegistrarAdicionesPerdidas()
{
    // The two extras are read as numbers for boxes 106 and 107. The result is the numeric dTotal
    // rather than a text total.
    shared::RegistrarDetalle<FrmAnexo108>(
        QStringLiteral("frmAnexo108"),
        [](FrmAnexo108& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sValor106 = a.extraNumero(0);
            f.sValor107 = a.extraNumero(1);
        },
        [](FrmAnexo108& f) { return basic::Variant(f.dTotal); });
    shared::RegistrarDetalle<FrmAnexo103>(
        QStringLiteral("frmAnexo103"),
        [](FrmAnexo103& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // The two texts fill boxes 481 and 483. The four extras go in order 0-3 to box 100,
            // the two 473 partials and box 101.
            f.sCasilla481 = a.sTexto1;
            f.sCasilla483 = a.sTexto2;
            f.sCas100 = a.extraTexto(0);
            f.sParcial473 = a.extraTexto(1);
            f.sParcial473Rep = a.extraTexto(2);
            f.sCas101 = a.extraTexto(3);
        },
        [](FrmAnexo103& f) { return basic::Variant(f.sTotal); });
    shared::RegistrarDetalle<FrmAnexo105>(
        QStringLiteral("frmAnexo105"),
        [](FrmAnexo105& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); },
        [](FrmAnexo105& f) { return basic::Variant(f.sTotal); });
    shared::RegistrarDetalle<frmAdicDeduc>(
        QStringLiteral("frmAdicDeduc"),
        [](frmAdicDeduc& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // frmAdicDeducOtros below opens with the same first four assignments and also reads
            // extras 2 to 4.
            f.TotIni = a.sTexto1;
            f.sCasilla = a.sTexto2;
            f.sNumAnexo = a.extraTexto(0);
            f.sTipoAdicDeduc = a.extraTexto(1);
        },
        [](frmAdicDeduc& f) { return basic::Variant(f.sTotal); });
    shared::RegistrarDetalle<frmAdicDeducOtros>(
        QStringLiteral("frmAdicDeducOtros"),
        [](frmAdicDeducOtros& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.TotIni = a.sTexto1;
            f.sCasilla = a.sTexto2;
            f.sNumAnexo = a.extraTexto(0);
            f.sEtiqueta = a.extraTexto(1);
            f.sCas100 = a.extraTexto(2);
            f.uit = a.extraTexto(3);
            // A fifth extra is read only when the second text is "539"; for other boxes sCas101 is
            // not assigned here.
            if (a.sTexto2 == QLatin1String("539"))
                f.sCas101 = a.extraTexto(4);
        },
        [](frmAdicDeducOtros& f) { return basic::Variant(f.sTotal); });
    // Reads only the second text and two extras, and returns sTotalBase rather than sTotal.
    shared::RegistrarDetalle<frmExesoRem>(
        QStringLiteral("frmExesoRem"),
        [](frmExesoRem& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sCasilla = a.sTexto2;
            f.sNumAnexo = a.extraTexto(0);
            f.sTipo = a.extraTexto(1);
        },
        [](frmExesoRem& f) { return basic::Variant(f.sTotalBase); });
}

// The result is always the form's sTotal, so callers supply only how the arguments are assigned.
template <class F>
void RegistrarTexto(const char* nombre, std::function<void(F&, const shared::ArgumentosDetalle&)> asignar)
{
    shared::RegistrarDetalle<F>(
        QString::fromLatin1(nombre), std::move(asignar), [](F& f) { return basic::Variant(f.sTotal); });
}

// The income-detail dialogs take the parent box and four extras the same way.
template <class F> void RegistrarDetalleRenta(const char* nombre)
{
    // The first text is the box number, made an integer by EnteroDeTexto. The four extras fill the
    // remaining fields in order.
    RegistrarTexto<F>(nombre, [](F& f, const shared::ArgumentosDetalle& a) {
        shared::AsignarLosCuatro(f, a);
        f.nCas = shared::EnteroDeTexto(a.sTexto1);
        f.TotIni = a.extraTexto(0);
        f.sNumAnexo = a.extraTexto(1);
        f.sNumLote_Con = a.extraTexto(2);
        f.sTipo = a.extraTexto(3);
    });
}

template <class F> void RegistrarItan(const char* nombre)
{
    // Forms registered here return the numeric dTotal and take only the second text, as their box.
    shared::RegistrarDetalle<F>(
        QString::fromLatin1(nombre),
        [](F& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sCasilla = a.sTexto2;
        },
        [](F& f) { return basic::Variant(f.dTotal); });
}

} // namespace

void RegistrarAsistentes()
{
    // Registered first and directly, with no extras read.
    shared::RegistrarDetalle<FrmAnexo128>(
        QStringLiteral("frmanexo128"),
        [](FrmAnexo128& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); },
        [](FrmAnexo128& f) { return basic::Variant(f.sTotal); });
    // The remaining groups follow, each registering its own dialogs.
    RegistrarAdicionesPerdidas();
    RegistrarDonaciones();
    RegistrarEmpresasReorg();
    RegistrarFuenteExtranjera();
    RegistrarCreditos();
    RegistrarCasillasEF();
    RegistrarTexto<FrmAnexo130>("frmAnexo130", [](FrmAnexo130& f, const shared::ArgumentosDetalle& a) {
        shared::AsignarLosCuatro(f, a);
        f.sCasilla = a.sTexto2;
    });
    RegistrarItan<FrmAnexo126>("frmAnexo126");
    RegistrarItan<FrmAnexo131>("frmAnexo131");
    // Registered under "frmAnexo127". Its sTotal starts as the first text masked to a whole
    // number, and that same field is what the result reads back.
    RegistrarTexto<frmSaldoFavorEjercAnt>(
        "frmAnexo127", [](frmSaldoFavorEjercAnt& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sTotal = basic::Format(a.sTexto1, QStringLiteral("############0"));
        });
    // These two forms take nothing beyond AsignarLosCuatro.
    RegistrarTexto<FrmAnexo317A>("frmanexo317A",
        [](FrmAnexo317A& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); });
    RegistrarTexto<FrmAnexo328B>("frmanexo328B",
        [](FrmAnexo328B& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); });
    // Both income-detail forms share one argument layout through RegistrarDetalleRenta.
    RegistrarDetalleRenta<frmPerGan2015>("frmpergan2015");
    RegistrarDetalleRenta<frmPerGan>("frmpergan");
}

} // namespace assistants
