/*
 * Edits one export row of TMPF947EXPORTA on top of DialogoRegistro. The constructor builds a
 * shipping-date mask and two rows, each pairing a number box with an amount box, and wires their
 * key and focus handlers by row index. Form_Load locks the dialog when the row it was asked to
 * open is no longer stored. Loading uses the key passed in through sNumDam and sNumFactura, while
 * saving uses the key read from the two number boxes. Fijos supplies both amounts with their
 * separators removed, and ValidaDatos runs its checks in a fixed order and stops at the first one
 * that fails.
 */
#include "annexes/frmDetalleExportaciones.h"

#include "annexes/AyudasRegistro.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/MaskedEdit.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

namespace annexes
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// An amount as the system reads it: "," only groups thousands.
double Importe(const QString& texto)
{
    // Only commas are dropped. For example, " 1,234,567 " is trimmed, becomes "1234567", and reads
    // as 1234567.
    return basic::Val(basic::Trim(texto).remove(QLatin1Char(',')));
}

// The amount written whole, without separators.
basic::Variant ImporteGrabado(const QString& texto)
{
    // The pattern has only '#' digits and no grouping or decimal part, so "1,234,567" is written
    // as 1234567.
    return basic::Format(basic::Variant(Importe(texto)), QStringLiteral("###########"));
}

} // namespace

frmDetalleExportaciones::frmDetalleExportaciones(QWidget* parent)
    : DialogoRegistro(
        { QStringLiteral("TMPF947EXPORTA"), QStringLiteral("Registro de Detalle de Exportaciones"), QString(),
            QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 3004 },
        parent)
{
    Marco->setObjectName(QStringLiteral("frmDetalleSocios"));
    mkeFecInfTecnico = fecha(QStringLiteral("mkeFecInfTecnico"), QStringLiteral("Fecha de Embarque"),
        QStringLiteral("fec_embarque"));
    // Row 0 is the DAM (largo 18) and row 1 is the invoice (largo 8). The row index is also the
    // ControlArray index and the value later passed to the handlers.
    const struct {
        const char* numero;
        const char* monto;
        const char* columnaNumero;
        const char* columnaMonto;
        int largo;
    } filas[] = {
        { "Número de DAM :", "Importe de la DAM :", "num_dam", "mto_dam", 18 },
        { "Número de Factura :", "Importe de la Factura", "num_factura", "mto_factura", 8 },
    };
    for (int i = 0; i < 2; ++i) {
        auto* n = campo(QStringLiteral("txtNum(%1)").arg(i), u(filas[i].numero), Tipo::Propio,
            QString::fromLatin1(filas[i].columnaNumero), filas[i].largo, Escritura::Texto, true);
        txtNum.add(i, n);
        // Capturing i lets one handler serve both rows, and NumeroSale uses it to act on the
        // invoice only.
        n->KeyPress = [this, i](int& k) { NumeroTecla(i, k); };
        n->LostFocus = [this, i] { NumeroSale(i); };
        // The amount is written by Fijos (separators removed); the column loads it as stored.
        auto* m = campo(QStringLiteral("txtMontoMerma(%1)").arg(i), u(filas[i].monto), Tipo::Monto,
            QString::fromLatin1(filas[i].columnaMonto), 12);
        txtMontoMerma.add(i, m);
        m->LostFocus = [this, i] { MontoSale(i); };
    }
    setMinimumWidth(480);
}

void frmDetalleExportaciones::Form_Load()
{
    DialogoRegistro::Form_Load();
    // A new export has no stored row to check.
    if (!CargaPedida())
        return;
    // The lookup uses the key the dialog was opened with, not the boxes' text. The recordset is
    // only tested for a row and then closed.
    auto rs = shared::LeerFila(QStringLiteral("TMPF947EXPORTA"), sRuc, ClaveCargada());
    const bool hay = !rs->IsEOF();
    rs->Close();
    if (!hay)
        BloquearFilaAusente(Caption(), *Marco, *CmdGrabar);
}

// The numbers take digits only; Enter moves on.
void frmDetalleExportaciones::NumeroTecla(int index, int& k)
{
    // 13 is Enter. It is sent on as a TAB and returns before filtering, so k keeps its value.
    if (k == 13) {
        shared::EnviarTab(QStringLiteral("TAB"), &txtNum(index));
        return;
    }
    k = shared::goUtil.FiltraNumero(k, false);
}

// The invoice number is filled with zeros on the left up to 8 digits.
void frmDetalleExportaciones::NumeroSale(int index)
{
    ui::TextBox& t = txtNum(index);
    // Padding is skipped for the DAM, during a load, and for an empty box. For example, "123"
    // becomes "00000123".
    if (index != 1 || bCargando || basic::Trim(t.Text()).isEmpty())
        return;
    t.setText(shared::goUtil.CompletarIzquierdaCon(basic::Trim(t.Text()), 8, QStringLiteral("0")));
}

// A left amount shows its thousands separators; showing them is not an edit.
void frmDetalleExportaciones::MontoSale(int index)
{
    ui::TextBox& t = txtMontoMerma(index);
    // The length limit is changed before the grouped text is written.
    t.setMaxLength(13);
    // The previous flag is restored rather than cleared, so a load already in progress stays
    // flagged as loading.
    const bool antes = bCargando;
    bCargando = true;
    // For example, "1234567" is shown as "1,234,567" and "0" stays "0".
    t.setText(basic::Format(basic::Variant(t.Text()), QStringLiteral("#,###,###,##0")));
    bCargando = antes;
}

DialogoRegistro::Clave frmDetalleExportaciones::ClaveCargada() const
{
    // This is the key of the stored row. ClaveCampos gives the key being saved, so the two differ
    // when a modify changes a number.
    return { { QStringLiteral("num_dam"), basic::Trim(sNumDam) },
        { QStringLiteral("num_factura"), basic::Trim(sNumFactura) } };
}

DialogoRegistro::Clave frmDetalleExportaciones::ClaveCampos() const
{
    return { { QStringLiteral("num_dam"), basic::Trim(txtNum(0).Text()) },
        { QStringLiteral("num_factura"), basic::Trim(txtNum(1).Text()) } };
}

DialogoRegistro::Clave frmDetalleExportaciones::Fijos() const
{
    return { { QStringLiteral("mto_dam"), ImporteGrabado(txtMontoMerma(0).Text()) },
        { QStringLiteral("mto_factura"), ImporteGrabado(txtMontoMerma(1).Text()) } };
}

bool frmDetalleExportaciones::ValidaDatos()
{
    const QString fecha = mkeFecInfTecnico->Text();
    // A '_' means the mask is not complete. That case gets its own message before the date is
    // parsed.
    if (fecha.contains(QLatin1Char('_')))
        return Falla(u("Registre correctamente la fecha ."), mkeFecInfTecnico);
    if (!basic::IsDate(basic::Variant(fecha)))
        return Falla(u("La Fecha de embarque no es Válida."), mkeFecInfTecnico);
    if (!shared::FechaNoFutura(fecha))
        return Falla(u("La fecha de embarque  no puede ser mayor a la fecha actual"), mkeFecInfTecnico);
    // Within the tax year of the return.
    if (!shared::goUtil.FechaEnRango(fecha, QStringLiteral("01/01/") + shared::gsPeriodo,
            QStringLiteral("31/12/") + shared::gsPeriodo))
        return Falla(u("La fecha de embarque  no es Válida."), mkeFecInfTecnico);
    const QString dam = basic::Trim(txtNum(0).Text());
    if (dam.isEmpty())
        return Falla(u("Registre el número de DAM."), &txtNum(0));
    // The trimmed DAM must have at least 18 characters, so "123" is rejected.
    if (dam.size() < 18)
        return Falla(u("El número de documento de DAM es incorrecto."), &txtNum(0));
    if (basic::Trim(txtNum(1).Text()).isEmpty())
        return Falla(u("Registre el número de la factura."), &txtNum(1));
    const struct {
        const char* vacio;
        const char* cero;
    } montos[] = {
        { "Registre el importe de la DAM", "El importe de la DAM debe ser mayor a 0." },
        { "Registre el importe de la factura", "El importe de la factura debe ser mayor a 0." },
    };
    for (int i = 0; i < 2; ++i) {
        ui::TextBox* m = &txtMontoMerma(i);
        if (basic::Trim(m->Text()).isEmpty())
            return Falla(u(montos[i].vacio), m);
        // Separators are ignored here, so "0,000" reads as 0 and fails while "1,000" passes. The
        // DAM amount is checked first.
        if (Importe(m->Text()) == 0)
            return Falla(u(montos[i].cero), m);
    }
    return true;
}

} // namespace annexes
