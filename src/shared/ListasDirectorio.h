#pragma once

class QWidget;

namespace ui
{
class DirList;
class DriveList;
class FileList;
class Frame;
} // namespace ui

namespace shared
{

// The "Directorio :" frame of the import dialogs: the drive list over the file list on the
// left, the folder list on the right (at least `ancho` x `alto` pixels). The dialog wires the
// lists' changes itself, since each answers an unreadable drive in its own way.
struct ListasDirectorio {
    ui::Frame* marco;
    ui::DriveList* unidad; // "Drive1"
    ui::DirList* directorio; // "DirDirectorio"
    ui::FileList* archivos; // "flFiles"
};
ListasDirectorio CrearListasDirectorio(QWidget* parent, int ancho, int alto);

} // namespace shared
