// The validate command: the listing validation, the payment-order notice, the answers and
// cheque data the listing does not cover, then the list of inconsistencies or the all-clear.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/FrmConsist.h"
#include "shared/SharedState.h"

namespace returnform
{

namespace
{
const QString kPregunta15
    = QStringLiteral("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones "
                     "sin utilizar dinero en efectivo o Medios de Pago.");
const QString kExiste
    = QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar "
                     "declaración o elija otro contribuyente.");
const QString kBanco = QStringLiteral("Ingrese el banco.");
const QString kSinCheque = QStringLiteral("Debe ingresar el número de cheque.");
const QString kChequeMal = QStringLiteral("Número de cheque no es válido.");
const QString kSinInconsistencias
    = QStringLiteral("La información de la declaración no presenta inconsistencias.");
} // namespace

void Frm917::CmdValidar_Click()
{
    shared::gsAccionConsist.clear();
    if (!ValidaDeclaracion(QStringLiteral("0")))
        return;
    Mens_OrdenPago();
    ui::setMousePointer(ui::vbHourglass);

    // Each check below ends the command with its message on the tab of the field at fault.
    const auto parar = [this](int tab, const QString& mensaje) {
        ui::setMousePointer(ui::vbDefault);
        SSTab1->setTab(tab);
        win::MsgBox(mensaje, win::vbCritical | win::vbOKOnly, Caption());
    };

    if (iAccion == 0) {
        // Not asked while a rectification outside the ITF locks the question.
        if (!OptITF(0).Value() && !OptITF(1).Value() && (OptITF(0).Enabled() || OptITF(1).Enabled())) {
            parar(0, kPregunta15);
            return;
        }
        if (sPuedeRegistrar == QLatin1String("N")) {
            parar(0, kExiste);
            CmbRuc->SetFocus();
            return;
        }
    }

    if (FormaDePagoQAF1->formapago() == QLatin1String("C")) {
        const QString banco = FormaDePagoQAF1->codbanco();
        const QString cheque = FormaDePagoQAF1->numcheque();
        if (basic::Trim(banco).isEmpty() || banco == QLatin1String("XX")) {
            frame1(4).setVisible(true);
            parar(4, kBanco);
            return;
        }
        if (cheque == QLatin1String("0") || cheque.isEmpty()) {
            parar(4, kSinCheque);
            return;
        }
        if (basic::IsNumeric(basic::Variant(cheque)) && basic::CDbl(basic::Variant(cheque)) == 0) {
            parar(4, kChequeMal);
            return;
        }
    }

    if (shared::giErrorValida == 1) {
        const bool enComplementaria = SSTab1->Tab() == 5;
        shared::FrmConsist lista;
        ui::ShowModal(lista, this);
        if (enComplementaria)
            SSTab1->setTab(5);
    }
    ui::setMousePointer(ui::vbDefault);
    if (shared::gsAccionConsist != QLatin1String("A"))
        win::MsgBox(kSinInconsistencias, win::vbExclamation | win::vbOKOnly, Caption());
}

} // namespace returnform
