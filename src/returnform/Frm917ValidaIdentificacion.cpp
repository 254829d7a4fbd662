// Validation sections: identification: general data, rectification, regime answers, mining and
// hydrocarbons. Each failing check puts its text into gsMensaje and asks DatoMal whether to stop.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"

namespace returnform
{

using basic::Trim;
using basic::Variant;

namespace
{

// Shorthand used throughout this file to build each message from a UTF-8 literal.
QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

const ui::OptionButton* Boton(const Frm917& f, const char* arreglo, int i)
{
    // find may give null when the array has no button at index i. Marcado and Habilitado then
    // return false.
    return f.opcion(QString::fromLatin1(arreglo)).find(i);
}

bool Marcado(const Frm917& f, const char* arreglo, int i)
{
    const ui::OptionButton* o = Boton(f, arreglo, i);
    return o && o->Value();
}

bool Habilitado(const Frm917& f, const char* arreglo, int i)
{
    const ui::OptionButton* o = Boton(f, arreglo, i);
    return o && o->Enabled();
}

// A yes/no question whose two buttons are both unselected.
bool SinRespuesta(const Frm917& f, const char* arreglo, int a = 0, int b = 1)
{
    // The defaults cover buttons 0 and 1. OptDecPagMonExt passes 1 and 2 instead.
    return !Marcado(f, arreglo, a) && !Marcado(f, arreglo, b);
}

int Filas(const ui::DataControl* dta)
{
    // A null data control counts as zero rows.
    return dta ? dta->RecordCount() : 0;
}

// The return key of the working annex rows, as bound parameters.
const QString kClave = QStringLiteral(
    " WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");

} // namespace

// A type of "1" counts the rows whose nro_anexo is 0. Any other text counts the rows whose
// nro_anexo is not 0.
int Frm917::CuentaMineras(const QString& sTipo) const
{
    // The working table holds only the open return's concessions: no return key.
    const QString sql = sTipo == QLatin1String("1")
        ? QStringLiteral("Select count(*) as total from TMPF941MINERIA where nro_anexo=0")
        : QStringLiteral("Select count(*) as total from TMPF941MINERIA where nro_anexo<>0");
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot);
    int total = 0;
    if (!rs->IsEOF()) {
        const Variant v = rs->Fields(0).Value();
        // A Null count is read as 0.
        total = v.isNull() ? 0 : int(basic::CLng(v));
    }
    rs->Close();
    return total;
}

// 1. Identification, general data: telephone and e-mail.
bool Frm917::ValidaTelefonoCorreo(const QString& modo)
{
    const auto mal = [&](const QString& m) {
        shared::gsMensaje = m;
        return DatoMal(modo);
    };
    const QString tel = TxtTelefono->Text();
    // A phone of 1 to 5 characters fails. An empty phone passes this check.
    if (tel.size() >= 1 && tel.size() <= 5
        && mal(u("Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia")))
        return true;
    // A non-blank phone whose leading number is 0 fails. For example, "000000", or "abc" which has
    // no leading digits.
    if (!Trim(tel).isEmpty() && basic::Val(tel) == 0
        && mal(u("Identificación-Datos Generales : El teléfono no puede ser cero")))
        return true;

    const QString correo = u("Identificación-Datos Generales : Ingrese correctamente el correo electrónico ");
    const QString mail = txtmail->Text();
    // InStr is 1-based and gives 0 when the text is absent. Only the first "@" and the first "."
    // are located.
    const int arroba = basic::InStr(mail, QStringLiteral("@"));
    const int punto = basic::InStr(mail, QStringLiteral("."));
    // The shape is wrong when there is no "@", "@" is first or last, or the first "." is the last
    // character. For example, "a@b." fails because its first "." is at position 4 of 4.
    const bool formaMal = !mail.isEmpty()
        && (arroba == 0 || arroba == 1 || arroba == mail.size() || (punto > 0 && punto == mail.size()));
    // A wrongly shaped address reports without consulting ValidarEmail. Only a well-shaped
    // non-blank address goes on to ValidarEmail.
    if (formaMal) {
        if (mal(correo))
            return true;
    } else if (!Trim(mail).isEmpty() && !shared::ValidarEmail(mail) && mal(correo)) {
        return true;
    }
    return false;
}

// 2. Identification, rectification: the concept rectified (only for a rectification).
bool Frm917::ValidaRectificacion(const QString& modo)
{
    // The check fails when neither the income-tax box nor the ITF box is checked.
    if (ChkRenta->Value() != ui::vbChecked && ChkITF->Value() != ui::vbChecked) {
        shared::gsMensaje = u("Identificación-Rectificatoria : Indique el concepto que está rectificando. ");
        if (DatoMal(modo))
            return true;
    }
    return false;
}

// Check 8: the parties of each collaboration contract must hold 100 percent between them.
bool Frm917::ValidaContratosColaboracion(const QString& modo)
{
    const QString ruc = RucClave();
    const QList<Variant> clave { ruc, shared::gsPeriodo, shared::gsFormulario };
    auto contratos = shared::db().OpenRecordset(
        QStringLiteral("SELECT * FROM TMPF947COLCAB ") + kClave, jet::dbOpenSnapshot, clave);
    const QString texto = u("Identificación - Contrato de colaboración : Para el contrato ");
    const QString cola = u(" el Porcentaje de participación debe ser 100% ");
    bool parar = false;
    // parar ends the loop once DatoMal says stop. The cursor advances only while validation
    // continues.
    while (!parar && !contratos->IsEOF()) {
        const Variant codigo = contratos->Fields(QStringLiteral("cod_contrato")).Value();
        QList<Variant> p = clave;
        p << codigo;
        // In Jet, concatenating '' turns a Null participation into empty text, so val reads it as
        // 0 instead of making the sum Null.
        auto suma = shared::db().OpenRecordset(
            QStringLiteral("SELECT sum(val(por_participacion & '')) as total ,COD_CONTRATO  FROM TMPF947COLDET ")
                + kClave + QStringLiteral(" AND cod_contrato=? GROUP BY COD_CONTRATO"),
            jet::dbOpenSnapshot, p);
        QString fallido;
        bool falla = false;
        // A contract with no detail rows fails under its own code. A Null code leaves the name
        // empty.
        if (suma->IsEOF()) {
            falla = true;
            fallido = codigo.isNull() ? QString() : basic::CStr(codigo);
        } else {
            const Variant total = suma->Fields(QStringLiteral("total")).Value();
            // The total is rounded to two decimals before comparing. For example, 99.999 formats
            // as "100.00" and passes, while 99.99 fails. A Null total passes.
            if (!total.isNull()
                && basic::Val(basic::Format(total, QStringLiteral("####0.00"))) != 100) {
                falla = true;
                const Variant c = suma->Fields(QStringLiteral("COD_CONTRATO")).Value();
                fallido = c.isNull() ? QString() : basic::CStr(c);
            }
        }
        suma->Close();
        if (falla) {
            shared::gsMensaje = texto + fallido + cola;
            parar = DatoMal(modo);
        }
        if (!parar)
            contratos->MoveNext();
    }
    contratos->Close();
    return parar;
}

// 3. Identification: trial-balance obligation, collaboration contracts, exoneration,
// non-taxable status, donations, stability agreement, foreign currency, tax benefits.
bool Frm917::ValidaIdentificacion(const QString& modo)
{
    const auto mal = [&](const QString& m) {
        shared::gsMensaje = m;
        return DatoMal(modo);
    };
    const Frm917& f = *this;
    const auto vacia = [&](int n) { return Trim(txtValor(n).Text()).isEmpty(); };

    // The trial-balance obligation question must be answered.
    if (SinRespuesta(f, "OptActEco")
        && mal(u("Indique si ha obtenido ingresos al 31 de diciembre del ") + shared::gsPeriodo
            + u(" iguales o superiores a S/. 1'155,000 (300 UIT) y se encuentra obligado a declarar el "
                "Balance de Comprobación según la Resolución de Varendia que aprueba el presente formulario.")))
        return true;
    // Answering yes (button 1) to collaboration requires at least one row in the collaboration
    // grid.
    if (Marcado(f, "OptColab", 1) && Filas(lista(QStringLiteral("grdColabEmpresarial")).dta) == 0
        && mal(u("Identificación - Contratos de colaboración : Si ha seleccionado Si a la pregunta ¿Forma "
                 "parte de un contrato de colaboración empresarial sin contabilidad independiente?, debe "
                 "registrar los contratos de colaboración empresarial.")))
        return true;
    // Each registered contract's percentages are checked right after the grid requirement.
    if (ValidaContratosColaboracion(modo))
        return true;

    // Computed once and used for both benefit messages: the first here and the second further
    // down.
    const bool beneficioSinRespuesta
        = SinRespuesta(f, "OptBeneficiosTrib") && Habilitado(f, "OptBeneficiosTrib", 0);
    if (beneficioSinRespuesta
        && mal(u("Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios "
                 "Tributarios ")))
        return true;
    if (SinRespuesta(f, "OptTipoCont") && Habilitado(f, "OptTipoCont", 1)
        && mal(u("Identificación - Exoneraciones y convenios : Indique si está exonerado totalmente del "
                 "Impuesto a la Renta por alguna norma legal.")))
        return true;
    if (Marcado(f, "OptTipoCont", 1) && Trim(cboBaseLegalExonera->Text()).isEmpty()
        && mal(u("Identificación - Exoneraciones y convenios : Seleccione la base legal de la Exoneración.")))
        return true;
    // Box 216 is demanded only while enabled. Boxes 222 and 227 below follow the same rule.
    if (Marcado(f, "OptTipoCont", 1) && txtValor(216).Enabled() && vacia(216)
        && mal(u("Identificación - Exoneraciones y convenios : Especifique Otros tipos de base legal.")))
        return true;
    if (SinRespuesta(f, "OptInafectacion") && Habilitado(f, "OptInafectacion", 1)
        && mal(u("Identificación - Exoneraciones y convenios : Indicar si está Inafecto al Impuesto a la "
                 "Renta por alguna norma legal.")))
        return true;
    if (Marcado(f, "OptInafectacion", 1) && Trim(cboBaseLegalInafecta->Text()).isEmpty()
        && mal(u("Identificación - Exoneraciones y convenios : Seleccione la base legal de inafectación.")))
        return true;
    if (Marcado(f, "OptInafectacion", 1) && txtValor(222).Enabled() && vacia(222)
        && mal(u("Identificación - Exoneraciones y convenios : Especifique Otros tipos de base legal de "
                 "inafectación.")))
        return true;
    if (SinRespuesta(f, "OptDonaciones") && Habilitado(f, "OptDonaciones", 0)
        && mal(u("Identificación - Exoneraciones y convenios : Indicar si está deduciendo gastos por concepto "
                 "de donaciones según lo dispuesto en el literal x) del artículo 37° del TUO del Impuesto a "
                 "la Renta.")))
        return true;
    const bool donaciones = Marcado(f, "OptDonaciones", 1) && txtValor(227).Enabled();
    if (donaciones && vacia(227)
        && mal(u("Identificación - Exoneraciones y convenios : Registre información de detalle de Donaciones.")))
        return true;
    // The donation count is looked up only when box 227 holds something. More than 50 rows fails.
    if (donaciones && !vacia(227)) {
        const Variant total = shared::db().Lookup(
            QStringLiteral("SELECT count(*) as total  FROM TMPF929DONAC ") + kClave,
            { RucClave(), shared::gsPeriodo, shared::gsFormulario });
        if (!total.isNull() && basic::Val(total) > 50
            && mal(u("Identificación - Exoneraciones, convenios y otros : Solamente debe registrar las 50 "
                     "principales donaciones.")))
            return true;
    }
    if (SinRespuesta(f, "OptConvEstab") && Habilitado(f, "OptConvEstab", 0)
        && mal(u("Identificación - Exoneraciones y convenios : Indique si tiene o no convenio de estabilidad.")))
        return true;
    const QString orden = txtValor(224).Text();
    // The order number must be 8 to 10 characters long, counted untrimmed. For example, "1234567"
    // fails.
    if (Marcado(f, "OptConvEstab", 1) && (Trim(orden).isEmpty() || orden.size() < 8 || orden.size() > 10)
        && mal(u("Identificación - Exoneraciones y convenios : Registre correctamente el número de orden del "
                 "formulario con el que comunicó el Convenio de Estabilidad.")))
        return true;
    if (SinRespuesta(f, "OptContMonExt") && Habilitado(f, "OptContMonExt", 0)
        && mal(u("Identificación - Exoneraciones y convenios : Indique si está autorizado a llevar "
                 "Contabilidad en Moneda Extranjera.")))
        return true;
    // This question's buttons are 1 and 2, and it is asked only while button 2 is enabled.
    if (SinRespuesta(f, "OptDecPagMonExt", 1, 2) && Habilitado(f, "OptDecPagMonExt", 2)
        && mal(u("Identificación - Exoneraciones y convenios : Indique si está autorizado a presentar sus "
                 "Declaraciones de Tributos en Moneda Extranjera.")))
        return true;
    // The benefit question is asked a second time with its own text.
    if (beneficioSinRespuesta
        && mal(u("Identificación - Exoneraciones y convenios : Indique si esta acogido o no a Beneficios "
                 "Tributarios.")))
        return true;
    const QString rubro = cboBeneficiosTrib->Text();
    if (Marcado(f, "OptBeneficiosTrib", 1) && rubro.isEmpty()
        && mal(u("Identificación - Exoneraciones y convenios : Selecciones el rubro del beneficio.")))
        return true;
    // A rubro whose last ten characters trim to "9" requires box 201 while it is enabled.
    if (Marcado(f, "OptBeneficiosTrib", 1) && !rubro.isEmpty()
        && Trim(basic::Right(rubro, 10)) == QLatin1String("9") && txtValor(201).Enabled() && vacia(201)
        && mal(u("Identificación - Exoneraciones y convenios : Especifique Otros rubros del beneficio.")))
        return true;
    return false;
}

// 4. Identification, mining and hydrocarbons (under a stability agreement).
bool Frm917::ValidaMineriaHidrocarburos(const QString& modo)
{
    const auto mal = [&](const QString& m) {
        shared::gsMensaje = m;
        return DatoMal(modo);
    };
    const Frm917& f = *this;
    const QString pre = u("Identificación - Minería e Hidrocarburos : ");
    const bool mineria = Marcado(f, "OptMineria", 1);
    const bool hidro = Marcado(f, "OptHidrocarburos", 1);

    // When both questions are unanswered, one message covers both. The next two checks cover
    // either one answered "no" (button 0) while the other is unanswered.
    if (SinRespuesta(f, "OptMineria") && SinRespuesta(f, "OptHidrocarburos")
        && mal(pre + u("Indique si tiene concesiones mineras o hidrocarburos.")))
        return true;
    if (Marcado(f, "OptHidrocarburos", 0) && SinRespuesta(f, "OptMineria")
        && mal(pre + u("Indique si tiene concesiones mineras. ")))
        return true;
    if (Marcado(f, "OptMineria", 0) && SinRespuesta(f, "OptHidrocarburos")
        && mal(pre + u("Indique si tiene concesiones de hidrocarburos. ")))
        return true;

    const QString c228 = txtValor(228).Text();
    const QString c238 = txtValor(238).Text();
    // Boxes 228 and 238 are tested for emptiness untrimmed here. The concession checks below trim
    // them.
    if (mineria && c228.isEmpty() && mal(pre + u("Registre información en la casilla 228 .")))
        return true;
    if (mineria && c238.isEmpty() && mal(pre + u("Registre información en la casilla 238 .")))
        return true;
    // A nonzero 228 needs at least one concession without agreement, meaning a row with nro_anexo
    // 0.
    if (mineria && !Trim(c228).isEmpty() && Trim(c228) != QLatin1String("0") && CuentaMineras(QStringLiteral("1")) == 0
        && mal(pre + u("Debe registrar las concesiones sin convenio  ") + c228))
        return true;
    // A 228 whose number is zero must not have concessions without agreement registered.
    if (mineria && !Trim(c228).isEmpty() && basic::Val(Trim(c228)) == 0 && CuentaMineras(QStringLiteral("1")) > 0
        && mal(pre + u("La casilla 228 es cero y tiene registradas concesiones de mineria sin convenio.  ")))
        return true;
    // 238 must equal the number of concessions with agreement, meaning rows with nro_anexo not 0.
    if (mineria && !Trim(c238).isEmpty() && basic::Val(c238) != CuentaMineras(QStringLiteral("2"))
        && mal(pre + u("Debe registrar el mismo número de concesiones con convenio señaladas en la casilla 238 : ")
            + c238))
        return true;

    // Without hydrocarbons, this section ends here.
    if (!hidro)
        return false;
    const QString h1 = txtValor(275).Text(), h2 = txtValor(276).Text(), h3 = txtValor(277).Text();
    if (h1.isEmpty() || h2.isEmpty() || h3.isEmpty()) {
        // Any of 275 to 277 empty returns DatoMal's verdict directly, skipping the remaining
        // checks either way.
        return mal(pre + u("Registre información en las casillas 275, 276 y 277."));
    }
    const double suma = basic::Val(h1) + basic::Val(h2) + basic::Val(h3);
    if (suma == 0 && mal(pre + u("El valor de la suma de las casillas 275, 276 y 277  debe ser mayor a 0.")))
        return true;
    // The sum of the three boxes must equal the hydrocarbon grid's row count. For example, 1 + 2 +
    // 0 needs 3 rows.
    if (suma != Filas(lista(QStringLiteral("grdHidrocarburos")).dta)
        && mal(pre + u("Debe registrar el mismo número de contratos señalados en las casillas 275, 276 y 277 : ")
            + basic::Str(Variant(suma))))
        return true;
    return false;
}

} // namespace returnform
