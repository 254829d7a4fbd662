// The counterparties of a financial-statement box: eight fields a line (document type and
// number, names-or-business-name indicator, surnames and names, business name, balance),
// TMPF915CASEF keyed by the box, the document type (read as a whole number) and the number.
#include "imports/TiposAnexo.h"
#include "imports/TiposPropios.h"

#include "imports/Numeros.h"

#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <QHash>

namespace imports
{

namespace
{

using anexos::Col;

// Turns a UTF-8 literal into a QString, so the accented Spanish messages below keep their
// characters.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Every consolidated (type 99) line is stored and looked up under this number, whatever its second
// field holds, so all such lines of a box fall on one row.
const QString kConsolidado = QStringLiteral("000000000000");

// One box of one return: Empezar loads the box's stored rows, Validar checks a line and decides
// whether it is new, and Grabar writes it. Grabar relies on the canonical type that Validar leaves
// in field 1 and on the map that Empezar filled.
class TipoCasEF : public TipoImportacion
{
public:
    TipoCasEF(QString ruc, QString casilla)
        : m_ruc(std::move(ruc))
        , m_casilla(std::move(casilla))
    {
    }

    int Campos() const override { return 8; }
    bool CamposExactos() const override { return false; }
    QString MensajeSeparador() const override
    {
        return u8("Cada línea del archivo debe terminar con el separardor |");
    }
    FormatoReporte Formato() const override
    {
        return { QStringLiteral("VQN072"), false,
            QString(10, u' ')
                + QStringLiteral("ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA ")
                + m_casilla,
            QStringLiteral("Tipo Documento   Numero Documento    Descripcion Error"),
            QString(14, u'-') + QString(3, u' ') + QString(17, u'-') + QString(3, u' ') + QString(77, u'-') };
    }
    QString Columnas(const QStringList& c) const override
    {
        // Five spaces, then the document type and number as the line gave them, in columns of 12
        // and 20 characters before the message.
        return QString(5, u' ') + Col(c.at(0), 12) + Col(c.at(1), 20);
    }

    // A period without a UIT is an error, not a threshold of 0.
    void Empezar() override
    {
        const QString uit = shared::UITVigente();
        if (uit.isEmpty())
            throw jet::JetError(3021);
        // Read once, so the balance threshold in Saldo stays fixed for the whole run.
        m_uit = ValorNumerico(uit);
        // Cleared first so that a second run of the same object keeps no keys from an earlier one.
        m_guardados.clear();
        // Each stored counterparty of this return and box is keyed by Clave and mapped to its
        // week, which Grabar's UPDATE needs in its WHERE clause. Existe and Grabar then look here
        // instead of querying the table for every line.
        for (const auto& f :
            shared::db().QueryRaw(QStringLiteral("SELECT tipo_doc, nro_doc, semana FROM TMPF915CASEF WHERE ")
                    + anexos::CondicionClave() + QStringLiteral(" AND casilla=?"),
                anexos::Clave(m_ruc) + QList<basic::Variant> { m_casilla }))
            m_guardados.insert(Clave(f.at(0).toString(), f.at(1).toString()), f.at(2));
    }

    bool Validar(QStringList& c, bool& bNuevo, ReporteLinea& rep) override
    {
        bool ok = true;
        // Records the message and marks the line failed, but lets the later checks run, so one
        // line reports all of its problems.
        const auto problema = [&](const char* m) {
            rep.Problema(u8(m));
            ok = false;
        };
        // Read as a number so that spellings of the same number are treated alike; tipoTxt is its
        // canonical text, used by the catalogue checks and stored.
        const double tipo = ValorNumerico(c.at(0));
        const QString tipoTxt = TextoNumero(tipo);
        if (c.at(0).isEmpty()) {
            problema("El tipo de documento está en blanco");
        } else {
            if (!shared::TipoDocPermitido(tipoTxt, 88))
                problema("El tipo de documento no es válido.");
            // Type 99 is a consolidated line with no identity to check, only the indicator in
            // field 3; any other type goes through the document and name checks.
            if (tipo == 99)
                Consolidado(c, problema);
            else
                Identidad(c, tipo, tipoTxt, problema);
        }
        // The balance is checked even when the type is blank, so such a line also reports balance
        // problems.
        Saldo(c.at(7), tipo, problema);
        if (!ok)
            return false;
        c[0] = tipoTxt;
        // A line whose key is already stored still passes; the note tells the user the stored row
        // is being updated.
        bNuevo = !Existe(c);
        if (!bNuevo)
            rep.Problema(u8("Ya existe el tipo y número de documento. Se está actualizando el existente"));
        return true;
    }

    void Grabar(const QStringList& c) override
    {
        const double tipo = c.at(0).toDouble();
        QString tipoDes, nomRazon, razon;
        QStringList nombres;
        // Person form: "SURNAME1 SURNAME2, NAMES" in capitals, cut to 60 characters. For example,
        // fields 4 to 6 "Rojas", "Paz", "Ana" give "ROJAS PAZ, ANA"; each part is also cut to 20
        // for its own column.
        const auto comoPersona = [&] {
            nomRazon
                = basic::Left(basic::UCase(c.at(3) + u' ' + c.at(4) + QStringLiteral(", ") + c.at(5)), 60);
            for (int i = 3; i <= 5; ++i)
                nombres << basic::Left(basic::UCase(c.at(i)), 20);
        };
        // tipoDes picks the form written: "0" for a business name (fixed text for consolidated
        // lines) and "1" for surnames and names. Types 6 and 0 take it from the line's indicator;
        // other types always use names.
        if (tipo == 99) {
            tipoDes = QStringLiteral("0");
            nomRazon = razon = QStringLiteral("CONSOLIDADO SALDOS MENORES A 3 UIT");
        } else if (tipo == 6 || tipo == 0) {
            tipoDes = c.at(2);
            if (tipoDes == QLatin1String("0"))
                nomRazon = razon = basic::Left(basic::UCase(c.at(6)), 40);
            else
                comoPersona();
        } else {
            tipoDes = QStringLiteral("1");
            comoPersona();
        }
        auto& db = shared::db();
        const QString clave = Clave(c.at(0), Numero(c));
        // A new key first gets a bare row with week 0 and is recorded with that week, so the
        // UPDATE below, which carries the data, finds it. A later line of the file with the same
        // key then updates this row.
        if (!m_guardados.contains(clave)) {
            db.Execute(
                QStringLiteral(
                    "INSERT INTO TMPF915CASEF (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, Semana, casilla, "
                    "tipo_doc, nro_doc, cNumero) VALUES (6,?,?,?,0,?,?,?,'000000')"),
                anexos::Clave(m_ruc) + QList<basic::Variant> { m_casilla, int(tipo), Numero(c) });
            m_guardados.insert(clave, basic::Variant(0));
        }
        // Columns a line does not name keep what the row held.
        QString sets = QStringLiteral("tipo_des=?, saldo=?, cNumero='000000'");
        // Values follow the placeholder order: the SET values first, then the return key, then the
        // week, box, type and number of the WHERE clause.
        QList<basic::Variant> valores { tipoDes, c.at(7) };
        // This branch also runs for indicator "0" with field 7 blank, which sets the name columns
        // to null. It never runs together with the names branch, since nombres is filled only
        // where tipoDes is not "0" and razon stays empty.
        if (!razon.isEmpty() || tipoDes == QLatin1String("0")) {
            sets += QStringLiteral(", des_nom_razon=?, des_razon=?");
            valores << anexos::Valor(nomRazon) << anexos::Valor(razon);
        }
        if (!nombres.isEmpty()) {
            sets += QStringLiteral(", des_nom_razon=?, des_apellido_p=?, des_apellido_m=?, des_nombres=?");
            valores << anexos::Valor(nomRazon);
            for (const QString& n : nombres)
                valores << anexos::Valor(n);
        }
        db.Execute(QStringLiteral("UPDATE TMPF915CASEF SET ") + sets + QStringLiteral(" WHERE ")
                + anexos::CondicionClave()
                + QStringLiteral(" AND semana=? AND casilla=? AND tipo_doc=? AND nro_doc=?"),
            valores + anexos::Clave(m_ruc)
                + QList<basic::Variant> { m_guardados.value(clave), m_casilla, int(tipo), Numero(c) });
    }

private:
    // Field 3 of a consolidated line must be exactly "0"; a blank field and any other value get
    // different messages.
    template <class F> static void Consolidado(const QStringList& c, F& problema)
    {
        if (c.at(2).isEmpty())
            problema("Para CONSOLIDADOS (Tipo 99) registrar 0 en el tercer campo");
        else if (c.at(2) != QLatin1String("0"))
            problema("Registrar 0 ya que para CONSOLIDADOS no se registran Nombres y Apellidos");
    }

    // For types 6 and 0, the indicator in field 3 chooses a business name ("0", field 7 required)
    // or names ("1", fields 4 and 6 required, fields 4 to 6 at most 20 characters each); any other
    // indicator ends the checks after one message. Other types must give "1" and always face the
    // name checks.
    template <class F>
    static void Identidad(const QStringList& c, double tipo, const QString& tipoTxt, F& problema)
    {
        if (c.at(1).isEmpty())
            problema("El número de documento está en blanco");
        // The RUC check runs only when the number passes the general check for its type, so a
        // malformed number gets one message, not two.
        if (!shared::ValidarNumeroDoc(tipoTxt, c.at(1)))
            problema("El número de documento es inválido");
        else if (tipo == 6 && !shared::goUtil.ValidaRuc(c.at(1)))
            problema("El número de RUC es inválido");
        const QString& ind = c.at(2);
        const bool largos = c.at(3).size() > 20 || c.at(4).size() > 20 || c.at(5).size() > 20;
        const bool faltan = c.at(3).isEmpty() || c.at(5).isEmpty();
        if (tipo == 6 || tipo == 0) {
            if (ind != QLatin1String("1") && ind != QLatin1String("0")) {
                problema("Debe registrar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social");
                return;
            }
            if (ind == QLatin1String("0") && c.at(6).isEmpty())
                problema("Si indicó 0 debe registrar Razón Social.");
            if (ind == QLatin1String("1") && faltan)
                problema("Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres.");
            if (ind == QLatin1String("1") && largos)
                problema("Apellidos y Nombres no pueden exceder de 20 caracteres");
            return;
        }
        if (ind != QLatin1String("1"))
            problema("Debe consignar Nombres");
        if (faltan)
            problema("Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido "
                     "Paterno y Nombres.");
        if (largos)
            problema("Apellidos y Nombres no pueden exceder de 20 caracteres");
    }

    // The balance is required, digits only and at most 12 characters. For an identified
    // counterparty it must exceed three UIT: with m_uit 4000, 12000 fails and 12001 passes. A
    // consolidated balance only has to differ from 0.
    template <class F> void Saldo(const QString& s, double tipo, F& problema) const
    {
        if (s.isEmpty()) {
            problema("Debe registar el Saldo. Numérico de hasta 12 posiciones sin Decimales ni comas");
            return;
        }
        if (!shared::goUtil.ValidaNumerico(s) || s.size() > 12)
            problema("El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas");
        const double v = ValorNumerico(s);
        if (tipo != 99 && !(v > 3 * m_uit))
            problema("El Saldo debe ser Mayor a 3 UIT");
        if (tipo == 99 && v == 0)
            problema("El Saldo no puede ser 0");
    }

    // kConsolidado for type 99, otherwise field 2 as given.
    static QString Numero(const QStringList& c)
    {
        return c.at(0) == QLatin1String("99") ? kConsolidado : c.at(1);
    }
    // A stored counterparty of the box: its type as a number and its number in capitals.
    static QString Clave(const QString& tipo, const QString& numero)
    {
        // Because the number is put in capitals, two lines that differ only in its letter case
        // share a key.
        return TextoNumero(ValorNumerico(tipo)) + u'|' + basic::UCase(numero);
    }
    // Looks only at the map kept by Empezar and Grabar, never at the table, so it needs Empezar to
    // have run.
    bool Existe(const QStringList& c) const { return m_guardados.contains(Clave(c.at(0), Numero(c))); }

    QString m_ruc;
    QString m_casilla;
    // An identified counterparty's balance must be greater than three times this.
    double m_uit = 0;
    QHash<QString, basic::Variant> m_guardados; // stored counterparties of the box, and their week
};

} // namespace

// The object keeps its own copies of the RUC and box.
std::unique_ptr<TipoImportacion> CrearTipoCasEF(const QString& ruc, const QString& casilla)
{
    return std::make_unique<TipoCasEF>(ruc, casilla);
}

} // namespace imports
