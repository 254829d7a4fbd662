// The additions (three pages a concession) and the deductions (two concessions a page) of
// every mining concession or hydrocarbon block of the return.
#include "reports/PaginasAnexos.h"

#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Format.h"
#include "jet/Recordset.h"

namespace reports
{

namespace
{

// The column of F941ADMINH (mto_adicion_N) that each caption of box 103 shows; 0 for the
// three captions that this page leaves out.
constexpr int kColumnaAdicion[47]
    = { 17, 29, 30, 31, 2, 3, 18, 19, 32, 33, 20, 34, 35, 21, 22, 36, 37, 38, 39, 23, 7, 8, 9, 10, 11, 12, 5,
          13, 40, 14, 15, 1, 41, 42, 43, 44, 16, 24, 25, 0, 0, 0, 26, 28, 6, 4, 27 };

// Formats twice: first the raw value with "#,###,###,##0", then that text through anexos::Monto
// into width 16.
QString Importe(const QString& valor)
{
    const QString una = basic::Format(basic::Variant(valor), QStringLiteral("#,###,###,##0"));
    return anexos::Monto(una, "###,###,###,##0", 16);
}

// Tracks the position on the current page: y for text and t for box tops, with t kept 50 above y.
// nueva() starts the next global page and resets both, so each concession's additions begin on a
// fresh page.
struct Pagina {
    int y = 350;
    int t = 300;
    void nueva()
    {
        ++giPagina;
        NuevaHoja(giPagina);
        y = 350;
        t = 300;
    }
    void bajar(int h)
    {
        y += h;
        t += h;
    }
};

void Adiciones(jet::Recordset& rs, Pagina& p)
{
    p.nueva();
    Texto(300, 350, QStringLiteral("ADICIONES CONCESION :") + anexos::Campo(rs, "num_conc_lote"), giPagina,
        true, 9);
    Cuadro(150, 300, 11700, 570, giPagina);
    p.y = 620;
    p.t = 570;
    Cuadro(150, 570, 11700, 570, giPagina);
    Texto(11000, 620, QStringLiteral("Monto"), giPagina, true);
    Cuadro(10000, 570, 11700, 840, giPagina);
    p.y = 890;
    p.t = 840;
    for (int i = 0; i < 47; ++i) {
        if (kColumnaAdicion[i] == 0)
            continue;
        // Captions come from gaTextoRep[0..46], which must already hold what pCargaTextosAdiciones
        // puts there; the column number comes from gaTextoRep[101 + i], set by
        // pImprimeAdicionesConcesion.
        const QStringList lineas = LineasCaption(gaTextoRep[size_t(i)]);
        const int h = 270 * int(lineas.size());
        for (int k = 0; k < lineas.size(); ++k)
            Texto(300, p.y + 270 * k, lineas[k], giPagina);
        Cuadro(150, p.t, 11700, p.t + h, giPagina);
        // Caption 0, for example, reads mto_adicion_17.
        const QByteArray columna = "mto_adicion_" + QByteArray::number(gaTextoRep[size_t(101 + i)].toInt());
        Texto(10100, p.y, Importe(anexos::Campo(rs, columna.constData())), giPagina);
        Cuadro(10000, p.t, 11700, p.t + h, giPagina);
        p.bajar(h);
        // A new page after captions 21 and 42 spreads the 44 printed captions over three pages.
        if (i == 21 || i == 42)
            p.nueva();
    }
}

void Deducciones(jet::Recordset& rs, Pagina& p)
{
    // No page is started here; the caller decides which concessions share a page.
    Texto(300, p.y, QStringLiteral("DEDUCCIONES CONCESION :") + anexos::Campo(rs, "num_conc_lote"), giPagina,
        true, 9);
    Cuadro(150, p.t, 11000, p.t + 270, giPagina);
    p.bajar(270);
    Cuadro(150, p.t, 11000, p.t, giPagina);
    Texto(9400, p.y, QStringLiteral("    Monto"), giPagina, true);
    Cuadro(8900, p.t, 11000, p.t + 270, giPagina);
    p.bajar(270);
    double total = 0;
    // These are the same ten items, in the same order, as box 105's page.
    for (const Deduccion& d : reports::Deducciones()) {
        const int h = 270 * int(d.lineas.size());
        for (int k = 0; k < d.lineas.size(); ++k)
            Texto(300, p.y + 270 * k, d.lineas[k], giPagina);
        Cuadro(150, p.t, 11000, p.t + h, giPagina);
        const QString valor = anexos::Campo(rs, ("mto_deduc_" + QByteArray::number(d.columna)).constData());
        total += anexos::Entero(valor);
        Texto(9000, p.y, Importe(valor), giPagina);
        Cuadro(8900, p.t, 11000, p.t + h, giPagina);
        p.bajar(h);
    }
    Texto(300, p.y, QStringLiteral("TOTAL DEDUCCIONES"), giPagina);
    Cuadro(150, p.t, 11000, p.t + 270, giPagina);
    Texto(9000, p.y, anexos::Monto(QString::number(total, 'f', 0), "###,###,###,##0", 16), giPagina);
    Cuadro(8900, p.t, 11000, p.t + 270, giPagina);
    // Leaves a blank line before a second concession on the same page.
    p.bajar(540);
}

} // namespace

void pImprimeAdicionesConcesion()
{
    anexos::MarcarEnviada();
    // Stores each caption's column in gaTextoRep[101..147], replacing the box numbers that
    // SeccionAdiciones keeps there.
    for (int i = 0; i < 47; ++i)
        gaTextoRep[size_t(101 + i)] = QString::number(kColumnaAdicion[i]);
    auto rs = anexos::Filas(QStringLiteral("F941ADMINH"));
    Pagina p;
    for (; !rs->IsEOF(); rs->MoveNext())
        Adiciones(*rs, p);
    rs->Close();
}

void pImprimeDeduccionesConcesion()
{
    auto rs = anexos::Filas(QStringLiteral("F941DEMINH"));
    Pagina p;
    for (int c = 0; !rs->IsEOF(); rs->MoveNext(), ++c) {
        // Rows 0, 2, 4 and so on start a page, so concessions go two to a page.
        if (c % 2 == 0)
            p.nueva();
        Deducciones(*rs, p);
    }
    rs->Close();
}

} // namespace reports
