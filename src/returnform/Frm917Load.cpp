// The opening sequence of the return window and its three modes (new, stored, sent), the
// composed captions and the small window events.
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Application.h"
#include "shared/Llenadores.h"
#include "shared/RespaldoFilas.h"
#include "shared/SharedState.h"
#include "shared/Ventanas.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace returnform
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

void EventosPendientes()
{
    QApplication::processEvents();
}

// Boxes of a sent return that keep their state when the rest is locked.
const int kSinBloqueoEnviada[] = { 103, 105, 108, 128, 476, 477, 486, 301, 304, 303, 335, 337, 361, 362, 364,
    365, 367, 404, 405, 407, 408, 473 };

// Banks of the payment control: catalogue 004 without its placeholder "00".
QList<controls::Banco> BancosDelCatalogo()
{
    QList<controls::Banco> bancos;
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT Argumento, Mid(Funcion,1,36) AS Nombre FROM PARAM "
                                                        "WHERE Numero='004' AND Trim(Argumento)<>'00' ORDER BY Argumento"),
        jet::dbOpenSnapshot);
    const auto texto = [&rs](int i) {
        const basic::Variant v = rs->Fields(i).Value();
        return v.isNull() ? QString() : basic::Trim(basic::CStr(v));
    };
    for (; !rs->IsEOF(); rs->MoveNext())
        bancos.append({ texto(0), texto(1) });
    rs->Close();
    return bancos;
}
} // namespace

namespace estado
{
QString gsTasaRenta;
int giEstadoDecl = 0;
bool gbReinversion = false;
QString gsIndAnexo108;
QString gsPlan;
} // namespace estado

namespace
{

// Runs the working-table copies of the opening under one commit instead of one a family.
// Each copy keeps its own nested transaction, so a failure undoes only the copy that failed:
// the copies done before it are committed before the failure goes on, as when each family
// committed by itself. The working tables are filled anew at every opening and read only
// while the return window is open: their commit need not wait for the disk.
template <class F> void EnUnaEscritura(F&& copias)
{
    jet::Database& db = shared::db();
    db.BeginRebuildableTrans();
    try {
        copias();
    } catch (...) {
        try {
            db.CommitTrans();
        } catch (...) {
            // The engine already ended the transaction; the first failure is the one to report.
        }
        throw;
    }
    db.CommitTrans();
}

} // namespace

QString Frm917::RucClave() const
{
    if (iAccion == 0)
        return basic::Trim(basic::Left(CmbRuc->Text(), 11));
    return TxtNumRuc->Text();
}

// The caption comes first, so that a failure of any later step is shown under it.
void Frm917::Form_Load()
{
    setCaption(QStringLiteral(" ") + basic::CStr(basic::Variant(basic::Val(shared::gsFormulario)))
        + u(" Declaración Pago Anual Impuesto a la Renta ") + shared::gsPeriodo
        + u(" 3ra. Categoría e ITF - v 1.0"));
    const auto [numero, descripcion] = Intentar([this] { Cargar(); });
    if (numero != 0)
        FalloApertura(numero, descripcion);
}

// A failed opening: whatever transaction the failed step left open is rolled back (the stored
// return is never written while opening; the working tables are filled anew at every opening),
// the failure is shown and the window unloads itself, so it is never shown half built.
void Frm917::FalloApertura(int numero, const QString& descripcion)
{
    jet::Database& db = shared::db();
    try {
        while (db.TransactionDepth() > 0)
            db.Rollback();
    } catch (const std::exception&) {
        // The engine ended the transaction itself; the first failure is the one to report.
    }
    bCargando = false;
    BorrarArray();
    shared::OlvidarRespaldos();
    shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
    MensajeFallo(kFalloAbrir, numero, descripcion);
    Unload();
}

void Frm917::Cargar()
{
    // 1. Placement. The designed size (10230 x 8205 twips) is too small for today's fonts, so
    // the window grows to what its layout needs, within the screen's work area.
    shared::UbicarForm(*this, 80, 80, 8205, 10230);
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // What the layout needs depends on its widgets and fonts alone, which every return window
        // shares: it is measured once (every label of every tab is laid out for it).
        static const QSize necesita = sizeHint();
        const QSize quiere = necesita.expandedTo(QSize(1200, 700));
        resize(qMin(quiere.width(), area.width() - 12), qMin(quiere.height(), area.height() - 40));
    }
    setMousePointer(11);

    // 2. Shared state of the open return.
    estado::gsTasaRenta.clear();
    shared::gsAccionConsist.clear();
    estado::giEstadoDecl = 0;
    estado::gbReinversion = false;
    // Box 781 and what an assistant wrote belong to the return in hand only.
    estado::gsIndAnexo108.clear();
    shared::OlvidarRespaldos();

    // 3.
    SSTab1->setTab(0);
    EventosPendientes();

    // 4.-6.
    bCargando = true;
    bPrimerFoco = true;
    sValor120.clear();
    SSTab4->setTabVisible(14, false);

    // 7. Combos of the identification tab.
    shared::AnchoComboFijo(this, *cboTipDocRepLegal, 15);
    pCargaZonas();
    shared::AnchoComboFijo(this, *CmbZona, 40);
    shared::LlenarComboTipoDocAbrev(*cboTipDocRepLegal, 82, true);

    // 8.-10. Captions with the period and the UIT.
    ComponerTextos();

    // 12.-14.
    BorrarArray();
    CargarCombosCatalogo();
    FormaDePagoQAF1->setBancos(BancosDelCatalogo());
    FormaDePagoQAF1->setFormapago(QStringLiteral("X"));

    // 15.-16.
    for (int t : { 3, 4, 5 })
        SSTab3->setTabVisible(t, false);
    SSTab2->setTabVisible(3, false);
    SSTab2->setTabVisible(6, false);
    if (!bHistorico)
        frame(QStringLiteral("fraNOrden")).hide();

    // 17.-19.
    EnUnaEscritura([this] {
        CopiarActa(sRuc);
        shared::db().Execute(QStringLiteral("DELETE * FROM TMPF915CASEF"));
    });
    pCargaIdent(iAccion);

    // 20.-23.
    if (bHistorico)
        CargarNumeroOrden();
    bCargando = false;
    if (bHistorico)
        ModoSoloLectura();
    EstadoITF();

    // 24.-25. Working tables of the key RUC.
    const QString ruc = RucClave();
    // 26.-30.
    EnUnaEscritura([this, &ruc] {
        CopiarActa(ruc);
        CargarAnexos();
        BalanceApertura();
    });
    EstadosFinales();
}

void Frm917::ComponerTextos()
{
    const QString p = shared::gsPeriodo;
    ObtenerUITPeriodo();
    const QString a
        = basic::Format(basic::Variant(300 * basic::Val(sUITPeriodo)), QStringLiteral("#,###,###"));
    Label1(25).setCaption(u("¿Ha obtenido ingresos al 31 de diciembre del ") + p
        + u(" iguales o superiores a S/. ") + a + u(" ( ") + u("300") + u(" UIT) y se ")
        + u("encuentra obligado a declarar el Balance de Comprobación según la Resolución de Varendia "
            "que aprueba el ")
        + u("presente formulario?"));
    Label1(24).setCaption(u("Monto de activos fijos al 31/12/") + p + u(" ubicados en la Amazonía :"));
    const QString bg = u("I. Balance general");
    const QString vh = u("Valor histórico");
    const QString h1 = bg + basic::Space(44) + vh + basic::Space(76) + u("al 31 de dic. ");
    const QString h2 = bg + basic::Space(44) + vh + basic::Space(75) + u("al 31 de dic. ");
    const QString h3 = bg + basic::Space(44) + vh + basic::Space(38);
    lblTab2(69).setCaption(bg + basic::Space(15) + vh + u(" al 31 de dic.") + p);
    lblTab2(246).setCaption(bg + basic::Space(16) + vh + u(" al 31 de dic.") + p);
    lblTab2(192).setCaption(h1 + p);
    lblTab2(68).setCaption(h2 + p);
    lblTab2(100).setCaption(
        u("II. Estado de ganancias y pérdidas") + basic::Space(13) + u("del 01/01 al 31/12 de ") + p);
    lblTab2(90).setCaption(h3 + u("al 31 de dic. ") + p);
    lblTab2(98).setCaption(h3 + u("al 31 de dic.") + p);
    Label26(2).setCaption(u("Balance de Comprobación Histórico al 31/12/") + p);
    // The trial-balance grid's headings are set with its columns (trial-balance subsystem).
    const QString arrastre = u("Seleccionar sistema de arrastre de pérdidas del ejercicio ") + p;
    Label1(26).setCaption(arrastre);
    LblMin->setCaption(arrastre);
    lblHid->setCaption(arrastre);
    Label6->setCaption(u("Seleccionar sistema de arrastre de perdidas del ejercicio ") + p);
    Label10->setCaption(
        u("¿Ha realizado deducciones por desuso u obsolescencia en el ejercicio gravable ") + p + u("? "));
    Label1(10).setCaption(
        u("¿ Ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos "
          "en su perjuicio durante el ")
        + p + u("? "));
    frame1(0).setCaption(
        u("Detalle de gastos por alquileres de bienes muebles o inmuebles correspondientes al año ") + p
        + u(" pagados o no en dicho año "));
    Label1(21).setCaption(u("¿ Ha deducido gastos por mermas en el ejercicio gravable ") + p + u("? "));
    Label1(16).setCaption(u("¿ Ha deducido gastos por desmedros en el ejercicio gravable ") + p + u("? "));
    Label1(77).setCaption(u("¿Durante el ") + p + u(" le han administrado sus operaciones financieras?"));
    Label1(78).setCaption(
        u("¿Durante el ") + p + u(" han administrado operaciones financieras que correspondan a terceros?"));
    Label1(2).setCaption(
        u("¿ Ha devengado Regalías a Beneficiarios Domiciliados durante el ejercicio ") + p + u("? "));
}

void Frm917::CargarCombosCatalogo()
{
    struct ComboCatalogo {
        ui::ComboBox* combo;
        const char* numero;
        int largo;
        QStringList excluir;
        int ancho;
    };
    const ComboCatalogo combos[] = {
        { cboBaseLegalExonera, "861", 150, {}, 93 },
        { cboBaseLegalInafecta, "832", 160, {}, 90 },
        { cboBeneficiosTrib, "847", 130, { "2", "5", "6", "7" }, 85 },
        { cboTipoReorganizacion, "835", 40, {}, 40 },
    };
    for (const ComboCatalogo& c : combos)
        shared::LlenarComboParam(*c.combo, u(c.numero), c.excluir, c.largo, 1, true, true, 1);
    for (const ComboCatalogo& c : combos)
        shared::AnchoComboFijo(this, *c.combo, c.ancho);
}

// Order number of a sent return: column 4 of the current row of the sent-returns list that
// opened this window. A Null (or no list at all) shows an empty box.
void Frm917::CargarNumeroOrden()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this)
            continue;
        auto* g = w->findChild<ui::DataGrid*>(QStringLiteral("grdContrib"));
        if (!g || g->ColumnCount() <= 4 || g->Row() < 0)
            continue;
        const basic::Variant v = g->Columns(4).Value();
        const QString t = v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
        if (t == QLatin1String("0"))
            TxtNumOrdenE(0).setText(QString());
        else
            TxtNumOrdenE(0).setText(basic::Trim(t));
        return;
    }
}

void Frm917::ModoSoloLectura()
{
    for (int16_t n : ListaCasillas()) {
        if (std::find(std::begin(kSinBloqueoEnviada), std::end(kSinBloqueoEnviada), n)
            != std::end(kSinBloqueoEnviada))
            continue;
        txtValor(n).setLocked(true);
        PintarFondo(txtValor(n), ColorBoton());
    }
    if (!txtValor(278).Text().isEmpty())
        PintarFondo(txtValor(278), ColorCian());

    for (const char* n : { "Frame17", "Frame4", "Frame6", "Frame7", "Frame8", "Frame12", "Frame14", "Frame15",
             "Frame19", "Frame21", "Frame22", "Frame27", "Frame28", "Frame33", "Frame38", "Frame39",
             "Frame41", "Frame50" })
        frame(u(n)).setEnabled(false);
    frame1(4).setEnabled(false);
    for (const char* n : { "OptRectifica", "OptITF", "OptDonaciones", "OptReorganizacion", "optAutos" })
        for (auto& [i, o] : opcion(u(n)))
            o->setEnabled(false);
    Label1(27).setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*> { cboTipoReorganizacion, mkeFechaReorganiza, TxtNombreA,
             TxtNombreN, CmbZona, cboTipDocRepLegal, txtApellidoRL, txtNombreRL, CmdValidar })
        w->setEnabled(false);
    for (const char* g : { "grdGastos", "grdVehiculos", "grdColabEmpresarial", "grdDesuso",
             "grdHidrocarburos", "grdMineria" }) {
        const int ultimo = QLatin1String(g) == QLatin1String("grdDesuso") ? 3 : 2;
        for (int i = 0; i <= ultimo; ++i)
            comandos(u(g))(i).setEnabled(false);
    }
}

void Frm917::EstadoITF()
{
    auto cerrar = [this](int n) {
        txtValor(n).setText(QString());
        txtValor(n).setEnabled(false);
        PintarFondo(txtValor(n), ColorBoton());
    };
    auto abrir = [this](int n) {
        txtValor(n).setEnabled(true);
        PintarFondo(txtValor(n), Qt::white);
    };
    if (OptITF(0).Value()) {
        for (int n : { 155, 156, 157, 158, 159, 160, 163, 164, 143 })
            cerrar(n);
        for (int n : { 161, 565, 165, 181 })
            txtValor(n).setText(QString());
        txtValor(181).setEnabled(false);
        PintarFondo(txtValor(181), ColorBoton());
    } else if (OptITF(1).Value()) {
        for (int n : { 155, 156, 163, 164, 143, 181 })
            abrir(n);
    }
}

void Frm917::RefrescarBarraEstado()
{
    if (iAccion == 0)
        shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
    else
        shared::BarraEstado(sRuc, sRazon, shared::gsPeriodo, shared::gsFormulario);
}

void Frm917::Form_Activate()
{
    SSTab2->setTabVisible(6, false);
    if (!AlgunCambio) {
        if (bHistorico && TxtNumOrdenE(0).Enabled())
            TxtNumOrdenE(0).SetFocus();
        shared::BarraEstado(sRuc, sRazon, shared::gsPeriodo, shared::gsFormulario);
    }
    EventosPendientes();
    if (iAccion == 0 && CmbRuc->Enabled())
        CmbRuc->SetFocus();
    TxtUbigeo->setText(shared::gsCodUbigeo);
    for (int i = 0; i < 3; ++i)
        EventosPendientes();
}

void Frm917::Form_Unload(int& cancel)
{
    (void)cancel;
    // The stored-returns list disables itself while this window is open; give it back.
    if (iAccion != 1)
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && QByteArray(w->metaObject()->className()).endsWith("FrmContAbrir") && w->isVisible())
            w->setEnabled(true);
}

void Frm917::Form_MouseMove(int, int, int, int)
{
    AyudaGeneral();
}

void Frm917::AyudaGeneral()
{
    for (ui::TextBox* t : { TxtAyuda, TxtAyuda1 }) {
        QPalette p = t->palette();
        p.setColor(QPalette::Text, Qt::black);
        t->setPalette(p);
    }
    TxtAyuda->setText(u("Anotar los importes en nuevos soles sin considerar céntimos."));
    TxtAyuda1->setText(QString());
    if (SSTab1->Tab() == 5) {
        TxtAyuda->setText(u("El registro de esta información es de caracter obligatorio"));
        TxtAyuda1->setText(u("en los conceptos que le correspondan."));
    }
}

void Frm917::mousePressEvent(QMouseEvent* e)
{
    ui::Form::mousePressEvent(e);
    RefrescarBarraEstado();
}

void Frm917::focusInEvent(QFocusEvent* e)
{
    ui::Form::focusInEvent(e);
    RefrescarBarraEstado();
}

} // namespace returnform
