// The save command on a sent return registers only its order number: the sent header and the
// sent row of box 806.
#include "GrabarFixture.h"

#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

// Each test opens a sent return, sets the two parts of the order number through TxtNumOrdenE(0)
// and (1), saves, and then reads HCAB and HDET back directly.
class NumeroOrden : public GrabarTest
{
protected:
    // Stores a sent header with order number 5 and one sent row for box 359. It then reopens the
    // window as a historic return with correlative 001, so the save works on that pair. The
    // messages are cleared afterwards, so the tests count only what the save shows.
    void abrirEnviada()
    {
        db().Execute(
            QStringLiteral("INSERT INTO HCAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, estado, "
                           "NORDEN, cNumero) VALUES (6, ?, '2015', '0947', '001', 0, 5, '123456')"),
            { kRuc });
        db().Execute(
            QStringLiteral("INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, CASILLA, "
                           "I_VALOR, idcasilla, estado, cNumero) VALUES (6, ?, '2015', '0947', '001', "
                           "'359', '10', '01', 0, '111111')"),
            { kRuc });
        f.reset();
        f = std::make_unique<Frm917>();
        f->iAccion = 1;
        f->sRuc = kRuc;
        f->sRazon = QStringLiteral("x");
        f->bHistorico = true;
        f->sCorrel = QStringLiteral("001");
        f->sNumControl = QStringLiteral("98765");
        f->Load();
        mensajes.clear();
    }
    // The query has no WHERE, so it reads the first HCAB row. abrirEnviada stores just one. A null
    // value comes back as "<null>".
    static QString hcab(const char* col)
    {
        const auto v = db().Lookup(QStringLiteral("SELECT %1 FROM HCAB").arg(QLatin1String(col)));
        return v.isNull() ? QStringLiteral("<null>") : basic::CStr(v);
    }
    // Returns the first box-806 row as text: value, idcasilla, estado and cNumero. The list is
    // empty when HDET has no such row.
    static QStringList hdet806()
    {
        const auto r
            = db().QueryRaw(QStringLiteral("SELECT I_VALOR, idcasilla, estado, cNumero FROM HDET WHERE "
                                           "CASILLA = '806'"));
        QStringList out;
        for (const auto& v : r.value(0))
            out << texto(v);
        return out;
    }
};

TEST_F(NumeroOrden, RegistraCabeceraYCasilla806)
{
    abrirEnviada();
    // The surrounding spaces must not reach HCAB: the header is expected to hold "777".
    f->TxtNumOrdenE(0).setText(QStringLiteral(" 777 "));
    f->TxtNumOrdenE(1).setText(QStringLiteral("55"));
    // Grabar reports false even though the order number was registered, and the window then
    // closes.
    EXPECT_FALSE(f->Grabar());
    EXPECT_EQ(hcab("NORDEN"), QStringLiteral("777"));
    const QStringList fila = hdet806();
    ASSERT_EQ(fila.size(), 4);
    EXPECT_EQ(fila.mid(0, 3), (QStringList { "55", "01", "0" }));
    // The row's control code is a six-character value, checked only by its length.
    EXPECT_EQ(fila[3].size(), 6);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(
        mensajes.last().text, QString::fromUtf8("El número de orden fue registrado satisfactoriamente."));
    EXPECT_EQ(mensajes.last().title, QStringLiteral("Mensaje"));
    EXPECT_FALSE(f->Loaded());
    // Nothing of the stored return is written.
    EXPECT_TRUE(volcar(QStringLiteral("CAB")).isEmpty());
    EXPECT_TRUE(volcar(QStringLiteral("DET")).isEmpty());
}

// An empty second part deletes the stored box-806 row, while the first part still replaces the
// header's order number.
TEST_F(NumeroOrden, SegundaParteVaciaBorraLaFila806)
{
    abrirEnviada();
    db().Execute(
        QStringLiteral("INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, CASILLA, "
                       "I_VALOR, idcasilla, estado, cNumero) VALUES (6, ?, '2015', '0947', '001', '806', "
                       "'44', '01', 0, '222222')"),
        { kRuc });
    f->TxtNumOrdenE(0).setText(QStringLiteral("12"));
    f->TxtNumOrdenE(1).setText(QString());
    f->Grabar();
    EXPECT_TRUE(hdet806().isEmpty());
    EXPECT_EQ(hcab("NORDEN"), QStringLiteral("12"));
}

// "7a" is not accepted as an order number. An information box explains why, nothing is written
// (NORDEN stays 5 and no 806 row appears), and the window stays open.
TEST_F(NumeroOrden, NumeroRechazadoNoEscribe)
{
    abrirEnviada();
    f->TxtNumOrdenE(0).setText(QStringLiteral("7a"));
    f->TxtNumOrdenE(1).setText(QStringLiteral("55"));
    EXPECT_FALSE(f->Grabar());
    EXPECT_EQ(mensajes.last().text,
        QString::fromUtf8("Número de Orden Ingresado No corresponde a la declaración enviada."));
    EXPECT_EQ(mensajes.last().icon, win::vbInformation);
    EXPECT_EQ(hcab("NORDEN"), QStringLiteral("5"));
    EXPECT_TRUE(hdet806().isEmpty());
    EXPECT_TRUE(f->Loaded());
}

} // namespace
