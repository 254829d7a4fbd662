// The exit command (also run by the title bar's close): marks a stored return whose box 113
// changed on screen, offers to save, and removes what a box assistant stored for a new return
// that was never saved.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/win/MsgBox.h"
#include "shared/RespaldoFilas.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/Ventanas.h"
#include "shared/core/CNumero.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace returnform
{

using basic::Variant;

namespace
{

const QString kDonde
    = QStringLiteral(" WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ?");

QString Formato113(const QString& t)
{
    return basic::Format(Variant(t), QStringLiteral("###########0"));
}

} // namespace

void Frm917::CmdCancelar_Click()
{
    jet::Database& db = shared::db();
    // A stored return opened for work (the modify command opens it with iAccion 1) whose box
    // 113 no longer matches its stored row counts as inconsistent until it is saved again.
    const bool soloITF
        = OptRectifica(1).Value() && ChkITF->Value() == ui::vbChecked && ChkRenta->Value() == ui::vbUnchecked;
    if (!bHistorico && iAccion == 1 && Marcada("OptTipoCont", 0) && !soloITF) {
        const QString ruc = basic::Trim(TxtNumRuc->Text());
        const QList<Variant> clave { ruc, shared::gsPeriodo, shared::gsFormulario };
        const QString pantalla = Formato113(txtValor(113).Text());
        auto det = db.OpenRecordset(
            QStringLiteral("SELECT * FROM DET") + kDonde + QStringLiteral(" AND CASILLA = '113'"),
            jet::dbOpenSnapshot, clave);
        QString guardado;
        if (!det->IsEOF()) {
            const Variant v = det->Fields(QStringLiteral("i_valor")).Value();
            guardado = Formato113(v.isNull() ? QString() : basic::CStr(v));
        }
        det->Close();
        if (pantalla != guardado) {
            auto cab
                = db.OpenRecordset(QStringLiteral("SELECT * FROM CAB") + kDonde, jet::dbOpenDynaset, clave);
            if (!cab->IsEOF()) {
                cab->Edit();
                cab->Fields(QStringLiteral("estado")) = 9;
                cab->Fields(QStringLiteral("cNumero")) = shared::CalcularCNumero(*cab, 5);
                cab->Update();
            }
            cab->Close();
        }
    }

    if (!estado::gbRecuperar && AlgunCambio) {
        const int r
            = win::MsgBox(QString::fromUtf8("¿La declaración ha sido modificada, desea guardar los cambios?"),
                win::vbYesNo | win::vbQuestion, Caption());
        if (r == win::vbYes) {
            // A refused or failed save keeps the window open with its changes.
            if (!Grabar())
                return;
            shared::gsCodUbigeo.clear();
            Unload();
            BorrarArray();
            return;
        }
    }

    // Leaving without saving: the stored rows that the assistants rewrote go back to what the
    // stored return held. If that fails the failure is shown and the window stays open, so the
    // user can save or try again.
    if (!shared::IntentarSQL([] { shared::DeshacerRespaldos(); }))
        return;

    // A header with control code "0" was made by a box assistant for a return never saved:
    // it goes with the box and monthly rows stored for it.
    const QString rucNueva = basic::Trim(basic::Left(CmbRuc->Text(), 11));
    const QList<Variant> claveNueva { rucNueva, shared::gsPeriodo, shared::gsFormulario };
    const Variant codigo = db.Lookup(QStringLiteral("SELECT cNumero FROM CAB") + kDonde, claveNueva);
    if (!codigo.isNull() && basic::CStr(codigo) == QLatin1String("0")) {
        jet::Transaction tx(db);
        for (const char* t : { "CAB", "DET", "ACTA" })
            db.Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t) + kDonde, claveNueva);
        tx.commit();
    }

    shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
    shared::gsCodUbigeo.clear();
    BorrarArray();
    Unload();
}

// Closing by the title bar is the exit command: it asks to save and, when it closes the window,
// unloads it by code itself (that unload passes through here as vbFormCode and is let be). The
// title bar's own close is always cancelled, so a refused or failed save keeps the window open.
void Frm917::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != ui::vbFormControlMenu)
        return;
    cancel = 1;
    CmdCancelar_Click();
}

} // namespace returnform
