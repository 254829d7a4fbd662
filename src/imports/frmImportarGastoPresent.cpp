/*
 * Runs the annex import for the kind in sTipo. The kind table gives the caption and the file name,
 * CrearTipoAnexo builds the import kind, and AlCompletar turns the run's outcome into bEstado for
 * the opener.
 */
#include "imports/frmImportarGastoPresent.h"

#include "imports/TiposAnexo.h"

#include "platform/basic/RuntimeError.h"
#include "platform/win/MsgBox.h"
#include "shared/DetalleAsistentes.h"
#include "shared/core/Globals.h"

namespace imports
{

frmImportarGastoPresent::frmImportarGastoPresent(QWidget* parent)
    : DialogoImportacion(parent)
{
    setCaption(QString::fromUtf8("Importar Detalle de Gastos de Presentación"));
}

void frmImportarGastoPresent::Form_Load()
{
    // Cleared on each load, so a reused dialog never reports an earlier import to its opener.
    bEstado = false;
    DialogoImportacion::Form_Load();
    if (const DatosTipo* d = DatosDeTipo(sTipo))
        setCaption(
            d->caption.isEmpty() ? QStringLiteral("Importar detalle de la casilla ") + sCasilla : d->caption);
    // The asset kinds start from an empty 9 by 9 gaImporta, so the assistant never copies cells of
    // an earlier import.
    if (sTipo == QLatin1String("6") || sTipo == QLatin1String("7"))
        for (int f = 1; f <= 9; ++f)
            for (int k = 1; k <= 9; ++k)
                shared::gaImporta(f, k).clear();
}

int frmImportarGastoPresent::ContextoAyuda() const
{
    // The load sets 1072; every activation 3000, so 3000 holds while the dialog is shown.
    return isVisible() ? 3000 : 1072;
}

QString frmImportarGastoPresent::NombreArchivo(bool libro) const
{
    const DatosTipo* d = DatosDeTipo(sTipo);
    const QString inicio = shared::gsFormulario + sRuc;
    if (!d)
        return QString();
    // Kinds without a file ending use the box and an upper-case workbook extension, e.g. the
    // prefix, the RUC, the box and ".XLS".
    if (d->finArchivo.isEmpty())
        return inicio + sCasilla + (libro ? QStringLiteral(".XLS") : QStringLiteral(".TXT"));
    return inicio + d->finArchivo + (libro ? QStringLiteral(".xls") : QStringLiteral(".TXT"));
}

std::unique_ptr<TipoImportacion> frmImportarGastoPresent::CrearTipo()
{
    auto tipo = CrearTipoAnexo(sTipo, sRuc, sCasilla);
    // A kind outside the table fails the run with error 5 instead of returning no kind.
    if (!tipo)
        throw basic::RuntimeError(5);
    return tipo;
}

QString frmImportarGastoPresent::MensajeCarga(const Conteo&, int& icono) const
{
    icono = win::vbInformation;
    return QStringLiteral("Carga satisfactoria");
}

QString frmImportarGastoPresent::MensajeVacio(const QString&) const
{
    return QStringLiteral("El archivo a importar no contiene datos ");
}

QString frmImportarGastoPresent::MensajeErrorLinea(int numero, const QString& descripcion) const
{
    return QLatin1Char(' ') + DialogoImportacion::MensajeErrorLinea(numero, descripcion);
}

void frmImportarGastoPresent::AlCompletar(bool limpia)
{
    const bool mensual = sTipo == QLatin1String("8") || sTipo == QLatin1String("9");
    // A monthly kind has stored its accepted months whenever a run completes, so the opener must
    // reload them; the other kinds only after a clean run.
    bEstado = limpia || mensual;
}

void frmImportarGastoPresent::DespuesDeAceptar()
{
    if (sTipo == QLatin1String("3") || sTipo == QLatin1String("5"))
        Unload();
}

} // namespace imports
