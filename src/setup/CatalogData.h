#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace setup {

// One PARAM catalogue entry as decsetup writes it. An entry is identified by Numero and
// Argumento; Funcion holds the entry's fields at fixed 1-based character positions.
struct FilaParam {
    QString numero;
    QString argumento;
    QString funcion;
    QString correlParam;
    bool soloActualizar = false; // update the entry when present, never insert it
};

// Entries written before the report catalogue: 996 (annex tables), 992, 845 and 880.
QList<FilaParam> FilasParamIniciales();

// Codes of catalogue 001 (districts) deleted before the districts are written.
QStringList DistritosBorrados();

// Entries written after those deletes, in the order of writing: 001 (with 031 after its
// fourth entry), 004, 404, 842, 918, 919, 926, 927, the description catalogues 861 to 860,
// 044, 847, 848, 856 and 600 to 605.
QList<FilaParam> FilasParamFinales();

// A text of `ancho` blanks with each field written left-aligned from its 1-based position.
// A field must fit inside the text.
QString CamposFijos(int ancho, std::initializer_list<std::pair<int, QString>> campos);

} // namespace setup
