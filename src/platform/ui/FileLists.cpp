#include "platform/ui/FileLists.h"

#include "platform/basic/RuntimeError.h"

#include <QDir>
#include <QFileInfo>

namespace ui
{

DriveList::DriveList(QWidget* parent)
    : Control<QComboBox>(parent)
{
    for (const QFileInfo& root : QDir::drives())
        addItem(root.absoluteFilePath(), root.absoluteFilePath());
    addItem(QDir::homePath(), QDir::homePath());
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (Change)
            Change();
    });
}

void DriveList::setDrive(const QString& path)
{
    const int i = findData(path);
    if (i < 0)
        throw basic::RuntimeError(68, QStringLiteral("Device unavailable"));
    setCurrentIndex(i);
}

DirList::DirList(QWidget* parent)
    : Control<QListWidget>(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
    setPath(QDir::homePath());
}

void DirList::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        throw basic::RuntimeError(76, QStringLiteral("Path not found"));
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = clean != m_path;
    m_path = clean;
    clear();
    QStringList chain;
    for (QDir d(clean);;) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        auto* item = new QListWidgetItem(
            QString(depth * 2, u' ') + (depth == 0 ? p : QFileInfo(p).fileName()), this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QFileInfoList subs
        = QDir(clean).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& s : subs) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + s.fileName(), this);
        item->setData(Qt::UserRole, s.absoluteFilePath());
    }
    if (changed && Change)
        Change();
}

QString DirList::List(int index) const
{
    const QListWidgetItem* i = item(index);
    return i ? i->data(Qt::UserRole).toString() : QString();
}

FileList::FileList(QWidget* parent)
    : Control<QListWidget>(parent)
{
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
}

QString FileList::FileName() const
{
    const QListWidgetItem* i = currentItem();
    return i ? i->text() : QString();
}

void FileList::setFileName(const QString& name)
{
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
