/*
 * Builds the annex import kinds from the kTipos table. CrearTipoAnexo finds a kind's DatosTipo by
 * its code and picks the class: representation expenses (3) and exports (5) here, asset grids (6,
 * 7) through CrearActivos, monthly grids (8, 9) through CrearMensual, and any other listed code
 * through CrearAlquileres. An unlisted code gives null. Every kind finds its rows by pairing
 * CondicionClave's three placeholders with the three values of Clave, in the same order, so the
 * two must change together. TipoAnexoBase holds the kind's data, RUC and box and picks the report
 * layout for each kind, and the helpers below store blank fields as nulls, rewrite amounts to
 * their stored form and bound dates.
 */
#include "imports/TiposAnexo.h"

#include "imports/Numeros.h"

#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <QHash>

namespace imports
{

namespace
{

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// clang-format off
const DatosTipo kTipos[] = {
    {"3", 3, "GASTOSREP", u8("Importar Detalle de Gastos de Presentación")},
    {"5", 5, "EXPORTACIONES", "Importar detalle de exportaciones"},
    {"6", 10, "", ""},
    {"7", 10, "", ""},
    {"8", 7, "", ""},
    {"9", 2, "", ""},
    {"11", 18, "ALQUILERES", "Importar detalle de alquileres"},
};
// clang-format on

const QString kDocumentoTitulos = u8("Tipo Documento   Número Documento    Descripción Error");
const QString kDocumentoGuiones
    = QString(14, u'-') + QString(3, u' ') + QString(17, u'-') + QString(3, u' ') + QString(77, u'-');

// A note, not an error: the line still passes and its stored row is updated.
const QString kNotaDocumento
    = u8("Ya existe el tipo y número de documento. Se está actualizando el existente");

using anexos::Col;

// Representation expenses: the counterparty's RUC, its name and the expense. The return's
// stored RUCs are read once when the run starts and kept as lines add them, so that a long file
// looks each one up without reading the table again.
class TipoGastos : public anexos::TipoAnexoBase
{
public:
    using TipoAnexoBase::TipoAnexoBase;

    // Must run before Validar and Grabar, which look RUCs up only in m_guardados; keys are in
    // capitals, so lookups ignore letter case.
    void Empezar() override
    {
        // The short description of document type 6, printed before each line's number in the
        // report.
        m_corto = shared::DescDocumento(QStringLiteral("6"), 2);
        m_guardados.clear();
        for (const auto& f :
            shared::db().QueryRaw(QStringLiteral("SELECT nro_doc, semana FROM TMPF945GASREP WHERE ")
                    + anexos::CondicionClave() + QStringLiteral(" AND tipo_doc=6"),
                anexos::Clave(m_ruc)))
            m_guardados.insert(basic::UCase(f.at(0).toString()), f.at(1));
    }
    QString Columnas(const QStringList& c) const override { return Col(m_corto, 17) + Col(c.at(0), 20); }

    bool Validar(QStringList& c, bool& bNuevo, ReporteLinea& rep) override
    {
        bool ok = true;
        const auto problema = [&](const char* m) {
            rep.Problema(u8(m));
            ok = false;
        };
        // The checks nest: a blank or malformed number gets one message, and only a well-formed
        // one is checked as a RUC and compared with the filer's own RUC, trimmed.
        const QString& ruc = c.at(0);
        if (ruc.isEmpty()) {
            problema("El número de documento está en blanco");
        } else if (!shared::ValidarNumeroDoc(QStringLiteral("6"), ruc)) {
            problema("El número de documento es inválido");
        } else {
            if (!shared::goUtil.ValidaRuc(ruc))
                problema("El número de RUC es inválido");
            if (ruc == basic::Trim(m_ruc))
                problema("El RUC no puede ser igual al RUC del Contribuyente.");
        }
        if (c.at(1).isEmpty())
            problema(" Falta ingresar la Razón Social.");
        else if (!shared::goUtil.ValidaCaracteres(c.at(1), true))
            problema("La Razón Social tiene caracteres no válidos.");
        // Both amount checks run even when the first fails, so a non-integer can report two
        // messages.
        if (!EsEntero(c.at(2)))
            problema("El importe de gasto debe ser un numero entero.");
        if (!(ValorNumerico(c.at(2)) > 0))
            problema("El importe de gasto debe ser mayor a cero.");
        // Rewrites field 3 in place to its stored form, which Grabar writes.
        anexos::ImporteCabe(c[2], QStringLiteral("El importe de gasto"), rep, ok);
        if (!ok)
            return false;
        bNuevo = !m_guardados.contains(basic::UCase(ruc));
        if (!bNuevo)
            rep.Problema(kNotaDocumento);
        return true;
    }

    void Grabar(const QStringList& c) override
    {
        auto& db = shared::db();
        const QString razon = basic::UCase(basic::Left(c.at(1), 100));
        const QString clave = basic::UCase(c.at(0));
        // The UPDATE's WHERE clause needs the stored week.
        if (const auto semana = m_guardados.constFind(clave); semana != m_guardados.constEnd()) {
            db.Execute(
                QStringLiteral("UPDATE TMPF945GASREP SET des_razon=?, mto_anual=?, cNumero='000000' WHERE ")
                    + anexos::CondicionClave() + QStringLiteral(" AND semana=? AND tipo_doc=6 AND nro_doc=?"),
                QList<basic::Variant> { razon, c.at(2) } + anexos::Clave(m_ruc)
                    + QList<basic::Variant> { *semana, c.at(0) });
            return;
        }
        // New rows start at week 0 and are added to the map, so a later line of this file with the
        // same RUC updates this row instead of inserting another.
        db.Execute(
            QStringLiteral(
                "INSERT INTO TMPF945GASREP (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                "tipo_doc, nro_doc, des_razon, mto_anual, cNumero) VALUES (6,?,?,?,0,6,?,?,?,'000000')"),
            anexos::Clave(m_ruc) + QList<basic::Variant> { c.at(0), razon, c.at(2) });
        m_guardados.insert(clave, basic::Variant(0));
    }

private:
    QString m_corto;
    QHash<QString, basic::Variant> m_guardados; // stored RUC (in capitals) and its week
};

// Exports: shipping date, customs declaration, its amount, the invoice and its amount.
class TipoExportaciones : public anexos::TipoAnexoBase
{
public:
    using TipoAnexoBase::TipoAnexoBase;

    bool Validar(QStringList& c, bool& bNuevo, ReporteLinea& rep) override
    {
        bool ok = true;
        const auto problema = [&](const char* m) {
            rep.Problema(u8(m));
            ok = false;
        };
        if (c.at(0).isEmpty())
            problema("La Fecha de embarque está en blanco");
        // Checked even when blank, so a blank date gets both messages.
        if (!anexos::FechaValida(c.at(0), QStringLiteral("01/01/2015"), QStringLiteral("31/12/2015")))
            problema("La Fecha de embarque no es válida.");
        // The DAM must be digits only and exactly 18 characters; each rule adds its own message.
        if (!shared::goUtil.ValidaNumerico(c.at(1)))
            problema("El número de DAM solo puede tener caracter numericos");
        if (c.at(1).size() != 18)
            problema("La longitud del número de DAM debe ser de 18 caracteres numericos");
        Importe(c.at(2), "El importe de la DAM debe ser un numero entero.",
            "El importe de la DAM debe ser mayor a cero.", problema);
        anexos::ImporteCabe(c[2], QStringLiteral("El importe de la DAM"), rep, ok);
        // A numeric invoice number shorter than 8 is padded with leading zeros, so "1234" becomes
        // "00001234"; a longer one fails the length check.
        if (!shared::goUtil.ValidaNumerico(c.at(3)))
            problema("El número de factura solo puede tener caracteres numericos");
        else if (c.at(3).size() < 8)
            c[3] = QString(8 - c.at(3).size(), u'0') + c.at(3);
        if (c.at(3).size() != 8)
            problema("La longitud del número de Factura debe ser de 8 caracteres numericos");
        Importe(c.at(4), "El importe de la factura debe ser un numero entero.",
            "El importe de la factura debe ser mayor a cero.", problema);
        anexos::ImporteCabe(c[4], QStringLiteral("El importe de la factura"), rep, ok);
        if (!ok)
            return false;
        // An existing DAM and invoice pair passes; the note is written after the date and DAM
        // columns.
        bNuevo = !Existe(c);
        if (!bNuevo)
            rep.Escribir(Col(c.at(0), 12) + QStringLiteral("  ") + Col(c.at(1), 20)
                + u8(" Ya existe la DAM y Factura. Se está actualizando el existente"));
        return true;
    }

    void Grabar(const QStringList& c) override
    {
        auto& db = shared::db();
        const QList<basic::Variant> valores { anexos::Fecha(c.at(0)), c.at(2), c.at(4) };
        const QList<basic::Variant> llave = QList<basic::Variant> { c.at(1), c.at(3) };
        // Existe runs again, so a pair inserted by an earlier line of the same file is updated.
        if (Existe(c)) {
            db.Execute(QStringLiteral("UPDATE TMPF947EXPORTA SET fec_embarque=?, mto_dam=?, mto_factura=?, "
                                      "cNumero='000000' WHERE ")
                    + anexos::CondicionClave() + QStringLiteral(" AND num_dam=? AND num_factura=?"),
                valores + anexos::Clave(m_ruc) + llave);
            return;
        }
        db.Execute(
            QStringLiteral("INSERT INTO TMPF947EXPORTA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, num_dam, "
                           "num_factura, fec_embarque, mto_dam, mto_factura, cNumero) "
                           "VALUES (6,?,?,?,?,?,?,?,?,'000000')"),
            anexos::Clave(m_ruc) + llave + valores);
    }

private:
    template <class F>
    static void Importe(const QString& t, const char* entero, const char* positivo, F& problema)
    {
        if (!EsEntero(t))
            problema(entero);
        if (!(ValorNumerico(t) > 0))
            problema(positivo);
    }
    bool Existe(const QStringList& c) const
    {
        // Matches the DAM and invoice ignoring letter case.
        return !shared::db()
                    .QueryRaw(QStringLiteral("SELECT 1 FROM TMPF947EXPORTA WHERE ") + anexos::CondicionClave()
                            + QStringLiteral(
                                " AND num_dam=? COLLATE NOCASE AND num_factura=? COLLATE NOCASE"),
                        anexos::Clave(m_ruc) + QList<basic::Variant> { c.at(1), c.at(3) })
                    .isEmpty();
    }
};

} // namespace

// Linear search of kTipos; the pointer refers into the static table, so it stays valid.
const DatosTipo* DatosDeTipo(const QString& tipo)
{
    for (const DatosTipo& d : kTipos)
        if (d.tipo == tipo)
            return &d;
    return nullptr;
}

std::unique_ptr<TipoImportacion> CrearTipoAnexo(
    const QString& tipo, const QString& ruc, const QString& casilla)
{
    const DatosTipo* d = DatosDeTipo(tipo);
    if (!d)
        return nullptr;
    const int n = tipo.toInt();
    if (n == 3)
        return std::make_unique<TipoGastos>(*d, ruc, casilla);
    if (n == 5)
        return std::make_unique<TipoExportaciones>(*d, ruc, casilla);
    if (n == 6 || n == 7)
        return anexos::CrearActivos(*d, ruc, casilla);
    if (n == 8 || n == 9)
        return anexos::CrearMensual(*d, ruc, casilla);
    // Code 11 is the only other listed code that reaches this line.
    return anexos::CrearAlquileres(*d, ruc, casilla);
}

namespace anexos
{

QString CondicionClave()
{
    return QStringLiteral("TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
}

QList<basic::Variant> Clave(const QString& ruc)
{
    // The values for CondicionClave's placeholders, in its order: RUC, period, form.
    return { ruc, shared::gsPeriodo, shared::gsFormulario };
}

QString Col(const QString& texto, int ancho)
{
    return shared::goUtil.CompletarDerecha(texto, ancho);
}

basic::Variant Valor(const QString& texto)
{
    // A blank field is stored as null, not as empty text.
    return texto.isEmpty() ? basic::Variant::null() : basic::Variant(texto);
}

basic::Variant Fecha(const QString& texto)
{
    if (texto.isEmpty())
        return basic::Variant::null();
    return basic::Variant::fromDate(basic::CDate(basic::Variant(texto)));
}

void ImporteCabe(QString& campo, const QString& nombre, ReporteLinea& reporte, bool& ok)
{
    // The field is rewritten even when it turns out too long.
    campo = TextoImporte(campo);
    if (campo.size() <= kAnchoImporte)
        return;
    reporte.Problema(MensajeImporteLargo(nombre));
    ok = false;
}

bool FechaValida(const QString& texto, const QString& desde, const QString& hasta)
{
    // The date must be in range and a real calendar date.
    return shared::goUtil.FechaEnRango(texto, desde, hasta) && basic::IsDate(basic::Variant(texto));
}

TipoAnexoBase::TipoAnexoBase(const DatosTipo& datos, QString ruc, QString casilla)
    : m_datos(datos)
    , m_ruc(std::move(ruc))
    , m_casilla(std::move(casilla))
{
}

// Codes 3, 5 and 11 keep the document headings (5 with its own titles); any other code gets period
// and amount headings with the box in its title.
FormatoReporte TipoAnexoBase::Formato() const
{
    FormatoReporte f;
    f.titulos = kDocumentoTitulos;
    f.guiones = kDocumentoGuiones;
    const int n = m_datos.tipo.toInt();
    QString titulo;
    if (n == 3) {
        f.codigo = QStringLiteral("VQN074");
        titulo = u8("ERRORES AL IMPORTAR DETALLE DE GASTOS DE REPRESENTACIÓN");
    } else if (n == 5) {
        f.codigo = QStringLiteral("VQN075");
        titulo = QStringLiteral("ERRORES AL IMPORTAR DETALLE DE EXPORTACIONES");
        f.titulos = u8("Fecha Embarque  Número de DAM        Descripción Error");
    } else if (n == 11) {
        f.codigo = QStringLiteral("VQN077");
        titulo = QStringLiteral("ERRORES AL IMPORTAR DETALLE DE ALQUILERES");
    } else {
        f.codigo = QStringLiteral("VQN076");
        titulo = QStringLiteral("ERRORES AL IMPORTAR DETALLE DE CASILLA ") + m_casilla;
        f.titulos = u8("Periodo       Montos      Descripción Error");
        f.guiones = QString(9, u'-') + u' ' + QString(13, u'-') + QString(3, u' ') + QString(77, u'-');
    }
    f.titulo = QString(30, u' ') + titulo;
    return f;
}

QString TipoAnexoBase::Columnas(const QStringList& c) const
{
    // value, unlike at, gives empty text for a missing field, so a short line still prints.
    return Col(c.value(0), 14) + Col(c.value(1), 20);
}

} // namespace anexos

} // namespace imports
