#pragma once

// The fixture of the roads through the return window's annex lists: a new return with its
// identification answered, the lists' rows and commands reached by clicks, dialogs' combos and
// dates worked as the user does, the stored tables read back, and the return opened again.
#include "IdentificacionRoad.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "shell/FrmContAbrir.h"
#include "support/UsuarioEnDialogos.h"

#include <QAbstractItemModel>

namespace roads
{

class ListasAnexosRoad : public IdentificacionRoad
{
protected:
    // A click on a control of the window, its tab brought up first.
    void clic(QWidget* w)
    {
        mostrar(w);
        u.clic(w);
    }
    // The identification answered "No" throughout, so that the other tabs may be reached.
    void identificacion(Frm917& f)
    {
        contribuyente(f);
        for (const char* o : { "OptRectifica", "OptITF", "OptActEco", "OptTipoCont", "OptInafectacion",
                 "OptConvEstab", "OptBeneficiosTrib", "OptDonaciones", "OptReorganizacion", "OptItan" })
            clic(&f.opcion(QString::fromLatin1(o))(0));
    }
    // A click on the cell of row `fila` in the column bound to `campo`.
    void elegirFila(Frm917& f, const QString& grd, int fila, const char* campo = "nro_doc")
    {
        ui::DataGrid& g = f.grid(grd);
        mostrar(&g);
        const int col = g.Columns(QString::fromLatin1(campo)).ColIndex();
        u.clicEn(g.viewport(), g.visualRect(g.model()->index(fila, col)).center());
        EXPECT_EQ(g.Row(), fila);
    }
    // The list's shown texts of column `campo`, row by row.
    static QStringList columna(Frm917& f, const QString& grd, const char* campo)
    {
        ui::DataGrid& g = f.grid(grd);
        QStringList out;
        for (int r = 0; r < g.RowCount(); ++r)
            out << g.Columns(QString::fromLatin1(campo)).CellText(r);
        return out;
    }
    void elegir(ui::ComboBox* combo, const QString& texto) { test::ElegirQueContiene(u, combo, texto); }
    // The shrinkage of LABORATORIO SAC (technical report IT-7 by an organism) typed into its
    // dialog, with `monto` as its amount; nothing is accepted yet.
    template <class Dialogo> void merma(Dialogo& d, const QString& monto)
    {
        elegir(d.cboInformeElabPor, QStringLiteral("Organismo"));
        u.reemplazar(d.txtNumInforme, QStringLiteral("IT-7"));
        fecha(d.mkeFecInfTecnico, "10032015");
        elegir(d.cboTipoDoc, QStringLiteral("06  -"));
        u.reemplazar(d.txtNumDoc, QStringLiteral("20601778891"));
        u.reemplazar(d.txtDesNomRazon, QStringLiteral("LABORATORIO SAC"));
        u.reemplazar(d.txtMontoMerma, monto);
    }
    // The non-domiciled payee HANS MULLER (passport P1234567, Germany) typed into its dialog,
    // with `monto` as the amount paid; nothing is accepted yet.
    template <class Dialogo> void noDomiciliado(Dialogo& d, const QString& monto)
    {
        elegir(d.CboTipDocND, QStringLiteral("07 "));
        u.reemplazar(d.txtNumDocND, QStringLiteral("P1234567"));
        elegir(d.cboTipoRenta, QStringLiteral("04          "));
        elegir(d.cboPais, QStringLiteral("ALEMANIA"));
        u.reemplazar(d.txtNombre, QStringLiteral("HANS MULLER"));
        elegir(d.cboVia, QStringLiteral("JIRON"));
        u.reemplazar(d.txtVia, QStringLiteral("BERLIN"));
        u.reemplazar(d.txtNumero, QStringLiteral("45"));
        u.reemplazar(d.txtSinRetencion, monto);
    }
    void fecha(ui::MaskedEdit* m, const char* digitos) { test::EscribirFecha(u, m, digitos); }
    // The stored rows of `sql` (its one parameter is the RUC), columns joined by "|".
    static QStringList guardados(const char* sql)
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QString::fromLatin1(sql), { kRuc })) {
            QStringList c;
            for (const auto& v : r)
                c << basic::CStr(v);
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    // The return opened again by Modificar from the taxpayer list; `guion` works its window.
    void reabrir(std::function<void(Frm917&)> guion)
    {
        modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
        modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
            u.clic(&l.CmdOpciones(0));
            u.clic(&l.CmdOpciones(1));
        });
        modales.expectWindow<Frm917>(std::move(guion));
        u.menu(w.get(), QStringLiteral("mnuModificar"));
        EXPECT_EQ(modales.remaining(), 0u);
    }
};

} // namespace roads
