/*
 * Builds the main window and sends each menu command to its window. The menu bar comes from the
 * kMenu table, and each toolbar button triggers the menu action it finds by object name, so both
 * run a command through protegido. Form_Load must finish first: it sets the form and period,
 * checks the settings, reads the INI, opens the database, sets the help file and reads the
 * version. Commands set giOpcionMenu or shared::gbRecuperar before showing a modal list, because
 * the lists read those globals at load. Mouse moves over the background and the toolbar clear the
 * taxpayer's name from the status bar.
 */
#include "shell/MDIFrm.h"

#include "platform/basic/Strings.h"
#include "platform/controls/BarradeEstadoQAF.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Application.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/Abridores.h"
#include "shared/Ventanas.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shell/AperturaDeclaracion.h"
#include "shell/Arranque.h"
#include "shell/Ayuda.h"
#include "shell/Dialog_Inicial.h"
#include "shell/ErrorComando.h"
#include "shell/EstadoMenu.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/frmAcercade.h"

#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace shell
{

// The start of the page address that DireccionVersion builds.
const QString MDIFrm::kServidorDescargas = QStringLiteral("http://descargas.example.org");

namespace
{

using Comando = void (MDIFrm::*)();

// The menu bar, in order. A top-level entry without a command opens a submenu; the items
// under it follow. Every other item opens its window.
struct ItemMenu {
    // The object name, which accion looks up; toolbar entries refer to items by this name.
    const char* nombre;
    const char* caption;
    bool submenu;
    Comando comando;
};

// Each plain item or separator goes into the last submenu entry above it, so one must precede it.
// The only exception is the Verificar command, which sits on the menu bar itself.
const ItemMenu kMenu[] = {
    { "mnuDeclara", "&Declaraciones", true, nullptr },
    { "mnuNueva", "&Nueva", false, &MDIFrm::mnuNueva_Click },
    { "mnuModificar", "&Modificar", false, &MDIFrm::mnuModificar_Click },
    { "mnuEliminar", "&Eliminar", false, &MDIFrm::mnuEliminar_Click },
    { "rayita1", "-", false, nullptr },
    { "mnuImprimir", "&Imprimir", false, &MDIFrm::mnuImprimir_Click },
    { "rayita", "-", false, nullptr },
    { "mnuSalir", "&Salir", false, &MDIFrm::mnuSalir_Click },
    { "mnuDeclarEnv", "Declaraciones &Enviadas", true, nullptr },
    { "mnuRegistrar", "&Registrar número de orden", false, &MDIFrm::mnuRegistrar_Click },
    { "mnuEliminar1", "&Eliminar", false, &MDIFrm::mnuEliminar1_Click },
    { "Raya1", "-", false, nullptr },
    { "Recuperar", "&Recuperar Declaración", false, &MDIFrm::Recuperar_Click },
    { "Raya2", "-", false, nullptr },
    { "mnuImprimir1", "&Imprimir", false, &MDIFrm::mnuImprimir1_Click },
    { "mnuConsultas", "&Consultas", true, nullptr },
    { "mnuDocIdent", "&Bancos", false, &MDIFrm::mnuDocIdent_Click },
    { "mnupais", "&Paises", false, &MDIFrm::mnupais_Click },
    { "mnuUIT", "&UIT", false, &MDIFrm::mnuUIT_Click },
    { "mnuayuda", "&Ayuda", true, nullptr },
    { "mnuContenido", "&Contenido", false, &MDIFrm::mnuContenido_Click },
    { "rayita2", "-", false, nullptr },
    { "mnuAcercade", "Acerca &de QAF", false, &MDIFrm::mnuAcercade_Click },
    { "Verificar", "&Verificar Versión", false, &MDIFrm::Verificar_Click },
};

// The toolbar, buttons 1 to 10; an empty tip is a placeholder that only makes a gap.
// The menu item a button stands for gives its command and whether it is enabled.
struct BotonBarra {
    QStyle::StandardPixmap imagen;
    const char* texto;
    const char* item;
};

// An entry's position gives its button number, 1 to 10, which kBotonesQueNoBorran uses. A null
// item makes a disabled gap, and its icon is never drawn.
const BotonBarra kBarra[] = {
    { QStyle::SP_FileIcon, "Nueva", "mnuNueva" },
    { QStyle::SP_FileDialogDetailedView, "Modificar", "mnuModificar" },
    { QStyle::SP_TrashIcon, "Eliminar", "mnuEliminar" },
    { QStyle::SP_FileDialogContentsView, "Imprimir", "mnuImprimir" },
    { QStyle::SP_DialogCloseButton, "Salir", "mnuSalir" },
    { QStyle::SP_CustomBase, "", nullptr },
    { QStyle::SP_FileDialogInfoView, "Num. Orden", "mnuRegistrar" },
    { QStyle::SP_CustomBase, "", nullptr },
    { QStyle::SP_CustomBase, "", nullptr },
    { QStyle::SP_DialogHelpButton, "Ayuda", "mnuContenido" },
};

// Moving over these toolbar buttons (1, 2, 3, 4, 6 and 8) keeps the taxpayer's name.
constexpr int kBotonesQueNoBorran[] = { 1, 2, 3, 4, 6, 8 };

// Hourglass for the length of one menu command, default pointer afterwards.
struct RelojArena {
    RelojArena() { ui::setMousePointer(ui::vbHourglass); }
    ~RelojArena() { ui::setMousePointer(ui::vbDefault); }
};

// A command's failure: the window shows no message of its own, so it reaches the
// program's last-resort handler (a box, and the program goes on).
template <class F> void protegido(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        ui::setMousePointer(ui::vbDefault);
        ui::ShowUnhandledError(e);
    }
}

} // namespace

MDIFrm::MDIFrm(QWidget* parent)
    : ui::Form(parent)
{
    // A frame window without minimize and maximize boxes.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Called at the very end of terminar and ends the event loop with exit code 0.
    FinPrograma = [] { QCoreApplication::exit(0); };

    m_menu = new QMenuBar(this);
    tlbMenu = new QToolBar(this);
    tlbMenu->setObjectName(QStringLiteral("tlbMenu"));
    tlbMenu->setIconSize(QSize(16, 16));
    tlbMenu->setFixedHeight(ui::px(360) + 2);
    tlbMenu->setMovable(false);
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAutoFillBackground(true);
    QPalette gris = Picture2->palette();
    gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Picture2->setPalette(gris);
    Picture2->setMouseTracking(true);
    BarradeEstadoQAF1 = new controls::BarradeEstadoQAF(this);
    BarradeEstadoQAF1->setFixedHeight(ui::px(360));
    // A long taxpayer name is cut in its panel; it never widens the window.
    BarradeEstadoQAF1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The menus must exist first, because crearBarra finds each button's menu action by name and
    // copies its enabled state.
    crearMenus();
    crearBarra();

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->setMenuBar(m_menu);
    raiz->addWidget(tlbMenu);
    raiz->addWidget(Picture2, 1);
    raiz->addWidget(BarradeEstadoQAF1);

    // These filters route mouse moves to eventFilter, which decides whether the name is cleared.
    Picture2->installEventFilter(this);
    tlbMenu->installEventFilter(this);
    tlbMenu->setMouseTracking(true);

    // The window is registered as the main window along with its status bar; the destructor
    // unregisters it only if it is still the registered one.
    shared::EstablecerVentanaPrincipal(this, BarradeEstadoQAF1);
}

MDIFrm::~MDIFrm()
{
    if (shared::VentanaPrincipal() == this)
        shared::EstablecerVentanaPrincipal(nullptr, nullptr);
}

void MDIFrm::crearMenus()
{
    QMenu* actual = nullptr;
    for (const ItemMenu& item : kMenu) {
        const QString nombre = QString::fromLatin1(item.nombre);
        const QString caption = QString::fromUtf8(item.caption);
        if (item.submenu) {
            actual = m_menu->addMenu(caption);
            actual->setObjectName(nombre);
            // The submenu's action gets the name too, so findChild can find a submenu by the same
            // name.
            actual->menuAction()->setObjectName(nombre);
            continue;
        }
        QAction* a = nullptr;
        if (caption == QLatin1String("-")) {
            a = actual->addSeparator();
        } else if (item.comando == &MDIFrm::Verificar_Click) {
            a = m_menu->addAction(caption); // a top-level item of its own
        } else {
            a = actual->addAction(caption);
        }
        a->setObjectName(nombre);
        if (caption == QLatin1String("-"))
            continue;
        if (item.comando) {
            const Comando c = item.comando;
            // The command is a member pointer run inside protegido, so a failing command shows a
            // box and the program goes on.
            connect(a, &QAction::triggered, this, [this, c] { protegido([&] { (this->*c)(); }); });
        } else {
            // An item without a command is shown but cannot be chosen.
            a->setEnabled(false);
        }
    }
}

void MDIFrm::crearBarra()
{
    for (const BotonBarra& b : kBarra) {
        QAction* a = nullptr;
        if (!b.item) {
            a = tlbMenu->addAction(QString()); // a gap
            a->setEnabled(false);
        } else {
            // The button forwards to the menu action, so its command also runs under protegido.
            // The enabled state is copied only once, when the bar is built.
            QAction* item = accion(QString::fromLatin1(b.item));
            a = tlbMenu->addAction(style()->standardIcon(b.imagen), QString());
            a->setToolTip(QString::fromUtf8(b.texto));
            a->setEnabled(item->isEnabled());
            connect(a, &QAction::triggered, item, &QAction::trigger);
        }
        // Each button's own widget gets mouse tracking and the filter, since moves over a button
        // do not reach the toolbar.
        if (QWidget* w = tlbMenu->widgetForAction(a)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
}

QAction* MDIFrm::accion(const QString& nombre) const
{
    return findChild<QAction*>(nombre);
}

void MDIFrm::Form_Load()
{
    shared::gsFormulario = QStringLiteral("0947");
    shared::gsPeriodo = QStringLiteral("2015");
    // toInt drops the leading zero, so form "0947" appears as 947 in the caption.
    setCaption(QLatin1Char(' ') + QString::number(shared::gsFormulario.toInt())
        + QStringLiteral(" Declaración Pago Anual Impuesto a la Renta ") + shared::gsPeriodo
        + QStringLiteral(" 3ra. Categoría e ITF - v 1.0"));
    shared::UbicarForm(*this, 0, 0, 7320, 9720);
    show();
    ui::setMousePointer(ui::vbHourglass);
    // Settings that cannot work are named before anything is read or written (the database
    // open would otherwise write SystemDB into a new QZ000.INI and report a file '').
    if (const QString falta = ConfiguracionFaltante(); !falta.isEmpty()) {
        ui::setMousePointer(ui::vbDefault);
        win::MsgBox(falta, win::vbCritical, kTituloConexion);
        // The program ends with code 1 before any file or database is touched.
        shared::TerminarPrograma(1);
        return;
    }
    try {
        shared::LeerIni();
    } catch (const std::exception& e) {
        // The settings name no usable system folder: nothing can work, as with a database
        // that cannot be opened.
        ui::setMousePointer(ui::vbDefault);
        const DatosError d = LeerError(e);
        win::MsgBox(
            d.descripcion + QLatin1Char('\n') + QString::number(d.numero), win::vbCritical, kTituloConexion);
        shared::TerminarPrograma(1);
        return;
    }
    // AbrirBaseDatos returning false just ends the load; this window shows no message of its own.
    if (!shared::AbrirBaseDatos()) {
        ui::setMousePointer(ui::vbDefault);
        return;
    }
    // For form "0947" the help file is gsSysPath followed by "0947/Qz947.hlp".
    EstablecerArchivoAyuda(shared::gsSysPath + shared::gsFormulario + QLatin1Char('/') + QStringLiteral("Qz")
        + shared::gsFormulario.right(3) + QStringLiteral(".hlp"));
    shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
    ui::setMousePointer(ui::vbDefault);
    // A failure while reading the version shows a box, but the load goes on and the defaults stay.
    protegido([this] { IniciaVersion(); });
    // From now on the next return window is built while the program waits for the user.
    shared::PrepararVentanaDeclaracion(this);
}

void MDIFrm::IniciaVersion()
{
    // These defaults stay when the parameter row is missing.
    gsVersion = QStringLiteral("1.0");
    gsFechaVersion = QStringLiteral("01/01/") + shared::gsPeriodo;
    shared::gsSql = QStringLiteral("Select * from param where numero = '856'  and argumento=?");
    auto rs = shared::db().OpenRecordset(shared::gsSql, jet::dbOpenSnapshot, { shared::gsFormulario });
    if (rs->IsEOF())
        return;
    const basic::Variant funcion = rs->Fields(QStringLiteral("funcion")).Value();
    const QString texto = funcion.isNull() ? QString() : funcion.text();
    // Characters 0 to 2 are the version and the 10 characters from position 4 are the date;
    // position 3 is skipped.
    gsVersion = texto.mid(0, 3);
    gsFechaVersion = texto.mid(4, 10);
}

QUrl MDIFrm::DireccionVersion(const QString& formulario, const QString& version, const QString& fechaVersion)
{
    // A valid day-first date loses its slashes through the date format. An invalid one has its
    // slashes stripped as it is, so the f parameter is never left with slashes.
    const QDate fecha = QDate::fromString(fechaVersion, QStringLiteral("dd/MM/yyyy"));
    const QString f = fecha.isValid() ? fecha.toString(QStringLiteral("ddMMyyyy"))
                                      : QString(fechaVersion).remove(QLatin1Char('/'));
    return QUrl(kServidorDescargas + QStringLiteral("/qaf/qafdown/vudodoraredodi/vudodoraredodi.htm")
        + QStringLiteral("?p=") + formulario + QStringLiteral("&v=") + version + QStringLiteral("&f=") + f
        + QStringLiteral("#p") + formulario.right(3));
}

void MDIFrm::borrarNombre()
{
    BarradeEstadoQAF1->setRazonsocial(QString());
}

void MDIFrm::mostrarSugerencia()
{
    // The hint dialog is shown modally before a new or modified return is opened.
    auto hint = std::make_unique<Dialog_Inicial>(this);
    ui::ShowModal(*hint, this);
}

void MDIFrm::mnuNueva_Click()
{
    // The hourglass starts only after the hint closes, and giOpcionMenu 0 marks a new return.
    mostrarSugerencia();
    RelojArena reloj;
    giOpcionMenu = 0;
    borrarNombre();
    AbrirVentanaDeclaracion(0);
}

void MDIFrm::mostrarLista(int16_t opcion)
{
    // iOpcion is set before ShowModal because the list reads it when it loads.
    auto lista = std::make_unique<FrmContAbrir>(this);
    lista->iOpcion = opcion;
    ui::ShowModal(*lista, this);
    ui::setMousePointer(ui::vbDefault);
}

void MDIFrm::mnuModificar_Click()
{
    mostrarSugerencia();
    borrarNombre();
    // Only Modify sets giOpcionMenu here; Delete passes its option through iOpcion alone.
    giOpcionMenu = 1;
    mostrarLista(1);
}

void MDIFrm::mnuEliminar_Click()
{
    borrarNombre();
    mostrarLista(3);
}

void MDIFrm::mostrarEnviadas(int16_t opcion)
{
    // This is set before the list is built, because FrmContAbrirEnv reads giOpcionMenu in
    // Form_Load.
    giOpcionMenu = opcion;
    RelojArena reloj;
    auto lista = std::make_unique<FrmContAbrirEnv>(this);
    ui::ShowModal(*lista, this);
}

void MDIFrm::mnuRegistrar_Click()
{
    borrarNombre();
    mostrarEnviadas(1);
}

void MDIFrm::mnuEliminar1_Click()
{
    borrarNombre();
    mostrarEnviadas(3);
}

void MDIFrm::Recuperar_Click()
{
    // The name stays on the status bar; the flag holds only while the list is open.
    shared::gbRecuperar = true;
    // The destructor lowers the flag when the list closes, and also when mostrarEnviadas throws.
    // Mode 1 is passed, but recovery wins over it in the list.
    struct Bajar {
        ~Bajar() { shared::gbRecuperar = false; }
    } bajar;
    mostrarEnviadas(1);
}

void MDIFrm::mnuImprimir_Click()
{
    borrarNombre();
    gbImpEnviadas = false;
    shared::AbrirImpresion(false);
}

void MDIFrm::mnuImprimir1_Click()
{
    borrarNombre();
    gbImpEnviadas = true;
    shared::AbrirImpresion(true);
}

void MDIFrm::mostrarConsulta(int16_t opcion)
{
    // The query window reads the option: 1 banks, 2 countries, 3 UIT, as the menu items call it.
    giOpcionMenu = opcion;
    borrarNombre();
    auto consulta = std::make_unique<FrmConsultas>(this);
    ui::ShowModal(*consulta, this);
}

void MDIFrm::mnuDocIdent_Click()
{
    mostrarConsulta(1);
}

void MDIFrm::mnupais_Click()
{
    mostrarConsulta(2);
}

void MDIFrm::mnuUIT_Click()
{
    mostrarConsulta(3);
}

void MDIFrm::mnuAcercade_Click()
{
    RelojArena reloj;
    auto acerca = std::make_unique<frmAcercade>(this);
    ui::ShowModal(*acerca, this);
}

void MDIFrm::mnuSalir_Click()
{
    shared::CerrarBaseDatos();
    Unload();
}

void MDIFrm::mnuContenido_Click()
{
    borrarNombre();
    MostrarAyuda(0);
}

void MDIFrm::Verificar_Click()
{
    AbrirPaginaWeb(DireccionVersion(shared::gsFormulario, gsVersion, gsFechaVersion));
}

void MDIFrm::Form_Unload(int& cancel)
{
    (void)cancel;
    terminar();
}

void MDIFrm::terminar()
{
    // The guard makes shutdown run once even if terminar is reached again while the other windows
    // close.
    if (m_terminando)
        return;
    m_terminando = true;
    shared::CerrarBaseDatos();
    // Every other loaded window is unloaded before this one is unregistered and the loop ends.
    FormLoaded(this);
    shared::EstablecerVentanaPrincipal(nullptr, nullptr);
    if (FinPrograma)
        FinPrograma();
}

void MDIFrm::FormLoaded(QWidget* principal)
{
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    // Windows are unloaded from the end of the top-level list backwards. Those that are not
    // loaded, and the main window itself, are skipped.
    for (qsizetype i = ventanas.size() - 1; i >= 0; --i) {
        auto* f = qobject_cast<ui::Form*>(ventanas.at(i));
        if (!f || f == principal || !f->Loaded())
            continue;
        try {
            f->Unload();
        } catch (...) {
            // Errors while closing the other windows on exit are ignored.
        }
    }
}

void MDIFrm::Form_MouseMove(int, int, int x, int y)
{
    // Moves over the controls reach the window too: only its own background counts here (the
    // toolbar has its own rule, the status bar and the menu bar none).
    QWidget* debajo = childAt(ui::px(x), ui::px(y));
    if (!debajo || debajo == Picture2 || Picture2->isAncestorOf(debajo))
        borrarNombre();
}

void MDIFrm::tlbMenu_MouseMove(int x)
{
    // Button n is action n-1, gaps included. Numbers past the actions present are skipped, and the
    // left and right edges both count as inside.
    const QList<QAction*> botones = tlbMenu->actions();
    for (int n : kBotonesQueNoBorran) {
        if (n - 1 >= botones.size())
            continue;
        const QWidget* w = tlbMenu->widgetForAction(botones.at(n - 1));
        if (w && x >= w->x() && x <= w->x() + w->width())
            return;
    }
    borrarNombre();
}

bool MDIFrm::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(obj);
        // Moves over the background clear the name at once. Moves over the toolbar or its buttons
        // are mapped to toolbar coordinates first, so only the x position decides.
        if (obj == Picture2) {
            borrarNombre();
        } else if (obj == tlbMenu || w->parentWidget() == tlbMenu) {
            const QPoint p = w->mapTo(tlbMenu, static_cast<QMouseEvent*>(e)->position().toPoint());
            tlbMenu_MouseMove(p.x());
        }
    }
    // The event is always passed on, never consumed.
    return ui::Form::eventFilter(obj, e);
}

} // namespace shell
