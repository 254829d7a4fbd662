/*
 * Edits one representation-expense row of TMPF945GASREP on top of DialogoRegistro. The constructor
 * creates the RUC, business-name and annual-amount fields. The key is always tipo_doc 6, with
 * nro_doc taken from sNumDocumento when loading and from the RUC box when saving. ValidaDatos
 * checks the RUC, then the name, then the amount, and TrasGrabar refreshes the owning list in a
 * way that depends on whether the row was new.
 */
#include "annexes/frmDetalleGastoPresentacion.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/ui/TextBox.h"
#include "shared/EnviarTab.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

namespace annexes
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

frmDetalleGastoPresentacion::frmDetalleGastoPresentacion(QWidget* parent)
    : DialogoRegistro({ QStringLiteral("TMPF945GASREP"), QStringLiteral("Detalle de Gastos de Representacion"),
                          u("Detalle de Gastos de Representación"), QStringLiteral("&Aceptar"),
                          QStringLiteral("&Salir"), 3000 },
          parent)
{
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), QStringLiteral("Ruc :"), Tipo::Propio, QStringLiteral("nro_doc"),
        11, Escritura::Texto, true);
    txtDesNomRazon = campo(QStringLiteral("txtDesNomRazon"), u("Razón Social :"), Tipo::Nombre,
        QStringLiteral("des_razon"), 100);
    txtgasto = campo(QStringLiteral("txtgasto"), QStringLiteral("Monto Anual :"), Tipo::Monto,
        QStringLiteral("mto_anual"), 15, Escritura::NumeroInicial);
    // The RUC: digits only; every key the user presses counts as a change.
    txtNumDoc->KeyPress = [this](int& k) {
        // Enter is sent as a TAB but still passes through FiltraNumero. Every key, even one the
        // filter rejects, then marks the form modified unless a load is running.
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtNumDoc);
        k = shared::goUtil.FiltraNumero(k, false);
        if (!bCargando)
            bModificado = true;
    };
    setMinimumWidth(520);
}

DialogoRegistro::Clave frmDetalleGastoPresentacion::ClaveCargada() const
{
    // The document type is the number 6 here, while ValidaDatos checks the RUC as type "6" given
    // as text.
    return { { QStringLiteral("tipo_doc"), basic::Variant(6) }, { QStringLiteral("nro_doc"), sNumDocumento } };
}

DialogoRegistro::Clave frmDetalleGastoPresentacion::ClaveCampos() const
{
    return { { QStringLiteral("tipo_doc"), basic::Variant(6) },
        { QStringLiteral("nro_doc"), basic::Trim(txtNumDoc->Text()) } };
}

bool frmDetalleGastoPresentacion::ValidaDatos()
{
    const QString ruc = basic::Trim(txtNumDoc->Text());
    if (ruc.isEmpty())
        return Falla(u("Registre el número de RUC."), txtNumDoc);
    // The RUC must pass both the type-6 document check and the RUC check.
    if (!shared::ValidarNumeroDoc(QStringLiteral("6"), ruc) || !shared::goUtil.ValidaRuc(ruc))
        return Falla(u("El número de RUC es incorrecto."), txtNumDoc);
    // sRuc is the declarant's RUC, so an expense may not be recorded against the declarant itself.
    if (ruc == sRuc)
        return Falla(u("El número de RUC no debe ser igual al RUC del declarante."), txtNumDoc);
    if (basic::Trim(txtDesNomRazon->Text()).isEmpty())
        return Falla(u("Falta ingresar la Razón Social."), txtDesNomRazon);
    if (basic::Trim(txtgasto->Text()).isEmpty())
        return Falla(u("Registre el monto ."), txtgasto);
    // The untrimmed text is read with basic::Val, so "0" and negative amounts are rejected.
    if (basic::Val(txtgasto->Text()) <= 0)
        return Falla(u("Monto debe ser mayor a cero ."), txtgasto);
    return true;
}

void frmDetalleGastoPresentacion::TrasGrabar(bool nuevo)
{
    // A new row refreshes only the data list. A changed row also names the grid grdgastosPresent.
    if (nuevo)
        RefrescarLista(QStringLiteral("dtaGastoPresentacion"));
    else
        RefrescarLista(QStringLiteral("dtaGastoPresentacion"), QStringLiteral("grdgastosPresent"));
}

} // namespace annexes
