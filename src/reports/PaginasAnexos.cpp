// What the annex pages share: the query of a return's rows, the amount texts, fixed layouts
// as data, and the listing of a box assistant chosen by its box.
#include "reports/PaginasAnexos.h"

#include "reports/EstadoReporte.h"
#include "reports/PaginaComun.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

namespace reports
{

// Holds the shared state and helpers of the annex pages, and dispatches a box assistant listing by
// its box number. The dispatcher first marks gbHistRep through anexos::MarcarEnviada. Filas builds
// the row query from the report's table, condition and bound values. The text helpers format
// stored amounts, and Trazar draws fixed layouts kept as Trazo arrays.
std::array<QString, 148> gaTextoRep;

void pImprimeAsistenteCasilla(const QString& casilla)
{
    anexos::MarcarEnviada();
    static const QStringList movimiento { QStringLiteral("317"), QStringLiteral("380"), QStringLiteral("381"),
        QStringLiteral("382") };
    // A box outside these lists prints nothing; only gbHistRep has been set.
    if (movimiento.contains(casilla))
        pImprimeMovimientoActivos(casilla);
    else if (casilla == u"328" || casilla == u"383")
        pImprimeDepreciacion(casilla);
    else if (casilla == u"126")
        pImprimePagos126();
    else if (casilla == u"128")
        pImprimePagos128();
    else if (casilla == u"131")
        pImprimePagos131();
}

namespace anexos
{

void MarcarEnviada()
{
    gbHistRep = shell::gbImpEnviadas;
}

std::unique_ptr<jet::Recordset> Filas(
    const QString& tabla, const QString& extra, const QList<basic::Variant>& valores, const QString& orden)
{
    shared::gsSql = QStringLiteral("SELECT * FROM ") + TablaRep(tabla) + CondicionRep() + extra + orden;
    // The report's bound values come first and the caller's after them, in the same order as
    // CondicionRep and extra appear in the text. So extra's placeholders must follow the
    // condition's.
    return shared::db().OpenRecordset(shared::gsSql, jet::dbOpenSnapshot, ParametrosRep() + valores);
}

QString Campo(jet::Recordset& rs, const char* campo)
{
    return CampoTexto(rs, QString::fromLatin1(campo));
}

bool Nulo(jet::Recordset& rs, const char* campo)
{
    return CampoNulo(rs, QString::fromLatin1(campo));
}

QString Derecha(const QString& texto, int ancho)
{
    return Der(texto, ancho);
}

QString Izquierda(const QString& texto, int ancho)
{
    return Izq(texto, ancho);
}

QString Monto(const QString& valor, const char* patron, int ancho)
{
    return Der(basic::Format(basic::Variant(valor), QString::fromLatin1(patron)), ancho);
}

QString MontoSigno(const QString& valor)
{
    // A value below 0 gets width 17, so -1500 prints as "(1,500)" in 17 characters, one more than
    // a positive amount.
    return Monto(valor, "###,###,###,##0;(###,###,###,##0)", basic::Val(valor) < 0 ? 17 : 16);
}

double Entero(const QString& valor)
{
    // Formats to a whole number and reads the text back, so any rounding is done by Format.
    return basic::Val(basic::Format(basic::Variant(valor), QStringLiteral("#########0")));
}

void Trazar(const Trazo* desde, const Trazo* hasta, int pagina, int dy, int tamano)
{
    for (const Trazo* t = desde; t != hasta; ++t) {
        // A null text marks a rectangle, and dy shifts both of its corners.
        if (!t->texto) {
            Cuadro(t->x, t->y + dy, t->x2, t->y2 + dy, pagina);
            continue;
        }
        QString texto = QString::fromUtf8(t->texto);
        // Every "{P}" in the text becomes the period before it is written.
        texto.replace(QStringLiteral("{P}"), shared::gsPeriodo);
        Texto(t->x, t->y + dy, texto, pagina, t->negrita, tamano);
    }
}

} // namespace anexos

} // namespace reports
