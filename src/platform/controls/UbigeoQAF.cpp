/*
 * Builds the three-level geographic picker. It keeps the catalogue's districts that pass the
 * amazonia and frontera filters, lists only the departments and provinces that contain one of
 * them, and cascades the lists by code prefix. Each list has a parallel code list in item order,
 * and every lookup goes through it. A user's pick of department or province refills the next list
 * through Click, while m_llenando stops those handlers during a refill. Every property write
 * reruns aplicarFiltro, which rebuilds the lists and reselects the earlier choice as far as it is
 * still offered.
 */
#include "platform/controls/UbigeoQAF.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"

#include <QGridLayout>
#include <algorithm>

namespace controls
{

namespace
{

// True when both flag strings hold a "1" at the same position.
bool compartenUno(const QString& banderas, const QString& mascara)
{
    // Compares only up to the shorter string: flags "0100000000" against mask "01" share position
    // 1 and give true; an empty mask shares nothing.
    const int n = int(qMin(banderas.size(), mascara.size()));
    for (int i = 0; i < n; ++i)
        if (banderas.at(i) == QLatin1Char('1') && mascara.at(i) == QLatin1Char('1'))
            return true;
    return false;
}

bool aplica(const QString& letra)
{
    // Only the exact letter "A" applies a filter; "a", "T" or "" do not.
    return letra == QLatin1String("A");
}

ui::Label* etiqueta(QWidget* parent, const QString& texto)
{
    auto* l = new ui::Label(parent);
    l->setCaption(texto);
    return l;
}

} // namespace

UbigeoQAF::UbigeoQAF(QWidget* parent)
    : ui::Control<QFrame>(parent)
{
    auto* grid = new QGridLayout(this);
    m_dep = new ui::ComboBox(this);
    m_prov = new ui::ComboBox(this);
    m_dist = new ui::ComboBox(this);
    m_dep->setObjectName(QStringLiteral("cboDepartamento"));
    m_prov->setObjectName(QStringLiteral("cboProvincia"));
    m_dist->setObjectName(QStringLiteral("cboDistrito"));
    grid->addWidget(etiqueta(this, QStringLiteral("Departamento")), 0, 0);
    grid->addWidget(m_dep, 1, 0);
    grid->addWidget(etiqueta(this, QStringLiteral("Provincia")), 2, 0);
    grid->addWidget(m_prov, 3, 0);
    grid->addWidget(etiqueta(this, QStringLiteral("Distrito")), 4, 0);
    grid->addWidget(m_dist, 5, 0);
    grid->setRowStretch(6, 1);

    // A department pick refills the provinces and empties the districts; the flag stops this chain
    // while llenarDepartamentos clears the lists.
    m_dep->Click = [this] {
        if (!m_llenando)
            llenarProvincias();
    };
    m_prov->Click = [this] {
        if (!m_llenando)
            llenarDistritos();
    };
}

void UbigeoQAF::setCatalogo(CatalogoUbigeo catalogo)
{
    m_cat = std::move(catalogo);
    aplicarFiltro();
}

void UbigeoQAF::setSelamazonia(const QString& v)
{
    m_selAmazonia = v;
    aplicarFiltro();
}

void UbigeoQAF::setSelfrontera(const QString& v)
{
    m_selFrontera = v;
    aplicarFiltro();
}

void UbigeoQAF::setRegionamazonia(const QString& v)
{
    m_regionAmazonia = v;
    aplicarFiltro();
}

void UbigeoQAF::setZonafrontera(const QString& v)
{
    m_zonaFrontera = v;
    aplicarFiltro();
}

bool UbigeoQAF::ofrecido(const LugarUbigeo& d) const
{
    const bool porAmazonia = aplica(m_selAmazonia);
    const bool porFrontera = aplica(m_selFrontera);
    if (!porAmazonia && !porFrontera)
        return true;
    // With both filters applied, passing either one is enough; selamazonia "A" with mask
    // "1000000000" and selfrontera "T" offers only districts whose first amazonia flag is "1".
    return (porAmazonia && compartenUno(d.amazonia, m_regionAmazonia))
        || (porFrontera && compartenUno(d.frontera, m_zonaFrontera));
}

void UbigeoQAF::aplicarFiltro()
{
    // Keep what is chosen now (as far as it goes) so that a property write does not
    // throw away the user's or the preselected choice.
    QString actual = codigoubigeo();
    // Falls back to the province's, then the department's code when no district is chosen, so a
    // partial choice such as province "1501" is reselected to that depth.
    if (actual.isEmpty() && m_prov->ListIndex() >= 0)
        actual = m_codProv.at(m_prov->ListIndex());
    else if (actual.isEmpty() && m_dep->ListIndex() >= 0)
        actual = m_codDep.at(m_dep->ListIndex());

    // Rebuilt from the whole catalogue each time, so loosening a filter brings districts back.
    m_ofrecidos.clear();
    for (const LugarUbigeo& d : m_cat.distritos)
        if (ofrecido(d))
            m_ofrecidos << d;
    llenarDepartamentos();
    // A code that is no longer offered leaves the lists chosen down to the deepest level still
    // found.
    setCodigoubigeo(actual);
}

void UbigeoQAF::llenarDepartamentos()
{
    m_llenando = true;
    m_dep->Clear();
    m_codDep.clear();
    for (const LugarUbigeo& dep : m_cat.departamentos) {
        // A department is listed when some offered district's code begins with its code: "15"
        // stays while "150101" is offered.
        const bool tieneDistrito = std::any_of(m_ofrecidos.begin(), m_ofrecidos.end(),
            [&](const LugarUbigeo& d) { return d.codigo.startsWith(dep.codigo); });
        if (!tieneDistrito)
            continue;
        m_dep->AddItem(dep.nombre);
        m_codDep << dep.codigo;
    }
    // The lower lists are emptied; only a department selection refills them.
    m_prov->Clear();
    m_codProv.clear();
    m_dist->Clear();
    m_codDist.clear();
    m_llenando = false;
}

void UbigeoQAF::llenarProvincias()
{
    m_llenando = true;
    m_prov->Clear();
    m_codProv.clear();
    m_dist->Clear();
    m_codDist.clear();
    const int i = m_dep->ListIndex();
    if (i >= 0) {
        const QString dep = m_codDep.at(i);
        for (const LugarUbigeo& prov : m_cat.provincias) {
            // Only four-character codes under the chosen department are taken as its provinces.
            if (prov.codigo.size() != 4 || !prov.codigo.startsWith(dep))
                continue;
            const bool tieneDistrito = std::any_of(m_ofrecidos.begin(), m_ofrecidos.end(),
                [&](const LugarUbigeo& d) { return d.codigo.startsWith(prov.codigo); });
            if (!tieneDistrito)
                continue;
            m_prov->AddItem(prov.nombre);
            m_codProv << prov.codigo;
        }
    }
    m_llenando = false;
}

void UbigeoQAF::llenarDistritos()
{
    m_llenando = true;
    m_dist->Clear();
    m_codDist.clear();
    const int i = m_prov->ListIndex();
    if (i >= 0) {
        const QString prov = m_codProv.at(i);
        // Districts come from the offered list, not the catalogue, so filtered-out ones never
        // appear.
        for (const LugarUbigeo& d : m_ofrecidos) {
            if (!d.codigo.startsWith(prov))
                continue;
            m_dist->AddItem(d.nombre);
            m_codDist << d.codigo;
        }
    }
    m_llenando = false;
}

void UbigeoQAF::seleccionar(ui::ComboBox& combo, const QStringList& codigos, const QString& codigo)
{
    // indexOf gives -1 for an unknown or empty code, which clears the selection.
    combo.setListIndex(int(codigos.indexOf(codigo)));
}

QString UbigeoQAF::codigoubigeo() const
{
    const int i = m_dist->ListIndex();
    return i >= 0 ? m_codDist.at(i) : QString();
}

void UbigeoQAF::setCodigoubigeo(const QString& codigo)
{
    const QString c = codigo.trimmed();
    // Each selection raises its list's Click, which fills the next list.
    if (m_dep->ListIndex() == int(m_codDep.indexOf(c.left(2))) && !c.isEmpty()) {
        // Same department: its provinces are already listed.
    } else {
        // Selecting raises Click, which refills the provinces; an empty code gives index -1.
        seleccionar(*m_dep, m_codDep, c.isEmpty() ? QString() : c.left(2));
        // With no department chosen, the refill empties the province and district lists, so no
        // earlier department's items remain.
        if (m_dep->ListIndex() < 0)
            llenarProvincias();
    }
    // A two-character code such as "15" stops after the department, and a four-character one after
    // the province.
    if (c.size() < 4)
        return;
    // A matching province that is already chosen is left alone, so its districts are not listed
    // again.
    if (m_prov->ListIndex() != int(m_codProv.indexOf(c.left(4))) || m_prov->ListIndex() < 0) {
        seleccionar(*m_prov, m_codProv, c.left(4));
        if (m_prov->ListIndex() < 0)
            llenarDistritos();
    }
    if (c.size() < 6)
        return;
    // Only the first six characters count: "15010199" selects district "150101".
    seleccionar(*m_dist, m_codDist, c.left(6));
}

const LugarUbigeo* UbigeoQAF::buscar(const QList<LugarUbigeo>& lista, const QString& codigo) const
{
    // Exact, case-sensitive match on the untrimmed code; the pointer refers into the catalogue
    // held in m_cat.
    for (const LugarUbigeo& l : lista)
        if (l.codigo == codigo)
            return &l;
    return nullptr;
}

QString UbigeoQAF::descripcionubigeo() const
{
    const QString c = codigoubigeo();
    if (c.isEmpty())
        return QString();
    // The parts are found by prefix: "150101" looks up department "15" and province "1501"; a part
    // not found leaves its slot empty between the dashes.
    const LugarUbigeo* dep = buscar(m_cat.departamentos, c.left(2));
    const LugarUbigeo* prov = buscar(m_cat.provincias, c.left(4));
    const LugarUbigeo* dist = buscar(m_cat.distritos, c);
    auto texto = [](const LugarUbigeo* l) { return l ? l->nombreTexto : QString(); };
    return texto(dep) + QLatin1Char('-') + texto(prov) + QLatin1Char('-') + texto(dist);
}

} // namespace controls
