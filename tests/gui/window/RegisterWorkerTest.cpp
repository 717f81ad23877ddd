// The register's thread on its own: jobs one at a time, questions handed to the window, the
// operator's edits, and stopping.

#include <QTest>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

#include "exchange/session/EcrSession.h"
#include "TempFolder.h"
#include "ui/worker/RegisterWorker.h"

namespace tw::ui {

namespace {

// Takes snapshots until `done` says yes or a few seconds passed.
bool waitForSnapshot(RegisterWorker& worker, const std::function<bool(const WindowSnapshot&)>& done)
{
    WindowSnapshot s;
    return QTest::qWaitFor([&] { return worker.snapshotSince(0, s) && done(s); }, 5000);
}

} // namespace

TEST(RegisterWorker, RunsOneJobAtATimeAndCountsTheFinishedOnes)
{
    test::TempFolder folder;
    RegisterWorker worker(folder.path(), {});
    worker.start();
    std::atomic<bool> release{false};
    ASSERT_TRUE(worker.post([&](exchange::EcrSession&) {
        while (!release)
            QThread::msleep(1);
    }, TableClaims::none()));
    EXPECT_FALSE(worker.post([](exchange::EcrSession&) {}, TableClaims::none())) << "a second job while the first runs";
    EXPECT_TRUE(waitForSnapshot(worker, [](const WindowSnapshot& s) { return s.jobRunning; }));
    release = true;
    EXPECT_TRUE(waitForSnapshot(worker, [](const WindowSnapshot& s) { return s.finishedJobs == 1 && !s.jobRunning; }));
    EXPECT_TRUE(worker.post([](exchange::EcrSession&) {}, TableClaims::none()));
    EXPECT_EQ(worker.postedJobs(), 2u);
}

TEST(RegisterWorker, TheOperatorsEditsReachTheStateInTheirOrder)
{
    test::TempFolder folder;
    RegisterWorker worker(folder.path(), {});
    worker.start();
    worker.postEdit(1, [](exchange::WindowState& s) { s.operations.destinationFolder = QStringLiteral("/a"); });
    worker.postEdit(2, [](exchange::WindowState& s) { s.operations.destinationFolder += QStringLiteral("/b"); });
    EXPECT_TRUE(waitForSnapshot(worker, [](const WindowSnapshot& s) {
        return s.editsApplied == 2 && s.window.operations.destinationFolder == QStringLiteral("/a/b");
    }));
}

TEST(RegisterWorker, AQuestionIsAnsweredOnTheWindowsSideAndTheJobGetsTheAnswer)
{
    test::TempFolder folder;
    RegisterWorker worker(folder.path(), {});
    worker.start();
    std::atomic<int> answer{-1};
    ASSERT_TRUE(worker.post([&](exchange::EcrSession&) {
        answer = worker.ask<int>([](GuiContext& c) { return c.window == nullptr ? 7 : 0; }, -2);
    }, TableClaims::none()));
    GuiContext context;
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.answerPendingQuestion(context); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer == 7; }, 5000));
}

// A job that comes to reopen a shown table it did not claim (new limits from the register) has
// the window let go of that table before it touches it, once; the control tables, which no grid
// shows, and the tables it owns already are its own.
TEST(RegisterWorker, AJobThatChangesATableItDidNotClaimHasTheWindowLetGoFirst)
{
    test::TempFolder folder;
    RegisterWorker worker(folder.path(), {});
    worker.start();
    std::atomic<int> reopened{0};
    ASSERT_TRUE(worker.post([&](exchange::EcrSession& s) {
        (void)s.tables.openWorking(s.tables.goodsControl());
        (void)s.tables.openWorking(s.tables.cashiers());
        for (int i = 0; i < 2; ++i) {
            (void)s.tables.openWorking(s.tables.goods());
            ++reopened;
        }
    }, TableClaims::of(TableUse::Read, {ShownTable::Departments}).with(TableUse::Fill, {ShownTable::Cashiers})));
    std::vector<TableClaims> given;
    int reopenedWhenAsked = -1;
    GuiContext context;
    context.giveUpTables = [&](const TableClaims& claims) {
        given.push_back(claims);
        reopenedWhenAsked = reopened;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.answerPendingQuestion(context); }, 5000));
    EXPECT_TRUE(waitForSnapshot(worker, [](const WindowSnapshot& s) { return s.finishedJobs == 1; }));
    EXPECT_FALSE(worker.answerPendingQuestion(context)) << "asked once";
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(reopenedWhenAsked, 0) << "the window lets go before the table is touched";
    EXPECT_EQ(given[0], TableClaims::of(TableUse::Read, {ShownTable::Departments})
                            .with(TableUse::Fill, {ShownTable::Cashiers})
                            .with(TableUse::Change, {ShownTable::Goods}));
    EXPECT_EQ(reopened, 2);
}

TEST(RegisterWorker, StoppingWithdrawsAQuestionNobodyHasSeenAndEndsTheThread)
{
    test::TempFolder folder;
    RegisterWorker worker(folder.path(), {});
    worker.start();
    std::atomic<int> answer{-1};
    std::atomic<bool> asking{false};
    ASSERT_TRUE(worker.post([&](exchange::EcrSession&) {
        asking = true;
        answer = worker.ask<int>([](GuiContext&) { return 1; }, 0);
    }, TableClaims::none()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asking.load(); }, 5000));
    QThread::msleep(20); // the question is waiting now
    worker.requestStop();
    ASSERT_TRUE(worker.wait(5000)) << "the thread ends without an answer from the window";
    EXPECT_EQ(answer, 0);
    GuiContext context;
    EXPECT_FALSE(worker.answerPendingQuestion(context));
    EXPECT_TRUE(worker.closeStatus().isOk());
    EXPECT_FALSE(worker.post([](exchange::EcrSession&) {}, TableClaims::none()));
}

} // namespace tw::ui

namespace tw::ui {

// An edit made while a job runs shows at once where it changes the window's looks, but what the
// job works from (the parameters as shown) stays as the job found it until the job has ended.
TEST(RegisterWorker, AJobWorksFromTheValuesItStartedWith)
{
    test::TempFolder folder;
    RegisterWorker worker(folder.path(), {});
    worker.start();
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    QString rateSeen;
    bool panelSeen = false;
    ASSERT_TRUE(worker.post([&, released](exchange::EcrSession& s) {
        released.wait();
        s.stateChanged(); // the window's edits are taken in here
        rateSeen = s.window.params.vatRate1;
        panelSeen = s.window.diagnostics.goodsPanel.inFront;
    }, TableClaims::none()));
    worker.postEdit(1, [](exchange::WindowState& s) {
        s.params.vatRate1 = QStringLiteral("99,00");
        s.diagnostics.goodsPanel.inFront = true;
    });
    go.set_value();
    EXPECT_TRUE(waitForSnapshot(worker, [](const WindowSnapshot& s) { return s.finishedJobs == 1; }));
    EXPECT_EQ(rateSeen, QString()) << "the rate typed meanwhile did not reach the job";
    EXPECT_TRUE(panelSeen) << "the panel came to the front at once";
    EXPECT_TRUE(waitForSnapshot(worker, [](const WindowSnapshot& s) {
        return s.window.params.vatRate1 == QStringLiteral("99,00") && s.editsApplied == 1;
    })) << "the operator's rate after the job";
}

} // namespace tw::ui

namespace tw::ui {

// The window is told of a change once until it takes the notice; whatever changes after it took
// the notice is told again, however soon (or a question could wait for an answer forever).
TEST(RegisterWorker, TellsTheWindowOnceUntilItTakesTheNoticeAndAgainAfter)
{
    test::TempFolder folder;
    RegisterWorker worker(folder.path(), {});
    std::atomic<int> told{0};
    worker.setChangeListener([&] { ++told; });
    worker.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return told == 1; }, 5000)) << "the state at start";
    worker.postEdit(1, [](exchange::WindowState& s) { s.operations.destinationFolder = QStringLiteral("/a"); });
    EXPECT_TRUE(waitForSnapshot(worker, [](const WindowSnapshot& s) { return s.editsApplied == 1; }));
    EXPECT_EQ(told, 1) << "not taken yet: nothing more to tell";
    worker.takeNotice();
    worker.postEdit(2, [](exchange::WindowState& s) { s.operations.destinationFolder = QStringLiteral("/b"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return told == 2; }, 5000)) << "a change after the notice was taken";
}

} // namespace tw::ui
