#pragma once

#include "annexes/DialogoRegistro.h"
#include "platform/ui/ControlArray.h"

#include <initializer_list>
#include <utility>

class QFormLayout;

namespace jet
{
class Recordset;
}

namespace ui
{
class Label;
class OptionButton;
} // namespace ui

namespace annexes
{

// The record dialogs of the assets-and-losses annexes and the research projects: a
// DialogoRegistro whose combos, option pairs and document numbers the dialog fills itself,
// in the order their click handlers need, after the frame has filled the plain fields.
//
// What this layer adds to the frame:
//  - a modify whose stored row no longer exists says so once the dialog is shown; the
//    dialog stays open (its key fields locked) and can be left;
//  - Cargar(rs) runs on the found row; what it fills does not count as the user's change
//    (the frame's own date filling does, as the frame says);
//  - a stored code that a combo does not offer is shown as its own item, instead of falling
//    on the last item (the dialogs use shared::ElegirCodigo / ElegirTipoDoc);
//  - every combo choice of the user marks the dialog as changed (options: Marcar);
//  - rows of its own in the frame (option pairs, a question, a description box), labels of
//    fields, fields painted white or on the button face, the date checks and the next
//    correlative of the return's rows.
class RegistroAnexo : public DialogoRegistro
{
    Q_OBJECT
public:
    using Opciones = ui::ControlArray<ui::OptionButton>;

    // No option of the array chosen.
    static bool SinElegir(const Opciones& arr);

protected:
    RegistroAnexo(Config config, QWidget* parent = nullptr);

    void Form_Load() override;
    virtual void Cargar(jet::Recordset& rs) { (void)rs; }

    // The frame's rows.
    QFormLayout* Filas() const;
    ui::Label* EtiquetaDe(QWidget* campo) const;
    // A row holding only a text (a question over its options).
    ui::Label* Pregunta(const QString& texto);
    // A row of option buttons that exclude only each other: (index, caption) in order from
    // the left; its label is returned. The dialog binds the clicks (and marks the change).
    ui::Label* ParOpciones(Opciones& arr, const QString& etiqueta, std::initializer_list<std::pair<int, QString>> items);
    static void Limpiar(Opciones& arr);
    // A user's change: marks the dialog as changed unless the fields are being cleared.
    void Marcar()
    {
        if (!bCargando)
            bModificado = true;
    }
    // The disabled box that shows the chosen document type's name, in a row under its combo.
    ui::TextBox* DescripcionTipo();
    // A user's choice in the combo marks the dialog as changed (its other handlers kept).
    void MarcaCambio(ui::ComboBox* cb);

    // Enabled on white, or disabled on the button face.
    static void Habilitar(QWidget* w, bool activo);

    // The code of the chosen item: its first two characters, or its last ten, trimmed.
    static QString CodigoIzquierda(const ui::ComboBox& cb);
    static QString CodigoDerecha(const ui::ComboBox& cb);

    // A dd/mm/yyyy field's state: still holding "_", complete but not a date, or a date.
    enum class Fecha { Incompleta, Invalida, Valida };
    static Fecha EstadoFecha(const QString& texto);
    // The period's year, and "dd/mm/yyyy" of 1 January / 31 December of it, shifted by `anios`.
    static int AnioPeriodo();
    static QString InicioPeriodo(int anios = 0);
    static QString FinPeriodo(int anios = 0);
    static QString Hoy();

    // 1 + the largest `columna` of the return's rows of the dialog's table (1 when none).
    int Siguiente(const QString& columna) const;
    // The text of a column of the row (Null as "").
    static QString Texto(jet::Recordset& rs, const QString& columna);

private:
    QString m_tabla;
};

} // namespace annexes
