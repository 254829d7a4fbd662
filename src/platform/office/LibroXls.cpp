#include "platform/office/LibroXls.h"

#include "platform/basic/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <freexl.h>

namespace office
{

namespace
{

// Number of a column written in letters ("A" 1, "Z" 26, "AA" 27).
int NumeroColumna(const QString& letras)
{
    int n = 0;
    for (QChar c : letras)
        n = n * 26 + (c.toUpper().unicode() - 'A' + 1);
    return n;
}

[[noreturn]] void FallaLibro(const QString& ruta, int codigo)
{
    if (codigo == FREEXL_FILE_NOT_FOUND)
        throw basic::RuntimeError(53);
    throw basic::RuntimeError(
        1004, QStringLiteral("No se puede leer el libro %1").arg(QFileInfo(ruta).fileName()));
}

} // namespace

Rango Rango::Leer(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^([A-Za-z]{1,3})([0-9]{1,7}):([A-Za-z]{1,3})([0-9]{1,7})$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        throw basic::RuntimeError(5);
    Rango r { m.captured(2).toInt(), NumeroColumna(m.captured(1)), m.captured(4).toInt(), NumeroColumna(m.captured(3)) };
    if (r.filaInicial < 1 || r.filaFinal < r.filaInicial || r.columnaFinal < r.columnaInicial)
        throw basic::RuntimeError(5);
    return r;
}

LibroXls::LibroXls(const QString& ruta)
    : m_ruta(ruta)
{
    const QByteArray nativa = QFile::encodeName(ruta);
    int rc = freexl_open(nativa.constData(), &m_libro);
    if (rc != FREEXL_OK) {
        if (m_libro)
            freexl_close(m_libro);
        m_libro = nullptr;
        FallaLibro(ruta, rc);
    }
    unsigned clave = 0;
    unsigned hojas = 0;
    if (freexl_get_info(m_libro, FREEXL_BIFF_PASSWORD, &clave) != FREEXL_OK || clave == FREEXL_BIFF_OBFUSCATED
        || freexl_get_info(m_libro, FREEXL_BIFF_SHEET_COUNT, &hojas) != FREEXL_OK || hojas == 0
        || freexl_select_active_worksheet(m_libro, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(m_libro, &m_filas, &m_columnas) != FREEXL_OK) {
        freexl_close(m_libro);
        m_libro = nullptr;
        FallaLibro(ruta, FREEXL_UNKNOWN);
    }
}

LibroXls::~LibroXls()
{
    if (m_libro)
        freexl_close(m_libro);
}

Celdas LibroXls::LeerRango(const Rango& rango) const
{
    const int columnas = rango.columnaFinal - rango.columnaInicial + 1;
    Celdas celdas;
    celdas.reserve(rango.filaFinal - rango.filaInicial + 1);
    for (int f = rango.filaInicial; f <= rango.filaFinal; ++f) {
        std::vector<Celda> fila(columnas);
        if (static_cast<unsigned>(f) <= m_filas)
            for (int c = 0; c < columnas; ++c) {
                const int columna = rango.columnaInicial + c;
                if (columna <= m_columnas)
                    fila[c] = LeerCelda(f - 1, static_cast<unsigned short>(columna - 1));
            }
        celdas.push_back(std::move(fila));
    }
    return celdas;
}

Celda LibroXls::LeerCelda(unsigned fila, unsigned short columna) const
{
    FreeXL_CellValue v {};
    Celda celda;
    if (freexl_get_cell_value(m_libro, fila, columna, &v) != FREEXL_OK)
        FallaLibro(m_ruta, FREEXL_UNKNOWN);
    switch (v.type) {
    case FREEXL_CELL_INT:
        celda.tipo = TipoCelda::Numero;
        celda.numero = v.value.int_value;
        celda.texto = QString::number(v.value.int_value);
        break;
    case FREEXL_CELL_DOUBLE:
        celda.tipo = TipoCelda::Numero;
        celda.numero = v.value.double_value;
        celda.texto = TextoNumero(v.value.double_value);
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        celda.tipo = TipoCelda::Texto;
        celda.texto = QString::fromUtf8(v.value.text_value);
        break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        celda.tipo = TipoCelda::Fecha;
        celda.fecha = QDate::fromString(QString::fromLatin1(v.value.text_value).left(10), QStringLiteral("yyyy-MM-dd"));
        celda.texto = celda.fecha.toString(QStringLiteral("dd/MM/yyyy"));
        break;
    case FREEXL_CELL_TIME:
        celda.tipo = TipoCelda::Hora;
        celda.texto = QString::fromLatin1(v.value.text_value);
        break;
    default:
        break;
    }
    return celda;
}

QString TextoNumero(double valor)
{
    if (!std::isfinite(valor))
        return QString();
    if (valor == 0)
        return QStringLiteral("0");
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

} // namespace office
