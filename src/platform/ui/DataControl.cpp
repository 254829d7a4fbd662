#include "platform/ui/DataControl.h"

#include "platform/basic/RuntimeError.h"
#include "platform/jet/Database.h"

namespace ui
{

DataControl::DataControl(QWidget* parent)
    : Control<QWidget>(parent)
{
    hide();
}

DataControl::~DataControl() = default;

void DataControl::Refresh()
{
    if (!m_db)
        throw basic::RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
    auto rs = m_db->OpenRecordset(RecordSource, jet::dbOpenDynaset, Parameters);
    m_rs = std::move(rs);
    for (auto& l : m_listeners)
        l.f();
}

jet::Recordset& DataControl::Recordset() const
{
    if (!m_rs)
        throw basic::RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
    return *m_rs;
}

void DataControl::addRefreshListener(QObject* owner, std::function<void()> f)
{
    m_listeners.push_back({ owner, std::move(f) });
    QObject::connect(owner, &QObject::destroyed, this, [this, owner] {
        std::erase_if(m_listeners, [owner](const Listener& l) { return l.owner == owner; });
    });
}

} // namespace ui
