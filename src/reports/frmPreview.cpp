/*
 * Report viewer that shows one preview page at a time and prints. The constructor builds a
 * toolbar, a white background holding a HojaPrevia page widget, and two scroll bars. The page is
 * moved, never redrawn, to scroll: colocarHoja places it by the current page's left edge in
 * m_izquierda and by the vertical bar's value. Form_Load reads the file through pDesencripta in
 * preview mode into m_vista and shows page 0. Any other mode routes pDesencripta to imprimir,
 * which replays the file's print steps on the printer. sObject carries the mode between these
 * calls.
 */
#include "reports/frmPreview.h"

#include "platform/ui/Printer.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "reports/DibujoHoja.h"
#include "reports/EstadoReporte.h"
#include "reports/HojaPrevia.h"
#include "reports/TrabajoImpresion.h"
#include "shared/core/Globals.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace reports
{

namespace
{

const QString kModoPrevia = QStringLiteral("PresPrevia");
const QString kModoImprimir = QStringLiteral("IMPRIMIR");
// This is the left edge in twips that every page starts with. The window's opening width also uses
// it.
constexpr int kIzquierdaInicial = -100;

struct Boton {
    int indice;
    QStyle::StandardPixmap imagen;
    const char* texto;
};

// The indices here are the cases of tlbPrevia_ButtonClick.
const Boton kBotones[] = {
    { 2, QStyle::SP_ArrowBack, "Pag Anterior" },
    { 3, QStyle::SP_ArrowForward, "Pag Sgt" },
    { 4, QStyle::SP_FileDialogContentsView, "Imprimir" },
    { 5, QStyle::SP_DialogCloseButton, "Salir" },
};

QString avisoIncompleto(const QString& seccion)
{
    return QStringLiteral("El reporte está incompleto: no se escribió la sección ") + seccion
        + QStringLiteral(" ni las que le siguen.");
}

} // namespace

frmPreview::frmPreview(QWidget* parent)
    : ui::Form(parent)
{
    setControlBox(false);
    m_caption = QStringLiteral("Presentación Preliminar");
    setCaption(m_caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    tlbPrevia = new QToolBar(this);
    tlbPrevia->setObjectName(QStringLiteral("tlbPrevia"));
    tlbPrevia->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const Boton& b : kBotones) {
        QAction* a = tlbPrevia->addAction(style()->standardIcon(b.imagen), QString::fromUtf8(b.texto));
        a->setObjectName(QStringLiteral("tlbPrevia%1").arg(b.indice));
        const int indice = b.indice;
        // The index is captured by value, so each action keeps its own index.
        connect(a, &QAction::triggered, this, [this, indice] { tlbPrevia_ButtonClick(indice); });
    }

    picFondo = new QWidget(this);
    picFondo->setObjectName(QStringLiteral("picFondo"));
    picFondo->setAutoFillBackground(true);
    QPalette blanco = picFondo->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    picFondo->setPalette(blanco);
    m_hoja = new HojaPrevia(picFondo);

    vsbPic = new ui::ScrollBar(Qt::Vertical, this);
    vsbPic->setObjectName(QStringLiteral("vsbPic"));
    vsbPic->setMin(0);
    vsbPic->setMax(12000); // far enough to bring the bottom of a page (kAltoHojaPrevia) into view
    vsbPic->setSmallChange(400);
    vsbPic->setLargeChange(400);
    HScroll1 = new ui::ScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setMin(0);
    HScroll1->setMax(8000);
    HScroll1->setSmallChange(45);
    HScroll1->setLargeChange(45);
    vsbPic->Change = [this] { colocarHoja(); };
    // The horizontal bar saves -Value as the left edge of the page being shown, so each page keeps
    // its own horizontal position when pages turn. The size check covers the time before a file is
    // loaded.
    HScroll1->Change = [this] {
        if (iNroHoja < m_izquierda.size())
            m_izquierda[iNroHoja] = -HScroll1->Value();
        colocarHoja();
    };

    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(0);
    rejilla->addWidget(picFondo, 0, 0);
    rejilla->addWidget(vsbPic, 0, 1);
    rejilla->addWidget(HScroll1, 1, 0);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(tlbPrevia);
    raiz->addLayout(rejilla, 1);
    abrirAlAnchoDeLaHoja();
}

// Opens showing a whole A4 page's width and as tall as the screen allows; the user can resize
// and maximise it.
void frmPreview::abrirAlAnchoDeLaHoja()
{
    constexpr int kAnchoA4 = 11906; // twips
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Width is the page width plus the initial left edge (-100 twips), the scroll bar and 8
    // pixels. Height falls back to 5760 twips when no screen is known.
    QSize tamano(ui::px(kAnchoA4 + kIzquierdaInicial) + barra + 8, ui::px(5760));
    if (const QScreen* pantalla = screen()) {
        const QSize area = pantalla->availableGeometry().size() - QSize(8, 40); // the window's frame
        // On a known screen the width is capped by the available area, and the height takes all of
        // it.
        tamano = QSize(qMin(tamano.width(), area.width()), area.height());
    }
    resize(tamano);
}

frmPreview::~frmPreview() = default;

QString frmPreview::ruta(const QString& archivo) const
{
    return shared::gsRutaRpt + QLatin1Char('/') + archivo;
}

void frmPreview::Form_Load()
{
    // The pointer is restored on both paths. A failure is rethrown to whoever showed the viewer.
    ui::setMousePointer(ui::vbHourglass);
    // pDesencripta only ever switches sObject to "IMPRIMIR" and never back, so preview mode must
    // be set before the read.
    sObject = kModoPrevia;
    try {
        pDesencripta(sRut, kModoPrevia);
    } catch (...) {
        ui::setMousePointer(ui::vbDefault);
        throw;
    }
    // This also runs after a missing file. With no pages read, pMostrar shows no page.
    pMostrar(0);
    ui::setMousePointer(ui::vbDefault);
    HelpContextID = gbHistRep ? 1040 : 1039;
    // incompleto holds the first section the report lacks; an empty value means the report is
    // whole.
    if (!m_vista.incompleto.isEmpty()) {
        setCaption(m_caption + QStringLiteral(" - Reporte incompleto"));
        win::MsgBox(avisoIncompleto(m_vista.incompleto), win::vbExclamation, m_caption);
    }
}

bool frmPreview::pDesencripta(const QString& sArchivo, const QString& sModo)
{
    if (sModo != kModoPrevia)
        sObject = kModoImprimir;
    if (!shared::goUtil.ExisteArchivo(ruta(sArchivo))) {
        win::MsgBox(QStringLiteral("Archivo Físico del Reporte no Existe."), win::vbCritical,
            QStringLiteral("Error al Imprimir"));
        return false;
    }
    // The range comes from the globals that frmImpxPag sets, and it is used only while
    // gbRangoHojas is true.
    const RangoPaginas rango { gbRangoHojas, giHojaDesde, giHojaHasta };
    if (sObject != kModoPrevia)
        return imprimir(sArchivo);
    m_vista = LeerVistaPrevia(ruta(sArchivo), rango);
    iHojasCargadas = int(m_vista.paginas.size());
    iNroHoja = m_vista.paginas.constLast().pagina;
    // There is one left edge per loaded page, and every one starts at kIzquierdaInicial.
    m_izquierda = QList<int>(iHojasCargadas, kIzquierdaInicial);
    return true;
}

bool frmPreview::imprimir(const QString& archivo)
{
    const Impresion imp = LeerImpresion(ruta(archivo), { gbRangoHojas, giHojaDesde, giHojaHasta });
    // For an incomplete report the question defaults to No. Any answer but Yes returns false
    // before the printer is touched.
    if (!imp.incompleto.isEmpty()
        && win::MsgBox(avisoIncompleto(imp.incompleto) + QStringLiteral("\n¿Desea imprimirlo de todos modos?"),
               win::vbYesNo | win::vbExclamation | win::vbDefaultButton2, m_caption)
            != win::vbYes)
        return false;
    ui::Printer& pr = ui::ThePrinter();
    // The drawings of the sheet in hand, drawn together when it ends so that they fit it.
    QList<LineaReporte> hoja;
    // Draws the lines gathered for the sheet, if there are any, and empties the list for the next
    // sheet.
    const auto dibujarHoja = [&] {
        if (!hoja.isEmpty())
            DibujarHoja(pr, hoja);
        hoja.clear();
    };
    try {
        for (const PasoImpresion& p : imp.pasos) {
            switch (p.tipo) {
            case PasoImpresion::Tipo::Orientacion:
                dibujarHoja(); // a sheet already drawn on keeps its orientation
                pr.setOrientation(p.apaisada ? ui::vbPRORLandscape : ui::vbPRORPortrait);
                break;
            case PasoImpresion::Tipo::NuevaHoja:
                // The sheet is drawn before NewPage so that its lines land on the page they belong
                // to.
                dibujarHoja();
                pr.NewPage();
                break;
            case PasoImpresion::Tipo::Dibujo:
                hoja.append(p.linea);
                break;
            }
        }
        // The last sheet has no NewPage after it, so it is drawn here before the document ends.
        dibujarHoja();
        pr.EndDoc();
    } catch (...) {
        pr.KillDoc();
        pr.setOrientation(ui::vbPRORPortrait);
        throw;
    }
    // After a successful print, portrait is restored too, so the next job starts in portrait.
    pr.setOrientation(ui::vbPRORPortrait);
    return true;
}

void frmPreview::pMostrar(int n)
{
    // A -2 on the first page or a -1 on the last page leaves iNroHoja as it is. Any other n only
    // shows the current page again.
    if (n == 0)
        iNroHoja = 0;
    else if (n == -2 && iNroHoja > 0)
        --iNroHoja;
    else if (n == -1 && iNroHoja < iHojasCargadas - 1)
        ++iNroHoja;
    if (iNroHoja >= 0 && iNroHoja < m_vista.paginas.size())
        m_hoja->setPagina(&m_vista.paginas.at(iNroHoja));
    m_hoja->show();
    // Setting the bar's value runs Change, which places the page. When the value is already 0 it
    // would not change, so the page is placed directly.
    if (vsbPic->Value() != 0)
        vsbPic->setValue(0); // moves the page to the top
    else
        colocarHoja();
}

void frmPreview::colocarHoja()
{
    const int izquierda = iNroHoja < m_izquierda.size() ? m_izquierda.at(iNroHoja) : kIzquierdaInicial;
    // For example, a left edge of -100 and a vertical value of 400 move the page to px(-100),
    // px(-400).
    m_hoja->move(ui::px(izquierda), ui::px(-vsbPic->Value()));
}

void frmPreview::tlbPrevia_ButtonClick(int index)
{
    switch (index) {
    case 2:
        pMostrar(-2);
        break;
    case 3:
        pMostrar(-1);
        break;
    // After a successful range print the viewer closes; after a whole-file print it stays open. A
    // failed print shows the job's message and stays open, and there is no confirmation.
    case 4: {
        sObject = kModoImprimir;
        bool impreso = false;
        try {
            impreso = pDesencripta(sRut, kModoImprimir);
        } catch (const std::exception& e) {
            if (const QString m = MensajeFalloImpresion(e); !m.isEmpty())
                win::MsgBox(m, win::vbCritical, kTituloImpresion);
            return;
        }
        if (!impreso)
            return;
        win::MsgBox(QStringLiteral("Reporte se imprimió satisfactoriamente."), win::vbInformation, m_caption);
        if (gbRangoHojas)
            Unload();
        break;
    }
    case 5:
        Unload();
        break;
    default:
        break;
    }
}

void frmPreview::keyPressEvent(QKeyEvent* e)
{
    // The page keys turn pages, as the toolbar's buttons do.
    if (e->key() == Qt::Key_PageDown) {
        pMostrar(-1);
        return;
    }
    if (e->key() == Qt::Key_PageUp) {
        pMostrar(-2);
        return;
    }
    // Every other key goes to the form's usual handling.
    ui::Form::keyPressEvent(e);
}

} // namespace reports
