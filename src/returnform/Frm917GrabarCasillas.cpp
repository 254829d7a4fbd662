// Box rows of a save: one DET row a box (GrabaCasilla), the box list of the window, and the
// answers, identification fields and assistant details stored as boxes (GrabaRespuestas).
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

#include <algorithm>

namespace returnform
{

using basic::Variant;

namespace
{

// Boxes stored exactly as handed over: document numbers, codes, e-mail pieces, the version,
// the date, the geographic code, the rectification concept.
constexpr int kCrudas[] = { 15, 207, 209, 211, 212, 221, 224, 225, 226, 245, 247, 248, 249, 250, 251, 252, 253,
    254, 580, 581, 582, 610, 686, 721, 790, 812, 871 };

// The financial-transactions tax part of the window.
bool EsITF(int n)
{
    // This set (143, 155 to 165, 181 and 565) decides which boxes a partial rectification writes.
    return n == 143 || (n >= 155 && n <= 165) || n == 181 || n == 565;
}

QString Tres(int n)
{
    // The number is zero-padded to at least three digits: 7 gives "007", and 1234 stays "1234".
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

bool Frm917::ValorVacio(const QString& valor)
{
    // basic::Trim is tested separately from a lone tab, newline or carriage return. A box holding
    // only the eight-underscore placeholder also counts as empty.
    return basic::Trim(valor).isEmpty() || valor == QLatin1String("\t") || valor == QLatin1String("\n")
        || valor == QLatin1String("\r") || basic::Trim(valor) == QLatin1String("________");
}

QString Frm917::ValorCasillaDET(const QString& casilla, const QString& valor)
{
    // The box number is read numerically, so "015" and "15" both match 15 in kCrudas.
    const int n = int(basic::Val(casilla));
    if (std::find(std::begin(kCrudas), std::end(kCrudas), n) != std::end(kCrudas))
        return valor;
    // Any box outside kCrudas is stored as a whole number with at least one digit.
    return basic::Format(Variant(valor), QStringLiteral("###########0"));
}

bool Frm917::GrabaCasilla(const QString& casilla, const QString& valor, const QString& rucDado,
    const QString& periodoDado)
{
    const QString ruc = basic::Trim(rucDado);
    const QString periodo = basic::Trim(periodoDado);
    // An empty value returns false without opening the table, so an existing DET row for that box
    // keeps its earlier value.
    if (ValorVacio(valor))
        return false;
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM DET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND "
                                                        "PERIODO = ? AND FORMULARIO = ? AND CASILLA = ?"),
        jet::dbOpenDynaset, { ruc, periodo, shared::gsFormulario, casilla });
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("DOC_ID_D")) = ruc;
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("PERIODO")) = periodo;
        rs->Fields(QStringLiteral("FORMULARIO")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("CASILLA")) = casilla;
    } else {
        rs->Edit();
    }
    rs->Fields(QStringLiteral("I_VALOR")) = ValorCasillaDET(casilla, valor);
    const int n = int(basic::Val(casilla));
    // Boxes 180 and 181 take the row kind "05"; every other box takes "01".
    rs->Fields(QStringLiteral("idcasilla")) = (n == 180 || n == 181) ? QStringLiteral("05") : QStringLiteral("01");
    rs->Fields(QStringLiteral("cNumero")) = shared::CalcularCNumero(*rs, 6);
    rs->Update();
    rs->Close();
    return true;
}

void Frm917::GrabaCasillaCodigo(const QString& codigo, const QString& ruc, const QString& periodo)
{
    // Only the first PARAM row for the code is read.
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM PARAM WHERE Numero = '856' AND Argumento = ?"), jet::dbOpenSnapshot, { codigo });
    if (!rs->IsEOF()) {
        const Variant f = rs->Fields(QStringLiteral("Funcion")).Value();
        const QString funcion = f.isNull() ? QString() : basic::CStr(f);
        // Within Funcion, characters 20 to 22 give the box and characters 5 to 14 its value. A
        // blank box part, or a Null Funcion, writes nothing.
        const QString caja = basic::Mid(funcion, 20, 3);
        if (!basic::Trim(caja).isEmpty())
            GrabaCasilla(caja, basic::Mid(funcion, 5, 10), ruc, periodo);
    }
    rs->Close();
}

void Frm917::GrabaListaCasillas()
{
    const bool rectifica = OptRectifica(1).Value();
    const int renta = ChkRenta->Value();
    const int itf = ChkITF->Value();
    // A rectification of income without ITF first empties the ITF boxes in the window itself; box
    // 162 is not among them.
    if (rectifica && renta == ui::vbChecked && itf == ui::vbUnchecked) {
        for (int n = 155; n <= 160; ++n)
            txtValor(n).setText(QString());
        for (int n : { 163, 164 })
            txtValor(n).setText(QString());
        for (int n : { 161, 565, 165, 181, 143 })
            txtValor(n).setText(QString());
    }
    const bool servicioNo = Marcada("optServicio", 2);
    // Original return: every box is saved, with 290 and 291 saved only when the service answer is
    // option 2. A rectification with both checked follows the same rule; with only ITF, only the
    // ITF boxes; with only income, the non-ITF boxes under the service rule. With neither checked,
    // or no rectify option selected, nothing is saved. Example: a rectification with only ITF
    // checked saves 181 but not 290.
    for (int16_t n : ListaCasillas()) {
        const QString valor = basic::Trim(txtValor(n).Text());
        const bool servicio = n == 290 || n == 291;
        bool grabar = false;
        if (OptRectifica(0).Value()) {
            grabar = !servicio || servicioNo;
        } else if (rectifica) {
            if (renta == ui::vbChecked && itf == ui::vbChecked)
                grabar = !servicio || servicioNo;
            else if (renta == ui::vbUnchecked && itf == ui::vbChecked)
                grabar = EsITF(n);
            else if (renta == ui::vbChecked && itf == ui::vbUnchecked)
                grabar = !EsITF(n) && (!servicio || servicioNo);
        }
        if (grabar)
            GrabaCasilla(Tres(n), valor, m_rucGrabar, m_periodoGrabar);
    }
}

QString Frm917::ParOpciones(const char* arreglo, int si, int no, const QString& vSi, const QString& vNo) const
{
    // When both options are marked, the "yes" option wins. With neither marked, the result is
    // empty, and GrabaCasilla then writes nothing.
    if (Marcada(arreglo, si))
        return vSi;
    if (Marcada(arreglo, no))
        return vNo;
    return QString();
}

bool Frm917::AmazoniaOculta() const
{
    return RentaEnAlcance() && !SSTab2->TabVisible(4);
}

void Frm917::LimpiarAmazonia()
{
    // An array name missing from m_opciones is skipped.
    for (const char* a : { "OptLeyAmazonia", "OptUbicAmazonia", "OptDomFiscal", "OptZona" })
        if (auto* arr = m_opciones.value(QString::fromLatin1(a)))
            for (auto& [i, o] : *arr)
                o->setValue(false);
    for (ui::TextBox* t : { TxtUbigeo, TxtOfReg, TxtFicha, TxtFolio, TxtAsiento, TxtActFijAmazonia })
        t->setText(QString());
}

void Frm917::GrabaRespuestas()
{
    const QString& periodo = m_periodoGrabar;
    // Every answer is keyed by sRuc with the save period.
    auto graba = [&](int n, const QString& v) { GrabaCasilla(Tres(n), v, sRuc, periodo); };
    auto par = [&](int n, const char* arreglo) {
        graba(n, ParOpciones(arreglo, 1, 0, QStringLiteral("1"), QStringLiteral("0")));
    };
    // The code is the last ten characters of the combo text, trimmed.
    auto codigo = [](const ui::ComboBox* c) { return basic::Trim(basic::Right(c->Text(), 10)); };
    auto cheque = [](const ui::CheckBox* c) { return c->Value() != 0 ? QStringLiteral("1") : QStringLiteral("0"); };
    const bool c = RentaEnAlcance();
    const bool rectifica = OptRectifica(1).Value();
    // The stored flag is used, not a fresh AmazoniaOculta() call.
    const bool amazonia = m_amazoniaOculta;
    // The Amazon answers count as unanswered when their tab is hidden.
    auto parAmazonia = [&](int n, const char* arreglo, int si, int no) {
        if (!amazonia)
            graba(n, ParOpciones(arreglo, si, no, QStringLiteral("1"), QStringLiteral("0")));
    };
    auto textoAmazonia = [&](int n, const ui::TextBox* t) {
        if (!amazonia)
            graba(n, basic::Trim(t->Text()));
    };

    // Taxpayer and rectification.
    graba(2, sRuc);
    // The name box keeps only the first 15 characters.
    graba(801, basic::Left(TxtRazon->Text(), 15));
    graba(805, ParOpciones("OptRectifica", 1, 0, QStringLiteral("1"), QStringLiteral("0")));
    graba(207, txtValor(207).Text());
    // An original return stores "0". A rectification stores two digits, income then ITF: income
    // checked without ITF gives "10".
    QString concepto = QStringLiteral("0");
    if (rectifica)
        concepto = QString::fromLatin1(ChkRenta->Value() != 0 ? "1" : "0")
            + QString::fromLatin1(ChkITF->Value() != 0 ? "1" : "0");
    graba(871, concepto);
    graba(5, rectifica ? QStringLiteral("1") : QStringLiteral("0"));
    graba(7, shared::gsPeriodo);
    const QString mail = txtmail->Text();
    // The address is cut into 15-character pieces in boxes 580 to 582. A 20-character address
    // fills 580 with characters 1 to 15 and 581 with 16 to 20. An address longer than 45
    // characters writes none of the three.
    if (mail.size() <= 45)
        for (int i = 0; i < 3 && i * 15 < mail.size(); ++i)
            graba(580 + i, basic::Mid(mail, 1 + 15 * i, 15));

    if (c) {
        par(802, "OptBeneficiosTrib");
        graba(199, codigo(cboBeneficiosTrib));
        par(803, "OptTipoCont");
        graba(210, codigo(cboBaseLegalExonera));
        par(804, "OptConvEstab");
        par(807, "OptDomiciliado");
        parAmazonia(809, "OptUbicAmazonia", 1, 0);
        parAmazonia(810, "OptLeyAmazonia", 1, 0);
        parAmazonia(860, "OptDomFiscal", 1, 0);
        parAmazonia(811, "OptZona", 1, 0);
        textoAmazonia(812, TxtUbigeo);
        par(821, "OptActEco");
        par(217, "OptInafectacion");
        graba(221, codigo(cboBaseLegalInafecta));
        par(819, "OptDonaciones");
        par(813, "OptContMonExt");
        graba(816, ParOpciones("OptDecPagMonExt", 1, 2, QStringLiteral("1"), QStringLiteral("2")));
        par(822, "OptMineria");
        par(820, "OptHidrocarburos");
        par(823, "OptReorganizacion");
        graba(233, codigo(cboTipoReorganizacion));
        const QString fecha = mkeFechaReorganiza->Text();
        // The date text is read as dd/mm/yyyy and stored as yyyymmdd: year from the last four
        // characters, month from characters 4 and 5, day from the first two.
        graba(239, basic::Trim(basic::Right(fecha, 4)) + basic::Mid(fecha, 4, 2) + basic::Trim(basic::Left(fecha, 2)));
        par(824, "OptItan");
        par(825, "OptItanAnexo");
        graba(826, cheque(&chkItanPagos(0)));
        graba(828, cheque(&chkItanPagos(1)));
        for (auto [n, a] : { std::pair { 874, "OptMermas" }, { 873, "OptDesmedros" }, { 875, "OptRegalias" },
                 { 218, "OptOperFinAdmin" }, { 219, "OptOperAdminFin" }, { 827, "OptPerdidaExtraord" },
                 { 830, "optDesuso" }, { 829, "OptAlquileres" } })
            par(n, a);
        // Box 444 is written for mining and then for hydrocarbons. With both marked, a non-empty
        // hydrocarbon answer replaces the mining one.
        if (Marcada("OptMineria", 1))
            par(444, "optArrastreMin");
        if (Marcada("OptHidrocarburos", 1))
            par(444, "optArrastreHid");
        par(780, "Opttecno");
        graba(781, estado::gsIndAnexo108);
    }

    graba(137, txtValor(137).Text());
    par(878, "OptITF");
    graba(870, ParOpciones("OptPlan", 1, 2, QStringLiteral("1"), QStringLiteral("2")));
    par(292, "OptColab");
    // Box 293 stores letters: option 1 gives "B" and option 0 gives "A".
    graba(293, ParOpciones("Optmetodo", 1, 0, QStringLiteral("B"), QStringLiteral("A")));

    if (c) {
        if (existeFrame(QStringLiteral("FrameArrastre2005"))
            && frame(QStringLiteral("FrameArrastre2005")).Visible())
            par(880, "OptArrastre2005");
        textoAmazonia(280, TxtOfReg);
        textoAmazonia(281, TxtFicha);
        textoAmazonia(282, TxtFolio);
        textoAmazonia(283, TxtAsiento);
        textoAmazonia(223, TxtActFijAmazonia);
    }

    const QString forma = FormaDePagoQAF1->formapago();
    graba(599, forma);
    graba(12, FormaDePagoQAF1->numcheque());
    if (forma == QLatin1String("C"))
        graba(15, FormaDePagoQAF1->codbanco());
    // The version box always stores "1.0".
    graba(721, QStringLiteral("1.0"));
    GrabaCasillaCodigo(shared::gsFormulario, sRuc, periodo);

    // Outside the gate, the names, detail cells and service answers are left unwritten.
    if (!c)
        return;
    graba(815, basic::Left(TxtNombreA->Text(), 15));
    graba(814, basic::Left(TxtNombreN->Text(), 15));
    graba(817, basic::Left(txtApellidoRL->Text(), 15));
    graba(818, basic::Left(txtNombreRL->Text(), 15));

    // Assistant detail boxes: parent box, first and last detail box, table and row of the cell.
    struct Detalle {
        int padre, desde, hasta, tabla, fila;
    };
    static const Detalle kDetalles[] = {
        { 464, 676, 685, 2, 464 },
        { 476, 674, 675, 2, 476 },
        { 477, 432, 433, 1, 477 },
        { 103, 692, 695, 2, 731 },
        { 103, 696, 699, 2, 540 },
        { 103, 688, 691, 2, 539 },
        { 473, 650, 655, 2, 473 },
        { 473, 657, 658, 2, 473 },
        { 475, 672, 673, 2, 475 },
        { 461, 670, 677, 2, 461 },
        { 486, 434, 438, 1, 486 },
    };
    for (const Detalle& d : kDetalles) {
        // A detail group is written only when its parent box has a value.
        if (basic::Trim(txtValor(d.padre).Text()).isEmpty())
            continue;
        for (int n = d.desde; n <= d.hasta; ++n) {
            if (d.tabla == 2 && n < 464)
                continue;
            // The cell comes from the first or second detail table, by row and box number.
            const QString celda = d.tabla == 1 ? gaDetalle1(d.fila, n) : gaDetalle2(d.fila, n);
            graba(n, basic::Trim(celda));
        }
        // Box 782 is "1" when any of the cells 676 to 678 of row 464 has a value, and "2"
        // otherwise. It is set only when box 464 itself has a value.
        if (d.padre == 464 && d.desde == 676) {
            bool alguno = false;
            for (int n : { 676, 677, 678 })
                alguno = alguno || !basic::Trim(gaDetalle2(464, n)).isEmpty();
            graba(782, alguno ? QStringLiteral("1") : QStringLiteral("2"));
        }
    }

    // Service option 1 stores "1" and option 2 stores "0". The category in box 289 is asked only
    // after option 2.
    graba(215, ParOpciones("optServicio", 1, 2, QStringLiteral("1"), QStringLiteral("0")));
    if (Marcada("optServicio", 2))
        graba(289, ParOpciones("optCategoria", 1, 2, QStringLiteral("1"), QStringLiteral("2")));
    par(895, "optAutos");
    par(661, "optIns");
    graba(662, ParOpciones("optSistema", 1, 0, QStringLiteral("B"), QStringLiteral("A")));
    // These four boxes get "0" only when their text is strictly empty. A text of spaces passes
    // this test but is then dropped by GrabaCasilla.
    for (int n : { 461, 473, 475, 476 })
        if (txtValor(n).Text().isEmpty())
            graba(n, QStringLiteral("0"));
}

} // namespace returnform
