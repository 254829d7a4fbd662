// Box focus: the bare number while a box is edited, its display format once it is left, the
// double click on an assistant box and the formula help shown while the mouse is over a box.
#include "returnform/Frm917.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917Calculos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "shared/core/Globals.h"

#include <QPalette>
#include <algorithm>
#include <initializer_list>

namespace returnform
{

namespace
{

using calculos::Fmt;

// Deduction boxes shown in parentheses.
constexpr int16_t kGrupoA[] = { 101, 105, 107, 108, 111, 123, 124, 125, 126, 127, 128, 129, 130, 131, 134,
    136, 138, 141, 143, 144, 163, 279, 303, 326, 328, 353, 355, 367, 376, 383, 386, 387, 417, 422, 424, 462,
    464, 467, 468, 469, 471, 472, 478, 480, 483, 485, 486, 489, 490, 493 };
// Boxes of the group that show "0" when entered empty, and "(0)" when left empty.
constexpr int16_t kCeroAlEntrar[] = { 101, 107, 111, 127, 130, 138, 279 };
constexpr int16_t kSiempreAlSalir[] = { 127, 130, 131, 138, 227, 279 };
// Boxes a double click handles as Enter (their assistants, and 464).
constexpr int16_t kDobleClic[] = { 103, 105, 108, 123, 125, 126, 127, 128, 129, 130, 131, 136, 227, 278, 301,
    303, 304, 317, 328, 335, 337, 361, 362, 364, 365, 367, 380, 381, 382, 383, 404, 405, 407, 408, 461, 464,
    473, 475, 476, 477, 486 };

template <size_t N> bool En(const int16_t (&lista)[N], int n)
{
    return std::find(std::begin(lista), std::end(lista), n) != std::end(lista);
}
bool En(std::initializer_list<int> lista, int n)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

const QString kEntero = QStringLiteral("###########0");
const QString kSeparadores = QStringLiteral("#####,###,###,##0");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The text read as a number through the format, without its sign, as a plain number.
QString SinSigno(const QString& texto, const QString& patron)
{
    return basic::CStr(basic::Variant(calculos::Abs(calculos::Monto(texto, patron))));
}

// Formula help: line 2 is a text, empty, or kept as it was.
enum class Linea2 { Vacia, Negativo, Positivo, Igual, Texto };

struct Ayuda {
    int16_t casilla;
    const char* linea1;
    Linea2 linea2;
    const char* texto2 = nullptr;
};

const Ayuda kAyudas[] = {
    { 100, "c100 = c487", Linea2::Vacia },
    { 101, "c101 = c489", Linea2::Vacia },
    { 106, "c106 = c100 - c101 + c103 - c105", Linea2::Negativo },
    { 107, "c107 = c100 - c101 + c103 - c105", Linea2::Positivo },
    { 110, "c110 = c106 - c108", Linea2::Negativo },
    { 111, "", Linea2::Igual }, // both lines carry the period
    { 113, "", Linea2::Vacia }, // line 1 depends on the regime
    { 119, "c119 = c500", Linea2::Positivo },
    { 138, "c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)", Linea2::Igual },
    { 139, "c139 = c504 - c127 - c128 - c129       (Si es negativo ‘0’)", Linea2::Igual },
    { 146, "c146 = c505 - c141 - c144 + c145", Linea2::Vacia },
    { 157, "c157 = c155 - c156", Linea2::Vacia },
    { 165, "c165 = c565 - c163 + c164", Linea2::Vacia },
    { 330, "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+", Linea2::Texto,
        "c314+c315+c316+c317-c328+c325-c326+c327+c329" },
    { 342, "c342 = c331 + c332 + c333 + c335 + c336 + c337 + c338 + c339 + c340 + c341", Linea2::Vacia },
    { 356, "c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355",
        Linea2::Vacia },
    { 358, "c358 = c342 + c356", Linea2::Vacia },
    { 463, "c463 = c461 - c462", Linea2::Vacia },
    { 466, "c466 = c463 - c464", Linea2::Negativo },
    { 467, "c467 = c463 - c464", Linea2::Positivo },
    { 470, "c470 = c466 - c467 - c468 - c469", Linea2::Negativo },
    { 471, "c471 = c466 - c467 - c468 - c469", Linea2::Positivo },
    { 484, "c484 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483", Linea2::Negativo },
    { 485, "c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483 ", Linea2::Positivo },
    { 487, "c487 = c484 - c485 - c486", Linea2::Negativo },
    { 489, "c489 = c484 - c485 - c486", Linea2::Positivo },
    { 492, "c492 = c487 - c489 - c490", Linea2::Negativo },
    { 493, "c493 = c487 - c489 - c490", Linea2::Positivo },
    { 500, "c500 = c113 - c114", Linea2::Negativo },
    { 504, "c504 = c113 - c123 - c136 - c134 - c125", Linea2::Negativo },
    { 505, "c505 = c139 + c142", Linea2::Igual },
    { 565, "c565 = c161", Linea2::Igual },
    { 610, "", Linea2::Vacia },
};

const Ayuda* AyudaDe(int n)
{
    for (const Ayuda& a : kAyudas)
        if (a.casilla == n)
            return &a;
    return nullptr;
}

void Colorear(ui::TextBox& t, const QColor& color)
{
    QPalette p = t.palette();
    p.setColor(QPalette::Text, color);
    t.setPalette(p);
}

} // namespace

void Frm917::ConectarFoco()
{
    // A window being hidden (closing, or being destroyed with its members already gone: hidden
    // but still marked visible) moves the focus out of its box: that is no edit of the box, so
    // it is neither formatted nor recomputed.
    const auto ocultandose = [this] { return isHidden() && isVisible(); };
    txtValor.on(&ui::TextBox::GotFocus, [this, ocultandose](int n) {
        if (!ocultandose())
            TxtValor_GotFocus(n);
    });
    txtValor.on(&ui::TextBox::LostFocus, [this, ocultandose](int n) {
        if (!ocultandose())
            TxtValor_LostFocus(n);
    });
    txtValor.on(&ui::TextBox::DblClick, [this](int n) { TxtValor_DblClick(n); });
    txtValor.on(&ui::TextBox::MouseMove, [this](int n, int, int, int, int) { TxtValor_MouseMove(n); });
}

bool Frm917::CasillaDeduccion(int index)
{
    return En(kGrupoA, index);
}

// The length the representative's document type allows: the number in characters 68 and 69 of
// the combo's text.
int Frm917::LargoDocumentoRep() const
{
    return int(basic::Val(basic::Mid(cboTipDocRepLegal->Text(), 68, 2)));
}

void Frm917::TxtValor_GotFocus(int index)
{
    ui::TextBox& c = txtValor(index);
    if (c.Locked())
        return;
    c.setMaxLength(12);
    const QString texto = c.Text();
    const auto formatear = [&](const QString& patron) {
        c.setText(basic::Format(basic::Variant(texto), patron));
    };

    if (En(kGrupoA, index) && !En(kCeroAlEntrar, index)) {
        c.setMaxLength(En({ 105, 108, 128 }, index) ? 17 : En({ 328, 383 }, index) ? 19 : 12);
        if (!basic::Trim(texto).isEmpty())
            c.setText(SinSigno(texto, QStringLiteral("################")));
    } else if (En(kCeroAlEntrar, index)) {
        c.setText(SinSigno(texto, QStringLiteral("############")));
    } else if (index == 113) {
        c.setMaxLength(17);
        formatear(kEntero);
    } else if (index == 103) {
        c.setMaxLength(15);
        formatear(kEntero);
    } else if (index == 137) {
        c.setMaxLength(1);
    } else if (En({ 201, 211, 212, 216, 222, 225 }, index)) {
    } else if (index == 207) {
        c.setMaxLength(8);
    } else if (En({ 208, 290 }, index)) {
        c.setMaxLength(11);
        formatear(QStringLiteral("###########"));
    } else if (index == 224) {
        c.setMaxLength(10);
    } else if (index == 226) {
        const int largo = LargoDocumentoRep();
        c.setMaxLength(largo == 0 ? 8 : largo);
    } else if (En({ 228, 238, 275, 276, 277 }, index)) {
        c.setMaxLength(2);
        formatear(QStringLiteral("#0"));
    } else if (index == 317) {
        c.setMaxLength(20);
    } else {
        formatear(kEntero);
    }
}

void Frm917::TxtValor_LostFocus(int index)
{
    ui::TextBox& c = txtValor(index);
    if (c.Locked())
        return;
    const auto formatear = [&](const QString& patron) {
        c.setText(basic::Format(basic::Variant(c.Text()), patron));
    };

    if (!c.Enabled()) {
        c.setMaxLength(18);
        formatear(calculos::kConSigno);
    } else if (En(kSiempreAlSalir, index)) {
        c.setMaxLength(17);
        // Read with the box-reading rule, so an amount written with separators keeps its value.
        c.setText(Fmt(calculos::Abs(calculos::Monto(c.Text())), calculos::kParentesis));
    } else if (En(kGrupoA, index)) {
        c.setMaxLength(En({ 328, 383, 486 }, index) ? 19 : 17);
        if (!basic::Trim(c.Text()).isEmpty())
            formatear(calculos::kParentesis);
    } else if (index == 113) {
        PasoCoeficiente113();
    } else if (En({ 201, 211, 212, 216, 222, 224, 225 }, index)) {
    } else if (index == 207) {
        c.setMaxLength(8);
    } else if (En({ 208, 290 }, index)) {
        c.setMaxLength(11);
        formatear(QStringLiteral("###########"));
    } else if (index == 226) {
        c.setMaxLength(LargoDocumentoRep());
    } else {
        c.setMaxLength(17);
        formatear(kSeparadores);
    }
    if (!c.Locked())
        c.setText(basic::Trim(c.Text()));
}

void Frm917::TxtValor_DblClick(int index)
{
    if (!En(kDobleClic, index))
        return;
    int tecla = 13;
    TxtValor_KeyPress(index, tecla);
}

void Frm917::TxtValor_MouseMove(int index)
{
    const Ayuda* a = AyudaDe(index);
    if (!a) {
        AyudaGeneral();
        return;
    }
    if (index != 610) {
        const QColor azul(0, 0, 192);
        Colorear(*TxtAyuda, azul);
        Colorear(*TxtAyuda1, azul);
    }
    QString linea1 = u(a->linea1);
    if (index == 111) {
        linea1 = u("c111=(c106 ó cas 107)+MIN(Cas 107,Cas 120))-Tot. saldo Pérd. al 31/12/") + shared::gsPeriodo
            + u(" Si cas108 >= cas106");
        TxtAyuda1->setText(u("c111 =  - (Total saldo de Pérdidas al 31/12/") + shared::gsPeriodo
            + u(" - c108)                        Si cas108 < cas106"));
    } else if (index == 113) {
        linea1 = FormulaCasilla113();
    }
    TxtAyuda->setText(linea1);
    switch (a->linea2) {
    case Linea2::Vacia:
        TxtAyuda1->setText(QString());
        break;
    case Linea2::Negativo:
        TxtAyuda1->setText(u("(Si es negativo ‘0’)"));
        break;
    case Linea2::Positivo:
        TxtAyuda1->setText(u("(Si es positivo ‘0’)"));
        break;
    case Linea2::Texto:
        TxtAyuda1->setText(u(a->texto2));
        break;
    case Linea2::Igual:
        break;
    }
}

// Box 113's formula: none under total exoneration ("c113 = 0"), a stability agreement or a
// non-domiciled taxpayer; otherwise box 110 times the rate in force.
QString Frm917::FormulaCasilla113() const
{
    if (sRespuesta.value(803) == QLatin1String("1") || OpcionMarcada("OptTipoCont", 1))
        return QStringLiteral("c113 = 0");
    if (sRespuesta.value(804) == QLatin1String("1") || OpcionMarcada("OptConvEstab", 1))
        return QString();
    if (sRespuesta.value(807) == QLatin1String("0") || OpcionMarcada("OptDomiciliado", 0))
        return QString();
    return QStringLiteral("c113 = c110 * ") + estado::gsTasaRenta + QStringLiteral(" %");
}

} // namespace returnform
