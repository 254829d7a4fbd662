#include "platform/office/HojaBiff.h"

#include <freexl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace office
{

namespace
{

using BytesArchivo = std::vector<unsigned char>;

// The file does not hold what this reader follows.
struct Malformado {
};

uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const unsigned char* p) { return U16(p) | static_cast<uint32_t>(U16(p + 2)) << 16; }

uint32_t U32En(const BytesArchivo& d, size_t pos)
{
    if (pos + 4 > d.size())
        throw Malformado {};
    return U32(d.data() + pos);
}

// --- The compound file that holds the workbook's stream. ---

constexpr uint32_t kFinCadena = 0xFFFFFFFE;
constexpr uint32_t kLibre = 0xFFFFFFFF;

class Compuesto
{
public:
    explicit Compuesto(const BytesArchivo& d)
        : m_d(d)
    {
        static const unsigned char firma[] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
        if (d.size() < 512 || !std::equal(std::begin(firma), std::end(firma), d.begin()))
            throw Malformado {};
        const unsigned desplazamiento = U16(d.data() + 0x1E);
        const unsigned desplazamientoMini = U16(d.data() + 0x20);
        if (desplazamiento < 9 || desplazamiento > 16 || desplazamientoMini > desplazamiento)
            throw Malformado {};
        m_sector = size_t(1) << desplazamiento;
        m_mini = size_t(1) << desplazamientoMini;
        m_corte = U32En(d, 0x38);
        LeerFat();
    }

    // The stream of the directory entry named `nombre` (ASCII), read whole.
    BytesArchivo Flujo(const char* nombre) const
    {
        const BytesArchivo dir = Cadena(U32En(m_d, 0x30), m_fat, m_sector, m_d, 0);
        if (dir.size() < 128)
            throw Malformado {};
        const std::string buscado = nombre;
        for (size_t e = 0; e + 128 <= dir.size(); e += 128) {
            const unsigned char* p = dir.data() + e;
            const size_t largo = U16(p + 0x40);
            if (p[0x42] != 2 || largo != 2 * (buscado.size() + 1))
                continue;
            bool igual = true;
            for (size_t i = 0; i < buscado.size() && igual; ++i)
                igual = U16(p + 2 * i) < 128 && std::tolower(U16(p + 2 * i)) == std::tolower(buscado[i]);
            if (!igual)
                continue;
            const uint32_t inicio = U32(p + 0x74);
            const uint32_t tamano = U32(p + 0x78);
            if (tamano >= m_corte)
                return Cadena(inicio, m_fat, m_sector, m_d, tamano);
            // A small stream lives in the mini stream, which the root entry holds.
            const unsigned char* raiz = dir.data();
            const BytesArchivo mini = Cadena(U32(raiz + 0x74), m_fat, m_sector, m_d, U32(raiz + 0x78));
            const BytesArchivo bytesMiniFat = Cadena(U32En(m_d, 0x3C), m_fat, m_sector, m_d, 0);
            std::vector<uint32_t> miniFat;
            for (size_t i = 0; i + 4 <= bytesMiniFat.size(); i += 4)
                miniFat.push_back(U32(bytesMiniFat.data() + i));
            return Cadena(inicio, miniFat, m_mini, mini, tamano, 0);
        }
        throw Malformado {};
    }

private:
    void LeerFat()
    {
        std::vector<uint32_t> sectoresFat;
        const uint32_t cuantos = U32En(m_d, 0x2C);
        for (size_t i = 0; i < 109 && sectoresFat.size() < cuantos; ++i)
            sectoresFat.push_back(U32En(m_d, 0x4C + 4 * i));
        // The rest of the list of FAT sectors runs on in a chain of its own sectors.
        uint32_t sig = U32En(m_d, 0x44);
        for (size_t vueltas = 0; sectoresFat.size() < cuantos && sig != kFinCadena && sig != kLibre; ++vueltas) {
            if (vueltas > m_d.size() / m_sector)
                throw Malformado {};
            const size_t base = (size_t(sig) + 1) * m_sector;
            for (size_t i = 0; i + 1 < m_sector / 4 && sectoresFat.size() < cuantos; ++i)
                sectoresFat.push_back(U32En(m_d, base + 4 * i));
            sig = U32En(m_d, base + m_sector - 4);
        }
        for (uint32_t s : sectoresFat) {
            const size_t base = (size_t(s) + 1) * m_sector;
            for (size_t i = 0; i < m_sector / 4; ++i)
                m_fat.push_back(U32En(m_d, base + 4 * i));
        }
    }

    // The bytes of the chain that starts at `inicio` in `fat`, each link `tamanoSector` bytes of
    // `datos` (sector n at n + `cabecera` sectors from the start); `tamano` bytes, or all when 0.
    static BytesArchivo Cadena(uint32_t inicio, const std::vector<uint32_t>& fat, size_t tamanoSector, const BytesArchivo& datos,
        uint32_t tamano, size_t cabecera = 1)
    {
        BytesArchivo out;
        for (uint32_t s = inicio; s != kFinCadena && s != kLibre;) {
            if (s >= fat.size() || out.size() > datos.size())
                throw Malformado {};
            const size_t base = (size_t(s) + cabecera) * tamanoSector;
            if (base + tamanoSector > datos.size()) {
                if (base >= datos.size())
                    throw Malformado {};
                out.insert(out.end(), datos.begin() + base, datos.end());
            } else {
                out.insert(out.end(), datos.begin() + base, datos.begin() + base + tamanoSector);
            }
            if (tamano != 0 && out.size() >= tamano)
                break;
            s = fat[s];
        }
        if (tamano != 0) {
            if (out.size() < tamano)
                throw Malformado {};
            out.resize(tamano);
        }
        return out;
    }

    const BytesArchivo& m_d;
    size_t m_sector = 512;
    size_t m_mini = 64;
    uint32_t m_corte = 4096;
    std::vector<uint32_t> m_fat;
};

// --- The workbook's records. ---

constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kClave = 0x002F; // the workbook is encrypted
constexpr uint16_t kHoja = 0x0085;
constexpr uint16_t kTextos = 0x00FC;
constexpr uint16_t kSigue = 0x003C;
constexpr uint16_t kCeldaTexto = 0x00FD;

struct Registro {
    uint16_t tipo;
    const unsigned char* datos;
    size_t largo;
};

// The records from `pos` to the substream's end.
std::vector<Registro> RegistrosHasta(const BytesArchivo& flujo, size_t pos)
{
    std::vector<Registro> out;
    while (pos + 4 <= flujo.size()) {
        const uint16_t tipo = U16(flujo.data() + pos);
        const size_t largo = U16(flujo.data() + pos + 2);
        if (pos + 4 + largo > flujo.size())
            throw Malformado {};
        out.push_back({ tipo, flujo.data() + pos + 4, largo });
        pos += 4 + largo;
        if (tipo == kEof)
            return out;
    }
    throw Malformado {};
}

// Reads the shared-text table across its record and the records that continue it. A text's
// characters that run into the next record go on after one byte that says again whether they
// are 8 or 16 bits wide.
class LectorTextos
{
public:
    explicit LectorTextos(std::vector<Registro> partes)
        : m_partes(std::move(partes))
    {
    }
    unsigned char Byte()
    {
        Siguiente();
        return m_partes[m_i].datos[m_p++];
    }
    uint16_t U16() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    uint32_t U32() { return U16() | static_cast<uint32_t>(U16()) << 16; }
    void Saltar(size_t n)
    {
        while (n > 0) {
            Siguiente();
            const size_t k = std::min(n, m_partes[m_i].largo - m_p);
            m_p += k;
            n -= k;
        }
    }
    // A text as the file writes it: its length, its flags, maybe the counts of its formatting
    // runs and of its extra bytes, its characters, then those runs and bytes.
    std::string TextoCompleto()
    {
        const uint16_t caracteres = U16();
        const unsigned char marcas = Byte();
        const size_t tramos = marcas & 0x08 ? U16() : 0;
        const size_t extra = marcas & 0x04 ? U32() : 0;
        std::string t = Texto(caracteres, marcas & 0x01);
        Saltar(4 * tramos + extra);
        return t;
    }

    std::string Texto(size_t caracteres, bool anchos)
    {
        std::u16string t;
        while (caracteres > 0) {
            if (m_p == m_partes[m_i].largo) {
                if (++m_i >= m_partes.size() || m_partes[m_i].largo == 0)
                    throw Malformado {};
                m_p = 0;
                anchos = m_partes[m_i].datos[m_p++] & 1;
                continue;
            }
            const size_t ancho = anchos ? 2 : 1;
            const size_t hay = (m_partes[m_i].largo - m_p) / ancho;
            if (hay == 0)
                throw Malformado {};
            const size_t k = std::min(caracteres, hay);
            for (size_t i = 0; i < k; ++i) {
                const unsigned char* c = m_partes[m_i].datos + m_p + i * ancho;
                t.push_back(anchos ? static_cast<char16_t>(c[0] | c[1] << 8) : static_cast<char16_t>(c[0]));
            }
            m_p += k * ancho;
            caracteres -= k;
        }
        return Utf8(t);
    }

private:
    void Siguiente()
    {
        while (m_i < m_partes.size() && m_p == m_partes[m_i].largo) {
            ++m_i;
            m_p = 0;
        }
        if (m_i >= m_partes.size())
            throw Malformado {};
    }
    static std::string Utf8(const std::u16string& t)
    {
        std::string out;
        for (size_t i = 0; i < t.size(); ++i) {
            char32_t c = t[i];
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] < 0xE000)
                c = 0x10000 + ((c - 0xD800) << 10) + (t[++i] - 0xDC00);
            else if (c >= 0xD800 && c < 0xE000)
                c = 0xFFFD;
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | c >> 6);
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out += static_cast<char>(0xE0 | c >> 12);
                out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | c >> 18);
                out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
                out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }

    std::vector<Registro> m_partes;
    size_t m_i = 0;
    size_t m_p = 0;
};

std::vector<std::string> TablaTextos(std::vector<Registro> partes)
{
    LectorTextos l(std::move(partes));
    l.U32(); // the texts the workbook uses
    const uint32_t unicos = l.U32();
    std::vector<std::string> textos;
    for (uint32_t i = 0; i < unicos; ++i)
        textos.push_back(l.TextoCompleto());
    return textos;
}

// --- Numbers and dates. ---

// A number kept in 30 bits: an integer or the top of a double, maybe divided by 100.
double NumeroRk(uint32_t rk)
{
    double v;
    if (rk & 0x02) {
        v = static_cast<double>(static_cast<int32_t>(rk) >> 2);
    } else {
        const uint64_t bits = static_cast<uint64_t>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 0x01 ? v / 100 : v;
}

enum class Fechas { No, Fecha, FechaHora, Hora };

// What a number format shows: a date, a date and time, a time, or a plain number. Built-in
// formats by their number; a format of the workbook by its codes outside quotes, brackets and
// escaped characters.
Fechas FormatoFecha(uint16_t numero, const std::map<uint16_t, std::string>& formatos)
{
    if ((numero >= 14 && numero <= 17) || (numero >= 27 && numero <= 31) || (numero >= 34 && numero <= 36)
        || (numero >= 50 && numero <= 58))
        return Fechas::Fecha;
    if (numero == 22)
        return Fechas::FechaHora;
    if ((numero >= 18 && numero <= 21) || (numero >= 32 && numero <= 33) || (numero >= 45 && numero <= 47))
        return Fechas::Hora;
    const auto f = formatos.find(numero);
    if (f == formatos.end())
        return Fechas::No;
    bool fecha = false;
    bool hora = false;
    bool mes = false;
    const std::string& t = f->second;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
        if (c == '"') {
            while (++i < t.size() && t[i] != '"') {
            }
        } else if (c == '[') {
            while (++i < t.size() && t[i] != ']') {
            }
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == ';') {
            break;
        } else if (c == 'y' || c == 'd') {
            fecha = true;
        } else if (c == 'h' || c == 's') {
            hora = true;
        } else if (c == 'm') {
            mes = true;
        }
    }
    fecha = fecha || (mes && !hora);
    if (fecha)
        return hora ? Fechas::FechaHora : Fechas::Fecha;
    return hora ? Fechas::Hora : Fechas::No;
}

std::string Dos(int n)
{
    return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10);
}

// The text of a date serial (days from 30 December 1899; with `en1904`, from 1 January 1904).
std::string TextoFecha(double serial, bool en1904, Fechas cual)
{
    long dias = static_cast<long>(std::floor(serial));
    long segundos = std::lround((serial - std::floor(serial)) * 86400);
    if (segundos >= 86400) {
        ++dias;
        segundos -= 86400;
    }
    if (en1904)
        dias += 1462;
    else if (dias < 61)
        ++dias; // the spreadsheet's own 29 February 1900 sits before the 1 March that follows
    // Days from 1 January 1970, then the civil date.
    long z = dias - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long anio = yoe + era * 400 + (mes <= 2 ? 1 : 0);
    const std::string hora = Dos(int(segundos / 3600)) + ':' + Dos(int(segundos / 60 % 60)) + ':' + Dos(int(segundos % 60));
    if (cual == Fechas::Hora)
        return hora;
    const std::string fecha = std::to_string(anio) + '-' + Dos(mes) + '-' + Dos(dia);
    return cual == Fechas::FechaHora ? fecha + ' ' + hora : fecha;
}

// --- The records. ---

constexpr uint16_t kFechas1904 = 0x0022;
constexpr uint16_t kFormato = 0x041E;
constexpr uint16_t kEstilo = 0x00E0;
constexpr uint16_t kDimensiones = 0x0200;
constexpr uint16_t kNumero = 0x0203;
constexpr uint16_t kRk = 0x027E;
constexpr uint16_t kVariosRk = 0x00BD;
constexpr uint16_t kEtiqueta = 0x0204;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kFormula = 0x0006;
constexpr uint16_t kTextoFormula = 0x0207;

class Libro
{
public:
    explicit Libro(const BytesArchivo& archivo)
        : m_flujo(Compuesto(archivo).Flujo("Workbook"))
    {
        const std::vector<Registro> globales = RegistrosHasta(m_flujo, 0);
        if (globales.empty() || globales.front().tipo != kBof)
            throw Malformado {};
        for (size_t i = 0; i < globales.size(); ++i) {
            const Registro& r = globales[i];
            if (r.tipo == kClave)
                throw Malformado {};
            if (r.tipo == kFechas1904 && r.largo >= 2)
                m_1904 = U16(r.datos) != 0;
            if (r.tipo == kFormato && r.largo >= 5)
                m_formatos[U16(r.datos)] = LectorTextos({ { r.tipo, r.datos + 2, r.largo - 2 } }).TextoCompleto();
            if (r.tipo == kEstilo && r.largo >= 4)
                m_estilos.push_back(U16(r.datos + 2));
            if (r.tipo == kHoja && !m_primeraHoja && r.largo >= 4)
                m_primeraHoja = U32(r.datos);
            if (r.tipo == kTextos)
                m_textos = TablaTextos(ConSiguientes(globales, i));
        }
        if (!m_primeraHoja)
            throw Malformado {};
    }

    HojaBiff PrimeraHoja() const
    {
        HojaBiff hoja;
        const std::vector<Registro> registros = RegistrosHasta(m_flujo, *m_primeraHoja);
        for (size_t i = 0; i < registros.size(); ++i) {
            const Registro& r = registros[i];
            if (r.tipo == kDimensiones && r.largo >= 12) {
                hoja.filas = U32(r.datos + 4);
                hoja.columnas = U16(r.datos + 10);
                continue;
            }
            if (r.largo < 6)
                continue;
            const std::pair<unsigned, unsigned> donde { U16(r.datos), U16(r.datos + 2) };
            const uint16_t estilo = U16(r.datos + 4);
            switch (r.tipo) {
            case kCeldaTexto:
                if (r.largo < 10 || U32(r.datos + 6) >= m_textos.size())
                    throw Malformado {};
                hoja.celdas[donde] = { FREEXL_CELL_SST_TEXT, 0, m_textos[U32(r.datos + 6)] };
                break;
            case kEtiqueta:
                hoja.celdas[donde]
                    = { FREEXL_CELL_TEXT, 0, LectorTextos({ { r.tipo, r.datos + 6, r.largo - 6 } }).TextoCompleto() };
                break;
            case kNumero:
                if (r.largo >= 14)
                    hoja.celdas[donde] = Numero(Doble(r.datos + 6), estilo);
                break;
            case kRk:
                if (r.largo >= 10)
                    hoja.celdas[donde] = Numero(NumeroRk(U32(r.datos + 6)), estilo);
                break;
            case kVariosRk:
                for (size_t k = 0; 4 + 6 * (k + 1) + 2 <= r.largo; ++k)
                    hoja.celdas[{ donde.first, donde.second + unsigned(k) }]
                        = Numero(NumeroRk(U32(r.datos + 4 + 6 * k + 2)), U16(r.datos + 4 + 6 * k));
                break;
            case kBoolErr:
                if (r.largo >= 8 && r.datos[7] == 0)
                    hoja.celdas[donde] = { FREEXL_CELL_INT, double(r.datos[6]), std::string() };
                break;
            case kFormula:
                if (r.largo >= 14)
                    Formula(hoja, donde, r, registros, i);
                break;
            default:
                break;
            }
        }
        return hoja;
    }

private:
    static double Doble(const unsigned char* p)
    {
        double v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    CeldaBiff Numero(double valor, uint16_t estilo) const
    {
        const Fechas f = estilo < m_estilos.size() ? FormatoFecha(m_estilos[estilo], m_formatos) : Fechas::No;
        if (f == Fechas::No || !std::isfinite(valor) || valor < 0 || valor > 2958465)
            return { FREEXL_CELL_DOUBLE, valor, std::string() };
        const unsigned char tipo
            = f == Fechas::Fecha ? FREEXL_CELL_DATE : f == Fechas::Hora ? FREEXL_CELL_TIME : FREEXL_CELL_DATETIME;
        return { tipo, valor, TextoFecha(valor, m_1904, f) };
    }

    // A formula's last stored value: a number, a boolean, or a text in the record after it.
    void Formula(HojaBiff& hoja, std::pair<unsigned, unsigned> donde, const Registro& r,
        const std::vector<Registro>& registros, size_t& i) const
    {
        if (U16(r.datos + 12) != 0xFFFF) {
            hoja.celdas[donde] = Numero(Doble(r.datos + 6), U16(r.datos + 4));
            return;
        }
        if (r.datos[6] == 1) {
            hoja.celdas[donde] = { FREEXL_CELL_INT, double(r.datos[8]), std::string() };
        } else if (r.datos[6] == 0) {
            for (size_t k = i + 1; k < registros.size(); ++k)
                if (registros[k].tipo == kTextoFormula) {
                    hoja.celdas[donde] = { FREEXL_CELL_TEXT, 0, LectorTextos(ConSiguientes(registros, k)).TextoCompleto() };
                    i = k;
                    break;
                }
        }
    }

    // A record and the records that continue it.
    static std::vector<Registro> ConSiguientes(const std::vector<Registro>& registros, size_t& i)
    {
        std::vector<Registro> partes { registros[i] };
        while (i + 1 < registros.size() && registros[i + 1].tipo == kSigue)
            partes.push_back(registros[++i]);
        return partes;
    }

    BytesArchivo m_flujo;
    bool m_1904 = false;
    std::map<uint16_t, std::string> m_formatos;
    std::vector<uint16_t> m_estilos; // each style's number format
    std::vector<std::string> m_textos;
    std::optional<uint32_t> m_primeraHoja;
};

} // namespace

std::optional<HojaBiff> LeerHojaBiff(const BytesArchivo& archivo)
{
    try {
        return Libro(archivo).PrimeraHoja();
    } catch (const Malformado&) {
        return std::nullopt;
    }
}

std::optional<BytesArchivo> LeerBytes(const char* ruta)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta, "rb"), &std::fclose);
    if (!f)
        return std::nullopt;
    BytesArchivo out;
    unsigned char bloque[65536];
    for (size_t n; (n = std::fread(bloque, 1, sizeof bloque, f.get())) > 0;)
        out.insert(out.end(), bloque, bloque + n);
    if (std::ferror(f.get()))
        return std::nullopt;
    return out;
}

} // namespace office
