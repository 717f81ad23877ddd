#include "link/PortArgument.h"

#include "link/PortNames.h"
#include "resources/LinkTexts.h"

namespace tw::link {

namespace {
constexpr int LastScannedPort = 8;
}

PortChoice choosePorts(const QStringList& arguments)
{
    PortChoice choice;
    if (arguments.size() != 1) {
        for (int n = FirstPortNumber; n <= LastScannedPort; ++n)
            choice.ports.append(n);
        return choice;
    }
    const QString argument = arguments.front().trimmed();
    bool digitsOnly = !argument.isEmpty() && argument.size() <= 2;
    for (const QChar c : argument)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int number = digitsOnly ? argument.toInt() : -1;
    if (number < FirstPortNumber || number > LastPortNumber) {
        choice.status = Status::fail(texts::BadPortArgument.arg(arguments.front()));
        return choice;
    }
    choice.ports.append(number);
    return choice;
}

} // namespace tw::link
