// The folders of an import dialog as a user works them: a long folder name shown whole, a path
// typed or pasted into the folder box, a folder that does not exist, the right arrow.
#include "ImportacionFixture.h"

#include "support/Usuario.h"

#include <QLineEdit>
#include <QListWidget>

namespace
{

class CarpetasImportacionTest : public ImportacionTest
{
protected:
    // Opens the partners importer as its list does and lets `usar` work it before Salir.
    void abrir(std::function<void(imports::DialogoImportacion&)> usar)
    {
        modal.expectWindow<imports::DialogoImportacion>([&](imports::DialogoImportacion& d) {
            usar(d);
            u.clic(d.cmCancelar);
        });
        shared::AbrirDetalle(
            kRuc, 1, QStringLiteral("frmImportarSocios"), QString(), QString(), false, QString(), {});
        EXPECT_EQ(modal.remaining(), 0u);
    }
    QListWidgetItem* item(ui::DirList& lista, const QString& ruta)
    {
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->data(Qt::UserRole).toString() == ruta)
                return lista.item(i);
        return nullptr;
    }

    test::Usuario u;
};

TEST_F(CarpetasImportacionTest, UnaCarpetaEscritaOPegadaSeAbreYUnaQueNoExisteSeDice)
{
    const QString larga
        = QDir::cleanPath(carpeta.filePath(QStringLiteral("datos_anexos_del_ejercicio_2015")));
    ASSERT_TRUE(QDir().mkpath(larga + QStringLiteral("/enero")));
    const QString socios = QStringLiteral("0947") + kRuc + QStringLiteral("SOCIOS.txt");
    QFile(larga + u'/' + socios).open(QIODevice::WriteOnly);

    abrir([&](imports::DialogoImportacion& d) {
        ui::DirList& carpetas = *d.DirDirectorio;
        auto* caja = d.findChild<QLineEdit*>(QStringLiteral("txtCarpeta"));
        ASSERT_NE(caja, nullptr) << "the folder box above the lists";
        // The path typed over the box's text and Enter: the lists go there, the dialog stays.
        EXPECT_TRUE(u.reemplazar(caja, carpeta.path()));
        EXPECT_TRUE(u.tecla(Qt::Key_Return));
        EXPECT_EQ(carpetas.Path(), QDir::cleanPath(carpeta.path()));
        EXPECT_TRUE(d.isVisible());

        // The long name shows whole in the list, and its whole path in its tool tip.
        QListWidgetItem* elegida = item(carpetas, larga);
        ASSERT_NE(elegida, nullptr);
        const int ancho
            = carpetas.sizeHintForIndex(carpetas.model()->index(carpetas.row(elegida), 0)).width();
        EXPECT_LE(ancho, carpetas.viewport()->width())
            << "the name needs " << ancho << " pixels in a list " << carpetas.viewport()->width() << " wide";
        EXPECT_EQ(elegida->toolTip(), larga);

        // A folder that does not exist is said plainly, and nothing changes.
        const int archivos = d.flFiles->ListCount();
        EXPECT_TRUE(u.reemplazar(caja, larga + QStringLiteral("/no-existe")));
        EXPECT_TRUE(u.tecla(Qt::Key_Return));
        ASSERT_EQ(mensajes.boxes().size(), 1u);
        EXPECT_EQ(mensajes.boxes().front().text, "No existe la carpeta " + larga + "/no-existe");
        EXPECT_EQ(mensajes.boxes().front().title, d.Caption());
        EXPECT_EQ(carpetas.Path(), QDir::cleanPath(carpeta.path()));
        EXPECT_EQ(d.flFiles->ListCount(), archivos);
        EXPECT_EQ(caja->text(), larga + QStringLiteral("/no-existe")) << "left for the user to mend";

        // The right arrow opens the chosen folder, as Enter does; the box follows the list.
        EXPECT_TRUE(u.clicEn(carpetas.viewport(), carpetas.visualItemRect(item(carpetas, larga)).center()));
        EXPECT_TRUE(u.tecla(Qt::Key_Right));
        EXPECT_EQ(carpetas.Path(), larga);
        EXPECT_EQ(caja->text(), larga);
        EXPECT_EQ(d.flFiles->ListCount(), 1);
        EXPECT_EQ(d.flFiles->List(0), socios);
        EXPECT_TRUE(u.tecla(Qt::Key_Down));
        EXPECT_TRUE(u.tecla(Qt::Key_Right));
        EXPECT_EQ(carpetas.Path(), larga + QStringLiteral("/enero"));
    });
    EXPECT_EQ(mensajes.boxes().size(), 1u);
}

} // namespace
