// Boxes 128, 130, 126 and 131 rebuilt from the monthly rows of their assistants in TMPACTA, so
// that each box shows what the working table holds whoever wrote the rows.
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Variant.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/Globals.h"

namespace returnform
{

using namespace calculos;

namespace
{

// Month value yyyymm of period p: 1 to 12 the months of the year, 13 to 16 January to April
// of the following year.
QString PeriodoPago(int p)
{
    const int anio = int(basic::Val(shared::gsPeriodo)) + (p > 12 ? 1 : 0);
    const int mes = p > 12 ? p - 12 : p;
    return QString::number(anio) + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

// An amount of TMPACTA: whole units, halves away from zero; empty, blank or Null count 0.
double MontoActa(jet::Recordset& rs, const char* columna)
{
    const basic::Variant v = rs.Fields(QString::fromLatin1(columna)).Value();
    return v.isNull() ? 0 : Monto(basic::CStr(v));
}

} // namespace

void Frm917::TotalMensual(int16_t casilla, const char* tipo, int desde, bool sumaSeis)
{
    static const char* const columnas[]
        = { "saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r" };
    double total = 0;
    bool hallado = false;
    for (int p = desde; p <= 16; ++p) {
        auto rs = shared::db().OpenRecordset(
            QStringLiteral("SELECT * FROM TMPACTA WHERE PER_PAG=? AND TIPO_ASIST=?"), jet::dbOpenSnapshot,
            { PeriodoPago(p), QString::fromLatin1(tipo) });
        if (!rs->IsEOF()) {
            hallado = true;
            if (sumaSeis) {
                for (const char* c : columnas)
                    total += MontoActa(*rs, c);
            } else {
                total += MontoActa(*rs, "saluti");
            }
        }
        rs->Close();
    }
    if (total < 0)
        total = 0;
    txtValor(casilla).setText(hallado ? Fmt(total, kParentesis) : QString());
}

void Frm917::Calcular128(int16_t casilla)
{
    TotalMensual(casilla, "4", 1, true);
}

void Frm917::Calcular130(int16_t casilla)
{
    TotalMensual(casilla, "8", 1, false);
}

void Frm917::Calcular126(int16_t casilla)
{
    TotalMensual(casilla, "7", 1, false);
}

// The ITAN assistant covers March of the year to April of the next: January and February
// rows are not read.
void Frm917::Calcular131(int16_t casilla)
{
    TotalMensual(casilla, "9", 3, false);
}

} // namespace returnform
