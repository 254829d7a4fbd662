#pragma once

#include "CalculosFixture.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/DataControl.h"

#include <QMap>
#include <QStringList>

// A new return in the real window with a taxpayer chosen and the questions the save requires
// answered; helpers read back what a save stored.
class GrabarTest : public CalculosTest
{
protected:
    static inline const QString kRuc = QStringLiteral("20100047218");

    void SetUp() override
    {
        CalculosTest::SetUp();
        returnform::estado::giEstadoDecl = 0;
    }

    // A fresh window over the same workspace, without the returns stored so far.
    void reiniciar()
    {
        TearDown();
        SetUp();
        for (const char* t : { "CAB", "DET", "ACTA" })
            db().ExecuteRaw(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        mensajes.clear();
    }

    // Chooses the taxpayer whose item starts with `ruc` (raising the combo's click).
    void elegir(const QString& ruc)
    {
        auto& c = *f->CmbRuc;
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i).left(11).trimmed() == ruc) {
                c.setListIndex(i);
                return;
            }
        FAIL() << "no taxpayer " << ruc.toStdString();
    }
    // A new return the save accepts: taxpayer, no rectification, no ITF balance, chart 2 with
    // its statements filled.
    void preparar()
    {
        elegir(kRuc);
        marcar("OptRectifica", 0);
        marcar("OptITF", 0);
        marcar("OptPlan", 2);
        // The identification questions the whole-return validation asks, answered.
        for (const char* o : { "OptActEco", "OptBeneficiosTrib", "OptTipoCont", "OptInafectacion", "OptDonaciones",
                 "OptConvEstab", "OptContMonExt", "OptReorganizacion", "OptItan" })
            marcar(o, 0);
        marcar("OptDecPagMonExt", 1);
        marcar("OptDomiciliado", 1);
        marcar("OptItanAnexo", 1);
        f->chkItanPagos(0).setValue(ui::vbChecked);
        // A balance sheet whose two sides agree (zeros are values) and an income statement.
        teclear(359, QStringLiteral("0"));
        teclear(401, QStringLiteral("0"));
        teclear(414, QStringLiteral("0"));
        teclear(490, QStringLiteral("0"));
        completarDeuda();
    }
    // What the last validation section asks of a company's return: payment method, amounts to
    // pay, legal representative, dependent service, every annex question answered "No", and
    // one partner holding the whole capital.
    void completarDeuda()
    {
        f->FormaDePagoQAF1->setFormapago(QStringLiteral("E"));
        teclear(180, QStringLiteral("0"));
        // No ITF to pay: box 181 closed and empty, as a reopened return shows it.
        f->HabilitaPagoITF(0);
        teclear(181, QString());
        teclear(225, QStringLiteral("01"));
        teclear(226, QStringLiteral("12345678"));
        marcar("optServicio", 2);
        for (const char* a : { "OptMermas", "OptDesmedros", "OptRegalias", "optDesuso", "OptPerdidaExtraord",
                 "OptAlquileres", "OptOperAdminFin", "OptOperFinAdmin", "Opttecno", "optAutos" })
            marcar(a, 0);
        db().Execute(QStringLiteral("INSERT INTO TMPF915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, tipo_socio, "
                                    "tipo_doc_socio, nro_doc_socio, porcentaje) VALUES (6, ?, '2015', '0947', '01', 1, "
                                    "'1', '100')"),
            { f->RucClave() });
        f->lista(QStringLiteral("grdPricipalesSocios")).dta->Refresh();
    }

    static jet::Database& db() { return shared::db(); }

    // DET rows of the return: box -> I_VALOR, idcasilla, cNumero.
    static QMap<QString, QStringList> filasDET(const QString& ruc = kRuc)
    {
        QMap<QString, QStringList> out;
        for (const auto& r :
            db().QueryRaw(QStringLiteral("SELECT CASILLA, I_VALOR, idcasilla, cNumero FROM DET "
                                         "WHERE DOC_ID_D = ?"),
                { ruc }))
            out.insert(texto(r[0]), { texto(r[1]), texto(r[2]), texto(r[3]) });
        return out;
    }
    static QString valorDET(const QString& casilla, const QString& ruc = kRuc)
    {
        return filasDET(ruc).value(casilla).value(0, QStringLiteral("<none>"));
    }
    // Every row of a table as text, in storage order: the before/after picture of a table.
    static QStringList volcar(const QString& tabla)
    {
        QStringList out;
        for (const auto& r :
            db().QueryRaw(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabla))) {
            QStringList campos;
            for (const auto& v : r)
                campos << (v.isNull() ? QStringLiteral("<null>") : texto(v));
            out << campos.join(QLatin1Char('|'));
        }
        return out;
    }
    static QString texto(const basic::Variant& v) { return v.isNull() ? QString() : basic::CStr(v); }
};
