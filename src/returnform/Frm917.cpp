/*
 * Holds the return window's construction, its name lookups, its colours and its registration. The
 * constructor names the control arrays and enters the four option arrays that are members into
 * m_opciones, then builds the controls and wires the events. The lookups frame, opcion, lista and
 * comandos return a reference by name; an unknown name throws RuntimeError 424 with that name.
 * gaDetalle1, gaDetalle2 and BorrarArray pass straight through to the program's shared detail
 * tables. The colour helpers are static and set or read a widget's palette.
 */
#include "returnform/Frm917.h"

#include "platform/basic/RuntimeError.h"
#include "shared/Abridores.h"
#include "shared/DetalleAsistentes.h"

#include <QPalette>

namespace returnform
{

Frm917::Frm917(QWidget* parent)
    : ui::Form(parent)
    , TxtNumOrdenE(QStringLiteral("TxtNumOrdenE"))
    , chkItanPagos(QStringLiteral("chkItanPagos"))
    , TxtNada(QStringLiteral("TxtNada"))
    , Label1(QStringLiteral("Label1"))
    , lblTab2(QStringLiteral("lblTab2"))
    , Label26(QStringLiteral("Label26"))
    , frame1(QStringLiteral("frame1"))
    , OptRectifica(QStringLiteral("OptRectifica"))
    , OptITF(QStringLiteral("OptITF"))
    , OptActEco(QStringLiteral("OptActEco"))
    , OptPlan(QStringLiteral("OptPlan"))
{
    // The member arrays are entered by name before CrearControles and ConectarEventos run.
    m_opciones.insert(QStringLiteral("OptRectifica"), &OptRectifica);
    m_opciones.insert(QStringLiteral("OptITF"), &OptITF);
    m_opciones.insert(QStringLiteral("OptActEco"), &OptActEco);
    m_opciones.insert(QStringLiteral("OptPlan"), &OptPlan);
    CrearControles();
    ConectarEventos();
}

Frm917::~Frm917() = default;

ui::Frame& Frm917::frame(const QString& nombre) const
{
    // value() gives nullptr for a name that was never registered. That case becomes error 424
    // instead of a null reference.
    auto* f = m_frames.value(nombre);
    if (!f)
        throw basic::RuntimeError(424, QStringLiteral("Object required: %1").arg(nombre));
    return *f;
}

ui::ControlArray<ui::OptionButton>& Frm917::opcion(const QString& nombre) const
{
    auto* a = m_opciones.value(nombre);
    if (!a)
        throw basic::RuntimeError(424, QStringLiteral("Object required: %1").arg(nombre));
    return *a;
}

const Frm917::ListaAnexo& Frm917::lista(const QString& grid) const
{
    auto it = m_listas.find(grid);
    if (it == m_listas.end())
        throw basic::RuntimeError(424, QStringLiteral("Object required: %1").arg(grid));
    return *it;
}

// A list that exists but has no command array also throws 424, with a text that says the commands
// are what is missing.
ui::ControlArray<ui::CommandButton>& Frm917::comandos(const QString& nombre) const
{
    const ListaAnexo& l = lista(nombre);
    if (!l.cmd)
        throw basic::RuntimeError(424, QStringLiteral("Object required: commands of %1").arg(nombre));
    return *l.cmd;
}

// The detail tables are the program's, shared with the assistants that fill them.
QString& Frm917::gaDetalle1(int i, int j)
{
    return shared::gaDetalle1(i, j);
}

QString& Frm917::gaDetalle2(int i, int j)
{
    return shared::gaDetalle2(i, j);
}

void Frm917::BorrarArray()
{
    shared::BorrarDetalles();
}

QColor Frm917::ColorCian()
{
    return QColor(0x00, 0xFF, 0xFF);
}

QColor Frm917::ColorBoton()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

QColor Frm917::ColorSistema()
{
    return QColor(0xC8, 0xC8, 0xC8);
}

void Frm917::PintarFondo(QWidget& w, const QColor& c)
{
    QPalette p = w.palette();
    // Both Base (the background of editable widgets) and Window are set, so text boxes and plain
    // widgets change alike. ColorFondo reads Base back.
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w.setPalette(p);
}

QColor Frm917::ColorFondo(const QWidget& w)
{
    return w.palette().color(QPalette::Base);
}

void RegistrarFrm917()
{
    shared::RegistrarVentanaDeclaracion<Frm917>();
}

} // namespace returnform
