// The controls of the return window, as they stand when the window is created. Boxes come
// from the box table (Frm917Casillas); the rest is built tab by tab with small builders.
// Positions are left to Qt layouts; every leaf page scrolls, so nothing is clipped on a
// small screen.
#include "platform/ui/TextWidth.h"
#include "returnform/Frm917.h"
#include "returnform/Frm917Casillas.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace returnform
{

namespace
{

// Turns a UTF-8 literal into a QString, so captions with accented letters, such as
// "Identificación", keep their letters on screen.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Greedy word wrap on single spaces: words are added to the current line until the next would pass
// `ancho`. With ancho 10, "uno dos tres cuatro" gives "uno dos", then "tres" (7+1+4 = 12 > 10),
// then "cuatro", joined by newlines.
QString envolver(const QString& texto, int ancho = 40)
{
    // A text no longer than `ancho` comes back unchanged, spaces and all, so short captions are
    // never touched.
    if (texto.size() <= ancho)
        return texto;
    QStringList lineas;
    QString linea;
    // Splitting on one space means a double space yields an empty word; that word adds a space to
    // the line rather than a break.
    for (const QString& palabra : texto.split(QLatin1Char(' '))) {
        // The non-empty test keeps at least one word per line, so a single word longer than
        // `ancho` stands whole on its own line instead of looping or being cut.
        if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > ancho) {
            lineas << linea;
            linea.clear();
        }
        linea += linea.isEmpty() ? palabra : QStringLiteral(" ") + palabra;
    }
    // The loop only pushes a line when the next word overflows, so the last line still being built
    // is added here.
    lineas << linea;
    return lineas.join(QLatin1Char('\n'));
}

} // namespace

// Builders over a window under construction.
class LayoutFrm917
{
public:
    // Only stores a reference to the window. Every builder writes straight into that window's
    // members and arrays, so this object must not outlive the window it builds.
    explicit LayoutFrm917(Frm917& f)
        : f(f)
    {
    }

    // The page of tab i, made scrollable; returns the layout its content goes into.
    QVBoxLayout* hoja(ui::TabStrip* t, int i)
    {
        // Builds a scroll area inside the tab page and returns the layout of the inner widget. The
        // outer layout has zero margins so the scroll area fills the whole page.
        QWidget* page = t->page(i);
        auto* outer = new QVBoxLayout(page);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(page);
        // With a resizable widget the content takes the viewport's width and height. Scroll bars
        // appear only when the content's minimum size is larger than the page.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The content widget has no parent until setWidget hands it to the scroll area.
        auto* content = new QWidget;
        auto* l = new QVBoxLayout(content);
        l->setContentsMargins(6, 6, 6, 6);
        // Top alignment keeps a short page packed at its top instead of spreading its frames over
        // the free height.
        l->setAlignment(Qt::AlignTop);
        scroll->setWidget(content);
        outer->addWidget(scroll);
        return l;
    }

    // A page that holds a nested tab control (no scroll of its own).
    QVBoxLayout* pagina(ui::TabStrip* t, int i)
    {
        // Used for pages that only hold a nested TabStrip. That strip's own pages scroll through
        // hoja, so this page gets just a plain layout with small margins.
        auto* l = new QVBoxLayout(t->page(i));
        l->setContentsMargins(2, 2, 2, 2);
        return l;
    }

    ui::TabStrip* tabs(QVBoxLayout* l, int porFila, std::initializer_list<const char*> captions)
    {
        // The strip is made without a parent. Adding it to `l` below gives it one and puts it in
        // the window's widget tree.
        auto* t = new ui::TabStrip(nullptr, int(captions.size()), porFila);
        int i = 0;
        for (const char* c : captions) {
            // Long captions wrap over lines of about 40 characters, so that a row of tabs
            // fits the window at 1366 pixels; the caption as written is the tab's tooltip.
            const QString caption = u(c);
            t->setTabCaption(i, envolver(caption));
            t->tabButton(i)->setToolTip(caption);
            ++i;
        }
        // Stretch factor 1 lets the tab strip take the height left over by siblings, such as the
        // foot row in construir.
        l->addWidget(t, 1);
        return t;
    }

    // A frame: "frame1(k)" goes into the frame1 array, any other name into the named frames.
    ui::Frame* marco(const QString& nombre, const QString& caption, QBoxLayout* l, bool borde = true)
    {
        // Every frame gets a QVBoxLayout of its own (see dentro). Its name picks the registry. For
        // "frame1(12)", mid(7, 10 - 8) takes "12", so the frame lands at frame1(12). A frame1
        // frame is added by index, any other by name in m_frames.
        auto* fr = new ui::Frame;
        fr->setCaption(caption);
        // A borderless frame is flat and also loses border, margin and padding through the style
        // sheet, so it groups its controls without drawing a box.
        fr->setFlat(!borde);
        if (!borde)
            fr->setStyleSheet(QStringLiteral("QGroupBox{border:0;margin:0;padding:0}"));
        new QVBoxLayout(fr);
        if (nombre.startsWith(QLatin1String("frame1(")))
            f.frame1.add(nombre.mid(7, nombre.size() - 8).toInt(), fr);
        else
            f.m_frames.insert(nombre, fr);
        // The object name is the full name as given, for frame1 frames too.
        fr->setObjectName(nombre);
        // A null layout leaves the frame unplaced, so the caller must add it somewhere itself.
        if (l)
            l->addWidget(fr);
        return fr;
    }
    // The static_cast is valid only for frames made by marco, which always installs a QVBoxLayout
    // before returning.
    static QVBoxLayout* dentro(ui::Frame* fr) { return static_cast<QVBoxLayout*>(fr->layout()); }
    // Two columns of equal width added to l: left and right.
    static std::pair<QVBoxLayout*, QVBoxLayout*> dosColumnas(QVBoxLayout* l)
    {
        // Both columns get stretch 1, so they split the width evenly whatever their content.
        // Callers end each column with addStretch so its frames pack at the top.
        auto* fila = new QHBoxLayout;
        auto* izq = new QVBoxLayout;
        auto* der = new QVBoxLayout;
        fila->addLayout(izq, 1);
        fila->addLayout(der, 1);
        l->addLayout(fila);
        return {izq, der};
    }

    // Word wrap is on by default for question texts. Captions set beside a box pass `ajustar =
    // false` so they stay on one line and keep their natural width.
    ui::Label* etiqueta(QBoxLayout* l, const QString& texto, bool ajustar = true)
    {
        auto* lb = new ui::Label;
        lb->setCaption(texto);
        lb->setWordWrap(ajustar);
        if (l)
            l->addWidget(lb);
        return lb;
    }

    // Returns the array already registered under `nombre` when there is one, so several calls can
    // fill one array. Otherwise a new array is created and owned by m_opcionesPropias through
    // unique_ptr, and m_opciones holds a non-owning pointer to it. Growing the vector moves only
    // the unique_ptrs, so that pointer stays valid.
    ui::ControlArray<ui::OptionButton>& arreglo(const QString& nombre)
    {
        if (auto* a = f.m_opciones.value(nombre))
            return *a;
        f.m_opcionesPropias.push_back(std::make_unique<ui::ControlArray<ui::OptionButton>>(nombre));
        f.m_opciones.insert(nombre, f.m_opcionesPropias.back().get());
        return *f.m_opcionesPropias.back();
    }

    // Option buttons of one array in a borderless group of their own (so they exclude only
    // each other). items: (index, caption); `marcado` the index selected at creation, or -1.
    QWidget* opciones(QBoxLayout* l, const QString& nombre,
        std::initializer_list<std::pair<int, const char*>> items, int marcado = -1, bool vertical = false)
    {
        // The array is looked up or made first, so buttons of one name always end in the same
        // ControlArray even when spread over several calls.
        auto& arr = arreglo(nombre);
        auto* box = new QWidget;
        QBoxLayout* bl = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
        bl->setContentsMargins(12, 0, 0, 0);
        for (const auto& [i, c] : items) {
            auto* o = new ui::OptionButton;
            o->setCaption(u(c));
            // Each button is named after its array and index, e.g. "OptItan(1)", matching the
            // index it is added under.
            o->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i));
            arr.add(i, o);
            bl->addWidget(o);
            // Indexes in `items` are 0 to 2, so the default -1 selects nothing. For a Si/No pair,
            // `marcado` 0 selects "No".
            if (i == marcado)
                o->setValue(true);
        }
        // Only horizontal rows get a trailing stretch, which keeps the buttons at the left edge.
        if (!vertical)
            bl->addStretch(1);
        if (l)
            l->addWidget(box);
        return box;
    }

    // A yes/no question: its text, then "Si" (1) and "No" (0); `noMarcado` selects "No".
    ui::Label* pregunta(QBoxLayout* l, const QString& texto, const QString& nombre, bool noMarcado = false)
    {
        // "Si" is index 1 and "No" index 0, so a click handler reads 0 as "No" (as OptItan_Click
        // and OptITF_Click do). The question's label is returned so callers can register it in
        // Label1 and switch it on or off later.
        ui::Label* lb = etiqueta(l, texto);
        opciones(l, nombre, { { 1, "Si" }, { 0, "No" } }, noMarcado ? 0 : -1);
        return lb;
    }

    // A caption (when given) and a box in one row. `destino` receives the box. A non-negative
    // `etiquetaLabel1` also registers the caption in Label1 at that index, so handlers can grey it
    // out together with the box.
    ui::TextBox* texto(QBoxLayout* l, const QString& caption, int largo, ui::TextBox** destino = nullptr,
        int etiquetaLabel1 = -1)
    {
        auto* row = new QHBoxLayout;
        // An empty caption adds only the box, as for the surname and name pairs in
        // informacionGeneral.
        if (!caption.isEmpty()) {
            ui::Label* lb = etiqueta(nullptr, caption, false);
            if (etiquetaLabel1 >= 0)
                f.Label1.add(etiquetaLabel1, lb);
            row->addWidget(lb);
        }
        auto* t = new ui::TextBox;
        t->setMaxLength(largo);
        // The width grows by 8 per allowed character up to 300. A length of 11 gives 100, 40 gives
        // 332 capped to 300, and 0 gives 12.
        t->setMinimumWidth(qMin(300, 12 + largo * 8));
        row->addWidget(t, 1);
        // With a null layout the row is not added anywhere, and the box is reachable only through
        // the return value or `destino`.
        if (l)
            l->addLayout(row);
        if (destino)
            *destino = t;
        return t;
    }

    // Unlike texto, `l` and `destino` are used without a null check, so both must be given. A
    // non-empty `numero` puts a box-number label between the caption and the list.
    ui::ComboBox* combo(
        QBoxLayout* l, const QString& caption, ui::ComboBox** destino, const QString& numero = {},
        ui::Label** etiquetaDestino = nullptr)
    {
        auto* row = new QHBoxLayout;
        ui::Label* lb = etiqueta(nullptr, caption, false);
        // The caption's label is handed back so callers can register it in Label1 and enable it
        // when the list opens.
        if (etiquetaDestino)
            *etiquetaDestino = lb;
        row->addWidget(lb);
        if (!numero.isEmpty())
            row->addWidget(numeroCasilla(numero));
        auto* c = new ui::ComboBox;
        c->setMinimumWidth(220);
        row->addWidget(c, 1);
        l->addLayout(row);
        *destino = c;
        return c;
    }

    // The small label that shows a box's number. The 28-pixel minimum width keeps numbers in one
    // column aligned over rows.
    static ui::Label* numeroCasilla(const QString& n)
    {
        auto* lb = new ui::Label;
        lb->setCaption(n);
        lb->setAlignmentCode(1);
        lb->setMinimumWidth(28);
        return lb;
    }

    // The boxes of one frame, from the box table: per column, caption | number | box.
    void casillas(const QString& marcoNombre, QBoxLayout* l, int anchoCaja = 130)
    {
        // Each table column uses three grid columns: caption, number, box.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        // The next free row of each of the three columns, raised as boxes are placed.
        int filas[3] = { 0, 0, 0 };
        // Frame31 is laid out as one row, with each caption on row 0 over its number and box on
        // row 1. Every other frame stacks its boxes down the columns.
        const bool fila = marcoNombre == QLatin1String("Frame31");
        for (const Casilla& c : TablaCasillas()) {
            if (marcoNombre != QLatin1String(c.marco))
                continue;
            // Outside Frame31 a column index above 2 folds into column 0. A box with columna 4
            // thus stacks under column 0's boxes. Frame31 uses the index as it stands.
            const int col = fila ? c.columna : (c.columna > 2 ? 0 : c.columna);
            // Post-increment: a column's first box takes row 0 and the next free row becomes 1.
            int r = fila ? 0 : filas[col]++;
            // Column 2 starts at grid column 6, so its caption, number and box sit in columns 6, 7
            // and 8.
            int base = col * 3;
            // The box is created and registered in txtValor before it is placed.
            ui::TextBox* t = crearCasilla(c);
            auto* cap = etiqueta(nullptr, u(c.etiqueta));
            // Some captions must be reachable by handlers. registrarEtiqueta files those under
            // their Label1 index or as Label11.
            registrarEtiqueta(c.numero, cap);
            auto* num = numeroCasilla(QString::number(c.numero));
            if (fila) {
                // Frame31: a caption row over the boxes.
                grid->addWidget(cap, 0, col * 2, 1, 2);
                grid->addWidget(num, 1, col * 2);
                grid->addWidget(t, 1, col * 2 + 1);
            } else {
                grid->addWidget(cap, r, base);
                grid->addWidget(num, r, base + 1);
                grid->addWidget(t, r, base + 2);
            }
            // An amount box (not the narrow code boxes) shows a 13-digit negative total whole.
            t->setMinimumWidth(anchoCaja < 110
                    ? anchoCaja
                    : qMax(anchoCaja,
                        ui::textWidth(t->font(), QStringLiteral("(9,999,999,999,999)")) + 12));
            // For a hidden box, its caption and number are hidden here too. crearCasilla has
            // already hidden the box itself.
            if (c.estado == Estado::Oculta || c.estado == Estado::DeshabilitadaOculta) {
                cap->hide();
                num->hide();
            }
            // Box 140 keeps its caption and box but shows no number.
            if (c.numero == 140)
                num->hide();
        }
        // Only the caption columns (0, 3, 6) stretch. Extra width goes to the captions, and the
        // number and box columns stay at their minimum.
        for (int col = 0; col < 3; ++col)
            grid->setColumnStretch(col * 3, 1);
        l->addLayout(grid);
    }

    // The captions that handlers switch on and off, by their box.
    void registrarEtiqueta(int caja, ui::Label* cap)
    {
        // Pairs of box number and Label1 index. Box 216's caption becomes Label1(15) and box 278's
        // becomes Label1(65). Each box appears once, so a caption is registered at most once.
        static const std::pair<int, int> kEtiquetas[] = { { 216, 15 }, { 222, 34 }, { 201, 36 }, { 228, 43 },
            { 275, 42 }, { 276, 40 }, { 277, 38 }, { 227, 37 }, { 278, 65 }, { 224, 46 } };
        for (auto [n, indice] : kEtiquetas)
            if (n == caja)
                f.Label1.add(indice, cap);
        // Box 238's caption is the one kept as Label11 rather than in Label1.
        if (caja == 238)
            f.Label11 = cap;
    }

    // Each box is named "txtValor(n)" after its box number and stored in txtValor under that
    // number. This is how the ITAN handlers reach boxes 126, 131 and 279 with txtValor(n).
    ui::TextBox* crearCasilla(const Casilla& c)
    {
        auto* t = new ui::TextBox;
        t->setObjectName(QStringLiteral("txtValor(%1)").arg(c.numero));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A length of 0 or less leaves the box's maximum length as it was.
        if (c.largo > 0)
            t->setMaxLength(c.largo);
        // The starting background comes from the table. The handlers repaint it when they open or
        // close a box.
        switch (c.color) {
        case Color::Cian:
            Frm917::PintarFondo(*t, Frm917::ColorCian());
            break;
        case Color::Gris:
            Frm917::PintarFondo(*t, Frm917::ColorBoton());
            break;
        case Color::Sistema:
            Frm917::PintarFondo(*t, Frm917::ColorSistema());
            break;
        case Color::Blanco:
            Frm917::PintarFondo(*t, Qt::white);
            break;
        }
        // Locking and disabling are set apart. AbreCasillaRespuesta only enables and repaints, so
        // a box made locked here stays locked after a handler opens it.
        switch (c.estado) {
        case Estado::Normal:
            break;
        case Estado::Bloqueada:
            t->setLocked(true);
            break;
        case Estado::Deshabilitada:
            t->setEnabled(false);
            break;
        case Estado::BloqueadaDeshabilitada:
            t->setLocked(true);
            t->setEnabled(false);
            break;
        // A box that is both disabled and hidden has to be enabled and shown separately before it
        // is usable.
        case Estado::DeshabilitadaOculta:
            t->setEnabled(false);
            t->hide();
            break;
        case Estado::Oculta:
            t->hide();
            break;
        }
        // The box is registered only after its colour and state are set.
        f.txtValor.add(c.numero, t);
        return t;
    }

    // Annex list: grid over a data control and its command array (buttons by index).
    void listaAnexo(QBoxLayout* l, const QString& grd, const QString& dta, const QString& cmd,
        std::initializer_list<std::pair<int, const char*>> botones, bool deshabilitados = false)
    {
        // A list is a data grid bound to a hidden data control, plus an optional column of command
        // buttons. Everything is filed in m_listas under the grid's name.
        Frm917::ListaAnexo la;
        la.dta = new ui::DataControl;
        la.dta->setObjectName(dta);
        // The data control stays hidden but is still put in the layout below, which gives it a
        // parent.
        la.dta->hide();
        la.grd = new ui::DataGrid;
        la.grd->setObjectName(grd);
        // The grid reads its rows through the data control.
        la.grd->setDataSource(la.dta);
        la.grd->setMinimumHeight(160);
        auto* row = new QHBoxLayout;
        row->addWidget(la.grd, 1);
        auto* col = new QVBoxLayout;
        // An empty button list creates no command array, so `la.cmd` keeps the value ListaAnexo
        // starts with. The Balance and distribution lists are built this way.
        if (botones.size() > 0) {
            // Command arrays are owned by m_comandos through unique_ptr; `la.cmd` only points into
            // it.
            f.m_comandos.push_back(std::make_unique<ui::ControlArray<ui::CommandButton>>(cmd));
            la.cmd = f.m_comandos.back().get();
            // The pair's first member is the array index and the list order is the order on
            // screen. So a list written as Importar(3), Nuevo(0)… shows "Importar" at the top
            // under index 3.
            for (const auto& [i, c] : botones) {
                auto* b = new ui::CommandButton;
                b->setCaption(u(c));
                b->setObjectName(QStringLiteral("%1(%2)").arg(cmd).arg(i));
                // `deshabilitados` starts every button of the list disabled.
                b->setEnabled(!deshabilitados);
                la.cmd->add(i, b);
                col->addWidget(b);
            }
        }
        // The stretch sits between the buttons and the hidden data control, so the buttons stay at
        // the top of their column.
        col->addStretch(1);
        col->addWidget(la.dta);
        row->addLayout(col);
        // Stretch 1 lets the grid row take the page's spare height, above its 160-pixel minimum.
        l->addLayout(row, 1);
        // The grid name is the key that f.grid(...) and f.comandos(...) use later, as the
        // distribution tab does right after building its lists.
        f.m_listas.insert(grd, la);
    }

    void construir();

private:
    void identificacion(QVBoxLayout* l);
    void datosGenerales(QVBoxLayout* l);
    void exoneraciones(QVBoxLayout* l);
    void amazonia(QVBoxLayout* l);
    void reorganizacion(QVBoxLayout* l);
    void preciosTransferencia(QVBoxLayout* l);
    void estadosFinancieros(QVBoxLayout* l);
    void impuestoRenta(QVBoxLayout* l);
    void creditos(QVBoxLayout* l);
    void deuda(QVBoxLayout* l);
    void complementaria(QVBoxLayout* l);
    void informacionGeneral(QVBoxLayout* l);
    void itf(QVBoxLayout* l);

    Frm917& f;
};

// Builds the whole window in a fixed order: title and flags, the main tab strip, each tab's page,
// then the foot row. Tabs 0, 1 and 5 hold nested tab strips and so use pagina; the rest use
// scrolling pages from hoja.
void LayoutFrm917::construir()
{
    f.setWindowTitle(u("947 Declaración Pago Anual Impuesto a la Renta 2015 3ra. Categoría e ITF"));
    // A dialog with only a title bar, system menu and close button, so it shows no minimise or
    // maximise button.
    f.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(&f);
    l->setContentsMargins(4, 4, 4, 4);
    // All seven tabs fit in one row. The "&" in a caption marks its mnemonic letter.
    f.SSTab1 = tabs(l, 7,
        { "&Identificación", "  Estados  &Financieros", " Impuest&o a  la  Renta", "Créd. contra Imp. &Renta",
            "Determinac. de la De&uda", "Información C&omplement.", "Imp. Transac. Financieras" });

    identificacion(pagina(f.SSTab1, 0));
    estadosFinancieros(pagina(f.SSTab1, 1));
    impuestoRenta(hoja(f.SSTab1, 2));
    creditos(hoja(f.SSTab1, 3));
    deuda(hoja(f.SSTab1, 4));
    complementaria(pagina(f.SSTab1, 5));
    itf(hoja(f.SSTab1, 6));

    // Foot: two help lines at the left, the three commands at the right.
    auto* pie = new QHBoxLayout;
    auto* ayudas = new QVBoxLayout;
    // The two help lines are locked, frameless, unfocusable and grey, so they act as read-only
    // text lines rather than input boxes.
    for (ui::TextBox** t : { &f.TxtAyuda, &f.TxtAyuda1 }) {
        *t = new ui::TextBox;
        (*t)->setFrame(false);
        (*t)->setLocked(true);
        (*t)->setFocusPolicy(Qt::NoFocus);
        Frm917::PintarFondo(**t, Frm917::ColorBoton());
        ayudas->addWidget(*t);
    }
    pie->addLayout(ayudas, 1);
    // Each pair sends a new button into its window member: Validar, Grabar and Salir.
    for (auto [destino, caption] : { std::pair { &f.CmdValidar, "&Validar" },
             std::pair { &f.CmdGrabar, "&Grabar" }, std::pair { &f.CmdCancelar, "&Salir" } }) {
        *destino = new ui::CommandButton;
        (*destino)->setCaption(u(caption));
        pie->addWidget(*destino);
    }
    // The foot row goes after the tab strip, which has stretch 1, so it stays at the bottom.
    l->addLayout(pie);
}

void LayoutFrm917::identificacion(QVBoxLayout* l)
{
    // The identification tab holds its own seven-tab strip, SSTab2. Each of its pages is built in
    // turn below.
    f.SSTab2 = tabs(l, 7,
        { "&Datos generales", "Cont.Colab. Empresarial", "Exonerac.y otros benef", "Minería e Hidrocarb.",
            "Amazonía y Frontera", "Reorg.Socie. - ITAN", "Precios de Transferencia" });
    datosGenerales(hoja(f.SSTab2, 0));

    QVBoxLayout* colab = hoja(f.SSTab2, 1);
    pregunta(colab,
        u("¿Forma Parte de un contrato de colaboración empresarial sin contabilidad independiente?"),
        QStringLiteral("OptColab"));
    // The last argument starts the three collaboration buttons disabled.
    listaAnexo(colab, QStringLiteral("grdColabEmpresarial"), QStringLiteral("dtaColabEmpresarial"),
        QStringLiteral("cmdColabEmp"), { { 0, "&Nuevo" }, { 1, "&Modificar" }, { 2, "&Eliminar" } }, true);

    exoneraciones(hoja(f.SSTab2, 2));

    QVBoxLayout* min = hoja(f.SSTab2, 3);
    // The mining question's label is registered as Label1(44) so it can be switched on or off with
    // the mining frame.
    ui::Frame* f39 = marco(QStringLiteral("Frame39"), u("Minería D.S. 014-92-EM "), min);
    f.Label1.add(44,
        pregunta(dentro(f39),
            u("¿Cuenta con Concesiones mineras de labor general , de transporte minero, de beneficio u otras "
              "actividades mineras? "),
            QStringLiteral("OptMineria")));
    // A width of 60 is under 110, so casillas gives these narrow code boxes exactly 60 and does
    // not widen them to fit an amount.
    casillas(QStringLiteral("Frame39"), dentro(f39), 60);
    ui::Frame* f38 = marco(QStringLiteral("Frame38"), u("Hidrocarburos Ley 26221"), min);
    f.Label1.add(41,
        pregunta(dentro(f38),
            u("¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras "
              "actividades de Hidrocarburos? "),
            QStringLiteral("OptHidrocarburos")));
    casillas(QStringLiteral("Frame38"), dentro(f38), 60);
    // Both the mining and hydrocarbon answers start disabled. f.opcion(name) finds the arrays that
    // pregunta just made through arreglo.
    for (const char* n : { "OptMineria", "OptHidrocarburos" })
        for (auto& [i, o] : f.opcion(u(n)))
            o->setEnabled(false);
    min->addStretch(1);

    amazonia(hoja(f.SSTab2, 4));
    reorganizacion(hoja(f.SSTab2, 5));
    preciosTransferencia(hoja(f.SSTab2, 6));
}

void LayoutFrm917::datosGenerales(QVBoxLayout* l)
{
    ui::Frame* f11 = marco(QStringLiteral("Frame11"), u("Datos básicos del contribuyente"), l);
    auto* r1 = new QHBoxLayout;
    auto* izq = new QVBoxLayout;
    // The RUC box takes up to 11 characters, which sets its width to 100 through texto.
    texto(izq, u("RUC :"), 11, &f.TxtNumRuc);
    // A new return chooses its RUC from a list, a stored one shows it in its box: the list
    // stands in the box's row, beside the caption.
    f.CmbRuc = new ui::ComboBox;
    f.CmbRuc->setObjectName(QStringLiteral("CmbRuc"));
    // `izq`'s first item is the row that texto just added. The RUC list goes at the end of that
    // row, after the box, and the cast relies on texto adding exactly that one row.
    static_cast<QBoxLayout*>(izq->itemAt(0)->layout())->addWidget(f.CmbRuc);
    auto* der = new QVBoxLayout;
    texto(der, u("Razón Social :"), 40, &f.TxtRazon);
    r1->addLayout(izq);
    r1->addLayout(der, 1);
    dentro(f11)->addLayout(r1);
    // Phone, e-mail and the contact note are built inside a widget that is then hidden.
    // TxtTelefono and txtmail still point to live boxes.
    auto* contacto = new QWidget;
    auto* cl = new QVBoxLayout(contacto);
    cl->setContentsMargins(0, 0, 0, 0);
    auto* r2 = new QHBoxLayout;
    auto* tel = new QVBoxLayout;
    texto(tel, u("Teléfono :"), 10, &f.TxtTelefono);
    auto* mail = new QVBoxLayout;
    texto(mail, u("Correo Electrónico :"), 45, &f.txtmail);
    r2->addLayout(tel);
    r2->addLayout(mail, 1);
    cl->addLayout(r2);
    etiqueta(cl,
        u("Nota: Estos datos nos permitirán contactarlo para brindarle información de interés en forma "
          "oportuna"));
    contacto->hide();
    dentro(f11)->addWidget(contacto);

    // The left column takes rectification, ITF and order number; the right takes the trial
    // balance, chart of accounts and domicile.
    auto [colI, colD] = dosColumnas(l);

    ui::Frame* f17 = marco(QStringLiteral("Frame17"), u("Rectificatoria"), colI);
    // The final true selects "No" at creation.
    pregunta(dentro(f17), u("¿La presente declaración rectifica o sustituye a otra?"),
        QStringLiteral("OptRectifica"), true);
    etiqueta(dentro(f17), u("Ingrese el concepto que rectifica:"));
    auto* checks = new QHBoxLayout;
    // The two concept boxes start disabled. They belong to the rectification answer, and
    // OptITF_Click's scope test is said to depend on them.
    f.ChkRenta = new ui::CheckBox;
    f.ChkRenta->setCaption(u("Renta 3ra. categoría"));
    f.ChkRenta->setEnabled(false);
    f.ChkITF = new ui::CheckBox;
    f.ChkITF->setCaption(u("ITF"));
    f.ChkITF->setEnabled(false);
    checks->addWidget(f.ChkRenta);
    checks->addWidget(f.ChkITF);
    checks->addStretch(1);
    dentro(f17)->addLayout(checks);

    ui::Frame* f27 = marco(
        QStringLiteral("Frame27"), u("ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194"), colI);
    // This is the ITF question handled by OptITF_Click. "No" there locks the ITF boxes and turns
    // off tab 6.
    ui::Label* q27 = pregunta(dentro(f27),
        u("¿ Ha efectuado el pago de más del 15% de sus obligaciones sin utilizar dinero en "
          "efectivo o Medios de Pago ?"),
        QStringLiteral("OptITF"));
    f.Label1.add(27, q27);

    ui::Frame* fn = marco(QStringLiteral("fraNOrden"), u("Número de orden"), colI);
    auto* rn = new QHBoxLayout;
    // The order number is two boxes: up to 10 characters, a "-" label, then up to 2 characters.
    // They share the row width 3 to 1.
    for (int i : { 0, 1 }) {
        auto* t = new ui::TextBox;
        t->setMaxLength(i == 0 ? 10 : 2);
        t->setObjectName(QStringLiteral("TxtNumOrdenE(%1)").arg(i));
        f.TxtNumOrdenE.add(i, t);
        rn->addWidget(t, i == 0 ? 3 : 1);
        if (i == 0)
            rn->addWidget(etiqueta(nullptr, QStringLiteral("-"), false));
    }
    dentro(fn)->addLayout(rn);

    ui::Frame* f4 = marco(QStringLiteral("Frame4"), u("Balance de Comprobación"), colD);
    // "No" is selected at creation, and the question's label is kept as Label1(25).
    ui::Label* q25 = pregunta(dentro(f4),
        u("¿Ha obtenido ingresos al 31 de diciembre del 2014 iguales o superiores a S/. 1,900,000 (500 UIT) "
          "y se "
          "encuentra obligado a declarar el Balance de Comprobación según la Resolución de Varendia que "
          "aprueba el "
          "presente formulario?"),
        QStringLiteral("OptActEco"), true);
    f.Label1.add(25, q25);

    ui::Frame* fp = marco(QStringLiteral("FraPlan"), u("Seleccione el Plan Contable utilizado"), colD);
    // Option 2, the business chart of accounts, is selected at creation. The buttons and their
    // frame are then disabled and hidden, so the choice stays fixed unless code shows it.
    opciones(dentro(fp), QStringLiteral("OptPlan"),
        { { 1, "Plan Contable General Revisado, Plan Contable, Manual de Contabilidad o facultado por ley" },
            { 2, "Plan Contable General Empresarial  (PCGE)" } },
        2, true);
    for (auto& [i, o] : f.OptPlan)
        o->setEnabled(false);
    fp->setEnabled(false);
    fp->hide();

    ui::Frame* f8 = marco(QStringLiteral("Frame8"), u("Condición de domicilio"), colD);
    // "Domiciliado" is selected and the frame is disabled and hidden, so the return starts as a
    // domiciled taxpayer.
    opciones(
        dentro(f8), QStringLiteral("OptDomiciliado"), { { 1, "Domiciliado" }, { 0, "No Domiciliado" } }, 1);
    f8->setEnabled(false);
    f8->hide();
    colI->addStretch(1);
    colD->addStretch(1);
}

void LayoutFrm917::exoneraciones(QVBoxLayout* l)
{
    auto [colI, colD] = dosColumnas(l);

    ui::Frame* f12 = marco(QStringLiteral("Frame12"), u("Exoneración"), colI);
    // The exemption question starts on "No", and its label becomes Label1(7).
    f.Label1.add(7,
        pregunta(dentro(f12), u("¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?"),
            QStringLiteral("OptTipoCont"), true));
    ui::Label* baseExonera = nullptr;
    // The legal basis list starts disabled. Its caption becomes Label1(28), to be enabled with it.
    combo(dentro(f12), u("Base Legal :"), &f.cboBaseLegalExonera, {}, &baseExonera)->setEnabled(false);
    f.Label1.add(28, baseExonera);
    casillas(QStringLiteral("Frame12"), dentro(f12));

    ui::Frame* f33 = marco(QStringLiteral("Frame33"), u("Inafectación"), colI);
    pregunta(dentro(f33), u("¿Está Inafecto al Impuesto a la Renta por alguna norma legal?"),
        QStringLiteral("OptInafectacion"), true);
    ui::Label* baseInafecta = nullptr;
    // Same pattern as the exemption frame: the list starts disabled, and its caption becomes
    // Label1(33).
    combo(dentro(f33), u("Base Legal :"), &f.cboBaseLegalInafecta, {}, &baseInafecta)->setEnabled(false);
    f.Label1.add(33, baseInafecta);
    casillas(QStringLiteral("Frame33"), dentro(f33));

    ui::Frame* f37 = marco(QStringLiteral("Frame37"), u("Donaciones"), colI);
    ui::Label* q39 = pregunta(dentro(f37),
        u("¿Está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del "
          "articulo "
          "37° del TUO de la Ley del Impuesto a la Renta?"),
        QStringLiteral("OptDonaciones"));
    // The donations question has no answer preselected. Its label is Label1(39).
    f.Label1.add(39, q39);
    casillas(QStringLiteral("Frame37"), dentro(f37));

    ui::Frame* f14 = marco(QStringLiteral("Frame14"), u("Convenio de Estabilidad"), colD);
    // The agreement question is a label plus its own Si/No row with "No" (index 0) preselected,
    // rather than pregunta, so its text can run over several lines.
    f.Label1.add(4, etiqueta(dentro(f14),
        u("¿Tiene suscrito uno o más de los siguientes convenios?\n- Estabilidad tributaria\n- Garantías y "
          "medidas "
          "de  promoción a la inversión\n- Estabilidad jurídica\n- Contratos de licencia de exploración y/o "
          "explotación de hidrocarburos")));
    opciones(dentro(f14), QStringLiteral("OptConvEstab"), { { 1, "Si" }, { 0, "No" } }, 0);
    casillas(QStringLiteral("Frame14"), dentro(f14));
    // The foreign-currency accounting and currency questions, each in a borderless frame.
    ui::Label* l30
        = etiqueta(dentro(f14), u("¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?"));
    // Frame16 is a borderless frame registered by name in m_frames, so code can enable the
    // currency answers as one group.
    ui::Frame* f16 = marco(QStringLiteral("Frame16"), QString(), dentro(f14), false);
    opciones(dentro(f16), QStringLiteral("OptContMonExt"), { { 1, "Si" }, { 0, "No" } });
    ui::Label* l31 = etiqueta(dentro(f14), u("La Presente Declaración está expresada en :"));
    ui::Frame* f32 = marco(QStringLiteral("Frame32"), QString(), dentro(f14), false);
    opciones(dentro(f32), QStringLiteral("OptDecPagMonExt"),
        { { 1, "Moneda Nacional" }, { 2, "Moneda Extranjera" } });
    f.Label1.add(30, l30);
    f.Label1.add(31, l31);
    // The two currency questions' labels and frames start disabled; the buttons inside are
    // disabled just below.
    for (QWidget* w : std::initializer_list<QWidget*> { l30, f16, l31, f32 })
        w->setEnabled(false);
    // The buttons themselves start disabled too: the checks read a button's own setting, and the
    // answers that open these questions enable the buttons.
    for (const char* a : { "OptContMonExt", "OptDecPagMonExt" })
        for (auto& [i, o] : arreglo(QString::fromLatin1(a)))
            o->setEnabled(false);

    ui::Frame* f15 = marco(QStringLiteral("Frame15"), u("Beneficios Tributarios"), colD);
    // Tax benefits: question label Label1(6) and the benefit list's caption Label1(9); the list
    // starts disabled.
    f.Label1.add(6,
        pregunta(dentro(f15), u("¿Está acogido a Beneficios Tributarios?"),
            QStringLiteral("OptBeneficiosTrib")));
    ui::Label* rubro = nullptr;
    combo(dentro(f15), u("Rubro del Beneficio :"), &f.cboBeneficiosTrib, {}, &rubro)->setEnabled(false);
    f.Label1.add(9, rubro);
    casillas(QStringLiteral("Frame15"), dentro(f15));
    colI->addStretch(1);
    colD->addStretch(1);
}

void LayoutFrm917::amazonia(QVBoxLayout* l)
{
    // The two Amazon questions sit side by side, and the Amazon regime frame spans the full width
    // under them.
    auto [fi, fd] = dosColumnas(l);
    ui::Frame* f19 = marco(QStringLiteral("Frame19"), u("Acogimiento a la Ley de la Amazonía"), fi);
    ui::Label* l12 = pregunta(dentro(f19),
        u("¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o actividades "
          "manufactureras vinculadas al procesamiento, transformación y comercialización de productos "
          "primarios "
          "provenientes de estas actividades, o a la transformación o extracción forestal?"),
        QStringLiteral("OptLeyAmazonia"));
    ui::Frame* f21 = marco(QStringLiteral("Frame21"), u("Contribuyentes ubicados en la Amazonía"), fd);
    ui::Label* l17 = pregunta(dentro(f21),
        u("¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta neta en obras "
          "de "
          "infraestructura y/o adquisición de bienes de capital orientadas a incrementar el nivel de "
          "producción?"),
        QStringLiteral("OptUbicAmazonia"));

    // Inside Frame20, column `a` takes the tax domicile and zone, and column `b` the public
    // registry data.
    ui::Frame* f20 = marco(QStringLiteral("Frame20"), u("Régimen de Amazonía"), l);
    auto* fila2 = new QHBoxLayout;
    dentro(f20)->addLayout(fila2);
    auto* a = new QVBoxLayout;
    auto* b = new QVBoxLayout;
    fila2->addLayout(a, 1);
    fila2->addLayout(b, 1);
    ui::Frame* f28 = marco(QStringLiteral("Frame28"), u("Domicilio Fiscal"), a);
    ui::Label* l13 = pregunta(dentro(f28),
        u("¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar donde tiene su "
          "administración y contabilidad?"),
        QStringLiteral("OptDomFiscal"));
    // Frame29 is a borderless frame nested in Frame28, so the zone question and its Ubigeo row can
    // be switched as one group.
    ui::Frame* f29 = marco(QStringLiteral("Frame29"), QString(), dentro(f28), false);
    ui::Label* l14
        = etiqueta(dentro(f29), u("Señale la Zona a la que corresponde la ubicación de su domicilio"));
    // Unlike the Si/No questions, the zones use index 0 for "Zona 1" and 1 for "Zona 2".
    opciones(dentro(f29), QStringLiteral("OptZona"), { { 0, "Zona 1" }, { 1, "Zona 2" } });
    auto* ru = new QHBoxLayout;
    // The Ubigeo button and its box start disabled, and the box is grey like other closed boxes.
    f.CmdZona1 = new ui::CommandButton;
    f.CmdZona1->setCaption(QStringLiteral("Ubigeo"));
    f.CmdZona1->setEnabled(false);
    f.TxtUbigeo = new ui::TextBox;
    f.TxtUbigeo->setMaxLength(8);
    f.TxtUbigeo->setEnabled(false);
    Frm917::PintarFondo(*f.TxtUbigeo, Frm917::ColorBoton());
    ru->addWidget(f.CmdZona1);
    ru->addWidget(f.TxtUbigeo, 1);
    dentro(f29)->addLayout(ru);

    ui::Frame* f22 = marco(QStringLiteral("Frame22"), u("Registros Públicos"), b);
    // The last argument files each registry caption in Label1: Oficina Registral 20, Tomo o Ficha
    // 18, Folio 19, Asiento 22.
    texto(dentro(f22), u("Oficina Registral"), 15, &f.TxtOfReg, 20);
    texto(dentro(f22), u("Tomo o Ficha"), 15, &f.TxtFicha, 18);
    texto(dentro(f22), u("Folio"), 15, &f.TxtFolio, 19);
    texto(dentro(f22), u("Asiento"), 15, &f.TxtAsiento, 22);
    ui::Frame* f23 = marco(QStringLiteral("Frame23"), u("Activos Fijos"), dentro(f20));
    auto* r = new QHBoxLayout;
    // The fixed-assets caption starts empty. It is kept as Label1(24) and takes the row's spare
    // width.
    auto* l24 = etiqueta(nullptr, QString());
    f.Label1.add(24, l24);
    r->addWidget(l24, 1);
    dentro(f23)->addLayout(r);
    // With no caption, texto adds just the 12-character box to the right of Label1(24).
    texto(r, {}, 12, &f.TxtActFijAmazonia);
    ui::Label* l23 = etiqueta(dentro(f23),
        u("Recuerde que en la amazonía debe encontrarse como minimo el 70% de sus activos fijos. Dentro de "
          "este "
          "porcentaje, debe encontrarse la totalidad de los medios de producción"));
    // The Amazon questions and the 70% note are filed in Label1 under 12, 17, 13, 14 and 23.
    for (auto [n, lb] : { std::pair { 12, l12 }, { 17, l17 }, { 13, l13 }, { 14, l14 }, { 23, l23 } })
        f.Label1.add(n, lb);
    l->addStretch(1);
}

void LayoutFrm917::reorganizacion(QVBoxLayout* l)
{
    ui::Frame* f40 = marco(QStringLiteral("Frame40"), u("Reorganización de Sociedades"), l);
    pregunta(dentro(f40),
        u("¿Ha participado como adquirente en un proceso de reorganización de sociedades durante el "
          "ejercicio? "),
        QStringLiteral("OptReorganizacion"));
    ui::Label* l63 = nullptr;
    // The reorganisation type list starts disabled, and its caption becomes Label1(63).
    combo(dentro(f40), u("Tipo de Reorganización :"), &f.cboTipoReorganizacion, {}, &l63)->setEnabled(false);
    f.Label1.add(63, l63);
    auto* r = new QHBoxLayout;
    ui::Label* l64 = etiqueta(nullptr, u("Fecha de Reorganización :"), false);
    f.Label1.add(64, l64);
    r->addWidget(l64);
    // The reorganisation date starts disabled together with its caption, Label1(64).
    f.mkeFechaReorganiza = new ui::MaskedEdit;
    f.mkeFechaReorganiza->setEnabled(false);
    r->addWidget(f.mkeFechaReorganiza);
    r->addStretch(1);
    dentro(f40)->addLayout(r);
    // Label1(65) is box 278's caption and is registered only inside this call through
    // registrarEtiqueta. The loop below must therefore run after it.
    casillas(QStringLiteral("Frame40"), dentro(f40), 220);
    for (int i : { 63, 64, 65 })
        f.Label1(i).setEnabled(false);

    ui::Frame* f41 = marco(QStringLiteral("Frame41"), u("Impuesto Temporal a los Activos Netos - ITAN"), l);
    // "Si" here runs OptItan_Click, which enables Label1(68) and the OptItanAnexo buttons. "No"
    // disables and clears them and locks boxes 126, 131 and 279.
    pregunta(dentro(f41),
        u("¿ Ha presentado el Formulario Virtual - QAF 909 del Impuesto Temporal a los Activos Netos - ITAN "
          "?"),
        QStringLiteral("OptItan"));
    ui::Label* l68 = etiqueta(dentro(f41),
        u("¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
          "025-2005 EF)?"));
    // The annex question's label starts disabled as Label1(68), matching the OptItan "No" state.
    l68->setEnabled(false);
    f.Label1.add(68, l68);
    // The buttons themselves start disabled (the "Si" of OptItan enables them).
    opciones(dentro(f41), QStringLiteral("OptItanAnexo"), { { 1, "Si" }, { 0, "No" } });
    for (auto& [i, o] : arreglo(QStringLiteral("OptItanAnexo")))
        o->setEnabled(false);
    // The label over the Gasto/Crédito boxes is Label1(67). OptItanAnexo_Click enables it on "Si".
    ui::Label* l67 = etiqueta(dentro(f41),
        u(" Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son utilizados como :"));
    l67->setEnabled(false);
    f.Label1.add(67, l67);
    auto* rc = new QHBoxLayout;
    // "Gasto" is index 0 and "Crédito" index 1. chkItanPagos_Click reads box 1 to decide whether
    // box 126 opens.
    for (auto [i, c] : { std::pair { 0, "Gasto" }, std::pair { 1, "Crédito" } }) {
        auto* ch = new ui::CheckBox;
        ch->setCaption(u(c));
        ch->setEnabled(false);
        f.chkItanPagos.add(i, ch);
        rc->addWidget(ch);
    }
    rc->addStretch(1);
    dentro(f41)->addLayout(rc);
    l->addStretch(1);
}

void LayoutFrm917::preciosTransferencia(QVBoxLayout* l)
{
    ui::Frame* f25 = marco(QStringLiteral("Frame25"), QString(), l);
    pregunta(dentro(f25), u("¿ Realizó transacciones con partes vinculadas en el 2006?  "),
        QStringLiteral("OptPTransfRealizo"));
    ui::Frame* f34 = marco(QStringLiteral("Frame34"), QString(), l);
    pregunta(dentro(f34),
        u("¿ Realizó transacciones desde, hacia o a través de países o territorios de baja o nula imposición "
          "en el "
          "ejercicio 2006? "),
        QStringLiteral("OptPTransaccPaisesNBI"));
    // One list of three choices (0 to 2) serves both arrays below. The deduced initializer_list
    // stays alive for this whole function.
    const auto tres = { std::pair { 0, "Si" },
        std::pair {
            1, "NO; No se encuentra dentro del ámbito de aplicación de los precios de transferencia" },
        std::pair { 2, "NO, Fue exceptuado por la Resolución de Varendia N° XXXXX" } };
    ui::Frame* f36 = marco(QStringLiteral("Frame36"), u("Declaración Jurada Informativa"), l);
    // The three choices are stacked vertically, and none is selected at creation.
    opciones(dentro(f36), QStringLiteral("optPTDesJurInf"), tres, -1, true);
    ui::Frame* f46 = marco(QStringLiteral("Frame46"), u("Estudio Técnico"), l);
    opciones(dentro(f46), QStringLiteral("optPTEstudioTec"), tres, -1, true);
    // The technical study frame starts disabled.
    f46->setEnabled(false);
    l->addStretch(1);
}

void LayoutFrm917::estadosFinancieros(QVBoxLayout* l)
{
    // The financial statements tab holds its own six-tab strip, SSTab3.
    f.SSTab3 = tabs(l, 6,
        { "A&ctivo", "&Pasivo y Patrimonio", "Estado de Gan. y Pérdidas", "Balance de Comprobación",
            "Minería", "Hidrocarburos" });
    // Two frames share each balance-sheet tab; the chart of accounts decides which one shows.
    struct Balance {
        // One balance-sheet frame: its tab, its frame1 name, and the two lblTab2 indexes and texts
        // of its heading row.
        int tab;
        const char* marcoNombre;
        int heading1, heading2;
        const char* texto1;
        const char* texto2;
    };
    // Tab 0 holds frame1(9) and frame1(1), tab 1 holds frame1(5) and frame1(6). For example,
    // frame1(1)'s headings become lblTab2(41) and lblTab2(168).
    const Balance balances[] = {
        { 0, "frame1(9)", 69, 246, "", "" },
        { 0, "frame1(1)", 41, 168, "I. Balance general   Valor histórico al 31 de dic. 2014",
            "I. Balance general   Valor histórico al 31 de dic. 2014" },
        { 1, "frame1(5)", 192, 68, "", "" },
        { 1, "frame1(6)", 90, 98, "", "" },
    };
    // Each balance tab's page is made once here, so the two frames of a tab share one scrolling
    // page.
    QVBoxLayout* hojas[2] = { hoja(f.SSTab3, 0), hoja(f.SSTab3, 1) };
    for (const Balance& b : balances) {
        ui::Frame* fr = marco(u(b.marcoNombre), QString(), hojas[b.tab]);
        auto* cab = new QHBoxLayout;
        for (auto [i, t] : { std::pair { b.heading1, b.texto1 }, std::pair { b.heading2, b.texto2 } }) {
            ui::Label* lb = etiqueta(nullptr, u(t));
            // Each heading label is filed in lblTab2 under its index, so code can change the texts
            // later.
            f.lblTab2.add(i, lb);
            cab->addWidget(lb, 1);
        }
        dentro(fr)->addLayout(cab);
        // Frames on the liabilities tab also get a "PASIVO / PATRIMONIO" row over their two
        // columns.
        if (b.tab == 1) {
            auto* pal = new QHBoxLayout;
            pal->addWidget(etiqueta(nullptr, QStringLiteral("  P A S I V O"), false), 1);
            pal->addWidget(etiqueta(nullptr, QStringLiteral("  P A T R I M O N I O"), false), 1);
            dentro(fr)->addLayout(pal);
        }
        // 110 is not under 110, so these are amount boxes: their width is at least 110 and at
        // least the width of the 13-digit negative sample plus 12.
        casillas(u(b.marcoNombre), dentro(fr), 110);
    }
    // The revised general plan's frames stay hidden until the plan choice shows them.
    f.frame1(1).hide();
    f.frame1(6).hide();

    QVBoxLayout* gp = hoja(f.SSTab3, 2);
    ui::Frame* f7 = marco(QStringLiteral("frame1(7)"), QString(), gp);
    // The income statement heading is an empty label filed as lblTab2(100).
    f.lblTab2.add(100, etiqueta(dentro(f7), QString()));
    casillas(QStringLiteral("frame1(7)"), dentro(f7), 110);

    QVBoxLayout* bc = hoja(f.SSTab3, 3);
    ui::Frame* f31 = marco(QStringLiteral("Frame31"), QString(), bc);
    // The trial balance frame's empty label is filed as Label26(2).
    f.Label26.add(2, etiqueta(dentro(f31), QString()));
    // An empty command name and no buttons give a plain list with no command array.
    listaAnexo(dentro(f31), QStringLiteral("grdBalanceAPP"), QStringLiteral("dtaBalanceAPP"), QString(), {});
    auto* res = new QHBoxLayout;
    res->addWidget(etiqueta(nullptr, u("Resultado del Ejercicio :"), false));
    auto* grupos = new QVBoxLayout;
    auto* gcab = new QHBoxLayout;
    gcab->addWidget(etiqueta(nullptr, u("Cuentas de Balance / Orden")), 1);
    gcab->addWidget(etiqueta(nullptr, u("Resultados por Naturaleza")), 1);
    grupos->addLayout(gcab);
    // Frame31 is built in one-row mode and goes into `grupos` under its two headings. Its width of
    // 100 is below 110, so each box is exactly 100 wide.
    casillas(QStringLiteral("Frame31"), grupos, 100);
    res->addLayout(grupos, 1);
    dentro(f31)->addLayout(res);
    auto* bot = new QHBoxLayout;
    bot->addStretch(1);
    // Each pair creates a button into its window member: file, detail, import and delete.
    for (auto [d, c] :
        { std::pair { &f.cmdArchivo, "Generar &Archivo" }, std::pair { &f.cmdDetalleBalance, "&Detalle" },
            std::pair { &f.CmdImportar, "&Importar" }, std::pair { &f.CmdEliminar, "&Eliminar" } }) {
        *d = new ui::CommandButton;
        (*d)->setCaption(u(c));
        bot->addWidget(*d);
    }
    dentro(f31)->addLayout(bot);

    QVBoxLayout* mi = hoja(f.SSTab3, 4);
    // Unlike the collaboration list, the mining list's three buttons start enabled.
    listaAnexo(mi, QStringLiteral("grdMineria"), QStringLiteral("dtaMineria"), QStringLiteral("cmdMineria"),
        { { 0, "&Nuevo" }, { 1, "&Modificar" }, { 2, "&Eliminar" } });
    ui::Frame* fam = marco(QStringLiteral("FraArrastreMineria"), QString(), mi);
    // The carry-forward choice has an empty caption, LblMin, over the A/B answers of
    // optArrastreMin.
    f.LblMin = etiqueta(dentro(fam), QString());
    opciones(dentro(fam), QStringLiteral("optArrastreMin"), { { 0, "A" }, { 1, "B" } });
    // A length of 0 makes this box 12 pixels wide at minimum. It is disabled, locked and greyed
    // further down.
    texto(mi, u("Total Impuesto a la Renta"), 0, &f.txtTotalImpuestoRenta);
    // The three balance totals are built inside a widget that is then hidden, so their members
    // still point to live boxes.
    auto* ocultos = new QWidget;
    auto* ol = new QVBoxLayout(ocultos);
    texto(ol, u("Total Saldo a Favor del Fisco :"), 0, &f.txtSaldoFavorFisco);
    texto(ol, u("Total Saldo a Favor del Contribuyente :"), 0, &f.txtSaldoFavorContrib);
    texto(ol, {}, 0, &f.txtTotalSaldoItanNoAplicado);
    ocultos->hide();
    mi->addWidget(ocultos);

    QVBoxLayout* hi = hoja(f.SSTab3, 5);
    listaAnexo(hi, QStringLiteral("grdHidrocarburos"), QStringLiteral("dtaHidrocarburos"),
        QStringLiteral("cmdHidrocarburos"), { { 0, "&Nuevo" }, { 1, "&Modificar" }, { 2, "&Eliminar" } });
    ui::Frame* fah = marco(QStringLiteral("fraArrastreHidrocarburos"), QString(), hi);
    f.lblHid = etiqueta(dentro(fah), QString());
    opciones(dentro(fah), QStringLiteral("optArrastreHid"), { { 0, "A" }, { 1, "B" } });
    texto(hi, u("Total Impuesto a la Renta :"), 0, &f.txtTotalHidrocar);
    // Both income-tax totals are read-only: disabled, locked and grey.
    for (ui::TextBox* t : { f.txtTotalImpuestoRenta, f.txtTotalHidrocar }) {
        t->setEnabled(false);
        t->setLocked(true);
        Frm917::PintarFondo(*t, Frm917::ColorBoton());
    }
}

void LayoutFrm917::impuestoRenta(QVBoxLayout* l)
{
    // Tab 2 takes its boxes from frame1(2) of the box table.
    ui::Frame* fr = marco(QStringLiteral("frame1(2)"), QString(), l);
    casillas(QStringLiteral("frame1(2)"), dentro(fr));
    ui::Frame* fa = marco(QStringLiteral("FrameArrastre2005"), QString(), l);
    f.Label1.add(26, etiqueta(dentro(fa), QString()));
    // The 2005 carry-forward choice starts on "A" inside a frame that is hidden at once. Its empty
    // caption is Label1(26).
    opciones(dentro(fa), QStringLiteral("OptArrastre2005"), { { 0, "A" }, { 1, "B" } }, 0);
    fa->hide();
    // Three hidden boxes, created so their members point to live boxes that are never shown.
    for (ui::TextBox** t : { &f.TxtCasilla884, &f.TxtArrastre2004, &f.TxtTotalSaldo }) {
        *t = new ui::TextBox;
        (*t)->hide();
        l->addWidget(*t);
    }
    l->addStretch(1);
}

void LayoutFrm917::creditos(QVBoxLayout* l)
{
    ui::Frame* fr = marco(QStringLiteral("frame1(3)"), QString(), l);
    // Column index 0, 1 and 2 of the frame1(3) boxes choose their group: without refund, with
    // refund, and others.
    const char* grupos[] = { "Créditos sin Devolución", "Créditos con devolución", "Otros" };
    // One column in three groups: each group is a column index of the box table.
    for (int g = 0; g < 3; ++g) {
        auto* sub = marco(QStringLiteral("frame1(3)/%1").arg(g), u(grupos[g]), dentro(fr));
        auto* grid = new QGridLayout;
        int r = 0;
        for (const Casilla& c : TablaCasillas()) {
            // A frame1(3) row whose column is not the current group is skipped here. A column
            // outside 0 to 2 therefore gets no box at all.
            if (QLatin1String(c.marco) != QLatin1String("frame1(3)") || c.columna != g)
                continue;
            grid->addWidget(etiqueta(nullptr, u(c.etiqueta)), r, 0);
            grid->addWidget(numeroCasilla(QString::number(c.numero)), r, 1);
            ui::TextBox* t = crearCasilla(c);
            // A fixed minimum of 130, without the width check on sample text that casillas uses.
            t->setMinimumWidth(130);
            grid->addWidget(t, r, 2);
            ++r;
        }
        // Only the caption column stretches, so captions take the spare width.
        grid->setColumnStretch(0, 1);
        dentro(sub)->addLayout(grid);
    }
    l->addStretch(1);
}

void LayoutFrm917::deuda(QVBoxLayout* l)
{
    ui::Frame* fr = marco(QStringLiteral("frame1(4)"), QString(), l);
    auto* grid = new QGridLayout;
    // A heading is a locked grey text box spanning two grid columns from `col - 1`. Heading 2
    // covers columns 1 and 2 (income tax), and heading 4 covers columns 3 and 4 (ITF).
    auto cabecera = [&](int col, const char* t) {
        auto* h = new ui::TextBox;
        h->setText(u(t));
        h->setLocked(true);
        h->setAlignment(Qt::AlignCenter);
        Frm917::PintarFondo(*h, Frm917::ColorBoton());
        // The width is set from the heading's own text plus 16, so the whole heading shows.
        h->setMinimumWidth(h->fontMetrics().horizontalAdvance(h->Text()) + 16);
        grid->addWidget(h, 0, col - 1, 1, 2);
    };
    cabecera(2, "Regulariz. Imp. Renta 3ra. Categoría");
    cabecera(4, "Imp. a las Transacciones Financieras");
    // Rows by caption: the income-tax box and the ITF box of the same concept share a row.
    QStringList filas;
    // Returns the grid row for a caption. The first time a caption appears it is added with its
    // cell in column 0. Row 0 holds the headings, so index 0 maps to row 1, and a later box with
    // the same caption gets the same row.
    auto filaDe = [&](const QString& cap, QWidget* extra = nullptr) {
        int i = filas.indexOf(cap);
        if (i < 0) {
            filas << cap;
            i = filas.size() - 1;
            auto* celda = new QHBoxLayout;
            celda->addWidget(etiqueta(nullptr, cap), 1);
            if (extra)
                celda->addWidget(extra);
            grid->addLayout(celda, i + 1, 0);
        }
        return i + 1;
    };
    // Stays 0, the heading row, until box 137 is met. Box 138 and filler 0 both use it, so box 137
    // must come before box 138 in the table.
    int fila137 = 0;
    for (const Casilla& c : TablaCasillas()) {
        if (QLatin1String(c.marco) != QLatin1String("frame1(4)"))
            continue;
        ui::TextBox* t = crearCasilla(c);
        // Box 137 holds a one-digit choice, so it is 30 to 40 pixels wide; every other debt box is
        // at least 130.
        t->setMinimumWidth(c.numero == 137 ? 30 : 130);
        if (c.numero == 137)
            t->setMaximumWidth(40);
        // Box 140 takes the top-left cell, on the heading row, with no number label.
        if (c.numero == 140) {
            grid->addWidget(t, 0, 0);
            continue;
        }
        if (c.numero == 137) {
            // The choice box of the balance in the taxpayer's favour sits in the caption
            // column; box 138 takes the amount on the same row.
            auto* par = new QWidget;
            auto* pl = new QHBoxLayout(par);
            pl->setContentsMargins(0, 0, 0, 0);
            pl->addWidget(numeroCasilla(QStringLiteral("137")));
            pl->addWidget(t);
            fila137
                = filaDe(u("SALDO A FAVOR DEL CONTRIB.   1. Devolución\n2. Aplicación contra futuros pagos a "
                           "cuenta y/o regulariz."),
                    par);
            continue;
        }
        // Box 138 joins box 137's row. Every other box finds or opens the row of its own caption.
        const int r = c.numero == 138 ? fila137 : filaDe(u(c.etiqueta));
        // Table column 1 is the ITF side. Its number goes in grid column 3 and its box in 4, while
        // any other column uses 1 and 2.
        const int col = c.columna == 1 ? 3 : 1;
        grid->addWidget(numeroCasilla(QString::number(c.numero)), r, col);
        grid->addWidget(t, r, col + 1);
    }
    // Grey fillers close the ITF column where it has no box.
    for (int i : { 0, 4 }) {
        auto* t = new ui::TextBox;
        t->setLocked(true);
        Frm917::PintarFondo(*t, Frm917::ColorBoton());
        f.TxtNada.add(i, t);
    }
    grid->addWidget(&f.TxtNada(0), fila137, 4);
    // filaDe returns the existing row when a box already used this caption, and otherwise opens a
    // caption row for the filler alone.
    grid->addWidget(&f.TxtNada(4), filaDe(u("Actualización del Saldo")), 4);
    grid->setColumnStretch(0, 1);
    dentro(fr)->addLayout(grid);
    // The payment-method control follows the grid inside the same frame.
    f.FormaDePagoQAF1 = new controls::FormaDePagoQAF;
    dentro(fr)->addWidget(f.FormaDePagoQAF1);
    l->addStretch(1);
}

void LayoutFrm917::complementaria(QVBoxLayout* l)
{
    // SSTab4 holds fifteen tabs in rows of five, and wrapping through envolver keeps long captions
    // narrow.
    f.SSTab4 = tabs(l, 5,
        { "Información Genera&l", "Desuso u Obsolescencia", "Pérdidas Extraordinarias",
            "Gastos Realizados con No Domiciliados", "Identificación Vehículos cat. A2, A3, A4, B1.3, B1.4",
            "100 Principales socios, asociados y otros", "Alquileres Pagados", "Mermas  /  Desmedros",
            "Operaciones Financieras", "Regalías a Beneficiarios Domiciliados", "Gastos de Representación",
            "Empresa Constructora con Opciones-Art.63 del Impuesto a la Renta",
            "Detalle de las exportaciones embarcadas", "Gastos de investigación científica y tecnológica",
            "Tab 14" });
    informacionGeneral(hoja(f.SSTab4, 0));

    // One list of Nuevo(0), Modificar(1) and Eliminar(2) reused by most lists on these tabs.
    const auto nuevoModificarEliminar
        = { std::pair { 0, "&Nuevo" }, std::pair { 1, "&Modificar" }, std::pair { 2, "&Eliminar" } };
    QVBoxLayout* ds = hoja(f.SSTab4, 1);
    f.Label10 = etiqueta(ds, QString());
    // Obsolescence starts on "No", and its caption is the empty Label10.
    opciones(ds, QStringLiteral("optDesuso"), { { 1, "Si" }, { 0, "No" } }, 0);
    listaAnexo(ds, QStringLiteral("grdDesuso"), QStringLiteral("dtaDesuso"),
        QStringLiteral("cmdDistribucion"),
        { { 0, "&Nuevo" }, { 1, "&Modificar" }, { 2, "&Eliminar" }, { 3, "&Importar" } });
    // comandos finds the command array by the grid's name, which listaAnexo used as key. Delete
    // (2) starts disabled and Import (3) is hidden.
    f.comandos(QStringLiteral("grdDesuso"))(2).setEnabled(false);
    f.comandos(QStringLiteral("grdDesuso"))(3).hide();
    listaAnexo(
        ds, QStringLiteral("grdDistribucion"), QStringLiteral("dtaDistribucionUtilidades"), QString(), {});
    // The distribution grid is kept small, with its one column "Tipo" bound to the field tipo_doc.
    f.grid(QStringLiteral("grdDistribucion")).setMaximumSize(320, 120);
    f.grid(QStringLiteral("grdDistribucion")).setMinimumHeight(80);
    f.grid(QStringLiteral("grdDistribucion")).addColumn(QStringLiteral("Tipo"), QStringLiteral("tipo_doc"));

    QVBoxLayout* pe = hoja(f.SSTab4, 2);
    // The extraordinary losses question's empty caption is Label1(10). Its list's buttons start
    // disabled.
    f.Label1.add(10, etiqueta(pe, QString()));
    opciones(pe, QStringLiteral("OptPerdidaExtraord"), { { 1, "Si" }, { 0, "No" } });
    listaAnexo(pe, QStringLiteral("grdPerdidasExtraord"), QStringLiteral("dtaPerdidasExtraord"),
        QStringLiteral("cmdPerdidasExtraord"), nuevoModificarEliminar, true);

    QVBoxLayout* nd = hoja(f.SSTab4, 3);
    etiqueta(nd, u("Ingresar datos de los no domiciliados :"));
    listaAnexo(nd, QStringLiteral("grdGastos"), QStringLiteral("dtaNoDomiciliados"),
        QStringLiteral("cmdNoDomic"), nuevoModificarEliminar);
    // The total not subject to withholding is locked and grey, so it is read-only but stays
    // enabled.
    texto(nd, u("Total no sujeto a Retención :"), 0, &f.txtTotalNoSujeto);
    f.txtTotalNoSujeto->setLocked(true);
    Frm917::PintarFondo(*f.txtTotalNoSujeto, Frm917::ColorBoton());

    QVBoxLayout* ve = hoja(f.SSTab4, 4);
    pregunta(ve,
        u("¿Está deduciendo gastos de vehículos a que se refiere el inciso w) del Art. 37° de la Ley?"),
        QStringLiteral("optAutos"));
    // The vehicle boxes are the table rows whose frame name is "SSTab4".
    casillas(QStringLiteral("SSTab4"), ve);
    etiqueta(ve,
        u("Ingrese los  datos de TODOS los vehículos asignados a actividades de dirección, representación y "
          "administración en relación a los cuales proceda la deducción de dichos gastos en el presente "
          "ejercicio "
          "(Num. 4 del inciso r) del artículo 21° del Reglamento)"));
    listaAnexo(ve, QStringLiteral("grdVehiculos"), QStringLiteral("dtaVehiculos"),
        QStringLiteral("cmdVehiculos"), nuevoModificarEliminar);

    QVBoxLayout* so = hoja(f.SSTab4, 5);
    ui::Frame* f8 = marco(
        QStringLiteral("frame1(8)"), u("100 Principales socios, asociados, participacionistas y otros"), so);
    // Import is listed first under index 3, so it shows at the top while keeping the same indexes
    // 0 to 2 as the other lists.
    listaAnexo(dentro(f8), QStringLiteral("grdPricipalesSocios"), QStringLiteral("dtaSocios"),
        QStringLiteral("cmdSocios"),
        { { 3, "&Importar" }, { 0, "&Nuevo" }, { 1, "&Modificar" }, { 2, "&Eliminar" } });

    QVBoxLayout* al = hoja(f.SSTab4, 6);
    ui::Frame* f0 = marco(QStringLiteral("frame1(0)"), QString(), al);
    etiqueta(dentro(f0), QStringLiteral(" (sin incluir IGV)"));
    pregunta(dentro(f0),
        u("¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el ejercicio 2015 ?"),
        QStringLiteral("OptAlquileres"));
    // The rent list's four buttons start disabled.
    listaAnexo(dentro(f0), QStringLiteral("grdAlquileres"), QStringLiteral("dtaAlquileres"),
        QStringLiteral("cmdAlquileres"),
        { { 3, "&Importar" }, { 0, "&Nuevo" }, { 1, "&Modificar" }, { 2, "&Eliminar" } }, true);

    // The waste and shrinkage tab holds its own two-tab strip, so it uses a plain page.
    QVBoxLayout* md = pagina(f.SSTab4, 7);
    f.SSTab6 = tabs(md, 2, { "Mermas", "Desmedros" });
    // One sub-tab: its strip and tab, the Label1 index of its caption, and the names of its
    // options, grid, data control and commands.
    struct Sub {
        ui::TabStrip* t;
        int tab, label;
        const char *opt, *grd, *dta, *cmd;
    };
    QVBoxLayout* of = pagina(f.SSTab4, 8);
    // SSTab7 must exist before `subs` below is set up, because that table copies the SSTab6 and
    // SSTab7 pointers.
    f.SSTab7 = tabs(of, 2,
        { "Operaciones Financieras que le han Administrado",
            "Operaciones Financieras Administradas a Terceros" });
    const Sub subs[] = {
        { f.SSTab6, 0, 21, "OptMermas", "grdMermas", "dtaMermas", "cmdMermas" },
        { f.SSTab6, 1, 16, "OptDesmedros", "grdDesmedros", "dtaDesmedros", "cmdDesmedros" },
        { f.SSTab7, 0, 77, "OptOperFinAdmin", "grdOperAdministradas", "dtaOperAdministradas",
            "cmdOperAdminis" },
        { f.SSTab7, 1, 78, "OptOperAdminFin", "grdAdmistOperaciones", "dtaAdministradorOper",
            "cmdAdministradorOper" },
    };
    // Each sub-tab gets a scrolling page with an empty caption filed in Label1, a Si/No pair with
    // nothing preselected, and a list with disabled buttons.
    for (const Sub& s : subs) {
        QVBoxLayout* h = hoja(s.t, s.tab);
        f.Label1.add(s.label, etiqueta(h, QString()));
        opciones(h, u(s.opt), { { 1, "Si" }, { 0, "No" } });
        listaAnexo(h, u(s.grd), u(s.dta), u(s.cmd), nuevoModificarEliminar, true);
    }

    QVBoxLayout* re = hoja(f.SSTab4, 9);
    // The royalties question's empty caption is Label1(2). Its list's buttons start disabled.
    f.Label1.add(2, etiqueta(re, QString()));
    opciones(re, QStringLiteral("OptRegalias"), { { 1, "Si" }, { 0, "No" } });
    listaAnexo(re, QStringLiteral("grdRegalias"), QStringLiteral("dtaRegalias"),
        QStringLiteral("cmdRegalias"), nuevoModificarEliminar, true);

    QVBoxLayout* gr = hoja(f.SSTab4, 10);
    // Here Import is index 0 and Nuevo, Modificar and Eliminar are 1 to 3, unlike the other lists,
    // where index 0 is Nuevo.
    listaAnexo(gr, QStringLiteral("grdgastosPresent"), QStringLiteral("dtaGastoPresentacion"),
        QStringLiteral("cmdgastopresent"),
        { { 0, "&Importar" }, { 1, "&Nuevo" }, { 2, "&Modificar" }, { 3, "&Eliminar" } });

    QVBoxLayout* ec = hoja(f.SSTab4, 11);
    ui::Frame* f5 = marco(QStringLiteral("Frame5"),
        u("Empresa Constructora con Opciones - Art. 63 del Impuesto a la Renta"), ec);
    etiqueta(dentro(f5), u("Método de Determinación de la Renta Bruta Elegida"));
    // The method choice is built by hand so each button gets its own row with a label beside it.
    // Unlike buttons made by opciones, these get no object name.
    auto& met = arreglo(QStringLiteral("Optmetodo"));
    for (auto [i, c] : { std::pair { 0, "Método a)" }, std::pair { 1, "Método b)" } }) {
        auto* r = new QHBoxLayout;
        auto* o = new ui::OptionButton;
        o->setCaption(u(c));
        met.add(i, o);
        r->addWidget(o);
        ui::Label* lb = etiqueta(nullptr, QString());
        (i == 0 ? f.lblmetodoA : f.lblmetodob) = lb;
        r->addWidget(lb, 1);
        dentro(f5)->addLayout(r);
    }
    ec->addStretch(1);

    QVBoxLayout* ex = hoja(f.SSTab4, 12);
    ui::Frame* f45 = marco(QStringLiteral("Frame45"), QString(), ex);
    listaAnexo(dentro(f45), QStringLiteral("grdExportaciones"), QStringLiteral("dtaExportaciones"),
        QStringLiteral("cmdExportaciones"),
        { { 3, "&Importar" }, { 0, "&Nuevo" }, { 1, "&Modificar" }, { 2, "&Eliminar" } });

    // The research tab holds a nested strip, so it uses a plain page.
    QVBoxLayout* in = pagina(f.SSTab4, 13);
    auto* q = etiqueta(in,
        u("¿Ha realizado gastos en proyectos de investigación científica, tecnológica e innovación "
          "tecnológica?"));
    // The fixed vertical policy keeps the question at its natural height, so the nested strip
    // below, with stretch 1, gets the spare height.
    q->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The research answer starts on "Si" (index 1).
    opciones(in, QStringLiteral("Opttecno"), { { 1, "Si" }, { 0, "No" } }, 1);
    f.sTabInvestigacion = tabs(in, 2,
        { "Realizó el proyecto directamente",
            "Realizó el proyecto a través de un Centro de Investigación Científica, Tecnológica o de "
            "Innovación Tecnológica (Centro de I+D+I)." });
    listaAnexo(hoja(f.sTabInvestigacion, 0), QStringLiteral("grdDirecto"), QStringLiteral("dtaDirecto"),
        QStringLiteral("cmdDirecto"), nuevoModificarEliminar);
    listaAnexo(hoja(f.sTabInvestigacion, 1), QStringLiteral("grdIndirecto"), QStringLiteral("dtaIndirecto"),
        QStringLiteral("cmdIndirecto"), nuevoModificarEliminar);
}

void LayoutFrm917::informacionGeneral(QVBoxLayout* l)
{
    auto [colI, colD] = dosColumnas(l);

    ui::Frame* f6 = marco(QStringLiteral("Frame6"), u("Datos del contador"), colI);
    // The spaces in this one-line caption line up "Nombres" roughly over the second box below.
    etiqueta(dentro(f6), QStringLiteral("Apellidos :                                     Nombres :"), false);
    auto* rn = new QHBoxLayout;
    texto(rn, {}, 15, &f.TxtNombreA);
    texto(rn, {}, 15, &f.TxtNombreN);
    dentro(f6)->addLayout(rn);
    // The list of the accountant's zone code shows box number 209 between its caption and the
    // list.
    combo(dentro(f6), u("Código de zona de la colegiatura o registro :"), &f.CmbZona, QStringLiteral("209"));
    casillas(QStringLiteral("Frame6"), dentro(f6));
    etiqueta(
        dentro(f6), u("¿El servicio fue prestado en relación de dependencia (Renta de quinta categoría)? "));
    // Here "No" is index 2, not 0, so this pair cannot be read like the other Si/No answers.
    opciones(dentro(f6), QStringLiteral("optServicio"), { { 1, "Si" }, { 2, "No" } });
    ui::Frame* fs = marco(QStringLiteral("Frame_Servicio"), QString(), dentro(f6));
    etiqueta(dentro(fs), u("Indique la categoría de Renta pagada:"));
    opciones(dentro(fs), QStringLiteral("optCategoria"),
        { { 1, "Tercera Categoria" }, { 2, "Cuarta Categoría" } });
    casillas(QStringLiteral("Frame_Servicio"), dentro(fs));
    // The rent category frame starts disabled and hidden.
    fs->setEnabled(false);
    fs->hide();

    ui::Frame* f50 = marco(QStringLiteral("Frame50"), u("Instrumentos financieros derivados"), colD);
    etiqueta(dentro(f50),
        u("¿Ha obtenido Pérdida del ejercicio por instrumentos financieros derivados con fines distintos a "
          "los de "
          "cobertura?"));
    // The derivatives question starts on "No". Its loss option frame below is borderless, starts
    // disabled, and holds Label6 and optSistema's A/B.
    opciones(dentro(f50), QStringLiteral("optIns"), { { 1, "Si" }, { 0, "No" } }, 0);
    ui::Frame* fap = marco(QStringLiteral("fraArrPer"), QString(), dentro(f50), false);
    f.Label6 = etiqueta(dentro(fap), QString());
    opciones(dentro(fap), QStringLiteral("optSistema"), { { 0, "A" }, { 1, "B" } });
    fap->setEnabled(false);

    ui::Frame* f7 = marco(QStringLiteral("Frame7"), u("Datos del representante legal"), colD);
    // The legal representative's document type list shows box number 225.
    combo(dentro(f7), u("Tip. doc. :"), &f.cboTipDocRepLegal, QStringLiteral("225"));
    casillas(QStringLiteral("Frame7"), dentro(f7));
    etiqueta(dentro(f7), QStringLiteral("Apellidos:                               Nombres:"), false);
    auto* rl = new QHBoxLayout;
    texto(rl, {}, 15, &f.txtApellidoRL);
    texto(rl, {}, 15, &f.txtNombreRL);
    dentro(f7)->addLayout(rl);
    // An empty label kept as lblocul and hidden at once.
    f.lblocul = etiqueta(dentro(f7), QString());
    f.lblocul->hide();
    colI->addStretch(1);
    colD->addStretch(1);
}

void LayoutFrm917::itf(QVBoxLayout* l)
{
    // Tab 6 holds only the ITF boxes from Frame30. OptITF_Click turns this tab on or off by its
    // index, 6.
    ui::Frame* fr = marco(QStringLiteral("Frame30"), u("Impuesto a las Transacciones Financieras"), l);
    casillas(QStringLiteral("Frame30"), dentro(fr));
    l->addStretch(1);
}

void Frm917::CrearControles()
{
    // The builder is a temporary that lives only for this statement. The widgets it makes hang off
    // the window's layouts, and their pointers are stored in the window's members.
    LayoutFrm917(*this).construir();
    // Runs only after construir has created and registered every list's grid.
    ColumnasGrillas();
}

} // namespace returnform
