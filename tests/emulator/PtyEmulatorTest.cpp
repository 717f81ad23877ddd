// Starts the real emulator on a pseudo-terminal and talks to it as the program does.

#include "WrongSpeedReceiver.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The program folder when the test runner names one, else the emulator this test was built with.
QString emulatorPath()
{
    // A non-empty TILLWRIGHT_PROGRAM_DIR wins, and the binary is looked for there under its fixed
    // name. An unset or empty variable falls back to the path compiled in as TW_EMULATOR_PATH.
    const QByteArray dir = qgetenv("TILLWRIGHT_PROGRAM_DIR");
    if (!dir.isEmpty())
        return QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("tillwright-ecr-emu"));
    return QStringLiteral(TW_EMULATOR_PATH);
}

// Only 4800, 9600 and 38400 map to their own termios constants. Every other rate, 19200 included,
// comes back as B19200, so an unlisted rate opens the port at 19200 without failing.
speed_t speedConstant(int bps)
{
    switch (bps) {
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 38400:
        return B38400;
    default:
        return B19200;
    }
}

// Each test gets a fresh temporary folder holding the link, so no two tests share a
// pseudo-terminal. The helpers assume the order start(), then openAt(), then reads and writes:
// every read and write helper uses m_fd unchecked.
class PtyEmulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFileInfo::exists(emulatorPath())) << emulatorPath().toStdString();
        m_link = m_dir.filePath(QStringLiteral("ttyECR"));
    }

    // The descriptor is closed first, then a still running emulator is stopped. A test that
    // already stopped it leaves the process NotRunning and skips this, and a hang past 5 s goes
    // unreported.
    void TearDown() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(5000);
        }
    }

    void start(const QStringList& extra = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(emulatorPath(), QStringList{QStringLiteral("--link"), m_link, QStringLiteral("--speed"),
                                                    QStringLiteral("19200")} +
                                            extra);
        ASSERT_TRUE(m_process.waitForStarted(5000));
        // waitForStarted only says the process runs. The link appears once the emulator has made
        // its pseudo-terminal, so the link is polled every 10 ms for up to 10 s.
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!QFileInfo::exists(m_link) && Clock::now() < deadline)
            QThread::msleep(10);
        ASSERT_TRUE(QFileInfo::exists(m_link)) << "the emulator did not link its line";
    }

    void openAt(int bps)
    {
        // O_NOCTTY keeps the pty from becoming the test's controlling terminal. O_NONBLOCK lets
        // read return at once, so poll() alone decides how long a helper waits.
        m_fd = ::open(QFile::encodeName(m_link).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(m_fd, 0);
        setSpeed(bps);
        // A port just opened has received nothing: what the register sent while the line stood
        // at the pty's previous speed is not for it.
        ::tcflush(m_fd, TCIFLUSH);
    }

    void setSpeed(int bps)
    {
        // Raw mode turns off echo, line editing and CR/NL translation, so every byte, CR included,
        // passes unchanged. Called on an open port, this changes speed mid-test.
        termios tio{};
        ASSERT_EQ(::tcgetattr(m_fd, &tio), 0);
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, speedConstant(bps));
        ::cfsetospeed(&tio, speedConstant(bps));
        ASSERT_EQ(::tcsetattr(m_fd, TCSANOW, &tio), 0);
    }

    // One reply as the program frames it: a record by its length, anything else up to CR.
    // Empty when no byte arrives within `byteTimeoutMs`.
    QByteArray readReply(int byteTimeoutMs = 1200)
    {
        // The timeout applies per byte, so a steady trickle can run past byteTimeoutMs, and a
        // failed read just polls again. Example: the 928 reply is '|', 0x1E, 0x00, 30 payload
        // bytes and a CR. Its length is 30, so a CR ends it only once the size exceeds 33, at byte
        // 34, and a CR inside the payload is kept.
        QByteArray reply;
        for (;;) {
            pollfd fd{m_fd, POLLIN, 0};
            if (::poll(&fd, 1, byteTimeoutMs) <= 0)
                return {};
            char byte = 0;
            if (::read(m_fd, &byte, 1) != 1)
                continue;
            reply.append(byte);
            const bool record = reply.at(0) == '|' || reply.at(0) == '\x1e';
            if (!record && byte == '\r')
                return reply;
            if (record && reply.size() >= 3 && byte == '\r') {
                const int length = static_cast<quint8>(reply.at(1)) | (static_cast<quint8>(reply.at(2)) << 8);
                if (reply.size() > length + 3)
                    return reply;
            }
        }
    }

    // Every byte that arrives within `ms`.
    QByteArray readFor(int ms)
    {
        QByteArray bytes;
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        // This always listens for the whole window, collecting replies and garbage alike. The
        // extra millisecond stops poll from getting a zero timeout, and spinning, when under a
        // millisecond is left.
        for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            pollfd fd{m_fd, POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(left.count()) + 1) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0)
                bytes.append(buffer, n);
        }
        return bytes;
    }

    void writeLine(const QByteArray& line) { ASSERT_EQ(::write(m_fd, line.constData(), line.size()), line.size()); }

    // Answers whatever the register says until it polls with a lone CR.
    void waitForPoll()
    {
        // Each reply other than a lone CR, such as a repeated version line, is acknowledged with
        // CR, up to 50 times. 1200 ms with no byte fails as silence.
        for (int i = 0; i < 50; ++i) {
            const QByteArray reply = readReply();
            ASSERT_FALSE(reply.isEmpty()) << "the register fell silent";
            if (reply == "\r")
                return;
            writeLine("\r");
        }
        FAIL() << "no idle poll";
    }

    QTemporaryDir m_dir;
    QString m_link;
    QProcess m_process;
    int m_fd = -1;
};

TEST_F(PtyEmulatorTest, AnswersQueryAtItsSpeed)
{
    start();
    openAt(19200);
    // Unanswered since it started, the register first announces its version.
    const QByteArray first = readReply();
    EXPECT_TRUE(first.startsWith("!52-09!")) << first.toStdString();
    EXPECT_GE(first.size(), 18);
    writeLine("\r");
    waitForPoll();
    writeLine("K928=47163=\r");
    const QByteArray reply = readReply();
    // 34 bytes is the three-byte header, a 30-byte payload and the closing CR; header bytes 1 and
    // 2 carry 30 little-endian.
    ASSERT_EQ(reply.size(), 34);
    EXPECT_EQ(reply.left(3), QByteArray("|\x1e\x00", 3));
    // The extra 3 skips the header, so payload bytes 19 and 20 are read as a little-endian 16-bit
    // value.
    EXPECT_EQ(static_cast<quint8>(reply.at(3 + 19)) | (static_cast<quint8>(reply.at(3 + 20)) << 8), 2000);
    writeLine("\r");
    waitForPoll();
}

TEST_F(PtyEmulatorTest, GarblesBothWaysAtOtherSpeedsAndTalksAtItsOwn)
{
    start();
    openAt(9600);
    const QByteArray versionLine = "!52-09! VELT-500.02 EMU\r";
    for (int bps : {4800, 9600, 38400}) {
        setSpeed(bps);
        ::tcflush(m_fd, TCIFLUSH);
        writeLine("K928=47163=\r");
        // The garbled command is no answer: the register goes on announcing itself, and the
        // program reads its version line as its own UART makes of it.
        const QByteArray heard = readFor(1500);
        // The expectation is the version line as sent at 19200 and read at bps, per
        // WrongSpeedReceiver. No '|' means no record reply came.
        EXPECT_TRUE(heard.startsWith(tw::emu::WrongSpeedReceiver(19200, bps).receive(versionLine))) << bps;
        EXPECT_FALSE(heard.contains('|')) << bps;
    }
    setSpeed(19200);
    ::tcflush(m_fd, TCIFLUSH);
    // Back at the register's speed it still announces itself, so none of the garbled commands was
    // taken.
    EXPECT_TRUE(readReply().startsWith(versionLine.left(7)));
}

TEST_F(PtyEmulatorTest, PulledCableGoesSilentAndComesBackAnnouncing)
{
    start();
    openAt(19200);
    writeLine("\r");
    waitForPoll();
    // After SIGUSR1 and a 50 ms pause, bytes already queued are flushed, so the next 1300 ms must
    // bring nothing at all.
    ASSERT_EQ(::kill(static_cast<pid_t>(m_process.processId()), SIGUSR1), 0);
    QThread::msleep(50);
    ::tcflush(m_fd, TCIFLUSH);
    EXPECT_TRUE(readReply(1300).isEmpty());
    ASSERT_EQ(::kill(static_cast<pid_t>(m_process.processId()), SIGUSR2), 0);
    EXPECT_TRUE(readReply().startsWith("!52-09!"));
    writeLine("\r");
    waitForPoll();
}

TEST_F(PtyEmulatorTest, StopsCleanlyAndRemovesItsLink)
{
    start();
    // terminate() sends SIGTERM. The emulator must exit with code 0 and leave no symbolic link;
    // isSymLink is also false when nothing is there.
    m_process.terminate();
    ASSERT_TRUE(m_process.waitForFinished(5000));
    EXPECT_EQ(m_process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(m_link).isSymLink());
}

// name becomes the test suffix; messagePart must appear somewhere in the emulator's standard
// error.
struct BadStartCase
{
    const char* name;
    QStringList arguments;
    const char* messagePart;
};

class BadStartTest : public ::testing::TestWithParam<BadStartCase>
{};

TEST_P(BadStartTest, RefusesWithMessage)
{
    QProcess process;
    process.start(emulatorPath(), GetParam().arguments);
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(errors.contains(QString::fromUtf8(GetParam().messagePart))) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadStartTest,
    ::testing::Values(
        BadStartCase{"NoLink", {}, "--link PATH is required"},
        BadStartCase{"OddSpeed", {"--link", "/tmp/x", "--speed", "12345"}, "not a line speed"},
        BadStartCase{"SpeedNotNumber", {"--link", "/tmp/x", "--speed", "fast"}, "--speed expects"},
        BadStartCase{"UnknownOption", {"--lnik", "/tmp/x"}, "Unknown option"},
        BadStartCase{"ZeroEvery", {"--link", "/tmp/x", "--drop-every", "0"}, "--drop-every expects"},
        BadStartCase{"MissingProfile", {"--link", "/tmp/x", "--profile", "/nonexistent/p.txt"}, "cannot read"},
        BadStartCase{"StrayArgument", {"--link", "/tmp/x", "COM3"}, "unexpected argument"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EmulatorCommandLineTest, HelpNamesControlsAndKeys)
{
    QProcess process;
    process.start(emulatorPath(), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(process.readAllStandardOutput());
    for (const char* part : {"--link", "--speed", "kill -USR1", "kill -USR2", "--noise-every", "ART_QNT", "service_code"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(part))) << part;
}

// --write-profile writes the default profile and exits 0. The file must carry the version prefix
// the pty tests expect.
TEST(EmulatorCommandLineTest, WrittenProfileStartsTheSameRegister)
{
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("profile.txt"));
    QProcess process;
    process.start(emulatorPath(), {QStringLiteral("--write-profile"), profile});
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 0);
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("version_line = !52-09!"));
    EXPECT_TRUE(text.contains("ART_QNT = 2000"));
}

} // namespace
