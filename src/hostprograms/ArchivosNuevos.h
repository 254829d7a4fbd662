#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace hostprograms
{

// The result files of one run, written beside the files they replace and put in their
// place together at the end: a run that fails leaves the files of the last good run whole.
//
// Each file is written under a hidden name of its own in the folder of the file it stands
// for (".<name>.nuevo-<program>-<process>-<n>"), so the final rename never crosses a file
// system and the files a killed run left can be told apart by program and process
// (QuitarArchivosDejados). Only a file declared whole (listo) is put in place; the others,
// and every file of a run that never reaches ponerEnLugar, are deleted when the object goes.
class ArchivosNuevos
{
public:
    explicit ArchivosNuevos(QString programa);
    ~ArchivosNuevos();
    ArchivosNuevos(const ArchivosNuevos&) = delete;
    ArchivosNuevos& operator=(const ArchivosNuevos&) = delete;

    // Creates the empty file that stands for `destino` and returns its path; a file asked
    // for the same destino earlier is dropped. Messages name the file by `nombre` ("el archivo
    // <destino>" when empty), so that a file put in place under another name is named as the user
    // will know it. Throws basic::RuntimeError 76 when the folder is missing, 75 when the file
    // cannot be created.
    QString aparte(const QString& destino, const QString& nombre = QString());
    // The file standing for `destino` written whole with `contenido` and declared complete.
    // Throws as aparte, and 75 when it cannot be written.
    void escribir(const QString& destino, const QByteArray& contenido);
    // The same with the content of the complete file standing for `origen`; also 75 when there
    // is none or it cannot be read.
    void copiar(const QString& origen, const QString& destino);
    // The file standing for `destino` is complete, or is to be dropped.
    void listo(const QString& destino);
    void descartar(const QString& destino);
    // The complete file standing for `destino`, or "" when there is none.
    QString escrito(const QString& destino) const;

    // The destinos of the complete files not put in place yet, in the order they were asked for.
    QStringList completos() const;

    // Flushes each complete file to the disk and renames it over its destino (the existing
    // file of any case), in the order they were asked for; then the folders of the files
    // renamed are flushed, whatever stopped the others. Throws basic::RuntimeError 75 naming
    // the file that could not be put in place (the files before it stay in place, the others
    // wait: completos()) and every folder that could not be flushed.
    void ponerEnLugar();
    // The destinos that the last ponerEnLugar() found an earlier file at (of any case), looked
    // at just before it put the files in place.
    QStringList existian() const { return m_existian; }
    // The same for the one file standing for `destino`, when it is complete; the others wait.
    void ponerEnLugar(const QString& destino);
    // Flushes every complete file to the disk now, so that putting them in place later is
    // renames alone. Throws basic::RuntimeError 75 naming the first that cannot be flushed.
    void bajarAlDisco();
    // The same for the complete file standing for `destino`; also 75 when there is none.
    void bajarAlDisco(const QString& destino);
    // Puts the complete file standing for `destino` in place under `nombre`, a file name known
    // only now, in the same folder; the folder is flushed. Returns the path it is at. Throws
    // basic::RuntimeError 75 as above or when the file cannot be renamed or the folder flushed.
    QString ponerEnLugarComo(const QString& destino, const QString& nombre);

private:
    struct Archivo {
        QString destino; // as the caller named it
        QString aparte; // where it is written
        QString nombre; // how messages name it
        bool listo = false;
        bool enDisco = false; // flushed since it was declared whole
    };
    std::vector<Archivo>::iterator buscar(const QString& destino);
    std::vector<Archivo>::iterator completo(const QString& destino);
    static void bajar(Archivo& a);
    // Renames the file over `final` and forgets it; returns what failed, "" when done.
    QString reemplazar(const Archivo& a, const QString& final);

    QString m_programa;
    std::vector<Archivo> m_archivos;
    QStringList m_existian;
};

// Flushes the entries of a folder to the disk, so that the files renamed into it or deleted from
// it stay so after a power cut. Returns what failed, worded for a message; "" when done.
QString GrabarCarpeta(const QString& carpeta);

// Deletes from each folder the files that runs of `programa` wrote beside their results and
// never put in place because they were killed: the hidden files of that program whose process
// no longer runs. The caller holds the program's single-instance lock, so no live run of its
// own is touched; a run of the same program under another lock (another user) is still running
// and keeps its files. Files that cannot be deleted are left for a later run.
void QuitarArchivosDejados(const QString& programa, const QStringList& carpetas);

} // namespace hostprograms
