/*
 * Keeps a table of dialog openers keyed by exact name and dispatches to them. AbrirDetalle looks
 * up the name, packs the caller's context into an ArgumentosDetalle and returns whatever the
 * opener returns. The ArgumentosDetalle readers turn a missing extra into Empty and then into each
 * type's empty value. A name absent from the table gives an information box, not an error.
 */
#include "shared/AbrirDetalle.h"

#include "basic/Conversions.h"
#include "platform/win/MsgBox.h"

#include <QApplication>
#include <QHash>

namespace shared
{

namespace
{

QHash<QString, AbridorDetalle>& registro()
{
    static QHash<QString, AbridorDetalle> r;
    return r;
}

} // namespace

basic::Variant ArgumentosDetalle::extra(int k) const
{
    // A negative or past-the-end k both give Empty; with two extras, extra(2) and extra(-1) are
    // Empty.
    return k >= 0 && k < aExtras.size() ? aExtras.at(k) : basic::Variant();
}

QString ArgumentosDetalle::extraTexto(int k) const
{
    return basic::CStr(extra(k));
}

double ArgumentosDetalle::extraNumero(int k) const
{
    const basic::Variant v = extra(k);
    if (v.isEmpty())
        return 0;
    if (v.isString()) {
        // Text is trimmed first, so " 12.5 " reads 12.5 and a blank "   " gives 0 without reaching
        // CDbl.
        const QString t = v.rawString().trimmed();
        return t.isEmpty() ? 0 : basic::CDbl(basic::Variant(t));
    }
    return basic::CDbl(v);
}

bool ArgumentosDetalle::extraVerdad(int k) const
{
    const basic::Variant v = extra(k);
    return v.isEmpty() ? false : basic::CBool(v);
}

bool ArgumentosDetalle::extraEsUno(int k) const
{
    const basic::Variant v = extra(k);
    // Only the exact text "1" counts: " 1" or "1.0" gives false.
    if (v.isString())
        return v.rawString() == QLatin1String("1");
    // A value that is neither text nor numeric gives false.
    return v.isNumeric() && basic::CDbl(v) == 1.0;
}

int16_t EnteroDeTexto(const QString& texto)
{
    return basic::CInt(basic::Variant(basic::Val(texto)));
}

void RegistrarAbridorDetalle(const QString& nombre, AbridorDetalle abridor)
{
    registro().insert(nombre, std::move(abridor));
}

void QuitarDetalle(const QString& nombre)
{
    registro().remove(nombre);
}

void AvisoNoDisponible(const QString& titulo)
{
    win::MsgBox(QString::fromUtf8("Esta opción aún no está disponible en esta versión."), win::vbInformation, titulo);
}

bool DetalleRegistrado(const QString& nombre)
{
    return registro().contains(nombre);
}

QStringList DetallesRegistrados()
{
    // QHash keys come in no fixed order, so they are sorted for a stable list.
    QStringList nombres = registro().keys();
    nombres.sort();
    return nombres;
}

basic::Variant AbrirDetalle(const QString& sRuc, int16_t iAccion, const QString& sNombreForm,
    const QString& sTexto1, const QString& sTexto2, bool bHistorico, const QString& sCorrel,
    const QList<basic::Variant>& aExtras)
{
    // Copied out of the table: a nested call may register or replace names meanwhile.
    const AbridorDetalle abridor = registro().value(sNombreForm);
    if (!abridor) {
        // A name no dialog is registered under: the user is told, titled as the window
        // that asked for it.
        const QWidget* ventana = ui::CurrentModalForm();
        // With no modal dialog open the active window titles the box; with neither, the title is
        // empty.
        if (!ventana)
            ventana = QApplication::activeWindow();
        AvisoNoDisponible(ventana ? ventana->windowTitle() : QString());
        return basic::Variant();
    }
    const ArgumentosDetalle a { sRuc, iAccion, sNombreForm, sTexto1, sTexto2, bHistorico, sCorrel, aExtras };
    return abridor(a);
}

} // namespace shared
