#pragma once

#include <QByteArray>

namespace tw::store {

// Keeps the record buffers of closed tables for the tables opened or filled next. The program
// empties, refills, closes and reopens its tables again and again (every read from the register,
// every verification, every data-set load), and memory taken afresh from the system costs a page
// fault for each 4 KiB touched: for a goods table, more than reading its file. Holds a few
// buffers at most; safe to use from any thread.
class BufferCache
{
public:
    // An empty buffer with room for at least capacity bytes.
    static QByteArray take(qsizetype capacity);
    // The largest buffer kept, when it has room for at least capacity bytes: for a buffer that
    // is growing, and will likely grow on.
    static QByteArray takeLargest(qsizetype capacity);
    // Hands a buffer back; its content is dropped.
    static void giveBack(QByteArray buffer);
};

} // namespace tw::store
