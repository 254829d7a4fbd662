#pragma once

class QString;
class QWidget;

namespace ui
{
class DirList;
class DriveList;
class FileList;
class FolderBox;
class Frame;
} // namespace ui

namespace shared
{

// The "Directorio :" frame of the import dialogs: the folder box over the lists (the folder
// shown, which the user may type or paste; a folder that does not exist is said in a message
// under the dialog's caption and changes nothing), the drive list over the file list on the
// left, the folder list on the right (at least `ancho` x `alto` pixels, and room for a name of
// 32 characters). The dialog wires the lists' changes itself, since each answers an unreadable
// drive in its own way.
struct ListasDirectorio {
    ui::Frame* marco;
    ui::DriveList* unidad; // "Drive1"
    ui::DirList* directorio; // "DirDirectorio"
    ui::FileList* archivos; // "flFiles"
    ui::FolderBox* carpeta; // "txtCarpeta"
};
ListasDirectorio CrearListasDirectorio(QWidget* parent, int ancho, int alto);

// The folder the import dialogs open in: the one the user last imported from, kept in the
// user's settings (decform/decform.ini in the user's configuration folder), while it is still
// a folder; else the user's home folder.
QString CarpetaImportacion();
// Keeps `carpeta` as the folder the user last imported from.
void RecordarCarpetaImportacion(const QString& carpeta);
// Points the drive list at the entry that holds CarpetaImportacion() and the folder list at it.
void AbrirEnCarpetaImportacion(ui::DriveList* unidad, ui::DirList* directorio);

} // namespace shared
