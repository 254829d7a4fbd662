// The commands of the annex lists: Nuevo and Modificar open the list's record dialog through
// the dispatcher (a name no dialog is registered under says so), Eliminar deletes the current row from
// the working table by the row's keys, Importar opens the list's importer; the list is read
// again afterwards. One table describes every list; the commands read it.
#include "returnform/CambioLista.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Recordset.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Correlativos.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

namespace returnform
{

using basic::Variant;

namespace
{

QString u(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// How Modificar finds out that there is nothing to change.
enum class Guarda {
    Mensajes, // "No existen datos para modificar." / "Tiene que seleccionar el registro a modificar."
    Columna, // the key column of the current row is empty: nothing happens
    Socios, // an empty list: its own message box
    SinFila, // no current record: nothing happens
};

// After a command, which row is current again.
enum class Posicion { Ninguna, Primera, Vehiculos };

struct ColumnaClave {
    const char* nombre;
    bool numerica;
};

struct Lista {
    const char* grd;
    const char* dialogo;
    int nuevo, modificar, eliminar, importar; // button indexes (-1: none)
    Guarda guarda;
    const char* columnaGuarda;
    const char* tipo; // the kind passed in front of the extras ("1"/"2"), or none
    const char* selectorCorrel; // SiguienteCorrel selector of a list numbering its rows
    const char* columnaCorrel; // the row's correlative passed on Modificar
    std::initializer_list<const char*> extras; // columns of the current row, after the kind
    // Eliminar.
    const char* listaVacia;
    const char* sinFila;
    const char* confirmacion;
    int estilo; // icon and default button of the confirmation
    const char* tabla;
    std::initializer_list<ColumnaClave> claves;
    const char* condicion; // a constant condition of the list's rows, or none
    const char* tablaHija; // rows that go with the deleted one (by the same keys)
    // Importar.
    const char* importador;
    const char* tipoImportacion;
    Posicion posicion;
};

constexpr int kPregunta = win::vbQuestion | win::vbDefaultButton2;
constexpr int kPreguntaSi = win::vbQuestion;
constexpr int kInfoSi = win::vbInformation;
const char* const kSinFila = "Tiene que seleccionar registro a eliminar.";

// clang-format off
const Lista kListas[] = {
    {"grdPricipalesSocios", "frmDetalleSocios", 0, 1, 2, 3, Guarda::Socios, nullptr, nullptr, nullptr, nullptr,
        {"tipo_socio", "tipo_doc_socio", "nro_doc_socio"},
        nullptr, kSinFila, "Desea eliminar los datos del socio ?", kPregunta, "TMPF915SOCIOS",
        {{"tipo_socio", false}, {"tipo_doc_socio", true}, {"nro_doc_socio", false}}, nullptr, nullptr,
        "frmImportarSocios", nullptr, Posicion::Ninguna},
    {"grdAlquileres", "frmDetalleAlquileres", 0, 1, 2, 3, Guarda::Mensajes, nullptr, nullptr, "3", "correl_pred",
        {"tipo_doc", "nro_doc"},
        "No existen registros para eliminar.", kSinFila, "¿Desea eliminar los datos del alquiler?", kPregunta,
        "TMPF947ALQUILER", {{"tipo_doc", true}, {"nro_doc", false}, {"correl_pred", true}}, nullptr, nullptr,
        "frmImportarGastoPresent", "11", Posicion::Primera},
    {"grdMermas", "frmDetalleMermas", 0, 1, 2, -1, Guarda::Columna, "tip_documento", nullptr, nullptr, nullptr,
        {"ind_inf_tecnico", "num_inf_tecnico", "tip_documento", "num_documento"},
        nullptr, kSinFila, "Desea eliminar los datos de la merma ?", kPregunta, "TMPF915MERMAS",
        {{"ind_inf_tecnico", true}, {"num_inf_tecnico", false}, {"tip_documento", true}, {"num_documento", false}},
        nullptr, nullptr, nullptr, nullptr, Posicion::Ninguna},
    {"grdDesmedros", "frmDetalleDesmedros", 0, 1, 2, -1, Guarda::Columna, "tip_documento", nullptr, nullptr,
        nullptr, {"ind_destruccion", "tip_documento", "num_documento", "id_juzg_paz", "num_corr_desm"},
        nullptr, kSinFila, "Desea eliminar los datos del desmedro ?", kPregunta, "TMPF915DESMEDROS",
        {{"num_corr_desm", true}, {"ind_destruccion", true}, {"tip_documento", true}, {"num_documento", false},
            {"id_juzg_paz", false}}, nullptr, nullptr, nullptr, nullptr, Posicion::Ninguna},
    {"grdRegalias", "frmDetalleRegalias", 0, 1, 2, -1, Guarda::Columna, "tip_documento", nullptr, nullptr,
        nullptr, {"tip_documento", "num_documento", "fec_contrato"},
        nullptr, kSinFila, "Desea eliminar los datos de la regalía ?", kPregunta, "TMPF915REGALIAS",
        {{"tip_documento", true}, {"num_documento", false}, {"fec_contrato", false}}, nullptr, nullptr,
        nullptr, nullptr, Posicion::Ninguna},
    {"grdPerdidasExtraord", "frmPerdidasExtraord", 0, 1, 2, -1, Guarda::Columna, "num_corr_perd", nullptr,
        nullptr, nullptr, {"num_corr_perd"},
        nullptr, kSinFila, "Desea eliminar los datos de la pérdida extraordinaria ?", kPregunta,
        "TMPF915PEREXTRA", {{"num_corr_perd", true}}, nullptr, nullptr, nullptr, nullptr, Posicion::Ninguna},
    {"grdOperAdministradas", "frmOperacFinancieras", 0, 1, 2, -1, Guarda::Columna, "correl_cont", "1", nullptr,
        nullptr, {"correl_cont", "tip_documento", "num_documento"},
        nullptr, kSinFila, "Desea eliminar los datos de la operacion ?", kPregunta, "TMPF923OPERFIN",
        {{"correl_cont", true}, {"tip_documento", true}, {"num_documento", false}}, "ind_tipo_oper = 1", nullptr,
        nullptr, nullptr, Posicion::Ninguna},
    {"grdAdmistOperaciones", "frmOperacFinancieras", 0, 1, 2, -1, Guarda::SinFila, "correl_cont", "2", nullptr,
        nullptr, {"correl_cont", "tip_documento", "num_documento"},
        nullptr, "Tiene que seleccionar el registro a eliminar.", "Desea eliminar los datos de la operacion ?",
        kPregunta, "TMPF923OPERFIN", {{"correl_cont", true}, {"tip_documento", true}, {"num_documento", false}},
        "ind_tipo_oper = 2", nullptr, nullptr, nullptr, Posicion::Ninguna},
    {"grdVehiculos", "frmDetVehiculos", 0, 1, 2, -1, Guarda::Mensajes, nullptr, nullptr, nullptr, nullptr,
        {"cod_categ", "des_placa"},
        "No existen datos para eliminar.", kSinFila, "¿ Esta seguro de eliminar el registro ? ", kPreguntaSi,
        "TMPF947VEHIC", {{"cod_categ", false}, {"des_placa", false}}, nullptr, nullptr, nullptr, nullptr,
        Posicion::Vehiculos},
    {"grdDesuso", "frmDetalleDesuso", 0, 1, 2, -1, Guarda::Mensajes, nullptr, nullptr, nullptr, nullptr,
        {"cod_activo", "num_inf_tecnico", "tip_documento", "num_documento"},
        "No existen datos para eliminar.", kSinFila, "¿Esta seguro de eliminar el registro?", kInfoSi,
        "TMPF923DESUSO", {{"tip_documento", true}, {"num_documento", false}, {"num_inf_tecnico", false},
            {"cod_activo", false}}, nullptr, nullptr, nullptr, nullptr, Posicion::Primera},
    {"grdExportaciones", "frmDetalleExportaciones", 0, 1, 2, 3, Guarda::Columna, "num_dam", nullptr, nullptr,
        nullptr, {"num_dam", "num_factura"},
        nullptr, kSinFila, "¿Desea eliminar los datos del detalle de exportaciones?", kPregunta, "TMPF947EXPORTA",
        {{"num_dam", false}, {"num_factura", false}}, nullptr, nullptr, "frmImportarGastoPresent", "5",
        Posicion::Ninguna},
    {"grdgastosPresent", "frmDetalleGastoPresentacion", 1, 2, 3, 0, Guarda::Mensajes, nullptr, nullptr, nullptr,
        nullptr, {"nro_doc", "tipo_doc"},
        nullptr, kSinFila, "Desea eliminar los datos de los Gastos de Representación ?", kPregunta,
        "TMPF945GASREP", {{"tipo_doc", true}, {"nro_doc", false}}, nullptr, nullptr, "frmImportarGastoPresent",
        "3", Posicion::Ninguna},
    {"grdDirecto", "frmDetalleDirecto", 0, 1, 2, -1, Guarda::Columna, "correl_proyecto", "1", "2",
        "correl_proyecto", {"ind_vinculo"},
        nullptr, kSinFila, "¿Desea eliminar los datos del proyecto ?", kPregunta, "TMPF947GASINV",
        {{"correl_proyecto", true}}, nullptr, nullptr, nullptr, nullptr, Posicion::Ninguna},
    {"grdIndirecto", "frmDetalleDirecto", 0, 1, 2, -1, Guarda::Columna, "correl_proyecto", "2", "2",
        "correl_proyecto", {"ind_vinculo"},
        nullptr, kSinFila, "Desea eliminar los datos del proyecto ?", kPregunta, "TMPF947GASINV",
        {{"correl_proyecto", true}}, nullptr, nullptr, nullptr, nullptr, Posicion::Ninguna},
    {"grdColabEmpresarial", "frmcabEmpresarial", 0, 1, 2, -1, Guarda::Mensajes, nullptr, nullptr, "1",
        "cod_contrato", {"des_contrato"},
        nullptr, kSinFila, "¿Desea eliminar los datos del contrato de colaboracion empresarial ?", kInfoSi,
        "TMPF947COLCAB", {{"cod_contrato", false}}, nullptr, "TMPF947COLDET", nullptr, nullptr, Posicion::Ninguna},
};
// clang-format on

// The list's text of a stored value: dates as dd/mm/yyyy, Null as "".
QString TextoCelda(const Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return QString();
    if (v.isDate())
        return basic::Format(v, QStringLiteral("dd/mm/yyyy"));
    return basic::CStr(v);
}

// The current row's rows of `tabla`: the return key, the row's keys (numbers as numbers, dates
// as their dd/mm/yyyy text), and the list's constant condition; all values bound.
void EliminarFila(const Frm917& f, const QString& grd, const QString& tabla,
    std::initializer_list<ColumnaClave> claves, const char* condicion)
{
    QString sql = QStringLiteral("DELETE FROM ") + tabla
        + QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    QList<Variant> p { f.sRuc, shared::gsPeriodo, shared::gsFormulario };
    for (const ColumnaClave& c : claves) {
        const QString nombre = QString::fromLatin1(c.nombre);
        const Variant v = f.ValorFila(grd, nombre);
        if (v.isDate()) {
            sql += QStringLiteral(" AND Format(") + nombre + QStringLiteral(", 'dd/mm/yyyy') = ?");
            p << TextoCelda(v);
        } else if (c.numerica) {
            sql += QStringLiteral(" AND Val(") + nombre + QStringLiteral(" & '') = ?");
            p << Variant(basic::Val(TextoCelda(v)));
        } else if (v.isNull()) {
            sql += QStringLiteral(" AND ") + nombre + QStringLiteral(" IS NULL");
        } else {
            sql += QStringLiteral(" AND ") + nombre + QStringLiteral(" = ?");
            p << TextoCelda(v);
        }
    }
    if (condicion)
        sql += QStringLiteral(" AND ") + QString::fromLatin1(condicion);
    (void)shared::EjecutarSQL(sql, p);
}

} // namespace

// The value of a column of the list's current row (Empty without one).
Variant Frm917::ValorFila(const QString& grd, const QString& campo) const
{
    const ListaAnexo& l = lista(grd);
    const int fila = l.grd->Row();
    if (fila < 0 || !l.dta->hasRecordset())
        return Variant();
    jet::Recordset& rs = l.dta->Recordset();
    if (fila >= rs.RecordCount())
        return Variant();
    rs.setAbsolutePosition(fila);
    return rs.Fields(campo).Value();
}

int Frm917::FilasLista(const QString& grd) const
{
    const ListaAnexo& l = lista(grd);
    return l.dta->RecordCount();
}

// A current row: the list shows a text in its first column there.
bool Frm917::HayFilaActual(const QString& grd) const
{
    const ui::DataGrid& g = grid(grd);
    return g.Row() >= 0 && g.ColumnCount() > 0 && !g.Columns(0).Text().isEmpty();
}

void Frm917::RefrescarLista(const QString& grd)
{
    const ListaAnexo& l = lista(grd);
    if (!l.dta->RecordSource.isEmpty())
        l.dta->Refresh();
    l.grd->Refresh();
}

void Frm917::ConectarListasAnexos()
{
    for (const Lista& d : kListas) {
        const QString grd = QString::fromLatin1(d.grd);
        ui::ControlArray<ui::CommandButton>& c = comandos(grd);
        c(d.nuevo).Click = [this, &d] { ComandoLista(&d, 0); };
        c(d.modificar).Click = [this, &d] { ComandoLista(&d, 1); };
        c(d.eliminar).Click = [this, &d] { ComandoLista(&d, 2); };
        if (d.importar >= 0 && c.find(d.importar))
            c(d.importar).Click = [this, &d] { ComandoLista(&d, 3); };
    }
    // A double click opens the row as Modificar does, except in a sent return.
    for (const char* g : { "grdColabEmpresarial", "grdVehiculos", "grdgastosPresent" }) {
        const QString grd = QString::fromLatin1(g);
        grid(grd).DblClick = [this, grd] {
            if (!bHistorico)
                for (const Lista& d : kListas)
                    if (grd == QLatin1String(d.grd))
                        ComandoLista(&d, 1);
        };
    }
    // Moving through the contracts or the vehicles marks the return as changed (a move by the
    // user: the refreshes of the commands move the current row too).
    for (const char* g : { "grdColabEmpresarial", "grdVehiculos" }) {
        ui::DataGrid* d = &grid(QString::fromLatin1(g));
        d->RowColChange = [this, d](int, int) {
            if (!bCargando && d->hasFocus())
                AlgunCambio = true;
        };
    }
    ConectarOpcionesAnexos();
    ConectarNoDomiciliados();
}

// The shared body of the four commands (accion 0 Nuevo, 1 Modificar, 2 Eliminar, 3 Importar).
void Frm917::ComandoLista(const void* dato, int accion)
{
    const CambioLista cambio(AlgunCambio);
    const Lista& d = *static_cast<const Lista*>(dato);
    const QString grd = QString::fromLatin1(d.grd);
    const ListaAnexo& l = lista(grd);
    const auto error = [](const char* m) { shared::goUtil.MensajeError(u(m), QStringLiteral("Error"), 1, 1, 1); };

    // A new return lists its own vehicles only.
    if (d.posicion == Posicion::Vehiculos && iAccion == 0) {
        l.dta->RecordSource = QStringLiteral("SELECT * FROM TMPF947VEHIC WHERE TIP_DOC_D=6 AND DOC_ID_D = ? AND "
                                             "PERIODO = ? AND FORMULARIO = ?");
        l.dta->Parameters = { sRuc, shared::gsPeriodo, shared::gsFormulario };
    }
    int posicion = 0;
    switch (accion) {
    case 0: { // Nuevo
        if (QLatin1String(d.grd) == QLatin1String("grdPricipalesSocios") && LimiteSocios()) {
            RefrescarLista(grd);
            return;
        }
        const QString correl = d.selectorCorrel
            ? basic::Format(Variant(shared::SiguienteCorrel(QString::fromLatin1(d.selectorCorrel))),
                  QStringLiteral("0"))
            : sCorrel;
        QList<Variant> extras;
        if (d.tipo)
            extras << QString::fromLatin1(d.tipo);
        for (size_t i = 0; i < d.extras.size(); ++i)
            extras << QString();
        shared::AbrirDetalle(sRuc, 1, QString::fromLatin1(d.dialogo), QString(), QString(), bHistorico, correl, extras);
        break;
    }
    case 1: { // Modificar
        const bool vacia = FilasLista(grd) == 0;
        switch (d.guarda) {
        case Guarda::Mensajes:
            if (vacia) {
                error("No existen datos para modificar.");
                break;
            }
            if (!HayFilaActual(grd)) {
                error("Tiene que seleccionar el registro a modificar.");
                return;
            }
            break;
        case Guarda::Socios:
            if (vacia) {
                win::MsgBox(QStringLiteral(" No existen registros para modificar"), win::vbCritical, Caption());
                return;
            }
            break;
        case Guarda::Columna:
            if (TextoCelda(ValorFila(grd, QString::fromLatin1(d.columnaGuarda))).isEmpty())
                return;
            break;
        case Guarda::SinFila:
            if (l.grd->Row() < 0 || vacia)
                return;
            break;
        }
        if (vacia && d.guarda == Guarda::Mensajes)
            break;
        posicion = l.grd->Row();
        QList<Variant> extras;
        if (d.tipo)
            extras << QString::fromLatin1(d.tipo);
        for (const char* c : d.extras)
            extras << TextoCelda(ValorFila(grd, QString::fromLatin1(c)));
        const QString correl
            = d.columnaCorrel ? TextoCelda(ValorFila(grd, QString::fromLatin1(d.columnaCorrel))) : sCorrel;
        shared::AbrirDetalle(sRuc, 2, QString::fromLatin1(d.dialogo), QString(), QString(), bHistorico, correl, extras);
        break;
    }
    case 2: { // Eliminar
        if (d.listaVacia && FilasLista(grd) == 0) {
            error(d.listaVacia);
            break;
        }
        if (!HayFilaActual(grd)) {
            error(d.sinFila);
            return;
        }
        if (win::MsgBox(u(d.confirmacion), win::vbYesNo | d.estilo, Caption()) != win::vbYes) {
            setMousePointer(0);
            // The vehicles and the disuse list go back to their first row; the others stay.
            if (d.posicion == Posicion::Ninguna || grd == QLatin1String("grdAlquileres"))
                return;
            break;
        }
        EliminarFila(*this, grd, QString::fromLatin1(d.tabla), d.claves, d.condicion);
        if (d.tablaHija)
            EliminarFila(*this, grd, QString::fromLatin1(d.tablaHija), d.claves, nullptr);
        break;
    }
    case 3: { // Importar
        QList<Variant> extras;
        if (d.tipoImportacion)
            extras << QString() << QString::fromLatin1(d.tipoImportacion);
        else
            extras << QString::number(FilasLista(grd));
        shared::AbrirDetalle(sRuc, 1, QString::fromLatin1(d.importador), QString(), QString(), bHistorico, sCorrel,
            extras);
        break;
    }
    }

    if (QLatin1String(d.grd) == QLatin1String("grdColabEmpresarial"))
        shared::RefrescarGrid(*l.dta, QStringLiteral("SELECT * FROM TMPF947COLCAB"), *l.grd);
    else
        RefrescarLista(grd);
    // The row that is current afterwards: the one changed, or the first.
    const int filas = FilasLista(grd);
    if (filas > 0) {
        if (d.posicion == Posicion::Vehiculos)
            l.grd->setRow(accion == 1 ? qMin(posicion, filas - 1) : 0);
        else if (d.posicion == Posicion::Primera)
            l.grd->setRow(accion == 1 && posicion > 0 ? qMin(posicion, filas - 1) : 0);
    }
    if (QLatin1String(d.grd) == QLatin1String("grdAlquileres"))
        shared::CargarUbigeoGrid(*l.grd, QStringLiteral("cod_ubigeo"), QStringLiteral("TMPF947ALQUILER"));
}

// Nuevo of the partners: the hundred principal partners holding the whole capital are listed.
bool Frm917::LimiteSocios()
{
    const int filas = FilasLista(QStringLiteral("grdPricipalesSocios"));
    if (filas < 100 || basic::Val(basic::CStr(shared::TotalPorcentajeSocios())) < 100)
        return false;
    win::MsgBox(QStringLiteral(" Solo deben registrarse los 100 principales socios. Estan registrados ")
            + basic::Str(Variant(filas)),
        win::vbCritical, Caption());
    return true;
}

} // namespace returnform
