/*
 * Shows one PARAM catalogue in a data-bound grid. The mode table maps giOpcionMenu to a caption, a
 * query and optional column captions. The load picks the matching row, builds shared::gsSql from
 * it, binds the data control to shared::db() and refreshes the grid. The close guard and the Salir
 * flag together let only the button close the form.
 */
#include "shell/FrmConsultas.h"

#include "platform/jet/Recordset.h"
#include "platform/ui/Screen.h"
#include "shared/Ventanas.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

namespace shell
{

namespace
{

// One row per catalogue: the SELECT part and the WHERE/ORDER part are joined around "FROM PARAM ".
struct ModoConsulta {
    int16_t opcion;
    const char* titulo;
    const char* seleccion;
    const char* condicion;
    const char* columna0; // nullptr: the designed captions stay
    const char* columna1;
};

// Banks drop argument '00', and countries sort by description. For the UIT, the code column
// rearranges ARGUMENTO, so "ABCDEFGH" becomes "GH/EF/ABCD". Its value is val() of the first 12
// characters of FUNCION.
const ModoConsulta kModos[] = {
    { 1, "Bancos", "SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip ",
        "WHERE NUMERO='004' AND TRIM(ARGUMENTO)<> '00'", nullptr, nullptr },
    { 2, "Paises", "SELECT MID(ARGUMENTO,1,4) as codigo,mid(FUNCION,1,36) as descrip ",
        "WHERE NUMERO='976' ORDER BY 2", nullptr, nullptr },
    { 3, "UIT",
        "SELECT mid(ARGUMENTO,7,2) & '/' & mid(ARGUMENTO,5,2)& '/' & left(ARGUMENTO,4) as codigo, "
        "val(mid(FUNCION,1,12)) as descrip ",
        "WHERE NUMERO='404' ORDER BY 1 DESC", "Fecha", "Valor" },
};

} // namespace

FrmConsultas::FrmConsultas(QWidget* parent)
    : ui::Form(parent)
{
    // Fixed dialog without control box: "&Salir" is the only way out.
    setControlBox(false);
    setCaption(QStringLiteral("Consultas"));

    Dta1 = new ui::DataControl(this);
    grdBancos = new ui::DataGrid(this);
    grdBancos->setDataSource(Dta1);
    // The column fields match the aliases of every mode's query, codigo and descrip.
    grdBancos->addColumn(QString::fromUtf8("Código"), QStringLiteral("Codigo")).setWidth(1200);
    grdBancos->addColumn(QString::fromUtf8("Descripción"), QStringLiteral("descrip")).setWidth(4800);
    grdBancos->Move(120, 120, 6705, 2925);

    CmdSalir = new ui::CommandButton(this);
    CmdSalir->setCaption(QStringLiteral("&Salir"));
    CmdSalir->Move(5520, 3180, 1305, 375);
    CmdSalir->setCancel(true); // Escape leaves the viewer
    CmdSalir->Click = [this] { CmdSalir_Click(); };
}

void FrmConsultas::Form_Load()
{
    setFixedSize(ui::px(7065), ui::px(4140));
    shared::CentrarForm(*this);
    ui::setMousePointer(ui::vbHourglass);
    // A giOpcionMenu with no row leaves gsSql unchanged, so the grid runs whatever query that
    // global last held.
    for (const auto& m : kModos) {
        if (m.opcion != giOpcionMenu)
            continue;
        setCaption(QString::fromUtf8(m.titulo));
        shared::gsSql = QString::fromUtf8(m.seleccion) + QStringLiteral("FROM PARAM ") + QString::fromUtf8(m.condicion);
        if (m.columna0) {
            grdBancos->Columns(0).setCaption(QString::fromUtf8(m.columna0));
            grdBancos->Columns(1).setCaption(QString::fromUtf8(m.columna1));
        }
    }
    Dta1->setDatabase(&shared::db());
    Dta1->DatabaseName = shared::gsBaseDatos;
    Dta1->RecordSource = shared::gsSql;
    Dta1->Refresh();
    // MoveLast then MoveFirst walks to the end and back before display. An empty set, or no
    // recordset at all, disables the grid instead.
    if (Dta1->hasRecordset() && Dta1->Recordset().RecordCount() > 0) {
        Dta1->Recordset().MoveLast();
        Dta1->Recordset().MoveFirst();
    } else {
        grdBancos->setEnabled(false);
    }
    grdBancos->Refresh();
    ui::setMousePointer(ui::vbDefault);
}

void FrmConsultas::Form_Activate()
{
    // A disabled grid is not given focus, so the empty case leaves focus where it is.
    if (grdBancos->isEnabled())
        grdBancos->setFocus();
    HelpContextID = 1036;
}

// The title bar offers no way out; "&Salir" closes by code.
void FrmConsultas::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close from the window menu is refused, and only until Salir has set the flag; closes
    // by code or by the application pass.
    if (!m_saliendo && unloadMode == ui::vbFormControlMenu)
        cancel = 1;
}

void FrmConsultas::CmdSalir_Click()
{
    // Set before Unload, so the query-unload check lets this close through.
    m_saliendo = true;
    Unload();
}

} // namespace shell
