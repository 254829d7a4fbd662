#include "platform/ui/DataControl.h"

#include "platform/basic/RuntimeError.h"
#include "platform/jet/Database.h"
#include "platform/jet/QueryPager.h"

#include <utility>

namespace ui
{

DataControl::DataControl(QWidget* parent)
    : Control<QWidget>(parent)
{
    hide();
}

DataControl::~DataControl()
{
    cancelPending();
}

void DataControl::setDatabase(jet::Database* db)
{
    if (db == m_db)
        return;
    // A pending record set is read from the database it was refreshed on.
    if (m_pending)
        open();
    m_db = db;
}

void DataControl::cancelPending()
{
    if (m_pending && m_db)
        m_db->CancelDeferredRead(this);
    m_pending = false;
}

void DataControl::Refresh()
{
    if (!m_db)
        throw basic::RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
    // The statement is checked now, so that a bad record source fails here as before.
    const QStringList tables = m_db->TablesRead(RecordSource);
    cancelPending();
    m_rs.reset();
    m_openError = nullptr;
    m_source = RecordSource;
    m_parameters = Parameters;
    m_pendingRow = -1;
    m_pendingCount = -1;
    m_pending = true;
    m_db->DeferRead(this, tables, [this] { open(); });
    for (auto& l : m_listeners)
        l.f();
}

// Reads the pending record set. An error is kept for the code that asks for the record set.
void DataControl::open() const
{
    if (!m_pending)
        return;
    m_pending = false;
    m_db->CancelDeferredRead(this);
    try {
        m_rs = m_db->OpenRecordset(m_source, jet::dbOpenDynaset, m_parameters);
        if (m_pendingRow > 0 && m_pendingRow < m_rs->RecordCount())
            m_rs->setAbsolutePosition(m_pendingRow);
    } catch (...) {
        m_openError = std::current_exception();
    }
}

jet::Recordset& DataControl::Recordset() const
{
    open();
    if (m_openError)
        std::rethrow_exception(std::exchange(m_openError, nullptr));
    if (!m_rs)
        throw basic::RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
    return *m_rs;
}

int DataControl::RecordCount() const
{
    if (m_pending) {
        // Nothing has changed what it reads since the Refresh, so a count now is its count.
        if (m_pendingCount < 0)
            m_pendingCount = jet::QueryPager(*m_db, m_source, m_parameters).count();
        return m_pendingCount;
    }
    return hasRecordset() || m_openError ? Recordset().RecordCount() : 0;
}

void DataControl::followRow(int row)
{
    if (m_pending)
        m_pendingRow = row;
    else if (m_rs && row >= 0 && row < m_rs->RecordCount())
        m_rs->setAbsolutePosition(row);
}

void DataControl::addRefreshListener(QObject* owner, std::function<void()> f)
{
    m_listeners.push_back({ owner, std::move(f) });
    QObject::connect(owner, &QObject::destroyed, this, [this, owner] {
        std::erase_if(m_listeners, [owner](const Listener& l) { return l.owner == owner; });
    });
}

} // namespace ui
