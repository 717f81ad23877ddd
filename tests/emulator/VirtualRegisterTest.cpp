// The register in process on a line in virtual time, talked to as the program does: the same
// bytes as on the pseudo-terminal, at no cost in real time.

#include "VirtualRegister.h"
#include "WrongSpeedReceiver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tw::emu::VirtualRegister;

const QString kDevice = QStringLiteral("/virtual/ttyECR");
const QByteArray kVersionLine = "!52-09! VELT-500.02 EMU\r";

class VirtualRegisterTest : public ::testing::Test
{
protected:
    void start(const QStringList& args = {})
    {
        QString error;
        m_register = VirtualRegister::start(kDevice, args, &error);
        ASSERT_NE(m_register, nullptr) << error.toStdString();
        m_port = m_register->newPort();
    }

    qint64 now() { return m_register->clock().nowMs(); }

    // What arrives within `ms` of the line's time.
    QByteArray readFor(int ms)
    {
        QByteArray got;
        const qint64 until = now() + ms;
        while (now() < until) {
            if (const std::optional<char> c = m_port->readByte(int(until - now())))
                got += *c;
        }
        return got;
    }

    // One reply as the program frames it: a record by its length, anything else up to CR.
    // Empty when no byte arrives within `byteTimeoutMs`.
    QByteArray readReply(int byteTimeoutMs = 1200)
    {
        QByteArray reply;
        while (const std::optional<char> byte = m_port->readByte(byteTimeoutMs)) {
            reply.append(*byte);
            const bool record = reply.at(0) == '|' || reply.at(0) == '\x1e';
            if (!record && *byte == '\r')
                return reply;
            if (record && reply.size() >= 3 && *byte == '\r') {
                const int length = static_cast<quint8>(reply.at(1)) | (static_cast<quint8>(reply.at(2)) << 8);
                if (reply.size() > length + 3)
                    return reply;
            }
        }
        return {};
    }

    void send(const QByteArray& line) { ASSERT_EQ(m_port->write(line, 1200), line.size()); }

    std::unique_ptr<VirtualRegister> m_register;
    std::unique_ptr<tw::link::Port> m_port;
};

TEST_F(VirtualRegisterTest, AnnouncesThenPollsAndAnswersAQueryWhileOnlyVirtualTimePasses)
{
    start({QStringLiteral("--speed"), QStringLiteral("19200")});
    ASSERT_TRUE(m_port->open(kDevice, 19200));
    // Unanswered since it started, the register announces its version.
    const QByteArray first = readReply();
    EXPECT_TRUE(first.startsWith(kVersionLine)) << first.toStdString();
    send("\r");
    // Answered, it polls with a lone CR every 100 ms of the line's time.
    const qint64 before = now();
    EXPECT_EQ(m_port->readByte(1200), '\r');
    EXPECT_LE(now() - before, 110);
    send("\r");
    send("K928=47163=\r");
    const QByteArray reply = readReply();
    ASSERT_EQ(reply.size(), 34);
    EXPECT_EQ(reply.left(3), QByteArray("|\x1e\x00", 3));
    EXPECT_EQ(m_register->commandsServed(), 1);
}

TEST_F(VirtualRegisterTest, GarblesBothWaysAtOtherSpeedsAndTalksAtItsOwn)
{
    start({QStringLiteral("--speed"), QStringLiteral("19200")});
    for (int bps : {4800, 9600, 38400}) {
        ASSERT_TRUE(m_port->open(kDevice, bps));
        send("K928=47163=\r");
        // The garbled command is no answer: the register goes on announcing itself, and the
        // program reads its version line as its own UART makes of it.
        const QByteArray heard = readFor(1500);
        EXPECT_TRUE(heard.contains(tw::emu::WrongSpeedReceiver(19200, bps).receive(kVersionLine))) << bps;
        EXPECT_FALSE(heard.contains('|')) << bps;
        m_port->close();
    }
    ASSERT_TRUE(m_port->open(kDevice, 19200));
    EXPECT_TRUE(readReply().startsWith(kVersionLine));
    EXPECT_EQ(m_register->commandsServed(), 0);
}

TEST_F(VirtualRegisterTest, APacedLineTakesTheWiresTime)
{
    start({QStringLiteral("--speed"), QStringLiteral("4800"), QStringLiteral("--pace")});
    ASSERT_TRUE(m_port->open(kDevice, 4800));
    ASSERT_TRUE(readReply().startsWith(kVersionLine));
    send("\r");
    ASSERT_EQ(m_port->readByte(1200), '\r');
    const qint64 asked = now();
    send("K928=47163=\r"); // 12 bytes there, 34 back: 46 characters of 10 bits at 4800 baud
    ASSERT_EQ(readReply().size(), 34);
    EXPECT_GE(now() - asked, 46 * 10 * 1000 / 4800);
}

TEST_F(VirtualRegisterTest, APulledCableIsSilentAndThePluggedOneAnnouncesAgain)
{
    start();
    ASSERT_TRUE(m_port->open(kDevice, 19200));
    ASSERT_TRUE(readReply().startsWith(kVersionLine));
    send("\r");
    m_register->pullCable();
    EXPECT_EQ(readFor(3000), QByteArray());
    m_register->plugCable();
    EXPECT_TRUE(readReply().startsWith(kVersionLine));
}

TEST_F(VirtualRegisterTest, OnlyTheRegistersAndTheSilentDevicesOpen)
{
    start();
    m_register->addSilentLine(QStringLiteral("/virtual/ttyS0"));
    EXPECT_FALSE(m_port->open(QStringLiteral("/virtual/ttyS1"), 19200));
    ASSERT_TRUE(m_port->open(QStringLiteral("/virtual/ttyS0"), 19200));
    const qint64 before = now();
    EXPECT_FALSE(m_port->readByte(555).has_value());
    EXPECT_EQ(now() - before, 555);
    m_port->close();
    // The register's device is taken once at a time, as a serial device is.
    ASSERT_TRUE(m_port->open(kDevice, 19200));
    EXPECT_FALSE(m_register->newPort()->open(kDevice, 19200));
}

TEST_F(VirtualRegisterTest, AClosedPortKeepsNothingAndUnreadDataGoesStale)
{
    start();
    ASSERT_TRUE(m_port->open(kDevice, 19200));
    const QByteArray readAlong = readFor(3500); // what an unanswered register sends meanwhile
    ASSERT_FALSE(readAlong.isEmpty());
    m_register->clock().sleepMs(450); // more arrives unread
    m_port->close();
    ASSERT_TRUE(m_port->open(kDevice, 19200));
    EXPECT_FALSE(m_port->readByte(0).has_value()) << "a reopened port starts empty";
    // Left unread for longer than three seconds, what came is dropped as a pty's reader drops it.
    m_register->clock().sleepMs(3500);
    const QByteArray kept = readFor(1);
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_LT(kept.size(), readAlong.size());
}

TEST_F(VirtualRegisterTest, TheMemoryGoesToTheStateFileWhenStopped)
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("memory.txt"));
    const QString profile = dir.filePath(QStringLiteral("profile.txt"));
    QFile owed(profile);
    ASSERT_TRUE(owed.open(QIODevice::WriteOnly));
    owed.write("due_501 = 1\n");
    owed.close();
    start({QStringLiteral("--profile"), profile, QStringLiteral("--state"), state});
    ASSERT_TRUE(m_port->open(kDevice, 19200));
    ASSERT_TRUE(readReply().startsWith(kVersionLine));
    send("\r");
    send("KK501=12345=\r"); // the report, once printed, is no longer owed
    EXPECT_EQ(m_port->readByte(1200), '\r');
    m_register->clock().sleepMs(1000);
    EXPECT_EQ(m_register->stop(), QString());
    QFile file(state);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("due_501 = 0"));
}

TEST(VirtualRegisterStartTest, WrongArgumentsAreRefusedWithTheEmulatorsMessage)
{
    QString error;
    EXPECT_EQ(VirtualRegister::start(kDevice, {QStringLiteral("--speed"), QStringLiteral("1234")}, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("--speed 1234"))) << error.toStdString();
}

} // namespace
