/*
 * Parses the network serial addresses the user types. It reads a scheme, an optional "?speed="
 * query, a host (bracketed IPv6, or a name or IPv4 address) and a TCP port. The result is either a
 * NetworkAddress with its text written out in a fixed form or an operator message naming the
 * fault. looksLikeNetworkAddress checks the scheme only, so a malformed address with a scheme
 * still reaches the network port and its parse error.
 */
#include "link/network/NetworkAddress.h"

#include <QHostAddress>
#include <QStringList>

#include "link/EcrScanner.h"
#include "resources/LinkTexts.h"

namespace tw::link {

namespace {

const QString Rfc2217Scheme = QStringLiteral("rfc2217://");
const QString RawTcpScheme = QStringLiteral("tcp://");
const QString SpeedKey = QStringLiteral("speed=");

// ASCII digits only, and at least one, so signs and spaces never reach toInt.
bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A host name of letters, digits, hyphens and dots (labels not empty, not starting or ending in
// a hyphen), or an IPv4 address, which has the same characters.
bool isHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (const QString& label : host.split(u'.')) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (const QChar c : label)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-')
                return false;
    }
    return true;
}

ParsedNetworkAddress refused(const QString& text, const QString& reason)
{
    return {std::nullopt, texts::BadNetworkAddress.arg(text, reason)};
}

} // namespace

bool looksLikeNetworkAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(Rfc2217Scheme, Qt::CaseInsensitive) ||
           trimmed.startsWith(RawTcpScheme, Qt::CaseInsensitive);
}

ParsedNetworkAddress parseNetworkAddress(const QString& given)
{
    const QString text = given.trimmed();
    NetworkAddress address;
    QString rest;
    if (text.startsWith(Rfc2217Scheme, Qt::CaseInsensitive)) {
        address.protocol = NetworkProtocol::Rfc2217;
        rest = text.mid(Rfc2217Scheme.size());
    } else if (text.startsWith(RawTcpScheme, Qt::CaseInsensitive)) {
        address.protocol = NetworkProtocol::RawTcp;
        rest = text.mid(RawTcpScheme.size());
    } else {
        return refused(given, texts::AddressForm);
    }

    QString query;
    // The query is cut off first, so a "?" never ends up in the port.
    if (const qsizetype mark = rest.indexOf(u'?'); mark >= 0) {
        query = rest.mid(mark + 1);
        rest.truncate(mark);
    }

    // The host, in brackets when it is an IPv6 address, then ":PORT".
    QString host;
    QString port;
    if (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        if (close < 0)
            return refused(given, texts::BadHost.arg(rest));
        host = rest.mid(1, close - 1);
        QHostAddress v6;
        if (!v6.setAddress(host) || v6.protocol() != QAbstractSocket::IPv6Protocol)
            return refused(given, texts::BadHost.arg(host));
        const QString afterHost = rest.mid(close + 1);
        if (!afterHost.startsWith(u':'))
            return refused(given, texts::NoTcpPort);
        port = afterHost.mid(1);
    } else {
        // The last colon splits host from port, so an unbracketed "::1:4000" gives host "::1",
        // which fails isHostName.
        const qsizetype colon = rest.lastIndexOf(u':');
        if (colon < 0)
            return refused(given, rest.isEmpty() ? texts::NoHost : texts::NoTcpPort);
        host = rest.left(colon);
        port = rest.mid(colon + 1);
        if (host.isEmpty())
            return refused(given, texts::NoHost);
        if (!isHostName(host))
            return refused(given, texts::BadHost.arg(host));
    }
    if (port.isEmpty())
        return refused(given, texts::NoTcpPort);
    // The length cap keeps long digit strings out of int. Anything that is not digits becomes 0
    // and fails the range check, just as "70000" does.
    const int portNumber = isDigits(port) && port.size() <= 5 ? port.toInt() : 0;
    if (portNumber < 1 || portNumber > 65535)
        return refused(given, texts::BadTcpPort.arg(port));
    address.host = host;
    address.port = quint16(portNumber);

    // Also catches a bare trailing "?" with an empty query. RFC 2217 sets its speed through the
    // server, so any query there is refused.
    if (!query.isEmpty() || text.contains(u'?')) {
        if (address.protocol == NetworkProtocol::Rfc2217)
            return refused(given, texts::SpeedOnlyForRawTcp);
        if (!query.startsWith(SpeedKey, Qt::CaseInsensitive))
            return refused(given, texts::UnknownAddressPart.arg(query));
        const QString speed = query.mid(SpeedKey.size());
        // At most six digits, and the value must be one of EcrScanner::speeds().
        const int value = isDigits(speed) && speed.size() <= 6 ? speed.toInt() : 0;
        if (!EcrScanner::speeds().contains(value))
            return refused(given, texts::BadAddressSpeed.arg(speed));
        address.fixedSpeed = value;
    } else if (address.protocol == NetworkProtocol::RawTcp) {
        // Raw TCP without a query gets the default fixed speed.
        address.fixedSpeed = NetworkAddress::DefaultRawSpeed;
    }

    const bool v6 = host.contains(u':');
    address.text = (address.protocol == NetworkProtocol::Rfc2217 ? Rfc2217Scheme : RawTcpScheme) +
                   (v6 ? u'[' + host + u']' : host) + u':' + QString::number(portNumber) +
                   (query.isEmpty() ? QString() : u'?' + SpeedKey + QString::number(address.fixedSpeed));
    return {address, {}};
}

} // namespace tw::link
