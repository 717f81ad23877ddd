#include "store/DecimalSeparator.h"

#include <QLocale>

namespace tw::store {

namespace {
QChar g_separator; // null until set or first asked
}

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u',') : point.front();
}

QChar decimalSeparator()
{
    if (g_separator.isNull())
        g_separator = systemDecimalSeparator();
    return g_separator;
}

void setDecimalSeparator(QChar separator)
{
    g_separator = separator;
}

} // namespace tw::store
