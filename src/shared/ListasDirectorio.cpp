#include "shared/ListasDirectorio.h"

#include "platform/ui/FileLists.h"
#include "platform/ui/Frame.h"

#include <QGridLayout>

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

} // namespace shared
