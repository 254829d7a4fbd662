#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace ui
{
class CommandButton;
class ComboBox;
class MaskedEdit;
class TextBox;
} // namespace ui

namespace assistants
{

// The record dialog of a box register: one row of the register's working table, added (new
// mode) or changed (modify mode), with the commands Grabar (cmdAccion(0)) and Salir
// (cmdAccion(1)). It returns nothing; the list reads its table again.
//
// A register's record dialog derives from this class, builds its fields in its constructor
// (calling Comandos() last, so the commands end the tab order), prepares each field with
// CampoTexto / CampoFecha / CampoCombo, and implements the five procedures:
//  - CargaRegistro: puts the row named by the key members into the fields (bCargando is set),
//    then disables the key fields with Clave();
//  - ValidaDatos: the checks in order; the first that fails calls Falla(message, field);
//  - ExisteRegistro: whether a row with the key of the fields exists (in modify mode, the
//    row being changed: a row gone meanwhile is said so and nothing is written);
//  - GrabaRegistro: adds the row (return key, key columns) or edits it, then sets the other
//    columns and cNumero "000000" (a database failure throws: the dialog shows it);
//  - LimpiaCampos: empties the fields for the next new row (bCargando is set).
// and names its caption, help context, duplicate-key message and the field that takes the
// focus after a new row is saved.
//
// The cycle:
//  - Load: hourglass, caption and help context, LlenarCombos, then CargaRegistro in modify
//    mode (CargarAlAbrir), with bCargando set; bCambio is False once loaded.
//  - Grabar: ValidaDatos; in modify mode GrabaRegistro and the dialog closes; in new mode a
//    row whose key exists gets the duplicate message, otherwise GrabaRegistro, LimpiaCampos
//    and the dialog stays open for the next row.
//  - Salir: closes at once when nothing was typed; otherwise asks "¿El formulario ha sido
//    modificado, desea guardar los cambios?" (Yes, No, Cancel). Yes saves as Grabar does,
//    duplicate test included, so another row with the same key is never overwritten; a
//    refused check or a duplicate keeps the dialog open as typed. Closing the window by its
//    frame runs Salir.
//  - Every field marks the dialog as changed (bCambio) when edited, except while the dialog
//    fills or clears its fields itself; Enter moves to the next field; nothing can be pasted
//    into the guarded fields and the user's clipboard is left alone.
class FrmRegistroDetalle : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmRegistroDetalle(QWidget* parent = nullptr);

    QString sRuc;
    uint8_t iAccion = 0; // 1 adds rows; any other value changes the row of the key members
    bool bHistorico = false;
    QString sCorrel;

    // 0 Grabar, 1 Salir.
    ui::ControlArray<ui::CommandButton> cmdAccion;

    bool bCambio = false;
    bool bCargando = false;

    void Grabar_Click();
    void Salir_Click();

protected:
    // Key filters of the text fields.
    enum class Filtro {
        Ninguno,
        Monto, // digits only (goUtil.FiltraNumero, no decimal point)
        Digitos, // upper-cased, then digits only
        NombrePersona, // upper-cased, then goUtil.ValidaCaracter(key, true)
        NombreEmpresa, // upper-cased, then goUtil.ValidaCaracter(key, false)
    };

    virtual QString Titulo() const = 0;
    virtual int Ayuda() const = 0;
    virtual QString MensajeDuplicado() const;
    virtual void LlenarCombos() { }
    // Modify mode (Grabar closes, no duplicate test): any action other than 1.
    bool ModoModificar() const { return iAccion != 1; }
    // Whether the load reads the row of the key members: by default in modify mode.
    virtual bool CargarAlAbrir() const { return ModoModificar(); }
    virtual void CargaRegistro() = 0;
    virtual bool ValidaDatos() = 0;
    virtual bool ExisteRegistro() = 0;
    virtual void GrabaRegistro() = 0;
    virtual void LimpiaCampos() = 0;
    // The field that takes the focus after a new row is saved (when enabled).
    virtual QWidget* PrimerCampo() const = 0;

    // Fields: Enter moves on, edits set bCambio, the filter drops refused keys, pasting is
    // blocked. A masked date field also says "La Fecha no es Válida." (focus back to it) as
    // soon as it is complete and is no date.
    void CampoTexto(ui::TextBox& caja, Filtro filtro, int largo);
    void CampoFecha(ui::MaskedEdit& fecha);
    void CampoCombo(ui::ComboBox& combo);
    // Creates the two commands (after the fields, so that they end the tab order).
    QWidget* Comandos();
    // A key field of a loaded row: disabled, with the button-face background.
    static void Clave(QWidget& campo);
    // Sets bCambio unless the dialog is filling its own fields.
    void MarcaCambio();
    // A refused check: the message (critical, the caption as title), focus on `campo`.
    bool Falla(const QString& mensaje, QWidget* campo = nullptr);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    // Validates and writes; false (dialog stays) on a refusal, a duplicate or a failure.
    bool Guardar(bool nuevo);
};

} // namespace assistants
