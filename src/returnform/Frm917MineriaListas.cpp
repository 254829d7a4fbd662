// The mining and hydrocarbon lists of the return window: Nuevo and Modificar open the concession
// or block window through the dispatcher, Eliminar deletes the row with its detail rows in one
// transaction; afterwards the list's tax total, box 504 (mining), box 142 (reinvestment of the
// blocks) and the carry-forward choice follow the rows now stored.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/CambioLista.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Transaction.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/DetallesConcesion.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

namespace returnform
{

using basic::Variant;
using shared::TipoConcesion;

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// What tells the two lists apart.
struct ListaConcesion {
    TipoConcesion tipo;
    const char* grd;
    const char* tabla;
    const char* numero; // the row's concession or block number
    const char* dialogo;
    const char* sinModificar;
    const char* sinEliminar;
    const char* confirmacion;
    const char* marco; // carry-forward frame
    const char* opciones; // carry-forward options
};

const ListaConcesion kMineria { TipoConcesion::Mineria, "grdMineria", "TMPF941MINERIA", "nro_concesion",
    "frmDetalleMineras", "No existen concesiones para modificar.", "No existen concesiones para eliminar.",
    "Desea eliminar los datos de la concesión ?", "FraArrastreMineria", "optArrastreMin" };
const ListaConcesion kHidrocarburos { TipoConcesion::Hidrocarburos, "grdHidrocarburos", "TMPF921HIDROCAR",
    "nro_lote", "frmDetalleHidrocarburos", "No existen lotes para modificar.", "No existen lotes para eliminar.",
    "Desea eliminar los datos del lote ?", "fraArrastreHidrocarburos", "optArrastreHid" };

const QString kClave = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

QString TextoCelda(const Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

} // namespace

void Frm917::ConectarListasMineria()
{
    for (const ListaConcesion* l : { &kMineria, &kHidrocarburos }) {
        const QString grd = QString::fromLatin1(l->grd);
        for (int i = 0; i <= 2; ++i)
            comandos(grd)(i).Click = [this, l, i] { ComandoConcesion(l, i); };
        // A sent return is read-only: a double click opens nothing.
        grid(grd).DblClick = [this, l] {
            if (!bHistorico)
                ComandoConcesion(l, 1);
        };
    }
}

void Frm917::cmdMineria_Click(int index)
{
    ComandoConcesion(&kMineria, index);
}

void Frm917::cmdHidrocarburos_Click(int index)
{
    ComandoConcesion(&kHidrocarburos, index);
}

// One body for both lists; `dato` is kMineria or kHidrocarburos.
void Frm917::ComandoConcesion(const void* dato, int index)
{
    const CambioLista cambio(AlgunCambio);
    const ListaConcesion& l = *static_cast<const ListaConcesion*>(dato);
    const bool mineria = l.tipo == TipoConcesion::Mineria;
    const QString grd = QString::fromLatin1(l.grd);
    const auto error = [](const char* m) { shared::goUtil.MensajeError(u(m), QStringLiteral("Error"), 1, 1, 1); };

    const QString rei = opcion(QStringLiteral("OptContMonExt"))(0).Value() ? QStringLiteral("1") : QStringLiteral("0");
    const QString otrosContratos
        = ValorCasilla(275) > 0 || ValorCasilla(276) > 0 ? QStringLiteral("1") : QStringLiteral("0");
    const bool teniaFilas = FilasLista(grd) > 0;
    const bool hayAnexoCero = mineria && CuentaMineras(QStringLiteral("1")) > 0;
    const auto abrir = [&](int16_t accion, const QString& anexo, const QString& numero, const Variant& ultimo) {
        shared::AbrirDetalle(sRuc, accion, QString::fromLatin1(l.dialogo), QString(), QString(), bHistorico, sCorrel,
            { anexo, numero, rei, ultimo });
        RefrescarLista(grd);
    };

    switch (index) {
    case 0: {
        // The window numbers the new row one above the number it gets; annex 0 is the row of
        // the concessions without an agreement. The largest number in use (not the row count)
        // keeps a number freed by a delete from being given twice.
        const QString mayor = QString::number(shared::MayorAnexo(l.tipo, sRuc));
        if (!mineria)
            abrir(1, mayor, QString(), otrosContratos);
        else if (ValorCasilla(228) > 0 && !hayAnexoCero)
            abrir(1, QStringLiteral("0"), QString(), true);
        else
            abrir(1, mayor, QString(), false);
        break;
    }
    case 1: {
        if (!teniaFilas) {
            error(l.sinModificar);
            break;
        }
        const Variant numero = ValorFila(grd, QString::fromLatin1(l.numero));
        if (numero.isNull() || numero.isEmpty())
            break;
        const QString anexo = TextoCelda(ValorFila(grd, QStringLiteral("nro_anexo")));
        const Variant ultimo = mineria ? Variant(basic::Val(anexo) == 0) : Variant(otrosContratos);
        abrir(2, anexo, TextoCelda(numero), ultimo);
        break;
    }
    case 2:
        if (!EliminarConcesion(&l))
            return;
        break;
    default:
        return;
    }
    if (mineria)
        CierreMineria(teniaFilas);
    else
        CierreHidrocarburos(teniaFilas);
}

// Eliminar: false when the command ends without its closing steps (no row chosen, or the
// question declined).
bool Frm917::EliminarConcesion(const void* dato)
{
    const ListaConcesion& l = *static_cast<const ListaConcesion*>(dato);
    const QString grd = QString::fromLatin1(l.grd);
    if (FilasLista(grd) == 0) {
        shared::goUtil.MensajeError(u(l.sinEliminar), QStringLiteral("Error"), 1, 1, 1);
        return true;
    }
    // Both lists ask for a chosen row (one with its annex number).
    if (TextoCelda(ValorFila(grd, QStringLiteral("nro_anexo"))).isEmpty()) {
        shared::goUtil.MensajeError(u("Tiene que seleccionar registro a eliminar."), QStringLiteral("Error"), 1, 1, 1);
        return false;
    }
    if (win::MsgBox(u(l.confirmacion), win::vbYesNo | win::vbQuestion | win::vbDefaultButton2, Caption())
        != win::vbYes) {
        setMousePointer(0);
        return false;
    }
    const QString numero = TextoCelda(ValorFila(grd, QString::fromLatin1(l.numero)));
    // The row and its detail rows go together or not at all; a failure is shown.
    (void)shared::IntentarSQL([&] {
        jet::Transaction tx(shared::db());
        shared::db().Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(l.tabla) + kClave
                + QStringLiteral(" AND ") + QString::fromLatin1(l.numero) + QStringLiteral(" = ?"),
            { sRuc, shared::gsPeriodo, shared::gsFormulario, numero });
        shared::BorrarDetallesConcesion(l.tipo, sRuc, numero);
        tx.commit();
    });
    RefrescarLista(grd);
    return true;
}

// Counts of the list's rows with prior-year losses and with a loss of the year.
std::pair<int, int> Frm917::PerdidasConcesiones(const QString& tabla) const
{
    const QList<Variant> p { sRuc, shared::gsPeriodo, shared::gsFormulario };
    const auto contar = [&](const QString& condicion) {
        const Variant v = shared::db().Lookup(QStringLiteral("SELECT count(*) FROM ") + tabla + kClave + condicion, p);
        return v.isNull() ? 0 : int(basic::CLng(v));
    };
    return { contar(QStringLiteral(" AND VAL(mto_per_ejer_a & '')<>0 and not isnull(mto_per_ejer_a) ")),
        contar(QStringLiteral(" AND abs(VAL(mto_tot_perdida & ''))>0 ")) };
}

QString Frm917::TotalConcesiones(const QString& tabla) const
{
    const Variant v = shared::db().Lookup(
        QStringLiteral("SELECT sum(val(mto_imp_renta & '')) FROM ") + tabla + kClave,
        { sRuc, shared::gsPeriodo, shared::gsFormulario });
    return v.isNull() || v.isEmpty() ? QStringLiteral("0") : basic::Format(v, QStringLiteral("###,###,###,##0"));
}

// The carry-forward choice is offered only to a list whose tax is nil, with losses of the
// year and none of earlier years; otherwise it is closed and cleared.
void Frm917::ArrastreConcesiones(const char* marco, const char* opciones, bool abierto, bool teniaFilas)
{
    auto& o = opcion(QString::fromLatin1(opciones));
    const auto limpiar = [&o] {
        o(0).setValue(false);
        o(1).setValue(false);
    };
    frame(QString::fromLatin1(marco)).setEnabled(abierto);
    if (!abierto || !teniaFilas)
        limpiar();
}

void Frm917::CierreMineria(bool teniaFilas)
{
    const QString tabla = QStringLiteral("TMPF941MINERIA");
    txtTotalImpuestoRenta->setText(TotalConcesiones(tabla));
    txtValor(504).setText(txtTotalImpuestoRenta->Text());
    const auto [previas, perdidas] = PerdidasConcesiones(tabla);
    ArrastreConcesiones(kMineria.marco, kMineria.opciones,
        !(ValorCasilla(504) != 0 || previas != 0 || perdidas < 1), teniaFilas);
}

void Frm917::CierreHidrocarburos(bool teniaFilas)
{
    const QString tabla = QStringLiteral("TMPF921HIDROCAR");
    txtTotalHidrocar->setText(TotalConcesiones(tabla));
    // Box 142 stays open while a block holds a reinvestment amount (a stored "0" counts).
    estado::gbReinversion = false;
    Reinversion();
    const auto [previas, perdidas] = PerdidasConcesiones(tabla);
    ArrastreConcesiones(kHidrocarburos.marco, kHidrocarburos.opciones,
        !(basic::Val(txtTotalHidrocar->Text()) != 0 || perdidas < 1 || previas != 0), teniaFilas);
    if (!estado::gbReinversion)
        CerrarCaja(142);
}

} // namespace returnform
