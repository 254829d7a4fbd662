#pragma once

// What every test program sets up around its tests (TestMain.cpp), and what the layers of the
// program add to it (tests/support/capas): the application object, test doubles for every
// window that would wait for a user, and the guards of the process's shared state.
//
// A guard notes a piece of shared state before each test and looks at it again after the test
// (its fixture already gone). A test that leaves it changed fails, named with what it left, and
// the guard puts the state back, so that the leftover fails only the test that left it and every
// test program passes as one process in any order (scripts/shuffle.sh).

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

namespace support
{

// After a test: what the test left changed (empty when nothing), once put back.
using Comprobacion = std::function<std::string()>;
// Before a test: notes the state and returns the check to run after it.
using Guardia = std::function<Comprobacion()>;
void RegistrarGuardia(Guardia guardia);

// Runs once the application exists, before the first test (installs the test doubles).
void RegistrarArranque(std::function<void()> arranque);

// A child process of a test: this test program started again with `variable` set (not empty)
// in its environment runs `hijo` instead of its tests, once every start-up above has run, and
// exits with what it returns.
void RegistrarHijo(const char* variable, std::function<int()> hijo);

// The application object the tests run in; the last one registered wins (QApplication when
// none is).
using FabricaAplicacion = std::function<std::unique_ptr<QApplication>(int& argc, char** argv)>;
void RegistrarAplicacion(FabricaAplicacion fabrica);

// While one lives, Qt's own modal dialogs (a QMessageBox, a QFileDialog, a QInputDialog, a
// QPrintDialog) may open: the test drives them itself. Without one such a dialog fails the
// test at once, named with its class and caption, and is closed.
class DialogosQtEsperados
{
public:
    DialogosQtEsperados();
    ~DialogosQtEsperados();
    DialogosQtEsperados(const DialogosQtEsperados&) = delete;
    DialogosQtEsperados& operator=(const DialogosQtEsperados&) = delete;

    static bool activos();
};

// Fails the running test (or the program, between tests) with `texto`.
void FallarPrueba(const std::string& texto);

} // namespace support
