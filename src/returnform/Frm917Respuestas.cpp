// The other identification and complementary answers: the trial-balance obligation, foreign-
// currency accounting, transfer pricing, the construction method, the accountant's service and the
// derivatives loss. Each switches a small group of controls; none recomputes boxes.
#include "returnform/Frm917.h"

namespace returnform
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The explanation of each construction method, shown beside its option.
const char* const kMetodoA = "Asignar a cada ejercicio gravable la renta bruta que resulte de aplicar sobre "
                             "los importes cobrados por "
                             "cada obra, durante el ejercicio comercial, el porcentaje de ganancia bruta "
                             "calculado para el total de la "
                             "respectiva obra";
const char* const kMetodoB
    = "Asignar a cada ejercicio gravable la renta bruta que se establezca deduciendo del importe cobrado o "
      "por "
      "cobrar por los trabajos ejecutados en cada obra durante el ejercicio comercial, los costos "
      "correspondientes a tales trabajos";

// Answers with no behaviour of their own beyond marking the return changed.
const char* const kSoloCambio[] = { "OptDecPagMonExt", "optSistema", "optCategoria" };

} // namespace

void Frm917::ConectarRespuestas()
{
    ConectarItan();
    ConectarDonaciones();
    ConectarOpciones({
        { "OptActEco", &Frm917::OptActEco_Click },
        { "OptContMonExt", &Frm917::OptContMonExt_Click },
        { "OptPTransaccPaisesNBI", &Frm917::OptPTransaccPaisesNBI_Click },
        { "OptPTransfRealizo", &Frm917::OptPTransfRealizo_Click },
        { "Optmetodo", &Frm917::Optmetodo_Click },
        { "optServicio", &Frm917::optServicio_Click },
        { "optIns", &Frm917::optIns_Click },
    });
    opcion(QStringLiteral("Optmetodo")).on(&ui::OptionButton::DblClick, [this](int i) {
        Optmetodo_DblClick(i);
    });
    for (const char* arreglo : kSoloCambio)
        opcion(QString::fromLatin1(arreglo)).on(&ui::OptionButton::Click, [this](int) {
            MarcaCambioRespuesta();
        });
}

// The answer is kept in sRespuesta[821]; "Si" shows the trial-balance tab.
void Frm917::OptActEco_Click(int index)
{
    if (index == 1) {
        SSTab3->setTabVisible(3, false);
        sRespuesta[821] = QStringLiteral("1");
        SSTab3->setTabVisible(3, true);
    } else if (index == 0) {
        SSTab3->setTabVisible(3, false);
        sRespuesta[821] = QStringLiteral("0");
    } else {
        return;
    }
    MarcaCambioRespuesta();
}

void Frm917::OptContMonExt_Click(int index)
{
    auto& moneda = opcion(QStringLiteral("OptDecPagMonExt"));
    if (index == 0) {
        for (int i : { 2, 1 })
            moneda(i).setEnabled(false);
        for (int i : { 2, 1 })
            moneda(i).setValue(false);
    } else if (index == 1) {
        for (int i : { 1, 2 })
            moneda(i).setEnabled(true);
    } else {
        return;
    }
    MarcaCambioRespuesta();
}

// The informative-return and technical-study questions: open only while related-party
// transactions are "Si" and low-tax-country transactions are "No". Closing unanswers them.
void Frm917::PreguntasPreciosTransferencia(bool abiertas)
{
    const std::tuple<const char*, int, const char*> preguntas[]
        = { { "Frame36", 35, "optPTDesJurInf" }, { "Frame46", 71, "optPTEstudioTec" } };
    for (auto [marco, etiqueta, arreglo] : preguntas) {
        frame(QString::fromLatin1(marco)).setEnabled(abiertas);
        HabilitarEtiqueta(etiqueta, abiertas);
        auto& opciones = opcion(QString::fromLatin1(arreglo));
        for (int i : { 0, 1, 2 }) {
            opciones(i).setEnabled(abiertas);
            if (!abiertas)
                opciones(i).setValue(false);
        }
    }
}

void Frm917::OptPTransaccPaisesNBI_Click(int index)
{
    if (index == 1)
        PreguntasPreciosTransferencia(false);
    else if (index == 0)
        PreguntasPreciosTransferencia(opcion(QStringLiteral("OptPTransfRealizo"))(1).Value());
    else
        return;
    MarcaCambioRespuesta();
}

void Frm917::OptPTransfRealizo_Click(int index)
{
    if (index == 1)
        PreguntasPreciosTransferencia(opcion(QStringLiteral("OptPTransaccPaisesNBI"))(0).Value());
    else if (index == 0)
        PreguntasPreciosTransferencia(false);
    else
        return;
    MarcaCambioRespuesta();
}

// Whatever the index: the selected method shows its explanation and empties the other's.
void Frm917::Optmetodo_Click(int)
{
    auto& metodo = opcion(QStringLiteral("Optmetodo"));
    if (metodo(0).Value()) {
        lblmetodoA->setCaption(u(kMetodoA));
        lblmetodob->setCaption(QString());
    } else if (metodo(1).Value()) {
        lblmetodob->setCaption(u(kMetodoB));
        lblmetodoA->setCaption(QString());
    }
    MarcaCambioRespuesta();
}

// A double click leaves no method chosen; the explanation shown stays.
void Frm917::Optmetodo_DblClick(int index)
{
    if (ui::OptionButton* o = opcion(QStringLiteral("Optmetodo")).find(index)) {
        o->setValue(false);
        MarcaCambioRespuesta();
    }
}

// "Si" (1): the accountant was an employee, so the service provider's data are not asked.
// The frame's height follows its layout.
void Frm917::optServicio_Click(int index)
{
    ui::Frame& servicio = frame(QStringLiteral("Frame_Servicio"));
    if (index == 1) {
        servicio.setEnabled(false);
        servicio.hide();
    } else if (index == 2) {
        servicio.setEnabled(true);
        servicio.show();
    }
    MarcaCambioRespuesta();
}

void Frm917::optIns_Click(int index)
{
    ui::Frame& sistema = frame(QStringLiteral("fraArrPer"));
    if (index == 1) {
        sistema.setEnabled(true);
    } else if (index == 0) {
        for (int i : { 0, 1 })
            opcion(QStringLiteral("optSistema"))(i).setValue(false);
        sistema.setEnabled(false);
    } else {
        return;
    }
    MarcaCambioRespuesta();
}

} // namespace returnform
