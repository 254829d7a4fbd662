// The register of box 278: companies added, changed and deleted through the list opened from
// the box, the count back in the box; the record dialog's checks in their order.
#include "RegistroCasillaFixture.h"

#include "assistants/frmDetEmpresasReorg.h"
#include "assistants/frmListaDetEmpReorg.h"
#include "platform/ui/Frame.h"

#include <gtest/gtest.h>

namespace
{

using assistants::frmDetEmpresasReorg;
using assistants::frmListaDetEmpReorg;

// Tests the register of box 278 over the RegistroCasillaTest fixture, whose SetUp prepares the
// form and marks OptReorganizacion before each test. Tests open the list from box 278 with
// enCasilla and a key press, or open the record dialog on its own through nuevo. Window scripts
// run inside the modal windows, clicks go through u, and message boxes are recorded and answered
// by mensajes. empresas reads TMPF923REOEMP back in insertion order, so the tests check both the
// stored rows and the count written back into the box.
class EmpresasReorgTest : public RegistroCasillaTest
{
protected:
    void SetUp() override
    {
        RegistroCasillaTest::SetUp();
        preparar();
        marcar("OptReorganizacion", 1);
    }
    static QStringList empresas()
    {
        // Columns are box, RUC, business name, paternal surname, maternal surname, names and
        // cnumero.
        return filas("SELECT casilla, nro_ruc, des_razon, des_ape_pat, des_ape_mat, des_nombres, cnumero "
                     "FROM TMPF923REOEMP ORDER BY rowid");
    }
    // The record dialog opened alone, as the list opens it for Nuevo.
    void nuevo(std::function<void(frmDetEmpresasReorg&)> guion)
    {
        modal.expectWindow<frmDetEmpresasReorg>(std::move(guion));
        // Passes two empty strings as the extra arguments, as the list does when it opens the
        // dialog for Nuevo.
        shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmDetEmpresasReorg"), QString(), QString(), false,
            QString(), { QString(), QString() });
        EXPECT_EQ(modal.remaining(), 0u);
    }
};

TEST_F(EmpresasReorgTest, CompaniesAddedChangedDeletedAndCountedIntoTheBox)
{
    // Return in box 278 opens the list.
    enCasilla<frmListaDetEmpReorg>(278, Qt::Key_Return, [this](frmListaDetEmpReorg& l) {
        EXPECT_EQ(l.Caption(), QString::fromUtf8("Detalle de Reorganización de Empresas"));
        // An empty register shows "0", unlike the donations' empty total.
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "0");
        registro<frmDetEmpresasReorg>(l, 0, [this](frmDetEmpresasReorg& d) {
            EXPECT_EQ(d.Caption(), "Registro Empresa Reorganizada");
            // A RUC starting with 20 shows the business-name frame.
            u.escribir(d.TxtNumDoc, QStringLiteral("20500123452"));
            EXPECT_TRUE(d.frarazon->isVisible());
            u.escribir(d.TxtRazon, QStringLiteral("empresa uno sa"));
            // Adding keeps the dialog open, clears the RUC and returns focus to it.
            u.clic(&d.cmdAccion(0));
            EXPECT_TRUE(d.isVisible()) << "adding stays open";
            EXPECT_EQ(d.TxtNumDoc->Text(), "");
            EXPECT_TRUE(d.TxtNumDoc->hasFocus());
            // A RUC starting with 10 switches to the name fields.
            u.escribir(d.TxtNumDoc, QStringLiteral("10400000013"));
            EXPECT_TRUE(d.Franombres->isVisible());
            EXPECT_FALSE(d.frarazon->isVisible());
            // txtNombre(1) is the maternal surname and txtNombre(2) the names; the paternal
            // surname is left empty.
            u.escribir(&d.txtNombre(1), QStringLiteral("ruiz"));
            u.escribir(&d.txtNombre(2), QStringLiteral("ana"));
            u.clic(&d.cmdAccion(0));
            u.escribir(d.TxtNumDoc, QStringLiteral("20600000005"));
            u.escribir(d.TxtRazon, QStringLiteral("TRES SAC"));
            u.clic(&d.cmdAccion(0));
            u.clic(&d.cmdAccion(1));
        });
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "3");
        // A company shows its business name and two blanks; a person the surnames and names.
        // (Rows come in the database's order: by RUC.)
        auto& describe = l.grdDetalleCasilla->Columns(QStringLiteral("describe"));
        // The empty paternal surname leaves the leading blank.
        EXPECT_EQ(describe.CellText(0), " RUIZ ANA");
        EXPECT_EQ(describe.CellText(1), "EMPRESA UNO SA  ");

        // Row 0 is the person, the lowest RUC.
        fila(l.grdDetalleCasilla, 0);
        registro<frmDetEmpresasReorg>(l, 1, [this](frmDetEmpresasReorg& d) {
            EXPECT_EQ(d.TxtNumDoc->Text(), "10400000013");
            EXPECT_FALSE(d.TxtNumDoc->isEnabled());
            EXPECT_TRUE(d.Franombres->isVisible());
            EXPECT_FALSE(d.bCambio);
            // txtNombre(0) holds the paternal surname, stored as PAZ.
            u.escribir(&d.txtNombre(0), QStringLiteral("paz"));
            u.clic(&d.cmdAccion(0));
            EXPECT_FALSE(d.isVisible()) << "a changed company closes the dialog";
        });
        EXPECT_EQ(l.grdDetalleCasilla->Row(), 0) << "the first row is current after Modificar";

        // Row 2 is TRES SAC, the highest RUC; Yes deletes it.
        fila(l.grdDetalleCasilla, 2);
        mensajes.answer(win::vbYes);
        u.clic(&l.cmdAccion(2));
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "2");
        u.clic(&l.cmdAccion(3));
    });
    // Closing the list writes the remaining count into box 278.
    EXPECT_EQ(f->txtValor(278).Text(), "2");
    EXPECT_EQ(empresas(),
        (QStringList { "278|20500123452|EMPRESA UNO SA||||000000", "278|10400000013||PAZ|RUIZ|ANA|000000" }))
        << empresas().join(QLatin1Char('\n')).toStdString();
}

TEST_F(EmpresasReorgTest, EmptyRegisterGivesZero)
{
    // Typing a digit in box 278 opens the list too.
    enCasilla<frmListaDetEmpReorg>(278, Qt::Key_5, [this](frmListaDetEmpReorg& l) {
        u.clic(&l.cmdAccion(1));
        u.clic(&l.cmdAccion(2));
        u.clic(&l.cmdAccion(3));
    });
    // An empty register writes "0" into the box.
    EXPECT_EQ(f->txtValor(278).Text(), "0");
    EXPECT_EQ(
        textos(), (QStringList { "No existen datos para modificar.", "No existen datos para eliminar." }));
}

// The business name while the RUC may still be a company's, the names from its second digit on.
TEST_F(EmpresasReorgTest, TheRucChoosesTheNameFields)
{
    nuevo([this](frmDetEmpresasReorg& d) {
        const std::pair<const char*, bool> pasos[] = { { "2", true }, { "0", true }, { "1", false } };
        // "2" and then "20" keep the business name. A backspace plus "1" gives "21", whose second
        // digit makes it a person.
        for (auto [tecla, razon] : pasos) {
            if (*tecla == '1')
                u.tecla(Qt::Key_Backspace);
            u.escribir(d.TxtNumDoc, QString::fromLatin1(tecla));
            EXPECT_EQ(d.frarazon->isVisible(), razon) << d.TxtNumDoc->Text().toStdString();
            EXPECT_NE(d.Franombres->isVisible(), razon);
        }
        // A single "1" also shows the name fields.
        u.reemplazar(d.TxtNumDoc, QStringLiteral("1"));
        EXPECT_TRUE(d.Franombres->isVisible()) << "a first digit 1 is a person";
        mensajes.answer(win::vbNo);
        u.clic(&d.cmdAccion(1));
    });
}

TEST_F(EmpresasReorgTest, EachCheckInItsOrder)
{
    struct Caso {
        const char* ruc;
        const char* razon;
        const char* materno;
        const char* nombres;
        const char* mensaje;
        const char* foco;
    };
    // Each case fails only the check named, in the checks' order, and foco names the field that
    // must receive focus afterwards.
    const Caso casos[] = {
        { "", "X", "", "", "Registre el número de RUC", "TxtNumDoc" },
        { "20500123453", "X", "", "", "Número de RUC es Invalido", "TxtNumDoc" },
        { "20100047218", "X", "", "", "El número de RUC no debe ser igual al del declarante.", "TxtNumDoc" },
        { "10400000013", "", "", "ANA", "Debe ingresar el apellido materno", "txtNombre(1)" },
        { "10400000013", "", "RUIZ", " ", "Debe ingresar los nombres", "txtNombre(2)" },
        { "20500123452", " ", "RUIZ", "ANA", "Ingrese la Razón Social", "TxtRazon" },
    };
    nuevo([&](frmDetEmpresasReorg& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensaje);
            mensajes.clear();
            d.TxtNumDoc->setText(QString::fromLatin1(c.ruc));
            d.TxtRazon->setText(QString::fromLatin1(c.razon));
            d.txtNombre(1).setText(QString::fromLatin1(c.materno));
            d.txtNombre(2).setText(QString::fromLatin1(c.nombres));
            u.clic(&d.cmdAccion(0));
            ASSERT_EQ(mensajes.count(), 1u);
            EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(mensajes.last().icon, win::vbCritical);
            EXPECT_EQ(mensajes.last().title, d.Caption());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
        }
        // The paternal surname is not required; the business name typed before is not kept.
        d.TxtNumDoc->setText(QStringLiteral("10400000013"));
        d.txtNombre(1).setText(QStringLiteral("RUIZ"));
        d.txtNombre(2).setText(QStringLiteral("ANA"));
        mensajes.clear();
        u.clic(&d.cmdAccion(0));
        EXPECT_EQ(mensajes.count(), 0u);
        // The same RUC again.
        d.TxtNumDoc->setText(QStringLiteral("10400000013"));
        d.txtNombre(1).setText(QStringLiteral("OTRO"));
        d.txtNombre(2).setText(QStringLiteral("NOMBRE"));
        u.clic(&d.cmdAccion(0));
        EXPECT_EQ(mensajes.last().text, QString::fromUtf8("Ya se registró el dato."));
        EXPECT_EQ(d.txtNombre(1).Text(), "OTRO");
        // No on the save question closes without storing the duplicate.
        mensajes.answer(win::vbNo);
        u.clic(&d.cmdAccion(1));
    });
    // Only the first valid person was stored, with an empty business name.
    EXPECT_EQ(empresas(), (QStringList { "278|10400000013|||RUIZ|ANA|000000" }));
}

TEST_F(EmpresasReorgTest, HistoryModeOnlyLeaves)
{
    // Seeds one row directly, so history mode has something to show.
    db().ExecuteRaw(
        QStringLiteral("INSERT INTO TMPF923REOEMP (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, casilla, "
                       "nro_ruc, des_razon, cnumero) VALUES (6, '20100047218', '2015', '0947', '278', "
                       "'20500123452', 'UNO', '000000')"));
    // Opened by box name in history mode, not through enCasilla.
    modal.expectWindow<frmListaDetEmpReorg>([this](frmListaDetEmpReorg& l) {
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(l.cmdAccion(i).isEnabled()) << i;
        u.dobleClicEn(l.grdDetalleCasilla->viewport(),
            l.grdDetalleCasilla->visualRect(l.grdDetalleCasilla->model()->index(0, 5)).center());
        u.clic(&l.cmdAccion(3));
    });
    const auto r = shared::AbrirDetalle(
        kRuc, 1, QStringLiteral("frmAnexo278"), QString(), QString(), true, QStringLiteral("001"), {});
    // History mode still hands back the count, 1 for the seeded row.
    EXPECT_EQ(basic::CStr(r), "1");
    // The double click opened no record dialog.
    EXPECT_EQ(modal.opened().size(), 1u) << "a double click opens nothing";
}

} // namespace
