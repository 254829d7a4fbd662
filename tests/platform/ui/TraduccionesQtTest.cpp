// Qt's standard dialogs in Spanish, as the windowed program starts them: the test program runs
// in the windowed program's application object (ui::Application, as decform), whose start
// installs Qt's Spanish texts; the file dialog a PDF print asks for a file name with, and the
// standard buttons of a box, speak Spanish.
#include "platform/ui/Application.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

QString Etiqueta(const QWidget& w, const char* nombre)
{
    const auto* l = w.findChild<QLabel*>(QString::fromLatin1(nombre));
    return l ? l->text() : QStringLiteral("(none)");
}

TEST(TraduccionesQtTest, TheFileDialogAndTheStandardButtonsSpeakSpanish)
{
    ASSERT_NE(dynamic_cast<ui::Application*>(QCoreApplication::instance()), nullptr)
        << "the tests run in the windowed program's application object";

    QFileDialog archivo(nullptr, QStringLiteral("Imprimir en archivo PDF"));
    archivo.setOption(QFileDialog::DontUseNativeDialog);
    archivo.setAcceptMode(QFileDialog::AcceptSave);
    const auto* botones = archivo.findChild<QDialogButtonBox*>();
    ASSERT_NE(botones, nullptr);
    QStringList textos { Etiqueta(archivo, "lookInLabel"), Etiqueta(archivo, "fileNameLabel"),
        Etiqueta(archivo, "fileTypeLabel") };
    for (QAbstractButton* b : botones->buttons())
        textos << b->text();
    EXPECT_EQ(textos,
        (QStringList { QStringLiteral("Ver en:"), QStringLiteral("&Nombre de fichero:"),
            QStringLiteral("Ficheros de tipo:"), QStringLiteral("&Guardar"), QStringLiteral("Cancelar") }));

    QMessageBox caja(QMessageBox::Question, QStringLiteral("Titulo"), QStringLiteral("Texto"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    QStringList respuestas;
    for (QAbstractButton* b : caja.buttons())
        respuestas << b->text();
    respuestas.sort();
    EXPECT_EQ(respuestas,
        (QStringList { QStringLiteral("&No"), QString::fromUtf8("&Sí"), QStringLiteral("Aceptar"),
            QStringLiteral("Cancelar") }));
}

} // namespace
