#pragma once

#include "assistants/ControlesAsistente.h"
#include "basic/Variant.h"
#include "platform/ui/ControlArray.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QHBoxLayout;
class QWidget;

namespace jet
{
class Database;
class Recordset;
} // namespace jet

namespace ui
{
class CheckBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// Small pieces the additions, deductions and losses assistants share (labels and buttons
// come from ControlesAsistente, with the other assistants).

// Background colours that carry meaning in these dialogs: white a box the user types in,
// cyan a box filled only from its sub-dialog, button face a box that does not apply.
QColor ColorBlanco();
QColor ColorCian();
QColor ColorBoton();
// Paints the box's background (the text keeps its colour, also when disabled).
void Pintar(QWidget& w, const QColor& fondo);

// An amount box: right-aligned, wide enough for the largest amount.
ui::TextBox* CajaMonto(QWidget* parent);

// A stored text: Null and Empty read as "", anything else as its text.
QString TextoCampo(const basic::Variant& v);
// A text for a column that cannot hold an empty text: "" goes in as Null, which every reader
// takes for "" again (an addition of 0 is stored as no amount).
basic::Variant TextoONulo(const QString& texto);
// A number as text without separators and without sign ("###############0").
QString SinSigno(const QString& texto);


// One line of TMPF925ADICDEDUC (box `anexo`, line `casilla`) as its dialog shows it: the kind
// ("T", "P" or ""), the accounting base, the tax base and the amount.
struct LineaAdicDeduc {
    QString tipo;
    QString contable;
    QString tributaria;
    QString monto;
};
// The row `sql` picks out with `parametros`, ready to be written: the row found, in Edit; else a
// new row (AddNew) with TIP_DOC_D 6 and each of `columnas` set to its value in `valores`.
std::unique_ptr<jet::Recordset> FilaParaGrabar(jet::Database& db, const QString& sql,
    const QList<basic::Variant>& parametros, const QStringList& columnas,
    const QList<basic::Variant>& valores);

// The line's description: bold, boxed, wrapped.
ui::Label* EtiquetaDescripcion(QWidget* parent);
// The frame of the line: captions (0-3) over the accounting base, the tax base, the amount
// (0-2; the amount locked, on the button face) and the Temporal / Permanente ticks (0, 1).
ui::Frame* MarcoLinea(QWidget* parent, ui::ControlArray<ui::Label>& titulos,
    ui::ControlArray<ui::TextBox>& montos, ui::ControlArray<ui::CheckBox>& tipos);
// Ticks the stored kind: "T" Temporal, "P" Permanente, anything else neither.
void MarcarTipo(ui::ControlArray<ui::CheckBox>& tipos, const QString& tipo);
// The monthly bases of a line are stored under its kind: true when the line has one (`tipo`),
// else the kind is asked for first with an exclamation message titled `titulo`.
bool TipoParaMeses(const QString& tipo, const QString& titulo);

// The key of the line: ruc (trimmed), period, form, box (trimmed), line.
QList<basic::Variant> ClaveAdicDeduc(const QString& ruc, const QString& anexo, const QString& casilla);
// The stored line; false when it has no row.
bool LeerAdicDeduc(const QList<basic::Variant>& clave, LineaAdicDeduc& linea);
// Writes the line in one transaction: its row is deleted when the amount is empty, else added
// or updated with the bases and amount without separators. `ademas`, when given, runs in the
// same transaction after the row is written (not after a delete).
void GrabarAdicDeduc(const QList<basic::Variant>& clave, const LineaAdicDeduc& linea,
    const std::function<void(jet::Database&)>& ademas = {});

// The detail cell gaDetalle2(padre, caja) of the return window that is open. With no
// return window on screen the cells are a table of this library (they then go nowhere).
QString& CeldaDetalle2(int padre, int caja);
// The carry-forward system of box 108 of the open return (box 781: "1" B, "0" A, "" none).
QString& IndAnexo108();

} // namespace assistants
