#include "shared/ListasDirectorio.h"

#include "platform/ui/FileLists.h"
#include "platform/ui/Frame.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QSettings>
#include <QStandardPaths>

namespace shared
{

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
    directorio->setMinimumSize(ancho, alto);
    auto* g = new QGridLayout(marco);
    g->addWidget(unidad, 0, 0);
    g->addWidget(archivos, 1, 0);
    g->addWidget(directorio, 0, 1, 2, 1);
    return { marco, unidad, directorio, archivos };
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
    if (!guardada.isEmpty() && QFileInfo(guardada).isDir())
        return QDir::cleanPath(guardada);
    return QDir::homePath();
}

void RecordarCarpetaImportacion(const QString& carpeta)
{
    QSettings p = Preferencias();
    p.setValue(kClaveCarpeta, QDir::cleanPath(carpeta));
}

void AbrirEnCarpetaImportacion(ui::DriveList* unidad, ui::DirList* directorio)
{
    const QString carpeta = CarpetaImportacion();
    if (const QString u = unidad->DriveOf(carpeta); !u.isEmpty())
        unidad->setDrive(u);
    directorio->setPath(carpeta);
}

} // namespace shared
