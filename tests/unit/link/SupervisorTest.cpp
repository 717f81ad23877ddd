/*
 * Tests LinkSupervisor.tick. Once connected, each tick reads what the register sent over the open
 * port, answers every carriage return with one of its own, and moves a pulse level shown in the
 * view. The LinkFixture base supplies the fake port, clock, scripted operator, connection state
 * and view that the supervisor and its exchange share. The tests cover doing nothing until
 * connected or while any SupervisionPause is held, the link-lost notice loop in which the operator
 * either keeps waiting or gives up, and closeTablesAndPort.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "link/LinkSupervisor.h"
#include "store/Schemas.h"
#include "store/WorkingTables.h"
#include "TempFolder.h"

#include <QFile>

using namespace tw::link;
using namespace tw::test;

namespace {

class SupervisorTest : public testing::Test, protected LinkFixture
{
protected:
    // Puts the fixture in the state a finished scan leaves: port and speed recorded, the port open
    // at 9600 and the link text shown. Tests call it first so that tick has work to do.
    void connected()
    {
        state.EcrPort = QStringLiteral("COM1");
        state.EcrSpeed = QStringLiteral("9600");
        com.openPort(state.EcrPort, 9600);
        view.linkText.visible = true;
    }

    // The fixture is a base class, so exchange, state and view already exist when the supervisor
    // takes them.
    LinkSupervisor supervisor{exchange, state, view};
};

TEST_F(SupervisorTest, NothingBeforeAConnection)
{
    port.send("\r");
    supervisor.tick();
    // Without a connection the pending poll is neither read nor answered, and the pulse stays at
    // its starting 245.
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_EQ(view.sectionPulse.red, 245);
    EXPECT_EQ(port.reads(), 0);
}

TEST_F(SupervisorTest, AnswersTheRegistersLinesAndItsPoll)
{
    connected();
    port.send("LINE ONE\rLINE TWO\r\r");
    supervisor.tick();
    // Three carriage returns came in, two ending lines and one a lone poll, and each gets one
    // answer.
    EXPECT_EQ(port.written(), "\r\r\r");
    EXPECT_TRUE(supervisor.LinkPresent);
}

TEST_F(SupervisorTest, NothingWhileSuspended)
{
    connected();
    port.send("\r");
    {
        // Pauses nest. The inner pause ending does not resume supervision while the outer one
        // lives, and the poll waits in the port until both are gone.
        SupervisionPause outer(supervisor);
        {
            SupervisionPause inner(supervisor);
        }
        supervisor.tick(); // the outer pause still holds
        EXPECT_TRUE(port.written().isEmpty());
    }
    supervisor.tick();
    EXPECT_EQ(port.written(), "\r");
}

TEST_F(SupervisorTest, PulseFallsFromTheTopAndRisesFromTheBottom)
{
    connected();
    // Every write brings another poll back, so the link stays alive and only the pulse moves. One
    // tick takes 245 down by 0.023 to 244.977. Set to 133, the level rises by the same step with
    // direction "+". The section's red follows the level rounded to the nearest whole number.
    port.setWriteHook([](FakePort& p, const QByteArray&) { p.send("\r"); });
    port.send("\r");
    supervisor.tick();
    EXPECT_DOUBLE_EQ(supervisor.PulseLevel, 244.977);
    EXPECT_EQ(view.sectionPulse.red, 245);
    supervisor.PulseLevel = 133.0;
    supervisor.tick();
    EXPECT_DOUBLE_EQ(supervisor.PulseLevel, 133.023);
    EXPECT_EQ(supervisor.PulseDirection, QStringLiteral("+"));
    EXPECT_EQ(view.sectionPulse.red, 133);
}

TEST_F(SupervisorTest, LostLinkIsReportedUntilTheRegisterAnswers)
{
    connected();
    // The register stays silent until 5000 ms. The operator is scripted to keep waiting up to four
    // times, and the poll arriving at that point ends the notice loop.
    port.sendAt(5000, "\r"); // silent for a while, then back
    op.answerLinkLost({true, true, true, true});
    supervisor.tick();
    ASSERT_GE(op.linkLostNotices.size(), 1);
    EXPECT_EQ(op.linkLostNotices[0].first, QStringLiteral("Обмен данными с ЭККА"));
    EXPECT_EQ(op.linkLostNotices[0].second, QStringLiteral("Внимание!\rПотеряна связь с ЭККА"));
    // Back: "нет связи" hidden, the link text shown, the poll answered.
    EXPECT_TRUE(supervisor.LinkPresent);
    EXPECT_FALSE(view.noLinkNotice.visible);
    EXPECT_TRUE(view.linkText.visible);
    EXPECT_EQ(port.written(), "\r");
    EXPECT_TRUE(state.established());
}

TEST_F(SupervisorTest, LostLinkShowsNoLinkWhileTheNoticeIsUp)
{
    connected();
    // An operator that records, at the moment the notice is shown, whether the no-link notice is
    // visible and the link text hidden. It then always answers false, which stops the waiting.
    struct Watching : ScriptedOperator
    {
        LinkView* view = nullptr;
        bool sawNoLink = false;
        bool confirmLinkLost(const QString& c, const QString& t) override
        {
            sawNoLink = view->noLinkNotice.visible && !view->linkText.visible;
            ScriptedOperator::confirmLinkLost(c, t);
            return false;
        }
    } watching;
    watching.view = &view;
    // A separate exchange and supervisor are built on the same port, state and view, so that the
    // watching operator is the one asked.
    EcrExchange ex{com, clock, watching};
    LinkSupervisor s{ex, state, view};
    s.tick();
    EXPECT_TRUE(watching.sawNoLink);
}

TEST_F(SupervisorTest, OperatorCanStopWaitingForASilentRegister)
{
    connected();
    // The operator keeps waiting once and then stops, giving two notices. The connection is then
    // dropped, the port closed and the connect button shown again.
    op.answerLinkLost({true, false});
    supervisor.tick();
    EXPECT_EQ(op.linkLostNotices.size(), 2);
    EXPECT_FALSE(state.established());
    EXPECT_FALSE(com.isOpen());
    EXPECT_TRUE(view.connectButton.visible);
    EXPECT_TRUE(view.noLinkNotice.visible);
    const int readsBefore = port.reads();
    // Once unconnected, tick reads nothing from the port.
    supervisor.tick(); // unconnected now: nothing happens
    EXPECT_EQ(port.reads(), readsBefore);
}

// Every table object goes, the control twins included (the parameters' one was once missed).
TEST_F(SupervisorTest, ClosingClosesEveryTableAndThePort)
{
    connected();
    TempFolder folder;
    tw::store::WorkingTables tables;
    tables.setWorkingDir(folder.path());
    // An empty file is written from each table's schema before openWorking opens it, so that both
    // the goods table and its parameters control twin are open going in.
    for (tw::store::Table* t : {&tables.goodsTable, &tables.paramControlTable}) {
        QFile file(folder.filePath(t->schema().fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tw::store::emptyTableFile(t->schema()));
        file.close();
        ASSERT_TRUE(tables.openWorking(*t).isOk());
    }
    EXPECT_TRUE(supervisor.closeTablesAndPort(tables).isOk());
    EXPECT_FALSE(tables.goodsTable.isOpen());
    EXPECT_FALSE(tables.paramControlTable.isOpen());
    EXPECT_FALSE(com.isOpen());
    EXPECT_TRUE(supervisor.closeTablesAndPort(tables).isOk()); // nothing open: harmless
    // The fake port underneath is closed too, not only the ComPort wrapped around it.
    EXPECT_FALSE(port.isOpen());
}

} // namespace
