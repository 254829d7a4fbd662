// The header row CAB of a save, and the order number of a sent return (the only thing the
// save command writes for one).
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/win/MsgBox.h"
#include "shared/SharedState.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

namespace returnform
{

using basic::Variant;

// The CAB row is keyed by sRuc and gsPeriodo, not by the m_rucGrabar and m_periodoGrabar pair that
// the box, balance and annex steps use. If no row matches the key, a new one is created with its
// key columns filled; otherwise the existing row is edited in place.
void Frm917::GrabaCabecera()
{
    jet::Database& db = shared::db();
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM CAB WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND "
                                              "PERIODO = ? AND FORMULARIO = ?"),
        jet::dbOpenDynaset, { sRuc, shared::gsPeriodo, shared::gsFormulario });
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("DOC_ID_D")) = sRuc;
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("PERIODO")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("FORMULARIO")) = shared::gsFormulario;
    } else {
        rs->Edit();
    }
    // The processing date is stored as text in the form dd/mm/yyyy, not as a date value.
    rs->Fields(QStringLiteral("fec_pro")) = basic::Format(Variant::fromDate(basic::Date()), QStringLiteral("dd/mm/yyyy"));

    // The amount paid: boxes 180 + 181 as a whole number, or nothing when both are empty.
    const QString saldo = SaldoDeudaTrib();
    // When the balance is empty, formatting is skipped, so the amount stays empty rather than
    // becoming "0". SaldoDeudaTrib is called again for the value it formats.
    const QString monto
        = saldo.isEmpty() ? QString() : basic::Format(Variant(SaldoDeudaTrib()), QStringLiteral("###########0"));
    // Unused payment columns get a one-space text, never an empty one.
    const QString blanco = QStringLiteral(" ");
    // For a cheque ("C"), the bank, the cheque number and the amount go to the cheque columns and
    // Efectivo is blanked. For any other form, the cheque columns are blanked and Efectivo takes
    // the amount, or a space when the amount is empty.
    if (FormaDePagoQAF1->formapago() == QLatin1String("C")) {
        rs->Fields(QStringLiteral("bcolibrad")) = FormaDePagoQAF1->codbanco();
        rs->Fields(QStringLiteral("nrocheque")) = FormaDePagoQAF1->numcheque();
        rs->Fields(QStringLiteral("cheque")) = monto;
        rs->Fields(QStringLiteral("Efectivo")) = blanco;
    } else {
        rs->Fields(QStringLiteral("bcolibrad")) = blanco;
        rs->Fields(QStringLiteral("nrocheque")) = blanco;
        rs->Fields(QStringLiteral("cheque")) = blanco;
        rs->Fields(QStringLiteral("Efectivo")) = basic::Trim(monto).isEmpty() ? blanco : monto;
    }

    // One validation decides two things: the stored estado (0 when valid, 9 when not) and the
    // global giEstadoDecl (1 or 3), which code outside this save reads.
    const bool valida = ValidaDeclaracion(QStringLiteral("2"));
    rs->Fields(QStringLiteral("estado")) = valida ? 0 : 9;
    estado::giEstadoDecl = valida ? 1 : 3;

    // Option 1 stores "1" and option 0 stores "0". With neither option selected, an empty text is
    // stored.
    rs->Fields(QStringLiteral("rectifica")) = OptRectifica(1).Value() ? QStringLiteral("1")
        : OptRectifica(0).Value()                                     ? QStringLiteral("0")
                                                                      : QString();
    // The control code is set after every other column, so it is computed over the values the row
    // is about to store.
    rs->Fields(QStringLiteral("cNumero")) = shared::CalcularCNumero(*rs, 5);
    rs->Update();
    rs->Close();
}

// Registers the order number of a sent return in its header and in its box 806, in one
// transaction; a refused number writes nothing and leaves the window open.
void Frm917::GrabaNumeroOrden()
{
    // The first part becomes the numeric NORDEN of the header. The second part becomes the text of
    // box 806.
    const QString parte1 = basic::Trim(TxtNumOrdenE(0).Text());
    const QString parte2 = basic::Trim(TxtNumOrdenE(1).Text());
    // A number rejected against sNumControl returns before any database access.
    if (!shared::goUtil.ValidaNumeroOrden(sNumControl, parte1, parte2)) {
        win::MsgBox(QString::fromUtf8("Número de Orden Ingresado No corresponde a la declaración enviada."),
            win::vbInformation, Caption());
        setMousePointer(0);
        return;
    }
    jet::Database& db = shared::db();
    // Both tables are matched on CORREL as well as the usual key. The period comes from gsPeriodo.
    const QList<Variant> clave { m_rucGrabar, shared::gsPeriodo, shared::gsFormulario, sCorrel };
    const QString donde
        = QStringLiteral(" WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?");
    {
        // Both the header and box 806 change inside this scope and are committed together at its
        // end.
        jet::Transaction tx(db);
        auto cab = db.OpenRecordset(QStringLiteral("SELECT * FROM HCAB") + donde, jet::dbOpenDynaset, clave);
        // Without a matching HCAB row nothing is created; only box 806 is handled.
        if (!cab->IsEOF()) {
            cab->Edit();
            const double orden = basic::Val(parte1);
            // A first part that Val reads as 0, such as empty or non-numeric text, is stored as
            // Null.
            cab->Fields(QStringLiteral("NORDEN")) = orden == 0 ? Variant::null() : Variant(orden);
            cab->Update();
        }
        cab->Close();
        auto det = db.OpenRecordset(
            QStringLiteral("SELECT * FROM HDET") + donde + QStringLiteral(" AND CASILLA = '806'"), jet::dbOpenDynaset,
            clave);
        // Box 806 follows the second part. Missing and given: a full row is inserted with its own
        // control code. Present and empty: the row is deleted. Present and given: only I_VALOR is
        // rewritten.
        if (det->IsEOF()) {
            if (!parte2.isEmpty()) {
                det->AddNew();
                det->Fields(QStringLiteral("TIP_DOC_D")) = 6;
                det->Fields(QStringLiteral("DOC_ID_D")) = m_rucGrabar;
                det->Fields(QStringLiteral("PERIODO")) = shared::gsPeriodo;
                det->Fields(QStringLiteral("FORMULARIO")) = shared::gsFormulario;
                det->Fields(QStringLiteral("CORREL")) = sCorrel;
                det->Fields(QStringLiteral("CASILLA")) = QStringLiteral("806");
                det->Fields(QStringLiteral("I_VALOR")) = parte2;
                det->Fields(QStringLiteral("idcasilla")) = QStringLiteral("01");
                det->Fields(QStringLiteral("estado")) = 0;
                det->Fields(QStringLiteral("cNumero")) = shared::CalcularCNumero(*det, 7);
                det->Update();
            }
        } else if (parte2.isEmpty()) {
            det->Delete();
        } else {
            det->Edit();
            det->Fields(QStringLiteral("I_VALOR")) = parte2;
            det->Update();
        }
        det->Close();
        tx.commit();
    }
    win::MsgBox(QString::fromUtf8("El número de orden fue registrado satisfactoriamente."), win::vbExclamation,
        QStringLiteral("Mensaje"));
    setMousePointer(0);
    // After a success the geographic code is cleared and the window is unloaded.
    shared::gsCodUbigeo.clear();
    Unload();
}

} // namespace returnform
