#include "returnform/Frm917.h"

#include "platform/basic/RuntimeError.h"
#include "shared/Abridores.h"

#include <QPalette>

namespace returnform
{

namespace
{
constexpr int kD1Fila0 = 473, kD1Filas = 651 - 473 + 1, kD1Col0 = 430, kD1Cols = 651 - 430 + 1;
constexpr int kD2Fila0 = 461, kD2Filas = 731 - 461 + 1, kD2Col0 = 464, kD2Cols = 731 - 464 + 1;

// A cell outside the declared bounds is error 9, as an array subscript out of range.
void comprobar(int i, int j, int f0, int nf, int c0, int nc)
{
    if (i < f0 || i >= f0 + nf || j < c0 || j >= c0 + nc)
        throw basic::RuntimeError(9, QStringLiteral("Subscript out of range"));
}
} // namespace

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
    , m_detalle1(size_t(kD1Filas) * kD1Cols)
    , m_detalle2(size_t(kD2Filas) * kD2Cols)
{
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

ui::ControlArray<ui::CommandButton>& Frm917::comandos(const QString& nombre) const
{
    const ListaAnexo& l = lista(nombre);
    if (!l.cmd)
        throw basic::RuntimeError(424, QStringLiteral("Object required: commands of %1").arg(nombre));
    return *l.cmd;
}

QString& Frm917::gaDetalle1(int i, int j)
{
    comprobar(i, j, kD1Fila0, kD1Filas, kD1Col0, kD1Cols);
    return m_detalle1[size_t(i - kD1Fila0) * kD1Cols + size_t(j - kD1Col0)];
}

QString& Frm917::gaDetalle2(int i, int j)
{
    comprobar(i, j, kD2Fila0, kD2Filas, kD2Col0, kD2Cols);
    return m_detalle2[size_t(i - kD2Fila0) * kD2Cols + size_t(j - kD2Col0)];
}

void Frm917::BorrarArray()
{
    for (QString& s : m_detalle1)
        s.clear();
    for (QString& s : m_detalle2)
        s.clear();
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
