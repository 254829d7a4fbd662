#pragma once

#include "platform/ui/Control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace ui
{

// The drive list: the file-system roots and the home folder (Linux has no drive letters).
// Drive is the chosen entry's path; Change runs when the choice changes.
class DriveList : public Control<QComboBox>
{
public:
    explicit DriveList(QWidget* parent = nullptr);
    std::function<void()> Change;
    QString Drive() const { return currentData().toString(); }
    void setDrive(const QString& path);
    // The entry that holds `path` (the deepest one whose folder it lies in).
    QString DriveOf(const QString& path) const;
};

class FolderBox;

// The folder list: the folders from the root down to Path, then Path's sub-folders, each
// indented under its parent and shown by its name, so typing a name's first letters goes to it;
// each folder's tool tip is its whole path. Path is settable (error 76 when it does not exist);
// a double click, Enter or the right arrow opens the chosen folder, Backspace its parent; Change
// runs when Path changes.
class DirList : public Control<QListWidget>
{
public:
    explicit DirList(QWidget* parent = nullptr);
    std::function<void()> Change;
    QString Path() const { return m_path; }
    void setPath(const QString& path);
    int ListCount() const { return count(); }
    QString List(int index) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class FolderBox;
    void Abrir(const QString& path);

    QString m_path;
    QPointer<FolderBox> m_caja; // the box that shows Path, if any
};

// The folder box: the path of a folder list as text, which the user may edit, type or paste
// over. Enter goes to the folder typed (blanks around it ignored, "~" for the home folder, a
// relative path taken from the list's folder), choosing first the drive list's entry that
// holds it; Escape puts the list's path back. A text that names no folder changes nothing: it
// stays for the user to mend, and NotFound runs with it so that the window can say so.
class FolderBox : public Control<QLineEdit>
{
public:
    FolderBox(DirList* folders, DriveList* drives, QWidget* parent = nullptr);
    std::function<void(const QString& text)> NotFound;
    // The folder the text names, as an absolute clean path ("" when the text is empty).
    QString Target() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class DirList;
    void Show(const QString& path);
    void Go();

    QPointer<DirList> m_folders;
    QPointer<DriveList> m_drives;
};

// The file list: the files of Path that match Pattern ("*.txt;*.xls", case-insensitive,
// "*.*" for all), sorted by name; typing a name's first letters goes to it. It asks for the
// room to show whole the names its pattern names and the names it lists (a name wider than the
// room it gets loses its middle, never its extension, and shows whole in its tool tip). FileName
// is the chosen file's name (settable to choose one).
class FileList : public Control<QListWidget>
{
public:
    explicit FileList(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    std::function<void()> Click;
    QString Path() const { return m_path; }
    void setPath(const QString& path);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    QString FileName() const;
    void setFileName(const QString& name);
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i) { setCurrentRow(i); }
    int ListCount() const { return count(); }
    QString List(int index) const;
    void Refresh();

private:
    int AnchoNombres() const;

    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

} // namespace ui
