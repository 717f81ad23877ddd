#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "link/network/NetworkAddress.h"
#include "resources/LinkTexts.h"

using namespace tw::link;

namespace {

TEST(NetworkAddressTest, GoodAddresses)
{
    struct Case
    {
        const char* given;
        NetworkProtocol protocol;
        const char* host;
        quint16 port;
        int fixedSpeed;
        const char* text;
    };
    // The cases cover several rules. The scheme is case-insensitive but written in lowercase in
    // the text, and surrounding spaces are trimmed. An IPv6 host is stored without its brackets.
    // Port "0023" becomes 23 and speed "019200" becomes 19200. The speed appears in the text only
    // when the address gave one.
    const Case cases[] = {
        {"rfc2217://192.168.1.10:2000", NetworkProtocol::Rfc2217, "192.168.1.10", 2000, 0,
         "rfc2217://192.168.1.10:2000"},
        {"RFC2217://Till-1.shop.local:4001", NetworkProtocol::Rfc2217, "Till-1.shop.local", 4001, 0,
         "rfc2217://Till-1.shop.local:4001"},
        {"rfc2217://[::1]:2217", NetworkProtocol::Rfc2217, "::1", 2217, 0, "rfc2217://[::1]:2217"},
        {"  tcp://[fe80::2]:65535  ", NetworkProtocol::RawTcp, "fe80::2", 65535, 9600,
         "tcp://[fe80::2]:65535"},
        {"Tcp://10.0.0.5:1", NetworkProtocol::RawTcp, "10.0.0.5", 1, 9600, "tcp://10.0.0.5:1"},
        {"tcp://serial:0023", NetworkProtocol::RawTcp, "serial", 23, 9600, "tcp://serial:23"},
        {"tcp://serial:7000?speed=4800", NetworkProtocol::RawTcp, "serial", 7000, 4800,
         "tcp://serial:7000?speed=4800"},
        {"TCP://serial:7000?SPEED=38400", NetworkProtocol::RawTcp, "serial", 7000, 38400,
         "tcp://serial:7000?speed=38400"},
        {"tcp://serial:7000?speed=9600", NetworkProtocol::RawTcp, "serial", 7000, 9600,
         "tcp://serial:7000?speed=9600"},
        {"tcp://serial:7000?speed=019200", NetworkProtocol::RawTcp, "serial", 7000, 19200,
         "tcp://serial:7000?speed=19200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const QString given = QString::fromLatin1(c.given);
        EXPECT_TRUE(looksLikeNetworkAddress(given));
        const ParsedNetworkAddress parsed = parseNetworkAddress(given);
        ASSERT_TRUE(parsed.address.has_value()) << parsed.error.toStdString();
        EXPECT_TRUE(parsed.error.isEmpty());
        EXPECT_EQ(parsed.address->protocol, c.protocol);
        EXPECT_EQ(parsed.address->host, QString::fromLatin1(c.host));
        EXPECT_EQ(parsed.address->port, c.port);
        EXPECT_EQ(parsed.address->fixedSpeed, c.fixedSpeed);
        EXPECT_EQ(parsed.address->text, QString::fromLatin1(c.text));
        // The canonical text reads back as the same address.
        const ParsedNetworkAddress again = parseNetworkAddress(parsed.address->text);
        ASSERT_TRUE(again.address.has_value());
        EXPECT_EQ(again.address->text, parsed.address->text);
    }
}

TEST(NetworkAddressTest, BadAddressesSayWhatIsWrong)
{
    struct Case
    {
        const char* given;
        QString reason;
    };
    const auto badPort = [](const char* port) { return texts::BadTcpPort.arg(QString::fromLatin1(port)); };
    const auto badHost = [](const char* host) { return texts::BadHost.arg(QString::fromUtf8(host)); };
    // The reasons refused: an unknown scheme or a single slash; a missing host or port; a port
    // outside 1 to 65535, with non-digits or with trailing text; a host with an underscore, a
    // leading hyphen, an empty label, non-ASCII letters, an unbracketed IPv6 address or an
    // unclosed bracket, or a bracketed IPv4 address; any query on rfc2217, even an empty one; an
    // unlisted, empty or non-numeric speed; and any other key.
    const Case cases[] = {
        {"http://serial:2000", texts::AddressForm},
        {"rfc2217:/serial:2000", texts::AddressForm},
        {"rfc2217://", texts::NoHost},
        {"tcp://:2000", texts::NoHost},
        {"rfc2217://serial", texts::NoTcpPort},
        {"rfc2217://serial:", texts::NoTcpPort},
        {"tcp://[::1]", texts::NoTcpPort},
        {"tcp://[::1]2000", texts::NoTcpPort},
        {"tcp://serial:0", badPort("0")},
        {"tcp://serial:65536", badPort("65536")},
        {"tcp://serial:000080", badPort("000080")},
        {"tcp://serial:20a0", badPort("20a0")},
        {"tcp://serial:-1", badPort("-1")},
        {"tcp://serial:2000/line", badPort("2000/line")},
        {"tcp://serial:2000 x", badPort("2000 x")},
        {"tcp://ser_ial:2000", badHost("ser_ial")},
        {"tcp://-serial:2000", badHost("-serial")},
        {"tcp://shop..local:2000", badHost("shop..local")},
        {"tcp://сервер:2000", badHost("сервер")},
        {"tcp://::1:2000", badHost("::1")},
        {"tcp://[::1:2000", badHost("[::1:2000")},
        {"tcp://[10.0.0.1]:2000", badHost("10.0.0.1")},
        {"rfc2217://serial:2000?speed=9600", texts::SpeedOnlyForRawTcp},
        {"rfc2217://serial:2000?", texts::SpeedOnlyForRawTcp},
        {"tcp://serial:2000?speed=115200", texts::BadAddressSpeed.arg(QStringLiteral("115200"))},
        {"tcp://serial:2000?speed=", texts::BadAddressSpeed.arg(QString())},
        {"tcp://serial:2000?speed=96OO", texts::BadAddressSpeed.arg(QStringLiteral("96OO"))},
        {"tcp://serial:2000?baud=9600", texts::UnknownAddressPart.arg(QStringLiteral("baud=9600"))},
        {"tcp://serial:2000?", texts::UnknownAddressPart.arg(QString())},
    };
    for (const Case& c : cases) {
        const QString given = QString::fromUtf8(c.given);
        SCOPED_TRACE(c.given);
        const ParsedNetworkAddress parsed = parseNetworkAddress(given);
        EXPECT_FALSE(parsed.address.has_value());
        // The message quotes the text exactly as given, before any trimming.
        EXPECT_EQ(parsed.error, texts::BadNetworkAddress.arg(given, c.reason));
    }
}

TEST(NetworkAddressTest, OnlyTheSchemesMarkANetworkAddress)
{
    // The scheme alone marks a network address, in any case and after leading spaces, even when
    // the rest is invalid. Port names, paths, numbers, other schemes and a bare host:port do not.
    for (const char* text : {"rfc2217://", " TCP://x", "tcp://serial:2000?baud=1"})
        EXPECT_TRUE(looksLikeNetworkAddress(QString::fromLatin1(text))) << text;
    for (const char* text : {"COM1", "/dev/ttyUSB0", "3", "http://serial:2000", "serial:2000"})
        EXPECT_FALSE(looksLikeNetworkAddress(QString::fromLatin1(text))) << text;
}

} // namespace
