#pragma once

#include "assistants/FrmRegistroDetalle.h"
#include "platform/basic/Variant.h"

#include <QList>

namespace ui
{
class Frame;
} // namespace ui

namespace assistants
{

// One company of box 278 in TMPF923REOEMP: its RUC and, for a RUC beginning with "20", its
// business name, otherwise a person's surnames and names (the field set shown follows the
// RUC as it is typed). The key is the RUC: changing a company (sNumRuc given) keeps it.
// Adding stays open for the next company after each one saved.
class frmDetEmpresasReorg : public FrmRegistroDetalle
{
    Q_OBJECT
public:
    explicit frmDetEmpresasReorg(QWidget* parent = nullptr);

    QString sNumRuc; // the company to change; empty when adding

    ui::TextBox* TxtNumDoc;
    ui::Frame* frarazon;
    ui::TextBox* TxtRazon;
    ui::Frame* Franombres;
    // 0 paternal surname, 1 maternal surname, 2 names.
    ui::ControlArray<ui::TextBox> txtNombre;

protected:
    QString Titulo() const override;
    int Ayuda() const override { return 0; }
    bool CargarAlAbrir() const override { return !sNumRuc.isEmpty(); }
    void CargaRegistro() override;
    bool ValidaDatos() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    QWidget* PrimerCampo() const override;

private:
    void TxtNumDoc_Change();
    bool EsEmpresa() const;
    // " WHERE <return key> AND casilla='278' AND nro_ruc=?" and its values.
    QString Condicion(const QString& ruc, QList<basic::Variant>& parametros) const;
};

} // namespace assistants
