#pragma once

#include "platform/basic/Variant.h"
#include "platform/ui/Control.h"

#include <QList>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace jet
{
class Database;
class Recordset;
} // namespace jet

namespace ui
{

// The data control: a record source (Jet SQL) on the program's open database, the record set
// it opens (a dynaset) and the grids bound to it. Refresh runs the record source again and
// refreshes the bound grids. It is usually invisible on its window.
// The grids read their own rows a page at a time, so the record set's rows are read when code
// first asks for it, or before any statement changes a table it reads: it shows the rows as
// they were at the Refresh either way.
class DataControl : public Control<QWidget>
{
public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    void setDatabase(jet::Database* db);
    jet::Database* database() const { return m_db; }
    // The database's file name, as the windows set it (informational: the open database is used).
    QString DatabaseName;
    QString RecordSource;
    // Values bound to the "?" of RecordSource, in order (values from outside never enter the text).
    QList<basic::Variant> Parameters;

    // Opens the record source again (errors of the database layer are thrown as JetError)
    // and refreshes the bound grids.
    void Refresh();
    // The record set of the last Refresh (error 91 before the first one).
    jet::Recordset& Recordset() const;
    bool hasRecordset() const { return m_rs != nullptr || m_pending; }
    // The rows of the record set of the last Refresh (0 before the first one), counted without
    // reading them when the record set is not open yet.
    int RecordCount() const;
    // Puts the record set on a bound grid's current row (a row it lacks leaves it where it is).
    void followRow(int row);

    // Called after every Refresh (the bound grids listen here).
    void addRefreshListener(QObject* owner, std::function<void()> f);

private:
    void open() const;
    void cancelPending();

    jet::Database* m_db = nullptr;
    mutable std::unique_ptr<jet::Recordset> m_rs;
    // The Refresh whose record set is still to be opened, and the row it is to be on.
    mutable bool m_pending = false;
    QString m_source;
    QList<basic::Variant> m_parameters;
    int m_pendingRow = -1;
    mutable int m_pendingCount = -1;
    mutable std::exception_ptr m_openError;
    struct Listener {
        QObject* owner;
        std::function<void()> f;
    };
    std::vector<Listener> m_listeners;
};

} // namespace ui
