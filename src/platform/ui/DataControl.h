#pragma once

#include "platform/basic/Variant.h"
#include "platform/ui/Control.h"

#include <QList>
#include <QWidget>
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
class DataControl : public Control<QWidget>
{
public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    void setDatabase(jet::Database* db) { m_db = db; }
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
    bool hasRecordset() const { return m_rs != nullptr; }

    // Called after every Refresh (the bound grids listen here).
    void addRefreshListener(QObject* owner, std::function<void()> f);

private:
    jet::Database* m_db = nullptr;
    std::unique_ptr<jet::Recordset> m_rs;
    struct Listener {
        QObject* owner;
        std::function<void()> f;
    };
    std::vector<Listener> m_listeners;
};

} // namespace ui
