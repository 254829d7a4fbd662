#pragma once

// What a user does over and over in the dialogs, through the user driver: a combo's item picked
// by part of its text, a date typed into its mask, a folder and a file chosen in the lists of
// an import dialog.
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/MaskedEdit.h"
#include "support/Usuario.h"

#include <QDir>
#include <gtest/gtest.h>

namespace test
{

// Picks the first item of `combo` that holds `texto`.
inline void ElegirQueContiene(Usuario& u, ui::ComboBox* combo, const QString& texto)
{
    for (int i = 0; i < combo->ListCount(); ++i)
        if (combo->List(i).contains(texto)) {
            u.elegir(combo, combo->List(i));
            return;
        }
    ADD_FAILURE() << "no item " << texto.toStdString() << " in " << combo->objectName().toStdString();
}

// Types a date's digits into a masked box from its start.
inline void EscribirFecha(Usuario& u, ui::MaskedEdit* m, const char* digitos)
{
    u.clic(m);
    u.tecla(Qt::Key_Home);
    u.teclear(QString::fromLatin1(digitos));
}

// In a dialog with the importers' folder lists: `carpeta` typed over the folder box
// ("txtCarpeta") and Enter, then the file whose name ends in `archivo` clicked in the file list
// ("flFiles"). With no `archivo` nothing is clicked, for a list that shows its one file.
inline void ElegirCarpetaYArchivo(
    Usuario& u, QWidget& dialogo, const QString& carpeta, const QString& archivo = QString())
{
    auto* caja = dialogo.findChild<ui::FolderBox*>(QStringLiteral("txtCarpeta"));
    auto* carpetas = dialogo.findChild<ui::DirList*>(QStringLiteral("DirDirectorio"));
    auto* archivos = dialogo.findChild<ui::FileList*>(QStringLiteral("flFiles"));
    ASSERT_TRUE(caja && carpetas && archivos) << "no folder lists in " << dialogo.objectName().toStdString();
    u.reemplazar(caja, carpeta);
    u.tecla(Qt::Key_Return);
    ASSERT_EQ(carpetas->Path(), QDir::cleanPath(carpeta)) << "the folder typed is not open";
    if (archivo.isEmpty())
        return;
    for (int i = 0; i < archivos->count(); ++i)
        if (archivos->List(i).endsWith(archivo, Qt::CaseInsensitive)) {
            u.clicEn(archivos->viewport(), archivos->visualItemRect(archivos->item(i)).center());
            return;
        }
    ADD_FAILURE() << "no file " << archivo.toStdString() << " in " << carpeta.toStdString();
}

} // namespace test
