// The box assistants' kinds: the asset-class grids (6 fixed-asset movement, 7 depreciation)
// and the monthly grids (8 payments on account of box 128, 9 net-assets-tax payments of 131).
#include "imports/TiposAnexo.h"

#include "imports/Numeros.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/jet/Database.h"
#include "shared/DetalleAsistentes.h"
#include "shared/core/Globals.h"

#include <array>

namespace imports::anexos
{

namespace
{

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

QString MensajeImporte(const QString& campo)
{
    return QStringLiteral("El importe ") + campo + QStringLiteral(" no es valido.");
}

// The amount fields from 2 on (but `noImporte`, a field that is not an amount) are stored as
// their decimal digits (empty stays empty); one whose digits do not fit the amount column is a
// problem of the line, named by its field number.
void Juzgar(QStringList& c, ReporteLinea& rep, bool& ok, int noImporte = 0)
{
    for (int i = 2; i <= c.size(); ++i)
        if (i != noImporte)
            ImporteCabe(c[i - 1], QStringLiteral("El importe del campo %1").arg(i), rep, ok);
}

// A deduction shown between parentheses; nothing to deduct stays 0, not "()".
QString Parentesis(const QString& t)
{
    if (t.isEmpty() || ValorNumerico(t) == 0)
        return t;
    return basic::Format(basic::Variant(ValorNumerico(t)), QStringLiteral("(###########)"));
}

constexpr int kFilas = 9;
constexpr int kColumnas = 9;

// Kinds 6 and 7: one asset class a line, into the grid the assistant copies back. The lines go
// into a copy of the grid; the shared grid takes it only when the run has been committed.
class TipoActivos : public TipoAnexoBase
{
public:
    using TipoAnexoBase::TipoAnexoBase;

    void Empezar() override
    {
        for (int f = 1; f <= kFilas; ++f)
            for (int k = 1; k <= kColumnas; ++k)
                m_grid[f - 1][k - 1] = shared::gaImporta(f, k);
    }

    bool Validar(QStringList& c, bool&, ReporteLinea& rep) override
    {
        bool ok = true;
        const auto problema = [&](const QString& m) {
            rep.Problema(m);
            ok = false;
        };
        const Numero fila = LeerNumero(c.at(0));
        if (!fila.completo || fila.valor < 1 || fila.valor > 9)
            problema(QStringLiteral("El valor del primer campo debe ser >=1 y <=9"));
        const bool depreciacion = m_datos.tipo == QLatin1String("7");
        for (int i = 2; i <= 10; ++i) {
            const QString& v = c.at(i - 1);
            if (depreciacion && i == 3) {
                if (EsTextoNumerico(v) && ValorNumerico(v) > 100)
                    problema(u8("El porcentaje debe ser numérico menor o igual a 100"));
                continue;
            }
            if (!EsEntero(v))
                problema(MensajeImporte(v));
            else if (ValorNumerico(v) < 0)
                problema(QStringLiteral("El importe no puede ser negativo "));
        }
        // The depreciation's percentage is no amount: its only rule is the one above.
        Juzgar(c, rep, ok, depreciacion ? 3 : 0);
        return ok;
    }

    void Grabar(const QStringList& c) override
    {
        const int fila = basic::CInt(basic::Variant(ValorNumerico(c.at(0))));
        auto& g = m_grid[fila - 1];
        for (int k = 1; k <= 7; ++k)
            g[k - 1] = c.at(k);
        g[7] = m_datos.tipo == QLatin1String("6") ? Parentesis(c.at(8)) : c.at(8);
        g[8] = Parentesis(c.at(9));
    }

    void Confirmar() override
    {
        for (int f = 1; f <= kFilas; ++f)
            for (int k = 1; k <= kColumnas; ++k)
                shared::gaImporta(f, k) = m_grid[f - 1][k - 1];
    }

private:
    std::array<std::array<QString, kColumnas>, kFilas> m_grid;
};

// Kinds 8 and 9: one month a line, replacing the month's row of the assistant's kind in TMPACTA.
class TipoMensual : public TipoAnexoBase
{
public:
    using TipoAnexoBase::TipoAnexoBase;

    bool Validar(QStringList& c, bool&, ReporteLinea& rep) override
    {
        bool ok = true;
        const auto problema = [&](const QString& m) {
            rep.Problema(m);
            ok = false;
        };
        if (!PeriodoValido(c.at(0)))
            problema(QStringLiteral("El periodo no es valido"));
        const bool mensual128 = m_datos.tipo == QLatin1String("8");
        for (int i = 2; i <= (mensual128 ? 7 : 2); ++i) {
            const QString& v = c.at(i - 1);
            if (!EsEntero(v))
                problema(MensajeImporte(v));
            if ((!v.isEmpty() || !mensual128) && !EsTextoNumerico(v))
                problema(MensajeImporte(v));
        }
        Juzgar(c, rep, ok);
        return ok;
    }

    void Grabar(const QStringList& c) override
    {
        auto& db = shared::db();
        const bool mensual128 = m_datos.tipo == QLatin1String("8");
        const QString asistente = mensual128 ? QStringLiteral("4") : QStringLiteral("9");
        db.Execute(
            QStringLiteral("DELETE * FROM TMPACTA WHERE tipo_asist=? AND per_pag=?"), { asistente, c.at(0) });
        if (mensual128) {
            db.Execute(QStringLiteral(
                           "INSERT INTO TMPACTA (per_pag, saluti, compen, pago_iean, pago_iean_r, otrcre, "
                           "pago_r, tipo_asist) VALUES (?,?,?,?,?,?,?,'4')"),
                { c.at(0), Valor(c.at(1)), Valor(c.at(2)), Valor(c.at(3)), Valor(c.at(4)), Valor(c.at(5)),
                    Valor(c.at(6)) });
            return;
        }
        db.Execute(
            QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES (?,?,'9',1)"),
            { c.at(0), c.at(1) });
    }

private:
    // yyyymm of a month of the period year, or of months 1 to 4 of the next year.
    static bool PeriodoValido(const QString& p)
    {
        if (p.size() != 6 || !SoloDigitos(p))
            return false;
        const int anio = p.left(4).toInt();
        const int mes = p.right(2).toInt();
        const int periodo = int(basic::Val(shared::gsPeriodo));
        if (anio == periodo)
            return mes >= 1 && mes <= 12;
        if (anio == periodo + 1)
            return mes >= 1 && mes <= 4;
        return false;
    }
};

} // namespace

std::unique_ptr<TipoImportacion> CrearActivos(const DatosTipo& d, const QString& ruc, const QString& casilla)
{
    return std::make_unique<TipoActivos>(d, ruc, casilla);
}

std::unique_ptr<TipoImportacion> CrearMensual(const DatosTipo& d, const QString& ruc, const QString& casilla)
{
    return std::make_unique<TipoMensual>(d, ruc, casilla);
}

} // namespace imports::anexos
