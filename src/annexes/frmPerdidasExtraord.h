#pragma once

#include "annexes/RegistroAnexo.h"

namespace ui
{
class Label;
}

namespace annexes
{

// One extraordinary loss (a row of TMPF915PEREXTRA): its date, three questions (covered by
// insurance, useless court action, proved in court with the resolution date and court) and one
// of two amounts. Opened as "frmPerdidasExtraord" with sNumPerdida (empty for a new loss); every
// new loss takes the next number of the return. The questions open and close the fields that
// depend on them; "No" to all three closes both amounts, and at most one amount holds a value.
class frmPerdidasExtraord : public RegistroAnexo
{
    Q_OBJECT
public:
    explicit frmPerdidasExtraord(QWidget* parent = nullptr);

    QString sNumPerdida;

    ui::MaskedEdit* mkePerdidaExtraord = nullptr;
    Opciones OptPerdidaExtraorIndem { QStringLiteral("OptPerdidaExtraorIndem") };
    Opciones OptPerdExtraorHInutil { QStringLiteral("OptPerdExtraorHInutil") };
    Opciones OptPerdidaExtraorHecho { QStringLiteral("OptPerdidaExtraorHecho") };
    ui::MaskedEdit* mkeFecResolJudic = nullptr;
    ui::ComboBox* cboIdentifJuzgado = nullptr;
    ui::TextBox* TxtValor[2] = { nullptr, nullptr };
    ui::Label* lblHecho = nullptr; // the proof question
    ui::Label* lblResolucion = nullptr;
    ui::Label* lblJuzgado = nullptr;

protected:
    Clave ClaveCargada() const override;
    Clave ClaveCampos() const override;
    bool CargaPedida() const override { return !sNumPerdida.isEmpty(); }
    bool ValidaDatos() override;
    Clave Fijos() const override;
    void TrasGrabar(bool nuevo) override;
    QWidget* FocoNuevo() const override;
    void Preparar() override;
    void Cargar(jet::Recordset& rs) override;

private:
    bool TodosNo() const;
    void InutilSi();
    void InutilNo();
    void ProbadoSi();
    void ProbadoNo();
    void ReglaImportes();
    void UnImporte(int i);
    bool ValidaJudicial();
    bool ValidaImportes();
};

} // namespace annexes
