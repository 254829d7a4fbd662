// Box keys: Enter as Tab, the assistants opened from a box, the per-box key filters and the
// paste guard.
#include "returnform/Frm917.h"
#include "returnform/Frm917Calculos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Screen.h"
#include "shared/AbrirDetalle.h"
#include "shared/EnviarTab.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

#include <QList>
#include <algorithm>
#include <initializer_list>

namespace returnform
{

namespace
{

constexpr int kEnter = 13;
constexpr int kRetroceso = 8;

// Boxes where Enter does not simply move on: the assistant boxes, 113 and 464.
constexpr int16_t kCasillasEnterPropio[] = { 103, 105, 108, 113, 123, 125, 126, 127, 128, 129, 130, 131, 136,
    227, 278, 301, 303, 304, 317, 328, 335, 337, 361, 362, 364, 365, 367, 380, 381, 382, 383, 404, 405, 407,
    408, 461, 464, 473, 475, 476, 477, 486 };

// How an assistant's texts and result are formed.
enum class Texto1 { Vacio, Caja106, CajaPropia, Numero };
enum class Texto2 { Vacio, Caja108, Numero };
enum class Extras { Ninguno, Anexo103, Anexo108, EstadoFinanciero, PerGan };
enum class Resultado { Texto, Numero, TotalEF };

struct Asistente {
    std::initializer_list<int16_t> casillas;
    const char* nombre;
    Texto1 texto1;
    Texto2 texto2;
    Extras extras;
    Resultado resultado;
    bool fijaCasillaAnexo;
};

const Asistente kAsistentes[] = {
    { { 103 }, "frmAnexo103", Texto1::Caja106, Texto2::Caja108, Extras::Anexo103, Resultado::Texto, false },
    { { 105 }, "frmAnexo105", Texto1::Caja106, Texto2::Caja108, Extras::Ninguno, Resultado::Texto, false },
    { { 108 }, "frmAnexo108", Texto1::Vacio, Texto2::Vacio, Extras::Anexo108, Resultado::Numero, false },
    { { 123 }, "frmAnexo123", Texto1::CajaPropia, Texto2::Vacio, Extras::Ninguno, Resultado::Texto, false },
    { { 125, 129, 136 }, "frmAnexo136", Texto1::CajaPropia, Texto2::Numero, Extras::Ninguno, Resultado::Texto,
        false },
    { { 126 }, "frmAnexo126", Texto1::CajaPropia, Texto2::Numero, Extras::Ninguno, Resultado::Numero, false },
    { { 127 }, "frmAnexo127", Texto1::CajaPropia, Texto2::Vacio, Extras::Ninguno, Resultado::Texto, false },
    { { 128 }, "frmanexo128", Texto1::Vacio, Texto2::Vacio, Extras::Ninguno, Resultado::Texto, false },
    { { 130 }, "frmAnexo130", Texto1::CajaPropia, Texto2::Numero, Extras::Ninguno, Resultado::Texto, false },
    { { 131 }, "frmAnexo131", Texto1::CajaPropia, Texto2::Numero, Extras::Ninguno, Resultado::Numero, false },
    { { 227 }, "frmAnexo227", Texto1::CajaPropia, Texto2::Vacio, Extras::Ninguno, Resultado::Texto, false },
    { { 278 }, "frmAnexo278", Texto1::CajaPropia, Texto2::Vacio, Extras::Ninguno, Resultado::Texto, false },
    { { 301, 303, 304, 335, 337, 361, 362, 364, 365, 367, 404, 405, 407, 408 }, "frasiscasillasef",
        Texto1::Vacio, Texto2::Vacio, Extras::EstadoFinanciero, Resultado::TotalEF, false },
    { { 317, 380, 381, 382 }, "frmanexo317A", Texto1::Numero, Texto2::Numero, Extras::Ninguno,
        Resultado::Texto, true },
    { { 328, 383 }, "frmanexo328B", Texto1::Numero, Texto2::Numero, Extras::Ninguno, Resultado::Texto, true },
    { { 477, 486 }, "frmpergan", Texto1::Numero, Texto2::Numero, Extras::PerGan, Resultado::Texto, false },
    { { 461, 473, 475, 476 }, "frmpergan2015", Texto1::Numero, Texto2::Numero, Extras::PerGan,
        Resultado::Texto, false },
};

// Titles of the statement-line assistant.
const std::pair<int16_t, const char*> kTitulosEF[] = {
    { 301, "Ingrese el Detalle de Clientes : " },
    { 303, "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : " },
    { 304, "Ingrese el Detalle de Cuentas por Cobrar Diversas : " },
    { 335, "Ingrese el Detalle de Proveedores : " },
    { 337, "Ingrese el Detalle de Cuentas por Pagar Diversas : " },
    { 361, "Ingrese el Detalle de Cuentas por cobrar comerciales - terceros : " },
    { 362, "Ingrese el Detalle de Cuentas por cobrar comerciales - relacionadas : " },
    { 364, "Ingrese el Detalle de Cuentas por Cobrar Diversas - terceros : " },
    { 365, "Ingrese el Detalle de Cuentas por Cobrar Diversas - relacionadas : " },
    { 367, "Ingrese el Detalle de Estimación de Cuentas de Cobranza Dudosa : " },
    { 404, "Ingrese el Detalle de Ctas por pagar comerciales - terceros : " },
    { 405, "Ingrese el Detalle de Ctas por pagar comerciales - relacionadas : " },
    { 407, "Ingrese el Detalle de Ctas por Pagar Diversas - terceros : " },
    { 408, "Ingrese el Detalle de Ctas por Pagar Diversas - relacionadas : " },
};

// Which keys a box keeps.
enum class Filtro { Digitos, Caja137, LetrasSignos, LetrasEspacio, DocumentoRep };

struct FiltroCasilla {
    std::initializer_list<int16_t> casillas;
    Filtro filtro;
};

const FiltroCasilla kFiltros[] = {
    { { 137 }, Filtro::Caja137 },
    { { 211, 212, 225 }, Filtro::LetrasSignos },
    { { 201, 216, 222, 227 }, Filtro::LetrasEspacio },
    { { 226 }, Filtro::DocumentoRep },
};

bool En(std::initializer_list<int16_t> lista, int n)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

const Asistente* AsistenteDe(int n)
{
    for (const Asistente& a : kAsistentes)
        if (En(a.casillas, n))
            return &a;
    return nullptr;
}

QString TituloEF(int n)
{
    for (const auto& [caja, titulo] : kTitulosEF)
        if (caja == n)
            return QString::fromUtf8(titulo);
    return QString();
}

Filtro FiltroDe(int n)
{
    for (const FiltroCasilla& f : kFiltros)
        if (En(f.casillas, n))
            return f.filtro;
    return Filtro::Digitos;
}

bool EsDigito(int k)
{
    return k >= '0' && k <= '9';
}
bool EsLetra(int k)
{
    return k >= 'A' && k <= 'Z';
}

// The key turned to upper case as the runtime did it (Windows-1252).
int Mayuscula(int k)
{
    const QChar c = ui::CharFromAnsi(k).toUpper();
    const int m = ui::AnsiFromChar(c);
    return m > 0 ? m : k;
}

// A number written without separators: the extras the dialogs read as plain numbers.
basic::Variant Plano(double v)
{
    return basic::Variant(basic::Format(basic::Variant(v), QStringLiteral("0")));
}

} // namespace

// Every box keeps its own key handler; the paste routes are blocked in the box itself, which
// leaves the user's clipboard as it was. The validate command is connected here too.
void Frm917::ConectarEntrada()
{
    CmdValidar->Click = [this] { CmdValidar_Click(); };
    txtValor.on(
        &ui::TextBox::KeyPress, [this](int index, int& keyAscii) { TxtValor_KeyPress(index, keyAscii); });
    for (const auto& [n, caja] : txtValor)
        caja->setPasteGuard(true);
}

void Frm917::TxtValor_KeyPress(int index, int& keyAscii)
{
    const bool enterPropio
        = std::find(std::begin(kCasillasEnterPropio), std::end(kCasillasEnterPropio), index)
        != std::end(kCasillasEnterPropio);
    if (keyAscii == kEnter && !enterPropio) {
        shared::EnviarTab(QStringLiteral("TAB"), &txtValor(index));
    } else if (index == 464 && keyAscii == kEnter) {
        shared::EnviarTab(QStringLiteral("TAB"), &txtValor(index));
    } else if (keyAscii == kEnter || keyAscii == kRetroceso || EsDigito(keyAscii)) {
        // The key that opened an assistant is not typed into what the assistant returned.
        if (index != 113 && AbrirAsistente(index))
            keyAscii = 0;
    }

    keyAscii = FiltrarTecla(index, keyAscii);

    ui::TextBox& caja = txtValor(index);
    const QString sinBlancos = basic::LTrim(caja.Text());
    if (sinBlancos != caja.Text())
        caja.setText(sinBlancos);
    AlgunCambio = true;
}

// Opens the box's assistant and writes what it returns into the box (also an empty result
// when the user left it without saving). A name no dialog is registered under opens nothing
// and leaves the box as it was, rather than emptying it, and says so. True when an assistant
// was opened.
bool Frm917::AbrirAsistente(int index)
{
    const Asistente* a = AsistenteDe(index);
    if (!a)
        return false;
    const QString nombre = QString::fromLatin1(a->nombre);
    if (!shared::DetalleRegistrado(nombre)) {
        AvisoNoDisponible();
        return false;
    }

    ui::TextBox& caja = txtValor(index);
    const QString numero = QString::number(index);
    const auto texto1 = [&]() -> QString {
        switch (a->texto1) {
        case Texto1::Caja106:
            return txtValor(106).Text();
        case Texto1::CajaPropia:
            return caja.Text();
        case Texto1::Numero:
            return numero;
        case Texto1::Vacio:
            break;
        }
        return QString();
    };
    const auto texto2 = [&]() -> QString {
        switch (a->texto2) {
        case Texto2::Caja108:
            return txtValor(108).Text();
        case Texto2::Numero:
            return numero;
        case Texto2::Vacio:
            break;
        }
        return QString();
    };
    const auto suma = [this](std::initializer_list<int16_t> cajas) {
        double s = 0;
        for (int16_t c : cajas)
            s += ValorCasilla(c);
        return s;
    };
    const auto absoluto = [this](int16_t c) {
        return basic::Abs(
            basic::Val(basic::Format(basic::Variant(txtValor(c).Text()), QStringLiteral("############"))));
    };

    QList<basic::Variant> extras;
    switch (a->extras) {
    case Extras::Anexo103:
        extras << basic::Variant(ValorCasilla(100)) << Plano(suma({ 473, 475, 476, 463 }))
               << Plano(suma({ 473, 475, 476, 461 })) << Plano(ValorCasilla(101));
        break;
    case Extras::Anexo108:
        extras << Plano(absoluto(106)) << Plano(absoluto(107));
        break;
    case Extras::EstadoFinanciero:
        extras << basic::Variant(numero) << basic::Variant(TituloEF(index));
        break;
    case Extras::PerGan:
        extras << basic::Variant(caja.Text()) << basic::Variant(QString()) << basic::Variant(QString())
               << basic::Variant(QString());
        break;
    case Extras::Ninguno:
        break;
    }

    if (a->fijaCasillaAnexo)
        shared::gsCasillaAnexo = numero;

    RecibirResultado(index,
        shared::AbrirDetalle(sRuc, iAccion, nombre, texto1(), texto2(), bHistorico, sCorrel, extras));

    ui::DoEvents();
    caja.SetFocus();
    ui::DoEvents();
    shared::EnviarTab(QStringLiteral("TAB"), &caja);
    return true;
}

// Writes what an assistant handed back into its box, which runs the box's change handling.
// Assistants hand back an amount in more than one form ("12500", "12,500", "(12,500)", "-12500"),
// and the way out without accepting hands back the amount the box showed, in whichever form the
// assistant keeps it. So:
//  - an amount equal to the one the box shows leaves the box's text as it is, and nothing is
//    recomputed;
//  - a deduction box shows the amount in parentheses: the parentheses of what comes back are
//    the deduction's own, never a sign to apply again;
//  - any other box takes the text as it came back; an empty result empties the box.
void Frm917::RecibirResultado(int index, const basic::Variant& resultado)
{
    ui::TextBox& caja = txtValor(index);
    const QString texto = resultado.isEmpty() || resultado.isNull() ? QString() : basic::CStr(resultado);
    const bool deduccion = CasillaDeduccion(index);
    const auto monto = [deduccion](const QString& t) {
        const double v = calculos::Monto(t);
        return deduccion ? calculos::Abs(v) : v;
    };
    const auto esMonto = [](const QString& t) { return basic::IsNumeric(basic::Variant(t)); };
    if (basic::Trim(texto).isEmpty()) {
        caja.setText(QString());
    } else if (!esMonto(texto)) {
        caja.setText(texto);
    } else if (!esMonto(caja.Text()) || monto(texto) != monto(caja.Text())) {
        caja.setText(deduccion ? calculos::Fmt(monto(texto), calculos::kParentesis) : texto);
    }
}

// The key the box keeps (0 drops it). Control characters, Enter among them, are dropped
// everywhere, which also keeps the paste shortcut out.
int Frm917::FiltrarTecla(int index, int keyAscii) const
{
    if (keyAscii == kRetroceso)
        return keyAscii;
    switch (FiltroDe(index)) {
    case Filtro::Caja137:
        return keyAscii == '1' || keyAscii == '2' ? keyAscii : 0;
    case Filtro::LetrasSignos: {
        const int k = Mayuscula(keyAscii);
        return EsLetra(k) || EsDigito(k) || k == '-' || k == '.' || k == '/' || k == ' ' ? k : 0;
    }
    case Filtro::LetrasEspacio: {
        const int k = Mayuscula(keyAscii);
        return EsLetra(k) || EsDigito(k) || k == ' ' ? k : 0;
    }
    case Filtro::DocumentoRep: {
        const int k = Mayuscula(keyAscii);
        const bool numerico = basic::Val(basic::Mid(cboTipDocRepLegal->Text(), 71, 1)) != 0;
        if (numerico)
            return EsDigito(k) ? k : 0;
        return EsLetra(k) || EsDigito(k) ? k : 0;
    }
    case Filtro::Digitos:
        break;
    }
    return EsDigito(keyAscii) ? keyAscii : 0;
}

} // namespace returnform
