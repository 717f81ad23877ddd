#pragma once

#include <QByteArrayView>
#include <cstring>

namespace tw::store {

// A field name of up to 16 bytes in two words, so that finding a field among a table's columns
// compares words instead of strings. The words are the name's first and last bytes (they
// overlap for short names), which with the length tell every such name apart. Longer names get
// no key.
struct FieldNameKey
{
    quint64 head = 0;
    quint64 tail = 0;
    qsizetype size = -1; // -1: no key

    static FieldNameKey of(QByteArrayView name)
    {
        const char* p = name.data();
        const qsizetype n = name.size();
        if (n >= 8 && n <= 16)
            return {load<quint64>(p), load<quint64>(p + n - 8), n};
        if (n >= 4 && n < 8)
            return {load<quint32>(p), load<quint32>(p + n - 4), n};
        if (n > 0 && n < 4)
            return {quint64(quint8(p[0])) | quint64(quint8(p[n / 2])) << 8, quint8(p[n - 1]), n};
        if (n == 0)
            return {0, 0, 0};
        return {};
    }

    bool valid() const { return size >= 0; }
    bool operator==(const FieldNameKey& other) const
    {
        return head == other.head && tail == other.tail && size == other.size;
    }

private:
    template<typename Word>
    static Word load(const char* p)
    {
        Word word;
        memcpy(&word, p, sizeof word);
        return word;
    }
};

} // namespace tw::store
