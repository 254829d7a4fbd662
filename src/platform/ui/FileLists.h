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
};

// The folder list: the folders from the root down to Path, then Path's sub-folders.
// Path is settable (error 76 when it does not exist); a double click opens a folder;
// Change runs when Path changes.
class DirList : public Control<QListWidget>
{
public:
    explicit DirList(QWidget* parent = nullptr);
    std::function<void()> Change;
    QString Path() const { return m_path; }
    void setPath(const QString& path);
    int ListCount() const { return count(); }
    QString List(int index) const;

private:
    QString m_path;
};

// The file list: the files of Path that match Pattern ("*.txt;*.xls", case-insensitive,
// "*.*" for all), sorted by name. FileName is the chosen file's name (settable to choose one).
class FileList : public Control<QListWidget>
{
public:
    explicit FileList(QWidget* parent = nullptr);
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
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

} // namespace ui
