#include "assistants/RegistrarAsistentes.h"

#include "assistants/FrmAnexo128.h"
#include "assistants/frmListDetDonaciones.h"
#include "shared/AbrirDetalle.h"

namespace assistants
{

void RegistrarAsistentes()
{
    shared::RegistrarDetalle<FrmAnexo128>(
        QStringLiteral("frmanexo128"),
        [](FrmAnexo128& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); },
        [](FrmAnexo128& f) { return basic::Variant(f.sTotal); });
    RegistrarDonaciones();
}

} // namespace assistants
