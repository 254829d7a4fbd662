#include "assistants/RegistrarAsistentes.h"

#include "assistants/FrmAnexo128.h"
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

template <class F>
void RegistrarTexto(const char* nombre, std::function<void(F&, const shared::ArgumentosDetalle&)> asignar)
{
    shared::RegistrarDetalle<F>(
        QString::fromLatin1(nombre), std::move(asignar), [](F& f) { return basic::Variant(f.sTotal); });
}

// The income-detail dialogs take the parent box and four extras the same way.
template <class F> void RegistrarDetalleRenta(const char* nombre)
{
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
    shared::RegistrarDetalle<FrmAnexo128>(
        QStringLiteral("frmanexo128"),
        [](FrmAnexo128& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); },
        [](FrmAnexo128& f) { return basic::Variant(f.sTotal); });
    RegistrarTexto<FrmAnexo130>("frmAnexo130", [](FrmAnexo130& f, const shared::ArgumentosDetalle& a) {
        shared::AsignarLosCuatro(f, a);
        f.sCasilla = a.sTexto2;
    });
    RegistrarItan<FrmAnexo126>("frmAnexo126");
    RegistrarItan<FrmAnexo131>("frmAnexo131");
    RegistrarTexto<frmSaldoFavorEjercAnt>(
        "frmAnexo127", [](frmSaldoFavorEjercAnt& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sTotal = basic::Format(a.sTexto1, QStringLiteral("############0"));
        });
    RegistrarTexto<FrmAnexo317A>("frmanexo317A",
        [](FrmAnexo317A& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); });
    RegistrarTexto<FrmAnexo328B>("frmanexo328B",
        [](FrmAnexo328B& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); });
    RegistrarDetalleRenta<frmPerGan2015>("frmpergan2015");
    RegistrarDetalleRenta<frmPerGan>("frmpergan");
}

} // namespace assistants
