/*
 * Loads the chart of accounts of form "0947" from kPlanCuentas into F925BALCUEN under plan
 * kPlanPCGE, in two calls split at kFilasPlanCuentas1. Only the first call deletes the form's
 * rows, so it has to run before the second, or it would remove what the second wrote. Each account
 * goes through GrabarCuenta, which asks ExisteCuenta and then updates or inserts.
 */
#include "setup/CargarPlanCuentas.h"

#include "jet/Database.h"
#include "jet/Recordset.h"
#include "setup/PlanCuentasData.h"

namespace setup {

namespace {

const QString kPlanPCGE = QStringLiteral("2");

// Writes entries desde up to hasta-1; an empty range writes nothing.
void GrabarFilas(SetupDb& s, int desde, int hasta)
{
    for (int i = desde; i < hasta; ++i) {
        const CuentaPlan& c = kPlanCuentas[static_cast<size_t>(i)];
        GrabarCuenta(s, kPlanPCGE, QString::fromUtf8(c.codigo), QString::fromUtf8(c.descrip),
                     QString::fromUtf8(c.indica));
    }
}

} // namespace

void CargarPlanCuentas(SetupDb& s)
{
    s.EjecutarDDL(QStringLiteral("Delete * from F925BALCUEN where formulario='0947'"));
    GrabarFilas(s, 0, kFilasPlanCuentas1);
}

void CargarPlanCuentas2(SetupDb& s)
{
    GrabarFilas(s, kFilasPlanCuentas1, static_cast<int>(kPlanCuentas.size()));
}

bool ExisteCuenta(SetupDb& s, const QString& plan, const QString& codigo)
{
    auto rs = s.db().OpenRecordset(
        QStringLiteral("Select * from F925BALCUEN Where formulario='0947' and Plan=? and Codigo=?"),
        jet::dbOpenSnapshot, {plan, codigo});
    // Any returned row means the key exists; the snapshot is closed before the result is returned.
    const bool existe = !rs->IsEOF();
    rs->Close();
    return existe;
}

void GrabarCuenta(SetupDb& s, const QString& plan, const QString& codigo, const QString& descrip,
                  const QString& indica)
{
    // Values go in as parameters: a description may hold any character.
    if (ExisteCuenta(s, plan, codigo))
        s.EjecutarDDL(QStringLiteral("Update F925BALCUEN Set descrip=?, Indica=? "
                                     "Where plan=? and codigo=? and formulario='0947'"),
                      {descrip, indica, plan, codigo});
    else
        s.EjecutarDDL(QStringLiteral("insert into F925BALCUEN values ('0947',?,?,?,?)"),
                      {plan, codigo, descrip, indica});
}

} // namespace setup
