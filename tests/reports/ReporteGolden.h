#pragma once

#include "ReporteFixture.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// A return written from a golden folder's entrada.txt into the workspace database, its
// report written by the print job, and the file compared byte for byte with reporte.PRN.
//
// entrada.txt, one instruction a line ("#" starts a comment, "~" is a Null value):
//   trabajo|razon=<name>|enviada=<correl>|control=<n>|orden=<n>  the job (all optional)
//   casillas|100=1500|870=1            box rows of the stored return (DET)
//   hcasillas|002|100=1500             box rows of a sent correlative (HDET)
//   TABLA|col=valor|...                one row of the return's key in TABLA (a sent
//                                      table takes its CORREL among the columns)
//   *N TABLA|col=v{n}|...              N rows; {n} becomes 001, 002, ... N
// Missing golden files fail; DEC_UPDATE_GOLDEN=1 writes them (review the diff).
class ReporteGolden : public ReporteFixture
{
protected:
    // Loads the case, runs the print job and returns the report file's bytes.
    QByteArray imprimir(const QString& caso);
    void compararConGolden(const QString& caso, const QByteArray& real);
    QString rutaReporte() const;

    // The business name of the job unless entrada.txt gives one.
    QString razonSocial = QStringLiteral("EMPRESA DE PRUEBA S.A.C.");

private:
    void instruccion(const QString& linea);
};

// A golden case folder's name as a test name ("anexos-completa" -> "anexos_completa").
inline std::string NombreDeCaso(const ::testing::TestParamInfo<const char*>& info)
{
    std::string n = info.param;
    for (char& c : n)
        if (c == '-')
            c = '_';
    return n;
}
