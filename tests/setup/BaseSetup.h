#pragma once

#include "setup/SetupDb.h"

#include "jet/Database.h"
#include "win/MsgBox.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace setuptest
{

// A database holding only the host integrator's tables, as the installation leaves it
// before decsetup first runs, with a SetupDb over it and every message box recorded.
class BaseSetup
{
public:
    BaseSetup();

    jet::Database& db() { return *m_db; }
    setup::SetupDb& s() { return *m_s; }
    const QList<win::MessageRequest>& cajas() const { return m_cajas->shown; }
    QString sysPath() const { return m_dir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<jet::Database> m_db;
    std::shared_ptr<win::RecordingMessagePresenter> m_cajas;
    win::ScopedMessagePresenter m_alcance;
    std::unique_ptr<setup::SetupDb> m_s;
};

// Records the message boxes shown while it lives.
class CajasGrabadas
{
public:
    CajasGrabadas()
        : m_rec(std::make_shared<win::RecordingMessagePresenter>())
        , m_alcance(m_rec)
    {
    }
    const QList<win::MessageRequest>& cajas() const { return m_rec->shown; }

private:
    std::shared_ptr<win::RecordingMessagePresenter> m_rec;
    win::ScopedMessagePresenter m_alcance;
};

// One table as text: name, key name and columns, then one line per column with its type
// word, size and rules ("vacio" when it accepts "", "requerido" when it refuses Null).
QString EsquemaTabla(jet::Database& db, const QString& tabla);
// The schema of the named tables, in the order given.
QString Esquema(jet::Database& db, const QStringList& tablas);
// The schema and every row of every table in the database (rows sorted), for comparing
// a database before and after a run.
QString Volcado(jet::Database& db);

// The names of the 103 tables decsetup makes.
QStringList TablasDelSetup();

} // namespace setuptest
