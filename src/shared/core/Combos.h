#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace shared {

// The data side of the combo and grid fillers: the exact item texts that the widget
// fillers put into a combo (in order, no item data) and the value items of a grid
// column's value list. The widget fillers empty the combo first, except for
// ItemsComboParamOrden and ItemsComboFuncion, whose items are appended to what the combo
// holds; value items are always appended to the column's list. Queries read the open database with bound parameters; a
// database failure reaches the caller.

// The blank first item of the generic and document-type fillers: 75 blanks.
QString ItemEnBlanco();

// PARAM catalogue `numero`, description = `largo` characters of Funcion from `inicio`.
// Items: Argumento padded to 15, 5 blanks, the description (or, with `codigoAlFinal`,
// the description padded to 170 followed by Argumento). A description whose first 15
// characters are blank is shown as nothing. `excluir` lists codes left out (the
// callers' extra condition "and argumento <> 'x' ..."). Ordered by `columnaOrden`
// (1 the code, 2 the description).
QStringList ItemsComboParam(const QString& numero, const QStringList& excluir, int largo, int inicio,
                            bool codigoAlFinal, bool primeroEnBlanco, int columnaOrden);

// As above, the codes matching the Jet pattern (`*` any text, `?` one character);
// items: Argumento padded to 12, 5 blanks, the description.
QStringList ItemsComboParamLike(const QString& numero, const QString& patron, int largo, int inicio,
                                bool primeroEnBlanco, int columnaOrden);

// Every code of the catalogue ordered by code: Argumento, one blank, the description
// (always shown). No blank item.
QStringList ItemsComboParamOrden(const QString& numero, int largo, int inicio);

// The first item is the empty text. Rows whose Funcion, from `filtroInicio` for
// `filtroLargo` characters, equals `valor` (or, when both are 0, whose Funcion matches
// the Jet pattern `valor`). Items: Argumento padded to 2, 5 blanks, 22 characters of
// the description from its 6th (from its 1st for code "12"). An order column of 0
// becomes 2 and is written back.
QStringList ItemsComboFuncion(const QString& numero, const QString& valor, int inicio, int largo,
                              int filtroInicio, int filtroLargo, int& columnaOrden);

// Document types of catalogue 044 offered in the context whose flag position is
// given, ordered by display order, without "02" and "03" (and "07" for the Sin07
// variant). Each item is 73 characters: code (2), "  -  ", name padded to 60,
// maximum length (2), blank, content kind (1), blank, exact-length flag (1).
enum class VarianteTipoDoc { Normal, Sin07, Abreviado };
QStringList ItemsComboTipoDoc(int posicionFlag, bool primeroEnBlanco,
                              VarianteTipoDoc variante = VarianteTipoDoc::Normal);

// The type's name of a document-type item (characters 8-67, without the blanks that fill
// it), as the dialogs show it beside the list.
QString NombreItemTipoDoc(const QString& item);

// The item a selector ends on: -1 for an empty list; the first item whose trimmed
// first n characters (SeleccionarCombo) or the first n characters of its trimmed last
// 10 (SeleccionarComboDerecha) equal the trimmed value; the last item when none does.
// The widget side selects items 0..result one after another, raising each Click.
int IndiceSeleccionarCombo(const QStringList& items, const QString& valor, int n);
int IndiceSeleccionarComboDerecha(const QStringList& items, const QString& valor, int n);

// Drop-down width in pixels: average character width x (characters - 2), never less
// than 0 (0 leaves the list as wide as the combo).
int AnchoDesplegable(int anchoCaracter, int caracteres);

// One item of a grid column's value list: the stored value and the text shown.
struct ValorLista {
    basic::Variant valor;
    QString texto;
};

// Catalogue 044 by the numeric value of the code: value = that number, text = the
// short name (Funcion 32-42, untrimmed).
QList<ValorLista> ValoresTipoDocGrid();

// The distinct cod_ubigeo of the working table, ordered, but those in `omitir` (codes a list
// already names, never looked up): value = the code ("" for Null), text = TextoUbigeo of it.
// `tabla` must be a table of the database.
QList<ValorLista> ValoresUbigeoGrid(const QString& tabla, const QSet<QString>& omitir = {});

// Catalogue `numero` by the numeric value of the code: value = that number when
// `valorNumerico`, else Argumento as stored; text = Funcion from `inicio` for `largo`.
QList<ValorLista> ValoresParamGrid(const QString& numero, int inicio, int largo, bool valorNumerico);

} // namespace shared
