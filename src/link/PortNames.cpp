#include "link/PortNames.h"

#include <QtGlobal>

namespace tw::link {

QString portNameForNumber(int number)
{
    if (number < FirstPortNumber || number > LastPortNumber)
        return {};
    if (number <= 9)
        return QStringLiteral("COM") + QString::number(number);
    return QStringLiteral("\\\\.\\COM") + QString::number(number);
}

int portNumberFromName(const QString& name)
{
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
        if (name == portNameForNumber(n))
            return n;
    }
    return -1;
}

QString devicePathForPort(int number)
{
    const QByteArray variable = "TILLWRIGHT_COM" + QByteArray::number(number);
    const QString fromEnvironment = qEnvironmentVariable(variable.constData());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral("/dev/ttyS") + QString::number(number - 1);
}

} // namespace tw::link
