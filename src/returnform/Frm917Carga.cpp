// Stored (or sent) boxes into the window: CargaDeclaracion reads the box rows and the
// header's payment fields; CargaCasilla puts each stored value where it belongs.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/Llenadores.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

#include <initializer_list>
#include <utility>

namespace returnform
{

using basic::Variant;

namespace
{

// How a stored value is put into the window.
enum class Regla {
    ParentesisAbs, // absolute value in parentheses
    SinSignoAbs, // absolute value, grouped
    ConSigno, // negative amounts in parentheses
    Tal, // as stored
    Digitos, // absolute value, digits only (0 gives "")
    Casilla137, // as stored, kept in sValor137
    Rectificatoria, // box 871
    Combo, // selects a catalogue combo's item by its code
    Respuesta, // answer member
    TextoControl, // another text box of the window
    FechaReorg, // yyyymmdd into dd/mm/yyyy
    Ubigeo, // box 812
    FormaPago, // box 599
    NumeroOrden, // box 806, sent returns only
    Correo, // 580, 581, 582
    IndAnexo108, // box 781
    Detalle, // a cell of gaDetalle1/gaDetalle2
    Ninguna, // not put into the window
    // This rule is the fallback for any box number that no range of kReglas holds.
    Formato, // grouped number, or the text unchanged
};

// An inclusive range of box numbers that share one rule. ReglaDe takes the first range in table
// order that holds the box.
struct Rango {
    int desde, hasta;
    Regla regla;
};

// clang-format off
const Rango kReglas[] = {
    {101, 101, Regla::ParentesisAbs}, {105, 105, Regla::ParentesisAbs}, {107, 108, Regla::ParentesisAbs},
    {111, 111, Regla::ParentesisAbs}, {119, 119, Regla::ParentesisAbs}, {123, 131, Regla::ParentesisAbs},
    {134, 134, Regla::ParentesisAbs}, {136, 136, Regla::ParentesisAbs}, {138, 138, Regla::ParentesisAbs},
    {141, 141, Regla::ParentesisAbs}, {143, 144, Regla::ParentesisAbs}, {163, 163, Regla::ParentesisAbs},
    {279, 279, Regla::ParentesisAbs}, {303, 303, Regla::ParentesisAbs}, {326, 326, Regla::ParentesisAbs},
    {328, 328, Regla::ParentesisAbs}, {353, 353, Regla::ParentesisAbs}, {355, 355, Regla::ParentesisAbs},
    {367, 367, Regla::ParentesisAbs}, {376, 376, Regla::ParentesisAbs}, {383, 383, Regla::ParentesisAbs},
    {386, 387, Regla::ParentesisAbs}, {417, 417, Regla::ParentesisAbs}, {422, 422, Regla::ParentesisAbs},
    {424, 424, Regla::ParentesisAbs}, {462, 462, Regla::ParentesisAbs}, {464, 464, Regla::ParentesisAbs},
    {467, 469, Regla::ParentesisAbs}, {471, 472, Regla::ParentesisAbs}, {478, 478, Regla::ParentesisAbs},
    {480, 480, Regla::ParentesisAbs}, {483, 483, Regla::ParentesisAbs}, {485, 486, Regla::ParentesisAbs},
    {489, 490, Regla::ParentesisAbs}, {493, 493, Regla::ParentesisAbs},
    {146, 146, Regla::SinSignoAbs},
    {330, 330, Regla::ConSigno}, {342, 342, Regla::ConSigno}, {356, 356, Regla::ConSigno}, {358, 358, Regla::ConSigno},
    {505, 506, Regla::ConSigno}, {508, 508, Regla::ConSigno}, {565, 565, Regla::ConSigno},
    {207, 207, Regla::Tal}, {209, 209, Regla::Tal}, {211, 212, Regla::Tal}, {216, 216, Regla::Tal},
    {222, 222, Regla::Tal}, {224, 226, Regla::Tal}, {610, 610, Regla::Tal},
    {208, 208, Regla::Digitos}, {290, 290, Regla::Digitos},
    {137, 137, Regla::Casilla137},
    {871, 871, Regla::Rectificatoria},
    {199, 199, Regla::Combo}, {210, 210, Regla::Combo}, {221, 221, Regla::Combo}, {233, 233, Regla::Combo},
    {215, 215, Regla::Respuesta}, {217, 219, Regla::Respuesta}, {289, 289, Regla::Respuesta},
    {292, 293, Regla::Respuesta}, {444, 444, Regla::Respuesta}, {661, 662, Regla::Respuesta},
    {780, 780, Regla::Respuesta}, {802, 805, Regla::Respuesta}, {807, 807, Regla::Respuesta},
    {809, 811, Regla::Respuesta}, {813, 813, Regla::Respuesta}, {816, 816, Regla::Respuesta},
    {819, 830, Regla::Respuesta}, {860, 860, Regla::Respuesta}, {870, 870, Regla::Respuesta},
    {873, 875, Regla::Respuesta}, {878, 878, Regla::Respuesta}, {880, 880, Regla::Respuesta},
    {895, 895, Regla::Respuesta},
    {28, 28, Regla::TextoControl}, {223, 223, Regla::TextoControl}, {280, 283, Regla::TextoControl},
    {814, 815, Regla::TextoControl}, {817, 818, Regla::TextoControl},
    {239, 239, Regla::FechaReorg},
    {812, 812, Regla::Ubigeo},
    {599, 599, Regla::FormaPago},
    {806, 806, Regla::NumeroOrden},
    {580, 582, Regla::Correo},
    {781, 781, Regla::IndAnexo108},
    {430, 438, Regla::Detalle}, {650, 655, Regla::Detalle}, {657, 658, Regla::Detalle},
    {670, 685, Regla::Detalle}, {688, 699, Regla::Detalle},
    {2, 2, Regla::Ninguna}, {5, 5, Regla::Ninguna}, {7, 7, Regla::Ninguna}, {12, 12, Regla::Ninguna},
    {15, 15, Regla::Ninguna}, {202, 204, Regla::Ninguna}, {250, 264, Regla::Ninguna}, {284, 284, Regla::Ninguna},
    {318, 319, Regla::Ninguna}, {321, 324, Regla::Ninguna}, {395, 397, Regla::Ninguna}, {495, 497, Regla::Ninguna},
    {510, 559, Regla::Ninguna}, {590, 590, Regla::Ninguna}, {594, 597, Regla::Ninguna}, {600, 609, Regla::Ninguna},
    {611, 619, Regla::Ninguna}, {621, 629, Regla::Ninguna}, {631, 639, Regla::Ninguna}, {656, 656, Regla::Ninguna},
    {659, 659, Regla::Ninguna}, {721, 721, Regla::Ninguna}, {727, 746, Regla::Ninguna}, {782, 782, Regla::Ninguna},
    {790, 790, Regla::Ninguna}, {801, 801, Regla::Ninguna}, {808, 808, Regla::Ninguna}, {861, 868, Regla::Ninguna},
    {879, 879, Regla::Ninguna}, {881, 894, Regla::Ninguna}, {896, 899, Regla::Ninguna},
};

// Parent box of the detail boxes: table 1 or 2 and its first index.
struct Padre {
    // desde and hasta are an inclusive range of detail boxes, and tabla picks gaDetalle1 (1) or
    // gaDetalle2 (2). The stored value goes into the cell (padre, box number).
    int desde, hasta, tabla, padre;
};
// Every Detalle range of kReglas falls inside rows of this table. For example, box 433 matches
// {432, 433, 1, 477}, so its value goes to gaDetalle1(477, 433).
const Padre kDetalles[] = {
    {430, 431, 1, 476}, {432, 433, 1, 477}, {434, 438, 1, 486},
    {650, 655, 2, 473}, {657, 658, 2, 473}, {670, 671, 2, 461}, {672, 673, 2, 475},
    {674, 675, 2, 476}, {676, 685, 2, 464}, {688, 691, 2, 539}, {692, 695, 2, 731}, {696, 699, 2, 540},
};
// clang-format on

Regla ReglaDe(int n)
{
    // The scan is linear. A box no range holds, including 0 from a CASILLA text that is not a
    // number, gets Formato.
    for (const Rango& r : kReglas)
        if (n >= r.desde && n <= r.hasta)
            return r.regla;
    return Regla::Formato;
}

// The number a stored text spells from its start (0 for an empty or non-numeric text).
double Numero(const QString& valor)
{
    return basic::Val(valor);
}

} // namespace

bool Frm917::CargaDeclaracion()
{
    jet::Database& db = shared::db();
    // Box rows are keyed by sRuc, while the header below is keyed by the trimmed text of
    // TxtNumRuc.
    const QList<Variant> clave { sRuc, shared::gsPeriodo, shared::gsFormulario };
    std::unique_ptr<jet::Recordset> rs;
    // A historic load reads HDET and HCAB and also filters by sCorrel. Otherwise the DET and CAB
    // tables are read.
    if (bHistorico)
        rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM HDET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND "
                           "FORMULARIO=? AND Correl=?"),
            jet::dbOpenDynaset, clave + QList<Variant> { sCorrel });
    else
        rs = db.OpenRecordset(
            QStringLiteral(
                "SELECT * FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?"),
            jet::dbOpenDynaset, clave);
    bool hay = false;
    // A Null field becomes an empty text, and any other value is converted and trimmed.
    auto texto = [](const Variant& v) { return v.isNull() ? QString() : basic::Trim(basic::CStr(v)); };
    if (!rs->IsEOF()) {
        hay = true;
        // Rows are handed to CargaCasilla in recordset order, so steps that a row triggers see
        // only the boxes loaded before it.
        while (!rs->IsEOF()) {
            CargaCasilla(texto(rs->Fields(QStringLiteral("CASILLA")).Value()),
                texto(rs->Fields(QStringLiteral("I_VALOR")).Value()));
            rs->MoveNext();
        }
        // Boxes 580 to 582 arrive as separate rows, so the address is joined only after every row
        // has been read.
        txtmail->setText(sCorreo[0] + sCorreo[1] + sCorreo[2]);
    }
    rs->Close();

    const QList<Variant> claveCab { basic::Trim(TxtNumRuc->Text()), shared::gsPeriodo, shared::gsFormulario };
    std::unique_ptr<jet::Recordset> cab;
    if (bHistorico)
        cab = db.OpenRecordset(
            QStringLiteral("SELECT * FROM HCAB WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND "
                           "FORMULARIO=? AND Correl=?"),
            jet::dbOpenSnapshot, claveCab + QList<Variant> { sCorrel });
    else
        cab = db.OpenRecordset(
            QStringLiteral(
                "SELECT * FROM CAB WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?"),
            jet::dbOpenSnapshot, claveCab);
    // The bank code is set only when it is not Null. The cheque number is set whenever a header
    // row exists, and it is empty for Null.
    if (!cab->IsEOF()) {
        const Variant banco = cab->Fields(QStringLiteral("bcolibrad")).Value();
        if (!banco.isNull())
            FormaDePagoQAF1->setCodbanco(basic::CStr(banco));
        FormaDePagoQAF1->setNumcheque(texto(cab->Fields(QStringLiteral("nrocheque")).Value()));
    }
    cab->Close();
    // The result depends only on box rows. A header without box rows still returns false.
    return hay;
}

void Frm917::CargaCasilla(const QString& casilla, const QString& valor)
{
    // For example, a CASILLA text of " 107" gives 107, and text that is not numeric gives 0.
    const int n = int(basic::Val(basic::Trim(casilla)));
    const Regla regla = ReglaDe(n);
    switch (regla) {
    case Regla::ParentesisAbs:
        // The parentheses are literal in the pattern, so a stored "-1500" shows as "(1,500)".
        txtValor(n).setText(
            basic::Format(Variant(std::abs(Numero(valor))), QStringLiteral("(###,###,###,##0)")));
        // When 138 is loaded, the 505/138/139 step runs at once, during loading.
        if (n == 138)
            Calcular505_138y139();
        return;
    case Regla::SinSignoAbs:
        txtValor(n).setText(
            basic::Format(Variant(std::abs(Numero(valor))), QStringLiteral("###,###,###,##0")));
        return;
    case Regla::ConSigno:
        // With this two-section pattern, 1500 shows as "1,500" and −1500 as "(1,500)".
        txtValor(n).setText(
            basic::Format(Variant(Numero(valor)), QStringLiteral("###,###,###,##0;(###,###,###,##0)")));
        return;
    case Regla::Tal:
        txtValor(n).setText(valor);
        return;
    case Regla::Digitos:
        txtValor(n).setText(basic::Format(Variant(std::abs(Numero(valor))), QStringLiteral("###########")));
        return;
    case Regla::Casilla137:
        txtValor(137).setText(valor);
        // sValor137 keeps the stored choice as well as the box text.
        sValor137 = valor;
        return;
    case Regla::Rectificatoria:
        // A value of "0" selects the original option. Any other value is read as two digit flags,
        // so "10" ticks income tax and leaves ITF clear.
        if (valor == QLatin1String("0")) {
            OptRectifica(0).setValue(true);
        } else {
            OptRectifica(1).setValue(true);
            ChkRenta->setValue(int(basic::Val(basic::Mid(valor, 1, 1))));
            ChkITF->setValue(int(basic::Val(basic::Mid(valor, 2, 1))));
        }
        return;
    case Regla::Combo: {
        // Box 233 is the only Combo box left after 199, 210 and 221, so it selects the
        // reorganisation type.
        ui::ComboBox* c = n == 199 ? cboBeneficiosTrib
            : n == 210             ? cboBaseLegalExonera
            : n == 221             ? cboBaseLegalInafecta
                                   : cboTipoReorganizacion;
        shared::SeleccionarComboDerecha(*c, valor, 1);
        return;
    }
    case Regla::Respuesta:
        sRespuesta[n] = valor;
        return;
    case Regla::TextoControl: {
        const std::pair<int, ui::TextBox*> destinos[] = { { 28, TxtTelefono }, { 223, TxtActFijAmazonia },
            { 280, TxtOfReg }, { 281, TxtFicha }, { 282, TxtFolio }, { 283, TxtAsiento }, { 814, TxtNombreN },
            { 815, TxtNombreA }, { 817, txtApellidoRL }, { 818, txtNombreRL } };
        // Each TextoControl box of kReglas has exactly one destination in this list.
        for (const auto& [caja, t] : destinos)
            if (caja == n)
                t->setText(valor);
        return;
    }
    case Regla::FechaReorg:
        mkeFechaReorganiza->setText(basic::Right(valor, 2) + QStringLiteral("/") + basic::Mid(valor, 5, 2)
            + QStringLiteral("/") + basic::Left(valor, 4));
        return;
    case Regla::Ubigeo:
        // The code is kept in the shared global as well as in the text box.
        shared::gsCodUbigeo = valor;
        TxtUbigeo->setText(valor);
        return;
    case Regla::FormaPago:
        FormaDePagoQAF1->setFormapago(valor);
        return;
    case Regla::NumeroOrden:
        // An open working return ignores box 806.
        if (bHistorico)
            TxtNumOrdenE(1).setText(valor);
        return;
    case Regla::Correo:
        // n − 580 maps boxes 580, 581 and 582 to parts 0, 1 and 2, which CargaDeclaracion joins.
        sCorreo[size_t(n - 580)] = basic::Trim(valor);
        return;
    case Regla::IndAnexo108:
        estado::gsIndAnexo108 = valor;
        return;
    case Regla::Detalle:
        for (const Padre& p : kDetalles)
            if (n >= p.desde && n <= p.hasta)
                (p.tabla == 1 ? gaDetalle1(p.padre, n) : gaDetalle2(p.padre, n)) = valor;
        return;
    case Regla::Ninguna:
        return;
    case Regla::Formato:
        // A box row that no rule names and that has no box (no writer of the system makes
        // one) is skipped rather than stopping the opening.
        if (!txtValor.exists(n))
            return;
        // The value is grouped with no sign section, so "1500" shows as "1,500". Boxes 113 and 120
        // also keep their stored text.
        txtValor(n).setText(basic::Format(Variant(valor), QStringLiteral("###,###,###,##0")));
        if (n == 113)
            sValor113 = valor;
        else if (n == 120)
            sValor120 = valor;
        return;
    }
}

} // namespace returnform
