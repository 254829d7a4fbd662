// Kind 11, rentals: the lessor's document, the rent, the asset and, for real estate, its
// address. Every accepted line is a new row; a line of the very same rental as a stored row is
// not stored again, and counts among the lines not stored (rejected) with a note of its own.
#include "imports/TiposAnexo.h"

#include "imports/Numeros.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Correlativos.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"

#include <QSet>
#include <cmath>

namespace imports::anexos
{

namespace
{

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// A code judged by its value when written in digits only; -1 otherwise.
int Codigo(const QString& t)
{
    // Only texts of one to four digit characters give a code, so "012" reads as 12, while "1a", ""
    // and "12345" give -1 and fail every range test.
    return SoloDigitos(t) && t.size() <= 4 ? t.toInt() : -1;
}

const QString kYaGuardado = QString::fromUtf8("Ya existe el mismo alquiler. No se agrega de nuevo");

// The stored columns after the key, in the order the line gives them (fields 1 to 18).
const char* const kColumnas[] = { "tipo_doc", "nro_doc", "mto_alquiler", "tip_bien", "des_bien",
    "des_identificacion", "cod_ubigeo", "tip_zona", "des_zona", "tip_via", "des_via", "numero",
    "departamento", "interior", "kilometro", "manzana", "lote", "referencia" };

// The real-estate address (fields 7 to 18): the first problem, or empty.
QString ValidaDetPredImportar(const QStringList& c)
{
    // c holds fields 1 to 18 from index 0, so c.at(6) is field 7, the ubigeo. Zone and way types
    // and names are trimmed for the pairing checks; the raw texts go to the length checks.
    const QString& ubigeo = c.at(6);
    const QString zona = basic::Trim(c.at(7)), nomZona = basic::Trim(c.at(8));
    const QString via = basic::Trim(c.at(9)), nomVia = basic::Trim(c.at(10));
    const QString& numero = c.at(11);
    const QString& dpto = c.at(12);
    const QString& interior = c.at(13);
    const QString& km = c.at(14);
    const QString& mza = c.at(15);
    const QString& lote = c.at(16);
    const auto tipoValido = [](const QString& t) {
        // A zone or way type must be empty or a code of at most two characters from 1 to 12: "07"
        // passes as 7, while "13" and "a" fail.
        return t.size() <= 2 && (t.isEmpty() || (Codigo(t) >= 1 && Codigo(t) <= 12));
    };
    if (basic::Trim(ubigeo).isEmpty())
        return u8("Ingrese el ubigeo del predio.");
    // The ubigeo counts as existing only when this lookup returns a non-empty text.
    if (shared::FuncionParam(QStringLiteral("001"), ubigeo, 20, 1).isEmpty())
        return u8("El ubigeo del predio no existe.");
    if (!tipoValido(c.at(7)))
        return u8("El tipo de zona no es válido");
    if (!tipoValido(c.at(9)))
        return u8("El tipo de vía no es válido");
    if (numero.size() > 4)
        return u8("El número de la dirección no es válido");
    if (km.size() > 4 || (!basic::Trim(km).isEmpty() && !EsTextoNumerico(km)))
        return u8("El Km. no es válido");
    if (mza.size() > 4)
        return u8("La manzana no es válida");
    if (interior.size() > 4)
        return u8("El interior no es válido");
    if (dpto.size() > 4)
        return u8("El Dpto. no es válido");
    if (lote.size() > 4)
        return u8("El lote no es válido");
    // The checks run in order and the first failure is returned, so a length problem above is
    // reported before any pairing problem below.
    if (!zona.isEmpty() && nomZona.isEmpty())
        return u8("Ingrese el nombre de la zona.");
    if (zona.isEmpty() && !nomZona.isEmpty())
        return u8("Debe ingresar la zona.");
    if (!via.isEmpty() && nomVia.isEmpty())
        return u8("Ingrese el nombre de  la vía.");
    if (via.isEmpty() && !nomVia.isEmpty())
        return u8("Debe ingresar el tipo de vía.");
    if (zona.isEmpty() && via.isEmpty())
        return u8("Debe ingresar la zona y/o  la vía.");
    if (basic::Trim(numero).isEmpty() && basic::Trim(km).isEmpty() && basic::Trim(mza).isEmpty())
        return u8("Obligatoriamente se debe consignar información al menos en una de las casillas "
                  "correspondientes a número o  kilómetro o manzana");
    if (const QString d = shared::ValidarDireccion(numero, km, mza, interior, dpto, lote, c.at(17));
        !d.isEmpty())
        return d + QStringLiteral(" del predio.");
    // This runs after ValidarDireccion, so a number of "0" is reported here only when the address
    // check found nothing.
    if (basic::Trim(numero) == QLatin1String("0"))
        return u8("Debe ingresar número distinto de 0");
    return QString();
}

class TipoAlquileres : public TipoAnexoBase
{
public:
    using TipoAnexoBase::TipoAnexoBase;

    // The stored rentals of the return and the next correlative, read once for the run.
    void Empezar() override
    {
        m_guardados.clear();
        QString columnas;
        for (const char* col : kColumnas)
            columnas += (columnas.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromLatin1(col);
        // Only the columns after the key are read, in kColumnas order, so a stored row's signature
        // compares with one built by Valores from an accepted line.
        for (const auto& f : shared::db().QueryRaw(QStringLiteral("SELECT ") + columnas
                     + QStringLiteral(" FROM TMPF947ALQUILER WHERE ") + CondicionClave(),
                 Clave(m_ruc)))
            m_guardados.insert(Firma(f));
        // The first correlative this run will use; Grabar counts up from it.
        m_correl = shared::SiguienteCorrel(QStringLiteral("3"));
    }

    bool Validar(QStringList& c, bool& bNuevo, ReporteLinea& rep) override
    {
        bool ok = true;
        // The document type is normalized by its value: "06" and "6.0" both give "6".
        const QString tipo = TextoNumero(ValorNumerico(c.at(0)));
        const QString corto = shared::DescDocumento(tipo, 2);
        // Some messages use the description of the type as written rather than the normalized one;
        // it is empty when the field is empty.
        const QString escrito = c.at(0).isEmpty() ? QString() : shared::DescDocumento(c.at(0), 2);
        const QString b = Col(c.at(1), 20);
        // Each problem writes one report line: the type's description in a column of 15 or 17, the
        // number in a column of 20, then the message. It also marks the line as failed, and the
        // checks go on, so one line can report several problems.
        const auto problema = [&](const QString& colA, int ancho, const QString& m) {
            rep.Escribir(Col(colA, ancho) + b + m);
            ok = false;
        };
        const auto p15 = [&](const char* m) { problema(corto, 15, u8(m)); };
        const auto p17 = [&](const char* m) { problema(corto, 17, u8(m)); };

        if (!shared::TipoDocPermitido(tipo, 97))
            p15("El tipo de documento no es válido.");
        // An empty type ends the checks here, so no later field of that line is reported.
        if (c.at(0).isEmpty()) {
            problema(escrito, 15, u8("El tipo de documento está en blanco"));
            return false;
        }
        const QString& nro = c.at(1);
        if (nro.isEmpty()) {
            p15("El número de documento está en blanco");
        } else if (!shared::ValidarNumeroDoc(tipo, nro)) {
            p15("El número de documento es inválido");
        } else {
            if (tipo == QLatin1String("6") && !shared::goUtil.ValidaRuc(nro))
                p15("El número de RUC es inválido");
            if (tipo == QLatin1String("1") && nro.size() != 8)
                p15("El Número de DNI debe ser de 8 dígitos");
        }
        const Numero renta = LeerNumero(c.at(2));
        // The rent must read wholly as a number with no fraction: "1500" and "1500.00" pass, while
        // "1500.5", "1500abc" and an empty rent fail.
        if (!renta.completo || renta.valor != std::floor(renta.valor))
            p17("El monto del alquiler debe ser un numero entero.");
        else if (renta.decimal.size() > kAnchoImporte)
            problema(corto, 17, MensajeImporteLargo(QStringLiteral("El monto del alquiler")));
        // Codes longer than two characters are invalid (-1) even when numeric, so "003" fails.
        const int bien = c.at(3).size() > 2 ? -1 : Codigo(c.at(3));
        const int desc = c.at(4).size() > 2 ? -1 : Codigo(c.at(4));
        if (bien < 1 || bien > 3)
            problema(escrito, 17, u8("El tipo de bien debe ser 1, 2 o 3."));
        if (bien == 1 && (desc < 1 || desc > 4))
            p17("La descripción del bien debe ser 1, 2, 3 o 4.");
        if (bien == 2 && !c.at(4).isEmpty())
            p17("Para predios no se debe ingresar datos en el  campo 'Bien'");
        if (bien == 3 && (desc < 1 || desc > 2))
            p17("La descripción del bien debe ser 1 o 2 .");
        if (bien == 2 && !c.at(5).isEmpty())
            p17("Para predios no se debe ingresar este campo.");
        // The length limit of the identification depends on the asset and its description: plate
        // 7, ship or aircraft registration 10, other 25, mining concession or description 50.
        const int ident = int(c.at(5).size());
        if (bien == 1 && desc == 1 && ident > 7)
            p17("El número de placa no puede ser de más de 7 caracteres.");
        else if (bien == 1 && (desc == 2 || desc == 3) && ident > 10)
            p17("El número de matrícula de las naves o aeronaves no puede ser de más de 10 caracteres.");
        else if ((bien == 1 || bien == 2) && desc == 4 && ident > 25)
            p17("Para otros la identificación no puede ser de más de 25 caracteres.");
        else if (bien == 3 && desc == 1 && ident > 50)
            p17("El número de Partida Registral de la concesión minera no puede ser de más de 50 "
                "caracteres.");
        else if (bien == 3 && desc == 2 && ident > 50)
            p17("La descripción no puede ser de más de 50 caracteres.");
        // Fields 7 to 18 are the address. For any asset other than 2, one non-blank field fails
        // the line once; for asset 2 the whole address is checked and its first problem reported.
        if (bien != 2) {
            for (int i = 7; i <= 18; ++i)
                if (!basic::Trim(c.at(i - 1)).isEmpty()) {
                    p17("Solo para Predios se debe ingresar datos de la direccion");
                    break;
                }
        } else if (const QString m = ValidaDetPredImportar(c); !m.isEmpty()) {
            problema(corto, 17, m);
        }
        // Only a line with no problem reaches the normalization below.
        if (!ok)
            return false;
        // The fields are rewritten in their stored forms: the normalized type, the rent's decimal
        // text ("+0150" becomes "150"), the asset's plain code, and the description code, or empty
        // for asset 2, whose field must be empty. Valores and Firma then see these forms.
        c[0] = tipo;
        c[2] = renta.decimal;
        c[3] = QString::number(bien);
        c[4] = desc > 0 ? QString::number(desc) : QString();
        // The very same rental stored already (by an earlier import or an earlier line) is not
        // added again: the line is not stored, and the report says why.
        if (m_guardados.contains(Firma(Valores(c)))) {
            rep.Escribir(Col(corto, 17) + b + kYaGuardado);
            return false;
        }
        return true;
    }

    void Grabar(const QStringList& c) override
    {
        const QList<basic::Variant> valores = Valores(c);
        // Adding the signature as the row is written is what makes a repeat later in the same file
        // fail Validar's check.
        m_guardados.insert(Firma(valores));
        QString columnas;
        // Each column gets a leading comma here because it follows the fixed key columns;
        // Empezar's list has none.
        for (const char* col : kColumnas)
            columnas += QStringLiteral(", ") + QString::fromLatin1(col);
        // Each row takes the next correlative; the counter lives only in this object, starting
        // from the value read in Empezar.
        const double correl = m_correl++;
        // The 23 parameters go in order: 6 for TIP_DOC_D, the first three values of Clave(m_ruc)
        // for DOC_ID_D, PERIODO and FORMULARIO, the correlative, then the eighteen values. cNumero
        // is always '000000'.
        shared::db().Execute(
            QStringLiteral("INSERT INTO TMPF947ALQUILER (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "correl_pred")
                + columnas + QStringLiteral(", cNumero) VALUES (?,?,?,?,?")
                + QStringLiteral(",?").repeated(18) + QStringLiteral(",'000000')"),
            QList<basic::Variant> { basic::Variant(6) } + Clave(m_ruc).mid(0, 3)
                + QList<basic::Variant> { basic::Variant(correl) } + valores);
    }

private:
    // The eighteen stored values of an accepted line.
    static QList<basic::Variant> Valores(const QStringList& c)
    {
        const auto arriba
            = [&](int i, int largo) { return Valor(basic::UCase(basic::Left(c.at(i - 1), largo))); };
        // Texts are upper-cased and some are cut to their column: zone and way names to 25, number
        // through lot to 4, and reference to 40. The type, rent and asset go in unchanged.
        return { basic::Variant(c.at(0).toInt()), Valor(basic::UCase(c.at(1))), c.at(2),
            basic::Variant(c.at(3).toInt()), Valor(c.at(4)), Valor(basic::UCase(basic::Trim(c.at(5)))),
            Valor(c.at(6)), Valor(basic::Trim(c.at(7))), arriba(9, 25), Valor(c.at(9)), arriba(11, 25),
            arriba(12, 4), arriba(13, 4), arriba(14, 4), arriba(15, 4), arriba(16, 4), arriba(17, 4),
            arriba(18, 40) };
    }

    // The very same rental (every imported column equal, capitals aside) is stored already: a
    // file imported again, or a corrected file imported after its good lines, adds no copy.
    static QString Firma(const QList<basic::Variant>& valores)
    {
        QStringList t;
        for (const basic::Variant& v : valores)
            t << (v.isNull() ? QString() : basic::UCase(basic::Trim(basic::CStr(v))));
        return t.join(u'\x1f');
    }

    QSet<QString> m_guardados;
    // Replaced in Empezar; it holds 1 only until then.
    double m_correl = 1;
};

} // namespace

std::unique_ptr<TipoImportacion> CrearAlquileres(
    const DatosTipo& d, const QString& ruc, const QString& casilla)
{
    return std::make_unique<TipoAlquileres>(d, ruc, casilla);
}

} // namespace imports::anexos
