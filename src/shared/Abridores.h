#pragma once

#include "basic/Conversions.h"
#include "basic/Variant.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace shared
{

// The window openers. The windows they open (the return window, the print-choice dialog and
// the report viewer) live in libraries above this one; decform's start-up registers them
// here with the Registrar... templates, which name the windows' public members:
//  - return window: iAccion, sRuc, sRazon, bHistorico, sCorrel, sNumControl;
//  - print-choice dialog: bHistorico;
//  - report viewer: sRut and pDesencripta(sArchivo, sModo).
// Each opening takes a new instance (the return window's may have been built ahead, see
// PrepararVentanaDeclaracion), shows it through ui::ShowModal and releases it when it has
// closed. Opening a window that was never registered is error 429 (the
// component cannot be created).

using AbridorDeclaracion = std::function<void(int16_t iAccion, const QList<basic::Variant>& aDatos)>;
using AbridorImpresion = std::function<void(bool bHistorico)>;
using AbridorVistaReporte = std::function<void(const QString& sArchivo, const QString& sModo)>;

void EstablecerAbridorDeclaracion(AbridorDeclaracion abridor);
// From now on the next return window is built ahead, while the program is idle, for as long
// as `duenio` (the main window) lives: opening a return then only loads it (ReservaVentana).
void PrepararVentanaDeclaracion(QObject* duenio);
// The return window the next opening uses: the one built ahead, or else a new one.
std::unique_ptr<ui::Form> TomarVentanaDeclaracion();
// Whether a return window is built ahead and waiting.
bool VentanaDeclaracionPreparada();
void EstablecerAbridorImpresion(AbridorImpresion abridor);
void EstablecerAbridorVistaReporte(AbridorVistaReporte abridor);

// Opens the return window: iAccion 0 a new return (aDatos not read), 1 a stored or sent one
// with aDatos (0 RUC, 1 name, 2 history flag, 3 correlative, 4 control number; 3 and 4 are
// read only when the window's bHistorico is true). Missing elements give empty values.
void AbrirDeclaracion(int16_t iAccion, const QList<basic::Variant>& aDatos = {});
// Opens the print-choice dialog over the stored (false) or sent (true) returns.
void AbrirImpresion(bool bHistorico);
// Mode exactly "Vprevia": shows the viewer on the report file; any other mode prints the
// file at once through the viewer's pDesencripta, without showing it.
void AbrirVistaReporte(const QString& sArchivo, const QString& sModo);

namespace detalle_abridores
{
inline basic::Variant elemento(const QList<basic::Variant>& l, int i)
{
    return i < l.size() ? l.at(i) : basic::Variant();
}
// What builds a return window, for the one built ahead.
void EstablecerFabricaDeclaracion(std::function<std::unique_ptr<ui::Form>()> fabrica);
// Builds the next return window ahead once the last one has closed.
void ReponerVentanaDeclaracion();
} // namespace detalle_abridores

template <class F> void RegistrarVentanaDeclaracion()
{
    detalle_abridores::EstablecerFabricaDeclaracion([] { return std::unique_ptr<ui::Form>(new F); });
    EstablecerAbridorDeclaracion([](int16_t iAccion, const QList<basic::Variant>& aDatos) {
        using detalle_abridores::elemento;
        struct Reponer {
            ~Reponer() { detalle_abridores::ReponerVentanaDeclaracion(); }
        } reponer; // after the window below is released, whatever way the opening ends
        std::unique_ptr<ui::Form> tomada = TomarVentanaDeclaracion();
        std::unique_ptr<F> f(dynamic_cast<F*>(tomada.get()) ? static_cast<F*>(tomada.release()) : new F);
        f->iAccion = iAccion;
        if (iAccion == 1) {
            f->sRuc = basic::CStr(elemento(aDatos, 0));
            f->sRazon = basic::CStr(elemento(aDatos, 1));
            const basic::Variant historico = elemento(aDatos, 2);
            f->bHistorico = historico.isEmpty() ? false : basic::CBool(historico);
            if (f->bHistorico) {
                f->sCorrel = basic::CStr(elemento(aDatos, 3));
                f->sNumControl = basic::CStr(elemento(aDatos, 4));
            }
        }
        ui::ShowModal(*f);
    });
}

template <class F> void RegistrarVentanaImpresion()
{
    EstablecerAbridorImpresion([](bool bHistorico) {
        auto f = std::make_unique<F>();
        f->bHistorico = bHistorico;
        ui::ShowModal(*f);
    });
}

template <class F> void RegistrarVistaReporte()
{
    EstablecerAbridorVistaReporte([](const QString& sArchivo, const QString& sModo) {
        auto f = std::make_unique<F>();
        f->sRut = sArchivo;
        if (sModo == QLatin1String("Vprevia"))
            ui::ShowModal(*f);
        else
            f->pDesencripta(sArchivo, sModo);
    });
}

// The open window of kind F (shown now), or nullptr: how a record dialog reaches the
// return window that opened it.
template <class F> F* InstanciaAbierta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<F*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace shared
