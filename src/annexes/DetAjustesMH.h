#pragma once

#include "platform/basic/Variant.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace jet
{
class Recordset;
}

namespace ui
{
class CommandButton;
class Frame;
class Label;
class ScrollBar;
class TextBox;
} // namespace ui

namespace annexes
{

// One amount line of the additions or deductions of a concession or block: box
// txtmonto(caja), column <prefix>(caja + 1), on page `pagina` at row `fila`.
struct LineaAjusteMH {
    int caja;
    int pagina;
    int fila;
    const char* descripcion;
    const char* base; // legal basis, "" for none
};

// What sets the additions assistant apart from the deductions assistant.
struct AjustesMH {
    const char* tabla; // working table (a constant, never data)
    const char* prefijo; // amount columns: prefijo + 1 .. prefijo + cajas
    const char* columnaTotal;
    int otros; // the "Otros" box: the total of the register of other additions or deductions
    const char* casillaOtros; // "1" other additions, "2" other deductions
    const char* titulo; // caption after "Mineras" or "Hidrocarburos", before the annex number
    const char* tituloTipo; // heading over the labels
    const char* etiquetaTotal;
    std::span<const LineaAjusteMH> lineas;
};

// The additions (or deductions) assistant of one mining concession or hydrocarbon block: one
// amount a kind, kept in one row of its working table found by the return key and the number
// (sNumLote_Con), whose total goes back to the window that opened it.
//
// The opener (shared::AbrirDetalle, "DetAdicionesMH" / "DetDeduccionesMH") sets sRuc,
// bHistorico, sCorrel, sNumAnexo, sNumLote_Con and sTipo ("M" mining, else hydrocarbons) and
// reads sTotal: the total as plain digits, "" when there is none.
//  - Aceptar writes the row (deletes it when every box is empty) and returns the total.
//  - Cancelar drops what was typed; it stores only the "Otros" register's total and the stored
//    amounts' total with it, and returns that total. In a sent return it writes nothing.
//  - "Otros" opens the register of other additions or deductions ("frmAnexo136").
//  - A stored negative amount keeps its sign, shown and written back as it is.
//  - A database failure is shown and the dialog stays open.
class DetAjustesMH : public ui::Form
{
    Q_OBJECT
public:
    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sNumAnexo;
    QString sNumLote_Con;
    QString sTipo;
    QString sTotal;

    ui::ControlArray<ui::TextBox> txtmonto;
    ui::ControlArray<ui::Label> lbl117;
    std::vector<ui::Frame*> paginas;
    ui::ScrollBar* VScroll1 = nullptr; // only with more than one page
    ui::TextBox* TxtTotal = nullptr;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* CmdCancelar = nullptr;

    void CargaMontos();
    void GrabaMontos();
    void GrabaMontoOtros();
    void CmdGrabar_Click();
    void CmdCancelar_Click();

protected:
    DetAjustesMH(const AjustesMH& ajustes, QWidget* parent);
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void construir();
    void MostrarPagina(int n);
    void Totalizar();
    void KeyPress(int caja, int& tecla);
    void AbrirOtros(bool avanzar);
    QString Columna(int caja) const;
    QString Condicion(QList<basic::Variant>& parametros) const;
    std::unique_ptr<jet::Recordset> Fila(int tipo) const;

    const AjustesMH& m_ajustes;
    bool bCargando = false;
    bool bHayMontos = false;
};

} // namespace annexes
