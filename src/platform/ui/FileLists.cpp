/*
 * Four linked controls for picking a location and a file: a drive list, a folder list, a text box
 * for typing a folder, and a list of the files in a folder. The drive list holds each drive root
 * plus the home folder, each item carrying its path as data. The folder list shows the chain from
 * the root down to the open folder, then that folder's subfolders, and raises Change when its path
 * moves. A FolderBox registers itself with its folder list, so every setPath of that list rewrites
 * the box's text. Typing a path and pressing Enter sets the matching drive first, then the folder.
 * The file list shows the files of a folder that match semicolon-separated patterns.
 */
#include "platform/ui/FileLists.h"

#include "platform/basic/RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace ui
{

DriveList::DriveList(QWidget* parent)
    : Control<QComboBox>(parent)
{
    // Item data holds the path; DriveOf and setDrive compare against it.
    for (const QFileInfo& root : QDir::drives())
        addItem(root.absoluteFilePath(), root.absoluteFilePath());
    addItem(QDir::homePath(), QDir::homePath());
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (Change)
            Change();
    });
}

QString DriveList::DriveOf(const QString& path) const
{
    // The longest entry containing the path wins: for "/home/ann/docs" with entries "/" and
    // "/home/ann", both match and "/home/ann" is returned. The entry's stored text is returned, or
    // an empty string when none matches.
    const QString ruta = QDir::cleanPath(path);
    QString mejor;
    for (int i = 0; i < count(); ++i) {
        const QString unidad = QDir::cleanPath(itemData(i).toString());
        const bool dentro = ruta == unidad
            || ruta.startsWith(unidad.endsWith(u'/') ? unidad : unidad + u'/');
        if (dentro && unidad.size() > mejor.size())
            mejor = itemData(i).toString();
    }
    return mejor;
}

void DriveList::setDrive(const QString& path)
{
    // Exact match on the stored text with no path cleaning, so any other spelling of a drive
    // raises error 68.
    const int i = findData(path);
    if (i < 0)
        throw basic::RuntimeError(68, QStringLiteral("Device unavailable"));
    setCurrentIndex(i);
}

namespace
{

constexpr int kRolProfundidad = Qt::UserRole + 1;
constexpr int kSangria = 12; // pixels a folder level
constexpr int kAnchoMaximoNombres = 420; // the most room a file list asks for

// Draws each folder of the folder list indented by its depth.
class SangriaCarpetas : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        // Shifts the row right by 12 pixels per level, so depth 3 starts 36 pixels in.
        o.rect.adjust(kSangria * index.data(kRolProfundidad).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize s = QStyledItemDelegate::sizeHint(option, index);
        // The hint includes the indent, so the row's reported width covers the shifted text.
        return { s.width() + kSangria * index.data(kRolProfundidad).toInt(), s.height() };
    }
};

} // namespace

DirList::DirList(QWidget* parent)
    : Control<QListWidget>(parent)
{
    setItemDelegate(new SangriaCarpetas(this));
    // Goes through Abrir, so activating a folder that has since gone does nothing instead of
    // throwing.
    connect(this, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { Abrir(item->data(Qt::UserRole).toString()); });
    setPath(QDir::homePath());
}

void DirList::keyPressEvent(QKeyEvent* e)
{
    // Backspace opens the parent folder; at a root cdUp fails, but the key is still consumed.
    if (e->key() == Qt::Key_Backspace && e->modifiers() == Qt::NoModifier) {
        QDir arriba(m_path);
        if (arriba.cdUp())
            Abrir(arriba.absolutePath());
        e->accept();
        return;
    }
    // The right arrow goes into the chosen folder, as Enter does (the list never scrolls sideways
    // by it: each name has its tool tip).
    if (e->key() == Qt::Key_Right && e->modifiers() == Qt::NoModifier && raiseKeyDown(e)) {
        if (const QListWidgetItem* elegida = currentItem())
            Abrir(elegida->data(Qt::UserRole).toString());
        e->accept();
        return;
    }
    Control<QListWidget>::keyPressEvent(e);
}

// A folder the user opens: one that has gone meanwhile leaves the list as it was.
void DirList::Abrir(const QString& path)
{
    if (QFileInfo(path).isDir())
        setPath(path);
}

void DirList::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        throw basic::RuntimeError(76, QStringLiteral("Path not found"));
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    // Worked out before m_path is overwritten; the list is rebuilt either way, but Change fires
    // only when the path really moved.
    const bool changed = clean != m_path;
    m_path = clean;
    clear();
    QStringList chain;
    // Builds the chain from the root down, e.g. "/home/ann" gives "/", "/home", "/home/ann".
    for (QDir d(clean);;) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    const auto agregar = [this](const QString& ruta, const QString& nombre, int depth, QStyle::StandardPixmap icono) {
        auto* item = new QListWidgetItem(style()->standardIcon(icono), nombre, this);
        item->setData(Qt::UserRole, ruta);
        item->setData(kRolProfundidad, depth);
        item->setToolTip(ruta);
    };
    int depth = 0;
    for (const QString& p : chain) {
        // The root is shown by its full path, since its file name is empty; deeper levels show
        // their name, indented by depth.
        agregar(p, depth == 0 ? p : QFileInfo(p).fileName(), depth, QStyle::SP_DirOpenIcon);
        ++depth;
    }
    // Selects the opened folder, the last of the chain, before its subfolders are appended.
    setCurrentRow(count() - 1);
    const QFileInfoList subs
        = QDir(clean).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& s : subs)
        agregar(s.absoluteFilePath(), s.fileName(), depth, QStyle::SP_DirClosedIcon);
    if (m_caja)
        m_caja->Show(m_path);
    if (changed && Change)
        Change();
}

FolderBox::FolderBox(DirList* folders, DriveList* drives, QWidget* parent)
    : Control<QLineEdit>(parent)
    , m_folders(folders)
    , m_drives(drives)
{
    // A list has one box; a second FolderBox on the same list replaces the first.
    folders->m_caja = this;
    Show(folders->Path());
}

void FolderBox::Show(const QString& path)
{
    setText(QDir::toNativeSeparators(path));
    setToolTip(text());
    // Puts the cursor at the end, so a path too long for the box shows its tail.
    setCursorPosition(text().size());
}

QString FolderBox::Target() const
{
    QString texto = text().trimmed();
    if (texto.isEmpty())
        return QString();
    // "~" and "~/…" expand to the home folder, e.g. "~/src" becomes home plus "/src".
    if (texto == u"~" || texto.startsWith(QStringLiteral("~/")))
        texto = QDir::homePath() + texto.mid(1);
    const QString base = m_folders ? m_folders->Path() : QDir::homePath();
    // Relative text resolves against the folder list's current path, or home without a list.
    return QDir::cleanPath(QDir(base).absoluteFilePath(QDir::fromNativeSeparators(texto)));
}

void FolderBox::Go()
{
    const QString destino = Target();
    if (!m_folders || destino.isEmpty())
        return;
    // A missing folder leaves the list as it is; the text is selected and NotFound gets it
    // trimmed.
    if (!QFileInfo(destino).isDir()) {
        selectAll();
        if (NotFound)
            NotFound(text().trimmed());
        return;
    }
    // The drive first: choosing it shows its root, and then the folder typed.
    if (m_drives) {
        const QString unidad = m_drives->DriveOf(destino);
        // The drive is switched only when it differs, so its Change handler does not fire
        // needlessly.
        if (!unidad.isEmpty() && unidad != m_drives->Drive())
            m_drives->setDrive(unidad);
    }
    m_folders->setPath(destino);
    Show(m_folders->Path());
}

void FolderBox::keyPressEvent(QKeyEvent* e)
{
    const bool sola = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    // Handled here only when raiseKeyDown(e) returns true; otherwise the key goes to the base
    // handler.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && sola && raiseKeyDown(e)) {
        // Enter is the box's own: it never reaches the dialog's buttons.
        Go();
        e->accept();
        return;
    }
    // Escape restores the list's path only when the text differs; otherwise the key goes on to the
    // base handler.
    if (e->key() == Qt::Key_Escape && sola && m_folders
        && text() != QDir::toNativeSeparators(m_folders->Path())) {
        Show(m_folders->Path());
        e->accept();
        return;
    }
    Control<QLineEdit>::keyPressEvent(e);
}

QString DirList::List(int index) const
{
    const QListWidgetItem* i = item(index);
    // Gives the full path of the entry, or an empty string when the index is out of range.
    return i ? i->data(Qt::UserRole).toString() : QString();
}

FileList::FileList(QWidget* parent)
    : Control<QListWidget>(parent)
{
    setTextElideMode(Qt::ElideMiddle);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (Click)
            Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (DblClick)
            DblClick();
    });
}

void FileList::setPath(const QString& path)
{
    if (!QFileInfo(path).isDir())
        throw basic::RuntimeError(76, QStringLiteral("Path not found"));
    m_path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Refresh();
}

void FileList::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    Refresh();
}

void FileList::Refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    QStringList filters;
    for (const QString& p : m_pattern.split(u';', Qt::SkipEmptyParts))
        filters << (p.trimmed() == u"*.*" ? QStringLiteral("*") : p.trimmed());
    const QStringList names = QDir(m_path).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    addItems(names);
    for (int i = 0; i < count(); ++i)
        item(i)->setToolTip(item(i)->text()); // a name cut in its middle shows whole there
    // Makes the layout ask again for sizeHint, which depends on the names just listed.
    updateGeometry();
}

// The widest of the names the pattern names outright and the names listed, in pixels.
int FileList::AnchoNombres() const
{
    QStringList nombres;
    // Names in the pattern with no wildcard count even when no such file is listed.
    for (const QString& p : m_pattern.split(u';', Qt::SkipEmptyParts))
        if (!p.contains(u'*') && !p.contains(u'?'))
            nombres << p.trimmed();
    for (int i = 0; i < count(); ++i)
        nombres << item(i)->text();
    int ancho = 0;
    for (const QString& n : nombres)
        ancho = std::max(ancho, fontMetrics().horizontalAdvance(n));
    return ancho;
}

QSize FileList::minimumSizeHint() const
{
    const QSize base = Control<QListWidget>::minimumSizeHint();
    // Room besides the text: the frame on both sides, four focus margins, a scroll bar's width and
    // 8 pixels of slack.
    const int margenes = 2 * frameWidth() + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this)
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 8;
    // The names' width, capped at 420 pixels, but never less than the base hint.
    return { std::max(base.width(), std::min(AnchoNombres() + margenes, kAnchoMaximoNombres)), base.height() };
}

QSize FileList::sizeHint() const
{
    const QSize base = Control<QListWidget>::sizeHint();
    return { std::max(base.width(), minimumSizeHint().width()), base.height() };
}

QString FileList::FileName() const
{
    const QListWidgetItem* i = currentItem();
    return i ? i->text() : QString();
}

void FileList::setFileName(const QString& name)
{
    // A case-insensitive whole-name match; with none, the current item stays as it was.
    const auto found = findItems(name, Qt::MatchFixedString);
    if (!found.isEmpty())
        setCurrentItem(found.first());
}

QString FileList::List(int index) const
{
    const QListWidgetItem* i = item(index);
    return i ? i->text() : QString();
}

} // namespace ui
