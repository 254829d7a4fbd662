#pragma once

#include "imports/DialogoImportacion.h"

namespace imports
{

// The partners importer of the return window's partners list: the file 0947, the RUC and
// "SOCIOS.txt" (or its workbook "SOCIOS.xls") into TMPF915SOCIOS. sRegActuales, the list's row
// count when the dialog opens, grows with every new partner a committed run stores; at 101 the
// run stops adding. Nothing is returned to the opener, which refreshes its list.
class frmImportarSocios : public DialogoImportacion
{
    Q_OBJECT
public:
    explicit frmImportarSocios(QWidget* parent = nullptr);

    QString sRegActuales;

protected:
    QString NombreArchivo(bool libro) const override;
    QString FormatoLibro() const override { return QStringLiteral("1"); }
    std::unique_ptr<TipoImportacion> CrearTipo() override;
    int ContextoAyuda() const override { return 1072; }
    QString MensajeCarga(const Conteo& conteo, int& icono) const override;
};

} // namespace imports
