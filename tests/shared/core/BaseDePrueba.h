#pragma once

#include "basic/Variant.h"
#include "jet/TableDef.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <initializer_list>

// A real database file in a temporary folder holding the host tables the shared services
// read (PARAM, CLAVES, ERROR, CONT, SPOOL, DET, HDET) and a few annex tables, installed
// as shared::db(), with gsPeriodo "2015", gsFormulario "0947" and gsUsuario "USR1".
// Text columns accept the empty text, as the host's tables do.
class BaseDePrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString rutaBase() const;
    static jet::FieldDef texto(const QString& nombre, int largo);
    static jet::FieldDef numero(const QString& nombre, int tipo);
    void tabla(const QString& nombre, std::initializer_list<jet::FieldDef> campos, const QStringList& clave = {});
    void insertar(const QString& tabla, const QList<basic::Variant>& valores);
    // A PARAM row; `funcion` is placed from position 1 and padded to `largo` characters.
    void param(const QString& numero, const QString& argumento, const QString& funcion, int largo = 0);
    // Writes text at 1-based positions of a blank text of `largo` characters.
    static QString posiciones(int largo, std::initializer_list<std::pair<int, QString>> piezas);

    QTemporaryDir dir;
};
