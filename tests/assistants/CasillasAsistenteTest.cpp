/*
 * Checks the helpers that write assistant results to the DET and CAB tables of a shared base.
 * GrabaCasillaAsistente keeps one row per box, with the amount in plain digits, skips blank or
 * placeholder amounts, and edits the existing row on a second write to the same box.
 * AsegurarCabecera adds a bare header for the taxpayer only when none is stored, and reports
 * whether it added one. The det helper reads the taxpayer's DET rows by box so that successive
 * writes can be compared.
 */
#include "assistants/CasillasAsistente.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "shared/core/CNumero.h"
#include "support/ConBaseCompartida.h"

#include <gtest/gtest.h>

namespace
{

const QString kRuc = QStringLiteral("20100000001");

class CasillasAsistenteTest : public ConBaseCompartida
{
protected:
    // casilla, I_VALOR, idcasilla, cNumero of the taxpayer's DET rows.
    QList<QStringList> det() const
    {
        QList<QStringList> out;
        for (const auto& f :
            shared::db().QueryRaw(QStringLiteral("SELECT CASILLA, I_VALOR, idcasilla, cNumero FROM DET "
                                                 "WHERE DOC_ID_D=? ORDER BY CASILLA"),
                { kRuc }))
            out << QStringList { basic::CStr(f[0]), basic::CStr(f[1]), basic::CStr(f[2]), basic::CStr(f[3]) };
        return out;
    }
};

TEST_F(CasillasAsistenteTest, OneRowPerBoxInPlainDigitsAndNoneForAnEmptyAmount)
{
    // Empty, blank and underscore-only amounts each write nothing.
    for (const char* vacio : { "", "   ", "________" })
        assistants::GrabaCasillaAsistente("520", vacio, kRuc, "2015");
    EXPECT_TRUE(det().isEmpty());

    // The RUC and period are padded with spaces and the amount has a separator, yet the next plain
    // write gives the same rows.
    assistants::GrabaCasillaAsistente("520", "1,234", " " + kRuc + " ", "2015 ");
    const auto primera = det();
    assistants::GrabaCasillaAsistente("520", "1234", kRuc, "2015");
    EXPECT_EQ(det(), primera) << "separators or not, the same row";
    assistants::GrabaCasillaAsistente("520", "77", kRuc, "2015");
    assistants::GrabaCasillaAsistente("180", "5", kRuc, "2015");
    const auto filas = det();
    // Two rows: box 520 written three times and box 180 once.
    ASSERT_EQ(filas.size(), 2) << "the second write of 520 edits its row";
    EXPECT_EQ(filas[0].mid(0, 3), QStringList({ "180", "5", "05" }));
    EXPECT_EQ(filas[1].mid(0, 3), QStringList({ "520", "77", "01" }));
    // The code over the row as stored: key, box and amount summed, idcasilla folded.
    const QList<basic::Variant> campos { 6, kRuc, "2015", "0947", "520", "77", "01", "" };
    // The stored cNumero must match CalcularCNumero over the row's fields, shown above.
    EXPECT_EQ(filas[1][3], shared::CalcularCNumero(campos, 6));
}

TEST_F(CasillasAsistenteTest, TheBareHeaderIsAddedOnceAndNeverOverAnExistingHeader)
{
    // A padded RUC adds the header; the plain RUC then finds it, so only one CAB row exists and
    // its DOC_ID_D is the trimmed RUC.
    EXPECT_TRUE(assistants::AsegurarCabecera(" " + kRuc));
    EXPECT_FALSE(assistants::AsegurarCabecera(kRuc));
    auto filas = shared::db().QueryRaw(
        QStringLiteral("SELECT DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, cNumero, estado "
                       "FROM CAB"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(basic::CStr(filas[0][0]), kRuc);
    EXPECT_EQ(basic::CStr(filas[0][4]), "0");
    // A null estado shows the helper fills only the key fields and a cNumero of "0".
    EXPECT_TRUE(filas[0][5].isNull()) << "no other column is set";

    // With a cNumero already set, AsegurarCabecera still adds nothing and leaves that value as it
    // was.
    shared::db().ExecuteRaw(QStringLiteral("UPDATE CAB SET cNumero='482913'"));
    EXPECT_FALSE(assistants::AsegurarCabecera(kRuc));
    EXPECT_EQ(basic::CStr(shared::db().Lookup(QStringLiteral("SELECT cNumero FROM CAB"))), "482913");
}

} // namespace
