#pragma once

#include "platform/ui/Form.h"

namespace ui
{
class CommandButton;
class Label;
class TextArea;
} // namespace ui

namespace shared
{

// The inconsistencies dialog ("Inconsistencias detectadas"): shows the whole message file
// named by gsNombreArchivo (Windows-1252) read-only in TxtPreliminar. "&Imprimir" prints it
// through ImprimirInconsistencias and stays open; "&Aceptar" sets gsAccionConsist to "A" and
// closes, the only way to close it (it is the Default and the Cancel button, so Enter and
// Escape press it too). It opens as wide as the longest message (within the screen) and can be
// resized and maximised. A missing file is the runtime error of reading it (53),
// raised by the load.
class FrmConsist : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmConsist(QWidget* parent = nullptr);

    ui::Label* Label1 = nullptr;
    ui::TextArea* TxtPreliminar = nullptr;
    ui::CommandButton* cmdImprimir = nullptr;
    ui::CommandButton* CmdGrabar = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void AbrirAlAnchoDelMensaje();

    bool m_aceptado = false;
};

} // namespace shared
