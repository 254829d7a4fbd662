#pragma once

#include "imports/DialogoImportacion.h"

namespace imports
{

// The annex importer: representation expenses ("3"), exports ("5") and rentals ("11") of the
// return window's lists, and the grids of the assistants of boxes 317/328 ("6", "7") and
// 128/131 ("8", "9"), by sTipo (TiposAnexo.h). Its files are 0947, the RUC and GASTOSREP,
// EXPORTACIONES or ALQUILERES, or the box (sCasilla), with ".TXT" or the workbook's extension.
// bEstado, read back by the opener, says whether the opener must take the import: for the asset
// grids ("6", "7") once a run has loaded its file without a rejected or modified line (the
// assistant then copies gaImporta); for the monthly grids ("8", "9") once a run has stored its
// accepted months in TMPACTA (the assistant then reloads them, so that its grid never hides a
// month the table holds). A run that failed, was stopped or was refused changes nothing and
// leaves bEstado as it was (false until a run succeeds).
// Kinds 3 and 5 close after Aceptar; the others stay open for another import.
class frmImportarGastoPresent : public DialogoImportacion
{
    Q_OBJECT
public:
    explicit frmImportarGastoPresent(QWidget* parent = nullptr);

    QString sCasilla;
    QString sCorrel;
    QString sTipo;
    bool bEstado = false;

protected:
    void Form_Load() override;
    QString NombreArchivo(bool libro) const override;
    QString FormatoLibro() const override { return sTipo; }
    std::unique_ptr<TipoImportacion> CrearTipo() override;
    int ContextoAyuda() const override;
    QString MensajeCarga(const Conteo& conteo, int& icono) const override;
    QString MensajeVacio(const QString& descripcion) const override;
    QString MensajeErrorLinea(int numero, const QString& descripcion) const override;
    void AlCompletar(bool limpia) override;
    void DespuesDeAceptar() override;

private:
    bool m_cargado = false;
};

} // namespace imports
