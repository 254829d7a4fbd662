/*
 * Shows a report's page count and asks for a first and a last page, then opens the preview on that
 * range; it can be used again and again until "&Cancelar". The constructor builds the controls,
 * and txtPagina_KeyPress filters the two page boxes. "&Preliminar" checks the texts with
 * ValidarRango, writes the range into giHojaDesde and giHojaHasta, and keeps gbRangoHojas set only
 * while the viewer opens. The opener must fill txtTotPaginas and sArchivo before the user presses
 * "&Preliminar".
 */
#include "reports/frmImpxPag.h"

#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "platform/win/MsgBox.h"
#include "reports/EstadoReporte.h"
#include "reports/TrabajoImpresion.h"
#include "shared/Abridores.h"
#include "shared/EnviarTab.h"

#include <QFontMetrics>
#include <QHBoxLayout>

namespace reports
{

namespace
{

const QString kInicioExplicacion = QStringLiteral("El reporte generado contiene ");

// The eighteen blanks hold the place where txtTotPaginas is drawn. Their count must match the
// width set on txtTotPaginas below, or the page count will overlap the text around it.
const QString kExplicacion = kInicioExplicacion + QString(18, u' ') + QStringLiteral("páginas. \n") + QStringLiteral("\n")
    + QStringLiteral("Si su consulta contiene más de 10 páginas puede\n")
    + QStringLiteral("ocasionar la caida del programa debido a la saturación de \n")
    + QStringLiteral("la memoria de la computadora.\n")
    + QStringLiteral("Se recomienda imprimir en rangos no mayores a 10 páginas.\n");

// Builds a page box with the paste guard on, because txtPagina_KeyPress only sees typed keys.
ui::TextBox* cajaPagina(QWidget* padre, const QString& nombre)
{
    auto* caja = new ui::TextBox(padre);
    caja->setObjectName(nombre);
    caja->setPasteGuard(true);
    return caja;
}

// Clamps the value to the int16_t range before rounding, so a value that is too big saturates
// instead of wrapping. For example, 40000 becomes 32767.
int16_t redondeo16(double valor)
{
    return int16_t(basic::Round(qBound(-32768.0, valor, 32767.0)));
}

} // namespace

frmImpxPag::frmImpxPag(QWidget* parent)
    : ui::Form(parent)
{
    setControlBox(false);
    // The sizes are in twips, converted through ui::px, as are the other geometries here.
    setFixedSize(ui::px(6300), ui::px(3600));

    lblExplicacion = new ui::Label(this);
    lblExplicacion->setObjectName(QStringLiteral("lblExplicacion"));
    QFont negrita = lblExplicacion->font();
    negrita.setBold(true);
    lblExplicacion->setFont(negrita);
    lblExplicacion->setCaption(kExplicacion);
    lblExplicacion->setGeometry(ui::px(150), ui::px(150), ui::px(6000), ui::px(1650));

    // The count stands over the blanks of the first sentence, so it reads as part of it.
    txtTotPaginas = new ui::TextBox(this);
    txtTotPaginas->setObjectName(QStringLiteral("txtTotPaginas"));
    txtTotPaginas->setFrame(false);
    txtTotPaginas->setReadOnly(true);
    txtTotPaginas->setFocusPolicy(Qt::NoFocus);
    txtTotPaginas->setFont(negrita);
    txtTotPaginas->setAlignment(Qt::AlignCenter);
    txtTotPaginas->setAutoFillBackground(false);
    txtTotPaginas->setStyleSheet(QStringLiteral("background: transparent;"));
    const QFontMetrics medida(negrita);
    // The box starts after the width of kInicioExplicacion in the label's bold font and is as wide
    // as the eighteen blanks. This puts the count exactly over them on the first line.
    txtTotPaginas->setGeometry(ui::px(150) + medida.horizontalAdvance(kInicioExplicacion), ui::px(150),
        medida.horizontalAdvance(QString(18, u' ')), medida.height());

    Frame1 = new ui::Frame(this);
    Frame1->setCaption(QStringLiteral("Imprimir"));
    Frame1->setGeometry(ui::px(150), ui::px(1900), ui::px(3900), ui::px(1050));
    auto* marco = new QHBoxLayout(Frame1);
    const auto campo = [&](const QString& etiqueta, ui::TextBox* caja) {
        auto* l = new ui::Label(Frame1);
        l->setCaption(etiqueta);
        l->setBuddy(caja);
        marco->addWidget(l);
        marco->addWidget(caja);
    };
    txtPagDesde = cajaPagina(Frame1, QStringLiteral("txtPagDesde"));
    txtPagHasta = cajaPagina(Frame1, QStringLiteral("txtPagHasta"));
    campo(QStringLiteral("&Desde :"), txtPagDesde);
    campo(QStringLiteral("&Hasta :"), txtPagHasta);
    // Each handler passes its own box, so that Enter sends the tab from the box that has the
    // focus.
    txtPagDesde->KeyPress = [this](int& k) { txtPagina_KeyPress(txtPagDesde, k); };
    txtPagHasta->KeyPress = [this](int& k) { txtPagina_KeyPress(txtPagHasta, k); };

    const char* captions[] = { "&Preliminar", "&Cancelar" };
    // Index 0 is "&Preliminar" and index 1 is "&Cancelar", stacked 500 twips apart. The index is
    // what cmdAccion_Click receives.
    for (int i = 0; i < 2; ++i) {
        auto* b = new ui::CommandButton(this);
        b->setCaption(QString::fromUtf8(captions[i]));
        b->setGeometry(ui::px(4400), ui::px(2000 + i * 500), ui::px(1500), ui::px(400));
        cmdAccion.add(i, b);
    }
    cmdAccion(0).setDefault(true);
    cmdAccion.on(&ui::CommandButton::Click, [this](int index) { cmdAccion_Click(index); });
}

void frmImpxPag::Form_Load()
{
    // The first page defaults to 1. The last page starts blank, so ValidarRango asks for it until
    // the user types one.
    txtPagDesde->setText(QStringLiteral("1"));
    // The help topic depends on gbHistRep.
    HelpContextID = gbHistRep ? 1040 : 1039;
}

void frmImpxPag::txtPagina_KeyPress(ui::TextBox* caja, int& keyAscii)
{
    // Enter (13) moves on to the next control and is swallowed, so it never reaches the box as
    // text.
    if (keyAscii == 13) {
        shared::EnviarTab(QStringLiteral("TAB"), caja);
        keyAscii = 0;
        return;
    }
    // Only digits, '.', space and Backspace (8) pass. Setting keyAscii to 0 drops any other key.
    const bool pasa = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ' ' || keyAscii == 8;
    if (!pasa)
        keyAscii = 0;
}

// The checks run in order and the first one that fails gives the message. For example, desde "3",
// hasta "2" and total "10" pass the first four checks and fail the last one. An empty total is
// worth 0, so every first page fails the third check. The last page is not compared with the total
// here.
QString frmImpxPag::ValidarRango(const QString& desde, const QString& hasta, const QString& total)
{
    if (basic::Trim(desde).isEmpty())
        return QStringLiteral("Ingrese página de inicio.");
    const double primera = basic::Val(desde);
    if (!(primera > 0))
        return QStringLiteral("Página inicial debe ser a partir de 1.");
    if (primera > basic::Val(total))
        return QStringLiteral("Página inicial no debe ser mayor a total de páginas del reporte.");
    if (basic::Trim(hasta).isEmpty())
        return QStringLiteral("Ingrese página de Fin.");
    if (basic::Val(hasta) < primera)
        return QStringLiteral("Página de Inicio debe ser mayor a página de Fin.");
    return QString();
}

void frmImpxPag::cmdAccion_Click(int index)
{
    // Only index 1 closes the dialog; any other index runs the preview.
    if (index == 1) {
        Unload();
        return;
    }
    preliminar();
}

void frmImpxPag::preliminar()
{
    const QString mensaje = ValidarRango(txtPagDesde->text(), txtPagHasta->text(), txtTotPaginas->text());
    if (!mensaje.isEmpty()) {
        win::MsgBox(mensaje, win::vbCritical, Caption());
        return;
    }
    // A last page beyond the report shows up to its last page: it is taken as the page count,
    // so that any number typed there fits.
    const double total = basic::Val(txtTotPaginas->text());
    giHojaDesde = redondeo16(basic::Val(txtPagDesde->text()));
    // The last page is capped at the page count. For example, desde 3, hasta 50 and total 12 give
    // qMin(50, qMax(12, 3)) = 12.
    giHojaHasta = redondeo16(qMin(basic::Val(txtPagHasta->text()), qMax(total, basic::Val(txtPagDesde->text()))));
    gbRangoHojas = true;
    // The destructor clears gbRangoHojas however preliminar exits, including an exception that is
    // not caught here. A later opening of the viewer then reads the whole file.
    struct SinRango {
        ~SinRango() { gbRangoHojas = false; }
    } sinRango;
    // A std::exception thrown while opening becomes the print job's message, and the dialog stays
    // open for another range. An empty message shows nothing.
    try {
        shared::AbrirVistaReporte(sArchivo, QStringLiteral("Vprevia"));
    } catch (const std::exception& e) {
        if (const QString m = MensajeFalloImpresion(e); !m.isEmpty())
            win::MsgBox(m, win::vbCritical, kTituloImpresion);
    }
}

} // namespace reports
