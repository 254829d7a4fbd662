// The partners import: eight fields a line (type, document type and number, name, birth date,
// country, percentage, date since when a partner), checks in their order, TMPF915SOCIOS keyed
// by the two-digit partner type, the document type and number.
#include "imports/TiposAnexo.h"
#include "imports/TiposPropios.h"

#include "imports/Numeros.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <cmath>

namespace imports
{

namespace
{

using anexos::Col;

// Turns the UTF-8 message literals into QString so their accents survive.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// A dd/mm/yyyy text as yyyymmdd, to compare dates as text.
QString Ordenable(const QString& f)
{
    // For example, "25/12/1990" gives "1990" + "12" + "25" = "19901225", so text order follows
    // date order; this holds only for zero-padded dd/mm/yyyy.
    return basic::Right(f, 4) + basic::Mid(f, 4, 2) + basic::Left(f, 2);
}

// A percentage in ten-thousandths, as the currency sum added them.
int64_t Diezmilesimos(double v)
{
    // For example, 33.33 gives 333300; sums of whole numbers compare exactly, with no
    // floating-point drift.
    return int64_t(std::llround(v * 10000));
}

// Empezar reads the caller's running partner count, Tope raises it as new lines come, and
// Confirmar writes it back. Validar, Grabar, Existe and Suma all find a partner through the
// condition that Socio builds.
class TipoSocios : public TipoImportacion
{
public:
    // regActuales is held by reference, so the caller's string must outlive this object; it is
    // read in Empezar and written in Confirmar.
    TipoSocios(QString ruc, QString& regActuales)
        : m_ruc(std::move(ruc))
        , m_regActuales(regActuales)
    {
    }

    int Campos() const override { return 8; }
    bool CamposExactos() const override { return false; }
    FormatoReporte Formato() const override
    {
        return { QStringLiteral("VQN073"), true,
            QString(30, u' ') + QStringLiteral("ERRORES AL IMPORTAR DETALLE DE SOCIOS"),
            QStringLiteral("Tipo Documento Numero Documento    Descripcion Error"),
            QString(14, u'-') + u' ' + QString(17, u'-') + QString(3, u' ') + QString(77, u'-') };
    }
    QString Columnas(const QStringList& c) const override
    {
        // The short description of the document type (from its canonical number) and the number,
        // in columns of 15 and 20.
        return Col(shared::DescDocumento(TextoNumero(ValorNumerico(c.at(1))), 2), 15) + Col(c.at(2), 20);
    }

    // Partners already stored count toward the cap in Tope.
    void Empezar() override { m_cuenta = int(basic::Val(m_regActuales)); }

    bool Validar(QStringList& c, bool& bNuevo, ReporteLinea& rep) override
    {
        bool ok = true;
        const auto problema = [&](const char* m) {
            rep.Problema(u8(m));
            ok = false;
        };
        const double tipo = ValorNumerico(c.at(0));
        const double doc = ValorNumerico(c.at(1));
        const QString docTxt = TextoNumero(doc);
        // True when v equals one of the listed codes.
        const auto es = [](double v, std::initializer_list<int> l) {
            for (int x : l)
                if (v == x)
                    return true;
            return false;
        };
        if (c.at(0).isEmpty())
            problema("El tipo de socio está en blanco");
        else if (!es(tipo, { 1, 2, 3, 4, 5 }))
            problema("El tipo de socio no es válido.");
        // Type 4 carries no document type. Every other type needs one that the catalogue allows,
        // and type 2 accepts only RUC (6).
        if (tipo == 4 && !c.at(1).isEmpty())
            problema("No debe Registrar Tipo de documento.");
        if (tipo != 4) {
            if (!shared::TipoDocPermitido(docTxt, 97))
                problema("El tipo de documento no es válido.");
            else if (tipo == 2 && doc != 6)
                problema("El tipo de documento no es válido. Para Persona Juridica Domiciliado solo se debe "
                         "registrar RUC");
        }
        const QString& nro = c.at(2);
        // Only type 5 may leave the number blank. A given number is checked against its type, then
        // as a RUC for type 6 or as an 8-digit DNI for type 1, each only if the earlier check
        // passed.
        if (nro.isEmpty() && tipo != 5)
            problema("El número de documento está en blanco");
        if (!nro.isEmpty()) {
            if (!shared::ValidarNumeroDoc(docTxt, nro))
                problema("El número de documento es inválido");
            else if (doc == 6 && !shared::goUtil.ValidaRuc(nro))
                problema("El número de RUC es inválido");
            else if (doc == 1 && nro.size() != 8)
                problema("El Número de DNI debe ser de 8 dígitos");
        }
        // A blank name is an error except for type 5; a given one must pass the character check.
        if (c.at(3).isEmpty() ? tipo != 5 : !shared::goUtil.ValidaCaracteres(c.at(3), true))
            problema(" Debe registrar Razón Social o Apellidos y Nombres.");
        const QString& nacimiento = c.at(4);
        if (nacimiento.isEmpty() && doc == 1)
            problema("Debe registar la fecha de Nacimiento.");
        // The birth date is required for document type 1 and must fall between 01/01/1850 and
        // 01/01/2500; it is refused for type 4 and for document types 0, 4, 6, 7 and 9.
        if (!nacimiento.isEmpty() && doc == 1
            && !anexos::FechaValida(nacimiento, QStringLiteral("01/01/1850"), QStringLiteral("01/01/2500")))
            problema("La fecha de nacimiento no es válida.");
        if (!nacimiento.isEmpty() && (tipo == 4 || es(doc, { 0, 4, 6, 7, 9 })))
            problema("Para este Tipo de persona/documento no debe registrar la fecha de nacimiento.");
        // Only types 3 and 4 give a country, and its code must exist among the parameters
        // ExisteParam reads.
        if (tipo == 3 || tipo == 4) {
            if (c.at(5).isEmpty())
                problema("Debe registrar el país de Residencia.");
            else if (!shared::ExisteParam(QStringLiteral("976"), c.at(5)))
                problema("El código de país es inválido.");
        }
        // Runs before the type-5 rewrite below, so Suma repeats that rewrite itself.
        Porcentaje(c, tipo, problema);
        if (tipo != 5) {
            const QString& desde = c.at(7);
            if (desde.isEmpty())
                problema("Debe registar la fecha en que se constituye como socio.");
            else if (!anexos::FechaValida(
                         desde, QStringLiteral("01/01/1900"), QStringLiteral("31/12/") + shared::gsPeriodo))
                problema("La fecha en que se constituye como socio no es válida.");
            // Compared as yyyymmdd text through Ordenable.
            if (!nacimiento.isEmpty() && Ordenable(nacimiento) > Ordenable(desde))
                problema("La Fecha en que se constituye como socio, asociado, participacionista u otro no "
                         "puede ser "
                         "menor que la fecha de nacimiento.");
        } else {
            // Type 5 is the consolidated row of other partners. The line is rewritten to document
            // type 99, a fixed number and name, dates of 1 January of the period year and no
            // country. This happens before the failure return below, and Existe, Grabar and
            // Columnas then see these values.
            c[1] = QStringLiteral("99");
            c[2] = QStringLiteral("000000000000");
            c[3] = QStringLiteral("CONSOLIDADO OTROS SOCIOS");
            c[4] = QStringLiteral("01/01/") + shared::gsPeriodo;
            c[7] = c.at(4);
            c[5].clear();
        }
        if (!ok)
            return false;
        // A percentage that is not yet numeric text is replaced by its canonical number text
        // before it is stored.
        if (!EsTextoNumerico(c.at(6)))
            c[6] = TextoNumero(ValorNumerico(c.at(6)));
        // An existing partner still passes; the note goes to the report and Grabar updates the
        // row.
        bNuevo = !Existe(c);
        if (!bNuevo)
            rep.Escribir(Columnas(c)
                + u8("Ya existe el tipo y número de documento. Se está actualizando el existente"));
        return true;
    }

    // A new line raises the running count and gets the message once the count passes 101; for an
    // update, the caller's count of modified lines is compared instead.
    QString Tope(bool bNuevo, int modificados) override
    {
        const QString mensaje = QStringLiteral("Solo deben registrarse los 100 principales socios");
        if (bNuevo)
            return ++m_cuenta > 101 ? mensaje : QString();
        return modificados > 101 ? mensaje : QString();
    }

    void Grabar(const QStringList& c) override
    {
        // For example, type 3 is stored as "03". Types 01, 02 and 05 store a null country.
        const QString tipoSocio = TipoSocio(c);
        const bool sinPais = tipoSocio == QLatin1String("01") || tipoSocio == QLatin1String("02")
            || tipoSocio == QLatin1String("05");
        // Used by both UPDATE and INSERT in this order: name in capitals cut to 40, birth date,
        // country, percentage text, date since becoming a partner.
        const QList<basic::Variant> valores { basic::UCase(basic::Left(c.at(3), 40)), anexos::Fecha(c.at(4)),
            sinPais ? basic::Variant::null() : anexos::Valor(c.at(5)), c.at(6), anexos::Fecha(c.at(7)) };
        auto& db = shared::db();
        // Queries the table again, so a partner inserted by an earlier line of the same file is
        // updated, not duplicated.
        if (Existe(c)) {
            const auto [condicion, params] = Socio(c);
            db.Execute(
                QStringLiteral("UPDATE TMPF915SOCIOS SET des_nom_razon=?, fec_nac_socio=?, cod_pais=?, "
                               "porcentaje=?, fec_cosnt_socio=?, cNumero='000000' WHERE ")
                    + anexos::CondicionClave() + QStringLiteral(" AND ") + condicion,
                valores + anexos::Clave(m_ruc) + params);
            return;
        }
        // A type-4 line that passed Validar always has field 2 blank, so it stores document type
        // 0; Socio leaves the document type out of its condition for the same case.
        const basic::Variant docSocio = ValorNumerico(c.at(0)) == 4 && c.at(1).isEmpty()
            ? basic::Variant(0)
            : basic::Variant(int(ValorNumerico(c.at(1))));
        db.Execute(QStringLiteral(
                       "INSERT INTO TMPF915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, tipo_socio, "
                       "tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, porcentaje, "
                       "fec_cosnt_socio, cNumero) VALUES (6,?,?,?,?,?,?,?,?,?,?,?,'000000')"),
            anexos::Clave(m_ruc) + QList<basic::Variant> { tipoSocio, docSocio, c.at(2) } + valores);
    }

    // The only place the caller's count is written.
    void Confirmar() override { m_regActuales = QString::number(m_cuenta); }

private:
    // The partner type as stored: two digits.
    static QString TipoSocio(const QStringList& c)
    {
        return basic::Format(basic::Variant(ValorNumerico(c.at(0))), QStringLiteral("00"));
    }

    // The condition (after the return key) of the line's partner, with its values; the document
    // type is left out for a type-4 partner given without one.
    static std::pair<QString, QList<basic::Variant>> Socio(const QStringList& c)
    {
        // For example, a type-4 partner with no document type and number "X1" gives "tipo_socio=?
        // AND nro_doc_socio=?" with "04" and "X1"; any other line adds tipo_doc_socio between the
        // two.
        QString condicion = QStringLiteral("tipo_socio=?");
        QList<basic::Variant> params { TipoSocio(c) };
        if (!(ValorNumerico(c.at(0)) == 4 && c.at(1).isEmpty())) {
            condicion += QStringLiteral(" AND tipo_doc_socio=?");
            params << basic::Variant(int(ValorNumerico(c.at(1))));
        }
        condicion += QStringLiteral(" AND nro_doc_socio=?");
        params << c.at(2);
        return { condicion, params };
    }

    bool Existe(const QStringList& c) const
    {
        const auto [condicion, params] = Socio(c);
        // Queries on every call, so it sees rows written earlier in the same run.
        return !shared::db()
                    .QueryRaw(QStringLiteral("SELECT 1 FROM TMPF915SOCIOS WHERE ") + anexos::CondicionClave()
                            + QStringLiteral(" AND ") + condicion,
                        anexos::Clave(m_ruc) + params)
                    .isEmpty();
    }

    // Checks 17 to 23. The sum counts the stored partners but the line's own, whose percentage
    // the line replaces.
    template <class F> void Porcentaje(const QStringList& c, double tipo, F& problema) const
    {
        const QString& p = c.at(6);
        if (p.isEmpty()) {
            problema("Debe registrar el Porcentaje de participación.");
            return;
        }
        const double v = ValorNumerico(p);
        // For example, other partners stored at 60.5 and 39.5 sum to 1000000; a line of 0.01 adds
        // 100 and exceeds 1000000, so the line fails.
        if (Suma(c, tipo) + Diezmilesimos(v) > Diezmilesimos(100))
            problema("La sumatoria de los porcentajes ingresados de  todos los socios  supera el máximo "
                     "permitido.");
        if (v > 100)
            problema("La cantidad ingresada supera el máximo permitido.");
        if (v < 0)
            problema("El Porcentaje no puede ser negativo.");
        if (v == 0)
            problema("El Porcentaje no puede ser 0.");
        // punto is one past the dot, or 0 with no dot. For example, "12.345" has punto 3 and 6 - 3
        // = 3 decimals, which fails, while "45" gives 2 and passes.
        const int punto = int(p.indexOf(u'.')) + 1;
        if (v < 100 && p.size() - punto > 2)
            problema("El Porcentaje debe tener máximo 2 decimales.");
        // For example, "12.3456" has 7 characters and fails.
        if (p.size() > 6)
            problema("El Porcentaje ingresado debe tener memos de 6 caracteres.");
    }

    int64_t Suma(const QStringList& c, double tipo) const
    {
        // Porcentaje runs before Validar rewrites a type-5 line, so the copy takes the
        // consolidated document type and number here to leave out the stored consolidated row.
        QStringList propia = c;
        if (tipo == 5) {
            propia[1] = QStringLiteral("99");
            propia[2] = QStringLiteral("000000000000");
        }
        const auto [condicion, params] = Socio(propia);
        int64_t total = 0;
        // Adds every stored partner of the return except the one the line names; a null percentage
        // adds nothing.
        for (const auto& fila : shared::db().QueryRaw(
                 QStringLiteral("SELECT porcentaje FROM TMPF915SOCIOS WHERE ") + anexos::CondicionClave()
                     + QStringLiteral(" AND NOT (") + condicion + QStringLiteral(")"),
                 anexos::Clave(m_ruc) + params))
            total += fila.first().isNull() ? 0 : Diezmilesimos(basic::Val(fila.first().toString()));
        return total;
    }

    QString m_ruc;
    QString& m_regActuales;
    // Running partner count for Tope, seeded in Empezar.
    int m_cuenta = 0;
};

} // namespace

// regActuales is bound by reference and must outlive the returned object.
std::unique_ptr<TipoImportacion> CrearTipoSocios(const QString& ruc, QString& regActuales)
{
    return std::make_unique<TipoSocios>(ruc, regActuales);
}

} // namespace imports
