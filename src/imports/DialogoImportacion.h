#pragma once

#include "imports/CicloImportacion.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <memory>

namespace ui
{
class CommandButton;
class DirList;
class DriveList;
class FileList;
class FolderBox;
class Frame;
class Label;
} // namespace ui

namespace imports
{

// The import dialog every importer shares: the folder box and the drive, folder and file lists
// (the file list shows the importer's two files, text and workbook, of the chosen folder), the
// three counts, Aceptar
// and Salir. Aceptar runs one import of the file the importer's rule names in the chosen folder
// (the selected file's extension only says whether it is the text file or the workbook, which is
// converted in memory) through the import cycle (CicloImportacion.h), shows the counts while it
// runs, and at its end shows the error report in the viewer when lines were rejected or
// modified, or the importer's message of a clean load. The window is served while a workbook is
// read and while the lines run; Salir (or closing the window) stops the run (the workbook's read
// at once, the lines between two of them): nothing of that run is kept, and the dialog closes.
class DialogoImportacion : public ui::Form
{
    Q_OBJECT
public:
    QString sRuc;

    ui::DriveList* Drive1 = nullptr;
    ui::DirList* DirDirectorio = nullptr;
    ui::FileList* flFiles = nullptr;
    ui::FolderBox* txtCarpeta = nullptr; // the folder typed or pasted
    ui::ControlArray<ui::Label> Label1;
    ui::Frame* Frame3 = nullptr;
    ui::Label* lblTransferidos = nullptr;
    ui::Label* lblModificados = nullptr;
    ui::Label* lblRechazados = nullptr;
    ui::CommandButton* cmdTransferir = nullptr;
    ui::CommandButton* cmCancelar = nullptr;

    // The outcome of the last import run of this dialog (empty before the first).
    const Resultado& Ultima() const { return m_ultima; }
    bool Procesando() const { return m_procesando; }

protected:
    explicit DialogoImportacion(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // The importer's configuration.
    virtual QString NombreArchivo(bool libro) const = 0; // the file's name in the folder
    virtual QString FormatoLibro() const = 0; // the conversion layout of its workbook
    virtual std::unique_ptr<TipoImportacion> CrearTipo() = 0;
    virtual int ContextoAyuda() const = 0;
    // The clean-load message and its icon; an empty text shows nothing.
    virtual QString MensajeCarga(const Conteo& conteo, int& icono) const = 0;
    // An empty file (error 62): the message to show.
    virtual QString MensajeVacio(const QString& descripcion) const;
    // A failure inside the checks of one line.
    virtual QString MensajeErrorLinea(int numero, const QString& descripcion) const;
    // After a run that ran to its end (`limpia`: nothing rejected or modified).
    virtual void AlCompletar(bool limpia) { (void)limpia; }
    // After Aceptar has run the import (or said why it could not).
    virtual void DespuesDeAceptar() { }

private:
    void construir();
    void Drive1_Change();
    void DirDirectorio_Change();
    void cmdTransferir_Click();
    void cmCancelar_Click();
    void ImportarArchivo();
    std::unique_ptr<FuenteLineas> LeerFuente();
    bool Progreso(const Conteo& c);
    void Mostrar(const Conteo& c);
    // The error's message, and a note on its own line after it.
    void Fallo(int numero, const QString& descripcion, const QString& nota = QString());

    QString m_unidadAnterior;
    Resultado m_ultima;
    bool m_procesando = false;
    bool m_cancelar = false;
    bool m_cerrarAlTerminar = false;
    qint64 m_ultimoRepintado = 0;
};

} // namespace imports
