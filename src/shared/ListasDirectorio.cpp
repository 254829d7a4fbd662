/*
 * Builds the directory frame of the import dialogs and keeps the last import folder in an INI
 * file. CrearListasDirectorio creates the folder box and the drive, file and folder lists inside
 * one frame, chains their tab order and lays them on a grid. CarpetaImportacion and
 * RecordarCarpetaImportacion read and write one key through Preferencias, and
 * AbrirEnCarpetaImportacion points the lists at the folder read back.
 */
#include "shared/ListasDirectorio.h"

#include "platform/ui/FileLists.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/win/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace shared
{

namespace
{

// Room for a folder name of 32 characters four levels down the tree; a longer name shows whole in
// its tool tip and in the folder box.
int AnchoCarpetas(const QWidget* lista)
{
    // With these constants the width is the advance of 32 "n" plus 112 pixels.
    constexpr int kNiveles = 4 * 12 + 24; // indentation and icon
    constexpr int kMargenes = 40; // frame, scroll bar and the item's own margins
    return lista->fontMetrics().horizontalAdvance(QString(32, u'n')) + kNiveles + kMargenes;
}

} // namespace

ListasDirectorio CrearListasDirectorio(QWidget* parent, int ancho, int alto)
{
    auto* marco = new ui::Frame(parent);
    marco->setCaption(QStringLiteral("Directorio :"));
    auto* unidad = new ui::DriveList(marco);
    unidad->setObjectName(QStringLiteral("Drive1"));
    auto* archivos = new ui::FileList(marco);
    archivos->setObjectName(QStringLiteral("flFiles"));
    auto* directorio = new ui::DirList(marco);
    directorio->setObjectName(QStringLiteral("DirDirectorio"));
    // The folder list never starts narrower than the caller's width or a 32-character name.
    directorio->setMinimumSize(std::max(ancho, AnchoCarpetas(directorio)), alto);

    // The folder typed or pasted: the box above the lists, first in the order of the keys.
    auto* carpeta = new ui::FolderBox(directorio, unidad, marco);
    carpeta->setObjectName(QStringLiteral("txtCarpeta"));
    carpeta->NotFound = [carpeta](const QString& texto) {
        win::MsgBox(QStringLiteral("No existe la carpeta %1").arg(texto), win::vbExclamation,
            carpeta->window()->windowTitle());
    };
    QWidget::setTabOrder(carpeta, unidad);
    QWidget::setTabOrder(unidad, archivos);
    QWidget::setTabOrder(archivos, directorio);
    auto* etiqueta = new ui::Label(marco);
    etiqueta->setCaption(QStringLiteral("Carpeta :"));
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* g = new QGridLayout(marco);
    auto* fila = new QHBoxLayout;
    fila->addWidget(etiqueta);
    fila->addWidget(carpeta, 1);
    // Row 0 holds the label and box across both columns; the drive and file lists stack in column
    // 0, and the folder list spans rows 1 and 2 of column 1.
    g->addLayout(fila, 0, 0, 1, 2);
    g->addWidget(unidad, 1, 0);
    g->addWidget(archivos, 2, 0);
    g->addWidget(directorio, 1, 1, 2, 1);
    return { marco, unidad, directorio, archivos, carpeta };
}

namespace
{

const QString kClaveCarpeta = QStringLiteral("Importacion/Carpeta");

QSettings Preferencias()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/decform/decform.ini"),
        QSettings::IniFormat);
}

} // namespace

QString CarpetaImportacion()
{
    const QString guardada = Preferencias().value(kClaveCarpeta).toString();
    // An empty entry, or one that is no longer a folder, falls back to the home folder.
    if (!guardada.isEmpty() && QFileInfo(guardada).isDir())
        return QDir::cleanPath(guardada);
    return QDir::homePath();
}

void RecordarCarpetaImportacion(const QString& carpeta)
{
    QSettings p = Preferencias();
    // QSettings writes the value out when p is destroyed at the end of this function.
    p.setValue(kClaveCarpeta, QDir::cleanPath(carpeta));
}

void AbrirEnCarpetaImportacion(ui::DriveList* unidad, ui::DirList* directorio)
{
    const QString carpeta = CarpetaImportacion();
    // When no drive entry holds the folder, the drive list keeps its current drive.
    if (const QString u = unidad->DriveOf(carpeta); !u.isEmpty())
        unidad->setDrive(u);
    directorio->setPath(carpeta);
}

} // namespace shared
