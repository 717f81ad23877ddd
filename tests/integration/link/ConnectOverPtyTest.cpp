/*
 * Drives an EcrSession against the register emulator on the pseudo-terminal rig, and checks three
 * things: how the connection scan walks ports and speeds, what it stores once it finds the
 * register, and how the link supervisor reports a pulled cable and recovers. WatchingOperator
 * wraps the scripted operator. On each state change it samples the link view's scan port and
 * speed. When the link is reported lost, it records whether the no-link notice was showing and
 * runs an optional hook. HangGuard is a watchdog thread that pulls the emulator's cable unless it
 * is disarmed in time. PtyRig::SetUp runs first, so the COM variables exist before the working
 * folder and session are made.
 */
#include <QDir>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "exchange/session/EcrSession.h"
#include "link/SerialPort.h"
#include "link/SystemClock.h"
#include "PtyRig.h"
#include "ScriptedOperator.h"
#include "store/Startup.h"

using namespace tw;
using tw::test::PtyRig;

namespace {

// Records which port and speed the scan shows at each refresh, and can act when the link is
// reported lost.
class WatchingOperator : public test::ScriptedOperator
{
public:
    // Null until the fixture's SetUp points it at the session's link view; both overrides check
    // it, so callbacks before then record nothing.
    link::LinkView* view = nullptr;
    // Entries are "port speed", for example "Com-1 4800", in the order first seen.
    QStringList scanned;
    std::function<void()> onLinkLost;
    bool labelShownWhenLost = false;

    void stateChanged() override
    {
        // The base runs first so the script's own bookkeeping still happens.
        ScriptedOperator::stateChanged();
        if (view && view->scanPort.visible && view->scanSpeed.visible) {
            const QString now = view->scanPort.text + u' ' + view->scanSpeed.text;
            // Only a change is recorded: three refreshes showing "Com-1 4800" and then one showing
            // "Com-1 9600" give two entries, not four.
            if (scanned.isEmpty() || scanned.last() != now)
                scanned << now;
        }
    }

    bool confirmLinkLost(const QString& caption, const QString& text) override
    {
        // Taken before the hook runs, so it reflects the window at the moment the notice is asked,
        // before onLinkLost may plug the cable back in.
        labelShownWhenLost = view && view->noLinkNotice.visible && !view->linkText.visible;
        if (onLinkLost)
            onLinkLost();
        // The hook runs before the base call, so the base's record of this notice is not yet in
        // linkLostNotices while the hook runs.
        return ScriptedOperator::confirmLinkLost(caption, text);
    }
};

// Pulls the register's cable when still armed after the time given: a scan stuck on the
// register's line then times out and fails the test instead of hanging it.
class HangGuard
{
public:
    // The thread starts in the initializer, so m_thread is declared after the mutex, the condition
    // variable and both flags: they are built before the thread can touch them.
    HangGuard(test::EmulatorProcess& ecr, std::chrono::seconds limit)
        : m_thread([this, &ecr, limit] {
              std::unique_lock lock(m_mutex);
              // With a predicate, wait_for rechecks after spurious wakeups and returns false only
              // when the limit passes with m_disarmed still false.
              if (!m_done.wait_for(lock, limit, [this] { return m_disarmed; })) {
                  m_fired = true;
                  ecr.pullCable();
              }
          })
    {
    }
    // Disarming here joins the thread even when an ASSERT leaves the test early.
    ~HangGuard() { disarm(); }

    // True when the cable had to be pulled.
    bool disarm()
    {
        {
            std::lock_guard lock(m_mutex);
            // Set under the lock, so the thread cannot check the predicate and then start waiting
            // after the notify has already happened.
            m_disarmed = true;
        }
        m_done.notify_one();
        // After a first disarm the thread is joined, so the destructor's second call skips the
        // join and returns the same m_fired.
        if (m_thread.joinable())
            m_thread.join();
        // Read after the join, so the thread's write is visible.
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    bool m_fired = false;
    std::thread m_thread;
};

class ConnectOverPtyTest : public PtyRig
{
protected:
    void SetUp() override
    {
        PtyRig::SetUp();
        store::StartupOptions options;
        options.programDir = test::programDir();
        options.homeOverride = m_folder.path();
        const store::StartupResult prepared = store::prepareWorkingFolder(options);
        ASSERT_TRUE(prepared.status.isOk()) << prepared.status.message().toStdString();
        m_session = std::make_unique<exchange::EcrSession>(m_port, m_clock, m_operator, prepared.workingDir);
        // Set only after the session exists, since the link view belongs to its window.
        m_operator.view = &m_session->window.link;
    }

    void TearDown() override
    {
        // The session is null when SetUp's ASSERT failed before building it.
        if (m_session) {
            EXPECT_TRUE(m_session->close().isOk());
        }
        PtyRig::TearDown();
    }

    link::SerialPort m_port;
    link::SystemClock m_clock;
    WatchingOperator m_operator;
    std::unique_ptr<exchange::EcrSession> m_session;
};

} // namespace

TEST_F(ConnectOverPtyTest, FindsTheRegisterOnCom3AfterTryingCom1AndCom2AtEverySpeed)
{
    startRegister();
    // With no ports named, the scan starts at Com-1, as the expected list below shows.
    ASSERT_TRUE(m_session->connect({}));
    const link::ConnectionState& s = m_session->state;
    EXPECT_EQ(s.EcrPort, QStringLiteral("COM3"));
    EXPECT_EQ(s.EcrSpeed, QStringLiteral("19200"));
    EXPECT_EQ(s.EcrVersion, QStringLiteral("!52-09!"));
    EXPECT_EQ(s.EcrModel, QStringLiteral("500.02"));
    EXPECT_EQ(s.EcrNumber.trimmed(), QString::fromUtf8("ВЛ20110042"));
    EXPECT_TRUE(s.Fiscalized);
    EXPECT_EQ(s.EcrConfig.artQnt, 2000);
    // The working tables took the register's limits.
    EXPECT_EQ(m_session->tables.goods().constraint("ART"), QStringLiteral("(Art > -1) and (Art < 2001)"));

    // Two silent ports at four speeds give eight entries, then three on Com-3, ending at the
    // register's 19200: eleven in all.
    QStringList expected;
    for (const char* port : {"Com-1", "Com-2"})
        for (const char* speed : {"4800", "9600", "19200", "38400"})
            expected << QStringLiteral("%1 %2").arg(QLatin1StringView(port), QLatin1StringView(speed));
    expected << QStringLiteral("Com-3 4800") << QStringLiteral("Com-3 9600") << QStringLiteral("Com-3 19200");
    EXPECT_EQ(m_operator.scanned, expected);
    EXPECT_TRUE(m_operator.questions.isEmpty()) << "the register answered throughout";
}

// At every speed below its own the scan hears what its port makes of the register's polls
// and version lines (at 4800, a register at 38400 sends noise that never reaches a CR) and
// must move on to the next speed.
class ScanThroughWrongSpeedsTest : public ConnectOverPtyTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ScanThroughWrongSpeedsTest, FindsTheRegisterAtItsSpeedAfterTheGarbageOfTheOthers)
{
    const int speed = GetParam();
    startRegisterAt(speed);
    HangGuard guard(m_register, std::chrono::seconds(120));
    // Naming only port 3 leaves just the speed steps to scan.
    const bool connected = m_session->connect({QStringLiteral("3")});
    // Checked before `connected`, so a scan the guard cut off is reported as a hang rather than as
    // a failed connect.
    ASSERT_FALSE(guard.disarm()) << "the scan hung on a line at the wrong speed; scanned: "
                                 << m_operator.scanned.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(connected);
    const link::ConnectionState& s = m_session->state;
    EXPECT_EQ(s.EcrPort, QStringLiteral("COM3"));
    EXPECT_EQ(s.EcrSpeed, QString::number(speed));
    EXPECT_EQ(s.EcrVersion, QStringLiteral("!52-09!"));
    EXPECT_EQ(s.EcrModel, QStringLiteral("500.02"));
    QStringList expected;
    // For a register at 9600 this gives "Com-3 4800" and "Com-3 9600".
    for (const int tried : {4800, 9600, 19200, 38400}) {
        if (tried <= speed)
            expected << QStringLiteral("Com-3 %1").arg(tried);
    }
    EXPECT_EQ(m_operator.scanned, expected);
    EXPECT_TRUE(m_operator.questions.isEmpty()) << "the register answered throughout";
}

INSTANTIATE_TEST_SUITE_P(RegisterSpeeds, ScanThroughWrongSpeedsTest, ::testing::Values(4800, 9600, 19200, 38400),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_F(ConnectOverPtyTest, APulledCableIsReportedAndTheLinkComesBack)
{
    startRegister();
    ASSERT_TRUE(m_session->connect({QStringLiteral("3")}));
    link::LinkSupervisor& supervisor = m_session->supervisor;
    // Five answered polls show a healthy link before the cable is pulled.
    for (int i = 0; i < 5; ++i)
        supervisor.tick();
    ASSERT_TRUE(supervisor.LinkPresent);
    ASSERT_FALSE(m_session->window.link.noLinkNotice.visible);

    // The operator acknowledges the notice once; meanwhile the cable goes back in.
    m_operator.answerLinkLost({true});
    m_operator.onLinkLost = [this] {
        // Empty here only during the first notice, because the base records it after this hook; so
        // the cable goes back in once.
        if (m_operator.linkLostNotices.isEmpty())
            m_register.plugCable();
    };
    m_register.pullCable();
    QThread::msleep(300); // a poll may still be on its way
    // At most ten ticks, stopping as soon as a notice has been recorded.
    for (int i = 0; i < 10 && m_operator.linkLostNotices.isEmpty(); ++i)
        supervisor.tick();

    ASSERT_EQ(m_operator.linkLostNotices.size(), 1);
    EXPECT_EQ(m_operator.linkLostNotices[0].first, QString::fromUtf8("Обмен данными с ЭККА"));
    EXPECT_EQ(m_operator.linkLostNotices[0].second, QString::fromUtf8("Внимание!\rПотеряна связь с ЭККА"));
    EXPECT_TRUE(m_operator.labelShownWhenLost) << "\"нет связи\" shown and the link text hidden";
    EXPECT_TRUE(supervisor.LinkPresent);
    EXPECT_FALSE(m_session->window.link.noLinkNotice.visible);
    EXPECT_TRUE(m_session->window.link.linkText.visible);
    EXPECT_TRUE(m_session->state.established());
    supervisor.tick(); // and the polls are answered again
    EXPECT_TRUE(supervisor.LinkPresent);
}

TEST_F(ConnectOverPtyTest, StoppingTheWaitForAPulledCableDropsTheLink)
{
    startRegister();
    ASSERT_TRUE(m_session->connect({QStringLiteral("3")}));
    m_register.pullCable();
    QThread::msleep(300);
    for (int i = 0; i < 10 && m_operator.linkLostNotices.isEmpty(); ++i)
        m_session->supervisor.tick(); // the script answers "stop waiting"
    ASSERT_EQ(m_operator.linkLostNotices.size(), 1);
    // Declining the wait closes the port and brings back the connect button.
    EXPECT_FALSE(m_session->state.established());
    EXPECT_TRUE(m_session->window.link.connectButton.visible);
    EXPECT_FALSE(m_session->com.isOpen());
}
