// Whole-return validation: the frame of both modes, the message file and the final
// message-box checks. The checks themselves live in the section procedures at the end.
#include "returnform/Frm917.h"

#include "platform/basic/Strings.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "platform/win/TextFile.h"
#include "shared/SharedState.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <memory>

namespace returnform
{

namespace
{

// The open message file. Like a file number, it belongs to the program, not to one window:
// a run that ended by an error leaves it open and the next run closes it.
std::unique_ptr<win::TextFile>& ArchivoMens()
{
    static std::unique_ptr<win::TextFile> archivo;
    return archivo;
}

void CerrarArchivoMens()
{
    auto& a = ArchivoMens();
    if (a)
        a->close();
    a.reset();
}

bool EsEstricto(const QString& modo)
{
    return modo == QLatin1String("2");
}

const QString kCasilla208 = QStringLiteral("El RUC del Contador no es Válido.");
const QString kCasilla226Ruc = QStringLiteral("El RUC no es Válido.");
const QString kDni = QStringLiteral("El DNI o LE debe ser de 8 dígitos.");

} // namespace

bool Frm917::AmbitoRenta() const
{
    return OptRectifica(0).Value() || (OptRectifica(1).Value() && ChkRenta->Value() == ui::vbChecked);
}

bool Frm917::AmbitoITF() const
{
    return OptRectifica(0).Value() || (OptRectifica(1).Value() && ChkITF->Value() == ui::vbChecked);
}

bool Frm917::DatoMal(const QString& sTipo)
{
    if (EsEstricto(sTipo))
        return true;
    // A listing run always has the file open; a check called outside a run records nothing.
    if (auto& a = ArchivoMens())
        a->writeLine(shared::gsMensaje);
    shared::giErrorValida = 1;
    return false;
}

// A new return needs a taxpayer before anything else is checked, in both modes.
bool Frm917::ValidaContribuyente()
{
    if (iAccion != 0 || !basic::Trim(basic::Left(CmbRuc->Text(), 11)).isEmpty())
        return true;
    SSTab1->setTab(0);
    win::MsgBox(
        QStringLiteral("Debe seleccionar un Contribuyente."), win::vbCritical | win::vbOKOnly, Caption());
    CmbRuc->SetFocus();
    ui::setMousePointer(ui::vbDefault);
    CerrarArchivoMens();
    return false;
}

bool Frm917::ValidaDeclaracion(const QString& modo)
{
    shared::giErrorValida = 0;
    const bool estricto = EsEstricto(modo);

    CerrarArchivoMens();
    if (!estricto) {
        shared::gsNombreArchivo = shared::gsSysPath + QStringLiteral("Mens.txt");
        ArchivoMens() = std::make_unique<win::TextFile>(shared::gsNombreArchivo, win::TextFile::Mode::Output);
    }

    if (!ValidaContribuyente())
        return false;

    // The recorded checks in their order; a section answers true when the run must stop.
    const bool renta = AmbitoRenta();
    const bool parar = ValidaTelefonoCorreo(modo) || (OptRectifica(1).Value() && ValidaRectificacion(modo))
        || (renta && ValidaIdentificacion(modo))
        || (renta && opcion(QStringLiteral("OptConvEstab"))(1).Value() && ValidaMineriaHidrocarburos(modo))
        || (renta && !opcion(QStringLiteral("OptInafectacion"))(1).Value() && ValidaReorganizacionItan(modo))
        || ValidaDomicilioAmazonia(modo) || ValidaBalancePerdidas(modo) || ValidaEstadosFinancieros(modo)
        || ValidaRentaDeudaITF(modo);
    CerrarArchivoMens();
    if (parar)
        return false;

    if (estricto || !renta)
        return true;
    return ValidaDocumentosFinales();
}

// The accountant's and the legal representative's documents, checked after the message file
// is closed: a failure is a message box on the complementary-information tab.
bool Frm917::ValidaDocumentosFinales()
{
    const QString tipoRep = basic::Left(cboTipDocRepLegal->Text(), 2);
    const auto rucMal = [this](int n) {
        const QString t = txtValor(n).Text();
        return !basic::Trim(t).isEmpty()
            && (!shared::ValidarNumeroDoc(QStringLiteral("06"), t)
                || !shared::goUtil.ValidaRuc(basic::Trim(t)));
    };

    int caja = 0;
    QString mensaje;
    bool enfocar = true;
    if (rucMal(208)) {
        caja = 208;
        mensaje = kCasilla208;
    } else if (tipoRep == QLatin1String("06") && rucMal(226)) {
        caja = 226;
        mensaje = kCasilla226Ruc;
    } else if (!basic::Trim(txtValor(207).Text()).isEmpty() && txtValor(207).Text().size() != 8) {
        caja = 207;
        mensaje = kDni;
    } else if (tipoRep == QLatin1String("01") && txtValor(226).Text().size() != 8) {
        caja = 226;
        mensaje = kDni;
        enfocar = txtValor(226).Enabled();
    } else {
        return true;
    }

    SSTab1->setTab(5);
    SSTab4->setTab(0);
    win::MsgBox(mensaje, win::vbCritical | win::vbOKOnly, Caption());
    if (enfocar)
        txtValor(caja).SetFocus();
    return false;
}

// The sections of recorded checks live in Frm917Valida*.cpp, one file per group. Each runs
// the checks of its section in their order, each one setting shared::gsMensaje and
// returning true when DatoMal(modo) answers true.

} // namespace returnform
