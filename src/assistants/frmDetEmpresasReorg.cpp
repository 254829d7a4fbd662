/*
 * Edits one company row of box 278 in TMPF923REOEMP, keyed by its RUC. The constructor puts a
 * business-name frame and a person's-names frame in the same grid cell. TxtNumDoc_Change shows one
 * of them as the RUC is typed. ValidaDatos and GrabaRegistro judge the same RUC prefix, so the
 * checked fields and the stored fields match what is shown. CargaRegistro, ExisteRegistro and
 * GrabaRegistro find the row through the WHERE text and values from Condicion.
 */
#include "assistants/frmDetEmpresasReorg.h"

#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QString texto(const basic::Variant& v)
{
    // A null or empty column value becomes "", anything else its string form.
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

// Labels, columns and txtNombre indices share one order: paternal surname, maternal surname,
// names.
const char* const kNombres[] = { "Apellido Paterno :", "Apellido Materno :", "Nombres :" };
const char* const kColumnasNombre[] = { "des_ape_pat", "des_ape_mat", "des_nombres" };

// A RUC of a legal person begins with "20".
bool RucDeEmpresa(const QString& ruc)
{
    // Leading spaces are trimmed first, so " 20..." also counts as a company.
    return basic::Left(basic::Trim(ruc), 2) == QLatin1String("20");
}

} // namespace

frmDetEmpresasReorg::frmDetEmpresasReorg(QWidget* parent)
    : FrmRegistroDetalle(parent)
    , txtNombre(QStringLiteral("txtNombre"))
{
    auto* empresa = new ui::Frame(this);
    empresa->setCaption(QStringLiteral("Empresa"));
    TxtNumDoc = new ui::TextBox(empresa);
    TxtNumDoc->setObjectName(QStringLiteral("TxtNumDoc"));
    TxtNumDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    TxtNumDoc->setFixedWidth(ancho * 10);

    // The two borderless frames take the same place; one is shown.
    frarazon = new ui::Frame(empresa);
    frarazon->setObjectName(QStringLiteral("frarazon"));
    frarazon->setFlat(true);
    TxtRazon = new ui::TextBox(frarazon);
    TxtRazon->setObjectName(QStringLiteral("TxtRazon"));
    TxtRazon->setMinimumWidth(ancho * 24);
    auto* gr = new QGridLayout(frarazon);
    auto* lr = new ui::Label(frarazon);
    lr->setCaption(u("Razón Social"));
    gr->addWidget(lr, 0, 0);
    gr->addWidget(TxtRazon, 0, 1);
    gr->setRowStretch(1, 1);

    Franombres = new ui::Frame(empresa);
    Franombres->setObjectName(QStringLiteral("Franombres"));
    Franombres->setFlat(true);
    auto* gn = new QGridLayout(Franombres);
    for (int i = 0; i < 3; ++i) {
        auto* l = new ui::Label(Franombres);
        l->setCaption(u(kNombres[i]));
        auto* t = new ui::TextBox(Franombres);
        t->setMinimumWidth(ancho * 14);
        txtNombre.add(i, t);
        gn->addWidget(l, i, 0);
        gn->addWidget(t, i, 1);
    }
    // Hidden at start because an empty RUC shows the business name.
    Franombres->hide();

    auto* g = new QGridLayout(empresa);
    auto* lruc = new ui::Label(empresa);
    lruc->setCaption(u("Número de RUC :"));
    g->addWidget(lruc, 0, 0);
    g->addWidget(TxtNumDoc, 0, 1, Qt::AlignLeft);
    g->addWidget(frarazon, 1, 0, 1, 2);
    // Both frames share the grid cell under the RUC; only visibility decides which one is seen.
    g->addWidget(Franombres, 1, 0, 1, 2);

    auto* l = new QVBoxLayout(this);
    l->addWidget(empresa);
    l->addWidget(Comandos());
    l->setSizeConstraint(QLayout::SetFixedSize);

    CampoTexto(*TxtNumDoc, Filtro::Monto, 11);
    // Every edit marks the form changed and re-decides which field set is shown.
    TxtNumDoc->Change = [this] {
        MarcaCambio();
        TxtNumDoc_Change();
    };
    CampoTexto(*TxtRazon, Filtro::NombreEmpresa, 40);
    for (int i = 0; i < 3; ++i)
        CampoTexto(txtNombre(i), Filtro::NombrePersona, 20);
}

QString frmDetEmpresasReorg::Titulo() const
{
    return u("Registro Empresa Reorganizada");
}

QWidget* frmDetEmpresasReorg::PrimerCampo() const
{
    return TxtNumDoc;
}

bool frmDetEmpresasReorg::EsEmpresa() const
{
    return RucDeEmpresa(TxtNumDoc->Text());
}

// The business name while the RUC may still become a company's (empty, "2", "20..."), the
// names otherwise.
void frmDetEmpresasReorg::TxtNumDoc_Change()
{
    const QString ruc = basic::Trim(TxtNumDoc->Text());
    // "" and "2" keep the business name because they may still become "20...". "1" or "25" switch
    // to the person's names.
    const bool razon = ruc.isEmpty() || ruc == QLatin1String("2") || RucDeEmpresa(ruc);
    frarazon->setVisible(razon);
    Franombres->setVisible(!razon);
}

QString frmDetEmpresasReorg::Condicion(const QString& ruc, QList<basic::Variant>& parametros) const
{
    // Values follow the placeholder order: declarant, period, form, then the RUC.
    parametros << sRuc << shared::gsPeriodo << shared::gsFormulario << ruc;
    return QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? "
                          "AND casilla='278' AND nro_ruc=?");
}

void frmDetEmpresasReorg::CargaRegistro()
{
    QList<basic::Variant> p;
    const QString w = Condicion(sNumRuc, p);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF923REOEMP") + w, jet::dbOpenSnapshot, p);
    if (!rs->IsEOF()) {
        TxtNumDoc->setText(sNumRuc);
        TxtRazon->setText(texto(rs->Fields(QStringLiteral("des_razon")).Value()));
        for (int i = 0; i < 3; ++i)
            txtNombre(i).setText(texto(rs->Fields(QString::fromLatin1(kColumnasNombre[i])).Value()));
    }
    rs->Close();
    // The RUC goes through Clave after loading, because changing a company keeps its RUC.
    Clave(*TxtNumDoc);
}

bool frmDetEmpresasReorg::ValidaDatos()
{
    const QString ruc = basic::Trim(TxtNumDoc->Text());
    if (ruc.isEmpty())
        return Falla(u("Registre el número de RUC"), TxtNumDoc);
    // An incomplete RUC such as "2" reaches this check and is refused here, before any name is
    // judged.
    if (!shared::goUtil.ValidaRuc(ruc))
        return Falla(u("Número de RUC es Invalido"), TxtNumDoc);
    if (ruc == sRuc)
        return Falla(u("El número de RUC no debe ser igual al del declarante."), TxtNumDoc);
    // For a person only the maternal surname and the names are checked here.
    if (!EsEmpresa()) {
        if (basic::Trim(txtNombre(1).Text()).isEmpty())
            return Falla(u("Debe ingresar el apellido materno"), &txtNombre(1));
        if (basic::Trim(txtNombre(2).Text()).isEmpty())
            return Falla(u("Debe ingresar los nombres"), &txtNombre(2));
    } else if (basic::Trim(TxtRazon->Text()).isEmpty()) {
        return Falla(u("Ingrese la Razón Social"), TxtRazon);
    }
    return true;
}

bool frmDetEmpresasReorg::ExisteRegistro()
{
    QList<basic::Variant> p;
    // The typed RUC is trimmed the same way GrabaRegistro trims it, so both look for the same key.
    const QString w = Condicion(basic::Trim(TxtNumDoc->Text()), p);
    return basic::CDbl(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF923REOEMP") + w, p)) > 0;
}

void frmDetEmpresasReorg::GrabaRegistro()
{
    const QString ruc = basic::Trim(TxtNumDoc->Text());
    QList<basic::Variant> p;
    const QString w = Condicion(ruc, p);
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF923REOEMP") + w, jet::dbOpenDynaset, p);
    if (rs->IsEOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("TIP_DOC_D")) = 6;
        rs->Fields(QStringLiteral("Doc_id_d")) = sRuc;
        rs->Fields(QStringLiteral("periodo")) = shared::gsPeriodo;
        rs->Fields(QStringLiteral("Formulario")) = shared::gsFormulario;
        rs->Fields(QStringLiteral("casilla")) = QStringLiteral("278");
        rs->Fields(QStringLiteral("nro_ruc")) = ruc;
    } else {
        rs->Edit();
    }
    // Only the field set that goes with the RUC is kept; the hidden one is written empty.
    const bool empresa = RucDeEmpresa(ruc);
    for (int i = 0; i < 3; ++i)
        rs->Fields(QString::fromLatin1(kColumnasNombre[i]))
            = empresa ? QString() : basic::Trim(txtNombre(i).Text());
    // A person's RUC stores an empty business name.
    rs->Fields(QStringLiteral("des_razon")) = empresa ? basic::Trim(TxtRazon->Text()) : QString();
    rs->Fields(QStringLiteral("cnumero")) = QStringLiteral("000000");
    rs->Update();
    rs->Close();
}

void frmDetEmpresasReorg::LimpiaCampos()
{
    TxtNumDoc->setText(QString());
    TxtRazon->setText(QString());
    for (int i = 0; i < 3; ++i)
        txtNombre(i).setText(QString());
}

} // namespace assistants
