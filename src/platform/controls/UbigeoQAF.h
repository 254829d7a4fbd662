#pragma once

#include "platform/ui/Control.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui
{
class ComboBox;
}

namespace controls
{

// One place of the geographic catalogue: a department (2-digit code), a province (4) or a
// district (6). `nombre` is shown in the lists, `nombreTexto` goes into the description.
// `amazonia` and `frontera` are ten "0"/"1" flags: the Amazon sub-regions and frontier
// zones the place belongs to (only the districts' flags are read).
struct LugarUbigeo {
    QString codigo;
    QString nombre;
    QString nombreTexto;
    QString amazonia;
    QString frontera;
};

struct CatalogoUbigeo {
    QList<LugarUbigeo> departamentos;
    QList<LugarUbigeo> provincias;
    QList<LugarUbigeo> distritos;
};

// The maker's geographic-code control: three lists (department, province, district) in
// which the user picks a six-digit code. It holds no database access: its owner hands it
// the catalogue.
//
// Which districts are offered:
//  - selamazonia "A" offers the districts whose amazonia flags share a "1" with the mask
//    regionamazonia; selfrontera "A" offers those whose frontera flags share a "1" with
//    zonafrontera. When both are "A" a district offered by either is offered.
//  - any other letter ("T", the design value) applies no restriction of its own; with
//    neither filter applied every district is offered.
// Departments and provinces are listed when they hold an offered district. Every property
// write applies at once and keeps the choice in hand when it is still offered.
//
// codigoubigeo reads the chosen district's code, or "" while no district is chosen;
// writing it selects the department, province and district of the code as far as they
// are offered ("" clears the choice). descripcionubigeo reads
// "DEPARTAMENTO-PROVINCIA-DISTRITO" of the chosen district ("" without one).
// mensajeerror and titulomensajeerror are kept for the owner; nothing here shows them.
class UbigeoQAF : public ui::Control<QFrame>
{
public:
    explicit UbigeoQAF(QWidget* parent = nullptr);

    void setCatalogo(CatalogoUbigeo catalogo);

    QString selamazonia() const { return m_selAmazonia; }
    void setSelamazonia(const QString& v);
    QString selfrontera() const { return m_selFrontera; }
    void setSelfrontera(const QString& v);
    QString regionamazonia() const { return m_regionAmazonia; }
    void setRegionamazonia(const QString& v);
    QString zonafrontera() const { return m_zonaFrontera; }
    void setZonafrontera(const QString& v);

    QString codigoubigeo() const;
    void setCodigoubigeo(const QString& codigo);
    QString descripcionubigeo() const;

    QString mensajeerror;
    QString titulomensajeerror;

    // The lists, for the owner's layout and for tests.
    ui::ComboBox& cboDepartamento() const { return *m_dep; }
    ui::ComboBox& cboProvincia() const { return *m_prov; }
    ui::ComboBox& cboDistrito() const { return *m_dist; }
    // Codes of the items of each list, in list order.
    const QStringList& codigosDepartamento() const { return m_codDep; }
    const QStringList& codigosProvincia() const { return m_codProv; }
    const QStringList& codigosDistrito() const { return m_codDist; }

private:
    bool ofrecido(const LugarUbigeo& distrito) const;
    void aplicarFiltro();
    void llenarDepartamentos();
    void llenarProvincias();
    void llenarDistritos();
    // Selects the item whose code is `codigo` (or none), without raising the chain twice.
    static void seleccionar(ui::ComboBox& combo, const QStringList& codigos, const QString& codigo);
    const LugarUbigeo* buscar(const QList<LugarUbigeo>& lista, const QString& codigo) const;

    CatalogoUbigeo m_cat;
    QList<LugarUbigeo> m_ofrecidos;
    QString m_selAmazonia = QStringLiteral("T");
    QString m_selFrontera = QStringLiteral("T");
    QString m_regionAmazonia;
    QString m_zonaFrontera;
    ui::ComboBox* m_dep;
    ui::ComboBox* m_prov;
    ui::ComboBox* m_dist;
    QStringList m_codDep, m_codProv, m_codDist;
    bool m_llenando = false;
};

} // namespace controls
