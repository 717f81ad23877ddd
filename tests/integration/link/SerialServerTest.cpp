// The register behind a network serial server: ser2net on the loopback address in front of the
// emulator's pseudo-terminal, reached through the command line as a dealer would.

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "CliProcess.h"
#include "PtyRig.h"
#include "SerialServerProcess.h"

using namespace tw;
using namespace tw::test;

namespace {

using Protocol = SerialServerProcess::Protocol;

// Shown once the data set is loaded, as the write to the register begins.
const QString DataSetLoaded = QString::fromUtf8("данные успешно считаны из папки");

class SerialServerTest : public PtyRig
{
protected:
    void SetUp() override
    {
        PtyRig::SetUp();
        if (!SerialServerProcess::available())
            GTEST_SKIP() << "ser2net is not installed (scripts/setup-deps installs it)";
    }

    // The register at `speed`, its log (with the line speeds it saw) in a file.
    void startRegisterLogged(int speed, const QStringList& args = {})
    {
        m_register.logToFile(m_folder.filePath(QStringLiteral("register.log")));
        startRegisterAt(speed, QStringList{QStringLiteral("--verbose")} + args);
    }

    QString registerLog() const
    {
        QFile log(m_folder.filePath(QStringLiteral("register.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    void serve(const SerialServerProcess::Options& options)
    {
        ASSERT_TRUE(m_server.start(m_env[QStringLiteral("TILLWRIGHT_COM3")], options)) << m_server.output().toStdString();
    }

    CliRun cli(const QStringList& args, const WhenErrorShows& when = {})
    {
        return runCli(args, cliEnvironment({}), 300000, when);
    }

    QString trace() const
    {
        QFile file(tracePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString tracePath() const { return m_folder.filePath(QStringLiteral("trace.txt")); }

    // A goods CSV that makes article 3 cost 999.
    QString priceChange()
    {
        const QString csv = m_folder.filePath(QStringLiteral("prices.csv"));
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ART,IM_TOV,CENA_TOV\n3,MOLOKO,9.99\n");
        return csv;
    }

    SerialServerProcess m_server;
};

// --- identification over RFC 2217 at each of the register's speeds --------------------------

class SerialServerSpeedTest : public SerialServerTest, public testing::WithParamInterface<int>
{
};

// The server's line starts at 19200 (its configuration); the scan sets 4800, 9600, ... through
// the server and the register, which answers only at its own speed, is found at it.
TEST_P(SerialServerSpeedTest, TheRegisterIsFoundAfterTheScansSpeedChanges)
{
    const int speed = GetParam();
    startRegisterLogged(speed);
    serve({Protocol::Rfc2217, 19200, false});
    const CliRun r = cli({QStringLiteral("--port"), m_server.address(), QStringLiteral("--trace"), tracePath(),
                          QStringLiteral("identify")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << trace().toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("port: ") + m_server.address())) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("speed: %1\n").arg(speed))) << r.out.toStdString();

    // Every speed the scan asked for reached the register's line, in the scan's order.
    const QList<int> asked = {4800, 9600, 19200, 38400};
    QList<int> seen;
    const QRegularExpression changed(QStringLiteral("line speed changed to (\\d+) bit/s"));
    for (auto m = changed.globalMatch(registerLog()); m.hasNext();)
        seen << m.next().captured(1).toInt();
    // (Before the scan's first speed: the server opening the line at its configured one; after
    // the run: the server giving the line back as it found it.)
    const QList<int> expected = asked.mid(0, asked.indexOf(speed) + 1);
    EXPECT_EQ(seen.mid(seen.indexOf(4800), expected.size()), expected) << registerLog().left(3000).toStdString();

    // The trace names the server and shows the negotiation and each speed set.
    const QString t = trace();
    EXPECT_TRUE(t.contains(QStringLiteral("rfc2217 server DO COM-PORT-OPTION"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("rfc2217 server SET-BAUDRATE %1").arg(speed))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("open     %1 at 4800 baud").arg(m_server.address()))) << t.toStdString();
    for (const int s : expected.mid(1))
        EXPECT_TRUE(t.contains(QStringLiteral("speed    %1 at %2 baud").arg(m_server.address()).arg(s))) << t.toStdString();
    for (const int s : asked.mid(expected.size()))
        EXPECT_FALSE(t.contains(QStringLiteral(" at %1 baud").arg(s))) << "no speed after the register's: " << s;
}

INSTANTIATE_TEST_SUITE_P(EachSpeed, SerialServerSpeedTest, testing::Values(4800, 9600, 19200, 38400));

// --- goods through the server ----------------------------------------------------------------

TEST_F(SerialServerTest, GoodsAreReadAndWrittenWithVerification)
{
    startRegisterLogged(38400);
    serve({Protocol::Rfc2217, 19200, false});
    const QString folder = m_folder.filePath(QStringLiteral("shop"));
    const QStringList port = {QStringLiteral("--port"), m_server.address()};
    const CliRun read = cli(port + QStringList{QStringLiteral("read"), folder});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    ASSERT_EQ(cli({QStringLiteral("import"), folder, QStringLiteral("--goods"), priceChange()}).exitCode, 0);

    const CliRun write = cli(port + QStringList{QStringLiteral("write"), folder, QStringLiteral("--only"), QStringLiteral("goods")});
    EXPECT_EQ(write.exitCode, 0) << write.out.toStdString() << write.err.toStdString();
    m_register.stop();
    QFile state(m_folder.filePath(QStringLiteral("memory1.txt")));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(state.readAll()).contains(QStringLiteral("article.3 = 999,")));
}

// The server dies while the goods are written: the line is gone as with a pulled cable, the
// operator is told which server and why, and the data set is as it was.
TEST_F(SerialServerTest, AServerKilledDuringAWriteIsAPulledCable)
{
    // The server is killed as the goods write begins; 400 articles, each with the register's
    // pauses, keep the write going far longer than the kill takes. The register sits at the
    // scan's first speed so that the two runs do not spend their time scanning.
    const QString profile = writeProfile(m_folder.filePath(QStringLiteral("profile.txt")),
                                         {QStringLiteral("ART_QNT = 400"), QStringLiteral("goods_seed = 400")});
    startRegisterLogged(4800, {QStringLiteral("--profile"), profile});
    serve({Protocol::Rfc2217, 19200, false});
    const QString folder = m_folder.filePath(QStringLiteral("shop"));
    const QStringList port = {QStringLiteral("--port"), m_server.address()};
    ASSERT_EQ(cli(port + QStringList{QStringLiteral("read"), folder}).exitCode, 0);
    const QMap<QString, QByteArray> before = filesIn(folder);

    const CliRun write = cli(port + QStringList{QStringLiteral("--give-up-after"), QStringLiteral("1"), QStringLiteral("--verbose"),
                                                 QStringLiteral("write"), folder, QStringLiteral("--only"), QStringLiteral("goods")},
                             {DataSetLoaded, [this] { m_server.kill(); }});
    EXPECT_EQ(write.exitCode, 1) << write.err.toStdString();
    EXPECT_TRUE(write.err.contains(QString::fromUtf8("Нет связи с ЭККА!"))) << write.err.toStdString();
    EXPECT_TRUE(write.err.contains(QString::fromUtf8("Сервер последовательного порта %1").arg(m_server.address())))
        << write.err.toStdString();
    EXPECT_EQ(filesIn(folder), before);
}

// A server that stops (paused, its connection open) answers nothing: the program's own
// time-outs notice, as with a register that fell silent.
TEST_F(SerialServerTest, APausedServerIsARegisterThatFellSilent)
{
    startRegisterLogged(19200);
    serve({Protocol::Rfc2217, 19200, false});
    const CliRun r = cli({QStringLiteral("--port"), m_server.address(), QStringLiteral("--give-up-after"), QStringLiteral("1"),
                          QStringLiteral("--verbose"), QStringLiteral("identify")},
                         {QString::fromUtf8("Инициализация связи"), [this] { m_server.pause(); }});
    m_server.resume();
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Нет связи с ЭККА!"))) << r.err.toStdString();
}

// --- servers that cannot be used ------------------------------------------------------------

TEST_F(SerialServerTest, ARefusedOrUnreachableServerIsNamedAndTriedOnce)
{
    const QString refused = QStringLiteral("rfc2217://127.0.0.1:%1").arg(unusedLoopbackPort());
    // TEST-NET-1: nothing answers there; the connection fails or times out.
    const QString unreachable = QStringLiteral("tcp://192.0.2.1:4001?speed=9600");
    for (const QString& address : {refused, unreachable}) {
        QFile::remove(tracePath());
        const CliRun r = cli({QStringLiteral("--port"), address, QStringLiteral("--trace"), tracePath(), QStringLiteral("identify")});
        EXPECT_EQ(r.exitCode, 2) << address.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8("Сервер последовательного порта %1: не удалось подключиться").arg(address)))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("No register found"))) << r.err.toStdString();
        EXPECT_EQ(trace().count(QStringLiteral("  open     ")), 1) << trace().toStdString();
    }
}

// --- many registers ---------------------------------------------------------------------------

// A shop's two tills in one run: one on the dealer's own serial port, one behind the server.
TEST_F(SerialServerTest, ARegisterOnAPortAndOneBehindAServerAreReadInOneRun)
{
    startRegister();
    EmulatorProcess behindServer;
    const QString link = m_folder.filePath(QStringLiteral("ttyTill2"));
    const QString profile = writeProfile(m_folder.filePath(QStringLiteral("till2.txt")),
                                         {QString::fromUtf8("factory_number = ВЛ30000002")});
    ASSERT_TRUE(behindServer.start(link, {QStringLiteral("--speed"), QStringLiteral("38400"), QStringLiteral("--profile"), profile}))
        << behindServer.output().toStdString();
    ASSERT_TRUE(m_server.start(link, {Protocol::Rfc2217, 19200, false})) << m_server.output().toStdString();

    const QString tills = m_folder.filePath(QStringLiteral("tills"));
    const CliRun r = cli({QStringLiteral("--port"), QStringLiteral("3,") + m_server.address(), QStringLiteral("read"), tills});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(QDir(tills).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QString::fromUtf8("ВЛ20110042"), QString::fromUtf8("ВЛ30000002")}));
    EXPECT_TRUE(r.out.contains(m_server.address())) << r.out.toStdString();
}

// --- raw TCP ---------------------------------------------------------------------------------

// A raw server's line runs at its own speed, which the address states: the scan tries only it,
// and the greeting the server puts on the line does not hide the register.
TEST_F(SerialServerTest, ARawServerIsTriedAtItsOwnSpeedDespiteItsBanner)
{
    startRegisterLogged(9600);
    serve({Protocol::RawTcp, 9600, true});
    const CliRun r = cli({QStringLiteral("--port"), m_server.address(), QStringLiteral("--trace"), tracePath(),
                          QStringLiteral("identify")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << trace().toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("speed: 9600\n"))) << r.out.toStdString();
    EXPECT_EQ(trace().count(QStringLiteral("  open     ")), 1) << trace().toStdString();
    EXPECT_FALSE(trace().contains(QStringLiteral("rfc2217")));
}

} // namespace
