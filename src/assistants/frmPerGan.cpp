/*
 * Dialog that breaks one amount into up to five lines. The constructor lays out a grid of box
 * numbers, titles, amount boxes and a total. Form_Load chooses the mode from nCas and sTipo: box
 * 477 shows two sale lines from gaDetalle1(477, box); other boxes show five distribution lines,
 * either from gaDetalle1(486, box) or, for a concession, from a TMPF921DISLEG row through
 * CargarDistribucion. Totales sums the visible lines. Aceptar writes the lines back, either to the
 * cells or through GrabarDistribucion, then sets sTotal and unloads.
 */
#include "assistants/frmPerGan.h"

#include "assistants/CajaMonto.h"
#include "assistants/ControlesAsistente.h"
#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/DetalleAsistentes.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace assistants
{

namespace
{

const QString kVista = QStringLiteral("#,###,###,##0");
const FormatoMonto kFormato { QStringLiteral("#########0"), 10, kVista, 13 };

// casilla is both the key in gaDetalle1 and the number shown on the line. campo is the column in
// TMPF921DISLEG; it is empty for the sale lines, which never touch that table.
struct Linea {
    const char* titulo;
    int casilla;
    const char* campo;
};
const Linea kVenta[] = { { "Ingresos Afectos", 432, "" }, { "Ingresos Exonerados", 433, "" } };
// Position i here is row i of txtmonto, both when the form loads and when it saves.
const Linea kDistribucion[] = {
    { "Participación de los Trabajadores", 434, "mto_tra" },
    { "Participación Comunidad Laboral", 435, "mto_com" },
    { "Participación Patrimonial de los Trabajadores", 436, "mto_pat" },
    { "Investigación Científica y Tecnológica", 437, "mto_inv" },
    { "Distribución Legal de la Renta Neta, ACM ", 438, "mto_dis" },
};

// The placeholder order is RUC, period, form, then concession or lot number. CargarDistribucion
// and GrabarDistribucion build their parameter lists in this same order.
const QString kCondicion
    = QStringLiteral("TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND num_conc_lote=?");

// A stored amount shown without its sign.
QString SinSigno(const basic::Variant& v)
{
    // An empty value stays empty. Any other value is flattened to a plain number, made positive,
    // then grouped again. For example, a stored -1250 is shown as "1,250".
    const QString t = TextoDe(v);
    if (t.isEmpty())
        return QString();
    return basic::Format(
        basic::Variant(std::fabs(basic::Val(basic::Format(t, QStringLiteral("###########0"))))),
        QStringLiteral("#####,###,###,##0"));
}

} // namespace

frmPerGan::frmPerGan(QWidget* parent)
    : DetalleRenta(parent)
{
    // The width is sized to the widest grouped amount, plus a margin.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999")) + 16;
    auto* grid = new QGridLayout(fraDeduccion);
    // Labels 0 to 4 hold the box numbers and labels 5 to 9 the titles. Row r uses labels r and 5 +
    // r.
    for (int i = 0; i < 10; ++i)
        lblCas.add(i, Etiqueta(fraDeduccion, QString()));
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(&lblCas(r), r, 0);
        grid->addWidget(&lblCas(5 + r), r, 1);
        NuevoMonto(r, kFormato)->setFixedWidth(ancho);
        grid->addWidget(&txtmonto(r), r, 2);
    }
    Label1.add(0, Etiqueta(fraDeduccion, QStringLiteral("Total")));
    TxtTotal = CajaTotal(fraDeduccion, ancho);
    grid->addWidget(&Label1(0), 5, 1);
    grid->addWidget(TxtTotal, 5, 2);
    lblBienes->hide();

    CmdGrabar = Boton(this, QStringLiteral("&Aceptar"));
    CmdCancelar = Boton(this, QStringLiteral("&Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdCancelar);
    auto* titulos = new QHBoxLayout;
    titulos->addWidget(&lblTip(0));
    titulos->addStretch(1);
    titulos->addWidget(&lblTip(1));
    auto* l = new QVBoxLayout(this);
    l->addLayout(titulos);
    l->addWidget(fraDeduccion);
    l->addLayout(botones);

    CmdGrabar->Click = [this] { Aceptar(); };
    CmdCancelar->Click = [this] { Cancelar(); };
}

bool frmPerGan::Concesion() const
{
    return nCas != 477 && !basic::Trim(sTipo).isEmpty();
}

void frmPerGan::Form_Load()
{
    HelpContextID = 1056;
    // Hides rows 2 to 4, which leaves the two lines that Lineas() counts for box 477.
    if (nCas == 477) {
        for (int i : { 2, 3, 4 }) {
            lblCas(i).hide();
            lblCas(i + 5).hide();
            txtmonto(i).hide();
        }
        setCaption(QStringLiteral("Enajenación de Valores y Bienes Muebles"));
        lblTip(0).hide();
        lblTip(1).hide();
        for (int i = 0; i < 2; ++i) {
            txtmonto(i).setText(shared::gaDetalle1(477, kVenta[i].casilla));
            lblCas(5 + i).setCaption(QString::fromUtf8(kVenta[i].titulo));
            lblCas(i).setCaption(QString::number(kVenta[i].casilla));
        }
    } else {
        setCaption(QStringLiteral("Distribución Legal de la Renta"));
        for (int i = 0; i < 5; ++i) {
            lblCas(i).setCaption(QString::number(kDistribucion[i].casilla));
            lblCas(5 + i).setCaption(QString::fromUtf8(kDistribucion[i].titulo));
        }
        // For a concession the box numbers are cleared, because the lines are columns of a table
        // row and not box cells.
        if (!Concesion()) {
            for (int i = 0; i < 5; ++i)
                txtmonto(i).setText(shared::gaDetalle1(486, kDistribucion[i].casilla));
        } else {
            for (int i = 0; i < 5; ++i)
                lblCas(i).setCaption(QString());
            CargarDistribucion();
        }
    }
    if (bHistorico)
        SoloLectura();
}

void frmPerGan::Totales()
{
    // The total stays empty only when every counted line is empty. For example, "100" and "" give
    // "100", and a single "0" gives "0".
    bool alguna = false;
    double suma = 0;
    for (int i = 0; i < Lineas(); ++i) {
        alguna = alguna || !txtmonto(i).Text().isEmpty();
        suma += Monto(txtmonto(i).Text());
    }
    TxtTotal->setText(alguna ? basic::Format(suma, kVista) : QString());
}

void frmPerGan::CargarDistribucion()
{
    // The read uses a snapshot, and only the first matching row is shown. The total comes from the
    // stored mto_tot rather than being summed again.
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF921DISLEG WHERE ") + kCondicion,
        jet::dbOpenSnapshot, { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario, sNumLote_Con });
    if (!rs->IsEOF()) {
        for (int i = 0; i < 5; ++i) {
            const QString v = SinSigno(rs->Fields(QString::fromLatin1(kDistribucion[i].campo)).Value());
            // An empty column leaves its box as it was.
            if (v.isEmpty())
                continue;
            txtmonto(i).setMaxLength(17);
            txtmonto(i).setText(v);
        }
        TxtTotal->setText(SinSigno(rs->Fields(QStringLiteral("mto_tot")).Value()));
    }
    rs->Close();
}

void frmPerGan::GrabarDistribucion()
{
    const QList<basic::Variant> clave { basic::Trim(sRuc), shared::gsPeriodo, shared::gsFormulario,
        sNumLote_Con };
    auto& db = shared::db();
    bool vacia = true;
    for (int i = 0; i < 5; ++i)
        vacia = vacia && txtmonto(i).Text().isEmpty();
    // When all five lines are empty, the row is deleted outside the transaction, and nothing else
    // is written.
    if (vacia) {
        db.Execute(QStringLiteral("DELETE * FROM TMPF921DISLEG WHERE ") + kCondicion, clave);
        return;
    }
    // Strips the grouping before storing. An empty box stays empty.
    const auto plano = [](const QString& t) {
        return t.isEmpty() ? QString() : basic::Format(t, QStringLiteral("###########0"));
    };
    jet::Transaction tx(db);
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF921DISLEG WHERE ") + kCondicion, jet::dbOpenDynaset, clave);
    // The key columns are set only when a new row is added; an existing row keeps them. nro_anexo
    // is taken from sNumAnexo.
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("Doc_id_d")) = basic::Trim(sRuc);
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("nro_anexo")) = basic::Trim(sNumAnexo);
        rs->Fields(QStringLiteral("num_conc_lote")) = sNumLote_Con;
    } else {
        rs->Edit();
    }
    for (int i = 0; i < 5; ++i)
        rs->Fields(QString::fromLatin1(kDistribucion[i].campo)) = plano(txtmonto(i).Text());
    rs->Fields(QStringLiteral("mto_tot")) = plano(TxtTotal->Text());
    rs->Update();
    rs->Close();
    // The commit happens only after Update and Close.
    tx.commit();
}

void frmPerGan::Aceptar()
{
    // Non-concession modes write to the cells of parent 477 or 486. Lineas() limits the loop to
    // the lines that are shown.
    if (!Concesion()) {
        const Linea* lineas = nCas == 477 ? kVenta : kDistribucion;
        for (int i = 0; i < Lineas(); ++i)
            shared::gaDetalle1(nCas == 477 ? 477 : 486, lineas[i].casilla) = txtmonto(i).Text();
    } else if (!shared::IntentarSQL([this] { GrabarDistribucion(); })) {
        return;
    }
    sTotal = TxtTotal->Text();
    // Only box 477 turns an empty total into "0". A distribution total may be handed back empty.
    if (nCas == 477 && sTotal.isEmpty())
        sTotal = QStringLiteral("0");
    Unload();
}

} // namespace assistants
