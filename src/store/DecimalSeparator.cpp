#include "store/DecimalSeparator.h"

#include <QLocale>
#include <atomic>

namespace tw::store {

namespace {
// Null until set or first asked. Atomic: every session's start-up sets it while the sessions
// running beside it (several registers in one command-line run) read it.
std::atomic<char16_t> g_separator{0};
} // namespace

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u',') : point.front();
}

QChar decimalSeparator()
{
    char16_t separator = g_separator.load(std::memory_order_relaxed);
    if (separator == 0) {
        char16_t unset = 0;
        const char16_t system = systemDecimalSeparator().unicode();
        separator = g_separator.compare_exchange_strong(unset, system, std::memory_order_relaxed) ? system : unset;
    }
    return QChar(separator);
}

void setDecimalSeparator(QChar separator)
{
    g_separator.store(separator.unicode(), std::memory_order_relaxed);
}

} // namespace tw::store
