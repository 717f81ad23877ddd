#pragma once

#include <QString>
#include <QStringList>

namespace tw {

// The outcome of an engine operation: success, or a failure with the message the
// operator is shown. Context lines let each layer add what it was doing. Never dropped
// unseen: a caller handles it, or passes it on.
class [[nodiscard]] Status
{
public:
    Status() = default;

    static Status ok() { return Status(); }
    static Status fail(const QString& message)
    {
        Status s;
        s.m_ok = false;
        s.m_message = message;
        return s;
    }

    bool isOk() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString& message() const { return m_message; }

    // Keeps the first failure of several steps that all run: `done.also(step())`.
    Status& also(const Status& other)
    {
        if (m_ok && !other.m_ok)
            *this = other;
        return *this;
    }

    // Prefixes the message with a line saying what the caller was doing.
    Status& withContext(const QString& line)
    {
        if (!m_ok)
            m_message = line + QLatin1Char('\n') + m_message;
        return *this;
    }

private:
    bool m_ok = true;
    QString m_message;
};

} // namespace tw
