#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QFrame;
class QMenuBar;
class QToolBar;

namespace controls
{
class BarradeEstadoQAF;
}

namespace shell
{

// The main window: menus, toolbar, background and the status bar. Its load finishes the
// start-up: period "2015" and form "0947", QZ000.INI, the database, the help file, the
// status bar and the form's version (catalogue 856). Every command opens a modal window and
// waits for it. Closing the window (or "&Salir") releases the database and ends the
// program.
//
// Menu items are QActions named after their items (mnuNueva, mnuModificar, ...);
// findChild<QAction*>("mnuNueva") reaches them.
class MDIFrm : public ui::Form
{
    Q_OBJECT
public:
    explicit MDIFrm(QWidget* parent = nullptr);
    ~MDIFrm() override;

    controls::BarradeEstadoQAF* BarradeEstadoQAF1;
    QToolBar* tlbMenu;
    QFrame* Picture2;
    QMenuBar* menuBar() const { return m_menu; }

    QAction* accion(const QString& nombre) const;

    // The version page's address for the form, version and version date in hand.
    static QUrl DireccionVersion(
        const QString& formulario, const QString& version, const QString& fechaVersion);
    // The host of the download server that serves the version page.
    static const QString kServidorDescargas;

    // What ends the program after the exit steps (the event loop's exit by default; tests
    // install their own).
    std::function<void()> FinPrograma;

    // The commands.
    void mnuNueva_Click();
    void mnuModificar_Click();
    void mnuEliminar_Click();
    void mnuImprimir_Click();
    void mnuImprimir1_Click();
    void mnuRegistrar_Click();
    void mnuEliminar1_Click();
    void Recuperar_Click();
    void mnuSalir_Click();
    void mnuDocIdent_Click();
    void mnupais_Click();
    void mnuUIT_Click();
    void mnuAcercade_Click();
    void mnuContenido_Click();
    void Verificar_Click();
    void IniciaVersion();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void crearMenus();
    void crearBarra();
    void borrarNombre();
    void mostrarLista(int16_t opcion);
    void mostrarConsulta(int16_t opcion);
    void mostrarEnviadas(int16_t opcion);
    void mostrarSugerencia();
    void tlbMenu_MouseMove(int x);
    static void FormLoaded(QWidget* principal);
    void terminar();

    QMenuBar* m_menu;
    bool m_terminando = false;
};

} // namespace shell
