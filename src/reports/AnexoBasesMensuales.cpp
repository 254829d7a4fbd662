// The monthly bases page of an addition of box 103 (539 or 731) and the limit calculation
// boxes printed under it.
#include "reports/PaginasAnexos.h"

#include "reports/CasillasReporte.h"
#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"

namespace reports
{

namespace
{

const char* const kMeses[12] = { "ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO",
    "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE" };

struct Limite {
    int casilla;
    const char* caption;
};

const Limite kLimite539[] = {
    { 688, "Utilidad contable o Pérdida Contable" },
    { 689, "Remuneraciones al directorio" },
    { 690, "Límite del 6%" },
    { 691, "Exceso al límite " },
};
const Limite kLimite731[] = {
    { 692, "Ingresos Netos" },
    { 693, "Gastos de Recreativos" },
    { 694, "(+) Límite del 0.5% o 40 UIT" },
    { 695, "Exceso al límite " },
};
const Limite kLimiteRepresentacion[] = {
    { 696, "Ingresos Netos" },
    { 697, "Gastos de Representación" },
    { 698, "(+) Límite del 0.5% o 40 UIT" },
    { 699, "Exceso al límite " },
};

// Four limit lines from y, 270 apart: caption, box number and the box's value.
void Limites(const Limite (&lineas)[4], int y, int pagina)
{
    for (const Limite& l : lineas) {
        Texto(300, y, QString::fromUtf8(l.caption), pagina);
        Cuadro(150, y, 11000, y + 270, pagina);
        Texto(8550, y, QString::number(l.casilla), pagina);
        Cuadro(8500, y, 8900, y + 270, pagina);
        Texto(9000, y, anexos::MontoSigno(CasillaRep(l.casilla)), pagina);
        Cuadro(8900, y, 11000, y + 270, pagina);
        y += 270;
    }
}

// The month's base as its two-decimal text ("" without a row or with a Null amount).
QString BaseDelMes(int mes, int16_t casilla, int16_t padre)
{
    auto rs = anexos::Filas(QStringLiteral("F945DETBAS"),
        QStringLiteral(" AND mes_base=? AND cas_adi=? AND cas_det=?"),
        { mes, QString::number(padre), QString::number(casilla) });
    QString base;
    if (!rs->IsEOF()) {
        const QString v = basic::Trim(anexos::Campo(*rs, "mto_base_mes"));
        base = basic::Format(basic::Variant(v), QStringLiteral("#,###,###,##0.00"));
    }
    rs->Close();
    return base;
}

} // namespace

void pImprimeBasesMensuales(int16_t& casilla, int16_t& casillaPadre, int16_t& pagina)
{
    ++giPagina;
    const int n = giPagina + 1;
    pagina = int16_t(n);
    NuevaHoja(n);

    QString bases[12];
    double total = 0;
    for (int m = 1; m <= 12; ++m) {
        bases[m - 1] = BaseDelMes(m, casilla, casillaPadre);
        // The two-decimal text carries thousands separators: read it as a number, not with Val.
        if (basic::IsNumeric(basic::Variant(bases[m - 1])))
            total += basic::CDbl(basic::Variant(bases[m - 1]));
    }

    const bool directorio = casilla == 539;
    Texto(350, 1080,
        directorio ? QStringLiteral("DETALLE DE LA CASILLA 103 - EXCESO DE REMUNERACIONES DEL DIRECTORIO ")
                   : QStringLiteral("DETALLE DE LA CASILLA 103 - EXCESO DE GASTOS RECREATIVOS "),
        n, true);
    Texto(350, 1350, QStringLiteral(" MES "), n, true);
    Cuadro(300, 1350, 1300, 1890, n);
    Texto(1350, 1350, QStringLiteral("BASE CONTABLE"), n, true);
    Cuadro(300, 1350, 3100, 1890, n);
    for (int k = 1; k <= 12; ++k) {
        const int y = 1620 + 270 * (k - 1);
        Texto(400, y, QString::fromLatin1(kMeses[k - 1]), n);
        Texto(1300, y, anexos::Monto(bases[k - 1], "#,###,###,##0", 14), n);
        Cuadro(300, y, 1300, y + 270, n);
        Cuadro(300, y, 3100, y + 270, n);
    }
    // A negative sum prints with its sign: showing 0 would hide what the bases add up to.
    Texto(400, 4860, QStringLiteral("TOTAL  "), n, true);
    Cuadro(300, 4860, 1300, 5130, n);
    Texto(1300, 4860, anexos::Monto(QString::number(total, 'f', 2), "#,###,###,##0", 14), n, true);
    Cuadro(300, 4860, 3100, 5130, n);

    Limites(directorio ? kLimite539 : kLimite731, 4860 + 810, n);
    if (!directorio) {
        Texto(350, 7290, QStringLiteral("DETALLE DE LA CASILLA 103 - EXCESO DE GASTOS DE REPRESENTACIÓN "), n,
            true);
        Limites(kLimiteRepresentacion, 7830, n);
    }
}

} // namespace reports
