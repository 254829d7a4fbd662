/*
 * Builds the monthly assistants with one amount per month and moves those amounts between TMPACTA
 * rows of one kind and the month boxes; a ConfigMensual picks the kind, the first row, a hidden
 * row, the headings and the import button. construir makes a label and a box for each month row
 * from primera to kMeses, and each box change re-sums into TxtTotal. Form_Load sets the captions,
 * reads the months through Cargar and locks the boxes in history mode. Aceptar writes the
 * non-blank months through GrabarMesesActa inside IntentarSQL, and the AlCargar and AlAceptar
 * hooks let each subclass set its own result member.
 */
#include "assistants/FrmAnexoMensual.h"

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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

// kEdicion is the plain pattern used to parse and store amounts; kVista is the grouped pattern
// shown.
const QString kEdicion = QStringLiteral("#########0");
const QString kVista = QStringLiteral("#,###,###,##0");
const FormatoMonto kFormato { kEdicion, 10, kVista, 13 };

// Kind 8, rows 1 to 16, nothing hidden, focus on row 1, month labels at indexes 0–15, no import.
const ConfigMensual k130 { "8", 1, 0, 1, "Retenciones de renta de tercera categoría", 29,
    "Mes en que efectuó la Retención", 46, "Monto de la Retención",
    { -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }, false };
// Same rows as box 130, with the month labels at indexes in another order.
const ConfigMensual k126 { "7", 1, 0, 1,
    "Pagos a cuenta del Impuesto a la Renta acreditados contra el ITAN :", 19, "Mes en que efectuó el Pago",
    16, "Pago (No incluye intereses)", { -1, 9, 10, 11, 8, 0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15 }, false };
// Rows 3 to 16 with row 3 hidden and the focus on row 4; entries 1 and 2 are -1 because those rows
// are never created.
const ConfigMensual k131 { "9", 3, 3, 4, "Pagos del ITAN :", 15, "Mes en que efectuó el Pago", 16,
    "Pago  (No incluye intereses)", { -1, -1, -1, 13, 8, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12 }, true };

} // namespace

FrmAnexoMensual::FrmAnexoMensual(const ConfigMensual& config, QWidget* parent)
    : ui::Form(parent)
    , TxtUtilSaldo(QStringLiteral("TxtUtilSaldo"))
    , lblA131(QStringLiteral("lblA131"))
    , Label1(QStringLiteral("Label1"))
    , m_config(config)
{
    construir();
}

void FrmAnexoMensual::construir()
{
    // Wide enough for the largest grouped amount plus a margin; the headings get 10 more.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999")) + 16;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    Label1.add(5, Etiqueta(this, QString::fromUtf8(m_config.titulo)));
    const auto encabezado = [&](int indice, const char* texto, int col) {
        auto* h = Etiqueta(this, QString::fromUtf8(texto));
        h->setWordWrap(true);
        h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        h->setFixedWidth(ancho + 10);
        // The height follows the wrapped text at that width, so a long heading is not cut.
        h->setMinimumHeight(h->heightForWidth(h->width()));
        lblA131.add(indice, h);
        grid->addWidget(h, 0, col);
    };
    encabezado(m_config.etiquetaMes, m_config.tituloMes, 0);
    encabezado(m_config.etiquetaMonto, m_config.tituloMonto, 1);

    // Created in month order, so Tab and Enter walk the months that way.
    for (int r = m_config.primera; r <= kMeses; ++r) {
        auto* l = Etiqueta(this, QString());
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        lblA131.add(m_config.etiquetas[size_t(r)], l);
        auto* t = new ui::TextBox(this);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setFixedWidth(ancho);
        PrepararCajaMonto(*t, kFormato);
        TxtUtilSaldo.add(r, t);
        grid->addWidget(l, r, 0);
        grid->addWidget(t, r, 1);
        // The hidden row is still in TxtUtilSaldo, so whatever it holds counts in the total and is
        // written by Aceptar.
        if (r == m_config.oculta) {
            l->hide();
            t->hide();
        }
    }
    TxtTotal = CajaTotal(this, ancho);
    m_lblTotal = Etiqueta(this, QString());
    m_lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1.add(0, m_lblTotal);
    grid->addWidget(m_lblTotal, kMeses + 1, 0);
    grid->addWidget(TxtTotal, kMeses + 1, 1);

    auto* botones = FilaBotonesImportar(this, CmdImportar, CmdGrabar, cmdCerrar);
    // Without import the button is both disabled and hidden.
    if (!m_config.importar) {
        CmdImportar->setEnabled(false);
        CmdImportar->hide();
    }

    auto* l = new QVBoxLayout(this);
    l->addWidget(&Label1(5));
    l->addLayout(grid);
    l->addLayout(botones);

    TxtUtilSaldo.on(&ui::TextBox::Change, [this](int) { CalcularTotal(); });
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    cmdCerrar->Click = [this] { Unload(); };
    CmdImportar->Click = [this] { CmdImportar_Click(); };
}

void FrmAnexoMensual::Form_Load()
{
    setMousePointer(11);
    setCaption(QStringLiteral("Asistente de Cálculo de Casilla ") + sCasilla);
    m_lblTotal->setCaption(QStringLiteral("Total Casilla ") + sCasilla + QStringLiteral(" :"));
    for (int r = m_config.primera; r <= kMeses; ++r)
        lblA131(m_config.etiquetas[size_t(r)]).setCaption(EtiquetaMes(r));
    Cargar();
    // History mode locks each month and hides the buttons that write or import.
    if (bHistorico) {
        for (auto& [r, caja] : TxtUtilSaldo) {
            caja->setLocked(true);
            PintarBoton(*caja);
        }
        CmdGrabar->hide();
        CmdImportar->hide();
    }
    HelpContextID = 1051;
    setMousePointer(0);
}

void FrmAnexoMensual::Form_Activate()
{
    // Runs on each activation, so the focus returns to the configured row; it must be a row that
    // construir created.
    TxtUtilSaldo(m_config.foco).SetFocus();
}

// Months with a row of the kind show it; the boxes of other months keep what they hold.
void FrmAnexoMensual::Cargar()
{
    const QString campo = QStringLiteral("saluti");
    for (int r = m_config.primera; r <= kMeses; ++r)
        if (const auto fila = LeerMesActa(QString::fromLatin1(m_config.tipo), r, { campo }))
            TxtUtilSaldo(r).setText(basic::Format(fila->value(campo), kVista));
    // Runs after the boxes were filled, so the hook sees the reloaded total.
    AlCargar();
}

double FrmAnexoMensual::ValorTotal() const
{
    return ValorMonto(TxtTotal->Text(), kEdicion);
}

void FrmAnexoMensual::CalcularTotal()
{
    double suma = 0;
    bool alguno = false;
    for (const auto& [r, caja] : TxtUtilSaldo) {
        alguno = alguno || !caja->Text().isEmpty();
        suma += ValorMonto(caja->Text(), kEdicion);
    }
    // With all months empty, box 130 shows an empty total; the others show 0. A negative sum shows
    // 0: -500 and 200 give 0.
    if (!alguno && TotalVacioSinMeses()) {
        TxtTotal->setText(QString());
        return;
    }
    TxtTotal->setText(basic::Format(suma < 0 ? 0.0 : suma, kVista));
}

void FrmAnexoMensual::CmdGrabar_Click()
{
    QList<MesActa> meses;
    // Only non-blank months become rows, each amount reformatted to plain digits.
    for (const auto& [r, caja] : TxtUtilSaldo)
        if (!basic::Trim(caja->Text()).isEmpty())
            meses << MesActa { r, { { QStringLiteral("saluti"), basic::Format(caja->Text(), kEdicion) } } };
    // On a failure the transaction has been rolled back and the dialog stays open.
    if (!shared::IntentarSQL(
            [&] { GrabarMesesActa(QString::fromLatin1(m_config.tipo), iAccion == 0, sRuc, meses); }))
        return;
    // Runs only after a successful write, so a failed Aceptar leaves the result member as it was.
    AlAceptar();
    Unload();
}

void FrmAnexoMensual::CmdImportar_Click()
{
    const QString nombre = QStringLiteral("frmImportarGastoPresent");
    // The import dialog gets action 1, this window's casilla and a fixed kind "9".
    const basic::Variant r = shared::AbrirDetalle(sRuc, 1, nombre, sCasilla, QString(), bHistorico, sCorrel,
        { basic::Variant(0), basic::Variant(QStringLiteral("9")) });
    setMousePointer(0);
    // Only a true result reloads the months, which re-totals and runs AlCargar again.
    if (!r.isEmpty() && !r.isNull() && basic::CBool(r))
        Cargar();
}

FrmAnexo130::FrmAnexo130(QWidget* parent)
    : FrmAnexoMensual(k130, parent)
{
    // The total's caption is Label2 in this window.
    Label2 = m_lblTotal;
    Label1.remove(0);
}

void FrmAnexo130::AlCargar()
{
    // The loaded total as plain digits: no months give "0".
    sTotal = basic::CStr(basic::Variant(ValorTotal()));
}

void FrmAnexo130::AlAceptar()
{
    // The shown total in parentheses: 12,345 becomes "(12,345)"; an empty total gives "".
    sTotal = TxtTotal->Text().isEmpty()
        ? QString()
        : basic::Format(TxtTotal->Text(), QStringLiteral("(###,###,###,##0)"));
}

FrmAnexo126::FrmAnexo126(QWidget* parent)
    : FrmAnexoItan(k126, parent)
{
}

FrmAnexo131::FrmAnexo131(QWidget* parent)
    : FrmAnexoItan(k131, parent)
{
}

} // namespace assistants
