#pragma once

#include "platform/basic/Variant.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace ui
{
class CommandButton;
class DataControl;
class DataGrid;
class Frame;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// How a key column of a register travels: to the record dialog as text (a date as
// dd/mm/yyyy) and into the delete as a bound value (a date compared as dd/mm/yyyy text, so a
// stored time part never hides the row).
enum class TipoClave { Texto, Numero, Fecha };

struct ClaveRegistro {
    const char* campo;
    TipoClave tipo;
};

// A grid column: the field and its caption; a null caption keeps the column hidden.
struct ColumnaRegistro {
    const char* campo;
    const char* titulo;
    int ancho = 0; // twips; 0 leaves the grid's default
    const char* formato = nullptr; // number format of the shown values
};

// A coded grid column shown through a PARAM catalogue (value list of CargarParamGrid).
struct CatalogoColumna {
    const char* campo;
    const char* numero;
    int inicio;
    int largo;
    bool valorNumerico;
};

// Everything a box register differs in. Table and column names are constants of the
// program: they enter SQL text; every value (the return key, the box, a row's key) is bound.
struct DefinicionLista {
    const char* titulo; // the list's caption (also the title of its questions)
    const char* marco; // caption of the frame around grid and total
    const char* tabla; // working table of the open return
    const char* columnaCasilla; // box column for a table that serves several boxes, else nullptr
    std::vector<ColumnaRegistro> columnas; // in grid order
    std::vector<CatalogoColumna> catalogos;
    std::vector<ClaveRegistro> claves; // the row's key after the return key (and the box)
    const char* columnaMonto; // summed with val() into the total
    const char* etiquetaTotal;
    const char* dialogo; // the record dialog's name for AbrirDetalle
    int ayuda; // help context
    const char* formatoTotal = "##,###,###,###,##0";
    const char* formatoResultado = "##,###,###,###,##0"; // sTotal; an empty total stays empty
    int limiteFilas = 0; // Nuevo refused from this many rows on (0: no limit)
    const char* mensajeLimite = nullptr; // followed by the number of rows
    const char* seleccion = "*"; // the columns the list reads (computed ones included)
    bool totalEsCuenta = false; // the total is the number of rows, "0" when none
    bool volverAFilaModificada = true; // after Modificar the same row is current again
    bool dobleClicEnHistorico = false; // a double click opens the row also in history mode
    const char* importar = nullptr; // the import dialog's name: adds "&Importar" (cmdAccion(4))
};

// The list dialog of a box register: the rows of one working table that belong to the open
// return (and to its box), Nuevo / Modificar / Eliminar / Salir, a total kept up to date, and
// the total handed back to the box on leaving.
//
// To build a register, derive, pass a DefinicionLista and register both dialogs:
//
//   const DefinicionLista kLista { "Detalle Casilla 278 - ...", "Registro ...", "TMPF923REOEMP", "casilla",
//       { { "nro_ruc", "RUC" }, ... }, {}, { { "nro_ruc", TipoClave::Texto } }, "mto_total",
//       "Total :", "frmDetEmpresasReorg", 1064 };
//   class frmListaDetEmpReorg : public FrmListaDetalle {
//   public: frmListaDetEmpReorg() : FrmListaDetalle(kLista) { }
//   };
//   shared::RegistrarDetalle<frmListaDetEmpReorg>("frmAnexo278",
//       [](auto& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); f.sCasilla = ...;
//       },
//       [](auto& f) { return basic::Variant(f.sTotal); });
//
// The record dialog (FrmRegistroDetalle) is opened through AbrirDetalle with the register's
// sRuc, bHistorico and sCorrel, sCasilla as its first text, and the extras: for Nuevo action
// 1, the box (when columnaCasilla is set) and one empty text a key; for Modificar action 2,
// the box and the current row's key values as text. Override ExtrasRegistro where a record
// dialog reads its extras otherwise.
//
// Behaviour: the grid shows the rows in the order the database gives them; after Nuevo,
// Eliminar and Importar the first row is current, after Modificar the row at the same position
// (unless volverAFilaModificada is off). Modificar
// and Eliminar without rows say "No existen datos para ..."; without a current row "Tiene que
// seleccionar ..." (through MensajeError, title "Error"). Eliminar asks first and deletes the
// one row by the return key and the row's own key values. In history mode (bHistorico) only
// Salir works and a double click does nothing (or opens the row, with dobleClicEnHistorico).
// Leaving the list in any way sets sTotal.
class FrmListaDetalle : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmListaDetalle(const DefinicionLista& definicion, QWidget* parent = nullptr);
    ~FrmListaDetalle() override;

    QString sRuc;
    uint8_t iAccion = 0; // the opener's action, not read
    bool bHistorico = false;
    QString sCorrel;
    QString sCasilla; // the box served, for a table with a box column
    QString sTotal; // the result, read after the list has closed

    ui::Frame* Frame1;
    ui::DataControl* dtaDatos;
    ui::DataGrid* grdDetalleCasilla;
    ui::TextBox* txtTotal;
    ui::Label* lblTotal;
    // 0 Nuevo, 1 Modificar, 2 Eliminar, 3 Salir (4 Importar where the register imports).
    ui::ControlArray<ui::CommandButton> cmdAccion;

    const DefinicionLista& definicion() const { return *m_def; }

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // A register whose table or captions follow its members (set after construction) names
    // its definition here, before the load (the grid's columns are built at load; the
    // Importar command follows the definition given to the constructor).
    void UsarDefinicion(const DefinicionLista& definicion) { m_def = &definicion; }
    // " WHERE <return key> [AND box]" with its values appended to `parametros`: the rows of
    // the register. A register told apart by other columns overrides it.
    virtual QString Condicion(QList<basic::Variant>& parametros) const;
    // The return-key part alone.
    QString CondicionDeclaracion(QList<basic::Variant>& parametros) const;

    // Nuevo allowed? Checks the row limit and says so when it is reached.
    virtual bool PuedeAgregar();
    // The extras for the record dialog: empty key texts for Nuevo, the row's for Modificar.
    virtual QList<basic::Variant> ExtrasRegistro(bool nuevo) const;
    // The value of a key column of the current row as the record dialog receives it.
    QString TextoClave(const ClaveRegistro& clave) const;

private:
    void construir();
    void cmdAccion_Click(int index);
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Importar();
    // Refreshes, makes row `posicion` current (the first when out of range) and recomputes
    // the total.
    void DespuesDeComando(int posicion);
    void CalcularTotal();
    bool HayFilas() const;

    const DefinicionLista* m_def;
};

} // namespace assistants
