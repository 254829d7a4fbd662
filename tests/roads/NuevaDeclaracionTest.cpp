// The road of a new return as an accountant walks it, by clicks and keys only: Nueva, choose a
// taxpayer, answer the questions, type boxes, Enter in box 128 and fill its months, Grabar,
// leave; then Modificar finds the return in the stored list and opens it with the same boxes
// and months.
//
// The road stays in the return window, and a company's return needs one partner at least:
// the first save stores the return "con inconsistencias" with that one inconsistency; the
// partner is then prepared as stored data before Modificar opens the return, and the second
// save is clean.
#include "IdentificacionRoad.h"

#include "assistants/FrmAnexo128.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/controls/FormaDePagoQAF.h"
#include "platform/jet/Database.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextArea.h"
#include "shared/FrmConsist.h"
#include "shell/FrmContAbrir.h"

#include <QMap>
#include <QStringList>

#include <vector>

namespace roads
{
namespace
{

const QString kGrabadaConInconsistencias = QString::fromUtf8(
    "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser "
    "enviada a ZUVAN.");
const QString kGrabada = QString::fromUtf8("Toda la información de la declaración fue grabada satisfactoriamente.");
const QString kSinInconsistencias
    = QString::fromUtf8("La información de la declaración no presenta inconsistencias.");
const QString kFaltanSocios = QString::fromUtf8(
    "Información Complementaria - 100 Principales Socios,asociados y otros : Debe consignar información de los "
    "principales socios, asociados, participacionistas y otros.");

class NuevaDeclaracion : public IdentificacionRoad
{
protected:
    void clic(QWidget* w)
    {
        mostrar(w);
        u.clic(w);
    }
    void marcar(Frm917& f, const char* arreglo, int i) { clic(&f.opcion(QString::fromLatin1(arreglo))(i)); }
    // Types over box `n` and leaves it with Tab.
    void teclear(Frm917& f, int n, const char* monto)
    {
        mostrar(&f.txtValor(n));
        u.reemplazar(&f.txtValor(n), QString::fromLatin1(monto));
        u.tecla(Qt::Key_Tab);
    }

    // The identification answered: every question a new return asks, by clicks. The chart of
    // accounts and the domicile condition are not asked (their frames are hidden; a new return
    // answers them) and, without a stability agreement, neither are the currency questions.
    void identificacion(Frm917& f)
    {
        contribuyente(f);
        marcar(f, "OptRectifica", 0);
        marcar(f, "OptITF", 0);
        for (const char* o : { "OptActEco", "OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib",
                 "OptDonaciones", "OptReorganizacion", "OptItan" })
            marcar(f, o, 0);
    }
    // What the last validation section asks of a company's return: payment method, amount to
    // pay, legal representative, dependent service and every annex question answered "No".
    void completarDeuda(Frm917& f)
    {
        clic(&f.FormaDePagoQAF1->optEfectivo());
        teclear(f, 180, "0");
        mostrar(f.cboTipDocRepLegal);
        u.elegir(f.cboTipDocRepLegal, QStringLiteral("01"), true);
        teclear(f, 226, "12345678");
        marcar(f, "optServicio", 2);
        for (const char* a : { "OptMermas", "OptDesmedros", "OptRegalias", "optDesuso", "OptPerdidaExtraord",
                 "OptAlquileres", "OptOperAdminFin", "OptOperFinAdmin", "Opttecno", "optAutos" })
            marcar(f, a, 0);
    }
    // Grabar: the last message shown.
    QString grabar(Frm917& f)
    {
        cajas.clear();
        u.clic(f.CmdGrabar);
        return cajas.count() ? cajas.last().text : QString();
    }
    // Validar with inconsistencies: the lines of the list it shows, closed with "Aceptar".
    std::vector<std::string> inconsistencias(Frm917& f)
    {
        std::vector<std::string> lineas;
        modales.expectWindow<shared::FrmConsist>([&](shared::FrmConsist& d) {
            for (const QString& l : d.TxtPreliminar->Text().split(QStringLiteral("\r\n")))
                if (!basic::Trim(l).isEmpty())
                    lineas.push_back(basic::Trim(l).toStdString());
            u.clic(d.CmdGrabar);
        });
        u.clic(f.CmdValidar);
        EXPECT_EQ(modales.remaining(), 0u) << "Validar shows the list";
        return lineas;
    }
    // Modificar: the start hint, the stored list (the return is its only row), then `guion` on
    // the opened return.
    void modificar(std::function<void(Frm917&)> guion)
    {
        modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
        modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
            ASSERT_EQ(l.grdContrib->Columns(0).CellText(0), kRuc) << "the saved return is in the stored list";
            u.clic(&l.CmdOpciones(0));
            u.clic(&l.CmdOpciones(1));
        });
        modales.expectWindow<Frm917>(std::move(guion));
        u.menu(w.get(), QStringLiteral("mnuModificar"));
        EXPECT_EQ(modales.remaining(), 0u);
    }

    static QString estado()
    {
        return basic::CStr(
            shared::db().Lookup(QStringLiteral("SELECT ESTADO FROM CAB WHERE DOC_ID_D=?"), { kRuc }));
    }
    static QStringList meses()
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QStringLiteral(
                 "SELECT per_pag, saluti, pago_r FROM TMPACTA WHERE tipo_asist='4' ORDER BY per_pag")))
            out << basic::CStr(r[0]) + QLatin1Char('|') + basic::Trim(basic::CStr(r[1])) + QLatin1Char('|')
                    + basic::Trim(basic::CStr(r[2]));
        return out;
    }
};

TEST_F(NuevaDeclaracion, SeGrabaYSeVuelveAAbrirConLasMismasCasillasYMeses)
{
    QMap<int, QString> tecleadas; // computed boxes as shown when saved

    nueva([&](Frm917& f) {
        identificacion(f);
        completarDeuda(f);
        // The income statement (sales come from their own register: other income is typed),
        // then a balance sheet whose two sides agree.
        const std::pair<int, const char*> montos[] = { { 464, "400000" }, { 481, "500000" }, { 359, "100000" },
            { 401, "60000" }, { 414, "40000" } };
        for (auto [n, monto] : montos)
            teclear(f, n, monto);

        // Enter in box 128: its assistant, with the months' amounts typed.
        modales.expectWindow<assistants::FrmAnexo128>([this](assistants::FrmAnexo128& a) {
            u.reemplazar(&a.TxtUtilSaldo(1), QStringLiteral("1000"));
            u.reemplazar(&a.TxtPagos(3), QStringLiteral("234"));
            u.clic(a.CmdGrabar);
        });
        mostrar(&f.txtValor(128));
        u.clic(&f.txtValor(128));
        u.tecla(Qt::Key_Return);
        EXPECT_EQ(modales.remaining(), 0u) << "Enter in box 128 opens its assistant";
        EXPECT_EQ(f.txtValor(128).Text(), QStringLiteral("(1,234)"));
        for (int n : { 100, 110, 113, 128, 146, 610, 686 })
            tecleadas[n] = f.txtValor(n).Text();
        EXPECT_FALSE(tecleadas[113].isEmpty()) << "the tax follows the income statement";

        EXPECT_EQ(inconsistencias(f), std::vector<std::string> { kFaltanSocios.toStdString() });
        EXPECT_EQ(grabar(f), kGrabadaConInconsistencias);
        u.clic(f.CmdCancelar);
    });
    ASSERT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(estado(), QStringLiteral("9"));

    // One partner holding the whole capital, stored with the return.
    shared::db().Execute(QStringLiteral("INSERT INTO F915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                        "tipo_socio, tipo_doc_socio, nro_doc_socio, porcentaje) VALUES (6, ?, "
                                        "'2015', '0947', '01', 1, '1', '100')"),
        { kRuc });

    // Modificar: the same boxes and months; saved again, the return is complete.
    modificar([&](Frm917& f) {
        for (auto it = tecleadas.cbegin(); it != tecleadas.cend(); ++it)
            EXPECT_EQ(f.txtValor(it.key()).Text(), it.value()) << "box " << it.key();
        // Typed amounts come back in the stored display: separators, a cost in parentheses.
        EXPECT_EQ(f.txtValor(481).Text(), QStringLiteral("500,000"));
        EXPECT_EQ(f.txtValor(464).Text(), QStringLiteral("(400,000)"));
        EXPECT_EQ(meses(), (QStringList { QStringLiteral("201501|1000|"), QStringLiteral("201503||234") }));

        cajas.clear();
        u.clic(f.CmdValidar);
        EXPECT_EQ(cajas.count() ? cajas.last().text : QString(), kSinInconsistencias);
        EXPECT_EQ(grabar(f), kGrabada);
        u.clic(f.CmdCancelar);
    });
    EXPECT_EQ(estado(), QStringLiteral("0"));
}

} // namespace
} // namespace roads
