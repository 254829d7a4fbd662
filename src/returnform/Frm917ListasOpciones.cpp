// The yes/no questions beside the annex lists: "Si" opens the list's commands, "No" closes them
// and, when the list holds rows, offers to delete them from the working table (a refusal puts
// "Si" back and keeps every row). The answer itself is stored as a box by the save.
#include "returnform/Frm917.h"

#include "platform/jet/Recordset.h"
#include "platform/win/MsgBox.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

struct Pregunta {
    const char* opcion;
    std::initializer_list<const char*> grillas; // the lists it guards, the first one asked about
    int botones; // command buttons 0 .. botones-1 of each list
    bool grilla; // the grid itself is enabled and disabled too
    std::initializer_list<const char*> tablas; // what "No" empties, in order
    const char* condicion; // the rows of the table that belong to this list, or none
    const char* mensaje;
    bool marcaCambio;
};

// clang-format off
const Pregunta kPreguntas[] = {
    {"OptAlquileres", {"grdAlquileres"}, 4, false, {"TMPF947ALQUILER"}, nullptr,
        "Usted tiene registrado detalle de gastos por alquileres. Si selecciona NO se eliminarán los registros. "
        "¿Desea continuar?", true},
    {"optAutos", {"grdVehiculos"}, 3, true, {"TMPF947VEHIC"}, nullptr,
        "Usted tiene registrado detalle de Vehiculos. Si selecciona NO se eliminarán los registros. ¿Desea "
        "continuar?", false},
    {"OptColab", {"grdColabEmpresarial"}, 3, true, {"TMPF947COLCAB", "TMPF947COLDET"}, nullptr,
        "Usted tiene registrado contratos de colaboración. Si selecciona NO se eliminarán los registros. ¿Desea "
        "continuar?", true},
    {"OptDesmedros", {"grdDesmedros"}, 3, true, {"TMPF915DESMEDROS"}, nullptr,
        "Usted tiene registrado detalle de Desmedros. Si selecciona NO se eliminarán los registros. ¿Desea "
        "continuar?", false},
    {"optDesuso", {"grdDesuso"}, 3, true, {"TMPF923DESUSO"}, nullptr,
        "Usted tiene registrado detalle de deducciones por desuso u obsolescencia . Si selecciona NO se "
        "eliminarán los registros. ¿Desea continuar?", true},
    {"OptMermas", {"grdMermas"}, 3, true, {"TMPF915MERMAS"}, nullptr,
        "Usted tiene registrado detalle de Mermas. Si selecciona NO se eliminarán los registros. ¿Desea "
        "continuar?", false},
    {"OptOperAdminFin", {"grdAdmistOperaciones"}, 3, true, {"TMPF923OPERFIN"}, "ind_tipo_oper = 2",
        "Usted tiene registrado detalle de operaciones administradas. Si selecciona NO se eliminarán los "
        "registros. ¿Desea continuar?", false},
    {"OptOperFinAdmin", {"grdOperAdministradas"}, 3, true, {"TMPF923OPERFIN"}, "ind_tipo_oper = 1",
        "Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán los registros. ¿Desea "
        "continuar?", false},
    {"OptPerdidaExtraord", {"grdPerdidasExtraord"}, 3, true, {"TMPF915PEREXTRA"}, nullptr,
        "Usted tiene registrado detalle de Pérdidas Extraordinarias. Si selecciona NO se eliminarán los "
        "registros. ¿Desea continuar?", true},
    {"OptRegalias", {"grdRegalias"}, 3, true, {"TMPF915REGALIAS"}, nullptr,
        "Usted tiene registrado detalle de Regalías. Si selecciona NO se eliminarán los registros. ¿Desea "
        "continuar?", false},
    {"Opttecno", {"grdDirecto", "grdIndirecto"}, 3, true, {"TMPF947GASINV"}, nullptr,
        "Usted tiene registrado detalle de gastos de inversion. Si selecciona NO se eliminarán los registros. "
        "¿Desea continuar?", false},
};
// clang-format on

} // namespace

void Frm917::ConectarOpcionesAnexos()
{
    for (const Pregunta& p : kPreguntas)
        opcion(QString::fromLatin1(p.opcion)).on(&ui::OptionButton::Click, [this, &p](int i) { OpcionAnexo(&p, i); });
}

void Frm917::OpcionAnexo(const void* dato, int index)
{
    const Pregunta& p = *static_cast<const Pregunta*>(dato);
    const QString nombre = QString::fromLatin1(p.opcion);
    const bool tecno = nombre == QLatin1String("Opttecno");
    const bool autos = nombre == QLatin1String("optAutos");
    const auto abrir = [this, &p](bool activa) {
        for (const char* g : p.grillas) {
            const QString grd = QString::fromLatin1(g);
            for (int i = 0; i < p.botones; ++i)
                if (ui::CommandButton* b = comandos(grd).find(i))
                    b->setEnabled(activa);
            if (p.grilla)
                grid(grd).setEnabled(activa);
        }
    };
    const auto marcar = [this, &p] {
        if (p.marcaCambio)
            AlgunCambio = true;
    };

    if (index == 1) {
        abrir(true);
        if (tecno)
            sTabInvestigacion->setEnabled(true);
        if (autos)
            for (int n : { 876, 877 }) {
                txtValor(n).setEnabled(true);
                PintarFondo(txtValor(n), Qt::white);
            }
        marcar();
        return;
    }
    if (tecno)
        sTabInvestigacion->setEnabled(false);
    const QString primera = QString::fromLatin1(*p.grillas.begin());
    if (lista(primera).dta->RecordSource.isEmpty())
        return;
    // Every list the question guards counts: the rows of the indirect projects are asked about
    // as well as the direct ones, since the answer deletes both.
    int filas = 0;
    for (const char* g : p.grillas)
        filas += FilasLista(QString::fromLatin1(g));
    if (filas > 0) {
        if (win::MsgBox(QString::fromUtf8(p.mensaje), win::vbYesNo | win::vbQuestion, Caption()) != win::vbYes) {
            opcion(nombre)(0).setValue(false);
            opcion(nombre)(1).setValue(true);
            return;
        }
        for (const char* t : p.tablas) {
            QString sql = QStringLiteral("DELETE FROM ") + QString::fromLatin1(t)
                + QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
            if (p.condicion)
                sql += QStringLiteral(" AND ") + QString::fromLatin1(p.condicion);
            (void)shared::EjecutarSQL(sql, { sRuc, shared::gsPeriodo, shared::gsFormulario });
        }
        for (const char* g : p.grillas)
            RefrescarLista(QString::fromLatin1(g));
    }
    if (autos)
        ListaVehiculosApagada();
    else
        abrir(false);
    marcar();
}

} // namespace returnform
