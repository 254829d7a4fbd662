#include "jet/Transaction.h"

#include "jet/Database.h"

namespace jet
{

Transaction::Transaction(Database& db)
    : m_db(db)
    , m_active(false)
{
    m_db.BeginTrans();
    m_active = true;
}

Transaction::~Transaction()
{
    if (!m_active)
        return;
    try {
        m_db.Rollback();
    } catch (...) {
        // A destructor must not throw; the transaction is gone either way.
    }
}

void Transaction::commit()
{
    if (!m_active)
        return;
    m_db.CommitTrans();
    m_active = false;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_db.Rollback();
}

} // namespace jet
