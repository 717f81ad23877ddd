// Feeds arbitrary bytes to the dBase reader. Whatever it accepts must write back and read back
// to the same table; whatever it refuses must come with a message.

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

#include "DbfFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tw::store;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    DbfTable table;
    const tw::Status read = readDbf(bytes, table);
    if (!read) {
        if (read.message().isEmpty())
            std::abort();
        return 0;
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!writeDbf(out, table))
        std::abort();
    DbfTable again;
    if (!readDbf(out.data(), again) || again.records != table.records
        || again.header.fields.size() != table.header.fields.size())
        std::abort();
    return 0;
}
