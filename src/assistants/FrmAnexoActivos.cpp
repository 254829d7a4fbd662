/*
 * Runs one fixed-asset box assistant: nine asset classes as rows, with columns, headings, formats,
 * tables and boxes taken from a ConfigActivos. FrmAnexo317A uses the cost movement and
 * FrmAnexo328B the depreciation movement. gsCasillaAnexo picks which box of that config is edited,
 * and with it the DET sub-boxes and the titles. Cargar fills the cells from the box's rows. Cell
 * edits recompute the class balance, the depreciation charge total and, through the balance cells,
 * the box total. Grabar rewrites the DET sub-boxes and the per-class rows in one transaction. A
 * two-position horizontal scroll shows the left or right part of a grid wider than its viewport.
 */
#include "assistants/FrmAnexoActivos.h"

#include "assistants/CasillasAsistente.h"
#include "assistants/ControlesAsistente.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Field.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/DetalleAsistentes.h"
#include "shared/EnviarTab.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"
#include "shared/RespaldoFilas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace assistants
{

namespace
{

using Tipo = ColumnaActivo::Tipo;
using Enter = ColumnaActivo::Enter;

// Indexed from 0 here; NombreClase takes classes from 1.
const char* const kClasesNombres[kClases] = { "Terrenos", "Edificios y otras construcciones",
    "Maquinaria y equipo y otras unidades de explotación", "Unidades de transporte", "Muebles y enseres",
    "Equipos diversos", "Unidades de reemplazo", "Unidades por recibir", "Trabajos en curso" };

// Reading format, no separators: Valor reads every cell through it.
const QString kLectura = QStringLiteral("##########0");
// Display format of class balances, charge totals and the box total.
const QString kSaldo = QStringLiteral("##,###,###,##0");

// The movement of the historical cost (boxes 317 and 380 to 382).
const ConfigActivos kMovimiento {
    "F915MOV_IME",
    {
        { "txtSaldoIni", "", "SALDOS INICIALES al  01/01/%1", "SaldoIni", 1, Tipo::Importe, false, 11,
            "##########0", 14, "##,###,###,##0", "##,###,###,##0", "##########0", false, Enter::Sigue },
        { "TxtAdiCompMej", "ADICIONES", "Compras y mejoras", "AdiCompMej", 2, Tipo::Importe, false, 10,
            "#########0", 13, "#,###,###,##0", "##,###,###,##0", "#########0", false, Enter::Sigue },
        { "TxtAdiAportes", "ADICIONES", "Aportes", "AdiAportes", 3, Tipo::Importe, false, 10, "#########0",
            13, "#,###,###,##0", "##,###,###,##0", "#########0", false, Enter::Sigue },
        { "TxtAdiCosto", "ADICIONES", "Reorganización de sociedades\nCosto", "AdiCosto", 4, Tipo::Importe,
            false, 10, "#########0", 13, "#,###,###,##0", "##,###,###,##0", "#########0", false,
            Enter::Sigue },
        { "TxtAdiIncMayorVal", "ADICIONES", "Reorganización de sociedades\nIncremento por el mayor valor",
            "AdiIncMayorVal", 5, Tipo::Importe, false, 10, "#########0", 13, "#,###,###,##0",
            "##,###,###,##0", "#########0", false, Enter::Derecha },
        { "TxtAdiIncRevVol", "ADICIONES", "Incremento por Revaluación Voluntaria", "AdiIncRevVol", 6,
            Tipo::Importe, false, 10, "#########0", 13, "#,###,###,##0", "##,###,###,##0", "#########0", true,
            Enter::Sigue },
        { "TxtAdiOtras", "ADICIONES", "Otras", "AdiOtras", 7, Tipo::Importe, false, 10, "#########0", 13,
            "#,###,###,##0", "##,###,###,##0", "#########0", true, Enter::Sigue },
        { "TxtRetVentas", "RETIROS", "Ventas", "RetVentas", 8, Tipo::Retiro, false, 10, "", 15,
            "(#,###,###,##0)", "(##,###,###,##0)", "#########0", true, Enter::Sigue },
        { "TxtRetOtros", "RETIROS", "Otros", "RetOtros", 9, Tipo::Retiro, false, 10, "", 15,
            "(#,###,###,##0)", "(##,###,###,##0)", "#########0", true, Enter::SiguienteClase },
        { "TxtTotal", "", "SALDOS FINALES al 31/12/%1", "SaldoFin", 0, Tipo::Saldo, false, 0, "", 0, "",
            "##,###,###,##0", "##########0", true, Enter::Sigue },
    },
    {
        { 317, { 318, 319, 321, 322, 323, 324, 395, 396, 397 }, { { 318, 319 }, { 321, 324 }, { 395, 397 } },
            { "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y EQUIPO" } },
        { 380, { 601, 602, 603, 604, 605, 606, 607, 608, 609 }, { { 601, 609 } },
            { "RESUMEN DEL MOVIMIENTO DE INVERSIONES INMOBILIARIAS" } },
        { 381, { 611, 612, 613, 614, 615, 616, 617, 618, 619 }, { { 611, 619 } },
            { "RESUMEN DEL MOVIMIENTO DE ACTIVOS ADQUIRIDOS EN ARRENDAMIENTO FINANCIERO" } },
        { 382, { 621, 622, 623, 624, 625, 626, 627, 628, 629 }, { { 621, 629 } },
            { "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y EQUIPO" } },
    },
    "CLASE DE ACTIVO  FIJO",
    "6",
};

// The movement of the accumulated depreciation (boxes 328 and 383).
const ConfigActivos kDepreciacion {
    "F915MOVDA_IME",
    {
        { "txtSaldoIni", "", "SALDOS INICIALES al 01/01/%1", "SaldoIni", 1, Tipo::Importe, false, 11,
            "##########0", 14, "##,###,###,##0", "##,###,###,##0", "#########0", false, Enter::Sigue },
        { "TxtDeprec", "", "%       DEPRE CIACION", "Deprec", 2, Tipo::Tasa, false, 6, "###.#0", 6, "##0.#0",
            "##0.#0", "##0.#0", false, Enter::Sigue },
        { "TxtCarDPSaldoIni", "CARGO POR DEPRECIACION DEL PERIODO", "De Saldos Iniciales", "CarDPSaldoIni", 3,
            Tipo::Importe, true, 11, "##########0", 14, "##,###,###,##0", "##,###,###,##0", "#########0",
            false, Enter::Sigue },
        { "TxtCarDPCompMej", "CARGO POR DEPRECIACION DEL PERIODO", "ADICIONES\nCompras, mejoras y aportes",
            "CarDPCompMej", 4, Tipo::Importe, true, 10, "#########0", 13, "#,###,###,##0", "##,###,###,##0",
            "#########0", false, Enter::Sigue },
        { "TxtCarDPCosto", "CARGO POR DEPRECIACION DEL PERIODO", "Reorganización de sociedades\nCosto",
            "CarDPCosto", 5, Tipo::Importe, true, 10, "#########0", 13, "#,###,###,##0", "##,###,###,##0",
            "#########0", false, Enter::Sigue },
        { "TxtCarDPIncMayorVal", "CARGO POR DEPRECIACION DEL PERIODO", "Incremento por el mayor valor",
            "CarDPIncMayorVal", 6, Tipo::Importe, true, 10, "#########0", 13, "#,###,###,##0",
            "##,###,###,##0", "#########0", false, Enter::Derecha },
        { "TxtCarDPIncRevVol", "CARGO POR DEPRECIACION DEL PERIODO", "Incremento por Revaluación Voluntaria",
            "CarDPIncRevVol", 7, Tipo::Importe, true, 10, "#########0", 13, "#,###,###,##0", "##,###,###,##0",
            "#########0", true, Enter::Sigue },
        { "TxtCarDPOtras", "CARGO POR DEPRECIACION DEL PERIODO", "Otras", "CarDPOtras", 8, Tipo::Importe,
            true, 10, "#########0", 13, "#,###,###,##0", "##,###,###,##0", "#########0", true, Enter::Sigue },
        { "TxtCarDPTotCarPer", "", "TOTAL CARGOS DEL PERIODO", "CarDPTotCarPer", 0, Tipo::Cargos, false, 15,
            "##########0", 15, "##,###,###,##0", "##,###,###,##0", "#########0", true, Enter::Sigue },
        { "TxtRetVentas", "", "RETIRO POR VENTAS Y OTROS", "RetVentas", 9, Tipo::Retiro, false, 10, "", 15,
            "(#,###,###,##0)", "(#,###,###,##0)", "#########0", true, Enter::SiguienteClase },
        { "TxtTotal", "", "SALDOS FINALES al 31/12/%1", "SaldoFin", 0, Tipo::Saldo, false, 0, "", 0, "",
            "##,###,###,##0", "#########0", true, Enter::Sigue },
    },
    {
        { 328, { 555, 556, 557, 558, 559, 594, 595, 596, 597 }, { { 555, 559 }, { 594, 597 } },
            { "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y EQUIPO" } },
        { 383, { 631, 632, 633, 634, 635, 636, 637, 638, 639 }, { { 631, 639 } },
            { "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION DE INVER INMOBILIARIAS, ACTIVOS ADQUIRIDOS",
                "EN ARRENDAMIENTO FINANCIERO E IME ACUMULADOS" } },
    },
    "CLASE DE ACTIVO  FIJO",
    "7",
};

// Converts a config literal, stored as UTF-8, to QString.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A cell read as a whole number: separators ignored, parentheses negative, empty 0.
double Valor(const QString& texto)
{
    return basic::Val(basic::Format(texto, kLectura));
}

bool Cuenta(const ColumnaActivo& c)
{
    // Only amounts and withdrawals enter a class balance; a rate, the charge total and the balance
    // itself do not, so charges are not counted twice.
    return c.tipo == Tipo::Importe || c.tipo == Tipo::Retiro;
}

} // namespace

QString NombreClase(int clase)
{
    // clase must be 1 to kClases; every caller loops over that range.
    return u(kClasesNombres[clase - 1]);
}

FrmAnexoActivos::FrmAnexoActivos(const ConfigActivos& config, QWidget* parent)
    : ui::Form(parent)
    , Label1(QStringLiteral("Label1"))
    , lblClase(QStringLiteral("lblClase"))
    , m_config(config)
{
    // m_columnas keeps the order of m_config.columnas, so index i pairs a column with its cells
    // everywhere. The arrays are held by unique_ptr, so the raw pointers kept in m_porNombre stay
    // valid as the vector grows.
    for (const ColumnaActivo& c : m_config.columnas) {
        m_columnas.push_back(std::make_unique<ui::ControlArray<ui::TextBox>>(QString::fromLatin1(c.control)));
        m_porNombre.insert(QString::fromLatin1(c.control), m_columnas.back().get());
    }
    construir();
}

ui::ControlArray<ui::TextBox>& FrmAnexoActivos::Celdas(const QString& control)
{
    // The name must be one of the configured controls; another name finds no array.
    return *m_porNombre.value(control);
}

void FrmAnexoActivos::construir()
{
    // Amount cells fit the widest displayed amount; class labels are sized for two wrapped lines.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999")) + 16;
    const int anchoClase
        = fontMetrics().horizontalAdvance(QStringLiteral("Maquinaria y equipo y otras")) + 12;
    const int alto = fontMetrics().height() * 2 + 10;
    const int altoEncabezado = fontMetrics().height() * 5;

    Label2 = Etiqueta(this, QString());
    QFont negrita = Label2->font();
    negrita.setBold(true);
    Label2->setFont(negrita);
    Label4 = Etiqueta(this, QString());
    Label4->setFont(negrita);
    Label3 = Etiqueta(this, QString());

    // The class labels stay put on the left.
    auto* Frame1 = new ui::Frame(this);
    auto* izquierda = new QGridLayout(Frame1);
    izquierda->setVerticalSpacing(2);
    auto* cabClase = Etiqueta(Frame1, QString::fromLatin1(m_config.encabezadoClase));
    cabClase->setAlignment(Qt::AlignCenter);
    cabClase->setFixedHeight(altoEncabezado);
    izquierda->addWidget(cabClase, 0, 0);
    for (int k = 1; k <= kClases; ++k) {
        auto* l = Etiqueta(Frame1, NombreClase(k));
        l->setWordWrap(true);
        l->setFixedSize(anchoClase, alto);
        lblClase.add(k, l);
        izquierda->addWidget(l, k, 0);
    }
    // The empty last row lines up with the total row of the grid on the right.
    izquierda->setRowMinimumHeight(kClases + 1, alto);

    // The grid scrolls inside its viewport.
    m_visor = new QWidget(this);
    // Frame2 lives inside m_visor and is moved left and right by Desplazar; m_visor clips it.
    Frame2 = new ui::Frame(m_visor);
    auto* grid = new QGridLayout(Frame2);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);

    // Headings: a group caption over its columns, then each column's own.
    const int n = int(m_config.columnas.size());
    // Each pass takes a run i..j-1 of adjacent columns sharing a non-empty group; a column with no
    // group is a run of one. For example, three columns with one group get one caption spanning
    // three cells, each with its own heading below.
    for (int i = 0; i < n;) {
        const ColumnaActivo& c = m_config.columnas[size_t(i)];
        int j = i + 1;
        while (
            j < n && *c.grupo && QLatin1String(m_config.columnas[size_t(j)].grupo) == QLatin1String(c.grupo))
            ++j;
        auto* h = Etiqueta(Frame2, QString());
        // The name lets Form_Load find the heading and put the column's text on it.
        h->setObjectName(QStringLiteral("encabezado_%1").arg(i));
        h->setWordWrap(true);
        h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        h->setFixedHeight(altoEncabezado);
        // The property is set only on the first heading of a run.
        h->setProperty("grupo", u(c.grupo));
        grid->addWidget(h, 0, i, 1, 1);
        if (*c.grupo) {
            auto* g = Etiqueta(Frame2, u(c.grupo));
            g->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // The group caption shares the first heading's cell, top-aligned, while the headings
            // are bottom-aligned, so the two do not overlap.
            grid->addWidget(g, 0, i, 1, j - i, Qt::AlignTop);
        }
        for (int k = i + 1; k < j; ++k) {
            auto* hk = Etiqueta(Frame2, QString());
            hk->setObjectName(QStringLiteral("encabezado_%1").arg(k));
            hk->setWordWrap(true);
            hk->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            hk->setFixedHeight(altoEncabezado);
            grid->addWidget(hk, 0, k);
        }
        i = j;
    }

    // Cells made in tab order: the left columns class by class, then the right ones.
    for (bool derecha : { false, true })
        for (int k = 1; k <= kClases; ++k)
            for (int i = 0; i < n; ++i) {
                const ColumnaActivo& c = m_config.columnas[size_t(i)];
                if (c.derecha != derecha || c.tipo == Tipo::Saldo)
                    continue;
                auto* t = new ui::TextBox(Frame2);
                t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // A rate column is half as wide.
                t->setFixedWidth(c.tipo == Tipo::Tasa ? ancho / 2 : ancho);
                t->setPasteGuard(true);
                // The charge total is only written by CalcularTotCarPer.
                if (c.tipo == Tipo::Cargos) {
                    t->setLocked(true);
                    PintarBoton(*t);
                } else {
                    // While not focused, the length limit is the display one; GotFocus switches it
                    // to the edit one.
                    t->setMaxLength(c.largoVista);
                }
                // Cells are keyed by class 1 to 9, matching ClaseAct.
                m_columnas[size_t(i)]->add(k, t);
                grid->addWidget(t, k, i);
            }
    // The closing balances and the box total: computed, no focus.
    for (int i = 0; i < n; ++i)
        if (m_config.columnas[size_t(i)].tipo == Tipo::Saldo) {
            for (int k = 1; k <= kClases; ++k) {
                auto* t = CajaTotal(Frame2, ancho);
                m_columnas[size_t(i)]->add(k, t);
                grid->addWidget(t, k, i);
            }
            TxtTotalCas = CajaTotal(Frame2, ancho);
            grid->addWidget(TxtTotalCas, kClases + 1, i);
            Label1.add(0, Etiqueta(Frame2, QString()));
            Label1(0).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(&Label1(0), kClases + 1, 0, 1, i);
        }
    for (int k = 1; k <= kClases + 1; ++k)
        grid->setRowMinimumHeight(k, alto);
    Frame2->adjustSize();
    // The viewport shows 55% of the grid width; the rest is reached through HScroll1.
    m_visor->setFixedSize(Frame2->width() * 55 / 100, Frame2->height());

    CmdGrabar = Boton(this, QStringLiteral("&Aceptar"));
    HScroll1 = new ui::ScrollBar(Qt::Horizontal, this);
    HScroll1->setMin(0);
    cmdCerrar = Boton(this, QStringLiteral("&Cancelar"));
    // Escape triggers Cancelar.
    cmdCerrar->setCancel(true);
    cmdImportar = Boton(this, QStringLiteral("&Importar"));

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(Frame1, 0, Qt::AlignTop);
    cuerpo->addWidget(m_visor, 0, Qt::AlignTop);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdImportar);
    botones->addStretch(1);
    botones->addWidget(CmdGrabar);
    botones->addWidget(cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label2);
    l->addWidget(Label4);
    l->addWidget(Label3);
    l->addLayout(cuerpo);
    l->addWidget(HScroll1);
    l->addLayout(botones);

    // Every column is wired by its index i, which pairs the config entry with its cell array.
    for (size_t i = 0; i < m_config.columnas.size(); ++i)
        Conectar(m_config.columnas[i], *m_columnas[i]);
    // Dragging and clicking both move the grid.
    HScroll1->Change = [this] { Desplazar(); };
    HScroll1->Scroll = [this] { Desplazar(); };
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCerrar->Click = [this] { Unload(); };
    cmdImportar->Click = [this] { CmdImportar_Click(); };
}

void FrmAnexoActivos::Conectar(const ColumnaActivo& c, ui::ControlArray<ui::TextBox>& celdas)
{
    // A pointer to the config entry is captured by the handlers; TeclaCelda finds the column's
    // index by this same entry.
    const ColumnaActivo* col = &c;
    switch (c.tipo) {
    case Tipo::Saldo:
        // A change in any class balance recomputes the box total. The early return leaves balance
        // cells without focus handlers.
        celdas.on(&ui::TextBox::Change, [this](int) { CalcularTotalCasilla(); });
        return;
    case Tipo::Tasa:
        // A rate above 100, however it arrives, becomes 100.00.
        celdas.on(&ui::TextBox::Change, [&celdas](int k) {
            const QString t = celdas(k).Text();
            if (!t.isEmpty() && basic::Val(t) > 100)
                celdas(k).setText(QStringLiteral("100.00"));
        });
        // Each key in a rate cell is filtered by TeclaTasa.
        celdas.on(&ui::TextBox::KeyPress, [this](int k, int& key) { TeclaTasa(k, key); });
        break;
    case Tipo::Cargos:
    case Tipo::Importe:
    case Tipo::Retiro:
        // Any counted change updates the class balance; a charge column, or the total itself, also
        // refreshes the period's charge total.
        celdas.on(&ui::TextBox::Change, [this, col](int k) {
            CalcularTotal(k);
            if (col->cargo || col->tipo == Tipo::Cargos)
                CalcularTotCarPer(k);
        });
        celdas.on(&ui::TextBox::KeyPress, [this, col](int k, int& key) { TeclaCelda(*col, k, key); });
        break;
    }
    celdas.on(&ui::TextBox::GotFocus, [this, col, &celdas](int k) {
        ui::TextBox& t = celdas(k);
        // The cell in hand is always in view.
        if (col->derecha != (HScroll1->Value() > 0))
            HScroll1->setValue(col->derecha ? HScroll1->Max() : 0);
        // While edited, a withdrawal shows as its plain absolute number, for example 1500; other
        // cells use their focus format.
        t.setMaxLength(col->largoFoco);
        if (col->tipo == Tipo::Retiro) {
            if (!basic::Trim(t.Text()).isEmpty())
                t.setText(basic::CStr(basic::Variant(
                    std::fabs(basic::Val(basic::Format(t.Text(), QStringLiteral("##########")))))));
        } else {
            t.setText(basic::Format(t.Text(), QString::fromLatin1(col->formatoFoco)));
        }
    });
    celdas.on(&ui::TextBox::LostFocus, [col, &celdas](int k) {
        ui::TextBox& t = celdas(k);
        t.setMaxLength(col->largoVista);
        // A blank withdrawal stays blank when focus leaves instead of being formatted.
        if (col->tipo == Tipo::Retiro && basic::Trim(t.Text()).isEmpty())
            return;
        t.setText(basic::Format(t.Text(), QString::fromLatin1(col->formatoVista)));
    });
}

// Amount cells keep digits and Backspace; Enter moves on along the class's row.
void FrmAnexoActivos::TeclaCelda(const ColumnaActivo& c, int clase, int& key)
{
    ui::TextBox& actual = Celdas(QString::fromLatin1(c.control))(clase);
    // The charge total takes no typing: every key is dropped and focus moves on with a Tab.
    if (c.tipo == Tipo::Cargos) {
        shared::EnviarTab(QStringLiteral("TAB"), &actual);
        key = 0;
        return;
    }
    // Enter follows the column's enter setting. Derecha scrolls right and goes to the next column
    // of the same class. SiguienteClase scrolls back and goes to the first column of the next
    // class. Otherwise, or on class 9, focus moves on with a Tab.
    if (key == 13) {
        const auto siguiente
            = [&](size_t desde) -> ui::ControlArray<ui::TextBox>& { return *m_columnas[desde]; };
        size_t i = 0;
        // c is the config entry itself, so comparing its control pointer finds its index.
        while (m_config.columnas[i].control != c.control)
            ++i;
        if (c.enter == Enter::Derecha) {
            HScroll1->setValue(45);
            // A Derecha column must be followed by another column in the config.
            siguiente(i + 1)(clase).SetFocus();
        } else if (c.enter == Enter::SiguienteClase && clase < kClases) {
            HScroll1->setValue(0);
            siguiente(0)(clase + 1).SetFocus();
        } else {
            shared::EnviarTab(QStringLiteral("TAB"), &actual);
        }
    }
    // Only Backspace (8) and digits reach the cell; Enter itself is dropped after moving focus.
    key = (key == 8 || (key >= '0' && key <= '9')) ? key : 0;
}

void FrmAnexoActivos::TeclaTasa(int clase, int& key)
{
    ui::TextBox& t = Celdas(QStringLiteral("TxtDeprec"))(clase);
    if (key == 13)
        shared::EnviarTab(QStringLiteral("TAB"), &t);
    key = shared::goUtil.FiltraNumero(key, true, 0, 0);
    // A second point is dropped. The limit is 3 characters without a point and 6 with one, so
    // "100" or "100.00" fits.
    const bool tienePunto = t.Text().contains(QLatin1Char('.'));
    if (key == '.' && tienePunto) {
        key = 0;
        return;
    }
    t.setMaxLength(key == '.' || tienePunto ? 6 : 3);
    // This tests the text before the key is applied; the Change handler catches a value that
    // passes 100 with the key.
    if (!t.Text().isEmpty() && basic::Val(t.Text()) > 100)
        t.setText(QStringLiteral("100.00"));
}

void FrmAnexoActivos::Desplazar()
{
    const int v = HScroll1->Value();
    const int recorrido = Frame2->width() - m_visor->width();
    // The grid moves by a share of its hidden width: 1000 wide in a 550 viewport gives 450, and v
    // = 45 moves it to -450. The total caption shows only when scrolled.
    Frame2->move(v > 0 ? -recorrido * v / 45 : 0, 0);
    Label1(0).setVisible(v > 0);
}

const CajaActivos& FrmAnexoActivos::Caja() const
{
    // gsCasillaAnexo picks the box; a number not in the config falls back to the first entry.
    const int n = int(basic::Val(shared::gsCasillaAnexo));
    for (const CajaActivos& c : m_config.cajas)
        if (c.casilla == n)
            return c;
    return m_config.cajas.front();
}

QString FrmAnexoActivos::Casilla() const
{
    return QString::number(Caja().casilla);
}

void FrmAnexoActivos::Form_Load()
{
    const CajaActivos& caja = Caja();
    // Boxes 317 and 328 belong to the first chart of accounts, the others to the second.
    HelpContextID = caja.casilla == 317 || caja.casilla == 328 ? 1035 : 1001;
    setCaption(QStringLiteral(" "));
    for (size_t i = 0; i < m_config.columnas.size(); ++i) {
        // Every column has a named heading, either as the first of a run or as a member; a missing
        // one is skipped.
        auto* h = Frame2->findChild<ui::Label*>(QStringLiteral("encabezado_%1").arg(i));
        if (!h)
            continue;
        QString texto = u(m_config.columnas[i].encabezado);
        // Headings with %1 take gsPeriodo, so the opening and closing balance columns name the
        // year.
        if (texto.contains(QLatin1String("%1")))
            texto = texto.arg(shared::gsPeriodo);
        h->setCaption(texto);
    }
    Label2->setCaption(u(caja.titulos.front()));
    // The second title line shows only for boxes that define one.
    Label4->setVisible(caja.titulos.size() > 1);
    Label4->setCaption(caja.titulos.size() > 1 ? u(caja.titulos[1]) : QString());
    Label3->setCaption(u("Valor histórico al 31 de diciembre de ") + shared::gsPeriodo);
    Label1(0).setCaption(QStringLiteral("Total casilla ") + Casilla());
    setMousePointer(11);
    // The range and both steps are 45, so any scroll jumps from fully left to fully right.
    HScroll1->setMax(45);
    HScroll1->setLargeChange(45);
    HScroll1->setSmallChange(45);
    // Desplazar runs before the load so the grid starts on the left, with the total caption
    // hidden.
    Desplazar();
    // Setting the cell texts fires their Change events, so the balances and the box total come out
    // of the load.
    Cargar();
    if (bHistorico) {
        // The balance columns are already computed boxes, so only the input columns are locked.
        for (size_t i = 0; i < m_config.columnas.size(); ++i) {
            if (m_config.columnas[i].tipo == Tipo::Saldo)
                continue;
            for (auto& [k, t] : *m_columnas[i]) {
                t->setLocked(true);
                PintarBoton(*t);
            }
        }
        CmdGrabar->hide();
    }
    // sTotal starts as the loaded total, so leaving without Aceptar hands back the total as it
    // was.
    m_totalInicial = basic::Format(TxtTotalCas->Text(), QStringLiteral("############0"));
    sTotal = m_totalInicial;
    setMousePointer(0);
}

void FrmAnexoActivos::Cargar()
{
    // History mode reads the H-prefixed table and adds the CORREL condition below.
    const QString tabla
        = (bHistorico ? QStringLiteral("H") : QString()) + QString::fromLatin1(m_config.tabla);
    QString sql = QStringLiteral("SELECT * FROM ") + tabla
        + QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
    QList<basic::Variant> p { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario };
    if (bHistorico) {
        sql += QStringLiteral(" AND CORREL=?");
        p << sCorrel;
    }
    // Only rows of the box being edited are read.
    sql += QStringLiteral(" AND CASILLA=?");
    p << Casilla();
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int clase = int(basic::Val(TextoDe(rs->Fields(QStringLiteral("ClaseAct")).Value())));
        // Rows with a class outside 1 to 9 are ignored.
        if (clase < 1 || clase > kClases)
            continue;
        for (size_t i = 0; i < m_config.columnas.size(); ++i) {
            const ColumnaActivo& c = m_config.columnas[i];
            const QString v = TextoDe(rs->Fields(QString::fromLatin1(c.campo)).Value());
            QString texto;
            // A stored withdrawal is shown as its absolute value, so -1500 shows as 1500 in the
            // load format; a blank one stays blank.
            if (c.tipo == Tipo::Retiro)
                texto = v.isEmpty()
                    ? QString()
                    : basic::Format(basic::Variant(std::fabs(Valor(v))), QString::fromLatin1(c.formatoCarga));
            else
                texto = basic::Format(v, QString::fromLatin1(c.formatoCarga));
            (*m_columnas[i])(clase).setText(texto);
        }
    }
    rs->Close();
}

// Balance = amounts − |withdrawals|, shown as 0 when negative and blank when every counted cell is
// empty. For example, 10,000 + 2,000 − 3,000 gives 9,000, and withdrawals of 15,000 give 0.
void FrmAnexoActivos::CalcularTotal(int clase)
{
    bool alguna = false;
    double suma = 0;
    for (size_t i = 0; i < m_config.columnas.size(); ++i) {
        const ColumnaActivo& c = m_config.columnas[i];
        if (!Cuenta(c))
            continue;
        const QString t = (*m_columnas[i])(clase).Text();
        alguna = alguna || !t.isEmpty();
        suma += c.tipo == Tipo::Retiro ? -std::fabs(Valor(t)) : Valor(t);
    }
    ui::TextBox& saldo = Celdas(QStringLiteral("TxtTotal"))(clase);
    saldo.setText(alguna ? basic::Format(suma < 0 ? 0.0 : suma, kSaldo) : QString());
}

void FrmAnexoActivos::CalcularTotCarPer(int clase)
{
    // Configs without a charge-total column skip this.
    if (!m_porNombre.contains(QStringLiteral("TxtCarDPTotCarPer")))
        return;
    bool alguna = false;
    double suma = 0;
    for (size_t i = 0; i < m_config.columnas.size(); ++i)
        if (m_config.columnas[i].cargo) {
            const QString t = (*m_columnas[i])(clase).Text();
            alguna = alguna || !t.isEmpty();
            // Charges are summed as read and, unlike the balances, are not clamped at 0.
            suma += Valor(t);
        }
    Celdas(QStringLiteral("TxtCarDPTotCarPer"))(clase).setText(
        alguna ? basic::Format(suma, kSaldo) : QString());
}

// Blankness is tested on trimmed text here; CalcularTotal tests untrimmed text.
void FrmAnexoActivos::CalcularTotalCasilla()
{
    bool alguna = false;
    double suma = 0;
    for (const auto& [k, t] : Celdas(QStringLiteral("TxtTotal"))) {
        alguna = alguna || !basic::Trim(t->Text()).isEmpty();
        suma += Valor(t->Text());
    }
    TxtTotalCas->setText(alguna ? basic::Format(suma < 0 ? 0.0 : suma, kSaldo) : QString());
}

void FrmAnexoActivos::CmdGrabar_Click()
{
    // On a failure everything is rolled back and the window stays open.
    if (!shared::IntentarSQL([this] { Grabar(); }))
        return;
    // sTotal changes only after a successful write; on failure it keeps the loaded total.
    sTotal = basic::Format(TxtTotalCas->Text(), QStringLiteral("############0"));
    Unload();
}

void FrmAnexoActivos::Grabar()
{
    const CajaActivos& caja = Caja();
    const QString ruc = basic::Trim(sRuc);
    const QString casilla = Casilla();
    const QString tabla = QString::fromLatin1(m_config.tabla);
    // With a blank box total, neither the sub-boxes nor the class rows are written, but both
    // deletes still run, so an emptied grid removes the stored rows.
    const bool hayTotal = !TxtTotalCas->Text().isEmpty();
    const QList<basic::Variant> clave { ruc, shared::gsPeriodo, shared::gsFormulario };

    QStringList rangos;
    for (const auto& [a, b] : caja.rangos)
        rangos << QStringLiteral("(VAL(CASILLA) >= %1 AND VAL(CASILLA) <= %2)").arg(a).arg(b);
    // Built from the box's ranges: for 317 it covers 318–319, 321–324 and 395–397, joined by OR.
    const QString condDet = QStringLiteral("DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? AND (")
        + rangos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    const QString condClases
        = QStringLiteral("TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND CASILLA=?");
    QList<basic::Variant> claveCasilla = clave;
    claveCasilla << casilla;

    auto& db = shared::db();
    jet::Transaction tx(db);
    // The bare header is ensured inside the same transaction, before the backups.
    if (iAccion == 0)
        AsegurarCabecera(ruc);
    // Both backups are taken before the deletes below.
    shared::RespaldarFilas(QStringLiteral("DET"), condDet, clave);
    shared::RespaldarFilas(tabla, condClases, claveCasilla);

    db.Execute(QStringLiteral("DELETE * FROM DET WHERE ") + condDet, clave);
    if (hayTotal)
        for (int k = 1; k <= kClases; ++k)
            GrabaCasillaAsistente(QString::number(caja.subcasillas[size_t(k - 1)]),
                Celdas(QStringLiteral("TxtTotal"))(k).Text(), ruc, shared::gsPeriodo);

    db.Execute(
        QStringLiteral("DELETE * FROM ") + tabla + QStringLiteral(" WHERE ") + condClases, claveCasilla);
    if (hayTotal)
        for (int k = 1; k <= kClases; ++k) {
            // After the delete just above this usually finds nothing and adds a row; a row that
            // remains is edited instead.
            auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ")
                    + condClases + QStringLiteral(" AND CLASEACT=?"),
                jet::dbOpenDynaset, claveCasilla + QList<basic::Variant> { QString::number(k) });
            if (rs->IsEOF()) {
                rs->AddNew();
                rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
                rs->Fields(QStringLiteral("DOC_ID_D")) = ruc;
                rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
                rs->Fields(QStringLiteral("Semana")) = 0;
                rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
                rs->Fields(QStringLiteral("casilla")) = casilla;
                rs->Fields(QStringLiteral("ClaseAct")) = QString::number(k);
            } else {
                rs->Edit();
            }
            for (size_t i = 0; i < m_config.columnas.size(); ++i) {
                const ColumnaActivo& c = m_config.columnas[i];
                const QString t = (*m_columnas[i])(k).Text();
                jet::Field& campo = rs->Fields(QString::fromLatin1(c.campo));
                QString valor;
                if (basic::Trim(t).isEmpty()) {
                    // A blank cell is an empty text, or Null where the column takes no empty text.
                    campo = campo.AllowZeroLength() ? basic::Variant(QString()) : basic::Variant::null();
                    continue;
                } else if (c.tipo == Tipo::Retiro) // negative, however the cell shows it
                    valor = basic::Format(basic::Variant(Valor(t) == 0 ? 0.0 : -std::fabs(Valor(t))),
                        QString::fromLatin1(c.formatoGrabar));
                else
                    valor = basic::Format(t, QString::fromLatin1(c.formatoGrabar));
                campo = valor;
            }
            // cNumero is computed from the record's fields, so it must come after the field loop.
            rs->Fields(QStringLiteral("cNumero")) = shared::CalcularCNumero(*rs, 7);
            rs->Update();
            // Each class's recordset is closed before the next one is opened.
            rs->Close();
        }
    tx.commit();
}

// The import fills the grid only; nothing is stored until Aceptar.
void FrmAnexoActivos::CmdImportar_Click()
{
    const QString nombre = QStringLiteral("frmImportarGastoPresent");
    // The importer gets the box number and this config's import kind.
    const basic::Variant r = shared::AbrirDetalle(sRuc, 1, nombre, Casilla(), QString(), bHistorico, sCorrel,
        { basic::Variant(0), basic::Variant(QString::fromLatin1(m_config.tipoImporta)) });
    // Unless the importer reports a successful run, the grid keeps what it holds.
    if (r.isEmpty() || r.isNull() || !basic::CBool(r))
        return;
    for (int k = 1; k <= kClases; ++k)
        for (size_t i = 0; i < m_config.columnas.size(); ++i)
            if (m_config.columnas[i].importa > 0)
                (*m_columnas[i])(k).setText(shared::gaImporta(k, m_config.columnas[i].importa));
}

// The cost-movement dialog: boxes 317 and 380 to 382.
FrmAnexo317A::FrmAnexo317A(QWidget* parent)
    : FrmAnexoActivos(kMovimiento, parent)
{
}

// The accumulated-depreciation dialog: boxes 328 and 383.
FrmAnexo328B::FrmAnexo328B(QWidget* parent)
    : FrmAnexoActivos(kDepreciacion, parent)
{
}

} // namespace assistants
