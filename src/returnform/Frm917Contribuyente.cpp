// The taxpayer choice of a new return and the legal representative's document type.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/win/MsgBox.h"
#include "shared/Llenadores.h"
#include "shared/Ventanas.h"
#include "shared/core/Globals.h"

namespace returnform
{

// The list item carries the RUC in its first 11 characters and the name from position 16. The
// existence check runs only when iAccion is 0. It looks in CAB for a return with this RUC,
// document type 6, the current period and the current form. A match sets sPuedeRegistrar to "N",
// clears sRuc and returns focus to the list. No match sets "S", keeps the RUC and updates the
// status bar.
void Frm917::CmbRuc_Click()
{
    const QString item = CmbRuc->Text();
    // Position 16, not 19: the name box shows the three blanks before the name.
    TxtRazon->setText(basic::Mid(item, 16, 50));
    // In integer division 1370 / 15 is 91, the minimum width whatever the RUC text needs.
    CmbRuc->setFixedWidth(qMax(1370 / 15, CmbRuc->widthToShow(basic::Left(item, 11))));
    shared::AnchoComboFijo(this, *CmbRuc, 65);
    if (iAccion != 0)
        return;

    const QString ruc = basic::Trim(basic::Left(item, 11));
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM CAB WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND "
                       "PERIODO = ? AND FORMULARIO = ?"),
        jet::dbOpenSnapshot, { ruc, shared::gsPeriodo, shared::gsFormulario });
    // The result is read before Close, because the recordset is not used after it.
    const bool existe = !rs->IsEOF();
    rs->Close();
    if (existe) {
        SSTab1->setTab(0);
        sPuedeRegistrar = QStringLiteral("N");
        win::MsgBox(
            QString::fromUtf8("La declaración que desea registrar ya existe, elija la opción modificar "
                              "declaración o elija otro contribuyente."),
            win::vbCritical, Caption());
        CmbRuc->SetFocus();
        sRuc.clear();
        return;
    }
    sPuedeRegistrar = QStringLiteral("S");
    sRuc = ruc;
    shared::BarraEstado(ruc, basic::Trim(TxtRazon->Text()), shared::gsPeriodo, shared::gsFormulario);
    AlgunCambio = true;
}

void Frm917::cboTipDocRepLegal_Click()
{
    const QString item = cboTipDocRepLegal->Text();
    const QString tipo = basic::Left(item, 2);
    // The old type is read from lblocul before the next line overwrites it. So the document number
    // (box 226) is emptied only when the user picks a different type, and never during a load.
    if (tipo != lblocul->Caption() && !bCargando)
        txtValor(226).setText(QString());
    lblocul->setCaption(tipo);
    txtValor(225).setText(tipo);
    // The item's characters 68-69 give the document number's maximum length; for example "11"
    // allows 11 characters.
    txtValor(226).setMaxLength(int(basic::Val(basic::Mid(item, 68, 2))));
    AlgunCambio = true;
}

} // namespace returnform
