#pragma once

#include <QChar>
#include <QString>

namespace tw::store {

// Formats a number with a picture such as "######0.00" or "#####": "0" is a digit that is
// always shown, "#" one shown only when significant; the count of places after the point is
// the number of decimals. A value of zero under a picture without any "0" shows as empty,
// as the grids of the register's tables do. The decimal point is shown as the given separator.
QString formatPicture(double value, const QString& picture, QChar separator);

} // namespace tw::store
