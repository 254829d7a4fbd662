#pragma once

#include "basic/RuntimeError.h"
#include "basic/Variant.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModalRunner.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

namespace shared
{

// The caller's context handed to a dialog by AbrirDetalle.
struct ArgumentosDetalle {
    QString sRuc;
    int16_t iAccion = 0;
    QString sNombreForm;
    QString sTexto1;
    QString sTexto2;
    bool bHistorico = false;
    QString sCorrel;
    QList<basic::Variant> aExtras;

    // Extra k (0 is the first). A caller that passes fewer extras than the dialog reads
    // gets empty values: Empty, "", 0 and false.
    basic::Variant extra(int k) const;
    // As text: a number gives its ordinary decimal text (Null is error 94, as assigning it
    // to a text member was).
    QString extraTexto(int k) const;
    // Trimmed and read as a number (sValor106, sValor107); "" gives 0.
    double extraNumero(int k) const;
    // Read as a truth value: a flag stays itself, a number is true unless 0, "True"/"False".
    bool extraVerdad(int k) const;
    // Equal to "1": the text "1" exactly, or the number 1.
    bool extraEsUno(int k) const;
};

// The leading number of a text (0 when none), rounded half to even to a 16-bit integer
// ("477" gives 477); overflow is error 6. Used for nCas.
int16_t EnteroDeTexto(const QString& texto);

// One registered dialog: creates a new instance, sets its members from the arguments,
// shows it through ui::ShowModal, reads its result after it has closed and releases it.
using AbridorDetalle = std::function<basic::Variant(const ArgumentosDetalle&)>;

// Registers the opener of a name (case-sensitive, exactly as callers pass it); a second
// registration of a name replaces the first. Usually called through RegistrarDetalle.
void RegistrarAbridorDetalle(const QString& nombre, AbridorDetalle abridor);
// Removes a name (tests).
void QuitarDetalle(const QString& nombre);
bool DetalleRegistrado(const QString& nombre);
// Every registered name, sorted.
QStringList DetallesRegistrados();
// Information box, titled `titulo`, for a command whose dialog is not registered.
void AvisoNoDisponible(const QString& titulo);

// Registers dialog class F under `nombre`. `asignar` sets the dialog's members before it
// loads (AsignarLosCuatro does the four usual ones); `resultado` reads its result member
// after it has closed (Empty when not given; an entry whose result is the empty text
// returns basic::Variant(QString())). For example, at start-up:
//   RegistrarDetalle<frmDetalleSocios>("frmDetalleSocios",
//       [](frmDetalleSocios& f, const ArgumentosDetalle& a) {
//           AsignarLosCuatro(f, a);
//           f.sTipoSocio = a.extraTexto(0);
//       },
//       [](frmDetalleSocios&) { return basic::Variant(QString()); });
template <class F>
void RegistrarDetalle(const QString& nombre, std::function<void(F&, const ArgumentosDetalle&)> asignar,
    std::function<basic::Variant(F&)> resultado = {})
{
    static_assert(std::is_base_of_v<ui::Form, F>, "a dialog is a ui::Form");
    RegistrarAbridorDetalle(nombre, [asignar, resultado](const ArgumentosDetalle& a) {
        auto dialogo = std::make_unique<F>();
        if (asignar)
            asignar(*dialogo, a);
        ui::ShowModal(*dialogo);
        return resultado ? resultado(*dialogo) : basic::Variant();
    });
}

// A 16-bit action for a member of another width (8-bit in some dialogs); a value that does
// not fit is overflow (error 6), as the assignment was.
template <class T> T AccionComo(int16_t iAccion)
{
    if (iAccion < std::numeric_limits<T>::min() || iAccion > std::numeric_limits<T>::max())
        throw basic::RuntimeError(6);
    return static_cast<T>(iAccion);
}

// The four members most dialogs take: sRuc, iAccion, bHistorico and sCorrel.
template <class F> void AsignarLosCuatro(F& f, const ArgumentosDetalle& a)
{
    f.sRuc = a.sRuc;
    f.iAccion = AccionComo<std::remove_cvref_t<decltype(f.iAccion)>>(a.iAccion);
    f.bHistorico = a.bHistorico;
    f.sCorrel = a.sCorrel;
}

// The dispatcher: opens the dialog registered under `sNombreForm` (exact text, case
// included) and returns what it leaves for its caller. A name with no entry opens nothing,
// says so (AvisoNoDisponible, titled as the window that asked) and returns Empty. Calls nest:
// a dialog may call AbrirDetalle for another name.
// Failures inside the dialog or in converting an extra reach the caller.
basic::Variant AbrirDetalle(const QString& sRuc, int16_t iAccion, const QString& sNombreForm,
    const QString& sTexto1, const QString& sTexto2, bool bHistorico, const QString& sCorrel,
    const QList<basic::Variant>& aExtras = {});

} // namespace shared
