#pragma once

#include "imports/DialogoImportacion.h"

namespace imports
{

// The counterparty importer of a financial-statement box's list: the file 0947, the RUC and the
// box (sCasilla) with ".TXT" (or its workbook ".xls") into TMPF915CASEF. Nothing is read back;
// the list refreshes its grid and total when the dialog has closed.
class frmImportarCasEF : public DialogoImportacion
{
    Q_OBJECT
public:
    explicit frmImportarCasEF(QWidget* parent = nullptr);

    QString sCasilla;

protected:
    void Form_Load() override;
    QString NombreArchivo(bool libro) const override;
    QString FormatoLibro() const override { return QStringLiteral("4"); }
    std::unique_ptr<TipoImportacion> CrearTipo() override;
    int ContextoAyuda() const override { return 1057; }
    QString MensajeCarga(const Conteo& conteo, int& icono) const override;
};

} // namespace imports
