// The network port against a scripted server on the loopback address: what it asks of the
// server, and what it makes of a server that answers wrongly, floods or goes away.

#include <QtEndian>
#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "link/network/NetworkPort.h"
#include "link/network/TelnetStream.h"

using namespace tw::link;

namespace {

// One accepted connection, as the script sees it.
class Connection
{
public:
    explicit Connection(int fd) : m_fd(fd) {}

    // What arrives within the time (at least one byte, unless the time runs out).
    QByteArray read(int timeoutMs)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return {};
        char buffer[4096];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
    }
    // Reads until the bytes seen so far contain `what`; all of them.
    QByteArray readUntil(const QByteArray& what, int timeoutMs = 3000)
    {
        QByteArray seen;
        for (int waited = 0; !seen.contains(what) && waited < timeoutMs; waited += 20)
            seen += read(20);
        return seen;
    }
    bool send(const QByteArray& bytes) { return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size(); }

private:
    int m_fd;
};

// A server on 127.0.0.1 that runs the script for each connection it accepts, one after another.
class ScriptedServer
{
public:
    explicit ScriptedServer(std::function<void(Connection&, int index)> script) : m_script(std::move(script))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ScriptedServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }

    QString address(const QString& scheme = QStringLiteral("rfc2217"), const QString& query = {}) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_port).arg(query);
    }
    int accepted() const { return m_accepted; }
    bool stopping() const { return m_stop; }

private:
    void serve()
    {
        for (int index = 0; !m_stop;) {
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++m_accepted;
            Connection connection(fd);
            m_script(connection, index++);
            ::close(fd);
        }
    }

    std::function<void(Connection&, int)> m_script;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
};

QByteArray iac(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (const int b : bytes)
        out.append(char(b));
    return out;
}

const QByteArray DoComPort = iac({telnet::IAC, telnet::DO, telnet::ComPort});

QByteArray baudAnswer(int speed)
{
    char value[5] = {char(101)};
    qToBigEndian<quint32>(quint32(speed), value + 1);
    return telnetSubnegotiation(telnet::ComPort, QByteArrayView(value, 5));
}

QByteArray baudRequest(int speed)
{
    char value[5] = {char(1)};
    qToBigEndian<quint32>(quint32(speed), value + 1);
    return telnetSubnegotiation(telnet::ComPort, QByteArrayView(value, 5));
}

// A server that agrees and sets the line as asked, then goes on with `then`.
std::function<void(Connection&, int)> agreeing(std::function<void(Connection&)> then = {})
{
    return [then](Connection& c, int) {
        const QByteArray asked = c.readUntil(baudRequest(19200));
        if (!asked.contains(baudRequest(19200)))
            return;
        c.send(DoComPort + baudAnswer(19200));
        if (then)
            then(c);
    };
}

} // namespace

// --- what the port asks, and what it makes of wrong answers ------------------------------------

TEST(NetworkPort, AsksForTheWholeLineSettingTheSpeedLast)
{
    QByteArray asked;
    ScriptedServer server([&asked](Connection& c, int) {
        asked = c.readUntil(baudRequest(19200));
        c.send(DoComPort + baudAnswer(19200));
        c.read(500);
    });
    NetworkPort port;
    ASSERT_TRUE(port.open(server.address(), 19200)) << port.lastOpenFailure().reason.toStdString();
    const auto setting = [](int command, int value) {
        const char payload[] = {char(command), char(value)};
        return telnetSubnegotiation(telnet::ComPort, QByteArrayView(payload, 2));
    };
    // WILL COM-PORT-OPTION first; 8 data bits, no parity, one stop bit, no flow control, DTR and
    // RTS off; the speed last.
    EXPECT_TRUE(asked.startsWith(iac({telnet::IAC, telnet::WILL, telnet::ComPort}))) << asked.toHex(' ').toStdString();
    const QByteArray settings = setting(2, 8) + setting(3, 1) + setting(4, 1) + setting(5, 1) + setting(5, 9) + setting(5, 12);
    EXPECT_TRUE(asked.contains(settings)) << asked.toHex(' ').toStdString();
    EXPECT_TRUE(asked.endsWith(baudRequest(19200))) << asked.toHex(' ').toStdString();
}

TEST(NetworkPort, AServerThatAnswersWronglyIsNotUsedAndSaysWhy)
{
    struct Case
    {
        const char* what;
        QByteArray answer;
        const char* says;
    };
    const Case cases[] = {
        {"another speed", DoComPort + baudAnswer(9600), "сервер установил скорость 9600 вместо 19200"},
        {"no COM-PORT-OPTION", iac({telnet::IAC, telnet::DONT, telnet::ComPort}), "не поддерживает управление линией"},
        {"an endless option", iac({telnet::IAC, telnet::SB, telnet::ComPort}) + QByteArray(200, 'x'),
         "слишком длинное согласование"},
        {"parity", DoComPort + telnetSubnegotiation(telnet::ComPort, "\x67\x02"), "SET-PARITY = 2 вместо 1"},
        {"a broken command", iac({telnet::IAC, 17}), "неверную команду Telnet"},
    };
    for (const Case& c : cases) {
        ScriptedServer server([&c](Connection& connection, int) {
            connection.readUntil(baudRequest(19200));
            connection.send(c.answer);
            connection.read(500);
        });
        NetworkPort port;
        EXPECT_FALSE(port.open(server.address(), 19200)) << c.what;
        const QString reason = port.lastOpenFailure().reason;
        EXPECT_TRUE(reason.startsWith(QString::fromUtf8("Сервер последовательного порта %1: ").arg(server.address())))
            << c.what << ": " << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.says))) << c.what << ": " << reason.toStdString();
        EXPECT_FALSE(port.isOpen());
        EXPECT_FALSE(port.lastOpenFailure().unreachable) << c.what;
    }
}

TEST(NetworkPort, AServerThatNeverSetsTheSpeedIsGivenUpInTime)
{
    ScriptedServer server([](Connection& c, int) {
        c.readUntil(baudRequest(19200));
        c.send(DoComPort);
        c.read(NetworkPort::SpeedAnswerTimeoutMs + 1000);
    });
    NetworkPort port;
    EXPECT_FALSE(port.open(server.address(), 19200));
    EXPECT_TRUE(port.lastOpenFailure().reason.contains(QString::fromUtf8("не ответил на установку скорости 19200")))
        << port.lastOpenFailure().reason.toStdString();
}

// A speed the program did not ask for, once the line is in use: the server is not trusted with
// the line any more, and the operator hears why.
TEST(NetworkPort, ASpeedNobodyAskedForEndsTheConnection)
{
    ScriptedServer server(agreeing([](Connection& c) {
        c.read(NetworkPort::SettleMaxMs); // what comes before is thrown away as the line settles
        c.send(QByteArray("\r") + baudAnswer(4800));
        c.read(1500);
    }));
    NetworkPort port;
    ASSERT_TRUE(port.open(server.address(), 19200));
    for (int i = 0; i < 5 && port.lineFault().isEmpty(); ++i)
        port.readByte(200);
    EXPECT_TRUE(port.lineFault().contains(QString::fromUtf8("сообщил скорость 4800, которую у него не просили")))
        << port.lineFault().toStdString();
}

// --- the line's bytes ------------------------------------------------------------------------

TEST(NetworkPort, ByteTwoFiftyFiveIsEscapedBothWays)
{
    QByteArray received;
    ScriptedServer server(agreeing([&received](Connection& c) {
        c.read(NetworkPort::SettleMaxMs);
        c.send(iac({telnet::IAC, telnet::IAC, 'A', telnet::IAC, telnet::NOP, 'B'}));
        received = c.readUntil("\r");
    }));
    NetworkPort port;
    ASSERT_TRUE(port.open(server.address(), 19200));
    QByteArray got;
    for (int i = 0; i < 3; ++i)
        if (const std::optional<char> b = port.readByte(1000))
            got.append(*b);
    EXPECT_EQ(got, QByteArray("\xFF" "AB"));
    EXPECT_EQ(port.write(QByteArray("\xFF\x01\r"), 1000), 3);
    for (int i = 0; i < 50 && !received.contains('\r'); ++i)
        port.readByte(20);
    EXPECT_EQ(received, QByteArray("\xFF\xFF\x01\r"));
}

// A server that sends more than any serial line could carry is cut off before the program's
// memory grows with it.
TEST(NetworkPort, AFloodingServerIsCutOff)
{
    ScriptedServer server(agreeing([&](Connection& c) {
        const QByteArray junk(65536, '\x5A');
        while (c.send(junk)) {
        }
    }));
    NetworkPort port;
    ASSERT_TRUE(port.open(server.address(), 19200));
    qint64 delivered = 0;
    while (port.lineFault().isEmpty() && delivered < 64 * 1024 * 1024) {
        if (port.readByte(100))
            ++delivered;
        else
            break;
    }
    EXPECT_TRUE(port.lineFault().contains(QString::fromUtf8("быстрее, чем их может передать"))) << delivered;
    EXPECT_LT(delivered, 4 * 1024 * 1024);
}

// The connection is lost: reads wait out their time as on a cut line, the operator hears which
// server closed it, and when the server takes connections again the line comes back.
TEST(NetworkPort, ALostConnectionComesBackWithTheServer)
{
    ScriptedServer server([](Connection& c, int index) {
        c.readUntil(baudRequest(19200));
        c.send(DoComPort + baudAnswer(19200));
        if (index == 0)
            return; // closes at once
        c.read(NetworkPort::SettleMaxMs);
        c.send("OK");
        c.read(1000);
    });
    NetworkPort port;
    ASSERT_TRUE(port.open(server.address(), 19200));
    EXPECT_EQ(port.readByte(300), std::nullopt);
    EXPECT_TRUE(port.lineFault().contains(QString::fromUtf8("сервер закрыл соединение"))) << port.lineFault().toStdString();
    std::optional<char> back;
    for (int i = 0; i < 20 && !back; ++i)
        back = port.readByte(200);
    EXPECT_EQ(back, 'O');
    EXPECT_TRUE(port.lineFault().isEmpty());
    EXPECT_EQ(server.accepted(), 2);
}

// --- raw TCP ---------------------------------------------------------------------------------

TEST(NetworkPort, ARawServerGetsOnlyTheLinesBytesAndOnlyAtItsSpeed)
{
    QByteArray received;
    ScriptedServer server([&received](Connection& c, int) { received = c.readUntil("\r"); });
    NetworkPort port;
    EXPECT_FALSE(port.open(server.address(QStringLiteral("tcp"), QStringLiteral("?speed=9600")), 19200));
    EXPECT_TRUE(port.lastOpenFailure().reason.contains(QString::fromUtf8("работает на 9600 бит/с")));
    EXPECT_EQ(server.accepted(), 0) << "no connection for a speed the server's line does not run at";

    ASSERT_TRUE(port.open(server.address(QStringLiteral("tcp"), QStringLiteral("?speed=9600")), 9600));
    EXPECT_EQ(port.write(QByteArray("\xFF\r"), 1000), 2);
    for (int i = 0; i < 50 && received.isEmpty(); ++i)
        port.readByte(20);
    EXPECT_EQ(received, QByteArray("\xFF\r"));
}
