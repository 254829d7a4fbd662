/*
 * Keeps the help path and a replaceable URL opener in function-local statics, and routes help
 * requests, web pages and F1 presses through them. MostrarAyuda resolves the stored path through
 * win::FindFileAnyCase and warns when nothing usable is found. Otherwise it opens the file with
 * the context as the URL fragment. The F1 filter on the application object takes the context from
 * the window that received the key.
 */
#include "shell/Ayuda.h"

#include "platform/ui/Form.h"
#include "platform/win/FindFile.h"
#include "platform/win/MsgBox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

namespace shell
{

namespace
{

QString& archivoAyuda()
{
    static QString ruta;
    return ruta;
}

AbridorUrl& abridor()
{
    static AbridorUrl a;
    return a;
}

bool abrir(const QUrl& url)
{
    // An empty std::function falls back to the desktop services; this is how installing an empty
    // opener restores the default.
    if (abridor())
        return abridor()(url);
    return QDesktopServices::openUrl(url);
}

class FiltroF1 : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // Every other event passes on untouched.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w)
            return false;
        // Taken at the first widget that receives the key, so it never travels on to a parent.
        auto* form = qobject_cast<ui::Form*>(w->window());
        // A window that is not a ui::Form gives context 0, the contents.
        MostrarAyuda(form ? form->HelpContextID : 0);
        return true;
    }
};

} // namespace

void EstablecerArchivoAyuda(const QString& ruta)
{
    archivoAyuda() = ruta;
}

QString ArchivoAyuda()
{
    return archivoAyuda();
}

void MostrarAyuda(int contexto)
{
    // F1 pressed again while the missing-file box is open lands on that box: one is enough.
    static bool avisando = false;
    if (avisando)
        return;
    const QString encontrado = win::FindFileAnyCase(archivoAyuda());
    // The stored path is tested for emptiness as well as the lookup's result, and the found name
    // must be a regular file, not a folder.
    if (archivoAyuda().isEmpty() || encontrado.isEmpty() || !QFileInfo(encontrado).isFile()) {
        avisando = true;
        // The guard clears the flag when the box returns, including when MsgBox throws.
        struct Fin {
            ~Fin() { avisando = false; }
        } fin;
        win::MsgBox(QStringLiteral("No se encuentra el archivo de ayuda %1").arg(archivoAyuda()),
            win::vbExclamation, QStringLiteral("Ayuda"));
        return;
    }
    QUrl url = QUrl::fromLocalFile(encontrado);
    // Context 1022 becomes the fragment "#1022"; a context of 0 or below opens the file with no
    // fragment.
    if (contexto > 0)
        url.setFragment(QString::number(contexto));
    abrir(url);
}

void AbrirPaginaWeb(const QUrl& url)
{
    abrir(url);
}

AbridorUrl EstablecerAbridorUrl(AbridorUrl nuevo)
{
    // Moved out first, so the returned value is whatever opener was installed, which is empty when
    // the default was in use.
    AbridorUrl previo = std::move(abridor());
    abridor() = std::move(nuevo);
    return previo;
}

void InstalarAyudaF1(QObject* aplicacion)
{
    // The filter is parented to the application object, which owns it and deletes it.
    aplicacion->installEventFilter(new FiltroF1(aplicacion));
}

} // namespace shell
