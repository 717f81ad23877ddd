#include <QFile>
#include <QRegularExpression>

#include "exchange/session/EcrSession.h"
#include "link/SerialPort.h"
#include "link/SystemClock.h"
#include "link/TracingPort.h"
#include "PtyRig.h"
#include "ScriptedOperator.h"
#include "store/Startup.h"

using namespace tw;
using tw::test::PtyRig;

namespace {

// One line of the trace file, cut into its columns.
struct TraceLine
{
    std::int64_t elapsedMs = 0;
    QByteArray what;  // "open", "close", "PC->ECR", "ECR->PC", ...
    QByteArray bytes; // of the lines of bytes, from their hex column
    QByteArray text;  // of the other lines
};

QList<TraceLine> readTrace(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    // "HH:MM:SS.mmm  elapsed  what  rest"; the hex column of a line of bytes ends at two spaces.
    static const QRegularExpression line(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d{3} +(\d+)  (\S+) +(.*)$)"));
    QList<TraceLine> lines;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(raw));
        EXPECT_TRUE(m.hasMatch()) << raw.toStdString();
        if (!m.hasMatch())
            continue;
        TraceLine t;
        t.elapsedMs = m.captured(1).toLongLong();
        t.what = m.captured(2).toLatin1();
        if (t.what == "PC->ECR" || t.what == "ECR->PC")
            t.bytes = QByteArray::fromHex(m.captured(3).section(QStringLiteral("  "), 0, 0).toLatin1());
        else
            t.text = m.captured(3).toLatin1();
        lines << t;
    }
    return lines;
}

bool isBytes(const TraceLine& t)
{
    return t.what == "PC->ECR" || t.what == "ECR->PC";
}

// An identification run through the real serial port traced into a file by the factory the
// program uses: COM1 is silent, COM2 cannot be opened, the register waits on COM3 at 19200.
class TraceOverPtyTest : public PtyRig
{
protected:
    void SetUp() override
    {
        PtyRig::SetUp();
        m_env[QStringLiteral("TILLWRIGHT_COM2")] = m_folder.filePath(QStringLiteral("absent2"));
        qputenv("TILLWRIGHT_COM2", m_env[QStringLiteral("TILLWRIGHT_COM2")].toLocal8Bit());
        store::StartupOptions options;
        options.programDir = test::programDir();
        options.homeOverride = m_folder.path();
        const store::StartupResult prepared = store::prepareWorkingFolder(options);
        ASSERT_TRUE(prepared.status.isOk()) << prepared.status.message().toStdString();
        QString warning;
        m_port = link::tracedPort(std::make_unique<link::SerialPort>(), m_traceFile, &warning);
        ASSERT_TRUE(warning.isEmpty()) << warning.toStdString();
        ASSERT_NE(dynamic_cast<link::TracingPort*>(m_port.get()), nullptr);
        m_session = std::make_unique<exchange::EcrSession>(*m_port, m_clock, m_operator, prepared.workingDir);
    }

    // Closes the session and ends the trace.
    QList<TraceLine> finishedTrace()
    {
        EXPECT_TRUE(m_session->close().isOk());
        m_session.reset();
        m_port.reset();
        return readTrace(m_traceFile);
    }

    QString device(int n) const { return m_env[QStringLiteral("TILLWRIGHT_COM%1").arg(n)]; }

    QString m_traceFile = m_folder.filePath(QStringLiteral("line-trace.txt"));
    link::SystemClock m_clock;
    test::ScriptedOperator m_operator;
    std::unique_ptr<link::Port> m_port;
    std::unique_ptr<exchange::EcrSession> m_session;
};

TEST_F(TraceOverPtyTest, ATraceOfAnIdentificationShowsTheScanThePollsAndTheReplies)
{
    startRegister();
    ASSERT_TRUE(m_session->connect({}));
    ASSERT_EQ(m_session->state.EcrVersion, QStringLiteral("!52-09!"));
    const QList<TraceLine> trace = finishedTrace();
    ASSERT_FALSE(trace.isEmpty());

    // The scan: every port at every speed until the register answers, each port closed before
    // the next open, the register's port closed at the end.
    // A failed open says why after a colon; only that it failed is checked here.
    QStringList opensAndCloses;
    for (const TraceLine& t : trace) {
        if (t.what == "open" || t.what == "close")
            opensAndCloses << QString::fromUtf8(t.what + ' ' + t.text).section(u':', 0, 0);
    }
    QStringList expected;
    for (const int speed : {4800, 9600, 19200, 38400}) {
        expected << QStringLiteral("open %1 at %2 baud").arg(device(1)).arg(speed)
                 << QStringLiteral("close %1").arg(device(1));
    }
    for (const int speed : {4800, 9600, 19200, 38400})
        expected << QStringLiteral("open %1 at %2 baud failed").arg(device(2)).arg(speed);
    for (const int speed : {4800, 9600}) {
        expected << QStringLiteral("open %1 at %2 baud").arg(device(3)).arg(speed)
                 << QStringLiteral("close %1").arg(device(3));
    }
    expected << QStringLiteral("open %1 at 19200 baud").arg(device(3))
             << QStringLiteral("close %1").arg(device(3));
    EXPECT_EQ(opensAndCloses, expected);
    EXPECT_EQ(trace.last().what, "trace");

    // Times only go forward.
    for (qsizetype i = 1; i < trace.size(); ++i)
        EXPECT_LE(trace[i - 1].elapsedMs, trace[i].elapsedMs) << "line " << i;

    // Nothing is heard on the silent port.
    qsizetype at = 0;
    for (; at < trace.size() && trace[at].what != "open"; ++at) {
    }
    for (; at < trace.size() && !trace[at].text.startsWith(device(2).toUtf8()); ++at)
        EXPECT_NE(trace[at].what, "ECR->PC") << "COM1 has nothing behind it";

    // On the register's port at its speed: its idle polls, its version, and the program's
    // commands, each followed by the register's reply.
    const QByteArray registerOpen = "open " + device(3).toUtf8() + " at 19200 baud";
    qsizetype from = 0;
    for (; from < trace.size() && "open " + trace[from].text != registerOpen; ++from) {
    }
    ASSERT_LT(from, trace.size()) << "the register's port at its speed";
    int polls = 0;
    bool versionHeard = false;
    QByteArrayList commands;
    for (qsizetype i = from + 1; i < trace.size(); ++i) {
        const TraceLine& t = trace[i];
        if (t.what == "ECR->PC" && t.bytes == "\r")
            ++polls;
        if (t.what == "ECR->PC" && t.bytes.contains("!52-09!"))
            versionHeard = true;
        if (t.what != "PC->ECR" || !t.bytes.startsWith('K'))
            continue;
        commands << t.bytes.left(4);
        EXPECT_TRUE(t.bytes.contains("=47163=")) << t.bytes.toStdString();
        qsizetype next = i + 1;
        while (next < trace.size() && !isBytes(trace[next]))
            ++next;
        ASSERT_LT(next, trace.size());
        EXPECT_EQ(trace[next].what, "ECR->PC") << "the reply to " << t.bytes.toStdString();
        EXPECT_GE(trace[next].elapsedMs, t.elapsedMs);
    }
    EXPECT_GE(polls, 1);
    EXPECT_TRUE(versionHeard);
    EXPECT_GE(commands.size(), 2) << "the identification's queries";
    EXPECT_TRUE(commands.contains("K928")) << "the configuration query";
}

} // namespace
