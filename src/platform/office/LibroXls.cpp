#include "platform/office/LibroXls.h"

#include "platform/basic/RuntimeError.h"
#include "platform/office/HojaBiff.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace office
{

namespace
{

// How often (ms) the caller's wait runs while the child reads.
constexpr int kIntervaloEspera = 50;
// How long (ms) an ended child is waited for before a thread is left to wait for it.
constexpr int kEsperaFin = 2000;

// Number of a column written in letters ("A" 1, "Z" 26, "AA" 27).
int NumeroColumna(const QString& letras)
{
    int n = 0;
    for (QChar c : letras)
        n = n * 26 + (c.toUpper().unicode() - 'A' + 1);
    return n;
}

// --- The child's side: FreeXL and plain bytes only (no Qt after the fork). ---

void Agregar(std::string& salida, const void* datos, size_t largo)
{
    salida.append(static_cast<const char*>(datos), largo);
}

template <typename T>
void Agregar(std::string& salida, T valor)
{
    Agregar(salida, &valor, sizeof valor);
}

// One cell of the first worksheet (row and column from 0); false when it cannot be read.
using FuenteCeldas = std::function<bool(unsigned fila, unsigned columna, CeldaBiff& celda)>;

// The message the child sends: a status (0, or the error number), the rows and columns of the
// range, then each cell of the range row by row as its FreeXL type, its number and its text.
// False when a cell cannot be read.
bool Mensaje(const FuenteCeldas& celda, unsigned filasUsadas, const Rango& rango, bool soloUsadas, std::string& salida)
{
    int filaFinal = rango.filaFinal;
    if (soloUsadas)
        filaFinal = std::max(rango.filaInicial, std::min(filaFinal, static_cast<int>(filasUsadas)));
    salida.clear();
    Agregar(salida, int32_t(0));
    Agregar(salida, int32_t(filaFinal - rango.filaInicial + 1));
    Agregar(salida, int32_t(rango.columnaFinal - rango.columnaInicial + 1));
    for (int f = rango.filaInicial; f <= filaFinal; ++f)
        for (int c = rango.columnaInicial; c <= rango.columnaFinal; ++c) {
            CeldaBiff v;
            v.tipo = FREEXL_CELL_NULL;
            if (!celda(unsigned(f - 1), unsigned(c - 1), v))
                return false;
            const auto largo = static_cast<uint32_t>(v.texto.size());
            Agregar(salida, v.tipo);
            Agregar(salida, v.numero);
            Agregar(salida, largo);
            Agregar(salida, v.texto.data(), largo);
        }
    return true;
}

// The cells the own reader found; a cell it did not find is empty.
FuenteCeldas CeldasPropias(const HojaBiff& hoja)
{
    return [&hoja](unsigned f, unsigned c, CeldaBiff& out) {
        if (const auto t = hoja.celdas.find({ f, c }); t != hoja.celdas.end())
            out = t->second;
        return true;
    };
}

// The message of a read that failed: its error number alone.
std::string Falla(int32_t numero)
{
    std::string salida;
    Agregar(salida, numero);
    return salida;
}

// The workbook read by FreeXL; where FreeXL cannot read it, by this program's own reader, which
// also gives the shared texts that FreeXL reads cut short (HojaBiff.h).
std::string LeerConFreexl(const char* ruta, const Rango& rango, bool soloUsadas)
{
    std::string salida;
    const auto bytes = LeerBytes(ruta);
    const std::optional<HojaBiff> propia = bytes ? LeerHojaBiff(*bytes) : std::nullopt;
    const void* libro = nullptr;
    const int rc = freexl_open(ruta, &libro);
    if (rc == FREEXL_FILE_NOT_FOUND)
        return Falla(53);
    unsigned clave = 0;
    unsigned hojas = 0;
    unsigned filas = 0;
    unsigned short columnas = 0;
    const bool conFreexl = rc == FREEXL_OK && freexl_get_info(libro, FREEXL_BIFF_PASSWORD, &clave) == FREEXL_OK
        && freexl_get_info(libro, FREEXL_BIFF_SHEET_COUNT, &hojas) == FREEXL_OK && hojas > 0
        && freexl_select_active_worksheet(libro, 0) == FREEXL_OK
        && freexl_worksheet_dimensions(libro, &filas, &columnas) == FREEXL_OK;
    if (clave == FREEXL_BIFF_OBFUSCATED)
        return Falla(1004);
    if (conFreexl) {
        const FuenteCeldas celda = [&](unsigned f, unsigned c, CeldaBiff& out) {
            FreeXL_CellValue v {};
            v.type = FREEXL_CELL_NULL;
            if (f < filas && c < columnas
                && freexl_get_cell_value(libro, f, static_cast<unsigned short>(c), &v) != FREEXL_OK)
                return false;
            out.tipo = v.type;
            if (v.type == FREEXL_CELL_INT)
                out.numero = v.value.int_value;
            else if (v.type == FREEXL_CELL_DOUBLE)
                out.numero = v.value.double_value;
            else if (v.type != FREEXL_CELL_NULL && v.value.text_value)
                out.texto = v.value.text_value;
            if (v.type == FREEXL_CELL_SST_TEXT && propia)
                if (const auto t = propia->celdas.find({ f, c });
                    t != propia->celdas.end() && t->second.tipo == FREEXL_CELL_SST_TEXT)
                    out.texto = t->second.texto;
            return true;
        };
        if (Mensaje(celda, filas, rango, soloUsadas, salida))
            return salida;
    }
    if (propia && Mensaje(CeldasPropias(*propia), propia->filas, rango, soloUsadas, salida))
        return salida;
    return Falla(1004);
}

// The workbook read by this program's own reader alone: what is left when FreeXL has ended its
// process (some valid workbooks with long shared texts make it fault as it opens them).
std::string LeerConPropio(const char* ruta, const Rango& rango, bool soloUsadas)
{
    std::string salida;
    const auto bytes = LeerBytes(ruta);
    if (!bytes)
        return Falla(errno == ENOENT ? 53 : 1004);
    const std::optional<HojaBiff> propia = LeerHojaBiff(*bytes);
    if (propia && Mensaje(CeldasPropias(*propia), propia->filas, rango, soloUsadas, salida))
        return salida;
    return Falla(1004);
}

bool EscribirTodo(int fd, const std::string& datos)
{
    size_t hecho = 0;
    while (hecho < datos.size()) {
        const ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hecho += static_cast<size_t>(n);
    }
    return true;
}

// --- The parent's side. ---

[[noreturn]] void FallaLibro(const QString& ruta, int numero)
{
    if (numero == 53)
        throw basic::RuntimeError(53);
    throw basic::RuntimeError(
        1004, QStringLiteral("No se puede leer el libro %1").arg(QFileInfo(ruta).fileName()));
}

[[noreturn]] void FallaPlazo(const QString& ruta, int segundos)
{
    throw basic::RuntimeError(1004,
        QStringLiteral("No se pudo leer el libro %1 a tiempo: su lectura no respondió en %2 segundos")
            .arg(QFileInfo(ruta).fileName())
            .arg(segundos));
}

enum class FinLectura { Completa, Fallida, Plazo, Detenida };

// Reads all the child writes until it closes its end, the deadline passes or the caller's wait
// answers false.
FinLectura LeerTodo(int fd, QByteArray& datos, const QDeadlineTimer& plazo, const LibroXls::Espera& esperando)
{
    char bloque[65536];
    QDeadlineTimer proxima(kIntervaloEspera);
    for (;;) {
        if (esperando && proxima.hasExpired()) {
            if (!esperando())
                return FinLectura::Detenida;
            proxima.setRemainingTime(kIntervaloEspera);
        }
        if (plazo.hasExpired())
            return FinLectura::Plazo;
        const qint64 espera = std::min(plazo.remainingTime(), esperando ? proxima.remainingTime() : plazo.remainingTime());
        pollfd p { fd, POLLIN, 0 };
        const int listo = ::poll(&p, 1, static_cast<int>(std::max<qint64>(0, espera)));
        if (listo < 0 && errno == EINTR)
            continue;
        if (listo < 0)
            return FinLectura::Fallida;
        if (listo == 0)
            continue;
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FinLectura::Fallida;
        if (n == 0)
            return FinLectura::Completa;
        datos.append(bloque, n);
    }
}

// Waits for the child to end; a child that the system cannot end at once (stuck in a read of a
// folder that does not answer) is left to a thread that waits for it, so it never stays behind
// unreaped and the caller is not held up.
int Esperar(pid_t hijo)
{
    int estado = 0;
    const QDeadlineTimer limite(kEsperaFin);
    for (;;) {
        const pid_t r = ::waitpid(hijo, &estado, WNOHANG);
        if (r == hijo || (r < 0 && errno != EINTR))
            return estado;
        if (limite.hasExpired())
            break;
        ::usleep(2000);
    }
    std::thread([hijo] {
        int e = 0;
        while (::waitpid(hijo, &e, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return -1;
}

struct Lectura {
    FinLectura fin = FinLectura::Fallida;
    bool terminoBien = false; // the process exited by itself with status 0
    QByteArray datos;
};

// Runs `leer` in a child process and takes the message it writes. However the read ends, the
// child has ended and been waited for.
Lectura LeerEnProceso(const std::function<std::string()>& leer, const QDeadlineTimer& plazo,
    const LibroXls::Espera& esperando, const QString& ruta)
{
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0)
        FallaLibro(ruta, 1004);
    const pid_t padre = ::getpid();
    const pid_t hijo = ::fork();
    if (hijo < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        FallaLibro(ruta, 1004);
    }
    if (hijo == 0) {
        // The child ends with the program, should the program end first.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != padre)
            ::_exit(1);
        ::close(tubo[0]);
        const bool ok = EscribirTodo(tubo[1], leer());
        ::_exit(ok ? 0 : 1);
    }
    ::close(tubo[1]);
    Lectura lectura;
    lectura.fin = LeerTodo(tubo[0], lectura.datos, plazo, esperando);
    ::close(tubo[0]);
    if (lectura.fin != FinLectura::Completa)
        ::kill(hijo, SIGKILL);
    const int estado = Esperar(hijo);
    lectura.terminoBien = estado >= 0 && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return lectura;
}

class Lector
{
public:
    Lector(const QByteArray& datos, const QString& ruta)
        : m_datos(datos)
        , m_ruta(ruta)
    {
    }
    template <typename T>
    T valor()
    {
        T v {};
        if (m_pos + qsizetype(sizeof v) > m_datos.size())
            FallaLibro(m_ruta, 1004);
        std::memcpy(&v, m_datos.constData() + m_pos, sizeof v);
        m_pos += sizeof v;
        return v;
    }
    QByteArray bytes(uint32_t largo)
    {
        if (qsizetype(largo) > m_datos.size() - m_pos)
            FallaLibro(m_ruta, 1004);
        const QByteArray b = m_datos.mid(m_pos, largo);
        m_pos += largo;
        return b;
    }

private:
    const QByteArray& m_datos;
    const QString& m_ruta;
    qsizetype m_pos = 0;
};

} // namespace

Celda DecodificarCelda(unsigned char tipo, double numero, const QByteArray& texto)
{
    Celda celda;
    switch (tipo) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE:
        celda.tipo = TipoCelda::Numero;
        celda.numero = numero;
        celda.texto = TextoNumero(numero);
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        celda.tipo = TipoCelda::Texto;
        celda.texto = QString::fromUtf8(texto);
        break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        celda.tipo = TipoCelda::Fecha;
        celda.fecha = QDate::fromString(QString::fromLatin1(texto.left(10)), QStringLiteral("yyyy-MM-dd"));
        celda.texto = celda.fecha.toString(QStringLiteral("dd/MM/yyyy"));
        break;
    case FREEXL_CELL_TIME:
        celda.tipo = TipoCelda::Hora;
        celda.texto = QString::fromLatin1(texto);
        break;
    default:
        break;
    }
    return celda;
}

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

LibroXls::LibroXls(const QString& ruta, int segundosPlazo)
    : m_ruta(ruta)
    , m_segundosPlazo(segundosPlazo)
{
}

Celdas LibroXls::LeerRango(const Rango& rango, bool soloUsadas, const Espera& esperando) const
{
    const QByteArray nativa = QFile::encodeName(m_ruta);
    const char* ruta = nativa.constData();
    const QDeadlineTimer plazo(m_segundosPlazo * 1000LL);
    Lectura lectura
        = LeerEnProceso([&] { return LeerConFreexl(ruta, rango, soloUsadas); }, plazo, esperando, m_ruta);
    // A process that ended without finishing its message (FreeXL faulted): the own reader alone.
    if (lectura.fin == FinLectura::Completa && !lectura.terminoBien)
        lectura
            = LeerEnProceso([&] { return LeerConPropio(ruta, rango, soloUsadas); }, plazo, esperando, m_ruta);
    if (lectura.fin == FinLectura::Detenida)
        throw LecturaDetenida {};
    if (lectura.fin == FinLectura::Plazo)
        FallaPlazo(m_ruta, m_segundosPlazo);
    if (lectura.fin != FinLectura::Completa || !lectura.terminoBien)
        FallaLibro(m_ruta, 1004);
    return DecodificarCeldas(lectura.datos, m_ruta);
}

Celdas DecodificarCeldas(const QByteArray& mensaje, const QString& ruta)
{
    Lector lector(mensaje, ruta);
    const auto numero = lector.valor<int32_t>();
    if (numero != 0)
        FallaLibro(ruta, numero);
    const auto filas = lector.valor<int32_t>();
    const auto columnas = lector.valor<int32_t>();
    // Each cell takes at least its type, number and length.
    constexpr qsizetype kMinimoCelda = 1 + sizeof(double) + sizeof(uint32_t);
    if (filas < 0 || columnas < 1 || filas > mensaje.size() / kMinimoCelda / columnas)
        FallaLibro(ruta, 1004);
    Celdas celdas;
    celdas.reserve(filas);
    for (int f = 0; f < filas; ++f) {
        std::vector<Celda> fila;
        fila.reserve(columnas);
        for (int c = 0; c < columnas; ++c) {
            const auto tipo = lector.valor<unsigned char>();
            const auto valor = lector.valor<double>();
            const auto largo = lector.valor<uint32_t>();
            fila.push_back(DecodificarCelda(tipo, valor, lector.bytes(largo)));
        }
        celdas.push_back(std::move(fila));
    }
    return celdas;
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
