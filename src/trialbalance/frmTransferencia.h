#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>

namespace ui
{
class CommandButton;
class DirList;
class DriveList;
class FileList;
class Label;
} // namespace ui

namespace trialbalance
{

// The trial-balance import dialog ("Importar"): the user picks the folder that holds the file
// 0947<RUC><period>.TXT (the file list shows it when it is there), and Aceptar runs the
// import: the file's lines are tested one by one, the rejected ones described in the error
// report gsRutaRpt/0947<RUC><period>.Err (rewritten by each run, deleted when no line was
// rejected), and at the end TMPF947BALANCE becomes the chart of the return with the amounts
// of the accepted lines, all in one step.
//
// The opener sets sRuc and sRazon (the open return's RUC and taxpayer name) and reads nothing
// back. A refused file, a failure, or Salir during a run leave TMPF947BALANCE as it was.
// Salir (or any other close) while a run is under way stops the run between two lines; the
// dialog closes once the run has stopped.
class frmTransferencia : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTransferencia(QWidget* parent = nullptr);

    QString sRuc;
    QString sRazon;

    // Shared with the run.
    QString sDirectorio;
    QString sArcErr;
    bool bProcesando = false;
    bool bCancelar = false;

    ui::DriveList* Drive1 = nullptr;
    ui::DirList* DirDirectorio = nullptr;
    ui::FileList* flFiles = nullptr;
    ui::ControlArray<ui::Label> Label1;
    ui::Label* lblTransferidos = nullptr;
    ui::Label* lblRechazados = nullptr;
    ui::CommandButton* cmdTransferir = nullptr;
    ui::CommandButton* cmCancelar = nullptr;

    // Counts of the last run, and whether it read the file to its end and wrote the table.
    int Transferidos() const { return m_transferidos; }
    int Rechazados() const { return m_rechazados; }
    bool Completa() const { return m_completa; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void construir();
    void Drive1_Change();
    void DirDirectorio_Change();
    void cmdTransferir_Click();
    void cmCancelar_Click();
    void Transferencia();
    void Correr();
    void Errores_Transferencia(int numero, const QString& descripcion);
    void Contadores();

    int m_transferidos = 0;
    int m_rechazados = 0;
    bool m_completa = false;
    bool m_cerrarAlTerminar = false;
};

} // namespace trialbalance
