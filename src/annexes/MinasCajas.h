#pragma once

#include <QColor>
#include <QString>
#include <vector>

class QWidget;

namespace annexes::minas
{

// How a stored amount is shown when a row is loaded: as stored; its magnitude in
// parentheses; or a negative in parentheses and any other value with separators.
enum class Carga { Plano, Parentesis, ConSigno };
// The state of a box before any code runs.
enum class Inicio { Tecleada, Detalle, Calculada, Cerrada };

// One box of the mining annex window: its index, label, column of TMPF941MINERIA, load
// display, typing length, start state and side (the right-hand column).
struct CajaMinera {
    int indice;
    const char* etiqueta;
    const char* columna;
    Carga carga;
    int largo;
    Inicio inicio;
    bool derecha;
};

// The boxes in window order (left column top to bottom, then the right one).
const std::vector<CajaMinera>& Cajas();

const QString kFechaVacia = QStringLiteral("__/__/____");

// A stored text as the box shows it after a load.
QString Mostrar(Carga carga, const QString& texto);
// A box's text as its column stores it: the name as typed, the rate "##0.00", the other
// boxes as whole numbers in plain digits ("(1,500)" is "-1500"); an empty box gives "" (the
// window stores it as Null).
QString Guardar(int caja, const QString& texto);
// The value of an amount text: "(1,234)" is -1234, thousands separators allowed, "" is 0,
// rounded to whole units (halves away from zero); `patron` may keep decimals.
double ValorMonto(const QString& texto, const QString& patron = QStringLiteral("###########0"));

QColor ColorCian();
QColor ColorBoton();
void PintarFondo(QWidget& w, const QColor& c);

} // namespace annexes::minas
