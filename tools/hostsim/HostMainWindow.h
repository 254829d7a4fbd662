#pragma once

#include "InitWorkspace.h"

#include <QDateTime>
#include <QMainWindow>
#include <QProcess>
#include <memory>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace win {
class HostWindowAnnouncer;
}

namespace hostsim {

// Where a program of the system is: on PATH first (./run puts the build there), then
// next to this build (src/apps of the same build tree, or of $DEC_BINARY_DIR). Empty
// when not found.
QString RutaPrograma(const QString& nombre);

// The main window of the stand-in, titled "Zelmora" and announced while it is open, so
// that decform agrees to start. It lists the taxpayers with their stored and sent returns,
// starts decform, generates a stored return and starts decsummary on it, starts deccheck,
// and shows the files those leave in TMP and RPT with each program's exit status and
// error output, and for deccheck its verdict. Children get WINDIR set to the workspace's
// Windows folder and run in a session of their own.
class HostMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostMainWindow(const QString& workspaceDir, QWidget* parent = nullptr);
    ~HostMainWindow() override;

    void refrescar(); // taxpayers, returns and files again from disk

    // The commands of the buttons, callable from tests. Each returns false (and writes
    // why to the log) when it could not start.
    bool abrirDecform();
    bool generarYResumir();
    bool verificar();

    QString textoBitacora() const;
    QProcess* procesoActual() const { return m_proceso; }

protected:
    // While a program it started runs, the window does not close: it says which program to
    // close or wait for, so that no program is cut off and decform asks about its changes. The
    // box that says so goes when the program ends.
    void closeEvent(QCloseEvent* evento) override;

private:
    struct Seleccion {
        QString ruc, periodo, formulario;
        bool valida = false;
    };
    Seleccion seleccion() const;
    bool iniciar(const QString& programa, const QStringList& argumentos);
    void alTerminar(int codigo, QProcess::ExitStatus estado);
    void soltarProceso(); // the program has ended (or did not start)
    void retirarNegativa();
    void actualizarBotones();
    void llenarArbol();
    static QString claveFila(const QTreeWidgetItem& item);
    void llenarArchivos();
    void mostrarArchivo();
    void anotar(const QString& texto);

    RutasWorkspace m_rutas;
    std::unique_ptr<win::HostWindowAnnouncer> m_anuncio;
    QTreeWidget* m_arbol = nullptr;
    QListWidget* m_archivos = nullptr;
    QPlainTextEdit* m_bitacora = nullptr;
    QPushButton* m_btnDecform = nullptr;
    QPushButton* m_btnGenerar = nullptr;
    QPushButton* m_btnVerificar = nullptr;
    QProcess* m_proceso = nullptr;
    QString m_programaActual;
    QString m_negativa; // the text of the box refusing to close, while it is open
    QString m_listaRevision; // the list of inconsistencies of the check last started
    QDateTime m_inicioRevision;
};

} // namespace hostsim
