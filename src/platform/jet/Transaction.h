#pragma once

namespace jet
{

class Database;

// Scope guard of a transaction: begins on construction; commit() commits; leaving the
// scope without commit() (an early return or an exception) rolls back. Nests like
// Database::BeginTrans.
class Transaction
{
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool active() const { return m_active; }

private:
    Database& m_db;
    bool m_active;
};

} // namespace jet
