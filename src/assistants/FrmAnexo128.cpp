/*
 * Runs the box-128 dialog: sixteen month rows by the six amount columns listed in kColumnas, with
 * a total per row and a grand total. Cargar fills the rows from the kind "4" month records. Any
 * amount change recomputes that row's total, whose own Change event recomputes the grand total.
 * GrabarMeses turns every non-empty row into a MesActa and hands the list to GrabarMesesActa. The
 * import button reloads the months after a successful run.
 */
#include "assistants/FrmAnexo128.h"

#include "assistants/CajaMonto.h"
#include "assistants/ControlesAsistente.h"
#include "assistants/MesesActa.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

const QString kEdicion = QStringLiteral("#########0");
const QString kVista = QStringLiteral("#,###,###,##0");
// One format pair is shared by every amount box of the grid.
const FormatoMonto kFormato { kEdicion, 10, kVista, 13 };

// The six amount columns, left to right, with their heading label and TMPACTA column.
struct Columna {
    // Pointer to the member array of this column; `this->*cajas` reaches it. The order of
    // kColumnas sets the screen columns, the sum and the saved field order.
    ui::ControlArray<ui::TextBox> FrmAnexo128::*cajas;
    // Index in lblA131 of this column's heading label.
    int etiqueta;
    const char* titulo;
    // TMPACTA field name, used both to read the month rows and to save them.
    const char* campo;
};
const Columna kColumnas[] = {
    { &FrmAnexo128::TxtUtilSaldo, 16, "Utilización del saldo a favor", "saluti" },
    { &FrmAnexo128::TxtCompen, 17, "Compensación  SFMB", "compen" },
    { &FrmAnexo128::TxtCompenItan, 21, "Compensación ITAN", "pago_iean" },
    { &FrmAnexo128::TxtCompenLey, 23, "Compensación LEY 28843", "pago_iean_r" },
    { &FrmAnexo128::TxtOtrosCred, 18, "Otros créditos ", "otrcre" },
    { &FrmAnexo128::TxtPagos, 19, "       Monto       Pagado", "pago_r" },
};

} // namespace

FrmAnexo128::FrmAnexo128(QWidget* parent)
    : ui::Form(parent)
    , TxtUtilSaldo(QStringLiteral("TxtUtilSaldo"))
    , TxtCompen(QStringLiteral("TxtCompen"))
    , TxtCompenItan(QStringLiteral("TxtCompenItan"))
    , TxtCompenLey(QStringLiteral("TxtCompenLey"))
    , TxtOtrosCred(QStringLiteral("TxtOtrosCred"))
    , TxtPagos(QStringLiteral("TxtPagos"))
    , TxtTotal(QStringLiteral("TxtTotal"))
    , lblA131(QStringLiteral("lblA131"))
    , Label1(QStringLiteral("Label1"))
{
    construir();
}

QString FrmAnexo128::PerPag(int r)
{
    // Both helpers forward to the free functions of MesesActa, which this form and its callers
    // share.
    return assistants::PerPag(r);
}

QString FrmAnexo128::EtiquetaMes(int r)
{
    return assistants::EtiquetaMes(r);
}

void FrmAnexo128::construir()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    Label1.add(5, Etiqueta(this, QStringLiteral("Pagos a cuenta mensuales del ejercicio :")));
    // Every amount column as wide as the largest amount it can show.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999")) + 16;
    const auto encabezado = [&](int indice, const QString& texto, int col) {
        auto* h = Etiqueta(this, texto);
        h->setWordWrap(true);
        h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        h->setFixedWidth(col == 0 ? ancho * 3 / 4 : ancho);
        // As tall as its wrapped lines: the heading row must not cut the first of them.
        h->setMinimumHeight(h->heightForWidth(h->width()));
        lblA131.add(indice, h);
        grid->addWidget(h, 0, col);
    };
    encabezado(29, QStringLiteral("Mes en que efectuó el Pago"), 0);
    for (int c = 0; c < 6; ++c)
        encabezado(kColumnas[c].etiqueta, QString::fromUtf8(kColumnas[c].titulo), c + 1);
    encabezado(20, QStringLiteral("Total"), 7);

    // Created row by row, left to right, so the tab order runs through the months that way.
    for (int r = 1; r <= kMeses; ++r) {
        // Month labels use keys 0–15 for rows 1–16; their captions are set in Form_Load.
        lblA131.add(r - 1, Etiqueta(this, QString()));
        lblA131(r - 1).setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        grid->addWidget(&lblA131(r - 1), r, 0);
        for (int c = 0; c < 6; ++c) {
            auto* t = new ui::TextBox(this);
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setFixedWidth(ancho);
            PrepararCajaMonto(*t, kFormato);
            (this->*kColumnas[c].cajas).add(r, t);
            grid->addWidget(t, r, c + 1);
        }
        auto* total = CajaTotal(this, ancho);
        TxtTotal.add(r, total);
        grid->addWidget(total, r, 7);
    }
    TxtTotalImp = CajaTotal(this, ancho);
    Label1.add(0, Etiqueta(this, QStringLiteral("Total importe :")));
    Label1(0).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption spans columns 5 and 6 so it sits just left of the grand total.
    grid->addWidget(&Label1(0), kMeses + 1, 5, 1, 2);
    grid->addWidget(TxtTotalImp, kMeses + 1, 7);

    auto* botones = FilaBotonesImportar(this, CmdImportar, CmdGrabar, cmdCerrar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(&Label1(5));
    l->addLayout(grid);
    l->addLayout(botones);

    for (const Columna& c : kColumnas)
        (this->*c.cajas).on(&ui::TextBox::Change, [this](int r) { CalcularTotal(r); });
    // The grand total is chained through the row totals: a row total's setText fires this.
    TxtTotal.on(&ui::TextBox::Change, [this](int) { CalcularTotalImp(); });
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCerrar->Click = [this] { Unload(); };
    CmdImportar->Click = [this] { CmdImportar_Click(); };
}

void FrmAnexo128::Form_Load()
{
    setMousePointer(11);
    setCaption(QStringLiteral("Asistente de Cálculo de Casilla 128"));
    // Captions are set at load time rather than in construir, from EtiquetaMes for each row.
    for (int r = 1; r <= kMeses; ++r)
        lblA131(r - 1).setCaption(EtiquetaMes(r));
    Cargar();
    // Only the six input columns are locked; the total boxes are already read-only.
    if (bHistorico) {
        for (const Columna& c : kColumnas)
            for (auto& [r, caja] : this->*c.cajas) {
                caja->setLocked(true);
                PintarBoton(*caja);
            }
        CmdGrabar->hide();
        CmdImportar->hide();
    }
    HelpContextID = 1051;
    setMousePointer(0);
}

void FrmAnexo128::Form_Activate()
{
    // Focus starts on the first amount of the first month.
    TxtUtilSaldo(1).SetFocus();
}

// Months with a kind "4" row show it; the boxes of other months keep what they hold.
void FrmAnexo128::Cargar()
{
    QStringList campos;
    for (const Columna& c : kColumnas)
        campos << QString::fromLatin1(c.campo);
    for (int r = 1; r <= kMeses; ++r)
        if (const auto fila = LeerMesActa(QStringLiteral("4"), r, campos))
            for (const Columna& c : kColumnas)
                // A blank column means no amount: the box shows nothing.
                (this->*c.cajas)(r).setText(basic::Format(fila->value(QString::fromLatin1(c.campo)), kVista));
}

// recortada decides whether spaces count. CalcularTotal passes false, so a cell holding " " still
// gets a row total; GrabarMeses passes true, so such a row is not saved.
bool FrmAnexo128::FilaVacia(int r, bool recortada) const
{
    for (const Columna& c : kColumnas) {
        const QString t = (this->*c.cajas)(r).Text();
        if (!(recortada ? basic::Trim(t) : t).isEmpty())
            return false;
    }
    return true;
}

void FrmAnexo128::CalcularTotal(int r)
{
    if (FilaVacia(r, false)) {
        TxtTotal(r).setText(QString());
        return;
    }
    double suma = 0;
    for (const Columna& c : kColumnas)
        suma += ValorMonto((this->*c.cajas)(r).Text(), kEdicion);
    TxtTotal(r).setText(basic::Format(suma, kVista));
}

void FrmAnexo128::CalcularTotalImp()
{
    bool alguno = false;
    double suma = 0;
    for (int r = 1; r <= kMeses; ++r) {
        const QString t = TxtTotal(r).Text();
        // The grand total stays blank while every row total is blank.
        alguno = alguno || !t.isEmpty();
        suma += ValorMonto(t, kEdicion);
    }
    if (!alguno) {
        TxtTotalImp->setText(QString());
        return;
    }
    // A negative sum is shown as 0.
    TxtTotalImp->setText(basic::Format(suma < 0 ? 0.0 : suma, kVista));
}

void FrmAnexo128::GrabarMeses()
{
    QList<MesActa> meses;
    for (int r = 1; r <= kMeses; ++r) {
        // Rows left empty are not passed on, so their stored months are not rewritten.
        if (FilaVacia(r, true))
            continue;
        MesActa m { r, {} };
        for (const Columna& c : kColumnas) {
            const QString texto = (this->*c.cajas)(r).Text();
            m.valores.append({ QString::fromLatin1(c.campo),
                basic::Trim(texto).isEmpty() ? QStringLiteral(" ") : basic::Format(texto, kEdicion) });
        }
        meses << m;
    }
    // The new-return flag lets GrabarMesesActa add the bare header when needed.
    GrabarMesesActa(QStringLiteral("4"), iAccion == 0, sRuc, meses);
}

void FrmAnexo128::CmdGrabar_Click()
{
    // On a failure the transaction has been rolled back: the months and the header are as they
    // were, and the dialog stays open.
    if (!shared::IntentarSQL([this] { GrabarMeses(); }))
        return;
    sTotal = TxtTotalImp->Text().isEmpty()
        ? QString()
        : basic::Format(TxtTotalImp->Text(), QStringLiteral("(###,###,###,##0)"));
    Unload();
}

void FrmAnexo128::CmdImportar_Click()
{
    // The importer gets the box number and kind "8"; its return value tells whether it ran.
    const basic::Variant r = shared::AbrirDetalle(sRuc, 1, QStringLiteral("frmImportarGastoPresent"),
        QStringLiteral("128"), QString(), bHistorico, sCorrel, { basic::Variant(0), basic::Variant("8") });
    setMousePointer(0);
    // An empty, Null or false result keeps the grid as it is.
    if (!r.isEmpty() && !r.isNull() && basic::CBool(r))
        Cargar();
}

} // namespace assistants
