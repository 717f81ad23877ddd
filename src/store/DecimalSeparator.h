#pragma once

#include <QChar>

namespace tw::store {

// The first character of the system locale's decimal separator, or "," when the locale cannot
// be read. Read once and held for the whole run.
QChar systemDecimalSeparator();

// The separator the program uses for decimal text: systemDecimalSeparator() unless set (tests, start-up).
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

} // namespace tw::store
