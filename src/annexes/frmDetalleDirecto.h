#pragma once

#include "annexes/RegistroAnexo.h"

namespace annexes
{

// One research, technology or innovation project (a row of TMPF947GASINV), carried out directly
// (sTipo "1") or through a research centre (sTipo "2", which adds the centre's fields at the
// top). Opened as "frmDetalleDirecto" by the two project lists with sCorrel (the project's
// correlative: the next one for a new project), sTipo and sVinculo (the stored link, empty for
// a new project). Every project saved in one opening for new projects gets a correlative of
// its own. Amounts loaded for a modify show thousands separators and are stored without them.
class frmDetalleDirecto : public RegistroAnexo
{
    Q_OBJECT
public:
    explicit frmDetalleDirecto(QWidget* parent = nullptr);

    QString sTipo;
    QString sVinculo;

    ui::Label* lblPregunta = nullptr;
    Opciones optParte { QStringLiteral("optParte") };
    ui::TextBox* txtNumDoc = nullptr;
    ui::TextBox* txtDesNomRazon[3] = { nullptr, nullptr, nullptr };
    Opciones optVinculo { QStringLiteral("optVinculo") };
    ui::TextBox* txtDesProyecto = nullptr;
    ui::MaskedEdit* mkeFecCalificacion = nullptr;
    ui::MaskedEdit* mkeFecAutorizacion = nullptr;
    ui::TextBox* txtMonto[3] = { nullptr, nullptr, nullptr };

    // Carried out through a research centre.
    bool ConCentro() const { return sTipo != QLatin1String("1"); }

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override;
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Cargar(jet::Recordset& rs) override;

private:
    void ElegirParte(int i);
    bool ValidaCentro();
    bool ValidaFecha(ui::MaskedEdit* m, const QString& nombre);
    bool ValidaMontos();
};

} // namespace annexes
