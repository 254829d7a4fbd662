#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <QString>

namespace reports
{

// The page-range dialog between "&Preliminar" and the viewer: shows the report's page count,
// asks for a first and a last page and opens the viewer on that range, as often as the user
// wants, until "&Cancelar". The opener sets the caption, txtTotPaginas and sArchivo.
class frmImpxPag : public ui::Form
{
    Q_OBJECT
public:
    explicit frmImpxPag(QWidget* parent = nullptr);

    QString sArchivo; // the report file name, in gsRutaRpt

    ui::TextBox* txtTotPaginas;
    ui::Label* lblExplicacion;
    ui::Frame* Frame1;
    ui::TextBox* txtPagDesde;
    ui::TextBox* txtPagHasta;
    ui::ControlArray<ui::CommandButton> cmdAccion { QStringLiteral("cmdAccion") };

    void cmdAccion_Click(int index);

    // The check of a range against the page count: "" when it passes, else the message.
    // The numbers are the numeric values of the texts (blanks inside ignored).
    static QString ValidarRango(const QString& desde, const QString& hasta, const QString& total);

protected:
    void Form_Load() override;

private:
    void preliminar();
    void txtPagina_KeyPress(ui::TextBox* caja, int& keyAscii);
};

} // namespace reports
