#pragma once

#include "platform/ui/Control.h"

#include <QComboBox>
#include <QListWidget>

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

// The folder list: the folders from the root down to Path, then Path's sub-folders, each
// indented under its parent and shown by its name, so typing a name's first letters goes to it.
// Path is settable (error 76 when it does not exist); a double click or Enter opens the chosen
// folder, Backspace its parent; Change runs when Path changes.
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
    void Abrir(const QString& path);

    QString m_path;
};

// The file list: the files of Path that match Pattern ("*.txt;*.xls", case-insensitive,
// "*.*" for all), sorted by name; typing a name's first letters goes to it. It asks for the
// room to show whole the names its pattern names and the names it lists (a name wider than the
// room it gets loses its middle, never its extension). FileName is the chosen file's name
// (settable to choose one).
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
