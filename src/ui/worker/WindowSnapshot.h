#pragma once

#include <QtGlobal>

#include "exchange/session/WindowState.h"
#include "link/ConnectionState.h"
#include "ui/worker/TableClaims.h"

namespace tw::ui {

// Which working tables are open: a kind of data counts as present exactly when its table is.
struct OpenTables
{
    bool goods = false;
    bool dept = false;
    bool param = false;
    bool mesg = false;
    bool cashiers = false;
    bool mfrParam = false;

    bool all() const { return goods && dept && param && mesg && cashiers && mfrParam; }
    bool& of(ShownTable table)
    {
        bool* flags[] = {&goods, &dept, &param, &mesg, &cashiers, &mfrParam};
        return *flags[size_t(table)];
    }
    bool of(ShownTable table) const { return const_cast<OpenTables*>(this)->of(table); }

    bool operator==(const OpenTables&) const = default;
};

// A copy of what the window shows, taken on the register's thread and handed to the window:
// the window never reads the session's fields while the worker may be writing them.
struct WindowSnapshot
{
    quint64 sequence = 0;      // grows with every copy
    exchange::WindowState window;
    link::ConnectionState connection;
    OpenTables tables;
    quint64 finishedJobs = 0;  // operations the worker has ended since it started
    quint64 editsApplied = 0;  // the operator's edits the window state holds (by number)
    bool jobRunning = false;
};

} // namespace tw::ui
