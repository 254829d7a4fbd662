#pragma once

#include <QString>
#include <vector>

namespace hostprograms
{

// The result files of one run, written beside the files they replace and put in their
// place together at the end: a run that fails leaves the files of the last good run whole.
//
// Each file is written under a hidden name of its own in the folder of the file it stands
// for (".<name>.nuevo-<process>-<n>"), so the final rename never crosses a file system.
// Only a file declared whole (listo) is put in place; the others, and every file of a run
// that never reaches ponerEnLugar, are deleted when the object goes.
class ArchivosNuevos
{
public:
    ArchivosNuevos() = default;
    ~ArchivosNuevos();
    ArchivosNuevos(const ArchivosNuevos&) = delete;
    ArchivosNuevos& operator=(const ArchivosNuevos&) = delete;

    // Creates the empty file that stands for `destino` and returns its path; a file asked
    // for the same destino earlier is dropped. Throws basic::RuntimeError 76 when the folder
    // is missing, 75 when the file cannot be created.
    QString aparte(const QString& destino);
    // The file standing for `destino` is complete, or is to be dropped.
    void listo(const QString& destino);
    void descartar(const QString& destino);
    // The complete file standing for `destino`, or "" when there is none.
    QString escrito(const QString& destino) const;

    // Flushes each complete file to the disk and renames it over its destino (the existing
    // file of any case), in the order they were asked for; then the folders are flushed.
    // Throws basic::RuntimeError 75 naming the file that could not be put in place; the
    // files before it stay in place.
    void ponerEnLugar();

private:
    struct Archivo {
        QString destino; // as the caller named it
        QString aparte; // where it is written
        bool listo = false;
    };
    std::vector<Archivo>::iterator buscar(const QString& destino);

    std::vector<Archivo> m_archivos;
};

} // namespace hostprograms
