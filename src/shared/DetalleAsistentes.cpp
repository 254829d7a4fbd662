#include "shared/DetalleAsistentes.h"

#include "basic/RuntimeError.h"

#include <vector>

namespace shared
{

namespace
{

// A table of texts that knows which cells it has handed out since it was last emptied: only
// those can hold a text, so emptying it clears them alone instead of walking every cell (the
// two detail tables have over 100,000).
struct Tabla {
    int fila0, filas, col0, cols;
    std::vector<QString> celdas = std::vector<QString>(size_t(filas) * size_t(cols));
    std::vector<bool> dada = std::vector<bool>(celdas.size());
    std::vector<size_t> dadas;

    QString& operator()(int i, int j)
    {
        if (i < fila0 || i >= fila0 + filas || j < col0 || j >= col0 + cols)
            throw basic::RuntimeError(9, QStringLiteral("Subscript out of range"));
        const size_t k = size_t(i - fila0) * size_t(cols) + size_t(j - col0);
        if (!dada[k]) {
            dada[k] = true;
            dadas.push_back(k);
        }
        return celdas[k];
    }
    void vaciar()
    {
        for (size_t k : dadas) {
            celdas[k].clear();
            dada[k] = false;
        }
        dadas.clear();
    }
};

Tabla& tabla1()
{
    static Tabla t { 473, 651 - 473 + 1, 430, 651 - 430 + 1 };
    return t;
}

Tabla& tabla2()
{
    static Tabla t { 461, 731 - 461 + 1, 464, 731 - 464 + 1 };
    return t;
}

Tabla& importa()
{
    static Tabla t { 0, 12, 0, 10 };
    return t;
}

} // namespace

QString& gaImporta(int fila, int columna)
{
    return importa()(fila, columna);
}

QString& gaDetalle1(int padre, int detalle)
{
    return tabla1()(padre, detalle);
}

QString& gaDetalle2(int padre, int detalle)
{
    return tabla2()(padre, detalle);
}

void BorrarDetalles()
{
    tabla1().vaciar();
    tabla2().vaciar();
}

} // namespace shared
