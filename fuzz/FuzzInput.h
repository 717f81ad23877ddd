#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace tw::fuzz {

// Reads a fuzz input front to back. Past its end every read gives zeros or nothing, so any input
// decodes to something and a shorter input is a prefix of the same run.
class FuzzInput
{
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_at >= m_size; }

    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    // A number below limit (limit > 0).
    unsigned below(unsigned limit) { return byte() % limit; }

    template<typename T>
    T raw()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = byte();
        T value;
        memcpy(&value, bytes, sizeof value);
        return value;
    }

    // A length byte (taken modulo longest + 1), then that many bytes.
    QByteArray bytes(unsigned longest)
    {
        const size_t wanted = below(longest + 1);
        const size_t n = wanted < m_size - m_at ? wanted : m_size - m_at;
        const QByteArray out(reinterpret_cast<const char*>(m_data + m_at), qsizetype(n));
        m_at += n;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace tw::fuzz
