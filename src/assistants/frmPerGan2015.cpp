/*
 * Dialog for the detail of boxes 461, 475 and 476, with two rows and a total, and of box 473, a
 * two-by-two grid with row, column and grand totals. The constructor builds every control for the
 * widest case, 473. Form_Load hides what the current box does not use and fills the amounts from
 * gaDetalle2(parent, box). Totales recomputes the visible totals. Aceptar writes the shown texts
 * back to the same cells and sets sTotal, then unloads.
 */
#include "assistants/frmPerGan2015.h"

#include "assistants/CajaMonto.h"
#include "assistants/ControlesAsistente.h"
#include "basic/Format.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/DetalleAsistentes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

const QString kVista = QStringLiteral("#,###,###,##0");
const FormatoMonto kFormato { QStringLiteral("#########0"), 12, kVista, 15 };

// The two-row boxes: heading, help context and the detail box of each row.
struct DosFilas {
    int padre;
    const char* encabezado;
    int ayuda;
    int fila1, fila2;
};
// When nCas matches no entry and is not 473, nothing is loaded and Aceptar writes no cell. Only
// sTotal comes back, from whatever was typed.
const DosFilas kDosFilas[] = {
    { 461, "Ventas Netas o Ingresos Por Servicios.", 1056, 670, 671 },
    { 475, "Otros Ingresos Gravados", 1055, 672, 673 },
    { 476, "Otros Ingresos No Gravados", 1055, 674, 675 },
};

// Box 473: each detail box and the control that shows it, in the order they are filled.
enum class Caja { Monto, Total };
// Load and save both go through kCeldas473, so each cell maps to the same control in both
// directions.
struct Celda473 {
    int casilla;
    Caja caja;
    int indice;
};
// Amount boxes 0 and 1 form the first column and boxes 2 and 3 the second; the first row is boxes
// 0 and 2. So 652, 654, 653 and 655 are the four amounts. 650 and 651 are the row totals (TxtTotal
// 2 and 3), and 657 and 658 are the column totals (TxtTotal 0 and 1). The grand total, TxtTotal 4,
// has no cell.
const Celda473 kCeldas473[] = { { 650, Caja::Total, 2 }, { 651, Caja::Total, 3 }, { 652, Caja::Monto, 0 },
    { 653, Caja::Monto, 2 }, { 654, Caja::Monto, 1 }, { 655, Caja::Monto, 3 }, { 657, Caja::Total, 0 },
    { 658, Caja::Total, 1 } };

} // namespace

frmPerGan2015::frmPerGan2015(QWidget* parent)
    : DetalleRenta(parent)
    , TxtTotal(QStringLiteral("TxtTotal"))
    , lbl473(QStringLiteral("lbl473"))
    , lbltitulo(QStringLiteral("lbltitulo"))
{
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("999,999,999,999")) + 16;
    auto* grid = new QGridLayout(fraDeduccion);
    // Columns: row box number, row title, then per column of amounts a box label and a box.
    const char* titulos[] = { "  Fuente Peruana", " Fuente Extranjera", "         Totales" };
    for (int c = 0; c < 3; ++c) {
        lbltitulo.add(c, Etiqueta(fraDeduccion, QString::fromUtf8(titulos[c]).trimmed()));
        lbltitulo(c).setAlignment(Qt::AlignCenter);
        grid->addWidget(&lbltitulo(c), 0, 3 + 2 * c);
    }
    for (int i = 0; i < 10; ++i)
        lblCas.add(i, Etiqueta(fraDeduccion, QString()));
    // Only labels 0, 1, 5 and 6 go into the grid. Labels 2 to 4 and 7 to 9 exist only so that
    // Form_Load can hide them.
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(&lblCas(r), r + 1, 0);
        grid->addWidget(&lblCas(5 + r), r + 1, 1);
    }
    Label1.add(0, Etiqueta(fraDeduccion, QStringLiteral("Total")));
    grid->addWidget(&Label1(0), 3, 1);
    const char* numeros[] = { "652", "654", "653", "655", "657", "658" };
    for (int i = 0; i < 6; ++i)
        lbl473.add(i, Etiqueta(fraDeduccion, QString::fromLatin1(numeros[i])));

    // Made in focus order: the first column, the buttons, then the second column.
    const auto monto = [&](int i, int fila, int col) {
        auto* t = NuevoMonto(i, kFormato);
        t->setFixedWidth(ancho);
        grid->addWidget(t, fila, col);
    };
    monto(0, 1, 3);
    monto(1, 2, 3);
    CmdGrabar = Boton(this, QStringLiteral("&Aceptar"));
    CmdCancelar = Boton(this, QStringLiteral("&Cancelar"));
    monto(2, 1, 5);
    monto(3, 2, 5);
    // Totales and Aceptar read only boxes 0 to 3.
    NuevoMonto(4, kFormato)->hide(); // outside the frame's visible part
    // Totals 0 and 1 sit under the two columns in row 3. Totals 2 and 3 sit beside the two rows in
    // column 7, and total 4 is at the corner.
    const int lugares[5][2] = { { 3, 3 }, { 3, 5 }, { 1, 7 }, { 2, 7 }, { 3, 7 } };
    for (int i = 0; i < 5; ++i) {
        TxtTotal.add(i, CajaTotal(fraDeduccion, ancho));
        grid->addWidget(&TxtTotal(i), lugares[i][0], lugares[i][1]);
    }
    // Each number label is placed in the grid column just left of its box. These are the same
    // positions as the lbl473 texts, in the same order.
    const int junto[6][2] = { { 1, 2 }, { 2, 2 }, { 1, 4 }, { 2, 4 }, { 3, 2 }, { 3, 4 } };
    for (int i = 0; i < 6; ++i)
        grid->addWidget(&lbl473(i), junto[i][0], junto[i][1]);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblBienes);
    l->addWidget(&lblTip(0));
    l->addWidget(&lblTip(1));
    l->addWidget(fraDeduccion);
    l->addLayout(botones);

    CmdGrabar->Click = [this] { Aceptar(); };
    CmdCancelar->Click = [this] { Cancelar(); };
}

void frmPerGan2015::Form_Load()
{
    // For example, nCas 475 gives "Detalle de la casilla 475".
    setCaption(QStringLiteral("Detalle de la casilla ") + QString::number(nCas));
    lblTip(0).hide();
    lblTip(1).hide();
    for (int i : { 2, 3, 4, 7, 8, 9 })
        lblCas(i).hide();
    if (Es473()) {
        lblBienes->setCaption(QStringLiteral("Ingresos financieros gravados"));
        HelpContextID = 1055;
        for (const Celda473& c : kCeldas473) {
            ui::TextBox& t = c.caja == Caja::Monto ? txtmonto(c.indice) : TxtTotal(c.indice);
            t.setText(shared::gaDetalle2(473, c.casilla));
        }
        lblCas(5).setCaption(QStringLiteral("Ingresos financieros gravados"));
        lblCas(6).setCaption(QStringLiteral("Ganancia Neta por Diferencia de Cambio"));
        lblCas(0).setCaption(QStringLiteral("650"));
        lblCas(1).setCaption(QStringLiteral("651"));
    } else {
        // Outside box 473, only amount boxes 0 and 1 and total 0 stay visible.
        for (const DosFilas& d : kDosFilas)
            if (d.padre == nCas) {
                lblBienes->setCaption(QString::fromUtf8(d.encabezado));
                HelpContextID = d.ayuda;
                lblCas(0).setCaption(QString::number(d.fila1));
                lblCas(1).setCaption(QString::number(d.fila2));
                txtmonto(0).setText(shared::gaDetalle2(nCas, d.fila1));
                txtmonto(1).setText(shared::gaDetalle2(nCas, d.fila2));
            }
        lblCas(5).setCaption(QStringLiteral("Fuente Peruana"));
        lblCas(6).setCaption(QStringLiteral("Fuente extranjera"));
        // Only the first column and its total count here.
        for (int i : { 2, 3 })
            txtmonto(i).hide();
        for (int i : { 1, 2, 3, 4 })
            TxtTotal(i).hide();
        for (int i = 0; i < 3; ++i)
            lbltitulo(i).hide();
    }
    for (int i = 0; i < 6; ++i)
        lbl473(i).setVisible(Es473());
    if (bHistorico)
        SoloLectura();
}

void frmPerGan2015::Totales()
{
    const auto m = [this](int i) { return Monto(txtmonto(i).Text()); };
    const auto pon = [this](int i, double v) { TxtTotal(i).setText(basic::Format(v, kVista)); };
    if (!Es473()) {
        // When both boxes are empty the total stays empty, and Aceptar then hands back "0".
        if (txtmonto(0).Text().isEmpty() && txtmonto(1).Text().isEmpty())
            TxtTotal(0).setText(QString());
        else
            pon(0, m(0) + m(1));
        return;
    }
    // For box 473 every total is always written, even when the boxes are empty. For example, 100,
    // 20, 5 and 0 give column totals 120 and 5, row totals 105 and 20, and a grand total of 125.
    pon(0, m(0) + m(1));
    pon(1, m(2) + m(3));
    pon(2, m(0) + m(2));
    pon(3, m(1) + m(3));
    pon(4, m(0) + m(1) + m(2) + m(3));
}

void frmPerGan2015::Aceptar()
{
    if (Es473()) {
        for (const Celda473& c : kCeldas473)
            shared::gaDetalle2(473, c.casilla)
                = (c.caja == Caja::Monto ? txtmonto(c.indice) : TxtTotal(c.indice)).Text();
    } else {
        for (const DosFilas& d : kDosFilas)
            if (d.padre == nCas) {
                shared::gaDetalle2(nCas, d.fila1) = txtmonto(0).Text();
                shared::gaDetalle2(nCas, d.fila2) = txtmonto(1).Text();
            }
    }
    // For box 473 the result is the grand total. For the other boxes it is the single total.
    sTotal = TxtTotal(Es473() ? 4 : 0).Text();
    if (sTotal.isEmpty())
        sTotal = QStringLiteral("0");
    Unload();
}

} // namespace assistants
