#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace support
{

// An environment variable set (or, given nothing, removed) while this object lives; it is put
// back as it was found when the object goes.
class VariableDeEntorno
{
public:
    VariableDeEntorno(const char* nombre, const std::optional<QByteArray>& valor)
        : m_nombre(nombre)
        , m_estaba(qEnvironmentVariableIsSet(nombre))
        , m_anterior(qgetenv(nombre))
    {
        poner(valor);
    }
    ~VariableDeEntorno()
    {
        if (m_estaba)
            qputenv(m_nombre, m_anterior);
        else
            qunsetenv(m_nombre);
    }
    VariableDeEntorno(const VariableDeEntorno&) = delete;
    VariableDeEntorno& operator=(const VariableDeEntorno&) = delete;

    // Another value (or none) while the object lives.
    void poner(const std::optional<QByteArray>& valor) const
    {
        if (valor)
            qputenv(m_nombre, *valor);
        else
            qunsetenv(m_nombre);
    }

private:
    const char* m_nombre;
    bool m_estaba;
    QByteArray m_anterior;
};

} // namespace support
