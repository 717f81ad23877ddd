/*
 * Turns the command-line arguments into the list of ports the connection scan will try, or into a
 * failed status.
 */
#include "link/PortArgument.h"

#include "link/PortNames.h"
#include "link/network/NetworkAddress.h"
#include "resources/LinkTexts.h"

namespace tw::link {

namespace {
constexpr int LastScannedPort = 8;
}

PortChoice choosePorts(const QStringList& arguments)
{
    PortChoice choice;
    if (arguments.size() != 1) {
        // No argument, or several, scans ports 1 to 8 only, not up to 18.
        for (int n = FirstPortNumber; n <= LastScannedPort; ++n)
            choice.ports.append(portNameForNumber(n));
        return choice;
    }
    const QString argument = arguments.front().trimmed();
    if (looksLikeNetworkAddress(argument)) {
        const ParsedNetworkAddress parsed = parseNetworkAddress(argument);
        if (!parsed.address)
            choice.status = Status::fail(parsed.error);
        else
            choice.ports.append(parsed.address->text);
        return choice;
    }
    // Only one or two ASCII digits count; "3" gives COM3, while "019", "+3" or "19" are refused,
    // the last as out of range.
    bool digitsOnly = !argument.isEmpty() && argument.size() <= 2;
    for (const QChar c : argument)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int number = digitsOnly ? argument.toInt() : -1;
    if (number < FirstPortNumber || number > LastPortNumber) {
        // The message quotes the argument as given, before trimming.
        choice.status = Status::fail(texts::BadPortArgument.arg(arguments.front()));
        return choice;
    }
    choice.ports.append(portNameForNumber(number));
    return choice;
}

} // namespace tw::link
