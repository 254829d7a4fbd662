/*
 * Imports a trial balance from a text file of '|'-separated lines, read whole at construction.
 * CuentaPye and TerminanEnSeparador check the file's shape. Validar(i) then checks line i field by
 * field and keeps each fully valid line, with its account kind, in m_aceptadas. Aplicar comes
 * last: in one transaction it rebuilds TMPF947BALANCE from the chart and writes the accepted
 * amounts and the totals derived from them. Lines holding a NUL are passed over by the shape
 * checks and reported by Validar.
 */
#include "trialbalance/ImportacionBalance.h"

#include "trialbalance/Balance.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Transaction.h"
#include "platform/win/ImportFile.h"
#include "platform/win/TextFile.h"
#include "returnform/EstadoDeclaracion.h"
#include "shared/core/Globals.h"

#include <QHash>

namespace trialbalance
{

namespace
{

const QHash<QString, QString>& Textos()
{
    static const QHash<QString, QString> t {
        { QStringLiteral("0876"), QString::fromUtf8("El codigo de cuenta no es válido") },
        { QStringLiteral("0881"), QStringLiteral("No se ingresa sumas del mayor para esta cuenta") },
        { QStringLiteral("0885"), QString::fromUtf8("Los valores ingresados deben ser numéricos") },
        { QStringLiteral("0983"), QStringLiteral("Los valores ingresados deben ser positivos") },
        { QStringLiteral("0980"), QString::fromUtf8("Se debe ingresar números enteros sin decimales") },
        { QStringLiteral("0984"),
            QString::fromUtf8(
                "El ingreso de los valores deben tener como máximo trece(13) números enteros") },
        { QStringLiteral("0981"), QString::fromUtf8("Solo considere las cuentas con información") },
    };
    return t;
}

// The code of a chart account, and whether the chart has it.
bool BuscarCuenta(const QString& codigo, QString& indica)
{
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("Select indica from F925BALCUEN where codigo = ? and formulario = ? and plan = ?"),
        jet::dbOpenSnapshot, { codigo, shared::gsFormulario, returnform::estado::gsPlan });
    const bool hay = !rs->IsEOF();
    if (hay) {
        const basic::Variant v = rs->Fields(0).Value();
        indica = v.isNull() ? QString() : basic::Trim(v.toString());
    }
    rs->Close();
    return hay;
}

} // namespace

ImportacionBalance::ImportacionBalance(const QString& archivo)
    : m_lineas(win::TextFile::readImportLines(archivo))
{
}

// Every line without a NUL must hold exactly nine separators; an empty file passes.
bool ImportacionBalance::CuentaPye() const
{
    for (const QString& l : m_lineas)
        if (!win::ImportFile::hasNul(l) && l.count(QLatin1Char('|')) != 9)
            return false;
    return true;
}

bool ImportacionBalance::TerminanEnSeparador() const
{
    for (const QString& l : m_lineas) {
        const QString t = basic::Trim(l);
        if (!win::ImportFile::hasNul(l) && !t.isEmpty() && !t.endsWith(QLatin1Char('|')))
            return false;
    }
    return true;
}

QString ImportacionBalance::TextoError(const QString& codigo)
{
    return Textos().value(codigo);
}

ImportacionBalance::Prueba ImportacionBalance::Validar(int i)
{
    Prueba p;
    // A line with a NUL is never accepted: its error names the 1-based line number, and its
    // account is the first field of the text with the NULs removed.
    if (win::ImportFile::hasNul(m_lineas.at(i))) {
        const QString legible = win::ImportFile::withoutNul(m_lineas.at(i));
        p.sDesError = win::ImportFile::nulLineError(i + 1);
        p.cuenta = basic::Trim(basic::UCase(legible.section(QLatin1Char('|'), 0, 0)));
        return p;
    }
    Aceptada a;
    QString resto = m_lineas.at(i);
    bool conInformacion = true;
    // k is the 1-based field number and indexes a.f; a line that runs out of fields before the
    // ninth leaves the loop unaccepted and with no error text.
    for (int k = 1; !resto.isEmpty(); ++k) {
        const int sep = resto.indexOf(QLatin1Char('|'));
        QString campo = basic::UCase(sep < 0 ? resto : resto.left(sep));
        resto = sep < 0 ? QString() : resto.mid(sep + 1);
        // Fields 4 to 9 empty and nothing after the ninth separator: an account without data.
        if (resto == QLatin1String("||||||"))
            conInformacion = false;
        campo = basic::Trim(campo);
        const bool valido = ValTransf(campo, k - 1, p, a.indica);
        // The field that triggers the no-data check is still validated, but 0981 then replaces
        // whatever code that check left.
        if (!valido || !conInformacion) {
            if (!conInformacion)
                p.sCodError = QStringLiteral("0981");
            p.sDesError = TextoError(p.sCodError);
            // For 0876 the account field itself failed and a.f[1] is not filled yet, so the field
            // is reported instead.
            p.cuenta = p.sCodError == QLatin1String("0876") ? campo : a.f[1];
            return p;
        }
        a.f[size_t(k)] = campo;
        // Anything after the ninth field is never read.
        if (k == 9) {
            p.aceptada = true;
            m_aceptadas.push_back(a);
            return p;
        }
    }
    return p;
}

bool ImportacionBalance::ValTransf(QString& dato, int posicion, Prueba& p, QString& indica) const
{
    dato = basic::Trim(dato);
    // posicion is 0-based. Position 0 looks the account up and sets its kind. Positions 1 and 2,
    // the opening balances, must be empty for a result account (kind "2"). Positions 7 and 8 pass
    // as they stand, and the rest must be valid amounts.
    switch (posicion) {
    case 0:
        p.sCodError = QStringLiteral("0876");
        return BuscarCuenta(dato, indica);
    case 1:
    case 2:
        if (indica == QLatin1String("2")) {
            p.sCodError = QStringLiteral("0881");
            return dato.isEmpty();
        }
        return MontoValido(dato, p);
    case 7:
    case 8:
        return true;
    default:
        return MontoValido(dato, p);
    }
}

// The codes overwrite one another in the order of their precedence, lowest first.
bool ImportacionBalance::MontoValido(const QString& dato, Prueba& p)
{
    // An empty amount is valid and later reads as 0.
    if (dato.isEmpty())
        return true;
    bool valido = true;
    int puntos = 0;
    for (const QChar c : dato) {
        if (c == u'.')
            ++puntos;
        else if (!(c >= u'0' && c <= u'9') && c.unicode() != 8 && c.unicode() != 13) {
            p.sCodError = QStringLiteral("0885");
            valido = false;
        }
    }
    if (basic::Val(dato) < 0) {
        p.sCodError = QStringLiteral("0983");
        valido = false;
    }
    // For "-1.5", the '-' sets 0885, the negative value sets 0983 and the dot sets 0980, which is
    // the code that remains; the 13-character limit is checked only when there is no dot.
    if (puntos > 0) {
        p.sCodError = QStringLiteral("0980");
        valido = false;
    } else if (dato.size() > 13) {
        p.sCodError = QStringLiteral("0984");
        valido = false;
    }
    return valido;
}

void ImportacionBalance::Aplicar() const
{
    jet::Transaction tx(shared::db());
    // The rebuild first gives every chart account an empty row, so accounts absent from the file
    // end with no amounts.
    ReconstruirBalancePlan();
    for (const Aceptada& a : m_aceptadas)
        EscribirFila(a);
    tx.commit();
}

void ImportacionBalance::EscribirFila(const Aceptada& a)
{
    const bool balance = a.indica == QLatin1String("1");
    const bool resultado = a.indica == QLatin1String("2");
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("Select * from TMPF947BALANCE where codigo = ?"), jet::dbOpenDynaset, { a.f[1] });
    // An account missing from the rebuilt table is skipped.
    if (rs->IsEOF()) {
        rs->Close();
        return;
    }
    const auto v = [&a](int n) { return Monto(a.f[size_t(n)]); };
    const auto poner = [&rs](const char* columna, const QString& texto) {
        rs->Fields(QString::fromLatin1(columna)) = ValorColumna(texto);
    };
    rs->Edit();
    // Rows of any other kind are opened and updated without change.
    if (balance || resultado) {
        if (balance) {
            poner("saldos_ini_d", a.f[2]);
            poner("saldos_ini_h", a.f[3]);
        }
        poner("mov_ejerci_d", a.f[4]);
        poner("mov_ejerci_h", a.f[5]);
        poner("tran_cance_d", a.f[6]);
        poner("tran_cance_h", a.f[7]);
        poner("impli_niif_d", a.f[8]);
        poner("impli_niif_h", a.f[9]);
        // For a balance account the ledger sums add opening balances and movements; a result
        // account takes its movements alone.
        const int64_t d = balance ? v(2) + v(4) : v(4);
        const int64_t h = balance ? v(3) + v(5) : v(5);
        poner("suma_mayor_d", balance ? TextoMonto(d) : a.f[4]);
        poner("suma_mayor_h", balance ? TextoMonto(h) : a.f[5]);
        poner("saldo_deudor", TextoMonto(d > h ? d - h : 0));
        poner("saldo_acreed", TextoMonto(d > h ? 0 : h - d));
        // For a balance account with opening 100/0, movements 50/30, cancelled 0/20 and NIIF 5/0:
        // d is 150 and h is 30, so saldo_deudor is 120. Then x is 120 - 20 + 5 = 105, so
        // cuenta_bal_a gets 105 and cuenta_bal_p gets 0.
        const int64_t x = d - h + v(6) - v(7) + v(8) - v(9);
        poner(balance ? "cuenta_bal_a" : "result_nat_p", TextoMonto(x > 0 ? x : 0));
        poner(balance ? "cuenta_bal_p" : "result_nat_g", TextoMonto(x > 0 ? 0 : -x));
    }
    rs->Update();
    rs->Close();
}

} // namespace trialbalance
