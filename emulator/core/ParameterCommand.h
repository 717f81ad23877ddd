#pragma once

#include "EcrMemory.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tw::emu {

// A parameter, message, cashier or report command, its syntax and field count checked
// against the register's configuration and firmware. What the register then makes of it
// (reports owed, held-back changes) is the programmer's business.
struct ParameterCommand
{
    // 203, 400 (active final message, `position` = 0..10), 605..610, 619, 621..625, 630, 699,
    // kCashierPassword (`position` = cashier), 501, 502, 503, 510.
    int number = 0;
    int position = 0;               // 400: message; 610: line 0.. over all final lines
    std::vector<qint64> numbers;    // the values in command order
    std::vector<QString> texts;     // 605 header lines, 609 names, 610 the one line
};

struct ParsedParameterCommand
{
    std::optional<ParameterCommand> command;
    QString error;
};

// Reads a programming line that is no goods or department command. Lines of 605..699 and of
// the reports must carry the register's service code; 203, 400..410 and the passwords carry
// none.
ParsedParameterCommand parseParameterCommand(const QByteArray& line, const EcrMemory& m);

// A line with the "KK3" + cashier head: a password, whatever its number reads as.
bool isCashierPasswordLine(const QByteArray& line);

inline constexpr int kCashierPassword = 300;
inline constexpr quint32 kMax24 = 0xFFFFFF;

} // namespace tw::emu
