#pragma once

#include "platform/basic/Variant.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QFormLayout;
class QWidget;

namespace jet
{
class Recordset;
}

namespace ui
{
class ComboBox;
class CommandButton;
class Frame;
class MaskedEdit;
class TextBox;
} // namespace ui

namespace annexes
{

// The record dialog of an annex list: one modal window that adds or changes exactly one row of
// an annex working table (TMPF...) of the open return. Every record dialog of the return
// window's annex lists is a DialogoRegistro configured by its own table of fields.
//
// The opener (a list command, through shared::AbrirDetalle) sets sRuc, iAccion (1 new record,
// anything else modify), bHistorico, sCorrel and the dialog's key members, then shows it
// modally; nothing is returned.
//
// The cycle, which a dialog only configures:
//  - Form_Load: the dialog's own set-up (Preparar: combos, layout), then CargaRegistro when
//    CargaPedida() (a modify), then the help topic.
//  - CargaRegistro: reads the row of ClaveCargada() (return key + the key members), fills every
//    field bound to a column, and disables the key fields (button-face) whether or not found.
//  - CmdGrabar: ValidaDatos; a modify saves (GrabaRegistro), runs TrasGrabar(false) and closes;
//    a new record is refused with "Ya se registró el dato." when the dialog tests existence and
//    ExisteRegistro() finds ClaveCampos(), otherwise it saves, runs TrasGrabar(true), empties the
//    fields (LimpiaCampos) and stays open for the next record (focus to FocoNuevo() if enabled).
//  - CmdCancelar: closes at once when nothing was changed (or when the dialog leaves without the
//    question); otherwise asks its question, by default "¿El formulario ha sido modificado,
//    desea guardar los cambios?" (Yes/No/Cancel). Yes validates and runs the same duplicate
//    test as CmdGrabar before saving, so it never overwrites another row with the same key; No
//    closes; Cancel keeps everything.
//  - GrabaRegistro: upsert on the return key + the record's key (ClaveCampos() new,
//    ClaveCargada() modify): a new row gets the return key, Semana 0 where the table has it and
//    the key columns; then every field's column, the Fijos() and cNumero (CodigoControl,
//    "000000" unless the dialog computes it).
//  - LimpiaCampos: empties every field under bCargando and clears bModificado.
//
// Fields are declared with campo()/fecha()/combo() in the dialog's constructor, each with its
// kind: the kind decides the key filter (Enter moves on to the next field; amounts take digits,
// names are upper-cased and filtered by the utility component, ...), how the column is read
// into the field and how the field is written to the column. Every user change of a field marks
// the dialog as changed (bModificado), so no edit is lost without the question. Typed fields
// refuse every paste route without touching the user's clipboard. Values reach SQL only as
// bound parameters; the table name is the dialog's own constant.
//
// A new dialog: derive, declare the key members, call the constructor with its Config, declare
// its fields, and implement ClaveCargada, ClaveCampos, CargaPedida and ValidaDatos (use Falla()
// for a refused check); override Fijos, TrasGrabar, FocoNuevo or Preparar when it needs them.
// Register it in RegistrarAnexos.cpp under its name string.
class DialogoRegistro : public ui::Form
{
    Q_OBJECT
public:
    // Members set by the opener.
    QString sRuc;
    int16_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;

    ui::Frame* Marco = nullptr;
    ui::CommandButton* CmdGrabar = nullptr;
    ui::CommandButton* CmdCancelar = nullptr;

    bool Modificado() const { return bModificado; }

    // What a field holds and how it is read and written.
    enum class Tipo {
        Monto, // digits only; written as the leading number ("" -> "0") or formatted, see Escritura
        Nombre, // upper case, characters of a name or business name; trimmed on leaving
        NombrePersona, // a person's name: letters, digits, Ñ, blanks
        NumeroDocumento, // upper case; digits only when the chosen document type is numeric
        Codigo, // upper case letters, digits and "-"
        Fecha, // dd/mm/yyyy masked; Null when empty; a complete invalid date is refused at once
        ComboCodigo, // a list whose item begins with its two-character code
        ComboDerecha, // a list whose item ends with its code (last ten characters)
        Propio, // the dialog filters the keys itself
    };
    enum class Escritura {
        Texto, // trimmed text
        NumeroInicial, // the leading number of the text without blanks; "" gives "0"
        FormatoEntero, // "###########0"; "" stays ""
    };

protected:
    struct Config {
        QString tabla; // working table (a constant of the dialog, never data)
        QString caption;
        QString marco; // caption of the frame around the fields
        QString grabar; // caption of CmdGrabar
        QString salir = QStringLiteral("&Salir");
        int ayuda = 0; // help context number
        bool existencia = true; // a new record is refused when its key is stored
        bool preguntaSalir = true; // CmdCancelar asks when something was changed
        QString pregunta = QString::fromUtf8("¿El formulario ha sido modificado, desea guardar los cambios?");
    };
    using Clave = QList<std::pair<QString, basic::Variant>>;

    explicit DialogoRegistro(Config config, QWidget* parent = nullptr);

    // Field declarations (in tab order). `columna` may be empty for a field not stored.
    ui::TextBox* campo(const QString& nombre, const QString& etiqueta, Tipo tipo, const QString& columna,
        int largo, Escritura escritura = Escritura::Texto, bool clave = false);
    ui::MaskedEdit* fecha(const QString& nombre, const QString& etiqueta, const QString& columna,
        bool clave = false, const QString& mensaje = QString());
    ui::ComboBox* combo(const QString& nombre, const QString& etiqueta, Tipo tipo, const QString& columna,
        bool clave = false);
    // A document-type combo (PARAM 044 with flag position 89, widened to 40 characters): the
    // number field takes the type's length and is emptied when a type is chosen.
    void tipoDocumento(ui::ComboBox* tipo, ui::TextBox* numero, ui::TextBox* descripcion = nullptr);
    // The option of a Nombre field's character check (true: a person's name).
    void opcionNombre(ui::TextBox* t, bool persona);

    // The dialog's own part of the cycle.
    virtual Clave ClaveCargada() const = 0;
    virtual Clave ClaveCampos() const = 0;
    virtual bool CargaPedida() const = 0;
    virtual bool ValidaDatos() = 0;
    virtual Clave Fijos() const { return {}; }
    virtual void TrasGrabar(bool nuevo) { (void)nuevo; }
    virtual QWidget* FocoNuevo() const { return nullptr; }
    virtual void Preparar() { }
    // The row control code written last into cNumero, with every other column of the row
    // already set: "000000" unless the dialog computes it.
    virtual QString CodigoControl(jet::Recordset& fila) const;

    // A refused check: the message (error icon, caption as title), focus to `foco`; false.
    bool Falla(const QString& mensaje, QWidget* foco);
    // The window that opened this dialog (for the few dialogs that refresh its lists).
    QWidget* Abridor() const { return m_abridor; }
    // The opener's data control `nombre` refreshed, and its grid `grilla` repainted.
    void RefrescarLista(const QString& dta, const QString& grilla = QString()) const;

    void Form_Load() override;

public:
    void CargaRegistro();
    void GrabaRegistro();
    bool ExisteRegistro() const;
    void LimpiaCampos();
    void CmdGrabar_Click();
    void CmdCancelar_Click();

protected:
    bool bCargando = false;
    bool bModificado = false;

private:
    struct Campo {
        QWidget* control;
        Tipo tipo;
        QString columna;
        Escritura escritura;
        bool clave;
        bool persona = false;
        ui::ComboBox* tipoDoc = nullptr; // the document-type combo of a number field
        QString mensajeFecha;
    };
    Campo& registrar(QWidget* w, const QString& etiqueta, Campo c);
    void teclas(Campo& c);
    void cambio(const Campo& c);
    void Llenar(const Campo& c, const basic::Variant& v);
    basic::Variant Valor(const Campo& c) const;
    // ValidaDatos and the duplicate test of a new record; true when the row may be written.
    bool PuedeGrabar();
    bool ImportesCaben();

    Config m_config;
    std::vector<Campo> m_campos;
    QFormLayout* m_filas = nullptr;
    QPointer<QWidget> m_abridor;
    bool m_llenando = false; // code is writing the fields: not a user change
};

} // namespace annexes
