// The disuse dialog: its checks in order, the key on screen with its duplicate refused, the
// name kept as typed, and the modify of a stored asset with its key locked.
#include "AnexoPrueba.h"

#include "annexes/frmDetalleDesuso.h"

namespace
{

using namespace anexos_prueba;
using annexes::frmDetalleDesuso;
using D = frmDetalleDesuso;

// Drives the disuse detail dialog through the shared annex fixture and reads TMPF923DESUSO back
// through kFilas. It opens the dialog in new mode (1) with an empty four-part key, or in modify
// mode (2) with class, report, document type and number. llenar fills every field with a valid
// record, so each test spoils or changes only what it checks. Rows come back sorted by document
// number and then report, each as its columns joined by |.
const char* const kNombre = "frmDetalleDesuso";
const char* const kFilas = "SELECT cod_activo, num_inf_tecnico, fec_inf_tecnico, tip_documento, num_documento, "
                           "des_nom_razon, num_colegiatura, mto_bien, fec_desuso FROM TMPF923DESUSO "
                           "WHERE DOC_ID_D = ? ORDER BY num_documento, num_inf_tecnico";

class DesusoTest : public AnexoPrueba
{
protected:
    // The four empty strings match the four parts of a modify key: class, report number, document
    // type and document number.
    void nuevo(std::function<void(D&)> script) { abrir<D>(kNombre, 1, QString(), { "", "", "", "" }, std::move(script)); }
    // The valid record: class 1, a report dated 01/03/2015, document type 06, and disuse on
    // 10/03/2015, nine days later; the amount 000150 is stored as 150.
    void llenar(D& d, const QString& informe, const QString& numero, const char* nombre)
    {
        elegir(d.cboInformeElabPor, QStringLiteral("1"), true);
        d.txtNumInforme->setText(informe);
        d.mkeFecInfTecnico->setText(QStringLiteral("01/03/2015"));
        elegir(d.cboTipoDoc, QStringLiteral("06"));
        d.txtNumDoc->setText(numero);
        d.txtDesNomRazon->setText(QString::fromLatin1(nombre));
        d.txtNumColegiatura->setText(QStringLiteral("CIP-123"));
        d.txtBien->setText(QStringLiteral("000150"));
        d.mkeFecDesuso->setText(QStringLiteral("10/03/2015"));
    }
};

TEST_F(DesusoTest, RefusedRecordsGiveTheirMessagesInOrder)
{
    nuevo([&](D& d) {
        const auto informe = [&](const char* f) { d.mkeFecInfTecnico->setText(QString::fromLatin1(f)); };
        const auto desuso = [&](const char* f) { d.mkeFecDesuso->setText(QString::fromLatin1(f)); };
        // Each entry spoils one field of llenar's record and gives the expected message and the
        // widget blamed, in the order the dialog checks. The report date is refused at 31/12/1949,
        // while 01/01/1950 passes in the next test. The disuse date is refused at 31/12/2014 and
        // at 16/06/2015.
        rechazos(d, [&] { llenar(d, QStringLiteral("INF-12"), kOtro, "ING PEREZ"); },
            {
                { [&] { d.cboInformeElabPor->setListIndex(-1); }, "Debe seleccionar el tipo de activo.",
                    d.cboInformeElabPor },
                { [&] { d.txtNumInforme->setText(QString()); }, "Registre el número del informe técnico.",
                    d.txtNumInforme },
                { [&] { d.txtNumInforme->setText(QStringLiteral("---")); }, "El número del informe técnico es inválido.",
                    d.txtNumInforme },
                { [&] { informe("01/03/____"); }, "Registre correctamente la fecha .", d.mkeFecInfTecnico },
                { [&] { informe("31/12/1949"); }, "La fecha registrada no es Válida.", d.mkeFecInfTecnico },
                { [&] { informe("16/06/2015"); }, "La fecha del informe técnico  no puede ser mayor a la fecha actual",
                    d.mkeFecInfTecnico },
                { [&] { d.cboTipoDoc->setListIndex(-1); }, "Debe seleccionar el tipo de documento.", d.cboTipoDoc },
                { [&] { d.txtNumDoc->setText(QString()); }, "Registre el número de documento.", d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(QStringLiteral("2060177889")); }, "El número de documento es incorrecto.",
                    d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(QStringLiteral("20601778892")); }, "El número de RUC es incorrecto.",
                    d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(kRuc); }, "El número de RUC no debe ser igual al RUC del declarante.",
                    d.txtNumDoc },
                { [&] { d.txtDesNomRazon->setText(QStringLiteral("  ")); }, "Registre los nombres o razón social .",
                    d.txtDesNomRazon },
                { [&] { d.txtNumColegiatura->setText(QString()); }, "Debe registrar el número de colegiatura.",
                    d.txtNumColegiatura },
                { [&] { desuso("__/__/____"); }, "Registre correctamente la fecha .", d.mkeFecDesuso },
                { [&] { desuso("31/12/2014"); }, "La fecha registrada no es Válida.", d.mkeFecDesuso },
                { [&] { desuso("16/06/2015"); },
                    " La fecha del desuso u obsolescencia no puede ser mayor a la fecha actual ", d.mkeFecDesuso },
                { [&] { d.txtBien->setText(QString()); }, "Registre el valor del bien a la fecha de retiro.",
                    d.txtBien },
                { [&] { d.txtBien->setText(QStringLiteral("0")); },
                    "El valor del bien a la fecha de retiro debe ser mayor a 0.", d.txtBien },
            });
        salirSinGrabar(d);
    });
    EXPECT_TRUE(filas(kFilas).isEmpty());
}

// The key (class, report, document) may not repeat; the name is kept as typed, the numbers
// trimmed; 01/01/1950 is a report date like any other.
TEST_F(DesusoTest, TheKeyMayNotRepeatAndTheNameIsKeptAsTyped)
{
    nuevo([&](D& d) {
        // The report number has a leading space and the name trailing spaces: the number is stored
        // trimmed as INF-12, and the name as typed.
        llenar(d, QStringLiteral(" INF-12"), kOtro, "ING PEREZ  ");
        d.mkeFecInfTecnico->setText(QStringLiteral("01/01/1950"));
        // A saved new record empties the form and puts focus back on the class list.
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(d.cboInformeElabPor->ListIndex(), -1);
        EXPECT_EQ(QApplication::focusWidget(), d.cboInformeElabPor);
        // Same class, report and document as the first row, with only the name differing, so this
        // save is refused as a repeat.
        llenar(d, QStringLiteral("INF-12"), kOtro, "OTRO");
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(cajas.texts(), std::vector<QString> { u8("Ya se registró el dato.") });
        // Another document makes the key new, so the same record now saves.
        d.txtNumDoc->setText(kTercero);
        usuario.clic(d.CmdGrabar);
        usuario.clic(d.CmdCancelar);
    });
    // Sorted by document number, 20130371281 comes before 20601778891.
    EXPECT_EQ(filas(kFilas),
        (QStringList { QStringLiteral("1|INF-12|2015-03-01|6|20130371281|OTRO|CIP-123|150|2015-03-10"),
            QStringLiteral("1|INF-12|1950-01-01|6|20601778891|ING PEREZ  |CIP-123|150|2015-03-10") }));
}

// A stored asset of a document type the list leaves out: shown as itself, its key locked, the
// row saved in place.
TEST_F(DesusoTest, ModifyLocksTheKeyAndSavesInPlace)
{
    // Seeds class 3 and report IT-9 with type 2 and document P77; the key passed to abrir repeats
    // these four.
    fila("TMPF923DESUSO",
        "cod_activo, num_inf_tecnico, fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, num_colegiatura, "
        "mto_bien, fec_desuso",
        { "3", "IT-9", basic::Variant::fromDate(QDate(2015, 1, 5)), 2, "P77", "AUDITOR", "C-1", "900",
            basic::Variant::fromDate(QDate(2015, 2, 5)) });
    abrir<D>(kNombre, 2, QString(), { "3", "IT-9", "2", "P77" }, [&](D& d) {
        // The lists show the stored values as text, the type as its code 02 followed by a
        // description.
        EXPECT_TRUE(d.cboInformeElabPor->Text().startsWith(QStringLiteral("3. ")));
        EXPECT_TRUE(d.cboTipoDoc->Text().startsWith(QStringLiteral("02  -  "))) << d.cboTipoDoc->Text().toStdString();
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("P77"));
        EXPECT_EQ(d.mkeFecDesuso->Text(), QStringLiteral("05/02/2015"));
        for (QWidget* w : std::initializer_list<QWidget*> { d.cboInformeElabPor, d.txtNumInforme, d.cboTipoDoc,
                 d.txtNumDoc })
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Only the amount changes; the save shows no message, closes the dialog and keeps the row
        // under its key.
        usuario.reemplazar(d.txtBien, QStringLiteral("950"));
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        EXPECT_EQ(cajas.count(), 0u) << (cajas.count() ? cajas.last().text.toStdString() : "");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(filas(kFilas), QStringList { QStringLiteral("3|IT-9|2015-01-05|2|P77|AUDITOR|C-1|950|2015-02-05") });
}

} // namespace
