/*
 * Maps port numbers 1..18 to their names, devices and the texts the window shows; network
 * addresses pass through parseNetworkAddress, so they are shown and opened in the form it writes.
 */
#include "link/PortNames.h"

#include <QtGlobal>

#include "link/network/NetworkAddress.h"
#include "resources/LinkTexts.h"

namespace tw::link {

QString portNameForNumber(int number)
{
    if (number < FirstPortNumber || number > LastPortNumber)
        return {};
    if (number <= 9)
        return QStringLiteral("COM") + QString::number(number);
    // Port 10 and above takes the device-namespace prefix, giving \\.\COM10.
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
    // Port 3 looks at TILLWRIGHT_COM3 and, when it is unset or empty, falls back to /dev/ttyS2.
    const QByteArray variable = "TILLWRIGHT_COM" + QByteArray::number(number);
    const QString fromEnvironment = qEnvironmentVariable(variable.constData());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral("/dev/ttyS") + QString::number(number - 1);
}

QString deviceForPortName(const QString& name)
{
    // -1 marks a name that is not a COM name, so only 1..18 pass here.
    if (const int number = portNumberFromName(name); number > 0)
        return devicePathForPort(number);
    if (!looksLikeNetworkAddress(name))
        return {};
    const ParsedNetworkAddress parsed = parseNetworkAddress(name);
    // An address that looks like a network one but does not parse is returned unchanged.
    return parsed.address ? parsed.address->text : name;
}

namespace {

// "till-server:4001" for a valid network address, else nothing.
QString serverHostPort(const QString& name)
{
    if (!looksLikeNetworkAddress(name))
        return {};
    const ParsedNetworkAddress parsed = parseNetworkAddress(name);
    if (!parsed.address)
        return {};
    // A host containing a colon, as an IPv6 literal does, is bracketed so the port stays
    // separable.
    const QString host = parsed.address->host.contains(u':') ? u'[' + parsed.address->host + u']' : parsed.address->host;
    return host + u':' + QString::number(parsed.address->port);
}

} // namespace

QString portCaption(const QString& name)
{
    if (const int number = portNumberFromName(name); number > 0)
        return texts::ComPrefix + QString::number(number);
    const QString server = serverHostPort(name);
    return server.isEmpty() ? name : server;
}

QString portFieldText(const QString& name)
{
    const QString server = serverHostPort(name);
    return server.isEmpty() ? name : server;
}

} // namespace tw::link
