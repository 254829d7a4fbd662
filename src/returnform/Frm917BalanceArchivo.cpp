// The trial-balance listing file: the working trial balance of the open return as fixed
// columns in gsRutaTmp, six heading lines and one line per account holding any amount.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Screen.h"
#include "platform/win/FindFile.h"
#include "platform/win/MsgBox.h"
#include "platform/win/TextFile.h"
#include "shared/core/Globals.h"

#include <algorithm>

namespace returnform
{

namespace
{

// The amount columns as the listing orders them: ten, the two IFRS ones, a gap, then the
// balance-sheet and result pairs.
const char* const kPrimeras[]
    = { "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d", "suma_mayor_h",
          "saldo_deudor", "saldo_acreed", "tran_cance_d", "tran_cance_h", "impli_niif_d", "impli_niif_h" };
// The last four amount columns follow six blanks after the first twelve, so each line carries
// sixteen amounts.
const char* const kUltimas[] = { "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g" };

// Builds the six heading lines that open the listing, with the form number on the second line and
// the RUC given here on the third. The period is printed as the year of the closing-balance
// heading.
QStringList Cabecera(const QString& ruc)
{
    return {
        QStringLiteral("    ZUVAN"),
        basic::Space(5) + shared::gsFormulario + basic::Space(90)
            + QStringLiteral("BALANCE DE COMPROBACION HISTORICO"),
        basic::Space(5) + QStringLiteral("RUC : ") + ruc,
        QString(),
        basic::Space(10) + QStringLiteral("        Saldos Iniciales      ")
            + QStringLiteral("   Movimiento del Ejercicio   ")
            + QStringLiteral("        Sumas del Mayor       ") + QStringLiteral("      Saldos al 31/12/")
            + shared::gsPeriodo + QStringLiteral("    Transferencias y Cancelaciones")
            + QString::fromUtf8(" Ajuste por adecuación o Implicancia NIIF")
            + QStringLiteral("  Cuentas de Balance       ")
            + QStringLiteral("    Resultados por Naturaleza "),
        basic::Space(3) + QStringLiteral("Cuenta ") + QStringLiteral("     Debe           Haber     ")
            + QStringLiteral("    Debe          Haber       ")
            + QStringLiteral("     Debe           Haber     ")
            + QStringLiteral("     Deudor         Acreedor  ")
            + QStringLiteral("    Debe          Haber       ")
            + QStringLiteral("          Debe          Haber             ")
            + QStringLiteral(" Activo        Pasivo      ")
            + QString::fromUtf8("    Pérdidas       Ganancias  "),
    };
}

} // namespace

// Writes the working trial balance to the listing file, tells the user its folder and name, then
// rereads the grid.
void Frm917::cmdArchivo_Click()
{
    const ListaAnexo& l = lista(QStringLiteral("grdBalanceAPP"));
    // The selected row is kept so it can be restored after the refresh at the end.
    const int fila = l.grd->Row();
    // Nothing is written when the shared utility says not to continue or when the grid has no
    // rows.
    if (!shared::goUtil.PuedeContinuar() || l.grd->RowCount() == 0) {
        ui::setMousePointer(ui::vbDefault);
        return;
    }
    // A new return (iAccion 0) takes the RUC from the first 11 characters of the combo, trimmed.
    // Any other return takes it from the RUC box. For form 917 and RUC 20123456789 the file is
    // QAF917_20123456789.txt.
    const QString ruc = iAccion == 0 ? basic::Trim(basic::Left(CmbRuc->Text(), 11)) : TxtNumRuc->Text();
    const QString nombre
        = QStringLiteral("QAF") + shared::gsFormulario + QStringLiteral("_") + ruc + QStringLiteral(".txt");

    // The user opens the listing in another program: UTF-8, with CR LF.
    win::TextFile archivo(win::ResolvePath(shared::gsRutaTmp + nombre), win::TextFile::Mode::Output,
        win::TextFile::Encoding::Utf8);
    for (const QString& linea : Cabecera(sRuc))
        archivo.writeLine(linea);
    const shared::cUtilitario& u = shared::goUtil;
    // Reads one amount column of the current row and passes it to CompletarIzquierda with width
    // 15. A Null value is passed as empty text.
    const auto monto = [&u](jet::Recordset& rs, const char* c) {
        const basic::Variant v = rs.Fields(QString::fromLatin1(c)).Value();
        return u.CompletarIzquierda(v.isNull() ? QString() : basic::CStr(v), 15);
    };
    auto rs = shared::db().OpenRecordset(QStringLiteral("Select * From TMPF947BALANCE"), jet::dbOpenSnapshot);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // Holds the twelve first amounts, six blanks and the four last amounts. The blank test
        // below relies on every amount text being blank for an empty account.
        QString importes;
        for (const char* c : kPrimeras)
            importes += monto(*rs, c);
        importes += basic::Space(6);
        for (const char* c : kUltimas)
            importes += monto(*rs, c);
        // An account without any amount is left out.
        if (basic::Trim(importes).isEmpty())
            continue;
        // The account code goes after three blanks, passed to CompletarDerecha with width 7, ahead
        // of the amounts.
        const basic::Variant codigo = rs->Fields(QStringLiteral("codigo")).Value();
        archivo.writeLine(basic::Space(3)
            + u.CompletarDerecha(codigo.isNull() ? QString() : basic::CStr(codigo), 7) + importes);
    }
    rs->Close();
    archivo.close();

    // The message only appears after the file is closed, so the file it names is complete.
    win::MsgBox(QString::fromUtf8("La declaración se encuentra en el directorio ") + shared::gsRutaTmp
            + QStringLiteral(" con el nombre: ") + nombre,
        win::vbInformation, Caption());
    ui::setMousePointer(ui::vbDefault);
    // After the refresh the kept row is restored, limited to the last row. With row 5 kept and 3
    // rows left, row 2 is selected.
    l.dta->Refresh();
    if (fila >= 0 && l.grd->RowCount() > 0)
        l.grd->setRow(std::min(fila, l.grd->RowCount() - 1));
}

} // namespace returnform
